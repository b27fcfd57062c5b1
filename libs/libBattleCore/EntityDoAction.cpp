/*
 * Turns what the local fighter does into action records for the sender, and plays incoming action,
 * damage and henchman records on entities. Outgoing calls end in one private helper that adds the
 * current state and position. Incoming actions are sorted by target state into three handlers,
 * which rely on the null checks made by the dispatcher. Damage and henchman records name entities
 * by id, so each look-up may find nobody and the record is then dropped. A called henchman passes
 * through creation, dressing, combat values and its act before its owner gets a buff.
 */
#include "EntityDoAction.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "BattleBufManager.h"
#include "EntityMonster.h"
#include "FightRecordEntries.h"
#include "RootInner.h"

#include "AnimationAct.h"
#include "BattleSender.h"
#include "BrainGroup.h"
#include "CombatFormula.h"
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

// Records carry ids, not pointers, so an entity may be gone by the time its record is applied;
// callers must test the result for null.
Entity* entityOf(uint64_t id) {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr ? manager->getEntityById(id) : nullptr;
}

// An act that is not loaded, or has no data, counts as not walkable, so a move during such a skill
// is ignored.
bool walkingAct(const EntityController* controller) {
    const AnimationAct* act = controller->m_framePlayer != nullptr ? controller->m_framePlayer->getAnimationData() : nullptr;
    return act != nullptr && act->m_data != nullptr && act->m_data->walkenable();
}

// Takes at most `size` bytes, so a field filled to its last byte without a terminator is not read
// past its end.
std::string textOf(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Decides which of two meanings a damage record's result has, so it is asked afresh for each
// record.
bool onBossRaidMap() {
    return GameServerData::getInstance()->getPlayerMyself()->getSpecialMapType() == SPECIAL_MAP_WORLD_BOSS;
}

}  // namespace

// Callers have already checked the controller and its entity. The from state is read here, at the
// moment of sending, and positions lose their fraction: x 103.9 goes out as 103.
void EntityDoAction::send(int actId, int toState, int dir) {
    Entity* entity = m_controller->m_entity;
    const int from = m_controller->getCurrentStateName();
    if (IBattleInterface::brainGroup == nullptr) return;
    IBattleInterface::brainGroup->getSender().sendActionData(entity->getEntityId(), actId, from, toState, dir,
                                                             static_cast<int>(entity->getPixPosX()),
                                                             static_cast<int>(entity->getPixPosZ()));
}

// Running, then stopping: the call made from run sends and zeroes the counter, the first call made
// from stand sends once more and sets it to 1, and further calls from stand send nothing.
void EntityDoAction::sendStand() {
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return;
    if (m_controller->getCurrentStateName() == STATE_STAND) {
        if (m_standCount != 0) return;
        m_standCount = 1;
    } else {
        m_standCount = 0;
    }
    // Act id -1 because a stand carries no act; the receiving handler reads the act id for skills
    // alone.
    send(-1, STATE_STAND, m_controller->m_entity->isFaceRight() ? DIR_RIGHT : DIR_LEFT);
}

// A move asked for during a skill still goes out as a run; the receiver decides whether the act
// may walk.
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

// The sender's state in the record decides here, not the entity's own: a stand sent out of a
// skill, a hurt or a death is dropped whole, position included.
void EntityDoAction::excuseStandState(const SyncActionData& record) {
    Entity* entity = m_controller->m_entity;
    const int from = record.fromstate;
    if (from == STATE_SKILL || from == STATE_HURT || from == STATE_DIE) return;
    // A stand sent from stand corrects position and facing without entering the state again.
    if (from != STATE_STAND) entity->changeState(STATE_STAND);
    entity->setPixPosXZ(static_cast<float>(record.pieposx), static_cast<float>(record.pieposy));
    entity->turnFaceByDir(record.dir);
}

// Unlike a stand, this goes by the entity's present state. The position in the record is not
// applied; the direction alone drives the move.
void EntityDoAction::excuseRunState(const SyncActionData& record) {
    Entity* entity = m_controller->m_entity;
    const int s = m_controller->getCurrentStateName();
    if (s == STATE_HURT || s == STATE_DIE) return;
    // During a skill the state stays skill: an act that allows walking shifts the fighter, any
    // other act swallows the move.
    if (s == STATE_SKILL) {
        if (walkingAct(m_controller)) entity->skillMove(record.dir);
        return;
    }
    // Repeated run records change the direction without re-entering the state.
    if (s != STATE_RUN) entity->changeState(STATE_RUN);
    entity->moveByDir(record.dir);
}

