#pragma once
#include "engine/Node.h"

namespace cocos2d {

// A full-window node that screens build on.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace cocos2d
