#pragma once
#include "engine/BlendFunc.h"

namespace cocos2d {

// Something drawn with a blend function that its owner may change.
class BlendProtocol {
public:
    virtual ~BlendProtocol() = default;
    virtual void setBlendFunc(const BlendFunc& blendFunc) = 0;
    virtual const BlendFunc& getBlendFunc() const = 0;
};

}  // namespace cocos2d
