#pragma once
#include <cstdint>
#include <functional>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/gangUI/GangTableScreen.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
}

namespace fightNS {

struct GangMemberInfo;

// One application row. Like the member rows it keeps the applicant's id and looks the record
// up when a button is pressed, so a list that came in meanwhile is what it acts on.
class GangApplyNode : public cocos2d::Node {
public:
    using Callback = std::function<void(GangApplyNode*)>;

    static GangApplyNode* create();
    ~GangApplyNode() override;
    bool init() override;
    const cocos2d::Size& getContentSize() const override;

    // Number (from 1), level, name and capacity; the applicant's id.
    void bind(int number, const GangMemberInfo& applicant);
    uint64_t getPlayerId() const { return m_playerId; }
    void setCallbacks(Callback agree, Callback refuse, Callback look);
    GUILayer* getView() const { return m_view; }

private:
    void onAgreeClick(TEvent*);
    void onRefuseClick(TEvent*);
    void onLookClick(TEvent*);

    HeldRef<GUILayer> m_view;
    cocos2d::Node* m_frame = nullptr;
    cocos2d::Label* m_number = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_fight = nullptr;
    uint64_t m_playerId = 0;
    Callback m_agree, m_refuse, m_look;
    ViewEvents<GangApplyNode> m_events;
};

// Town screen 105, the applications to join the guild, over the city: 1512 asks for them, 1513
// shows them; each row agrees, refuses or looks at the applicant. Its close area releases it
// with the control panel.
class GangApplyMediator : public GangTableScreen<GangApplyNode> {
public:
    static constexpr unsigned kScreen = 105;

    GangApplyMediator() = default;
    void inited() override;
    void initContorler() override;

    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    void tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}

    void reload();
    // The row node of a visible row, or null.
    GangApplyNode* row(ssize_t idx) const;
};

class GangApplyControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);

private:
    GangApplyMediator* screen() const { return static_cast<GangApplyMediator*>(m_mediator); }
    GangCloseArea m_closeArea;
    ViewEvents<GangApplyControllor> m_events;
};

// 1512 opens (the purse, then the list asked for), 1513 the list arrived, 900 the purse.
class GangApplyModel : public CModle {
public:
    GangApplyModel();
    ~GangApplyModel() override;

private:
    GangApplyMediator* screen() const { return static_cast<GangApplyMediator*>(m_mediator); }
    void onOpen(TEvent* event);
    void onList(TEvent* event);
    void onPurse(TEvent* event);

    TEventHandle<GangApplyModel> m_open{this, &GangApplyModel::onOpen};
    TEventHandle<GangApplyModel> m_list{this, &GangApplyModel::onList};
    TEventHandle<GangApplyModel> m_purse{this, &GangApplyModel::onPurse};
};

}  // namespace fightNS
