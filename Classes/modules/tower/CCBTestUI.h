#pragma once

namespace cocos2d {
class Scene;
}

namespace fightNS {

// The layout test scene: one layer holding test screen 0.
class CCBTestUI {
public:
    // A new autoreleased scene with its layer at the adaptation's origin.
    static cocos2d::Scene* scene();
};

}  // namespace fightNS
