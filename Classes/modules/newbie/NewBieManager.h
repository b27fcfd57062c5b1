#pragma once
#include "comm/SingletonHolder.h"

namespace fightNS {

class MapBehaviorManager;

// The newbie guide's manager. Here only the stage-script runner it may hold, which the way
// back to login deletes; the guide itself comes with the main city.
class NewBieManager {
public:
    static NewBieManager* getInstance() { return SingletonHolder<NewBieManager>::Instance(); }

    MapBehaviorManager* m_mapBehaviorManager = nullptr;
};

}  // namespace fightNS
