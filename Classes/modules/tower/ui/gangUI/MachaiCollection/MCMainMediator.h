#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCInfo.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
class ZhuizhaiPlayer;
namespace cocos2d {
class Label;
class Node;
class Touch;
namespace extension {
class ControlButton;
}
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

class EntityMonster;
class EntityMove;
class MCMainModel;
struct GangInfo;

// Adds up frame time for the main screen's countdown (whole seconds at a time).
extern float s_totalTime;

// One row of the guild list; row n names its nodes with n, its suffix label with n + 1.
struct MCListNode {
    MCListNode(GUILayer* view, int n);
    cocos2d::Node* node = nullptr;
    cocos2d::Node* frame = nullptr;
    cocos2d::Label* rank = nullptr;
    cocos2d::Label* name = nullptr;
    cocos2d::Label* suffix = nullptr;
    cocos2d::Label* level = nullptr;
    int32_t index = 0;
    int32_t guildId = 0;
};

// A walking henchman of the collection map and its current walk (null when none).
struct MCEntityAction {
    EntityMonster* entity = nullptr;
    EntityMove* move = nullptr;
    uint64_t id = 0;  // the entity's, to ask the list after it without reading it
};

// Town screen 116: one guild's collectors (or the quick-plunder list) walking on the
// collection map, the player's own attempts and collection, and the paged list of guilds with
// running collections. Hiding it releases it; main thread only.
class MCMainMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 116;
    enum MCState { kNoState = 0, kIdle = 1, kCollecting = 2, kFinished = 3 };

    // Henchmen that have plundered today, and the one out collecting (0: none); the selection
    // screens read them.
    inline static std::vector<int> UsedMercenary;
    inline static int ZhuizhaiMercenaryID = 0;

    MCMainMediator();
    ~MCMainMediator() override;
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;
    MCMainModel* model() const;

    void resetListUI();
    void setVisible(bool visible);
    void resetList(unsigned guildId);
    void updateList();
    void setSelected(MCListNode* row);
    void hideNodes();
    void showGangInfo(unsigned guildId);
    void showQuickInfo();
    void setIncrement(int level);
    void showStateInfo(MCInfo* info);
    void setCollectionState(int state);
    int collectionState() const { return m_state; }
    void setHijackTime(int left, int max);
    void setCollectionTime(int left, int max);
    void setTimer(int seconds);
    void startCountDown();
    void stopCountDown();
    void setDiamond(int diamonds);
    void changeListState();
    bool hasHijackTime() const;
    void setNewRecordShown(bool shown);

    // The collection map and its henchmen.
    void setCollectionScene(const std::string& name);
    void showMercenarysEachFrame();
    void RenderAsyncCallback(float dt);
    void showMercenarysOneFrame(long index, unsigned machaiId, const char* name, int clientLevel, bool flag);
    cocos2d::ui::Scale9Sprite* getFlagBgByMissionLevel(int clientLevel);
    void clearMercenarys();
    // The walker of `slot` sets off to a new random place (every 10 to 12 s).
    void walkOn(size_t slot);
    void reset();
    // The map shown at the drag's place, and the drag's end (the offset kept, clamped).
    void dragMap(float dx);
    void endDrag(float dx);
    void resetMapView();

    std::vector<uint64_t>& pendingIds() { return m_pending; }
    std::vector<uint64_t>& shownIds() { return m_shown; }
    bool isQuickRequested() const { return m_quickRequest; }
    void setQuickRequested(bool on) { m_quickRequest = on; }
    // The guild at the selected index, 0 when none.
    unsigned selectedGuildId() const;

