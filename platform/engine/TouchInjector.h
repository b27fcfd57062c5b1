#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "engine/EventTouch.h"
#include "engine/Types.h"

namespace cocos2d {

class Touch;

// Feeds touches to the director's event dispatcher the way the window does: points are window
// pixels with the origin at the top left, carried into design units by the view's transform
// (a design point = (window point - viewport origin) / scale). Each finger id keeps one Touch
// from its began to its ended or cancelled; phases for an id that is not down are ignored, and
// a second began for an id that is down is ignored too. The platform's views above the game
// see each finger first: one they take at its began never reaches the game. Main thread only.
class TouchInjector {
public:
    // Asked at each began with the point in design units, origin top left; true takes the
    // finger from the game.
    static void setPlatformFilter(bool (*filter)(const Vec2& location));

    struct Point {
        int id;
        float x;
        float y;
    };

    TouchInjector() = default;
    // Fingers still down are cancelled.
    ~TouchInjector();
    TouchInjector(const TouchInjector&) = delete;
    TouchInjector& operator=(const TouchInjector&) = delete;

    // The design-resolution transform: the viewport's origin in window pixels and the
    // pixels per design unit on each axis. Until set, the director's GL view gives it (its
    // viewport rectangle and scales), and without a view it is the identity.
    void setViewTransform(const Vec2& viewportOrigin, float scaleX, float scaleY);

    void began(int id, float x, float y) { dispatch(EventTouch::EventCode::BEGAN, {{id, x, y}}); }
    void moved(int id, float x, float y) { dispatch(EventTouch::EventCode::MOVED, {{id, x, y}}); }
    void ended(int id, float x, float y) { dispatch(EventTouch::EventCode::ENDED, {{id, x, y}}); }
    void cancelled(int id, float x, float y) { dispatch(EventTouch::EventCode::CANCELLED, {{id, x, y}}); }
    // One event carrying several fingers.
    void dispatch(EventTouch::EventCode code, const std::vector<Point>& points);
    // A finger down and up at one window point.
    void tap(float x, float y, int id = 0);

    // The window point whose touch location is `location` (GL points), for tests that aim at nodes.
    Vec2 windowPointFor(const Vec2& location) const;
    size_t fingersDown() const { return touches_.size(); }

private:
    struct Transform {
        Vec2 origin;
        float scaleX = 1;
        float scaleY = 1;
    };
    Transform transform() const;
    Vec2 toDesign(float x, float y) const;

    bool transformSet_ = false;
    Transform transform_;
    std::map<int, Touch*> touches_;  // retained while down
    std::set<int> taken_;             // fingers the platform's views hold
};

}  // namespace cocos2d
