/*
 * Holds the nodes that choose a target, play a skill act, talk or wait, with the helpers they
 * share. A node starts its work in onEnter and either ends there or stays open for onEnterFrame to
 * poll. The two command nodes take a target from the fighter's policy, turn to it, send the act as
 * a skill and wait on a server-time deadline. Every node here ends with Success, even when nothing
 * was found or played, so a tree has to test the outcome with other nodes.
 */
#include "monsterAI/MonsterCommandActions.h"

#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "EntityController.h"
#include "EntityDoAction.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "FramePlayer.h"
#include "IBattleInterface.h"
#include "MonsterAiPolicy.h"
#include "comm/GameAssert.h"
#include "comm/ServerTimeManager.h"
#include "engine/Log.h"
#include "monsterAI/MonsterNodeTools.h"

namespace fightNS {

namespace {
constexpr int kTagBase = 500000;

int64_t serverNow() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeDUsec()); }

// The policy's target, or the nearest enemy within the role's attack distance taken as cells,
// which becomes the target.
Entity* commandTarget(EntityMonster* fighter) {
    MonsterAiPolicy* policy = fighter->m_aiPolicy;
    if (EntityMonster* target = policy->getTargetEnemy()) return target;
    EntityManager* manager = IBattleInterface::entityManager;
    float radius = static_cast<float>(roleAttackDis(fighter));
    Entity* enemy = manager != nullptr ? manager->getNearEnemy(fighter, radius) : nullptr;
    // An enemy that is not an EntityMonster becomes null here and clears the target. Reading it
    // back through getTargetEnemy also rejects one that is dead or not listed.
    policy->setTargetEnemy(dynamic_cast<EntityMonster*>(enemy));
    return policy->getTargetEnemy();
}

void faceTarget(EntityMonster* fighter, const Entity* enemy) {
    GAME_ASSERT(enemy->objectType != ENTITY_EFFECT);
    // Buildings keep their direction; at equal X the fighter faces right.
    if (fighter->m_isBuilding == 0) fighter->turnFaceRight(fighter->getPixPosX() <= enemy->getPixPosX());
}

// The act a command names, or null with a line naming the role: a role file whose command
// points at an act it does not hold is bad data, and the command is skipped.
AnimationAct* commandAct(const Entity* fighter, int actId) {
    AnimationAct* act = actOf(fighter, actId);
    if (act == nullptr) {
        const AnimationGroup* group = fighter->getAnimationGroup();
        cocos2d::log("monster command: role %d (%s) has no act %d, the command is skipped",
                     group != nullptr ? group->m_config.roleid : 0,
                     group != nullptr ? group->m_config.name.c_str() : "", actId);
    }
    return act;
}

// Sends the act as a skill; the deadline is when its frames have played.
int64_t playAsSkill(Entity* fighter, const AnimationAct* act, int actId) {
    fighter->m_doAction->sendActSkill(actId, fighter->m_dir);
    const FramePlayer* player = fighter->getFramePlayer();
    const float scale = player != nullptr ? player->m_playRate : 1.0f;
    // Frames are counted as sixtieths of a second and the play rate multiplies the length: 90
    // frames add about 1500 at 1.0 and 3000 at 2.0.
    return serverNow() + static_cast<int64_t>(static_cast<float>(act->m_totalFrames) * scale * 1000 * 0.016666668f);
}

bool skillPlayed(const Entity* fighter, int64_t deadline) {
    // Both conditions are needed: a skill cut short still waits out the deadline, and one that
    // overruns it holds the node until the fighter leaves the skill state.
    return serverNow() > deadline && fighter->getStateName() != STATE_SKILL;
}
}  // namespace

void AiFindTargetAction::onEnter() {
    EntityMonster* fighter = nodeFighter(*this);
    EntityManager* manager = IBattleInterface::entityManager;
    Entity* enemy = manager != nullptr ? manager->getAiEnemy(fighter, nodeInt(*this, "TargetType")) : nullptr;
    // Finding nobody stores null, so a target from an earlier search is dropped.
    fighter->m_aiPolicy->setTargetEnemy(dynamic_cast<EntityMonster*>(enemy));
    endWith(BNodeState::Success);
}

void AiFindTagMonsterTargetAction::onEnter() {
    const int tag = nodeInt(*this, "tag");
    EntityMonster* fighter = nodeFighter(*this);
    EntityManager* manager = IBattleInterface::entityManager;
    Entity* found = nullptr;
    if (manager != nullptr) {
        // Tag 0 means the player. Other tags are entity ids, short or full: 12 and 500012 both
        // look up 500012.
        if (tag == 0)
            found = manager->getPlayer();
        else
            found = manager->getEntityById(static_cast<uint64_t>(tag < kTagBase ? tag + kTagBase : tag));
    }
    fighter->m_aiPolicy->setTargetEnemy(dynamic_cast<EntityMonster*>(found));
    endWith(BNodeState::Success);
}

