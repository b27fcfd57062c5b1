/*
 * Connects battle notices to the entities they concern. The constructor registers one set of
 * handlers with ServerTool for server messages and another with TMessage for local events, and the
 * destructor takes both back. A handler looks its entity up by id, checks what it was told, then
 * passes a record to the brain group or changes the entity itself. Loading a scene creates the own
 * hero first and the other players after it; later arrivals and departures go through their own
 * handlers, which share m_otherShowCount.
 */
#include "BattleReceiver.h"

#include <cstring>
#include <string>

#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "BattleBufManager.h"
#include "BattleSyncRules.h"
#include "BrainGroup.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityDoAction.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "SyncActionData.h"
#include "SyncCreateEntity.h"
#include "SyncCreateRole.h"
#include "FightCompressData.h"
#include "EntityJudge.h"
#include "comm/TMessage.h"
#include "game/GameSetting.h"
#include "game/PlayerOthers.h"
#include "game/st_OtherPlayerInfo.h"
#include "inc/GameConfigData.h"
#include "SyncDamageData.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"

#include "BossRaidEntityBuffNotify.pb.h"
#include "EntityRemoveNotify.pb.h"
#include "SyncActionDataNotify.pb.h"
#include "SyncCallMazaiEntityNotify.pb.h"
#include "SyncCreateEntityNotify.pb.h"
#include "SyncDamageDataNotify.pb.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
// Players entering are shown while no more than this many are.
constexpr int kMostShown = 30;
// The pet-boss fight: the hero fights with the challenge mode's factor.
constexpr int kPetBossMapType = 13;

// The cast is unchecked, so M must be the message type that belongs to the ids the handler is
// registered for. An event without data gives null, and the handlers then do nothing.
template <class M>
const M* messageOf(TEvent* event) {
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

// Ids and bodies stay out of the line: only what was wrong.
void refuse(int id, const char* why) { GameDebugger::sendLog(kTag, 0, "sync %d refused: %s", id, why); }

// Null stands for an unknown id as well as for a missing manager, so callers need one check for
// both.
Entity* entityOf(uint64_t id) {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr ? manager->getEntityById(id) : nullptr;
}

// Compares pointers, and a null entity gives false: an unknown id does not count as the own hero
// even while the manager has no player.
bool isOwnHero(const Entity* entity) {
    EntityManager* manager = IBattleInterface::entityManager;
    return entity != nullptr && manager != nullptr && entity == manager->getPlayer();
}

bool onTeamMap() {
    return GameServerData::getInstance()->getPlayerMyself()->getSpecialMapType() == SPECIAL_MAP_TEAM;
}

bool validState(int state) { return state >= STATE_STAND && state <= STATE_DIE; }

// An entity without a controller or animation group has no acts at all, so a record naming an act
// is refused for it.
bool hasAct(const Entity* entity, int actId) {
    const AnimationGroup* group = entity->m_controller != nullptr ? entity->m_controller->m_animationGroup : nullptr;
    return group != nullptr && group->getAnimationDataByActId(actId) != nullptr;
}

// A frame of the act: 0 up to its length (an act without frames takes any frame from 0).
bool frameInAct(const Entity* entity, int actId, int frame) {
    const AnimationGroup* group = entity->m_controller != nullptr ? entity->m_controller->m_animationGroup : nullptr;
    const AnimationAct* act = group != nullptr ? group->getAnimationDataByActId(actId) : nullptr;
    // The negative check comes before the exception for acts without frames, so -1 fails for them
    // too. With m_totalFrames at 20, frames 0 and 20 pass and 21 fails.
    if (act == nullptr || frame < 0) return false;
    return act->m_totalFrames <= 0 || frame <= act->m_totalFrames;
}

bool hasHitProperty(const Entity* entity, int index) {
    const AnimationGroup* group = entity->m_controller != nullptr ? entity->m_controller->m_animationGroup : nullptr;
    return group != nullptr && group->getHitProperSetD(index) != nullptr;
}

}  // namespace

