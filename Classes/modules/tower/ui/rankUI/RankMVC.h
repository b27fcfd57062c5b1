#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/rankUI/RankInfoData.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class RankMenuNode;
class RankNode;

// The leaderboard (town screen 31, battle 34): one ranking at a time under a column of tabs,
// at most 30 rows, the player's own place and the first entry's figure. The guild ranking
// (type 5) comes from the guild hub's list instead of the rank request.
class RankMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 31;
    static constexpr unsigned kBattleScreen = 34;
    static constexpr int kTabs = 20;

    RankMediator();
    ~RankMediator() override;
    void inited() override;
    // Shown while the view and every node above it show, on a parent or not.
    bool isVisiable() override;
    void initContorler() override;

    void initMenu();
    void setVisible(bool visible);

    cocos2d::Node* named(const char* name) const { return node(name); }
    cocos2d::extension::ScrollView* getMenuScroll() const { return m_menuScroll; }
    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    const std::array<RankMenuNode*, kTabs>& tabs() const { return m_tabs; }

private:
    cocos2d::extension::ScrollView* m_menuScroll = nullptr;
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    std::array<RankMenuNode*, kTabs> m_tabs{};  // children of the menu scroll view
};

class RankController : public CControler {
public:
    static constexpr int kRows = 30;

    ~RankController() override;
    void initModle() override;
    void inited() override;

    void getRankType(int type);
    void initData();
    void initClubData(TEvent* = nullptr);
    void initFirstPlayer(int avatarId, int job, int wingId, const std::string& name);
    void resetAllData();
    void disableAllMenu(bool disable) { m_touchEnabled = !disable; }
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);
    void selectPlayer(uint64_t id);
    // Fills the rows from a rank answer (138, or 416 without wings).
    void fillFromAnswer(int answerId, uint32_t ownRank, int count, const void* answer);

    int getCurrentType() const { return m_type; }
    int getRowCount() const { return m_count; }
    int getOwnRank() const { return m_ownRank; }
    bool touchesEnabled() const { return m_touchEnabled; }
    RankNode* row(int index) const { return index >= 0 && index < kRows ? m_rows[index] : nullptr; }
    const RankInfoData& data(int index) const { return m_data[index]; }
    Entity* figure() const { return m_figure.entity(); }

private:
    RankMediator* screen() const { return static_cast<RankMediator*>(m_mediator); }
    void onShow(TEvent* event);
    void onReturnClick(TEvent*);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);
    int rowUnder(cocos2d::Touch* touch) const;
    int tabUnder(cocos2d::Touch* touch) const;

    std::array<RankInfoData, kRows> m_data{};
    std::array<RankNode*, kRows> m_rows{};  // children of the row scroll view, made once
    int m_type = 0, m_ownRank = 0, m_count = 0;
    InterfaceFigure m_figure;
    bool m_touchEnabled = true, m_pending = false;
    int m_pressedRow = -1, m_pressedTab = -1;
    cocos2d::Vec2 m_start;
    ViewEvents<RankController> m_events;
    TEventHandle<RankController> m_show{this, &RankController::onShow};
    TEventHandle<RankController> m_club{this, &RankController::initClubData};
};

class RankModel : public CModle {
public:
    RankModel();
    ~RankModel() override;
    RankController* getController() const { return static_cast<RankController*>(m_controller); }
    void onRankListCall(int type);

private:
    void onRankListBack(TEvent* event);
    void onMazaiRankListBack(TEvent* event);
    TEventHandle<RankModel> m_list{this, &RankModel::onRankListBack};
    TEventHandle<RankModel> m_henchmen{this, &RankModel::onMazaiRankListBack};
};

}  // namespace fightNS
