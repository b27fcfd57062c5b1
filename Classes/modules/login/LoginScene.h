#pragma once

namespace cocos2d {
class Scene;
}

namespace fightNS {

// The login scene: its screen layer (tag 65535) at the adaptation's origin. The first scene
// built runs the one-time set-up of the login.
class LoginScene {
public:
    static constexpr int kScreenLayerTag = 0xFFFF;
    static constexpr int kMsgAnnouncementsShown = 12;
    static constexpr int kTableLoadDelayMs = 120;

    static cocos2d::Scene* scene();

    // Battle and map services, the sound switches from the settings and the effect and login
    // music banks when they are on; then message 12 and, 120 ms later, the tables and the
    // common music bank.
    static void onSecneInit();
    static bool isInited();
};

}  // namespace fightNS
