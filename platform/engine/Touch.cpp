/*
 * Records a finger's start, previous and current points as the window reports them, and flips them
 * to a bottom-left origin when they are read.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace cocos2d {
namespace {
Vec2 toGL(const Vec2& inView) {
    // With a window height of 640, y 100 becomes 540.
    return Vec2(inView.x, Director::getInstance()->getWinSize().height - inView.y);
}
}  // namespace

void Touch::setTouchInfo(int id, float x, float y) {
    id_ = id;
    if (!started_) {
        started_ = true;
        startPoint_ = previousPoint_ = point_ = Vec2(x, y);
        return;
    }
    previousPoint_ = point_;
    point_ = Vec2(x, y);
}

Vec2 Touch::getLocation() const {
    return toGL(point_);
}

Vec2 Touch::getPreviousLocation() const {
    return toGL(previousPoint_);
}

Vec2 Touch::getStartLocation() const {
    return toGL(startPoint_);
}

Vec2 Touch::getDelta() const {
    // Moving down the screen gives a negative y.
    return getLocation() - getPreviousLocation();
}

}  // namespace cocos2d