void EntityDoAction::excuseSkillState(const SyncActionData& record) {
    Entity* entity = m_controller->m_entity;
    const int s = m_controller->getCurrentStateName();
    if (s == STATE_HURT || s == STATE_DIE) return;
    entity->turnFaceByDir(record.dir);
    // Speed left over from a run would otherwise carry on into the skill.
    entity->setSpeedX(0);
    entity->setSpeedZ(0);
    // Position is taken when the skill state is entered. A skill that follows another one just
    // replaces the stored act id, so a running combo is neither moved nor restarted here.
    if (s != STATE_SKILL) {
        entity->setPixPosXZ(static_cast<float>(record.pieposx), static_cast<float>(record.pieposy));
        // Stored before the state change, so whatever runs on entering the state finds the new
        // act.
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
        // A state outside the known range drops the record before anything on the sufferer has
        // changed.
        if (record.curstate < STATE_STAND || record.curstate > STATE_DIE) return;
        sufferer->changeState(record.curstate);
        // Act before frame: setting the act names frame 1, so the recorded frame has to be applied
        // after it. An act already playing is not set again.
        if (sufferer->getActId() != record.actid) sufferer->setActId(record.actid, 1);
        sufferer->setToFrame(record.curframe);
        sufferer->setPixPosXYZ(record.sufferpoint.x, record.sufferpoint.y, record.sufferpoint.z);
        sufferer->hurtById(attacker, record.hitproperid, record.stateflag, record.hitpoint, record.damageresult);
        return;
    }
    // On a boss raid the result is the sufferer's remaining hit points.
    EntityJudge* judge = sufferer->m_judge;
    if (judge == nullptr) return;
    // Read before the hit points change, so a further record for a fighter already in the die
    // state does not start the death again.
    const bool wasDead = m_controller->getCurrentStateName() == STATE_DIE;
    const int left = std::max(record.damageresult, 0);
    // hurtByDamage subtracts from the truncated hit points, so the amount is built from the same
    // truncation and lands exactly on the result: 850.7 with a result of 600 gives 850 - 600 =
    // 250, then 850 - 250 = 600. A result above the present value gives a negative amount and
    // raises the hit points.
    judge->hurtByDamage(record.attackentityid,
                        combatTruncate(static_cast<double>(combatTruncate(judge->m_hp)) - left));
    auto* fighter = dynamic_cast<EntityMonster*>(sufferer);
    if (fighter != nullptr) fighter->setHP(static_cast<float>(left), judge->m_maxHp);
    if (!judge->isDie() || wasDead) return;
    // A building plays its die act by name where it stands: it is not turned, lifted or put into
    // the die state here.
    if (fighter != nullptr && fighter->m_isBuilding != 0) {
        if (sufferer->m_controller != nullptr) sufferer->m_controller->setActName("die", 1);
        return;
    }
    // The dying fighter ends up facing the opposite way to the attacker, and is marked as in the
    // air before the state change so that entering the state sees it.
    sufferer->turnFaceRight(!attacker->isFaceRight());
    sufferer->m_inAir = 1;
    sufferer->changeState(STATE_DIE);
}

void EntityDoAction::syncCallMazai(const SyncCreateMachai& record) {
    GameConfigData* tables = GameConfigData::getInstance();
    EntityManager* manager = IBattleInterface::entityManager;
    const tagMaChaiSet* row = tables->m_MaChaiSet.getDataById(record.realid);
    // A missing henchman row gives no avatar row either, so the one null test below covers both
    // tables and `row` can be used freely after it.
    const tagAvatarResSet* avatar = row != nullptr ? tables->m_AvatarResSet.getDataById(row->avatarId) : nullptr;
    if (avatar == nullptr || manager == nullptr) {
        // Tables arrive by update: a call naming a missing row is dropped.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "Assert failed: %s",
                              "can't find tagAvatarResSet int BrainGroup::createEntity");
        return;
    }
    // A model text "abc" gives "role/abc.mobile".
    const std::string path = "role/" + textOf(avatar->model, sizeof avatar->model) + ".mobile";
    // The id goes through a signed 64-bit value first, so a negative one is sign-extended: -5
    // becomes 18446744073709551611.
    Entity* henchman = manager->CreateMonster(-1, path, record.camptype, static_cast<uint64_t>(static_cast<int64_t>(record.entityid)),
                                              GameServerData::getInstance()->inTown, nullptr);
    if (henchman == nullptr) return;
    henchman->setModeSize(row->modelSize);
    if (auto* monster = dynamic_cast<EntityMonster*>(henchman)) {
        // The name header exists only once the name is enabled.
        monster->displayNameEnable(true);
        monster->setDisplayName(textOf(row->name, sizeof row->name), cocos2d::Color3B(255, 255, 255));
    }
    // A node can have one parent, so a holder that already hangs somewhere is not added again.
    if (henchman->m_layer != nullptr && henchman->getHolder()->getParent() == nullptr)
        henchman->m_layer->addChild(henchman->getHolder());
    henchman->setPixPosXZ(static_cast<float>(record.posx), static_cast<float>(record.posy));
    henchman->turnFaceRight(record.isfaceright != 0);
    if (EntityJudge* judge = henchman->m_judge) {
        // The row's hpFactor arrives in the judge as its attack scale and battleValue as its
        // henchman factor. Without a skill row both are 0, and the henchman's attack is then 0
        // too.
        const tagMaChaiSkillSet* skill = tables->m_MaChaiSkillSet.getDataById(row->skillBase);
        judge->initByMachaiInfo(record.realid, record.mazailevel, record.star, record.quality, record.qualitylevel,
                                skill != nullptr ? skill->hpFactor : 0.0f, skill != nullptr ? skill->battleValue : 0.0f,
                                record.ownerentityid);
    }
    // The listener comes before the act starts, so the end of the act cannot be missed.
    if (IBattleInterface::brainGroup != nullptr) IBattleInterface::brainGroup->listenMachaiActEnd(henchman);
    henchman->perfrom("mazai", false);
    giveQualityBuff(*row, record);
}

