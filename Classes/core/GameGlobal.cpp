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
namespace {

// The services in the order they are created; each fills its slot.
void createBattleClock() { IMapInterFace::gameFrameManager = new GameFrameManager(); }
void createResourceCache() { IMapInterFace::loadDataCache = new LoadDataCache(); }
void createSecondResourceCache() { IMapInterFace::loadZhuizhaiDataCache = new LoadDataCache(); }
void createEntityManager() {
    auto* manager = new EntityManager();
    IBattleInterface::entityManager = manager;
    IMapInterFace::entityHolder = manager->getEntityHolder();
    IMapInterFace::zhuizhaiEntityHolder = manager->getZhuizhaiEntityHolder();
}
void createMapManager() { IMapInterFace::mapManager = new MapManager(); }
void createViewport() { IBattleInterface::viewport = new ViewPortManager(); }
void createBrainGroup() { IBattleInterface::brainGroup = new BrainGroup(); }
void createSyncRecordPools() { IBattleInterface::battleSyncStruct = new BattleServerData(); }
void createFightRecord() { IBattleInterface::fightCompressData = new FightCompressData(); }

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
