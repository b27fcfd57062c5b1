#pragma once

namespace cocos2d {
class Scene;
}

namespace fightNS {

// The main city's scene; its town screens come with the main city.
class TowerScene {
public:
    // A new autoreleased scene with its layer at the adaptation's origin.
    static cocos2d::Scene* scene();
};

}  // namespace fightNS
