/*
 * Creates battle entities from sync records and plays queued commands when their time comes.
 * Actions and henchman calls wait in two queues until excuseCommandData finds their timestamps
 * reached; damage is applied at once. The create methods share one path: avatar row to role file,
 * CreateMonster, then name, bar and judge values, and at last the place on the layer. Entities are
 * found by id through the entity manager, and one that has gone in the meantime makes its command
 * drop out silently. Queued action records belong to this class until they are returned to the
 * action pool.
 */
#include "BrainGroup.h"

#include "BossNotice.h"

#include <cstring>
#include <ctime>
#include <string>

#include "BattleServerData.h"
#include "Entity.h"
#include "EntityContainer.h"
#include "EntityDoAction.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "SyncActionData.h"
#include "SyncCreateMachai.h"
#include "SyncDamageData.h"
#include "EntityJudge.h"
#include "EntityMonster.h"
#include "RootInner.h"
#include "MonsterAiPolicy.h"
#include "SyncCreateEntity.h"
#include "SyncCreateFightMachai.h"
#include "SyncCreateRole.h"
#include "SyncCreateZhuizhaiMachai.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/st_OtherPlayerInfo.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"

#include "SyncCallMazaiEntityNotify.pb.h"

namespace fightNS {
namespace {

// A named boss appeared (data: the low 32 bits of its entity id).
// An entity's act ended (data: the entity).
constexpr int kActEnded = 10;

Entity* entityOf(uint64_t id) {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr ? manager->getEntityById(id) : nullptr;
}

// The role file of an avatar row; empty when the row is missing.
std::string rolePathOf(int avatarId) {
    const tagAvatarResSet* avatar = GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatarId);
    if (avatar == nullptr) return {};
    // A model "hero01" gives "role/hero01.mobile". The length is bounded as the array may have no
    // terminator.
    return std::string("role/") + std::string(avatar->model, strnlen(avatar->model, sizeof avatar->model)) + ".mobile";
}

void joinLayerAt(Entity* entity, int x, int y) {
    // A holder that already has a parent stays where it is, as a node must not be added to a
    // second one. The position is set in either case.
    if (entity->m_layer != nullptr && entity->getHolder()->getParent() == nullptr) entity->m_layer->addChild(entity->getHolder());
    entity->setPixPosXZ(static_cast<float>(x), static_cast<float>(y));
}

// The seconds a new own pet waits before its first line.
constexpr time_t kPetFirstLine = 30;
// Plunder fighters are seeded alike on every client.
constexpr double kFightMazaiSeed = 100;

// The newest skill wins; among stands and moves alone the first one queued.
bool replaces(const SyncActionData& candidate, const SyncActionData& later) {
    // An actid of -1 marks a stand or move. With a move at 10, skill 7 at 20, a move at 30 and
    // skill 8 at 15, skill 7 replaces the first move, the second move is passed over and skill 8
    // is older, so skill 7 plays. Equal timestamps keep the earlier candidate.
    const bool laterIsSkill = later.actid != -1;
    if (!laterIsSkill) return false;
    return candidate.actid == -1 || later.timestamp > candidate.timestamp;
}

}  // namespace

BrainGroup::BrainGroup() : m_receiver(*this) {}

BrainGroup::~BrainGroup() { clear(); }

void BrainGroup::freeAction(SyncActionData* record) {
    if (IBattleInterface::battleSyncStruct != nullptr) IBattleInterface::battleSyncStruct->actionPool.freeObject(record);
}

// Takes ownership: the record must come from the action pool, as freeAction returns it there, and
// the caller must not touch it afterwards.
void BrainGroup::syncActionData(SyncActionData* record) {
    if (record != nullptr) m_actionQueue.push_back(record);
}

// The queue stores a copy in message form, so the caller's record may be a local one, as in
// BattleSender::sendCallMazai.
void BrainGroup::createMazhaiEntity(const SyncCreateMachai& record) {
    SyncCallMazaiEntityNotify copy;
    record.initNotify(copy);
    m_mazaiQueue.push(copy);
}

