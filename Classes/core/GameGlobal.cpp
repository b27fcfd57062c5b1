#include "core/GameGlobal.h"

#include "BattleLoaderTasks.h"
#include "BattleServerData.h"
#include "BrainGroup.h"
#include "EntityContainer.h"
#include "EntityManager.h"
#include "FightCompressData.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapManager.h"
#include "ViewPortManager.h"
#include "comm/GLProgramCreator.h"
#include "modules/battle/mapAI/MapScriptSetup.h"

namespace fightNS {

// The services belong to the process: each is held here for good, and its slot only points at
// it, so a slot pointed elsewhere for a while (a battle with services of its own) loses none.
// Not file-local, so the stores stay.
constexpr int kMaxServices = 16;
const void* g_processServices[kMaxServices];
int g_processServiceCount = 0;

namespace {

template <class T>
T* kept(T* service) {
    if (g_processServiceCount < kMaxServices) g_processServices[g_processServiceCount++] = service;
    return service;
}

// The services in the order they are created; each fills its slot.
void createBattleClock() { IMapInterFace::gameFrameManager = kept(new GameFrameManager()); }
void createResourceCache() { IMapInterFace::loadDataCache = kept(new LoadDataCache()); }
void createSecondResourceCache() { IMapInterFace::loadZhuizhaiDataCache = kept(new LoadDataCache()); }
void createEntityManager() {
    auto* manager = kept(new EntityManager());
    IBattleInterface::entityManager = manager;
    IMapInterFace::entityHolder = manager->getEntityHolder();
    IMapInterFace::zhuizhaiEntityHolder = manager->getZhuizhaiEntityHolder();
}
void createMapManager() { IMapInterFace::mapManager = kept(new MapManager()); }
void createViewport() { IBattleInterface::viewport = kept(new ViewPortManager()); }
void createBrainGroup() { IBattleInterface::brainGroup = kept(new BrainGroup()); }
void createSyncRecordPools() { IBattleInterface::battleSyncStruct = kept(new BattleServerData()); }
void createFightRecord() { IBattleInterface::fightCompressData = kept(new FightCompressData()); }

using ServiceStep = void (*)();
const ServiceStep kServiceOrder[] = {
    createBattleClock,
    createResourceCache,
    createSecondResourceCache,
    createEntityManager,
    createMapManager,
    createViewport,
    createBrainGroup,
    createSyncRecordPools,
    createFightRecord,
};

}  // namespace

bool st_GameGlobal::inited = false;

void st_GameGlobal::init() {
    if (inited) return;
    inited = true;
    GLProgramCreator::init();
    for (ServiceStep step : kServiceOrder) step();
    installMapScriptServices();
    installBattleLoaderTasks();
}

}  // namespace fightNS
