#pragma once
#include <cstdint>

#include "inc/BehaviorAction.h"

namespace fightNS {

// The monster-AI nodes that change the fighter or the battle; they act in their enter step.
#define FIGHTNS_MONSTER_EFFECT(Name)          \
    class Name : public BehaviorAction {      \
    public:                                   \
        void onEnter() override;              \
        void onExit() override {}             \
    };

// Heals up to the maximum (a negative amount lowers the hit points without a death) and posts 613.
FIGHTNS_MONSTER_EFFECT(AddHpAction)
// The host announces the buff (696 on a team map, else 694); 21, 2 and 1 also apply locally.
FIGHTNS_MONSTER_EFFECT(AddBuffAction)
FIGHTNS_MONSTER_EFFECT(AddSuperBuffAction)
// Removes a fight flag only; the buff manager is not touched.
FIGHTNS_MONSTER_EFFECT(RemoveBuffAction)
FIGHTNS_MONSTER_EFFECT(AddFightFlagAction)
FIGHTNS_MONSTER_EFFECT(RemoveFightFlagAction)
FIGHTNS_MONSTER_EFFECT(AiSetTimer)
// Revives a dead fighter on the boss-raid map; fails otherwise.
FIGHTNS_MONSTER_EFFECT(RebornInBossRaid)
// Creates "num" monsters "id" of camp "camp" at absolute map points in [-range, range) on each
// axis (a range of 0 gives 0), each turned to the caller's facing.
FIGHTNS_MONSTER_EFFECT(CallMonsterAction)
// Posts 645 with the judge's id.
FIGHTNS_MONSTER_EFFECT(CallMachaiHelpAction)

#undef FIGHTNS_MONSTER_EFFECT

// Ends the fighter without a death. Freeing it stops and releases the tree this node belongs
// to, so the free waits until the node has returned (the next engine frame) and the node never
// reports; a fighter that has meanwhile left the battle, or been reused, is not touched.
class KillMyselfAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

}  // namespace fightNS
