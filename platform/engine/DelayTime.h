#pragma once
#include "engine/ActionInterval.h"

namespace cocos2d {

// Does nothing for its duration; spaces out a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
};

}  // namespace cocos2d
