/*
 * Creates and copies all-at-once listeners; both come back autoreleased, so a caller who keeps one
 * must retain it.
 */
#include "engine/EventListenerTouchAllAtOnce.h"

namespace cocos2d {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->autorelease();
    return listener;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const {
    auto* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    // Only handlers and the enabled setting carry over; the copy starts unregistered.
    copy->setEnabled(isEnabled());
    return copy;
}

}  // namespace cocos2d
