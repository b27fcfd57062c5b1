/*
 * Answers questions from a monster's behaviour tree about the fighter itself, the policy's target
 * or the nearest enemy. Nearly all nodes supply only holds(), and the shared
 * MonsterCondition::onEnter reports its result in the same step, so they need no frame step. The
 * get-up wait is different: it may stay open over several frames. Parameters are read by name from
 * the node at each evaluation, and no node here keeps anything between calls. Missing data, such
 * as a fighter without a judge, mostly counts as "does not hold".
 */
#include "monsterAI/MonsterConditions.h"

#include <cmath>
#include <cstdlib>

#include "AnimationAct.h"
#include "BattleBufManager.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "MonsterAiPolicy.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "monsterAI/MonsterNodeTools.h"

namespace fightNS {

namespace {
constexpr int kBossRaidMap = 5;
// Search radius for conditions that want the nearest enemy wherever it is and then apply their own
// axis limits.
constexpr float kAnyEnemy = 99999.9f;
constexpr float kLineDepth = 40;

// Null when the policy has no target, so a condition must test the result before reading from it.
EntityMonster* targetOf(const BehaviorAction& node) { return nodePolicy(node)->getTargetEnemy(); }

// A fighter without a buff manager counts as having no buff.
bool hasBuff(const Entity* fighter, int kind) {
    const BattleBufManager* buffs = fighter->getBufManager();
    return buffs != nullptr && buffs->getBattleBuf(kind) != nullptr;
}

Entity* nearestEnemy(Entity* fighter, float radius) {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr ? manager->getNearEnemy(fighter, radius) : nullptr;
}

// Two sources are asked: the entity manager by judge, then the list of other players by entity id.
// Either one is enough, and a missing manager or judge still leaves the second to decide.
bool isKnownPlayer(const Entity* fighter) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager != nullptr && fighter->m_judge != nullptr && manager->isPlayer(fighter->m_judge)) return true;
    PlayerOthers* others = GameServerData::getInstance()->getPlayerOthers();
    return others != nullptr && others->getPlayer(fighter->getEntityId()) != nullptr;
}
}  // namespace

void MonsterCondition::onEnter() { reportWhether(*this, holds()); }

bool IsInStand::holds() { return nodeController(*this)->m_entity->getStateName() == STATE_STAND; }

bool IsInHurting::holds() { return nodeController(*this)->m_entity->getStateName() == STATE_HURT; }

bool IsInTimer::holds() { return nodePolicy(*this)->isInTimer(); }

bool IsHaveTimer::holds() { return nodePolicy(*this)->isHaveTimer(); }

bool CheckMyJobAction::holds() { return nodePolicy(*this)->getJob() == nodeInt(*this, "jobType"); }

// The limit is inclusive: a lift total equal to "checkFKZ" holds.
bool CheckMyFKZ::holds() {
    const EntityJudge* judge = nodeController(*this)->m_entity->m_judge;
    return judge != nullptr && judge->m_liftTotal >= nodeInt(*this, "checkFKZ");
}

// The limit is inclusive. At full hit points the left side is 100, so "percent" 100 holds and 99
// does not.
bool IfHpPercentAction::holds() {
    const EntityJudge* judge = nodeController(*this)->m_entity->m_judge;
    return judge != nullptr && judge->m_hp / judge->m_maxHp * 100 <= static_cast<float>(nodeInt(*this, "percent"));
}

bool IfHaveBuffAction::holds() { return hasBuff(nodeController(*this)->m_entity, nodeInt(*this, "buffId")); }

bool IfHaveFightFlagAction::holds() { return nodePolicy(*this)->isHaveStateBuff(nodeInt(*this, "flag")); }

// The command is resolved to an act, and the act's data names the skill whose cooldown is checked.
// If any link is absent the answer is false, so an unknown skill reads as not cooling down.
bool IsSkillInCd::holds() {
    Entity* fighter = nodeController(*this)->m_entity;
    if (!isKnownPlayer(fighter)) return false;
    const AnimationAct* act = actOf(fighter, commandActFor(fighter, nodeInt(*this, "commandID")));
    if (act == nullptr || act->m_data == nullptr || fighter->m_judge == nullptr) return false;
    return !fighter->m_judge->checkSkillCD(act->m_data->bindskillid());
}

// The command's act id is searched among the bound commands, and a match gives false. Only the
// local player's fighter uses m_boundCommands; every other fighter is checked against
// m_viewedBoundCommands.
bool IsHaveSkill::holds() {
    Entity* fighter = nodeController(*this)->m_entity;
    const int actId = commandActFor(fighter, nodeInt(*this, "commandId"));
    if (actId == -1) return true;
    EntityManager* manager = IBattleInterface::entityManager;
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    const bool own = manager != nullptr && manager->getPlayer() == fighter;
    for (const auto& entry : own ? me->m_boundCommands : me->m_viewedBoundCommands)
        if (static_cast<int>(entry.second.skillId) == actId) return false;
    return true;
}

bool IsDieInBossRaid::holds() {
    const EntityJudge* judge = nodeController(*this)->m_entity->m_judge;
    return currentMapType() == kBossRaidMap && judge != nullptr && judge->isDie();
}