// One pass plays the henchman calls that are due, but at most one action; the other due actions
// are discarded. The choice does not look at entity ids, so records of two entities in the queue
// would compete for the same place. BattleSender queues only the own hero's.
void BrainGroup::excuseCommandData() {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    for (const SyncCallMazaiEntityNotify& due : m_mazaiQueue.takeDue(now)) {
        Entity* owner = entityOf(due.ownerentityid());
        // The owner may have gone while the call waited; the call is then dropped, since the
        // henchman is made through its owner.
        if (owner == nullptr) continue;
        SyncCreateMachai call;
        call.reverProto(due);
        owner->m_doAction->syncCallMazai(call);
    }

    // Due records move over in queue order and later ones stay. At a clock of 1000, stamps 990,
    // 1010 and 1000 leave only 1010 waiting.
    for (auto it = m_actionQueue.begin(); it != m_actionQueue.end();) {
        if ((*it)->timestamp <= now) {
            // The iterator steps on before its node is spliced away; otherwise the loop would
            // carry on inside m_dueList.
            m_dueList.splice(m_dueList.end(), m_actionQueue, it++);
        } else {
            ++it;
        }
    }
    if (m_dueList.empty()) return;
    SyncActionData* chosen = m_dueList.front();
    for (auto it = std::next(m_dueList.begin()); it != m_dueList.end(); ++it) {
        // The loser is freed on the spot, after the comparison has read it. When the loop ends,
        // chosen is the one due record not yet freed.
        if (replaces(*chosen, **it)) {
            freeAction(chosen);
            chosen = *it;
        } else {
            freeAction(*it);
        }
    }
    // The list now holds pointers to freed records, so it is emptied before the act is applied and
    // before the next pass could read them.
    m_dueList.clear();
    if (Entity* entity = entityOf(chosen->entityid)) entity->m_doAction->syncEntityByData(*chosen);
    freeAction(chosen);
}

Entity* BrainGroup::createMonsterEntity(const SyncCreateEntity& record) {
    EntityManager* manager = IBattleInterface::entityManager;
    GameConfigData* tables = GameConfigData::getInstance();
    const tagMonsterSet* row = tables->m_MonsterSet.getDataById(record.monsterid);
    const std::string path = row != nullptr ? rolePathOf(row->avatarId) : std::string();
    // An empty path also covers a missing monster row, which is why row is read below without
    // another check.
    if (manager == nullptr || path.empty()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "monster %d: no monster or avatar row", record.monsterid);
        return nullptr;
    }
    Entity* entity = manager->CreateMonster(-2, path, record.camptype, record.entityid,
                                            GameServerData::getInstance()->inTown, nullptr);
    if (entity == nullptr) return nullptr;
    // The manager is told to watch for the death here, as it is for other players' roles; the own
    // hero is attached instead.
    manager->listenMonsterDie(entity);
    entity->m_camp = record.camptype;
    entity->setModeSize(row->modelScale);
    if (EntityJudge* judge = entity->m_judge) {
        judge->initByMonsterSet(row, record.hpdegree, record.attackdegree, record.defencedegree, record.level,
                                record.entityid);
        // The seed comes with the record and is not drawn here, so the same record seeds the judge
        // alike wherever it is used.
        judge->setSeed(record.seed);
    }
    joinLayerAt(entity, record.posx, record.posy);
    if (entity->m_aiPolicy != nullptr) entity->m_aiPolicy->setBornPos(record.posx, record.posy);
    if (auto* monster = dynamic_cast<EntityMonster*>(entity)) {
        // Kinds 1 and 2 show a health bar, 3 and 4 a yellow name plus the boss notice, 5 and 6
        // neither. Other kinds keep what CreateMonster gave them.
        switch (row->kind) {
            case 1:
            case 2:
                monster->displayNameEnable(false);
                monster->hpEnable(true);
                monster->setHP(static_cast<float>(row->hp), static_cast<float>(row->hp));
                break;
            case 3:
            case 4: {
                // The name is only taken while it is shown.
                monster->displayNameEnable(true);
                monster->setDisplayName(std::string(row->name, strnlen(row->name, sizeof row->name)), cocos2d::Color3B(255, 255, 0));
                monster->hpEnable(false);
                // Sent once the judge is filled and the entity is placed, so a listener that looks
                // up the id at once does not meet a half-made boss.
                TMessage::getInstance()->sendMsg(kBossNotice, bossNoticeData(record.entityid), false);
                break;
            }
            case 5:
            case 6:
                monster->displayNameEnable(false);
                monster->hpEnable(false);
                break;
            default:
                break;
        }
    }
    return entity;
}

