#pragma once
#include <cstdint>
#include <list>

#include "BattleReceiver.h"
#include "ChunkAllocator.h"
#include "BattleSender.h"
#include "MazaiCallQueue.h"
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

class Entity;
struct SyncActionData;
struct SyncCreateEntity;
struct SyncCreateRole;
struct SyncCreateMachai;
struct SyncCreateFightMachai;
struct SyncCreateZhuizhaiMachai;
struct SyncDamageData;
struct st_OtherPlayerInfo;

// The battle's hub for fighters made from sync records: it owns the sender, removes entities by
// id, and holds the two queues applied once per frame, right after the hero's input step and
// before the logic steps: the own hero's actions and the pending henchman calls. One instance for
// the process, reached through IBattleInterface::brainGroup. Main thread only.
class BrainGroup {
public:
    // The hero's actions come and go every frame: their nodes come from chunks of their own, and
    // a due action moves to the due list without a new node.
    struct NodeTag {};
    using ActionList = std::list<SyncActionData*, SharedChunkAllocator<SyncActionData*, NodeTag>>;

    BrainGroup();
    ~BrainGroup();
    BrainGroup(const BrainGroup&) = delete;
    BrainGroup& operator=(const BrainGroup&) = delete;

    // The queue owns the record (from the battle sync pool) until it is applied or dropped.
    void syncActionData(SyncActionData* record);
    // Keeps a copy: the caller's record lives only for its call.
    void createMazhaiEntity(const SyncCreateMachai& record);
    void createMazhaiEntity(const SyncCallMazaiEntityNotify& notice) { m_mazaiQueue.push(notice); }
    // The per-frame pass: due henchman calls are carried out; of the due actions the newest
    // skill, or without one the first stand or move, is applied and the others dropped.
    void excuseCommandData();
    // A monster of the record's row, placed, with its judge seeded by the record; null (with a
    // log line) when the row or its avatar is missing or the role cannot be loaded.
    Entity* createMonsterEntity(const SyncCreateEntity& record);
    // A player's role (another player's, or the own hero, which becomes the entity manager's
    // player); an existing entity of the id is returned; null without an avatar row.
    Entity* createRoleEntity(const SyncCreateRole& record);
    // A player's pet, under a new id, noted in the player's record; the own player's pet also
    // sets when it first speaks (30 s on). Null without the avatar row.
    Entity* createPetEntity(int avatarId, st_OtherPlayerInfo* playerInfo);
    // The own pet the pet screen shows: no player record.
    Entity* createPetEntity(int avatarId);
    // A debt-collection henchman walking the collection screen: named, no HP bar, in the
    // entity manager's second container; an existing entity of the id is returned.
    Entity* createZhuizhaiMazai(const SyncCreateZhuizhaiMachai& record);
    // A henchman fighting a plunder: HP bar, no name, its judge set from the record, its AI born
    // where it stands.
    Entity* createFightMazai(const SyncCreateFightMachai& record);
    void removeEntity(uint64_t id);
    // A called henchman leaves when its act "mazai" ends.
    void listenMachaiActEnd(Entity* henchman);
    void onMachaiActEnd(TEvent* event);
    // To the sufferer's EntityDoAction; nothing when the sufferer is gone.
    void syncDamageData(const SyncDamageData& record);
    // Every queued action returns to the pool; the receiver's count starts again.
    void clear();

    BattleSender& getSender() { return m_sender; }
    BattleReceiver& getReceiver() { return m_receiver; }
    size_t getQueuedActionCount() const { return m_actionQueue.size(); }
    const ActionList& getActionQueue() const { return m_actionQueue; }
    size_t getQueuedMazaiCount() const { return m_mazaiQueue.size(); }
    const MazaiCallQueue& getMazaiQueue() const { return m_mazaiQueue; }

private:
    void freeAction(SyncActionData* record);

    BattleSender m_sender;
    BattleReceiver m_receiver;
    ActionList m_actionQueue;
    ActionList m_dueList;
    MazaiCallQueue m_mazaiQueue;
    TEventHandle<BrainGroup> m_machaiEndHandle{this, &BrainGroup::onMachaiActEnd};
};

}  // namespace fightNS
