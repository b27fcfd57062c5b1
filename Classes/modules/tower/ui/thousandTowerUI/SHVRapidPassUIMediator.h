#pragma once

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/thousandTowerUI/SHVCloseButton.h"

class GUILayer;
class TEvent;
class ThousandTowerRaidRandGetAnswer;
class ThousandTowerRaidSweepAnswer;
namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// The diamond price of one dice roll (the float at byte 8 of formula row 37, truncated); 0
// without the row.
int towerDicePrice();

// Climbing without a fight: a dice bought for diamonds (627, its grant 628 opens the dice roll)
// or every floor up to the best one passed for gold (633, its answer 634 opens the sweep
// result and makes the best floor the current one).
class SHVRapidPassUIController : public CControler {
public:
    void inited() override;
    void initModle() override;
    CMediator* getMediator() const { return m_mediator; }
    void close();
    // 566 and 567 a floating notice, 19 the diamond prompt, 18 the gold prompt.
    void showWarningDialog(int textId);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);

    void onBuy1Click(TEvent* event);
    void onBuy2Click(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);

    void onSweepAnswer(const ThousandTowerRaidSweepAnswer& answer);
    void onRandomAnswer(const ThousandTowerRaidRandGetAnswer& answer);

private:
    class SHVRapidPassUIMediator* screen() const;
    class SHVRapidPassUIModel* model() const;

    bool m_touchBegan = false;
    int m_dicePrice = 0;
    int m_goldPrice = 0;
    SHVCloseButton m_close;
    ViewEvents<SHVRapidPassUIController> m_events;
};

// Town screen 183 from "ui/Mercenary/StorvaharnveltTips1.ccbi", opened by the floor screen on
// the next floor.
class SHVRapidPassUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 183;

    SHVRapidPassUIMediator();
    void inited() override;
    void initContorler() override;

    void setData(int currentFloor, int weekFloor, int bestFloor, int diceValue, int diceUsed);
    void setCurrent(int floor) { m_current = floor; }
    int getCurrent() const { return m_current; }
    int getWeekFloor() const { return m_week; }
    int getBestFloor() const { return m_best; }
    int getDiceValue() const { return m_diceValue; }
    int getDiceUsed() const { return m_diceUsed; }

private:
    int m_current = 0;
    int m_week = 0;
    int m_best = 0;
    int m_diceValue = 0;
    int m_diceUsed = 0;
};

class SHVRapidPassUIModel : public CModle {
public:
    static constexpr int kDiceRequest = 627, kDiceAnswer = 628;
    static constexpr int kSweepRequest = 633, kSweepAnswer = 634;

    ~SHVRapidPassUIModel() override;
    void inited() override;
    void onRandomCall();
    void onSweepCall(int start, int end);
    void onSweepBack(TEvent* event);
    void onRandomBack(TEvent* event);

private:
    bool m_listening = false;
    RequestLock m_diceOut, m_sweepOut;  // a dice purchase or a gold pass goes once until its answer
    TEventHandle<SHVRapidPassUIModel> m_sweep{this, &SHVRapidPassUIModel::onSweepBack};
    TEventHandle<SHVRapidPassUIModel> m_random{this, &SHVRapidPassUIModel::onRandomBack};
};

}  // namespace fightNS
