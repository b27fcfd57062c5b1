#pragma once
#include "engine/Node.h"

namespace fightNS {

// The pointing hand of the tutorial: the guide sheet's hand picture. Here its least form,
// without its tapping motion.
class HandNode : public cocos2d::Node {
public:
    static HandNode* create();
    bool init() override;
};

}  // namespace fightNS