void CommandAction::onEnter() {
    EntityMonster* fighter = nodeFighter(*this);
    const int actId = commandActFor(fighter, nodeInt(*this, "commandID"));
    // An act id of -1 means there is no act to play for this command. Death is tested before the
    // target search, so a dead fighter leaves its policy's target alone.
    if (actId == -1 || (fighter->m_judge != nullptr && fighter->m_judge->isDie())) {
        endWith(BNodeState::Success);
        return;
    }
    Entity* enemy = commandTarget(fighter);
    const AnimationAct* act = enemy != nullptr ? commandAct(fighter, actId) : nullptr;
    if (act == nullptr) {
        endWith(BNodeState::Success);
        return;
    }
    faceTarget(fighter, enemy);
    // From here the node stays open, with onEnterFrame watching the deadline.
    m_deadline = playAsSkill(fighter, act, actId);
}

void CommandAction::onEnterFrame(float) {
    if (skillPlayed(nodeController(*this)->m_entity, m_deadline)) endWith(BNodeState::Success);
}

void SmartCommandAction::onEnter() {
    const int key = nodeInt(*this, "cmd");
    EntityMonster* fighter = nodeFighter(*this);
    if (fighter->m_judge != nullptr && fighter->m_judge->isDie()) {
        endWith(BNodeState::Success);
        return;
    }
    // Unlike in CommandAction, the target is found and faced before the act is looked up, so the
    // fighter turns even when the command then has nothing to play.
    m_target = commandTarget(fighter);
    if (m_target == nullptr) {
        endWith(BNodeState::Success);
        return;
    }
    m_targetId = m_target->getEntityId();
    faceTarget(fighter, m_target);
    const int actId = commandActFor(fighter, key);
    if (actId == -1) {
        endWith(BNodeState::Success);
        return;
    }
    const AnimationAct* act = commandAct(fighter, actId);
    if (act == nullptr) {
        endWith(BNodeState::Success);
        return;
    }
    // A skill already under way is not interrupted: the act is left in the policy's single queue
    // slot, replacing what was there, and the node ends at once.
    if (fighter->getStateName() == STATE_SKILL) {
        fighter->m_aiPolicy->m_queuedAct = actId;
        endWith(BNodeState::Success);
        return;
    }
    m_deadline = playAsSkill(fighter, act, actId);
}

void SmartCommandAction::onEnterFrame(float) {
    Entity* fighter = nodeController(*this)->m_entity;
    // A target freed and reused meanwhile is not read.
    const bool sameTarget = m_target != nullptr && m_target->m_active != 0 && m_target->getEntityId() == m_targetId;
    // A target in a down act ends the node without waiting for the skill to play out, and
    // m_breakChain records that the combo was broken.
    if (sameTarget && isDownAct(m_target->getActName())) {
        fighter->m_aiPolicy->m_breakChain = true;
        endWith(BNodeState::Success);
        return;
    }
    if (skillPlayed(fighter, m_deadline)) endWith(BNodeState::Success);
}

void TalkAction::onEnter() {
    nodeFighter(*this)->implTalk(nodeInt(*this, "talkId"));
    endWith(BNodeState::Success);
}

void WaitTimeAction::onEnter() {
    m_waitTime = nodeInt(*this, "waitTime");
    m_elapsed = 0;
}

void WaitTimeAction::onEnterFrame(float dt) {
    // Fractions are dropped each frame, so the wait can run a little long: a waitTime of 50 at
    // 0.0167 s per frame counts 16, 32, 48, 64 and ends on the fourth frame. A waitTime of 0 ends
    // on the first frame, not on entry.
    m_elapsed = static_cast<int>(static_cast<float>(m_elapsed) + dt * 1000);
    if (m_elapsed >= m_waitTime) endWith(BNodeState::Success);
}

void WaitStandAction::onEnter() {
    // A fighter already standing ends the node on entry; otherwise onEnterFrame waits for the
    // stand state with no time limit.
    if (nodeController(*this)->m_entity->getStateName() == STATE_STAND) endWith(BNodeState::Success);
}

void WaitStandAction::onEnterFrame(float) {
    if (nodeController(*this)->m_entity->getStateName() == STATE_STAND) endWith(BNodeState::Success);
}

}  // namespace fightNS
