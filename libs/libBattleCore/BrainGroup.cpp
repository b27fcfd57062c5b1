#include "BrainGroup.h"

#include "BattleServerData.h"
#include "Entity.h"
#include "EntityDoAction.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "SyncActionData.h"
#include "SyncCreateMachai.h"
#include "SyncDamageData.h"
#include "comm/ServerTimeManager.h"

#include "SyncCallMazaiEntityNotify.pb.h"

namespace fightNS {
namespace {

Entity* entityOf(uint64_t id) {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr ? manager->getEntityById(id) : nullptr;
}

// The newest skill wins; among stands and moves alone the first one queued.
bool replaces(const SyncActionData& candidate, const SyncActionData& later) {
    const bool laterIsSkill = later.actid != -1;
    if (!laterIsSkill) return false;
    return candidate.actid == -1 || later.timestamp > candidate.timestamp;
}

}  // namespace

BrainGroup::~BrainGroup() { clear(); }

void BrainGroup::freeAction(SyncActionData* record) {
    if (IBattleInterface::battleSyncStruct != nullptr) IBattleInterface::battleSyncStruct->actionPool.freeObject(record);
}

void BrainGroup::syncActionData(SyncActionData* record) {
    if (record != nullptr) m_actionQueue.push_back(record);
}

void BrainGroup::createMazhaiEntity(const SyncCreateMachai& record) {
    SyncCallMazaiEntityNotify copy;
    record.initNotify(copy);
    m_mazaiQueue.push(copy);
}

void BrainGroup::excuseCommandData() {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    for (const SyncCallMazaiEntityNotify& due : m_mazaiQueue.takeDue(now)) {
        Entity* owner = entityOf(due.ownerentityid());
        if (owner == nullptr) continue;
        SyncCreateMachai call;
        call.reverProto(due);
        owner->m_doAction->syncCallMazai(call);
    }

    for (auto it = m_actionQueue.begin(); it != m_actionQueue.end();) {
        if ((*it)->timestamp <= now) {
            m_dueList.push_back(*it);
            it = m_actionQueue.erase(it);
        } else {
            ++it;
        }
    }
    if (m_dueList.empty()) return;
    SyncActionData* chosen = m_dueList.front();
    for (auto it = std::next(m_dueList.begin()); it != m_dueList.end(); ++it) {
        if (replaces(*chosen, **it)) {
            freeAction(chosen);
            chosen = *it;
        } else {
            freeAction(*it);
        }
    }
    m_dueList.clear();
    if (Entity* entity = entityOf(chosen->entityid)) entity->m_doAction->syncEntityByData(*chosen);
    freeAction(chosen);
}

void BrainGroup::removeEntity(uint64_t id) {
    Entity* entity = entityOf(id);
    if (entity != nullptr) IBattleInterface::entityManager->freeEnity(entity);
}

void BrainGroup::syncDamageData(const SyncDamageData& record) {
    Entity* sufferer = entityOf(record.sufferentityid);
    if (sufferer != nullptr) sufferer->m_doAction->syncDamageByData(record);
}

void BrainGroup::clear() {
    for (SyncActionData* record : m_actionQueue) freeAction(record);
    m_actionQueue.clear();
}

}  // namespace fightNS
