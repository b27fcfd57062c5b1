#pragma once

namespace cocos2d {
class Layer;
}

namespace fightNS {

// The stage-script action that locks the screen for a guide. Here only its touch-swallowing
// layer, which it adds to the running scene at z order 20 (null while unlocked); the guide's
// rectangle layer takes it away while it shows its hole and puts it back when it goes.
class LockForGuide {
public:
    static cocos2d::Layer* m_layer;
};

}  // namespace fightNS
