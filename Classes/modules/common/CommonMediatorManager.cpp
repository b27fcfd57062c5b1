#include "modules/common/CommonMediatorManager.h"

namespace fightNS {

// The screens of this factory are added with their features; until then it knows no number.
CMediator* CommonMediatorManager::createMediator(unsigned int) { return nullptr; }

}  // namespace fightNS
