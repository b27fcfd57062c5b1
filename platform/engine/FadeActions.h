#pragma once
#include "engine/ActionInterval.h"
#include "engine/Types.h"

namespace cocos2d {

// Changes the target's opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, GLubyte opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    GLubyte start_ = 255;
    GLubyte end_ = 255;
};

// To fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// To fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

}  // namespace cocos2d
