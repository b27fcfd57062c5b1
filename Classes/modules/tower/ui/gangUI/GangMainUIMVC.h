#pragma once
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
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
class Node;
class Sprite;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

class GangMemberListNode;

// The guild's buildings, also the tags of their buttons on the main screen.
enum GangConstructionEnum : int {
    kGangHall = 0,
    kGangBoxingHall = 1,
    kGangStore = 2,
    kGangTerritory = 3,
    CONS_GANG = kGangHall,
    CONS_SCHOOL = kGangBoxingHall,
    CONS_STORE = kGangStore,
    CONS_AREA = kGangTerritory,
};

// Town screen 102, what a member sees of the guild: the guild's header, the player's purse, the
// buildings, the member list in the hub's order and the manage-or-quit button. The hub opens and
// refreshes it (1502) under its layer parent; closing only hides it and clears that parent, so
// a later current-guild answer leaves it hidden. The member popup (104) and the control panel
// (103) hang on its node "middle". It reads the hub's current guild only while one is held.
class GangMainUIMediator : public GangTableScreen<GangMemberListNode> {
public:
    static constexpr unsigned kScreen = 102;

    GangMainUIMediator();
    ~GangMainUIMediator() override;
    void inited() override;
    void initContorler() override;

    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void tableCellHighlight(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void tableCellUnhighlight(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;

    void setGangLevel(unsigned level);
    void setGangId(unsigned id);
    void setGangPower(unsigned power);
    void setMemberCount(unsigned current, unsigned maximum);
    void setGangName(const std::string& name);
    void setGangSummary(const std::string& summary);
    void setPersonalContribute(unsigned contribute);
    void setTotalContribute(unsigned contribute);
    void setIcon(const std::string& frameName);
    // Marks one building green and the others grey; another tag turns all grey.
    void setGangFuncSelected(int tag);
    // The store's and the territory's answer: the tips popup in a system guild, else dialog 89.
    void showNotOpenDialog();
    // The guild's buildings in test order.
    cocos2d::Node* building(int tag) const;

    // Everything from the hub's current guild and the player's purse (1502).
    void refresh();
    // Hides the screen and clears the hub's parent.
    void close();

    cocos2d::Node* getMiddle() const { return m_middle; }
    bool managesGuild() const;

private:
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Label* m_id = nullptr;
    cocos2d::Label* m_members = nullptr;
    cocos2d::Label* m_power = nullptr;
    cocos2d::Label* m_summary = nullptr;
    cocos2d::Label* m_personal = nullptr;
    cocos2d::Label* m_total = nullptr;
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::ui::Scale9Sprite* m_buildings[4] = {};
    cocos2d::Node* m_manage = nullptr;
    cocos2d::Node* m_quit = nullptr;
    cocos2d::Node* m_middle = nullptr;
    cocos2d::Node* m_red = nullptr;
};

// The main screen's input: the close area, the buildings (pressed and released on the same one),
// and the layout's buttons.
class GangMainUIControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onManageClick(TEvent* event);
    void onDonateClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onGangListClick(TEvent* event);
    // Dialog 258; its confirmation sends the quit.
    void openQuitConfirm();

private:
    GangMainUIMediator* screen() const { return static_cast<GangMainUIMediator*>(m_mediator); }
    cocos2d::Node* buildingUnder(TEvent* event) const;
    void runBuilding(int tag);
    void onQuitCertain(TEvent* event);
    void onDialogCancel(TEvent* event);

    GangCloseArea m_closeArea;
    GangConfirm m_confirm;
    bool m_buildingPressed = false;
    cocos2d::Node* m_pressedBuilding = nullptr;  // one of the view's buttons
    ViewEvents<GangMainUIControllor> m_events;
    TEventHandle<GangMainUIControllor> m_quitCertain{this, &GangMainUIControllor::onQuitCertain};
    TEventHandle<GangMainUIControllor> m_dialogCancel{this, &GangMainUIControllor::onDialogCancel};
};

// The main screen's local messages: 1502 refresh, 900 the purse, 1533 the quit confirmation;
// 1508, 1515 and 1536 leave the guild's screens (1536 after notice 281).
class GangMainUIModel : public CModle {
public:
    GangMainUIModel();
    ~GangMainUIModel() override;
    void inited() override;

private:
    GangMainUIMediator* screen() const { return static_cast<GangMainUIMediator*>(m_mediator); }
    void onRefresh(TEvent* event);
    void onPurse(TEvent* event);
    void onQuitAsked(TEvent* event);
    void onLeave(TEvent* event);
    void onDissolved(TEvent* event);
    void onRefused(TEvent* event);

    TEventHandle<GangMainUIModel> m_refresh{this, &GangMainUIModel::onRefresh};
    TEventHandle<GangMainUIModel> m_purse{this, &GangMainUIModel::onPurse};
    TEventHandle<GangMainUIModel> m_quitAsked{this, &GangMainUIModel::onQuitAsked};
    TEventHandle<GangMainUIModel> m_dissolved{this, &GangMainUIModel::onDissolved};
    TEventHandle<GangMainUIModel> m_quitDone{this, &GangMainUIModel::onLeave};
    TEventHandle<GangMainUIModel> m_refused{this, &GangMainUIModel::onRefused};
};

// Releases the guild's screens the way leaving the guild does: 102, 106, 110, 107, 104, 103,
// 109 and 105 (whose rows point at the dropped guild's applicants).
void releaseGuildScreens();

}  // namespace fightNS
