/*
 * Chooses the main-city or battle factory, and the matching one of the two screen numbers, from
 * the town flag.
 */
#include "modules/common/SceneScreens.h"

#include "game/GameServerData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

bool inTown() { return GameServerData::getInstance()->inTown; }

}  // namespace

MediatorManager* sceneFactory() {
    if (inTown()) return TowerMediatorManager::getInstance();
    return BattleMediatorManager::getInstance();
}

CMediator* getSceneMediator(unsigned int townId, unsigned int battleId, bool create) {
    return sceneFactory()->getMediator(inTown() ? townId : battleId, create);
}

// The flag is read again here, so the release reaches the popup only while the flag has its value
// from creation.
void releaseSceneMediator(unsigned int townId, unsigned int battleId) {
    sceneFactory()->releaseMediator(inTown() ? townId : battleId);
}

}  // namespace fightNS
