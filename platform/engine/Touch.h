#pragma once
#include "engine/Ref.h"
#include "engine/Types.h"

namespace cocos2d {

// One finger on the screen. Points "in view" are design units with the origin at the top left,
// as the window reports them; locations are GL points (origin bottom left) in the director's
// window size. The start point is where the finger came down.
class Touch : public Ref {
public:
    // How a layer wants its touches: each finger on its own, or all fingers in one call.
    enum class DispatchMode { ALL_AT_ONCE = 0, ONE_BY_ONE = 1 };

    Touch() = default;

    // The first call fixes the start point; later calls keep the previous point.
    void setTouchInfo(int id, float x, float y);
    int getID() const { return id_; }

    Vec2 getLocationInView() const { return point_; }
    Vec2 getPreviousLocationInView() const { return previousPoint_; }
    Vec2 getStartLocationInView() const { return startPoint_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // This location less the previous one, in GL points.
    Vec2 getDelta() const;

private:
    int id_ = 0;
    bool started_ = false;
    Vec2 point_;
    Vec2 previousPoint_;
    Vec2 startPoint_;
};

}  // namespace cocos2d
