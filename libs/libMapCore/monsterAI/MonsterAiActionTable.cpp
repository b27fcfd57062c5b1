#include "MonsterAI.h"
#include "monsterAI/MonsterMoveActions.h"

namespace fightNS {

namespace {
template <class T>
BehaviorAction* createAiAction() {
    auto* action = new T();
    action->autorelease();
    return action;
}
}  // namespace

const MapActionRow kMonsterAiActionRows[] = {
    {100004, "IsInWarnRound", nullptr},
    {100005, "WanderAction", createAiAction<WanderAction>},
    {100006, "SeekTargetAction", createAiAction<SeekTargetAction>},
    {100011, "CommandAction", nullptr},
    {100016, "IsInAttackDis", nullptr},
    {100017, "IsInHurting", nullptr},
    {100025, "WaitTimeAction", nullptr},
    {100030, "IsInLine", nullptr},
    {100395, "IsTargetInDistance", nullptr},
    {100397, "IfHaveBuffAction", nullptr},
    {100398, "IfTargetHaveBuffAction", nullptr},
    {100401, "AiFindTargetAction", nullptr},
    {100403, "IfHaveTargetAction", nullptr},
    {100404, "MoveToTargetAction", createAiAction<MoveToTargetAction>},
    {100406, "IfHpPercentAction", nullptr},
    {100408, "AddBuffAction", nullptr},
    {100411, "KillMyselfAction", nullptr},
    {100412, "TalkAction", nullptr},
    {100414, "MoveToPointAction", createAiAction<MoveToPointAction>},
    {100562, "RemoveBuffAction", nullptr},
    {100613, "IsInStand", nullptr},
    {100736, "MoveToBornPosAction", createAiAction<MoveToBornPosAction>},
    {100825, "MonsterAiLogAction", nullptr},
    {100845, "AddFightFlagAction", nullptr},
    {100846, "RemoveFightFlagAction", nullptr},
    {100847, "IfHaveFightFlagAction", nullptr},
    {100848, "IfTargetHaveFightFlagAction", nullptr},
    {100853, "MoveToTargetLineAction", createAiAction<MoveToTargetLineAction>},
    {101026, "IsInGetup", nullptr},
    {101029, "WaitStandAction", nullptr},
    {102433, "IsSkillInCd", nullptr},
    {102435, "AiSetTimer", nullptr},
    {102437, "IsInTimer", nullptr},
    {102438, "IsHaveTimer", nullptr},
    {102744, "MoveToRandPosAction", createAiAction<MoveToRandPosAction>},
    {102846, "MoveForwardAction", createAiAction<MoveForwardAction>},
    {102877, "CallMonsterAction", nullptr},
    {102896, "IsHaveSkill", nullptr},
    {102899, "IsHaveGogogoAction", nullptr},
    {103751, "MoveToTargetAsyncAction", createAiAction<MoveToTargetAsyncAction>},
    {103754, "CheckEnemyZAction", nullptr},
    {103756, "CheckEnemyXAction", nullptr},
    {103758, "CheckMyJobAction", nullptr},
    {103761, "IsTargetInSkillStateAction", nullptr},
    {103762, "IsTargetInHurtStateAction", nullptr},
    {103763, "IsTargetLieStateAction", nullptr},
    {103764, "IsTargetInRunStateAction", nullptr},
    {103766, "WalkBackAction", createAiAction<WalkBackAction>},
    {103768, "CallMachaiHelpAction", nullptr},
    {103769, "AddHpAction", nullptr},
    {103798, "CheckMyFKZ", nullptr},
    {103800, "CheckEnemyFKZ", nullptr},
    {103802, "SmartCommandAction", nullptr},
    {103804, "SPCheckEnemyStand", nullptr},
    {103830, "IsDieInBossRaid", nullptr},
    {103831, "RebornInBossRaid", nullptr},
    {103833, "AiFindTagMonsterTargetAction", nullptr},
    {99999999, "AddSuperBuffAction", nullptr},
};

const size_t kMonsterAiActionRowCount = sizeof(kMonsterAiActionRows) / sizeof(kMonsterAiActionRows[0]);

}  // namespace fightNS
