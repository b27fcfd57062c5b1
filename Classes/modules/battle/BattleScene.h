#pragma once
#include "engine/Layer.h"

namespace cocos2d {
class Scene;
}

namespace fightNS {

// The battle scene's root layer; a battle is started on it as the scene is made, and its
// screens go with it.
class BattleScene : public cocos2d::Layer {
public:
    ~BattleScene() override;
    static BattleScene* create();
    // A new autoreleased scene holding the layer at the adaptation's origin.
    static cocos2d::Scene* scene();
};

}  // namespace fightNS
