#pragma once
#include <vector>

#include "engine/Ref.h"

namespace cocos2d {
class Event;
class Touch;
}  // namespace cocos2d

// The data of a view's single-touch events (1000001 to 1000004); built on the stack for one dispatch.
class TouchEventData : public cocos2d::Ref {
public:
    TouchEventData(cocos2d::Touch* t, cocos2d::Event* e) : touch(t), event(e) {}
    cocos2d::Touch* touch;
    cocos2d::Event* event;
};

// The data of a view's multi-touch events (1000005 to 1000008); built on the stack for one dispatch.
class TouchsEventData : public cocos2d::Ref {
public:
    TouchsEventData(const std::vector<cocos2d::Touch*>* t, cocos2d::Event* e) : touches(t), event(e) {}
    const std::vector<cocos2d::Touch*>* touches;
    cocos2d::Event* event;
};
