#pragma once

namespace cocos2d {
class Scene;
}

namespace fightNS {

// The layout test scene.
class CCBTestUI {
public:
    // A new autoreleased scene with its layer at the adaptation's origin.
    static cocos2d::Scene* scene();
};

}  // namespace fightNS
