#pragma once
#include <string>

namespace cocos2d {

// Told each step of a tween: the tweened value and the key it was started for.
class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

}  // namespace cocos2d
