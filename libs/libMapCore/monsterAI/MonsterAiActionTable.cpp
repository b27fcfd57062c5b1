/*
 * Maps the action ids used in monster trees to functions that build the matching node objects.
 * MonsterAI's constructor walks the table once per AI and registers each row that has a create
 * function, which is how an id in a tree leads to a node. The table is constant data shared by all
 * AIs, while each create call makes a new node, so state such as a deadline or a target stays with
 * one node.
 */
#include "MonsterAI.h"
#include "monsterAI/MonsterCommandActions.h"
#include "monsterAI/MonsterConditions.h"
#include "monsterAI/MonsterEffectActions.h"
#include "monsterAI/MonsterMoveActions.h"

namespace fightNS {

namespace {
// The template is instantiated once per class in the table, giving every row a plain function
// pointer of the same type. T needs a default constructor and has to derive from BehaviorAction,
// or the code does not compile.
template <class T>
BehaviorAction* createAiAction() {
    auto* action = new T();
    // The autorelease pool takes over the creating reference, so the node lives on only if its
    // receiver retains it before the pool is next drained. A caller must not release the pointer
    // it is handed without having retained it.
    action->autorelease();
    return action;
}
}  // namespace

// The extern declaration in MonsterAI.h gives this const array external linkage; without that
// include it would be private to this file and MonsterAI's constructor would not link. The id is
// the key: 100011, for example, leads to a new CommandAction. Changing an id cuts off the trees
// that name it, whereas the loop that registers the rows gives their position no meaning.
const MapActionRow kMonsterAiActionRows[] = {
    {100004, "IsInWarnRound", createAiAction<IsInWarnRound>},
    {100005, "WanderAction", createAiAction<WanderAction>},
    {100006, "SeekTargetAction", createAiAction<SeekTargetAction>},
    {100011, "CommandAction", createAiAction<CommandAction>},
    {100016, "IsInAttackDis", createAiAction<IsInAttackDis>},
    {100017, "IsInHurting", createAiAction<IsInHurting>},
    {100025, "WaitTimeAction", createAiAction<WaitTimeAction>},
    {100030, "IsInLine", createAiAction<IsInLine>},
    {100395, "IsTargetInDistance", createAiAction<IsTargetInDistance>},
    {100397, "IfHaveBuffAction", createAiAction<IfHaveBuffAction>},
    {100398, "IfTargetHaveBuffAction", createAiAction<IfTargetHaveBuffAction>},
    {100401, "AiFindTargetAction", createAiAction<AiFindTargetAction>},
    {100403, "IfHaveTargetAction", createAiAction<IfHaveTargetAction>},
    {100404, "MoveToTargetAction", createAiAction<MoveToTargetAction>},
    {100406, "IfHpPercentAction", createAiAction<IfHpPercentAction>},
    {100408, "AddBuffAction", createAiAction<AddBuffAction>},
    {100411, "KillMyselfAction", createAiAction<KillMyselfAction>},
    {100412, "TalkAction", createAiAction<TalkAction>},
    {100414, "MoveToPointAction", createAiAction<MoveToPointAction>},
    {100562, "RemoveBuffAction", createAiAction<RemoveBuffAction>},
    {100613, "IsInStand", createAiAction<IsInStand>},
    {100736, "MoveToBornPosAction", createAiAction<MoveToBornPosAction>},
    {100825, "MonsterAiLogAction", createAiAction<MonsterAiLogAction>},
    {100845, "AddFightFlagAction", createAiAction<AddFightFlagAction>},
    {100846, "RemoveFightFlagAction", createAiAction<RemoveFightFlagAction>},
    {100847, "IfHaveFightFlagAction", createAiAction<IfHaveFightFlagAction>},
    {100848, "IfTargetHaveFightFlagAction", createAiAction<IfTargetHaveFightFlagAction>},
    {100853, "MoveToTargetLineAction", createAiAction<MoveToTargetLineAction>},
    {101026, "IsInGetup", createAiAction<IsInGetup>},
    {101029, "WaitStandAction", createAiAction<WaitStandAction>},
    {102433, "IsSkillInCd", createAiAction<IsSkillInCd>},
    {102435, "AiSetTimer", createAiAction<AiSetTimer>},
    {102437, "IsInTimer", createAiAction<IsInTimer>},
    {102438, "IsHaveTimer", createAiAction<IsHaveTimer>},
    {102744, "MoveToRandPosAction", createAiAction<MoveToRandPosAction>},
    {102846, "MoveForwardAction", createAiAction<MoveForwardAction>},
    {102877, "CallMonsterAction", createAiAction<CallMonsterAction>},
    {102896, "IsHaveSkill", createAiAction<IsHaveSkill>},
    {102899, "IsHaveGogogoAction", createAiAction<IsHaveGogogoAction>},
    {103751, "MoveToTargetAsyncAction", createAiAction<MoveToTargetAsyncAction>},
    {103754, "CheckEnemyZAction", createAiAction<CheckEnemyZAction>},
    {103756, "CheckEnemyXAction", createAiAction<CheckEnemyXAction>},
    {103758, "CheckMyJobAction", createAiAction<CheckMyJobAction>},
    {103761, "IsTargetInSkillStateAction", createAiAction<IsTargetInSkillStateAction>},
    {103762, "IsTargetInHurtStateAction", createAiAction<IsTargetInHurtStateAction>},
    {103763, "IsTargetLieStateAction", createAiAction<IsTargetLieStateAction>},
    {103764, "IsTargetInRunStateAction", createAiAction<IsTargetInRunStateAction>},
    {103766, "WalkBackAction", createAiAction<WalkBackAction>},
    {103768, "CallMachaiHelpAction", createAiAction<CallMachaiHelpAction>},
    {103769, "AddHpAction", createAiAction<AddHpAction>},
    {103798, "CheckMyFKZ", createAiAction<CheckMyFKZ>},
    {103800, "CheckEnemyFKZ", createAiAction<CheckEnemyFKZ>},
    {103802, "SmartCommandAction", createAiAction<SmartCommandAction>},
    {103804, "SPCheckEnemyStand", createAiAction<SPCheckEnemyStand>},
    {103830, "IsDieInBossRaid", createAiAction<IsDieInBossRaid>},
    {103831, "RebornInBossRaid", createAiAction<RebornInBossRaid>},
    {103833, "AiFindTagMonsterTargetAction", createAiAction<AiFindTagMonsterTargetAction>},
    {99999999, "AddSuperBuffAction", createAiAction<AddSuperBuffAction>},
};

// Computed here because the header declares the array without a size, so sizeof works only where
// the rows are defined. A row added above is counted without further change.
const size_t kMonsterAiActionRowCount = sizeof(kMonsterAiActionRows) / sizeof(kMonsterAiActionRows[0]);

}  // namespace fightNS
