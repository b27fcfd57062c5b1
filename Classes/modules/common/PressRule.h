#pragma once
#include <vector>

#include "engine/Types.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

// The small popups' press rule over their own buttons and icons, tested against each node's
// box in world coordinates: a press scales the node under the touch to 1.1, touch-ended gives
// it back 1.0, and the action is the node's only when the touch began and ended on it.
class PressRule {
public:
    // The node pressed among `targets` (later ones on top win), scaled to 1.1; null for none.
    cocos2d::Node* began(const std::vector<cocos2d::Node*>& targets, const cocos2d::Vec2& world);
    // The pressed node, scaled back to 1.0, when the touch ends on it too; null otherwise.
    cocos2d::Node* ended(const cocos2d::Vec2& world);
    cocos2d::Node* pressed() const { return m_pressed; }

private:
    cocos2d::Node* m_pressed = nullptr;  // not retained: a node of the caller's view
};

}  // namespace fightNS
