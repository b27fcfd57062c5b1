#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/CloseBox.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class MenuItem;
class Node;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

struct MCRecordItem {
    uint32_t id = 0;
    uint32_t count = 0;
};

// Someone who plundered the player (answer 375).
struct MCPersonalRecord {
    uint64_t playerid = 0;
    uint32_t vip = 0, lv = 0;
    std::string name, guildname;
    uint32_t lostgold = 0, lostexp = 0;
    uint32_t time = 0;  // server seconds
    uint32_t job = 0;
    bool canRevenge = false;            // the plunderer's henchman is known
    std::vector<uint32_t> machai;       // the plunderer's henchman id
    uint32_t fightcap = 0, gold = 0, exp = 0;
    std::vector<MCRecordItem> items;
};

// A guild that plundered the player's guild (answer 379).
struct MCGangRecord {
    uint32_t guildid = 0;
    std::string guildname;
    uint32_t hijackcount = 0;
};

// A member of the player's guild and what plundering brought in (answer 377).
struct MCHijackRecord {
    std::string playername;
    uint32_t donate = 0;
    uint32_t job = 0;
};

// Town screen 127: the debt-collection records in three tabs (who plundered the player, the
// guilds that plundered the guild, what the guild's members plundered), each asked for when
// its tab is chosen, with revenge from the first two. Ten rows a tab; released by its close or
// a guild revenge. Main thread only.
class MCRecordMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 127;
    static constexpr int kRows = 10;
    enum MCRecordType { kPersonal = 0, kGang = 1, kHijack = 2 };

    struct PersonalNode {
        cocos2d::Node *node = nullptr, *frame = nullptr, *light = nullptr;
        cocos2d::Sprite* voc = nullptr;
        cocos2d::Label *name = nullptr, *tangkou = nullptr, *coin = nullptr, *time = nullptr;
        cocos2d::Node* btn = nullptr;
    };
    struct GangNode {
        cocos2d::Node *node = nullptr, *frame = nullptr, *rank = nullptr, *light = nullptr;
        cocos2d::Label *tangkou = nullptr, *times = nullptr;
        cocos2d::Node* btn = nullptr;
    };
    struct HijackNode {
        cocos2d::Node *node = nullptr, *frame = nullptr, *rank = nullptr, *light = nullptr;
        cocos2d::Sprite* voc = nullptr;
        cocos2d::Label *member = nullptr, *donation = nullptr;
    };

    MCRecordMediator();
    ~MCRecordMediator() override;
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // True shows it with the open effect; false releases it.
    void setVisible(bool visible);
    void switchTo(MCRecordType type);
    void switchTo(int type) { switchTo(static_cast<MCRecordType>(type)); }
    void initPersonalNodes();
    void initGangNodes();
    void initHijackNodes();
    void setHighlight(bool on, cocos2d::MenuItem* button, cocos2d::Label* grey, cocos2d::Label* high, cocos2d::Node* marker,
                      GUILayer* panel);
    void reloadPersonalData();
    void reloadGangData();
    void reloadHijackData();
    void showEmptyTip(bool empty);
    void checkRedDotForPersonal();
    void clearPersonalNodes() { m_personalNodes.clear(); }
    void clearGangNodes() { m_gangNodes.clear(); }
    void clearHijackNodes() { m_hijackNodes.clear(); }

    MCRecordType currentType() const { return m_current; }
    GUILayer* panel(MCRecordType type) const;
    cocos2d::extension::ScrollView* scrollView() const { return m_sv; }
    const std::vector<PersonalNode>& personalNodes() const { return m_personalNodes; }
    const std::vector<GangNode>& gangNodes() const { return m_gangNodes; }
    const std::vector<HijackNode>& hijackNodes() const { return m_hijackNodes; }

private:
    struct Tab {
        cocos2d::MenuItem* button = nullptr;
        cocos2d::Label *high = nullptr, *grey = nullptr;
        cocos2d::Node* marker = nullptr;
    };
    GUILayer* loadPanel(HeldRef<GUILayer>& panel, const char* file);
    // Shows the first rows of `count`, sizes the content and scrolls it to its top; false when
    // the list is empty and the panel stays hidden.
    template <class Row>
    bool layRows(GUILayer* panel, std::vector<Row>& rows, size_t count);
    // The tab's records laid out on its panel, row i filled by `fill(Row&, const Record&)`.
    template <class Record, class Row, class Fill>
    void showRecords(MCRecordType type, const std::vector<Record>& records, std::vector<Row>& rows, Fill fill);

    cocos2d::Node* m_close = nullptr;
    Tab m_tabs[3];
    cocos2d::extension::ScrollView* m_sv = nullptr;
    cocos2d::Node* m_red = nullptr;
    HeldRef<GUILayer> m_panels[3];
    std::vector<PersonalNode> m_personalNodes;
    std::vector<GangNode> m_gangNodes;
    std::vector<HijackNode> m_hijackNodes;
    MCRecordType m_current = kPersonal;
};

class MCRecordControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onPersonalRecordClicked(TEvent* = nullptr);
    void onGangRecordClicked(TEvent* = nullptr);
    void onHijackRecordClicked(TEvent* = nullptr);
    // A revenge button of the personal or guild panel; the event's data is the button.
    void onRevenageClicked(TEvent* event);
    void revenge(int row);
    void onCloseHandler();
    // Binds a new panel's revenge buttons.
    void listenToPanel(GUILayer* panel);

private:
    MCRecordMediator* screen() const { return static_cast<MCRecordMediator*>(m_mediator); }

    ClosePress m_close{kBoundingCloseBox};
    ViewEvents<MCRecordControllor> m_events;
    ViewEvents<MCRecordControllor> m_panelEvents[3];
};

// The records of the three tabs, each list replaced by its answer and handed out as a copy.
class MCRecordModel : public CModle {
public:
    ~MCRecordModel() override;
    void inited() override;

    void sendGetPersonalRecord();
    void sendGetGangRecord();
    void sendGetHijackRecord();

    std::vector<MCPersonalRecord> getPersonalRecord() const { return m_personal; }
    std::vector<MCGangRecord> getGangRecord() const { return m_gang; }
    std::vector<MCHijackRecord> getHijackRecord() const { return m_hijack; }

    void onPersonalRecordAns(TEvent* event);
    void onGangRecordAns(TEvent* event);
    void onHijackRecordAns(TEvent* event);

private:
    MCRecordMediator* screen() const;

    std::vector<MCPersonalRecord> m_personal;
    std::vector<MCGangRecord> m_gang;
    std::vector<MCHijackRecord> m_hijack;
    bool m_listening = false;
    TEventHandle<MCRecordModel> m_onPersonal{this, &MCRecordModel::onPersonalRecordAns};
    TEventHandle<MCRecordModel> m_onGang{this, &MCRecordModel::onGangRecordAns};
    TEventHandle<MCRecordModel> m_onHijack{this, &MCRecordModel::onHijackRecordAns};
};

}  // namespace fightNS