// Each handle ties this object to one member function and stays in the arrays, because the
// destructor needs the same handles to unregister. Some ids share a handler, which reads the id
// from the event where it matters. The array sizes stand in the header, so a new entry here needs
// a larger array there.
BattleReceiver::BattleReceiver(BrainGroup& brains)
    : m_brains(brains),
      m_listened{{18, {this, &BattleReceiver::onCreateMonsterNofity}},
                 {441, {this, &BattleReceiver::onMazaiNotify}},
                 {22, {this, &BattleReceiver::onRemoveEntity}},
                 {687, {this, &BattleReceiver::onActInSceneNotify}},
                 {695, {this, &BattleReceiver::onRaidBossEntityBuffNotify}},
                 {697, {this, &BattleReceiver::onRaidBossEntityBuffNotify}},
                 {439, {this, &BattleReceiver::onDamageNotify}},
                 {685, {this, &BattleReceiver::onDamageNotify}}},
      m_local{{300, {this, &BattleReceiver::onSceneLoaded}},
              {602, {this, &BattleReceiver::onSceneAddPlayerNotify}},
              {603, {this, &BattleReceiver::onSceneRemovePlayerNotify}},
              {629, {this, &BattleReceiver::onTitleChanged}},
              {653, {this, &BattleReceiver::onVipChanged}},
              {659, {this, &BattleReceiver::onSkillListChanged}},
              {660, {this, &BattleReceiver::onAttrDataChanged}},
              {341, {this, &BattleReceiver::onRoleProperChange}},
              {342, {this, &BattleReceiver::onRoleProperChange}}} {
    // Registration waits for the constructor body, when m_brains and the handles are initialised,
    // so no notice can reach a half-built receiver.
    for (Listened& l : m_listened) ServerTool::getInstance()->listenMsg(l.id, l.handle);
    for (Listened& l : m_local) TMessage::getInstance()->listenMsg(l.id, l.handle);
}

// The handles point at this object; one left registered would be called after the object is gone.
BattleReceiver::~BattleReceiver() {
    for (Listened& l : m_listened) ServerTool::getInstance()->removeMsg(l.id, l.handle);
    for (Listened& l : m_local) TMessage::getInstance()->removeMsg(l.id, l.handle);
}

// An entity already present is returned as it stands: the job, avatar and position now in the
// record are not applied, and neither a second pet nor a second creation record is made. Callers
// can therefore ask again for a player that is already on the map.
Entity* BattleReceiver::createRoleByPlayerInfo(st_OtherPlayerInfo* playerInfo) {
    if (playerInfo == nullptr) return nullptr;
    if (Entity* existing = entityOf(playerInfo->getId())) return existing;
    SyncCreateRole record;
    record.entityid = playerInfo->getId();
    record.job = static_cast<int32_t>(playerInfo->getJob());
    record.camptype = playerInfo->getCampType();
    record.avatarid = static_cast<int32_t>(playerInfo->getAvatarId());
    record.posx = static_cast<int32_t>(playerInfo->getPosX());
    record.posy = static_cast<int32_t>(playerInfo->getPosY());
    record.timestamp = 0;
    GameDebugger::sendLog(kTag, 0, "%s %d,entityId:%llu avatarId = %d", __FUNCTION__, __LINE__,
                          static_cast<unsigned long long>(record.entityid), record.avatarid);
    // Outside town the creation is also written to the fight data, before the entity itself is
    // made. Players that already exist have returned above and are not written twice.
    if (!GameServerData::getInstance()->inTown && IBattleInterface::fightCompressData != nullptr)
        IBattleInterface::fightCompressData->createRole(record);
    Entity* entity = m_brains.createRoleEntity(record);
    // A pet follows an owner that stands on the map.
    if (entity != nullptr && playerInfo->getPet() != 0) {
        // A pet id without a table row creates no pet, but the player's entity is still returned.
        if (const tagPetSet* pet = GameConfigData::getInstance()->m_PetSet.getDataById(static_cast<int>(playerInfo->getPet())))
            m_brains.createPetEntity(pet->monsterId, playerInfo);
    }
    return entity;
}

// Pets take the same path as players, through a role record, but under an id drawn from the
// manager; without a manager there is no id and so no pet.
Entity* BattleReceiver::createPet(int avatarId, int job, int camp, int x, int y) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return nullptr;
    SyncCreateRole record;
    record.entityid = manager->takeFreeAutoEntityId();
    record.job = job;
    record.camptype = camp;
    record.avatarid = avatarId;
    record.posx = x;
    record.posy = y;
    GameDebugger::sendLog(kTag, 0, "%s %d,entityId:%llu avatarId = %d", __FUNCTION__, __LINE__,
                          static_cast<unsigned long long>(record.entityid), record.avatarid);
    return m_brains.createRoleEntity(record);
}

