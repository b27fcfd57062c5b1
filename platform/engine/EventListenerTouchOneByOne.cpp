/*
 * Creates and copies one-by-one listeners and keeps the list of touches each one follows. Every
 * entry holds one reference, taken by claim and given back by unclaim or the destructor.
 */
#include "engine/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/Touch.h"

namespace cocos2d {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() {
    for (Touch* touch : claimed_) touch->release();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    // Claims are not copied, so the copy follows no touch already in progress.
    copy->swallowTouches_ = swallowTouches_;
    copy->setEnabled(isEnabled());
    return copy;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // A second claim would add a reference that a single unclaim does not give back.
    if (hasClaimed(touch)) return;
    touch->retain();
    claimed_.push_back(touch);
}

void EventListenerTouchOneByOne::unclaim(Touch* touch) {
    auto it = std::find(claimed_.begin(), claimed_.end(), touch);
    if (it == claimed_.end()) return;
    // The entry goes first, as the release may free the touch.
    claimed_.erase(it);
    touch->release();
}

}  // namespace cocos2d
