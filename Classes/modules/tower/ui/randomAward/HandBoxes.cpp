#include "modules/tower/ui/randomAward/HandBoxes.h"

namespace fightNS {

bool nearNode(cocos2d::Node* node, const cocos2d::Vec2& p, float halfWidth, float halfHeight) {
    return node != nullptr && withinBox(p, worldPositionOf(node), halfWidth, halfHeight);
}

}  // namespace fightNS
