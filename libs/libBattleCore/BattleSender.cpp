/*
 * Turns battle events into sync records and hands them on: to the fight recorder, to the entity or
 * the brain group, and to the game server. The player's host type and special map type are read
 * afresh for actions, damage and henchman calls, and together with the event they decide whether a
 * message goes out. A send id of 0 means that nothing is sent. Monster creation and buffs have no
 * message here. m_timeOffset shifts the timestamps of actions and henchman calls, which
 * BrainGroup::excuseCommandData later compares with the unshifted clock.
 */
#include "BattleSender.h"

#include "BattleServerData.h"
#include "BattleSyncRules.h"
#include "BrainGroup.h"
#include "Entity.h"
#include "EntityDoAction.h"
#include "EntityManager.h"
#include "FightCompressData.h"
#include "IBattleInterface.h"
#include "comm/ServerTimeManager.h"
#include "engine/Random.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"

#include "SyncActionDataRequest.pb.h"
#include "SyncCallMazaiEntityRequest.pb.h"
#include "SyncDamageDataRequest.pb.h"

namespace fightNS {
namespace {

SyncMode currentMode() {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    return SyncMode{static_cast<int>(me->getHostType()), static_cast<int>(me->getSpecialMapType())};
}

// The same clock that BrainGroup::excuseCommandData reads, so a record stamped with an offset of 0
// is due on its next pass, and one with an offset of 200 waits 200 units longer.
uint64_t nowMs() { return ServerTimeManager::getInstance()->getNowTimeDUsec(); }

Entity* entityOf(uint64_t id) {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr ? manager->getEntityById(id) : nullptr;
}

FightCompressData* recorder() { return IBattleInterface::fightCompressData; }

bool inBattleScene() { return !GameServerData::getInstance()->inTown; }

// 1 to 9999, from the engine's generator, as every client draws them.
int creationSeed() { return 1 + static_cast<int>(cocos2d::rand_0_1() * 9999); }

}  // namespace

void BattleSender::sendActionData(uint64_t entityId, int actId, int fromState, int toState, int dir, int x, int y) {
    BattleServerData* pools = IBattleInterface::battleSyncStruct;
    if (pools == nullptr) return;
    // getObject may hand back a used record, so a field added to SyncActionData needs an
    // assignment of its own below.
    SyncActionData* record = pools->actionPool.getObject();
    record->entityid = entityId;
    record->actid = actId;
    record->dir = dir;
    record->fromstate = fromState;
    record->tostate = toState;
    record->pieposx = x;
    record->pieposy = y;
    record->timestamp = nowMs() + m_timeOffset;
    if (FightCompressData* fight = recorder(); fight != nullptr && fight->isRecording()) fight->entityAct(*record);

    EntityManager* manager = IBattleInterface::entityManager;
    Entity* entity = entityOf(entityId);
    const bool ownHero = entity != nullptr && manager != nullptr && entity == manager->m_player;
    const SyncMode mode = currentMode();
    SyncActionDataRequest request;
    // The filter is asked last: an action on host type 0 or special map type 1 stops before it and
    // leaves the filter untouched.
    const bool wanted = mode.hostType != 0 && mode.specialMapType != 1 && checkNeedSendAct(toState, dir, entityId);
    // The message is filled while the record is still ours. Below it goes either to the queue or
    // back to the pool and must not be read again.
    if (wanted) record->initProto(request, nowMs() + m_timeOffset);

    // The own hero's action waits for the brain group's pass, where it competes with others that
    // are due, and that pass frees it. Other entities' actions, and the hero's when there is no
    // brain group, are applied at once and the record is returned here.
    if (ownHero && IBattleInterface::brainGroup != nullptr) {
        IBattleInterface::brainGroup->syncActionData(record);  // the queue owns it now
    } else {
        if (entity != nullptr) entity->m_doAction->syncEntityByData(*record);
        pools->actionPool.freeObject(record);
    }
    if (wanted && actionSendId(mode) != 0) ServerTool::getInstance()->send(actionSendId(mode), request);
}

uint64_t BattleSender::sendCreateEntity(int monsterId, int camp, int x, int y, int showType, uint64_t entityId,
                                        float hpDegree, float attackDegree, float defenceDegree, int level) {
    EntityManager* manager = IBattleInterface::entityManager;
    SyncCreateEntity monster;
    // An id given by the caller is kept, say 5000. With 0 the manager supplies one, and without a
    // manager the id stays 0.
    monster.entityid = entityId != 0 || manager == nullptr ? entityId : manager->takeFreeAutoEntityId();
    monster.monsterid = monsterId;
    monster.posx = x;
    monster.posy = y;
    monster.camptype = camp;
    monster.showtype = showType;
    // No m_timeOffset here: the monster is made within this call and waits in no queue for its
    // time.
    monster.timestamp = nowMs();
    // A draw of 0.5 gives 1 + 4999 = 5000, as the fraction is cut off.
    monster.seed = creationSeed();
    monster.hpdegree = hpDegree;
    monster.defencedegree = defenceDegree;
    monster.attackdegree = attackDegree;
    monster.level = level;
    // The scene decides here and in sendAddBuf, whereas actions, damage and henchman calls ask
    // isRecording().
    if (FightCompressData* fight = recorder(); fight != nullptr && inBattleScene()) fight->createEntity(monster);
    if (IBattleInterface::brainGroup != nullptr && IBattleInterface::brainGroup->createMonsterEntity(monster) == nullptr)
        return 0;
    return monster.entityid;
}

// The probe carries no act id, so the filter's answer can rest only on entity, target state,
// direction and time. The time is in seconds, not in the unit of the record timestamps.
bool BattleSender::checkNeedSendAct(int toState, int dir, uint64_t entityId) {
    SyncActionDataRequest probe;
    probe.set_entityid(entityId);
    probe.set_tostate(static_cast<uint32_t>(toState));
    probe.set_dir(static_cast<uint32_t>(dir));
    return m_lastActData.pass(probe, ServerTimeManager::getInstance()->getNowTimeSec());
}

void BattleSender::sendDamageData(int actId, int curFrame, int curState, uint64_t attackerId, uint64_t suffererId,
                                  int hitProperId, int damageResult, const cocos2d::Vec2& hitPoint,
                                  const cocos2d::Vec3& sufferPoint, int stateFlag) {
    const SyncMode mode = currentMode();
    EntityManager* manager = IBattleInterface::entityManager;
    Entity* attacker = entityOf(attackerId);
    // An attacker that can no longer be found counts as not the own player's.
    const bool ownAttack = attacker != nullptr && manager != nullptr && manager->isPlayer(attacker->m_judge);
    const int id = damageSendId(mode, ownAttack);
    // Leaves before the recorder as well: damage without a send id is neither noted nor sent.
    if (id == 0) return;
    SyncDamageData damage;
    damage.actid = actId;
    damage.attackentityid = attackerId;
    damage.sufferentityid = suffererId;
    damage.hitproperid = hitProperId;
    damage.hitpoint = hitPoint;
    damage.damageresult = damageResult;
    damage.stateflag = stateFlag;
    damage.timestamp = nowMs();
    damage.sufferpoint = sufferPoint;
    damage.curframe = curFrame;
    damage.curstate = curState;
    if (FightCompressData* fight = recorder(); fight != nullptr && fight->isRecording()) fight->entityDamage(damage);
    SyncDamageDataRequest request;
    damage.initProto(request);
    ServerTool::getInstance()->send(id, request);
}

void BattleSender::sendCallMazai(int realId, int star, int quality, int qualityLevel, int henchmanLevel, int entityId,
                                 int attack, uint64_t ownerId) {
    Entity* owner = entityOf(ownerId);
    // Position, camp and facing are copied from the owner, so without one there is no call.
    if (owner == nullptr) return;
    SyncCreateMachai call;
    call.realid = realId;
    call.star = star;
    call.quality = quality;
    call.qualitylevel = qualityLevel;
    call.mazailevel = henchmanLevel;
    call.ownerentityid = ownerId;
    call.entityid = entityId;
    // The ground position is the owner's X and Z; Z travels as posy and joinLayerAt sets it as Z
    // again. The casts cut fractions, so 120.7 becomes 120.
    call.posx = static_cast<int>(owner->getPixPosX());
    call.posy = static_cast<int>(owner->getPixPosZ());
    call.camptype = owner->m_camp;
    call.seed = creationSeed();
    call.playskillid = 0;
    call.timestamp = nowMs() + m_timeOffset;
    call.attack = attack;
    call.isfaceright = owner->isFaceRight() ? 1 : 0;
    if (FightCompressData* fight = recorder(); fight != nullptr && fight->isRecording()) fight->callMazai(call);
    const int id = henchmanCallSendId(currentMode());
    // Either the server is told or the call is queued locally, not both, so this method does not
    // queue a second henchman beside the one it asks the server for.
    if (id != 0) {
        SyncCallMazaiEntityRequest request;
        call.initProto(request);
        ServerTool::getInstance()->send(id, request);
    } else if (IBattleInterface::brainGroup != nullptr) {
        IBattleInterface::brainGroup->createMazhaiEntity(call);
    }
}

void BattleSender::sendAddBuf(uint64_t entityId, int bufId, int lastTime, int bufValue) {
    SyncAddEntityBuf buff;
    buff.attackerentityid = entityId;
    buff.bufid = bufId;
    buff.lasttime = lastTime;
    buff.bufvalue = bufValue;
    if (FightCompressData* fight = recorder(); fight != nullptr && inBattleScene()) fight->addBuf(buff);
}

void BattleSender::updateMapHost(int hostType) {
    // Records already queued keep the timestamp they were given; the reset affects later ones.
    if (hostType >= 0 && hostType <= 2) m_timeOffset = 0;
}

}  // namespace fightNS
