#pragma once
#include <cstdint>

class SyncActionDataNotify;

// How a receiver applies an action of a fighter driven by another client (687). The battle
// engine looks the entity up (an id not on the map is ignored before this is asked), then
// carries out the steps in the order of the fields below. The timestamp is not used.

// Entity states: 1 stand, 2 run, 3 perform, 4 skill, 5 hurt, 6 die.
struct SyncEntityView {
    uint32_t state = 1;
    bool actAllowsWalking = false;  // the current act of a skill lets the entity walk
};

struct SyncActionSteps {
    bool place = true;        // x = pieposx, depth = pieposy; always done
    bool setNextAct = false;  // next act = actid (skill)
    bool enterState = false;  // enter `state`
    uint32_t state = 0;
    bool placeAgain = false;  // placed again at the same point
    bool turn = false;        // turn to `dir`
    bool stopSpeeds = false;  // x and depth speeds set to 0
    bool move = false;        // move in `dir`
    uint32_t dir = 0;
    uint32_t actid = 0;
};

SyncActionSteps planSyncAction(const SyncActionDataNotify& action, const SyncEntityView& entity);
