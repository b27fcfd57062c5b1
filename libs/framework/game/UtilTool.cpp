#include "game/UtilTool.h"

#include "engine/Node.h"

namespace fightNS {

// Loading the tables here would swap whatever rows the store holds for the files' rows under
// a live screen; the tables are the login scene's to load.
void UtilTool::logOutError(int) {}

bool UtilTool::isInTheSpriteRectGfunction(cocos2d::Node* node, cocos2d::Vec2 point) {
    if (node == nullptr) return false;
    cocos2d::Node* parent = node->getParent();
    const cocos2d::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    const cocos2d::Size& size = node->getContentSize();
    const cocos2d::Vec2& anchor = node->getAnchorPoint();
    const cocos2d::Rect rect(world.x - size.width * anchor.x, world.y - size.height * anchor.y, size.width, size.height);
    return rect.containsPoint(point);
}

}  // namespace fightNS