Entity* BrainGroup::createRoleEntity(const SyncCreateRole& record) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return nullptr;
    // A repeated create is harmless to the count of entities: the existing one comes back as it
    // is, without taking the new record's position or camp.
    if (Entity* existing = manager->getEntityById(record.entityid)) return existing;
    const std::string path = rolePathOf(record.avatarid);
    if (path.empty()) return nullptr;
    GameServerData* hub = GameServerData::getInstance();
    PlayerMyself* me = hub->getPlayerMyself();
    const bool own = record.entityid == me->getId();
    // The flag is true only for other players in town; the own hero gets false there too.
    Entity* entity = manager->CreateMonster(record.job, path, record.camptype, record.entityid, !own && hub->inTown, nullptr);
    if (entity == nullptr) return nullptr;
    auto* fighter = dynamic_cast<EntityMonster*>(entity);
    // The own player serves as its own info; others are looked up by id. When no info is found the
    // entity is still created and placed, but gets no name, title or judge values from here.
    st_OtherPlayerInfo* info = own ? static_cast<st_OtherPlayerInfo*>(me) : hub->getPlayerOthers()->getPlayer(record.entityid);
    if (info != nullptr) {
        if (fighter != nullptr) {
            fighter->displayNameEnable(true);
            fighter->setDisplayName(info->getName(), own ? cocos2d::Color3B(0, 255, 0) : cocos2d::Color3B(255, 255, 255));
            fighter->setTitle(static_cast<int>(info->getTitleId()));
            fighter->setDisplayVip(static_cast<int>(info->getMyselfVipLevel()));
            if (!own && !hub->inTown) {
                const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me->getSceneId()));
                // A missing map row counts as an ordinary map, so the bar is shown.
                const bool arenaLike = map != nullptr && map->type == 4;
                fighter->hpEnable(!arenaLike);
                if (!arenaLike) fighter->setHP(100, 100);
            }
        }
        if (entity->m_judge != nullptr) entity->m_judge->initByPlayerOtherInfo(info);
        // Replaces the record's camp with the one from the info, and must come before the facing
        // is chosen from m_camp below.
        entity->m_camp = info->getCampType();
    }
    if (own) {
        manager->attachPlayer(entity);
    } else {
        if (entity->m_camp == 2) entity->turnFaceRight(false);
        manager->listenMonsterDie(entity);
    }
    joinLayerAt(entity, record.posx, record.posy);
    entity->getHolder()->setVisible(!hub->hideCityRoles);
    return entity;
}

Entity* BrainGroup::createPetEntity(int avatarId, st_OtherPlayerInfo* playerInfo) {
    Entity* pet = m_receiver.createPetByAvatarId(avatarId, playerInfo);
    // Without an info the pet is still returned, but nobody is given its id.
    if (pet == nullptr || playerInfo == nullptr) return pet;
    playerInfo->m_petEntityId = pet->getEntityId();
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    // Set for the own player's pet only: made at second 1000, it may speak from 1030.
    if (playerInfo->getId() == me->getId()) me->m_ownPetTimer = static_cast<uint32_t>(std::time(nullptr) + kPetFirstLine);
    return pet;
}

Entity* BrainGroup::createPetEntity(int avatarId) { return m_receiver.createPetByAvatarId(avatarId); }

Entity* BrainGroup::createZhuizhaiMazai(const SyncCreateZhuizhaiMachai& record) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return nullptr;
    if (Entity* existing = manager->getEntityById(record.entityid)) return existing;
    const std::string path = rolePathOf(record.avatarid);
    if (path.empty()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "debt henchman: no avatar row %d", record.avatarid);
        return nullptr;
    }
    // The last argument is a holder kept by the manager for this kind, where the other makers pass
    // null. If the entity comes back already parented, joinLayerAt does not move it.
    Entity* entity = manager->CreateMonster(-3, path, record.camptype, record.entityid, GameServerData::getInstance()->inTown,
                                            manager->getZhuizhaiEntityHolder());
    if (entity == nullptr) return nullptr;
    if (auto* fighter = dynamic_cast<EntityMonster*>(entity)) {
        fighter->displayNameEnable(true);
        fighter->hpEnable(false);
        fighter->setDisplayName(record.name, cocos2d::Color3B(255, 255, 255));
    }
    entity->m_camp = record.camptype;
    joinLayerAt(entity, record.posx, record.posy);
    entity->getHolder()->setVisible(true);
    return entity;
}

