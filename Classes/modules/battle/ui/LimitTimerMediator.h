#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/battle/ui/HudSubMediator.h"

class EnterFrameCallSystem;
class TEvent;

namespace cocos2d {
class Label;
}

namespace fightNS {

// The count-down of a stage with a time limit, on the layout node "limitTimer": "mm:ss" in
// its label "time". Hidden until a count-down starts. It also keeps the seconds played, which
// the settlement screens read, and whether the time ran out.
class LimitTimerMediator : public HudSubMediator {
public:
    ~LimitTimerMediator() override;
    // The timer of the battle on screen: the last one built that still exists, or null.
    static LimitTimerMediator* battleTimer();

    void inited() override;
    void initContorler() override;

    void setTotalTime(unsigned int seconds) { m_totalTime = seconds; }
    unsigned int getTotalTime() const { return m_totalTime; }
    bool isTimeout() const { return m_timeout; }
    void setTimeout() { m_timeout = true; }
    cocos2d::Label* getTimeLabel() const { return m_time; }

private:
    cocos2d::Label* m_time = nullptr;
    bool m_timeout = false;
    unsigned int m_totalTime = 0;
};

// Counts down on local 640 (seconds), pauses on 642 (a byte), stops on death (617, not on
// world-boss maps) and on the win (619, and 622 which a settlement screen posts before it reads
// the time played), restarts on a relive (632) when the map has a time limit, unless the time
// has already run out: a second run-out would end the stage a second time. At zero an
// activity-1 map is won (639 then 619); other maps with a row, but for world boss and team
// copy, are lost (641).
class LimitTimerController : public CControler {
public:
    static constexpr int kWin = 619;
    static constexpr int kLose = 617;
    static constexpr int kStart = 640;
    static constexpr int kRelive = 632;
    static constexpr int kPause = 642;
    static constexpr int kQuery = 622;
    static constexpr int kTimeout = 641;
    static constexpr int kStopAutoFight = 639;

    ~LimitTimerController() override;
    void initModle() override;
    void inited() override;

    void onBattleWin(TEvent* event);
    void onBattleLose(TEvent* event);
    void onShow(TEvent* event);
    void onTimeResume(TEvent* event);
    void onPause(TEvent* event);
    void playTimer(float dt);
    void changeTimeFormat(int seconds);
    LimitTimerMediator* getMediator() const { return static_cast<LimitTimerMediator*>(m_mediator); }

    bool isPaused() const { return m_paused != 0; }
    float getTimeLeft() const { return m_timeLeft; }
    float getTimePlayed() const { return m_timePlayed; }
    bool isRunning() const;

private:
    unsigned char m_paused = 0;
    float m_timeLeft = 0;
    float m_timePlayed = 0;
    EnterFrameCallSystem* m_call = nullptr;
    TEventHandle<LimitTimerController> m_winHandle{this, &LimitTimerController::onBattleWin};
    TEventHandle<LimitTimerController> m_loseHandle{this, &LimitTimerController::onBattleLose};
    TEventHandle<LimitTimerController> m_showHandle{this, &LimitTimerController::onShow};
    TEventHandle<LimitTimerController> m_resumeHandle{this, &LimitTimerController::onTimeResume};
    TEventHandle<LimitTimerController> m_pauseHandle{this, &LimitTimerController::onPause};
};

class LimitTimerModel : public CModle {};

}  // namespace fightNS
