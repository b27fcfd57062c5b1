/*
 * Carries out a behaviour tree's effects on hit points, buffs, fight flags, timers and the set of
 * fighters in the battle. Each node reads its parameters by name and works through the fighter's
 * judge, buff manager or AI policy, or through the battle's shared manager and sender. Reviving
 * can report failure, and ending the fighter reports nothing because its work is queued for later.
 * The others report success in the same step, even when there was nothing to act on.
 */
#include "monsterAI/MonsterEffectActions.h"

#include <cstdint>
#include <cstdlib>

#include "BattleBufManager.h"
#include "BattleSender.h"
#include "BrainGroup.h"
#include "BossRaidEntityBuffNotify.pb.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "MonsterAiPolicy.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "monsterAI/MonsterNodeTools.h"

namespace fightNS {

namespace {
constexpr int kHpChanged = 613;
constexpr int kMachaiHelp = 645;
constexpr int kTeamBuffNotify = 696;
constexpr int kBuffNotify = 694;
// Shared by the announcement and the local buff of AddBuffAction, so both carry the same level.
constexpr int kAiBuffLevel = 80;
constexpr int kBossRaidMap = 5;
constexpr int kSuperArmourNoColour = 21, kSuperArmour = 2, kInvincible = 1;
}  // namespace

// The message carries the change with its sign reversed, so healing is negative. With 90 of 100
// hit points and "addhp" 30, the amount is cut to 10, the message says -10 and the judge ends at
// 100.
void AddHpAction::onEnter() {
    const int add = nodeInt(*this, "addhp");
    EntityJudge* judge = nodeFighter(*this)->m_judge;
    const float hp = judge->m_hp, maxHp = judge->m_maxHp;
    int amount = add;
    // The cast drops fractions, so a remaining gap of 0.5 heals nothing.
    if (hp + static_cast<float>(add) > maxHp) amount = static_cast<int>(maxHp - hp);
    // A local passed by address: a receiver must not keep the pointer after the call.
    HitPointsChange change{-amount, judge, 0};
    TMessage::getInstance()->sendMsg(kHpChanged, &change);
    judge->m_hp = hp + static_cast<float>(amount);
    endWith(BNodeState::Success);
}

// Announcing and applying are independent: a non-host still applies the buff locally, and a host
// announces ids that have no local branch.
void AddBuffAction::onEnter() {
    const int buffId = nodeInt(*this, "buffId");
    const int keepTime = nodeInt(*this, "keepTime");
    EntityMonster* fighter = nodeFighter(*this);
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    if (me->getHostType() != 0) {
        BossRaidEntityBuffNotify notify;
        notify.set_entity_id(fighter->getEntityId());
        notify.set_buff_id(static_cast<uint32_t>(buffId));
        notify.set_keep_time(static_cast<uint32_t>(keepTime));
        notify.set_level(kAiBuffLevel);
        ServerTool::getInstance()->send(me->getSpecialMapType() == SPECIAL_MAP_TEAM ? kTeamBuffNotify : kBuffNotify, notify);
    }
    if (BattleBufManager* buffs = fighter->getBufManager()) {
        if (buffId == kSuperArmourNoColour)
            buffs->addSuperArromNocolor(kAiBuffLevel, keepTime, kSuperArmourNoColour);
        else if (buffId == kSuperArmour)
            buffs->addSuperArrom(kAiBuffLevel, keepTime, kSuperArmour);
        else if (buffId == kInvincible)
            buffs->addInvincibility(keepTime, kInvincible);
    }
    endWith(BNodeState::Success);
}

void AddSuperBuffAction::onEnter() {
    const int level = nodeInt(*this, "level");
    const int keepTime = nodeInt(*this, "keepTime");
    if (BattleBufManager* buffs = nodeFighter(*this)->getBufManager()) buffs->addSuperArrom(level, keepTime, kSuperArmour);
    endWith(BNodeState::Success);
}

void RemoveBuffAction::onEnter() {
    nodePolicy(*this)->delStateBuff(nodeInt(*this, "buffId"));
    endWith(BNodeState::Success);
}

void AddFightFlagAction::onEnter() {
    nodePolicy(*this)->addStateBuff(nodeInt(*this, "flag"));
    endWith(BNodeState::Success);
}

void RemoveFightFlagAction::onEnter() {
    nodePolicy(*this)->delStateBuff(nodeInt(*this, "flag"));
    endWith(BNodeState::Success);
}

void AiSetTimer::onEnter() {
    nodePolicy(*this)->setTimer(nodeInt(*this, "timer"));
    endWith(BNodeState::Success);
}

// Success means the revival was requested; the outcome of reliveEntity is not examined.
void RebornInBossRaid::onEnter() {
    EntityMonster* fighter = nodeFighter(*this);
    EntityManager* manager = IBattleInterface::entityManager;
    if (currentMapType() != kBossRaidMap || fighter->m_judge == nullptr || !fighter->m_judge->isDie() || manager == nullptr) {
        endWith(BNodeState::Failure);
        return;
    }
    manager->reliveEntity(fighter->getEntityId());
    endWith(BNodeState::Success);
}

namespace {
// One draw of the platform's rand in [-range, range); 0 for a range of 0 or below. The span is
// taken in 64 bits, as a tree's range may be anything up to the int limit.
int offsetWithin(int range) {
    // Also keeps a zero span away from the remainder below.
    if (range <= 0) return 0;
    const int64_t span = 2 * static_cast<int64_t>(range);
    // With a range of 50 the span is 100, so a draw of 137 leaves 37 and gives -13. The remainders
    // 0 and 99 give the ends, -50 and 49.
    return static_cast<int>(static_cast<int64_t>(std::rand()) % span - range);
}
}  // namespace

// A "num" of 0 or below creates nothing, as does a missing manager or brain group, and the node
// still succeeds.
void CallMonsterAction::onEnter() {
    const int xRange = nodeInt(*this, "xRange"), yRange = nodeInt(*this, "yRange");
    const int camp = nodeInt(*this, "camp"), id = nodeInt(*this, "id"), num = nodeInt(*this, "num");
    EntityMonster* caller = nodeFighter(*this);
    EntityManager* manager = IBattleInterface::entityManager;
    BrainGroup* brains = IBattleInterface::brainGroup;
    for (int i = 0; i < num && manager != nullptr && brains != nullptr; ++i) {
        // Separate statements fix the order of the two draws; as call arguments their order would
        // be unspecified. "yRange" spreads the monsters in depth, the Z axis.
        const int x = offsetWithin(xRange);
        const int z = offsetWithin(yRange);
        const uint64_t newId = brains->getSender().sendCreateEntity(id, camp, x, z, 0, 0, 1.0f, 1.0f, 1.0f, -1);
        // Creation returns only an id, so the monster is fetched by it before it can be turned. A
        // failed lookup is logged and skipped, and the remaining monsters are still created.
        Entity* monster = manager->getEntityById(newId);
        if (monster == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "monster %d was not created", id);
            continue;
        }
        monster->turnFaceRight(caller->isFaceRight());
    }
    endWith(BNodeState::Success);
}

void CallMachaiHelpAction::onEnter() {
    // Passes the address of the judge's own field, not a copy.
    TMessage::getInstance()->sendMsg(kMachaiHelp, &nodeFighter(*this)->m_judge->m_ownerId);
    endWith(BNodeState::Success);
}

void KillMyselfAction::onEnter() {
    // Only the id is captured, so the queued function holds no pointer to the node or the fighter.
    const uint64_t id = nodeFighter(*this)->getEntityId();
    // Looked up again by id: the fighter may have left the battle by then.
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread([id] {
        EntityManager* manager = IBattleInterface::entityManager;
        // The cast turns away an entity under this id that is not an EntityMonster.
        auto* fighter = manager != nullptr ? dynamic_cast<EntityMonster*>(manager->getEntityById(id)) : nullptr;
        if (fighter != nullptr) fighter->dieFinish();
    });
}

}  // namespace fightNS
