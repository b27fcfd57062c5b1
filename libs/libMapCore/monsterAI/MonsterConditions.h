#pragma once
#include "inc/BehaviorAction.h"

namespace fightNS {

class Entity;
class EntityMonster;

// A monster-AI condition: decides in its enter step, reports and changes nothing.
class MonsterCondition : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}

protected:
    virtual bool holds() = 0;
};

// Conditions on the fighter itself; the state is the one before this frame's request.
#define FIGHTNS_MONSTER_CONDITION(Name)   \
    class Name : public MonsterCondition { \
    protected:                             \
        bool holds() override;             \
    };

FIGHTNS_MONSTER_CONDITION(IsInStand)
FIGHTNS_MONSTER_CONDITION(IsInHurting)
FIGHTNS_MONSTER_CONDITION(IsInTimer)
FIGHTNS_MONSTER_CONDITION(IsHaveTimer)
FIGHTNS_MONSTER_CONDITION(CheckMyJobAction)
FIGHTNS_MONSTER_CONDITION(CheckMyFKZ)
FIGHTNS_MONSTER_CONDITION(IfHpPercentAction)
FIGHTNS_MONSTER_CONDITION(IfHaveBuffAction)
FIGHTNS_MONSTER_CONDITION(IfHaveFightFlagAction)
// Monsters and henchmen always fail; a player's succeeds while the command's skill cools down.
FIGHTNS_MONSTER_CONDITION(IsSkillInCd)
// Succeeds without a command for the key; fails when the player's battle binding holds its act.
FIGHTNS_MONSTER_CONDITION(IsHaveSkill)
FIGHTNS_MONSTER_CONDITION(IsDieInBossRaid)
FIGHTNS_MONSTER_CONDITION(IsHaveGogogoAction)

// Conditions on the policy's target; a missing target always fails.
FIGHTNS_MONSTER_CONDITION(IfHaveTargetAction)
FIGHTNS_MONSTER_CONDITION(IsTargetInDistance)
FIGHTNS_MONSTER_CONDITION(CheckEnemyXAction)
FIGHTNS_MONSTER_CONDITION(CheckEnemyZAction)
FIGHTNS_MONSTER_CONDITION(CheckEnemyFKZ)
FIGHTNS_MONSTER_CONDITION(SPCheckEnemyStand)
FIGHTNS_MONSTER_CONDITION(IsTargetInRunStateAction)
FIGHTNS_MONSTER_CONDITION(IsTargetInSkillStateAction)
FIGHTNS_MONSTER_CONDITION(IsTargetInHurtStateAction)
FIGHTNS_MONSTER_CONDITION(IsTargetLieStateAction)
FIGHTNS_MONSTER_CONDITION(IfTargetHaveBuffAction)
FIGHTNS_MONSTER_CONDITION(IfTargetHaveFightFlagAction)

// Conditions on the nearest enemy; the policy's target is neither read nor changed.
FIGHTNS_MONSTER_CONDITION(IsInAttackDis)
FIGHTNS_MONSTER_CONDITION(IsInLine)
FIGHTNS_MONSTER_CONDITION(IsInWarnRound)

#undef FIGHTNS_MONSTER_CONDITION

// Waits while a hurt fighter is in the air: success on "get_up", failure once it is no longer
// hurt or has landed in another act.
class IsInGetup : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;
};

}  // namespace fightNS
