#include "modules/battle/mapAI/mapAction/LockForGuide.h"

namespace fightNS {

cocos2d::Layer* LockForGuide::m_layer = nullptr;

}  // namespace fightNS