// A null record gives no pet; it does not fall back to the defaults of the overload without an
// owner.
Entity* BattleReceiver::createPetByAvatarId(int avatarId, st_OtherPlayerInfo* playerInfo) {
    if (playerInfo == nullptr) return nullptr;
    return createPet(avatarId, static_cast<int>(playerInfo->getJob()), playerInfo->getCampType(),
                     static_cast<int>(playerInfo->getPosX()), static_cast<int>(playerInfo->getPosY()));
}

Entity* BattleReceiver::createPetByAvatarId(int avatarId) { return createPet(avatarId, 1, 1, 0, 0); }

namespace {

// The record a player notice carries; the own player's when it carries none.
st_OtherPlayerInfo* playerOf(TEvent* event) {
    if (event != nullptr && event->data != nullptr) return static_cast<st_OtherPlayerInfo*>(event->data);
    return GameServerData::getInstance()->getPlayerMyself();
}

// Another player fighting on its own with the stage AI of its job; `interval` 0 keeps the
// tree's own attack interval.
void startStageAi(Entity* entity, int job, int interval) {
    // The caller must have checked m_judge. The interval is written after the job's AI is chosen
    // and before initAI(), so the AI is initialised and started with it in place.
    entity->m_judge->setPlayerAi(job);
    if (interval > 0) entity->m_judge->m_aiInterval = interval;
    entity->initAI();
    entity->startAI();
}

// The cast gives null for an entity of another class and for a player who has no entity here, so
// title and VIP changes for those are dropped.
EntityMonster* fighterOf(const st_OtherPlayerInfo* player) {
    return player != nullptr ? dynamic_cast<EntityMonster*>(entityOf(player->getId())) : nullptr;
}

}  // namespace

void BattleReceiver::onTitleChanged(TEvent* event) {
    st_OtherPlayerInfo* player = playerOf(event);
    if (EntityMonster* fighter = fighterOf(player)) fighter->setTitle(static_cast<int>(player->getTitleId()));
}

void BattleReceiver::onVipChanged(TEvent* event) {
    st_OtherPlayerInfo* player = playerOf(event);
    if (EntityMonster* fighter = fighterOf(player)) fighter->setDisplayVip(static_cast<int>(player->getMyselfVipLevel()));
}

// The list is built anew: clearing first drops skills the player no longer has. Empty slots and
// ids without a table row are passed over, so slots 5, 0 and 7 with a row only for 5 leave one
// skill.
void BattleReceiver::onSkillListChanged(TEvent* event) {
    st_OtherPlayerInfo* player = playerOf(event);
    Entity* entity = player != nullptr ? entityOf(player->getId()) : nullptr;
    if (entity == nullptr || entity->m_judge == nullptr) return;
    entity->m_judge->clearSkill();
    const auto& skills = GameConfigData::getInstance()->m_SkillSet;
    for (uint32_t skill : player->m_skills)
        if (skill != 0 && skills.getDataById(static_cast<int>(skill)) != nullptr) entity->m_judge->initSkill(static_cast<int>(skill));
}

void BattleReceiver::onAttrDataChanged(TEvent* event) {
    st_OtherPlayerInfo* player = playerOf(event);
    Entity* entity = player != nullptr ? entityOf(player->getId()) : nullptr;
    if (entity != nullptr && entity->m_judge != nullptr) entity->m_judge->initByPlayerOtherInfo(player);
}

// The event supplies only its id; avatar and wing are read from the own player's record. That
// record must hold the new value before the event is posted, or the hero is given the old look
// again.
void BattleReceiver::onRoleProperChange(TEvent* event) {
    EntityManager* manager = IBattleInterface::entityManager;
    Entity* hero = manager != nullptr ? manager->getPlayer() : nullptr;
    if (hero == nullptr || event == nullptr) return;
    int id = 0;
    event->getType(id);
    GameServerData* hub = GameServerData::getInstance();
    PlayerMyself* me = hub->getPlayerMyself();
    if (id == 342) hero->changeAvata(static_cast<int>(me->getAvatarId()), hub->inTown);
    if (id == 341) hero->changeWing(static_cast<int>(me->getWingId()));
}