// The buff goes to the owner, not to the henchman. A quality level without a buff row, or an owner
// who has gone, ends it before anything is sent.
void EntityDoAction::giveQualityBuff(const tagMaChaiSet& row, const SyncCreateMachai& record) {
    const std::optional<int> buffRow = henchmanBuffRow(row.buffBase, record.qualitylevel);
    const tagMaChaiBuffSet* buff =
        buffRow ? GameConfigData::getInstance()->m_MaChaiBuffSet.getDataById(*buffRow) : nullptr;
    Entity* owner = entityOf(record.ownerentityid);
    if (buff == nullptr || owner == nullptr) return;
    // The record carries the table's duration and value cut to whole numbers, before the
    // conversion to milliseconds and the scaling below: a duration of 2.5 goes out as 2 and is
    // applied here as 2500 ms.
    if (IBattleInterface::brainGroup != nullptr)
        IBattleInterface::brainGroup->getSender().sendAddBuf(record.ownerentityid, buff->kind,
                                                             static_cast<int>(buff->duration), static_cast<int>(buff->value));
    BattleBufManager* buffs = owner->getBufManager();
    if (buffs == nullptr) return;
    const HenchmanBuff what = henchmanBuffOf(buff->kind);
    const int ms = static_cast<int>(buff->duration * 1000.0f);
    float value = buff->value;
    const EntityJudge* judge = owner->m_judge;
    // At most one of the three scales applies. A value of 0.25 with 4000 current hit points
    // becomes 1000; an owner without a judge gets 0.
    if (what.scale == BuffScale::ValueTimesCurrentHp) value *= judge != nullptr ? judge->m_hp : 0.0f;
    if (what.scale == BuffScale::ValueTimesAttack) value *= judge != nullptr ? judge->m_attack : 0.0f;
    if (what.scale == BuffScale::ValueTimesDefence) value *= judge != nullptr ? judge->m_defence : 0.0f;
    // Buffs counted in points take this truncated value, so 0.5 becomes 0; recovery, the enemy
    // reductions and the model size take the fraction as it is.
    const int whole = static_cast<int>(value);
    const int kind = buff->kind;
    using Op = HenchmanBuffOp;
    // Recovery and the two clearing kinds of operation act at once and get no duration. The
    // cool-down one is static and does not depend on the owner's buff manager.
    switch (what.op) {
        case Op::Invincibility: buffs->addInvincibility(ms, kind); break;
        case Op::SuperArmour: buffs->addSuperArrom(whole, ms, kind); break;
        case Op::HpRecover: buffs->hpRecover(value); break;
        case Op::HpAdd: buffs->addHPAddValue(whole, ms, kind); break;
        case Op::AttackAdd: buffs->addAttackAddValue(whole, ms, kind); break;
        case Op::DefenceAdd: buffs->addDefenceAddValue(whole, ms, kind); break;
        case Op::CritMul: buffs->addCirtMul(whole, ms, kind); break;
        case Op::Crit: buffs->addCirt(whole, ms, kind); break;
        case Op::DamageAdd: buffs->addDamageAddValue(whole, ms, kind); break;
        case Op::DamageSub: buffs->addDamageSubValue(whole, ms, kind); break;
        case Op::ClearEnemyBuf: buffs->clearEnemyBuf(); break;
        case Op::DelEnemyAttack: buffs->delEnemyAttack(value, ms, kind); break;
        case Op::DelEnemyDefence: buffs->delEnemyDefence(value, ms, kind); break;
        case Op::DelEnemyHit: buffs->delEnemyHit(value, ms, kind); break;
        case Op::ClearCd: BattleBufManager::clearCD(); break;
        case Op::ModelSize: buffs->addModleSize(value, ms, kind); break;
        case Op::DelEnemyModelSize: buffs->delEnemyModleSize(value, ms, kind); break;
        case Op::None: break;
    }
}

}  // namespace fightNS
