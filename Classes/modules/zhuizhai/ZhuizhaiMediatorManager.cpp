#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

namespace fightNS {

// The screens of this factory are added with their features; until then it knows no number.
CMediator* ZhuizhaiMediatorManager::createMediator(unsigned int) { return nullptr; }

}  // namespace fightNS
