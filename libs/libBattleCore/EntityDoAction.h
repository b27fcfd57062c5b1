#pragma once

struct tagMaChaiSet;

namespace fightNS {

class EntityController;
struct SyncActionData;
struct SyncCreateMachai;
struct SyncDamageData;

// The entity's half of synchronisation: turns a stand, a move in a direction and a skill act
// into action records for the battle sender, and applies action, damage and henchman records
// (local or relayed) to its entity. One per entity, made by the entity.
class EntityDoAction {
public:
    void init(EntityController* controller) {
        m_controller = controller;
        m_standCount = 0;
    }

    // A stand from the stand state goes out once until an action from another state follows.
    void sendStand();
    // Nothing while hurt or dead.
    void sendMoveByDir(int dir);
    void sendActSkill(int actId, int dir);

    // By the record's to state: 1 stand, 2 run, 4 skill; other values are ignored.
    void syncEntityByData(const SyncActionData& record);
    // On the sufferer's half; nothing when the attacker or the sufferer is gone.
    void syncDamageByData(const SyncDamageData& record);
    // On the owner's half: the henchman appears, plays "mazai" once and leaves; the owner may
    // get the buff of the henchman's quality.
    void syncCallMazai(const SyncCreateMachai& record);

    EntityController* m_controller = nullptr;
    int m_standCount = 0;

private:
    void excuseStandState(const SyncActionData& record);
    void excuseRunState(const SyncActionData& record);
    void excuseSkillState(const SyncActionData& record);
    void send(int actId, int toState, int dir);
    void giveQualityBuff(const tagMaChaiSet& row, const SyncCreateMachai& record);
};

}  // namespace fightNS
