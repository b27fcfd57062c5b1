/*
 * Turns window-pixel finger events into Touch objects and sends them to the director's event
 * dispatcher. Every phase passes through dispatch, which converts the points, decides whether the
 * platform or the game owns the finger, updates touches_ or taken_, and then sends one event for
 * the fingers that remain. An id is in at most one of these two collections, and leaves it when
 * the finger ends or is cancelled.
 */
#include "engine/TouchInjector.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Touch.h"

namespace cocos2d {
namespace {
// Shared by every injector; null means no finger is withheld from the game.
bool (*g_platformFilter)(const Vec2&) = nullptr;
}  // namespace

void TouchInjector::setPlatformFilter(bool (*filter)(const Vec2& location)) { g_platformFilter = filter; }

TouchInjector::~TouchInjector() {
    // The points are gathered first because dispatch erases from touches_. They are scaled back to
    // window pixels, as dispatch will convert them to design units again.
    std::vector<Point> down;
    for (const auto& entry : touches_) {
        const Vec2 p = entry.second->getLocationInView();
        const Transform t = transform();
        down.push_back({entry.first, p.x * t.scaleX + t.origin.x, p.y * t.scaleY + t.origin.y});
    }
    if (!down.empty()) dispatch(EventTouch::EventCode::CANCELLED, down);
}

void TouchInjector::setViewTransform(const Vec2& viewportOrigin, float scaleX, float scaleY) {
    transformSet_ = true;
    transform_.origin = viewportOrigin;
    // toDesign divides by the scales, so zero or a negative value is replaced by 1.
    transform_.scaleX = scaleX > 0 ? scaleX : 1;
    transform_.scaleY = scaleY > 0 ? scaleY : 1;
}

TouchInjector::Transform TouchInjector::transform() const {
    if (transformSet_) return transform_;
    // Read afresh on each call, so a change in the view's rectangle or scale takes effect at the
    // next point.
    Transform t;
    if (const GLView* view = Director::getInstance()->getOpenGLView()) {
        t.origin = view->getViewPortRect().origin;
        if (view->getScaleX() > 0) t.scaleX = view->getScaleX();
        if (view->getScaleY() > 0) t.scaleY = view->getScaleY();
    }
    return t;
}

Vec2 TouchInjector::toDesign(float x, float y) const {
    // With origin (100, 0) and scale 2, window point (300, 80) becomes design point (100, 40).
    const Transform t = transform();
    return Vec2((x - t.origin.x) / t.scaleX, (y - t.origin.y) / t.scaleY);
}

Vec2 TouchInjector::windowPointFor(const Vec2& location) const {
    const Transform t = transform();
    // Undoes the flip made by Touch::getLocation before scaling. At window height 640, origin
    // (100, 0) and scale 2, location (100, 600) has in-view y 40 and gives (300, 80).
    const float inViewY = Director::getInstance()->getWinSize().height - location.y;
    return Vec2(location.x * t.scaleX + t.origin.x, inViewY * t.scaleY + t.origin.y);
}

void TouchInjector::dispatch(EventTouch::EventCode code, const std::vector<Point>& points) {
    std::vector<Touch*> touches;
    for (const Point& p : points) {
        const Vec2 design = toDesign(p.x, p.y);
        // A taken finger stays with the platform until it lifts, and its id can then begin again.
        if (taken_.count(p.id)) {
            if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) taken_.erase(p.id);
            continue;
        }
        auto it = touches_.find(p.id);
        if (code == EventTouch::EventCode::BEGAN) {
            if (it != touches_.end()) continue;
            if (g_platformFilter && g_platformFilter(design)) {
                taken_.insert(p.id);
                continue;
            }
            Touch* touch = new Touch();
            touch->setTouchInfo(p.id, design.x, design.y);
            touches_[p.id] = touch;
            touches.push_back(touch);
        } else {
            if (it == touches_.end()) continue;
            it->second->setTouchInfo(p.id, design.x, design.y);
            touches.push_back(it->second);
        }
    }
    // No event is sent when every point was ignored or taken.
    if (touches.empty()) return;

    EventTouch event;
    event.setEventCode(code);
    event.setTouches(touches);
    // The fingers that lift are forgotten before the dispatch so a handler may start new ones.
    std::vector<Touch*> lifted;
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        for (Touch* touch : touches) {
            touches_.erase(touch->getID());
            lifted.push_back(touch);
        }
    }
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    // Released after the dispatch, since the event's handlers still read these touches.
    for (Touch* touch : lifted) touch->release();
}

// If the id is already down, the began is ignored and the ended lifts that existing finger.
void TouchInjector::tap(float x, float y, int id) {
    began(id, x, y);
    ended(id, x, y);
}

}  // namespace cocos2d
