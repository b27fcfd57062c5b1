#pragma once
#include "engine/ActionInterval.h"
#include "engine/Types.h"

namespace cocos2d {

// Moves the target in a straight line to a position.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    // Where the next run goes, for an action kept and run again.
    void setEndPosition(const Vec2& position) { end_ = position; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 start_;
    Vec2 end_;
};

// Moves the target by an offset from where it is when the action starts.
class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;

private:
    Vec2 delta_;
};

}  // namespace cocos2d