bool IsHaveGogogoAction::holds() {
    MapManager* map = IMapInterFace::mapManager;
    return map != nullptr && map->isHaveGogogoAni();
}

bool IfHaveTargetAction::holds() { return targetOf(*this) != nullptr; }

// A "distance" below 1 selects the role's attack distance. With "distance" 0 and a role distance
// of 120 the limit is 120, so 120 holds and 121 does not. A negative target distance fails too,
// although it lies below the limit.
bool IsTargetInDistance::holds() {
    const int distance = nodeInt(*this, "distance");
    if (targetOf(*this) == nullptr) return false;
    const int limit = distance < 1 ? roleAttackDis(nodeController(*this)->m_entity) : distance;
    const int d = nodePolicy(*this)->getTargetDis();
    return d >= 0 && d <= limit;
}

// Measures along X only, in pixels, so a target far away in depth can still hold.
bool CheckEnemyXAction::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr &&
           std::fabs(target->getPixPosX() - nodeController(*this)->m_entity->getPixPosX()) <= static_cast<float>(nodeInt(*this, "smallDis"));
}

// The depth counterpart of CheckEnemyXAction: the X gap is ignored and the limit is again
// inclusive.
bool CheckEnemyZAction::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr &&
           std::fabs(target->getPixPosZ() - nodeController(*this)->m_entity->getPixPosZ()) <= static_cast<float>(nodeInt(*this, "smallDis"));
}

bool CheckEnemyFKZ::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr && target->m_judge != nullptr && target->m_judge->m_liftTotal >= nodeInt(*this, "checkFKZ");
}

bool SPCheckEnemyStand::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr && target->getStateName() == STATE_STAND;
}

bool IsTargetInRunStateAction::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr && target->getStateName() == STATE_RUN;
}

bool IsTargetInSkillStateAction::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr && target->getStateName() == STATE_SKILL;
}

// Landing and getting up are still part of the hurt state, so these two acts are excluded by name.
bool IsTargetInHurtStateAction::holds() {
    const EntityMonster* target = targetOf(*this);
    if (target == nullptr || target->getStateName() != STATE_HURT) return false;
    const std::string act = target->getActName();
    return act != "air_hurt_land" && act != "get_up";
}

// Goes by the act name alone; the state is not consulted.
bool IsTargetLieStateAction::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr && isDownAct(target->getActName());
}

bool IfTargetHaveBuffAction::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr && hasBuff(target, nodeInt(*this, "buffId"));
}

// Fight flags live in the AI policy, not the buff manager, so a target without a policy has none.
bool IfTargetHaveFightFlagAction::holds() {
    const EntityMonster* target = targetOf(*this);
    return target != nullptr && target->m_aiPolicy != nullptr && target->m_aiPolicy->isHaveStateBuff(nodeInt(*this, "flag"));
}

// Only -1 selects the role's attack distance here; 0 stays 0 and can never hold. The X limit is
// exclusive and the depth limit inclusive: with a limit of 100, gaps of 99 in X and 40 in Z hold,
// while 100 in X fails.
bool IsInAttackDis::holds() {
    const int attackDis = nodeInt(*this, "attackDis");
    Entity* fighter = nodeController(*this)->m_entity;
    const Entity* enemy = nearestEnemy(fighter, kAnyEnemy);
    if (enemy == nullptr) return false;
    const float limit = static_cast<float>(attackDis == -1 ? roleAttackDis(fighter) : attackDis);
    return std::fabs(fighter->getPixPosX() - enemy->getPixPosX()) < limit &&
           std::fabs(fighter->getPixPosZ() - enemy->getPixPosZ()) <= kLineDepth;
}

// The limit is exclusive, so a "dy" of 0 fails even on the same line.
bool IsInLine::holds() {
    const int dy = nodeInt(*this, "dy");
    Entity* fighter = nodeController(*this)->m_entity;
    const Entity* enemy = nearestEnemy(fighter, kAnyEnemy);
    return enemy != nullptr && std::fabs(enemy->getPixPosZ() - fighter->getPixPosZ()) < static_cast<float>(dy);
}

// The search itself applies the radius, so finding an enemy is the whole test.
bool IsInWarnRound::holds() {
    const int radius = nodeInt(*this, "radius");
    return nearestEnemy(nodeController(*this)->m_entity, static_cast<float>(radius)) != nullptr;
}

// Reports only when the fighter is already getting up. Any other situation, even a fighter that is
// not hurt, is left for onEnterFrame to decide.
void IsInGetup::onEnter() {
    const Entity* fighter = nodeController(*this)->m_entity;
    if (fighter->getStateName() == STATE_HURT && fighter->getActName() == "get_up") endWith(BNodeState::Success);
}

// The act is tested before the ground check because order matters: a fighter in "get_up" with
// m_inAir at 0 must succeed, and would fail if the last two tests were swapped.
void IsInGetup::onEnterFrame(float) {
    const Entity* fighter = nodeController(*this)->m_entity;
    if (fighter->getStateName() != STATE_HURT)
        endWith(BNodeState::Failure);
    else if (fighter->getActName() == "get_up")
        endWith(BNodeState::Success);
    else if (fighter->m_inAir == 0)
        endWith(BNodeState::Failure);
}

}  // namespace fightNS
