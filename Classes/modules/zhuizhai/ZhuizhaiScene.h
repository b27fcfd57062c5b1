#pragma once

namespace cocos2d {
class Scene;
}

namespace fightNS {

// The debt-collection scene; its screens come with the debt collection.
class ZhuizhaiScene {
public:
    // A new autoreleased scene with its layer at the adaptation's origin.
    static cocos2d::Scene* scene();
};

}  // namespace fightNS
