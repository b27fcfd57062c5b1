#pragma once
#include "inc/BehaviorAction.h"

namespace fightNS {

// Stage-script actions that protect, strengthen, remove and switch the AI of fighters. Each
// acts in its enter step and ends there with success; a tag naming no fighter is logged and
// the step fails (TagMonsterKill counts it as already done).
#define FIGHTNS_FIGHTER_SWITCH(Name)          \
    class Name : public BehaviorAction {      \
    public:                                   \
        void onEnter() override;              \
        void onExit() override {}             \
    };

// "buffId" 21 super armour without tint, 2 with tint (both level 80), 1 invincibility, for
// "keepTime" ms; other kinds add nothing.
FIGHTNS_FIGHTER_SWITCH(TagMonsterAddBuff)
// The same with the level from "bufflv" and the time from "time".
FIGHTNS_FIGHTER_SWITCH(NewTagMonsterAddBuff)
// Adds "attack" to the fighter's attack for the rest of the fight.
FIGHTNS_FIGHTER_SWITCH(TagMonsterAddAttack)
// "showDeadAni" set: the fighter dies with its death act; 0: it is freed at once.
FIGHTNS_FIGHTER_SWITCH(TagMonsterKill)
FIGHTNS_FIGHTER_SWITCH(TagMonsterStopAi)
// Every fighter but the player's own.
FIGHTNS_FIGHTER_SWITCH(StartMonsterAiAction)
// Every fighter, the player's own included.
FIGHTNS_FIGHTER_SWITCH(StopMonsterAiAction)
// The player's own fighter, with the arena tree on arena maps and on activity stages of
// activity kind 1, the stage tree elsewhere.
FIGHTNS_FIGHTER_SWITCH(StartPlayerAiAction)

#undef FIGHTNS_FIGHTER_SWITCH

}  // namespace fightNS
