/*
 * Decides whether a touch hits a close button and gives the press its visual feedback. The Touch
 * versions unwrap the location and pass it to the point versions, which all end in holdsPoint().
 * ClosePress adds memory on top: began() records a hit, and ended() reports a close only if that
 * hit was recorded.
 */
#include "modules/common/CloseBox.h"

#include "engine/Node.h"
#include "engine/Touch.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

bool CloseBox::holdsPoint(const cocos2d::Node* close, cocos2d::Vec2 point) const {
    if (halfWidth == 0 && halfHeight == 0) return pointInBox(close, point);
    return nearCentre(close, point, halfWidth, halfHeight);
}

bool CloseBox::pressAt(cocos2d::Node* close, cocos2d::Vec2 point) const {
    if (!holdsPoint(close, point)) return false;
    close->setScale(pressedScale);
    return true;
}

bool CloseBox::releaseAt(cocos2d::Node* close, cocos2d::Vec2 point) const {
    // Scales back before the hit test, so a finger that slid off the button also restores it.
    if (close != nullptr) close->setScale(1.0f);
    return holdsPoint(close, point);
}

bool CloseBox::holds(const cocos2d::Node* close, cocos2d::Touch* touch) const {
    return touch != nullptr && holdsPoint(close, touch->getLocation());
}

bool CloseBox::press(cocos2d::Node* close, cocos2d::Touch* touch) const {
    return touch != nullptr && pressAt(close, touch->getLocation());
}

bool CloseBox::release(cocos2d::Node* close, cocos2d::Touch* touch) const {
    if (touch != nullptr) return releaseAt(close, touch->getLocation());
    // Without a touch there is no point to test, yet the button must not stay enlarged.
    if (close != nullptr) close->setScale(1.0f);
    return false;
}

bool ClosePress::began(cocos2d::Node* close, cocos2d::Touch* touch) {
    m_pressed = m_box.press(close, touch);
    return m_pressed;
}

bool ClosePress::ended(cocos2d::Node* close, cocos2d::Touch* touch) {
    // release() stands first in the && because it also resets the scale; behind m_pressed it would
    // be skipped for touches that began elsewhere.
    const bool closing = m_box.release(close, touch) && m_pressed;
    m_pressed = false;
    return closing;
}

}  // namespace fightNS
