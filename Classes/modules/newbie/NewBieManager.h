#pragma once
#include "comm/SingletonHolder.h"

namespace fightNS {

class MapBehaviorManager;

// The newbie guide's manager. Here only the stage-script runner it may hold, which it deletes
// when its script ends and which the way back to login deletes; the guide itself comes with
// the main city.
class NewBieManager {
public:
    static NewBieManager* getInstance() { return SingletonHolder<NewBieManager>::Instance(); }

    // Called by every map-script manager whose tree ended; deletes the guide's own runner, which
    // may be the caller.
    void onAIFinish();
    // Leaves the current guide (the player confirmed the guide's exit dialog): the touch
    // blocker a guide may have put up goes. The guide's steps come with the main city.
    void exitCurGuide();

    MapBehaviorManager* m_mapAI = nullptr;
};

}  // namespace fightNS
