/*
 * Shorthands that forward to two singletons, looking the object up on each call and storing
 * nothing.
 */
#include "modules/common/TownAccess.h"

#include "game/GameServerData.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

TowerMediatorManager* town() { return TowerMediatorManager::getInstance(); }
PlayerMyself* me() { return GameServerData::getInstance()->getPlayerMyself(); }

}  // namespace fightNS
