/*
 * Runs stage-script steps that finish inside their enter call. Each step reads its parameters with
 * needInt, finds a fighter by tag or walks the shared entity list, changes it and ends with
 * success; where a missing fighter or map row counts as bad data, refuseBadData reports it and the
 * step returns without calling endWith. The actions keep no state of their own: the effects land
 * on the fighter, its buff manager, its judge and the CommandManager. Switching AI on or off goes
 * through startAi and stopAi, so the order of those calls is fixed in one place.
 */
#include "modules/battle/mapAI/mapAction/TagMonsterBuffActions.h"

#include "BattleBufManager.h"
#include "CommandManager.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "comm/GameDebugger.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"

namespace fightNS {

namespace {
constexpr int kFighterObject = 1;
constexpr int kArmourLevel = 80;
constexpr int kActivityStageMap = 3;
constexpr int kArenaMap = 4;

// Level counts only for kinds 2 and 21; kind 1 drops it, so kind 1, level 80, time 3000 becomes
// addInvincibility(3000, 1). A fighter without a buff manager gets nothing, and the calling step
// still succeeds.
void addBuff(EntityMonster* fighter, int kind, int level, int time) {
    BattleBufManager* bufs = fighter->getBufManager();
    if (bufs == nullptr) return;
    if (kind == 21)
        bufs->addSuperArromNocolor(level, time, 21);
    else if (kind == 2)
        bufs->addSuperArrom(level, time, 2);
    else if (kind == 1)
        bufs->addInvincibility(time, 1);
}

// The fighter of "tag" (0 the player) for the buff actions; null after the failure report.
EntityMonster* buffTarget(BehaviorAction& action, const char* name) {
    EntityMonster* fighter = tagMonster(needInt(action, name, "tag"), true);
    if (fighter == nullptr) refuseBadData(action, name, "monster");
    return fighter;
}

// The visitor runs in the middle of the loop, so it must not free fighters: a later entry could
// then be a dangling pointer. An entry has to pass both the object type test and the cast.
template <class Visit>
void forEachFighter(Visit visit) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return;
    for (Entity* entity : manager->getEntityList()) {
        if (entity->objectType != kFighterObject) continue;
        if (auto* fighter = dynamic_cast<EntityMonster*>(entity)) visit(fighter);
    }
}

// Runs initAI on every start, so a stopped fighter is set up again and not merely resumed. The
// active flag goes up before startAI; stopAi takes the steps back in reverse.
void startAi(EntityMonster* fighter) {
    fighter->initAI();
    fighter->setAIActive(true);
    fighter->startAI();
}

void stopAi(EntityMonster* fighter) {
    fighter->stopAI();
    fighter->setAIActive(false);
}
}  // namespace

void TagMonsterAddBuff::onEnter() {
    EntityMonster* fighter = buffTarget(*this, "TagMonsterAddBuff");
    if (fighter == nullptr) return;
    addBuff(fighter, needInt(*this, "TagMonsterAddBuff", "buffId"), kArmourLevel,
            needInt(*this, "TagMonsterAddBuff", "keepTime"));
    endWith(BNodeState::Success);
}

void NewTagMonsterAddBuff::onEnter() {
    EntityMonster* fighter = buffTarget(*this, "NewTagMonsterAddBuff");
    if (fighter == nullptr) return;
    addBuff(fighter, needInt(*this, "NewTagMonsterAddBuff", "buffid"), needInt(*this, "NewTagMonsterAddBuff", "bufflv"),
            needInt(*this, "NewTagMonsterAddBuff", "time"));
    endWith(BNodeState::Success);
}

void TagMonsterAddAttack::onEnter() {
    EntityMonster* fighter = buffTarget(*this, "TagMonsterAddAttack");
    if (fighter == nullptr) return;
    // Repeated steps add up: 50 twice raises the attack by 100. A fighter without a judge stays
    // unchanged, and the step still succeeds.
    if (fighter->m_judge != nullptr)
        fighter->m_judge->m_attack += static_cast<float>(needInt(*this, "TagMonsterAddAttack", "attack"));
    endWith(BNodeState::Success);
}

void TagMonsterKill::onEnter() {
    const int tag = needInt(*this, "TagMonsterKill", "tag");
    const int showDeath = needInt(*this, "TagMonsterKill", "showDeadAni");
    EntityMonster* fighter = tagMonster(tag, true);
    // Input goes off for tag 0 even when no fighter was found.
    if (tag == 0) CommandManager::getInstance()->setEnable(false);
    EntityManager* manager = IBattleInterface::entityManager;
    // The fighter may be gone after either branch, so nothing below may use the pointer.
    if (fighter != nullptr && manager != nullptr) {
        if (showDeath != 0)
            manager->killEntity(fighter);
        else
            fighter->dieFinish();
    }
    endWith(BNodeState::Success);
}

void TagMonsterStopAi::onEnter() {
    const int tag = needInt(*this, "TagMonsterStopAi", "tag");
    EntityMonster* fighter = tagMonster(tag, true);
    if (fighter == nullptr) {
        refuseBadData(*this, "TagMonsterStopAi", "monster");
        return;
    }
    // Input is touched only once the fighter is known, so a refused step leaves the controls as
    // they were.
    if (tag == 0) CommandManager::getInstance()->setEnable(false);
    stopAi(fighter);
    endWith(BNodeState::Success);
}

void StopMonsterAiAction::onEnter() {
    forEachFighter(stopAi);
    endWith(BNodeState::Success);
}

void StartMonsterAiAction::onEnter() {
    EntityMonster* player = playerMonster();
    // The player is left out by comparing pointers; when there is no player fighter, the AI of
    // every visited fighter starts.
    forEachFighter([player](EntityMonster* fighter) {
        if (fighter != player) startAi(fighter);
    });
    endWith(BNodeState::Success);
}

void StartPlayerAiAction::onEnter() {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    const int sceneId = static_cast<int>(me->getSceneId());
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(sceneId);
    if (map == nullptr) {
        refuseBadData(*this, "StartPlayerAiAction", "mapSet");
        return;
    }
    EntityMonster* player = playerMonster();
    if (player != nullptr && player->m_judge != nullptr) {
        const int job = static_cast<int>(me->getJob());
        // The activity lookup runs only for map kind 3, as kind 4 settles the question first. The
        // judge is given its tree by job before startAi, so the AI starts with the choice already
        // made.
        const bool arena = map->type == kArenaMap ||
                           (map->type == kActivityStageMap && GameConfigData::getInstance()->findActivityByRaidId(sceneId) == 1);
        if (arena)
            player->m_judge->setAreaPlayerAi(job);
        else
            player->m_judge->setPlayerAi(job);
        startAi(player);
    }
    endWith(BNodeState::Success);
}

}  // namespace fightNS