Entity* BrainGroup::createFightMazai(const SyncCreateFightMachai& record) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return nullptr;
    const std::string path = rolePathOf(record.avatarid);
    if (path.empty()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "plunder henchman: no avatar row %d", record.avatarid);
        return nullptr;
    }
    // Unlike the role and debt henchman makers, this one does not look for an entity with the same
    // id first, so a duplicate is left to CreateMonster.
    Entity* entity = manager->CreateMonster(-4, path, record.camptype, record.entityid, false, nullptr);
    if (entity == nullptr) return nullptr;
    const auto hp = static_cast<float>(record.hp);
    if (auto* fighter = dynamic_cast<EntityMonster*>(entity)) {
        fighter->hpEnable(true);
        fighter->setHP(hp, hp);
        fighter->displayNameEnable(false);
    }
    // No init method runs on this judge here, so each value the fight needs has to be assigned.
    // Base and current values start equal, and hp is the same number the bar was given, so an hp
    // of 800 starts as 800 of 800.
    if (EntityJudge* judge = entity->m_judge) {
        // Only what the record gives: no rows behind these numbers.
        judge->m_attack = judge->m_baseAttack = static_cast<float>(record.attack);
        judge->m_defence = judge->m_baseDefence = static_cast<float>(record.defence);
        judge->m_hp = judge->m_maxHp = judge->m_baseMaxHp = hp;
        judge->m_level = 1;
        judge->m_crit = judge->m_critResist = judge->m_hit = judge->m_dodge = 0;
        judge->m_damageAddPecent = judge->m_damagReducePercent = judge->m_critDamage = 0;
        judge->m_moveSpeedAdd = 0;
        judge->m_aiInterval = record.aiinterval;
        judge->m_aiName = record.name;
        judge->setSeed(kFightMazaiSeed);
    }
    joinLayerAt(entity, record.posx, record.posy);
    if (entity->m_aiPolicy != nullptr) entity->m_aiPolicy->setBornPos(record.posx, record.posy);
    return entity;
}

// For a henchman that lives for one act: the listener set here is removed in onMachaiActEnd, which
// also frees the entity.
void BrainGroup::listenMachaiActEnd(Entity* henchman) {
    if (TEventDispathcher* dispatcher = henchman->getEventDispathcher())
        dispatcher->addEventListener(kActEnded, m_machaiEndHandle);
}

void BrainGroup::onMachaiActEnd(TEvent* event) {
    // The cast is unchecked, so whoever raises this event must put the Entity itself in data.
    auto* henchman = static_cast<Entity*>(event->data);
    if (henchman == nullptr) return;
    // Must come before the free: entity objects are pooled, and a listener left behind could free
    // the object's next user when its act ends.
    if (TEventDispathcher* dispatcher = henchman->getEventDispathcher())
        dispatcher->removeEventListener(kActEnded, m_machaiEndHandle);
    if (IBattleInterface::entityManager != nullptr) IBattleInterface::entityManager->freeEnity(henchman);
}

void BrainGroup::removeEntity(uint64_t id) {
    Entity* entity = entityOf(id);
    // A found entity implies that the manager exists, as entityOf returns null without one.
    if (entity != nullptr) IBattleInterface::entityManager->freeEnity(entity);
}

void BrainGroup::syncDamageData(const SyncDamageData& record) {
    Entity* sufferer = entityOf(record.sufferentityid);
    // A sufferer that has already gone takes no damage and the record is dropped.
    if (sufferer != nullptr) sufferer->m_doAction->syncDamageByData(record);
}

void BrainGroup::clear() {
    // The list holds plain pointers, so the records go back to the pool before it is emptied.
    // m_dueList needs no such step, as excuseCommandData leaves it empty.
    for (SyncActionData* record : m_actionQueue) freeAction(record);
    m_actionQueue.clear();
    m_receiver.reset();
}

}  // namespace fightNS