    std::vector<MCListNode>& rows() { return m_rows; }
    const std::vector<GangInfo*>& guilds() const { return m_guilds; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index) { m_selected = index; }
    int page() const { return m_page; }
    int lastPage() const { return m_lastPage; }
    void setPage(int page) { m_page = page; }
    bool isListOpen() const { return m_listOpen; }
    float mapOffset() const { return m_mapOffset; }
    const std::vector<MCEntityAction>& walkers() const { return m_walkers; }
    float remainingTime() const { return m_remaining; }
    const std::string& currentMap() const { return m_currentMap; }

private:
    void onCountDown(float dt);
    // Ends the walker's walk when it is still its own and under way, and forgets it.
    void stopOwnWalk(MCEntityAction& w);

    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_nameSuf = nullptr;
    cocos2d::Color4B m_nameColour;
    cocos2d::Label* m_quickCaption = nullptr;
    cocos2d::Label *m_lvPre = nullptr, *m_lv = nullptr, *m_incSuf = nullptr, *m_inc = nullptr;
    cocos2d::Label *m_hijackPre = nullptr, *m_hijackTime = nullptr, *m_cishu = nullptr, *m_time = nullptr;
    cocos2d::Label* m_num = nullptr;
    cocos2d::Label* m_diamondNum = nullptr;
    cocos2d::Node *m_node1 = nullptr, *m_node2 = nullptr, *m_node3 = nullptr;
    cocos2d::Node *m_light = nullptr, *m_listClosed = nullptr, *m_arrow = nullptr;
    cocos2d::extension::ControlButton *m_prev = nullptr, *m_next = nullptr;
    cocos2d::Label *m_prevLb = nullptr, *m_nextLb = nullptr, *m_prevGrey = nullptr, *m_nextGrey = nullptr;
    cocos2d::Node* m_sceneRoot = nullptr;
    std::vector<MCListNode> m_rows;
    int m_selected = -1;
    std::vector<GangInfo*> m_guilds;
    int m_page = 0, m_lastPage = -1;
    std::string m_currentMap, m_previousMap;
    int m_state = kNoState;
    bool m_listOpen = true;
    std::vector<MCEntityAction> m_walkers;
    float m_mapOffset = 0;
    float m_remaining = 0;
    EnterFrameCallSystem* m_spawner = nullptr;
    EnterFrameCallSystem* m_countdown = nullptr;
    std::vector<uint64_t> m_pending, m_shown;
    bool m_quickRequest = false;
};

class MCMainControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchMoved(TEvent* event);
    void onTouchEnded(TEvent* event);
    // The henchman under the touch: the highest hit, never one at y 0 or below; null when none.
    EntityMonster* checkTouchEntitys(cocos2d::Touch* touch) const;
    void onSwitchNode(MCListNode* row);
    void onCloseHandler();
    void onTouchEntity(EntityMonster* walker);
    // The target panel (town 122) over this screen, filled from the collector's record.
    void openTargetPanel(const ZhuizhaiPlayer& target);

    void onAddHijackClicked(TEvent* = nullptr);
    void onStartCollectionClicked(TEvent* = nullptr);
    void onHistoryClicked(TEvent* = nullptr);
    void onNextClicked(TEvent* = nullptr);
    void onPrevClicked(TEvent* = nullptr);
    void onDiamonPlus(TEvent* = nullptr);
    void onHelpClicked(TEvent* = nullptr);
    void onQuikHijackClicked(TEvent* = nullptr);
    void onBuyOk(TEvent* = nullptr);
    void onBuyCancel(TEvent* = nullptr);

private:
    MCMainMediator* screen() const { return static_cast<MCMainMediator*>(m_mediator); }
    MCMainModel* model() const;
    MCListNode* rowUnder(cocos2d::Touch* touch) const;

    bool m_onClose = false, m_onSwitch = false, m_onBox = false;
    MCListNode* m_touchedRow = nullptr;
    EntityMonster* m_touchedWalker = nullptr;
    float m_beganX = 0;
    ViewEvents<MCMainControllor> m_events;
    TEventHandle<MCMainControllor> m_buyOk{this, &MCMainControllor::onBuyOk};
    TEventHandle<MCMainControllor> m_buyCancel{this, &MCMainControllor::onBuyCancel};
};

}  // namespace fightNS
