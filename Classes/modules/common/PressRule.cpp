/*
 * Remembers one pressed node between touch-began and touch-ended; the node must stay alive for
 * that time.
 */
#include "modules/common/PressRule.h"

#include "engine/Node.h"
#include "game/UtilTool.h"

namespace fightNS {

cocos2d::Node* PressRule::began(const std::vector<cocos2d::Node*>& targets, const cocos2d::Vec2& world) {
    // A press that hits nothing leaves null here, and the next ended() returns null.
    m_pressed = nullptr;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (*it && (*it)->isVisible() && UtilTool::isInTheSpriteRectGfunction(*it, world)) {
            m_pressed = *it;
            break;
        }
    }
    if (m_pressed) m_pressed->setScale(1.1f);
    return m_pressed;
}

cocos2d::Node* PressRule::ended(const cocos2d::Vec2& world) {
    cocos2d::Node* node = m_pressed;
    m_pressed = nullptr;
    if (!node) return nullptr;
    // Scaled back whether or not the touch ends on the node.
    node->setScale(1.0f);
    return UtilTool::isInTheSpriteRectGfunction(node, world) ? node : nullptr;
}

}  // namespace fightNS
