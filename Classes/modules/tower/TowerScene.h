#pragma once
#include "engine/Layer.h"

namespace cocos2d {
class Scene;
}

namespace fightNS {

// The main city's layer; its destruction releases every town screen.
class TowerScene : public cocos2d::Layer {
public:
    ~TowerScene() override;
    // A new autoreleased scene with its layer at the adaptation's origin, the town loading
    // onto it and the floating notices attached.
    static cocos2d::Scene* scene();
};

}  // namespace fightNS
