#pragma once

#include "engine/Types.h"

namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// Where a touch lies on a screen's close button: within `halfWidth` to either side of the
// button's position in world space and `halfHeight` above or below it (65 by 35 on most
// screens); with both zero, within the button's bounding box in its parent's space. A null
// button or touch is never on it. A press that begins on it scales the button to
// `pressedScale`; touch-ended gives it back 1.
struct CloseBox {
    float halfWidth = 65, halfHeight = 35;
    float pressedScale = 1.1f;

    bool holds(const cocos2d::Node* close, cocos2d::Touch* touch) const;
    // Whether the touch begins on the button, which is scaled up then.
    bool press(cocos2d::Node* close, cocos2d::Touch* touch) const;
    // The button back at scale 1 (a null one is skipped); whether the touch ends on it.
    bool release(cocos2d::Node* close, cocos2d::Touch* touch) const;
    // The same for a point in world space, for screens that test a touch's location.
    bool holdsPoint(const cocos2d::Node* close, cocos2d::Vec2 point) const;
    bool pressAt(cocos2d::Node* close, cocos2d::Vec2 point) const;
    bool releaseAt(cocos2d::Node* close, cocos2d::Vec2 point) const;
};

// The close box of screens that test the button's bounding box.
constexpr CloseBox kBoundingCloseBox{0, 0};

// A press on a close button: the screen closes when the touch that began on the button ends on
// it. A touch that begins elsewhere forgets an earlier press.
class ClosePress {
public:
    explicit ClosePress(CloseBox box = {}) : m_box(box) {}

    // True when the touch begins on the button (scaled up).
    bool began(cocos2d::Node* close, cocos2d::Touch* touch);
    // The button back at scale 1; true when the press began on it and ends on it. Either way the
    // press is over.
    bool ended(cocos2d::Node* close, cocos2d::Touch* touch);
    bool pressed() const { return m_pressed; }

private:
    CloseBox m_box;
    bool m_pressed = false;
};

}  // namespace fightNS
