#include "EntityDoAction.h"

#include "AnimationAct.h"
#include "BattleSender.h"
#include "BrainGroup.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "FramePlayer.h"
#include "IBattleInterface.h"
#include "SyncActionData.h"
#include "SyncCreateMachai.h"
#include "SyncDamageData.h"
#include "comm/GameDebugger.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "game/PlayerMyself.h"

namespace fightNS {
namespace {

Entity* entityOf(uint64_t id) {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr ? manager->getEntityById(id) : nullptr;
}

bool walkingAct(const EntityController* controller) {
    const AnimationAct* act = controller->m_framePlayer != nullptr ? controller->m_framePlayer->getAnimationData() : nullptr;
    return act != nullptr && act->m_data != nullptr && act->m_data->walkenable();
}

bool onBossRaidMap() {
    return GameServerData::getInstance()->getPlayerMyself()->getSpecialMapType() == SPECIAL_MAP_WORLD_BOSS;
}

}  // namespace

void EntityDoAction::send(int actId, int toState, int dir) {
    Entity* entity = m_controller->m_entity;
    const int from = m_controller->getCurrentStateName();
    if (IBattleInterface::brainGroup == nullptr) return;
    IBattleInterface::brainGroup->getSender().sendActionData(entity->getEntityId(), actId, from, toState, dir,
                                                             static_cast<int>(entity->getPixPosX()),
                                                             static_cast<int>(entity->getPixPosZ()));
}

void EntityDoAction::sendStand() {
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return;
    if (m_controller->getCurrentStateName() == STATE_STAND) {
        if (m_standCount != 0) return;
        m_standCount = 1;
    } else {
        m_standCount = 0;
    }
    send(-1, STATE_STAND, m_controller->m_entity->isFaceRight() ? DIR_RIGHT : DIR_LEFT);
}

void EntityDoAction::sendMoveByDir(int dir) {
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return;
    const int s = m_controller->getCurrentStateName();
    if (s == STATE_HURT || s == STATE_DIE) return;
    send(-1, STATE_RUN, dir);
}

void EntityDoAction::sendActSkill(int actId, int dir) {
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return;
    send(actId, STATE_SKILL, dir);
}

void EntityDoAction::syncEntityByData(const SyncActionData& record) {
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return;
    switch (record.tostate) {
        case STATE_STAND: excuseStandState(record); break;
        case STATE_RUN: excuseRunState(record); break;
        case STATE_SKILL: excuseSkillState(record); break;
        default: break;
    }
}

void EntityDoAction::excuseStandState(const SyncActionData& record) {
    Entity* entity = m_controller->m_entity;
    const int from = record.fromstate;
    if (from == STATE_SKILL || from == STATE_HURT || from == STATE_DIE) return;
    if (from != STATE_STAND) entity->changeState(STATE_STAND);
    entity->setPixPosXZ(static_cast<float>(record.pieposx), static_cast<float>(record.pieposy));
    entity->turnFaceByDir(record.dir);
}

void EntityDoAction::excuseRunState(const SyncActionData& record) {
    Entity* entity = m_controller->m_entity;
    const int s = m_controller->getCurrentStateName();
    if (s == STATE_HURT || s == STATE_DIE) return;
    if (s == STATE_SKILL) {
        if (walkingAct(m_controller)) entity->skillMove(record.dir);
        return;
    }
    if (s != STATE_RUN) entity->changeState(STATE_RUN);
    entity->moveByDir(record.dir);
}

void EntityDoAction::excuseSkillState(const SyncActionData& record) {
    Entity* entity = m_controller->m_entity;
    const int s = m_controller->getCurrentStateName();
    if (s == STATE_HURT || s == STATE_DIE) return;
    entity->turnFaceByDir(record.dir);
    entity->setSpeedX(0);
    entity->setSpeedZ(0);
    if (s != STATE_SKILL) {
        entity->setPixPosXZ(static_cast<float>(record.pieposx), static_cast<float>(record.pieposy));
        m_controller->m_skillActId = record.actid;
        entity->changeState(STATE_SKILL);
    } else {
        m_controller->m_skillActId = record.actid;
    }
}

void EntityDoAction::syncDamageByData(const SyncDamageData& record) {
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return;
    Entity* sufferer = entityOf(record.sufferentityid);
    Entity* attacker = entityOf(record.attackentityid);
    if (sufferer == nullptr || attacker == nullptr) return;
    if (!onBossRaidMap()) {
        if (record.curstate < STATE_STAND || record.curstate > STATE_DIE) return;
        sufferer->changeState(record.curstate);
        if (sufferer->getActId() != record.actid) sufferer->setActId(record.actid, 1);
        sufferer->setToFrame(record.curframe);
        sufferer->setPixPosXYZ(record.sufferpoint.x, record.sufferpoint.y, record.sufferpoint.z);
        sufferer->hurtById(attacker, record.hitproperid, record.stateflag, record.hitpoint, record.damageresult);
        return;
    }
    // On a boss raid the result is the sufferer's remaining hit points.
    EntityJudge* judge = sufferer->m_judge;
    if (judge == nullptr) return;
    const bool wasDead = m_controller->getCurrentStateName() == STATE_DIE;
    judge->hurtByDamage(record.attackentityid, static_cast<int>(judge->m_hp) - record.damageresult);
    if (judge->isDie() && !wasDead) {
        sufferer->turnFaceRight(!attacker->isFaceRight());
        sufferer->changeState(STATE_DIE);
    }
}

void EntityDoAction::syncCallMazai(const SyncCreateMachai& record) {
    GameConfigData* tables = GameConfigData::getInstance();
    const tagMaChaiSet* row = tables->m_MaChaiSet.getDataById(record.realid);
    const tagAvatarResSet* avatar = row != nullptr ? tables->m_AvatarResSet.getDataById(row->avatarId) : nullptr;
    if (avatar == nullptr) {
        // Tables arrive by update: a call naming a missing row is dropped.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "Assert failed: %s",
                              "can't find tagAvatarResSet int BrainGroup::createEntity");
        return;
    }
}

}  // namespace fightNS
