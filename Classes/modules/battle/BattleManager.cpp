#include "modules/battle/BattleManager.h"

#include "modules/battle/BattleMediatorManager.h"

namespace fightNS {

void BattleManager::exitBattle() { BattleMediatorManager::getInstance()->releaseAll(); }

}  // namespace fightNS