// The order matters: the birth point goes into the record, the hero is made from it, the map's
// factors are applied to the hero's judge, and only then do the other players follow. Any early
// return leaves out all the later steps.
void BattleReceiver::onSceneLoaded(TEvent*) {
    GameServerData* hub = GameServerData::getInstance();
    PlayerMyself* me = hub->getPlayerMyself();
    if (me->getSceneId() == 0) return;
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me->getSceneId()));
    if (map == nullptr) {
        // Tables arrive by update: a scene without its row creates nothing.
        GameDebugger::sendLog(kTag, 0, "scene %u has no map row", me->getSceneId());
        return;
    }
    // Arriving in town from a battle or the debt collection: the second birth point.
    const bool first = !hub->inTown || hub->wasInTown;
    // spawn holds two points as x, y pairs: entries 0 and 1 are the first, 2 and 3 the second. In
    // town with wasInTown false, first is false and entries 2 and 3 are used. The position must be
    // set before the hero is created, because createRoleByPlayerInfo() copies it from the record.
    me->setPosX(static_cast<float>(map->spawn[first ? 0 : 2]));
    me->setPosY(static_cast<float>(map->spawn[first ? 1 : 3]));
    Entity* hero = createRoleByPlayerInfo(me);
    if (map->type == 4 && hero != nullptr && hero->m_judge != nullptr) {
        const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(39);
        if (row != nullptr) {
            hero->m_judge->m_maxHp *= row->floatValue(2);  // the third word, counting the id
            // Current HP follows the raised maximum so that the hero starts full: with a maximum
            // of 1000 and a factor of 3, both end at 3000.
            hero->m_judge->m_hp = hero->m_judge->m_maxHp;
        }
    }
    // Type 21 is the armour without the glow. The other players on such a map get the same buff,
    // below and in onSceneAddPlayerNotify().
    if (map->type == kWorldBossMapType && hero != nullptr && hero->getBufManager() != nullptr)
        hero->getBufManager()->addSuperArromNocolor(80, 3600000, 21);
    if (map->type == kPetBossMapType && hero != nullptr && hero->m_judge != nullptr) {
        const int mode = hub->getPetManage()->getBattleMode();
        // Attack and maximum HP take the same factor and HP is filled up to the new maximum. A
        // mode without a row leaves the hero's values as they were and is only logged.
        if (const tagPetBossCostSet* cost = GameConfigData::getInstance()->m_PetBossCostSet.getDataById(mode)) {
            EntityJudge* judge = hero->m_judge;
            judge->m_attack *= static_cast<float>(cost->strength);
            judge->m_maxHp *= static_cast<float>(cost->strength);
            judge->m_hp = judge->m_maxHp;
        } else {
            GameDebugger::sendLog(kTag, 0, "pet battle mode %d has no cost row", mode);
        }
    }
    // In town the setting ends the work here, after the own hero was made. Outside town the other
    // players are created whatever the setting says.
    if (GameSetting::getInstance()->isHidePlayer() && hub->inTown) return;
    const bool stageFight = GameConfigData::getInstance()->findActivityByRaidId(static_cast<int>(me->getSceneId())) == 4;
    // The name is a fixed array that may be filled without a terminator, so strnlen keeps the read
    // inside it.
    const bool arena = map->type == 4 || std::string(map->name, strnlen(map->name, sizeof map->name)) == "arena";
    for (const auto& [id, player] : hub->getPlayerOthers()->getAllPlayers()) {
        Entity* other = createRoleByPlayerInfo(player);
        if (other == nullptr || other->m_judge == nullptr) continue;
        const int job = static_cast<int>(player->getJob());
        // The first match decides: a world-boss map comes before the stage fight and that before
        // the arena, so an arena that is also a stage fight gets the stage AI. In the last case
        // clearPlayerAi() is called and no AI is started.
        if (map->type == kWorldBossMapType) {
            if (other->getBufManager() != nullptr) other->getBufManager()->addSuperArromNocolor(80, 3600000, 21);
            startStageAi(other, job, 500);
        } else if (stageFight) {
            startStageAi(other, job, 0);
        } else if (arena) {
            other->m_judge->setAreaPlayerAi(job);
        } else {
            other->m_judge->clearPlayerAi();
        }
    }
}

