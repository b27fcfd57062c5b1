#include "core/GameGlobal.h"

#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "comm/GLProgramCreator.h"

namespace fightNS {

bool st_GameGlobal::inited = false;

void st_GameGlobal::init() {
    if (inited) return;
    inited = true;
    GLProgramCreator::init();
    // The other services (data caches, entities, map, view port, AI, battle sync, fight
    // recorder) join their slots as the battle and map libraries provide them.
    IMapInterFace::gameFrameManager = new GameFrameManager();
}

}  // namespace fightNS
