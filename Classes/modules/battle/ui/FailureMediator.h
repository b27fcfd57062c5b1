#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// The leave answer (79) as the end-of-battle screens take it: a non-zero result is dropped;
// otherwise the hero-challenge flag is cleared, the battle ends, the player is placed at the
// answer's scene and position and the main city is entered. Every battle screen goes with the
// battle, the caller's included, and a second answer finds no battle to end.
void leaveForMainCity(TEvent* event, bool clearHeroChallenge = true);

// Hears the leave answer (79: the battle ends and the main city is entered), the relive
// answer (89) and the restart (77); sends 78 or 678 to leave and 88 to relive.
class FailureModel : public CModle {
public:
    static constexpr int kLeave = 78;
    static constexpr int kLeaveBack = 79;
    static constexpr int kLeaveRoom = 678;
    static constexpr int kRelive = 88;
    static constexpr int kReliveBack = 89;
    static constexpr int kRaidStart = 77;

    ~FailureModel() override;
    void inited() override;
    // 78 outside a team copy; in one 678, or with the leave-directly flag the battle ends here.
    void onMainCityCall();
    // A gold relive is reported as a coin loss first.
    void onReliveCall(int kind);
    void onMainCityBack(TEvent* event);
    void onReliveBack(TEvent* event);
    void onRestartBack(TEvent* event);
    class FailureController* getController() const;

private:
    bool m_listening = false;
    RequestLock m_reliveOut;  // a paid relive goes once until its answer
    TEventHandle<FailureModel> m_leaveBack{this, &FailureModel::onMainCityBack};
    TEventHandle<FailureModel> m_reliveBack{this, &FailureModel::onReliveBack};
    TEventHandle<FailureModel> m_restart{this, &FailureModel::onRestartBack};
};

// Shows the screen on 618 with the relive prices and a count-down (6 s, or formula row 48 in
// a team copy, none on maps of activity 1); the relive buttons check the allowance and the
// player's diamonds or gold and ask for confirmation (dialog 10); the count-down's end leaves
// for the main city, or in a team copy asks the automatic relive.
class FailureController : public CControler {
public:
    static constexpr int kShow = 618;
    static constexpr int kRelived = 631;

    ~FailureController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void timeUpdate(float dt);
    void setValue(int value);
    void showWarningDialog(int textId);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onReturnMainCity(TEvent* event);
    void onReliveClick(TEvent* event);
    void onGoldReliveClick(TEvent* event);
    void relive(void* answer);
    void showReliveEffect();
    class FailureMediator* getMediator() const;
    FailureModel* getModel() const { return static_cast<FailureModel*>(m_modle); }

    // Stops the count-down where it is (a dialog is open, or relive is disabled).
    void pauseCountDown();
    int countDown() const { return m_countDown; }
    int relivesLeft() const { return m_relivesLeft; }
    int reliveKind() const { return m_reliveKind; }
    int diamondPrice() const { return m_diamondPrice; }
    int goldPrice() const { return m_goldPrice; }
    cocos2d::Sprite* tensDigit() const { return m_tens; }
    cocos2d::Sprite* unitsDigit() const { return m_units; }

private:
    void readTeamCopyPrices();
    void readPricesForUsed();
    void tryRelive(int kind, int price, unsigned int held, int shortText, int confirmText);

    cocos2d::Sprite* m_tens = nullptr;
    cocos2d::Sprite* m_units = nullptr;
    int m_countDown = 0;
    int64_t m_lastStepMs = 0;
    int m_used = 0;
    int m_relivesLeft = 0;
    int m_reliveKind = 0;
    int m_diamondPrice = 0;
    int m_goldPrice = 0;
    EnterFrameCallSystem* m_call = nullptr;

    TEventHandle<FailureController> m_show{this, &FailureController::onShow};
    TEventHandle<FailureController> m_back{this, &FailureController::onReturnMainCity};
    TEventHandle<FailureController> m_diamond{this, &FailureController::onReliveClick};
    TEventHandle<FailureController> m_gold{this, &FailureController::onGoldReliveClick};
    TEventHandle<FailureController> m_cancel{this, &FailureController::onCancelClick};
    TEventHandle<FailureController> m_certain{this, &FailureController::onCertainClick};
};

// Battle screen 26, the failure screen: layout "ui/Failure/Failure.ccbi" at the visible size
// on its target, hidden until 618. Main thread only.
class FailureMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 26;

    FailureMediator();
    void inited() override;
    void initContorler() override;

    // Visibility and touches together.
    void setVisible(bool visible);
    // Only the way back is left: relive, the bottom text and the count-down go, and it stops.
    void setReliveDataDisable();
    void setLeaveDirect(bool direct) { m_leaveDirect = direct; }
    bool isLeaveDirect() const { return m_leaveDirect; }

    FailureController* controller() const { return static_cast<FailureController*>(m_controller); }

private:
    bool m_leaveDirect = false;
};

}  // namespace fightNS
