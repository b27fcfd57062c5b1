#pragma once
#include "engine/Node.h"

namespace cocos2d {

// The root of a running scene graph.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace cocos2d
