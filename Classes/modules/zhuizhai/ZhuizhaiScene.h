#pragma once
#include "engine/Layer.h"

namespace cocos2d {
class Scene;
}

namespace fightNS {

// The plunder fight's layer (scene 1006). Its end releases every screen of the scene's factory
// and calls off a fight still bound to it.
class ZhuizhaiScene : public cocos2d::Layer {
public:
    ~ZhuizhaiScene() override;

    // A new autoreleased scene with the layer at the adaptation's origin; the fight of the
    // player's plunder data starts loading on it.
    static cocos2d::Scene* scene();

    // Up to six avatar rows, the plunder fighters' then the defenders', of those with a
    // henchman row; 0 in the slots left over.
    static void fillAvatarList(unsigned (&avatarIds)[6]);
};

}  // namespace fightNS
