/*
 * Runs the map, role and effect loading steps of a battle. A task registers for the loaded
 * message, starts its loads through the map manager or the entity data cache, then reads the
 * number of sheets still loading. If that is 0 it finishes at once; otherwise the message with an
 * outstanding count of 0 finishes it. The count covers the whole texture manager, so a task also
 * waits for sheets that others requested.
 */
#include "BattleLoaderTasks.h"

#include "BattleTexManager.h"
#include "EntityDataCache.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "LoaderNodeManager.h"
#include "MapManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/SceneLoaderTasks.h"

namespace fightNS {

namespace {

// Without a cache or a texture manager this is 0, so a task does not wait for a message about
// loads that cannot be counted.
int loadsInProgress() {
    LoadDataCache* cache = IMapInterFace::loadDataCache;
    BattleTexManager* textures = cache ? cache->getTexManager() : nullptr;
    return textures ? textures->getLoaderControlerCount() : 0;
}

// The outstanding count a 905 carries; -1 when it carries none.
int outstandingOf(TEvent* event) {
    // The -1 keeps an event without data apart from a real 0, which would end the waiting task.
    const auto* done = event ? static_cast<const st_LoaderNodeDone*>(event->data) : nullptr;
    return done ? done->outstanding : -1;
}

EntityDataCache* dataCache() {
    EntityManager* entities = IBattleInterface::entityManager;
    return entities ? entities->getDataCache() : nullptr;
}

template <class T>
void listenLoaded(TEventHandle<T>& handle) {
    // Removing first keeps a handle that is already registered from being called twice for one
    // message.
    TMessage::getInstance()->removeMsg(LoaderNodeManager::kLoadedMessage, handle);
    TMessage::getInstance()->listenMsg(LoaderNodeManager::kLoadedMessage, handle);
}

}  // namespace

MapLoaderTask::MapLoaderTask(std::string mapName) : m_mapName(std::move(mapName)) {
    m_type = "map";
    m_name = m_mapName;
}

void MapLoaderTask::excuse() {
    if (m_started) return;
    m_started = true;
    // Registered before the load starts, so a completion reported during loadMap is not missed.
    listenLoaded(m_loadedHandle);
    if (IMapInterFace::mapManager) IMapInterFace::mapManager->loadMap(m_mapName);
    m_loading = loadsInProgress();
    if (m_loading == 0) finish();
}

void MapLoaderTask::onLoaded(TEvent* event) {
    if (outstandingOf(event) == 0) finish();
}

void MapLoaderTask::finish() {
    // The handle points at this task, so it is taken off the message before the base class ends
    // the task.
    TMessage::getInstance()->removeMsg(LoaderNodeManager::kLoadedMessage, m_loadedHandle);
    Task::finish();
}

RoleLoaderTask::RoleLoaderTask(std::string rolePath) : m_rolePath(std::move(rolePath)) {
    m_type = "role";
    m_name = m_rolePath;
}

void RoleLoaderTask::excuse() {
    // The first call sets the role up and the later ones build one part each. With m_total 2, the
    // second and third calls build parts 0 and 1, and the third is the earliest that can finish.
    if (m_started) {
        excuseNext();
        return;
    }
    m_partsLoaded = 0;
    m_started = true;
    EntityDataCache* cache = dataCache();
    // A role without a file or a cache is a data error: nothing to build, loading goes on.
    if (cache == nullptr || cache->GetRoleAnimation(m_rolePath, GameServerData::getInstance()->inTown, true) == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "role %s not loaded", m_rolePath.c_str());
        // The handle is not registered yet at this point, so the base finish is enough.
        Task::finish();
        return;
    }
    listenLoaded(m_loadedHandle);
    m_listening = true;
    m_loading = loadsInProgress();
    m_total = cache->GetRoleAnimationMaxCount(m_rolePath);
    finishWhenDone();
}

void RoleLoaderTask::excuseNext() {
    EntityDataCache* cache = dataCache();
    if (cache == nullptr) return;
    // A negative result ends the task even if m_partsLoaded is still below m_total.
    if (cache->initNextRoleAnimation(m_rolePath, m_partsLoaded) < 0) {
        finish();
        return;
    }
    m_partsLoaded += 1;
    m_loading = loadsInProgress();
    m_total = cache->GetRoleAnimationMaxCount(m_rolePath);
    finishWhenDone();
}

void RoleLoaderTask::finishWhenDone() {
    // Both conditions count: with sheets still loading the message finishes the task later, and
    // with parts left the next excuse call goes on.
    if (m_loading == 0 && m_partsLoaded >= m_total) finish();
}

void RoleLoaderTask::onLoaded(TEvent* event) {
    // The count can drop to 0 between two parts, so it does not end the task by itself.
    if (outstandingOf(event) == 0 && m_partsLoaded >= m_total) finish();
}

void RoleLoaderTask::finish() {
    if (m_listening) TMessage::getInstance()->removeMsg(LoaderNodeManager::kLoadedMessage, m_loadedHandle);
    m_listening = false;
    Task::finish();
}

EffectLoaderTask::EffectLoaderTask(std::string effectPath) : m_effectPath(std::move(effectPath)) {
    m_type = "effect";
    m_name = m_effectPath;
}

void EffectLoaderTask::excuse() {
    if (m_started) return;
    m_started = true;
    listenLoaded(m_loadedHandle);
    if (EntityDataCache* cache = dataCache()) cache->GetEffectAnimation(m_effectPath);
    m_loading = loadsInProgress();
    if (m_loading == 0) finish();
}

void EffectLoaderTask::onLoaded(TEvent* event) {
    if (outstandingOf(event) == 0) finish();
}

void EffectLoaderTask::finish() {
    TMessage::getInstance()->removeMsg(LoaderNodeManager::kLoadedMessage, m_loadedHandle);
    Task::finish();
}

// Replaces the three makers in the shared table. Nothing here keeps the new tasks, so whoever
// calls a maker has to take care of the pointer.
void installBattleLoaderTasks() {
    st_LoaderTaskMakers& makers = loaderTaskMakers();
    makers.map = [](const std::string& name) -> Task* { return new MapLoaderTask(name); };
    makers.role = [](const std::string& path) -> Task* { return new RoleLoaderTask(path); };
    makers.effect = [](const std::string& path) -> Task* { return new EffectLoaderTask(path); };
}

}  // namespace fightNS
