/*
 * Hit-tests one button against its picture's world-space box and splits a touch in two: pressing
 * shrinks the picture, releasing runs the bound action.
 */
#include "modules/common/TipsButton.h"

namespace fightNS {

TipsButton::TipsButton(cocos2d::Sprite* sprite) : m_sprite(sprite) {
    if (!m_sprite) return;
    m_sprite->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_sprite->setPosition(cocos2d::Vec2(0, 0));
    addChild(m_sprite);
}

TipsButton::~TipsButton() = default;

bool TipsButton::isInRect(cocos2d::Vec2 point, bool fire) {
    if (!m_sprite) return false;
    // Restored before the hit test, so a finger that slid off the picture still leaves it at full
    // size.
    if (fire) m_sprite->setScale(1.0f);
    const cocos2d::Vec2 origin = convertToWorldSpace(m_sprite->getPosition());
    const cocos2d::Rect box(origin.x, origin.y, m_sprite->getContentSize().width, m_sprite->getContentSize().height);
    if (!box.containsPoint(point)) return false;
    if (m_delegate) {
        if (fire) {
            m_delegate->onDown();
        } else {
            m_sprite->setScale(0.99f);
        }
    }
    return true;
}

}  // namespace fightNS