// The count is compared before it is raised, so with 30 shown one more player is let in and with
// 31 the next is turned away. A scene without a map row is not a reason to refuse; it only skips
// the steps that depend on the map type.
void BattleReceiver::onSceneAddPlayerNotify(TEvent* event) {
    auto* player = event != nullptr ? static_cast<st_OtherPlayerInfo*>(event->data) : nullptr;
    if (player == nullptr) return;
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me->getSceneId()));
    if (GameSetting::getInstance()->isHidePlayer() || (map != nullptr && map->type == 1) || m_otherShowCount > kMostShown)
        return;
    Entity* entity = createRoleByPlayerInfo(player);
    if (entity != nullptr && map != nullptr && map->type == kWorldBossMapType) {
        if (entity->getBufManager() != nullptr) entity->getBufManager()->addSuperArromNocolor(80, 3600000, 21);
        // Interval 0 leaves the AI's own attack interval, whereas onSceneLoaded() passes 500 for
        // players already present on such a map.
        if (entity->m_judge != nullptr) startStageAi(entity, static_cast<int>(player->getJob()), 0);
    }
    if (entity != nullptr && entity->m_judge != nullptr) {
        EntityJudge* judge = entity->m_judge;
        // Where fights last across arrivals the player comes in with the HP it has left.
        if (map != nullptr && (map->type == 11 || map->type == kWorldBossMapType))
            judge->m_hp = static_cast<float>(player->m_curHp);
        // Runs after the HP may have been replaced, so the fighter is given the value the player
        // arrives with.
        if (auto* fighter = dynamic_cast<EntityMonster*>(entity)) fighter->setHP(judge->m_hp, judge->m_maxHp);
        // Also asked after the replacement: outside town a player who arrives dead is put into the
        // die state and act at once instead of standing on the map.
        if (!GameServerData::getInstance()->inTown && judge->isDie() && entity->m_controller != nullptr) {
            entity->changeState(STATE_DIE);
            entity->m_controller->setActName("die", 1);
        }
    }
    ++m_otherShowCount;
}

void BattleReceiver::onSceneRemovePlayerNotify(TEvent* event) {
    auto* player = event != nullptr ? static_cast<st_OtherPlayerInfo*>(event->data) : nullptr;
    // Lowered before the record is looked at, so a notice without data counts too. The test for 0
    // keeps the count from going negative when players leave after reset().
    if (m_otherShowCount > 0) --m_otherShowCount;
    if (player == nullptr) return;
    m_brains.removeEntity(player->getId());
    // The pet is an entity with its own id and does not go with its owner's entity; 0 means there
    // is none to remove.
    if (player->m_petEntityId != 0) m_brains.removeEntity(player->m_petEntityId);
}

// Copies the notice into the record the brain group takes. The level is not read from the notice:
// the record gets -1 there.
void BattleReceiver::onCreateMonsterNofity(TEvent* event) {
    const auto* n = messageOf<SyncCreateEntityNotify>(event);
    if (n == nullptr) return;
    SyncCreateEntity record;
    record.entityid = n->entityid();
    record.monsterid = n->monsterid();
    record.posx = n->posx();
    record.posy = n->posy();
    record.camptype = static_cast<int32_t>(n->camptype());
    record.showtype = n->showtype();
    record.timestamp = n->timestamp();
    record.seed = n->seed();
    record.hpdegree = n->hpdegree();
    record.defencedegree = n->defencedegree();
    record.attackdegree = n->attackdegree();
    record.level = -1;
    m_brains.createMonsterEntity(record);
}

void BattleReceiver::onMazaiNotify(TEvent* event) {
    if (const auto* n = messageOf<SyncCallMazaiEntityNotify>(event)) m_brains.createMazhaiEntity(*n);
}

// The own hero is protected here on every map, while actions and damages are kept from it only on
// a team map. An id without an entity is not the hero and goes on to removeEntity().
void BattleReceiver::onRemoveEntity(TEvent* event) {
    const auto* n = messageOf<EntityRemoveNotify>(event);
    if (n == nullptr) return;
    // The manager still holds its player: freeing it would leave that pointer dangling.
    if (isOwnHero(entityOf(n->entityid()))) {
        refuse(22, "names the own hero");
        return;
    }
    m_brains.removeEntity(n->entityid());
}

