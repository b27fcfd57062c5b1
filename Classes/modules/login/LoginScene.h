#pragma once
#include "engine/Layer.h"

class TEvent;
namespace cocos2d {
class Scene;
}

namespace fightNS {

// The login scene's one layer (tag 65535), under which every login screen hangs. The first
// login scene of the process also starts the game's services: the battle and map slots and
// the announcement window at once, the tables, the host-name cache, the entries left of the
// daily stages, the sound banks and the town services 120 ms later. Destroying the layer
// releases every login screen and hides the floating notices. Main thread only.
class LoginScene : public cocos2d::Layer {
public:
    static constexpr int kScreenLayerTag = 0xFFFF;
    static constexpr int kMsgAnnouncementsShown = 12;
    static constexpr int kAnnouncementScreen = 9;
    static constexpr int kDelayInitMs = 120;
    static constexpr int kDailyStageType = 2;

    ~LoginScene() override;

    static cocos2d::Scene* scene();
    void onSecneInit(TEvent* event);
    static void delayInit();
};

// The login layer built last (not owned) and whether the first one has run its set-up.
extern LoginScene* _layer;
extern bool isInited;

}  // namespace fightNS
