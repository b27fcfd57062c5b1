#include "core/GameGlobal.h"

#include "BattleServerData.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapManager.h"
#include "comm/GLProgramCreator.h"
#include "modules/battle/mapAI/MapScriptSetup.h"

namespace fightNS {
namespace {

// The services in the order they are created; each fills its slot. Services still to come
// take their places: entity manager before the map manager, viewport and brain group between
// the map manager and the sync record pools, the fight record last (and the entity holder
// nodes from the entity manager).
void createBattleClock() { IMapInterFace::gameFrameManager = new GameFrameManager(); }
void createResourceCache() { IMapInterFace::loadDataCache = new LoadDataCache(); }
void createSecondResourceCache() { IMapInterFace::loadZhuizhaiDataCache = new LoadDataCache(); }
void createMapManager() { IMapInterFace::mapManager = new MapManager(); }
void createSyncRecordPools() { IBattleInterface::battleSyncStruct = new BattleServerData(); }

using ServiceStep = void (*)();
const ServiceStep kServiceOrder[] = {
    createBattleClock,
    createResourceCache,
    createSecondResourceCache,
    createMapManager,
    createSyncRecordPools,
};

}  // namespace

bool st_GameGlobal::inited = false;

void st_GameGlobal::init() {
    if (inited) return;
    inited = true;
    GLProgramCreator::init();
    for (ServiceStep step : kServiceOrder) step();
    installMapScriptServices();
}

}  // namespace fightNS
