#pragma once

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
class ThousandTowerRaidRandGetAnswer;
class ThousandTowerRaidSweepAnswer;
namespace cocos2d {
class Node;
}  // namespace cocos2d

namespace fightNS {

// The dice roll: each roll answer (624) plays the dice's timeline, whose end shows the face of
// the last value received and the floor it leads to. Rolling again costs the dice price;
// confirming (625) passes the floors, hands the new floor to the rapid pass and opens the sweep
// result; back asks first and then gives the roll up.
class SHVRandomController : public CControler {
public:
    static constexpr const char* kTimeline = "Play Timeline";

    void inited() override;
    void initModle() override;
    CMediator* getMediator() const { return m_mediator; }
    // Keeps the roll answer's value and plays the timeline.
    void initData(void* answer);
    void close();
    void onConfirmAnswer(const ThousandTowerRaidSweepAnswer& answer);
    int getValue() const { return m_value; }

    void onBackClick(TEvent* event);
    void onChongxinClick(TEvent* event);
    void onQuerenClick(TEvent* event);
    void onAniFinished(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);

private:
    class SHVRandomMediator* screen() const;
    class SHVRandomModel* model() const;
    void hideDialog();

    int m_value = 0;
    ViewEvents<SHVRandomController> m_events;
    TEventHandle<SHVRandomController> m_cancel{this, &SHVRandomController::onCancelClick};
    TEventHandle<SHVRandomController> m_certain{this, &SHVRandomController::onCertainClick};
};

// Town screen 185 from "ui/Mercenary/StorvaharnveltTips2.ccbi", opened by the rapid pass once
// the dice is granted.
class SHVRandomMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 185;

    SHVRandomMediator();
    void inited() override;
    void initContorler() override;

    void setSerialNum(int floor) { m_current = floor; }
    // The rolled value: the floor it leads to in "number", its face.
    void setDiceNum(int value);
    void setPreDice(int value);
    int getSerialNum() const { return m_current; }
    int getDiceNum() const { return m_value; }
    int getTargetFloor() const { return m_target; }

private:
    int m_current = 0;
    int m_value = 0;
    int m_target = 0;
};

// Asks for the first roll on opening.
class SHVRandomModel : public CModle {
public:
    static constexpr int kRollRequest = 623, kRollAnswer = 624;
    static constexpr int kConfirmRequest = 625, kConfirmAnswer = 626;

    ~SHVRandomModel() override;
    void inited() override;
    void onDiceCall();
    void onConfirmCall();
    void onDiceBack(TEvent* event);
    void onConfirmBack(TEvent* event);

private:
    bool m_listening = false;
    RequestLock m_rollOut, m_confirmOut;  // a roll or a confirmation goes once until its answer
    TEventHandle<SHVRandomModel> m_dice{this, &SHVRandomModel::onDiceBack};
    TEventHandle<SHVRandomModel> m_confirm{this, &SHVRandomModel::onConfirmBack};
};

}  // namespace fightNS
