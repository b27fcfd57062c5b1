#include "modules/tower/TestMediatorManager.h"

namespace fightNS {

// The screens of this factory are added with their features; until then it knows no number.
CMediator* TestMediatorManager::createMediator(unsigned int) { return nullptr; }

}  // namespace fightNS
