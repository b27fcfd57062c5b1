/*
 * Defines the shared battle service pointers; each starts null, so code that may run before setup
 * must test them.
 */
#include "IBattleInterface.h"

namespace fightNS {

EntityManager* IBattleInterface::entityManager = nullptr;
ViewPortManager* IBattleInterface::viewport = nullptr;
BrainGroup* IBattleInterface::brainGroup = nullptr;
BattleServerData* IBattleInterface::battleSyncStruct = nullptr;
FightCompressData* IBattleInterface::fightCompressData = nullptr;

}  // namespace fightNS
