#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankData.h"

class GUILayer;
class TEvent;
class ThousandTowerRaidRankAnswer;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class SHVRankNode;

// The tower's entry: the weekly ranking (asked with 631, shown from 632) beside the player's own
// place, score, figure and purse. A tap on a row opens that player's view; start opens the floor
// screen and closes this one. Only the first kSlots records get a row.
class SHVRankUIController : public CControler {
public:
    static constexpr int kSlots = 30;
    static constexpr float kRowHeight = 105;

    ~SHVRankUIController() override;
    void inited() override;
    void initModle() override;
    CMediator* getMediator() const { return m_mediator; }

    // Replaces the records by the answer's (a refused answer changes nothing) and rebuilds.
    void onRankAnswer(const ThousandTowerRaidRankAnswer& answer);
    void initData();
    void refreshPlayerInfo(TEvent* event);
    void selectPlayer(unsigned long long id);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    // Whether the touch lies within the row's reach (250 across, 50 up and down).
    bool touchButton(cocos2d::Touch* touch, cocos2d::Node* row) const;

    void onCloseClick(TEvent* event);
    void onStartClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onHelpClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);

    const std::vector<SHVRankData>& records() const { return m_records; }
    SHVRankNode* slot(int k) const { return k >= 0 && k < kSlots ? m_slots[static_cast<size_t>(k)] : nullptr; }
    int getOwnRank() const { return m_ownRank; }
    int getOwnScore() const { return m_ownScore; }

private:
    class SHVRankUIMediator* screen() const;
    bool insideList(cocos2d::Touch* touch) const;
    void clearRows();

    std::vector<SHVRankData> m_records;
    std::array<SHVRankNode*, kSlots> m_slots{};  // children of the list, which the view holds
    int m_ownRank = 0;
    int m_ownScore = 0;
    bool m_touchBegan = false;
    int m_pressed = 0;
    ViewEvents<SHVRankUIController> m_events;
    TEventHandle<SHVRankUIController> m_purse{this, &SHVRankUIController::refreshPlayerInfo};
};

// Town screen 178: the view from "ui/Mercenary/Storvaharnvelt.ccbi" with the ranking's scroll
// list in "scrollNode" and the player's figure in "figureNode".
class SHVRankUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 178;
    static constexpr float kListWidth = 525;
    static constexpr float kListHeight = 490;

    SHVRankUIMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    cocos2d::extension::ScrollView* getList() const { return m_list; }
    SHVRankUIController* controller() const { return static_cast<SHVRankUIController*>(m_controller); }
    const InterfaceFigure& figure() const { return m_figure; }

private:
    cocos2d::extension::ScrollView* m_list = nullptr;  // a child of the view
    InterfaceFigure m_figure;
};

// Asks for the ranking once, on opening, and hands its answer to the controller.
class SHVRankUIModel : public CModle {
public:
    static constexpr int kRankRequest = 631, kRankAnswer = 632;

    ~SHVRankUIModel() override;
    void inited() override;
    void onSHVRankCall();
    void onGetRankData(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<SHVRankUIModel> m_answer{this, &SHVRankUIModel::onGetRankData};
};

}  // namespace fightNS
