/*
 * Builds autoreleased actions that only take up time.
 */
#include "engine/DelayTime.h"

namespace cocos2d {

DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

}  // namespace cocos2d
