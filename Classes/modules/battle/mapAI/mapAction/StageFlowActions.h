#pragma once
#include "inc/BehaviorAction.h"

class GUILayer;
class TEvent;

namespace fightNS {

// The stage-script actions that pause and resume, wait, end the stage and hand the HUD a talk
// bubble. Waits count whole milliseconds of real frame time: each frame the count becomes the
// integer part of (count + dt x 1000), and a wait ends on the first frame at which the count
// reaches its limit, never on entry.

// Elapsed whole milliseconds against a limit.
struct StageWaitClock {
    int elapsed = 0;
    int limit = 0;
    void restart(int newLimit) {
        elapsed = 0;
        limit = newLimit;
    }
    // Adds one frame; true once the limit is reached.
    bool addFrame(float dt);
};

#define FIGHTNS_STAGE_INSTANT(Name)      \
    class Name : public BehaviorAction { \
    public:                              \
        static BehaviorAction* create(); \
        void onEnter() override;         \
        void onExit() override {}        \
    };

// Only force-run frame callbacks get frames until a resume; posts 643.
FIGHTNS_STAGE_INSTANT(PauseAction)
// Posts 644.
FIGHTNS_STAGE_INSTANT(ResumeAction)
// Stands the player, stops its fight and wins: 639 then 619; fails, posting nothing, when the
// HUD says the time ran out.
FIGHTNS_STAGE_INSTANT(FinishMap)
// Stands the player, stops its fight, removes the boss warning, posts 649, opens the lock's
// left edge and posts 617.
FIGHTNS_STAGE_INSTANT(MapLostAction)
// A talk bubble "talkId" beside the HUD's pause button, moved by ("xOffset", "yOffset").
FIGHTNS_STAGE_INSTANT(LeaveTalk)

#undef FIGHTNS_STAGE_INSTANT

// Waits "delayTime" ms.
class MapAIWaitTime : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    StageWaitClock m_clock;
};

// Waits "waitTime" ms or for a touch on its catcher, a layer over the running scene at z-order 20
// that swallows every touch while it is up.
class WaittimeOrTouch : public BehaviorAction {
public:
    static BehaviorAction* create();
    ~WaittimeOrTouch() override;
    void onEnter() override;
    void onExit() override;
    void onEnterFrame(float dt) override;
    void onTouchEnded(TEvent* event);

private:
    void takeDown();

    StageWaitClock m_clock;
    GUILayer* m_touchLayer = nullptr;
};

// Waits while the character dialog's NPC talk panel is open (town screen 17).
class WaitNpcDialogClose : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override {}
    void onExit() override {}
    void onEnterFrame(float dt) override;
};

}  // namespace fightNS