// Every check comes before the first change, so a refused record neither moves the entity nor
// alters its action. An unknown entity is dropped without a log line; the refusals below are
// logged.
void BattleReceiver::onActInSceneNotify(TEvent* event) {
    const auto* n = messageOf<SyncActionDataNotify>(event);
    if (n == nullptr) return;
    Entity* entity = entityOf(n->entityid());
    if (entity == nullptr) return;
    SyncActionData record;
    record.revertProto(*n);
    if (onTeamMap() && isOwnHero(entity)) return refuse(687, "names the own hero");
    if (!validState(record.fromstate) || !validState(record.tostate)) return refuse(687, "state out of range");
    // Only the skill state has its act checked here; with any other valid state the act id passes
    // whatever it is.
    if (record.tostate == STATE_SKILL && !hasAct(entity, record.actid)) return refuse(687, "act the role lacks");
    // The position is taken over first, so the action starts from the place the record names.
    entity->setPixPosXZ(static_cast<float>(record.pieposx), static_cast<float>(record.pieposy));
    entity->m_doAction->syncEntityByData(record);
}

// The last argument of each call is the buff type, and a fighter holds one buff per type: a
// repeated notice restarts the time instead of stacking. The two armours have types 2 and 21 and
// can therefore be held together. Invincibility ignores the level.
void BattleReceiver::onRaidBossEntityBuffNotify(TEvent* event) {
    const auto* n = messageOf<BossRaidEntityBuffNotify>(event);
    if (n == nullptr) return;
    Entity* entity = entityOf(n->entity_id());
    BattleBufManager* buffs = entity != nullptr ? entity->getBufManager() : nullptr;
    if (buffs == nullptr) return;
    const int keep = static_cast<int>(n->keep_time());
    const int level = static_cast<int>(n->level());
    switch (relayedBuffOf(n->buff_id())) {
        case RelayedBuff::Invincibility: buffs->addInvincibility(keep, 1); break;
        case RelayedBuff::SuperArmour: buffs->addSuperArrom(level, keep, 2); break;
        case RelayedBuff::SuperArmourWithoutColour: buffs->addSuperArromNocolor(level, keep, 21); break;
        case RelayedBuff::None: break;
    }
}

// Serves two message ids; the id is read only to name the right one in the log. Both sufferer and
// attacker must be known, otherwise the damage is dropped silently.
void BattleReceiver::onDamageNotify(TEvent* event) {
    const auto* n = messageOf<SyncDamageDataNotify>(event);
    if (n == nullptr) return;
    int id = 0;
    event->getType(id);
    Entity* sufferer = entityOf(n->sufferentityid());
    Entity* attacker = entityOf(n->attackentityid());
    if (sufferer == nullptr || attacker == nullptr) return;
    SyncDamageData record;
    record.revertProto(*n);
    if (onTeamMap() && isOwnHero(sufferer)) return refuse(id, "names the own hero");
    // 0 is a valid result and passes; -1 is refused in every mode.
    if (record.damageresult < 0) return refuse(id, "negative damage");
    // The special map type decides how damage is applied. Under SetHitPoints the state, act, frame
    // and hit property are not looked at; the known entities, the team-map rule and the sign of
    // the damage still count.
    const bool bossRaid = damageApplyFor(SyncMode{0, static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getSpecialMapType())}) ==
                          DamageApply::SetHitPoints;
    if (!bossRaid) {
        if (!validState(record.curstate)) return refuse(id, "state out of range");
        // Asked before the frame because frameInAct() also fails for a missing act; in this order
        // the log names the real cause. Act and frame belong to the sufferer, the hit property to
        // the attacker.
        if (!hasAct(sufferer, record.actid)) return refuse(id, "act the role lacks");
        if (!frameInAct(sufferer, record.actid, record.curframe)) return refuse(id, "frame outside the act");
        if (!hasHitProperty(attacker, record.hitproperid)) return refuse(id, "hit property the role lacks");
    }
    m_brains.syncDamageData(record);
}

}  // namespace fightNS
