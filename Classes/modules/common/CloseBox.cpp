#include "modules/common/CloseBox.h"

#include "engine/Node.h"
#include "engine/Touch.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

bool CloseBox::holds(const cocos2d::Node* close, cocos2d::Touch* touch) const {
    if (close == nullptr || touch == nullptr) return false;
    if (halfWidth == 0 && halfHeight == 0) return touchInBox(close, touch);
    return nearCentre(close, touch->getLocation(), halfWidth, halfHeight);
}

bool CloseBox::press(cocos2d::Node* close, cocos2d::Touch* touch) const {
    if (!holds(close, touch)) return false;
    close->setScale(pressedScale);
    return true;
}

bool CloseBox::release(cocos2d::Node* close, cocos2d::Touch* touch) const {
    if (close != nullptr) close->setScale(1.0f);
    return holds(close, touch);
}

bool ClosePress::began(cocos2d::Node* close, cocos2d::Touch* touch) {
    m_pressed = m_box.press(close, touch);
    return m_pressed;
}

bool ClosePress::ended(cocos2d::Node* close, cocos2d::Touch* touch) {
    const bool closing = m_box.release(close, touch) && m_pressed;
    m_pressed = false;
    return closing;
}

}  // namespace fightNS
