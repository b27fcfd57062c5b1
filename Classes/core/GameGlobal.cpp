#include "core/GameGlobal.h"

#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "comm/GLProgramCreator.h"

namespace fightNS {
namespace {

// The services in the order they are created; each fills its slot. Services still to come
// take their place in this order: entity manager, map manager, viewport, brain group, sync
// record pools, fight record (and the entity holder nodes from the entity manager).
void createBattleClock() { IMapInterFace::gameFrameManager = new GameFrameManager(); }
void createResourceCache() { IMapInterFace::loadDataCache = new LoadDataCache(); }
void createSecondResourceCache() { IMapInterFace::loadZhuizhaiDataCache = new LoadDataCache(); }

using ServiceStep = void (*)();
const ServiceStep kServiceOrder[] = {
    createBattleClock,
    createResourceCache,
    createSecondResourceCache,
};

}  // namespace

bool st_GameGlobal::inited = false;

void st_GameGlobal::init() {
    if (inited) return;
    inited = true;
    GLProgramCreator::init();
    for (ServiceStep step : kServiceOrder) step();
}

}  // namespace fightNS
