#include "DepthOrder.h"

#include <algorithm>

#include "engine/Node.h"

namespace fightNS {

void setDepthOrder(cocos2d::Node* node, int z) {
    const cocos2d::Node* parent = node->getParent();
    if (parent != nullptr && node->getLocalZOrder() == z) {
        // Siblings stay sorted by z; the last of those at z or below is where it would go.
        const auto& siblings = parent->getChildren();
        auto behind = std::upper_bound(siblings.begin(), siblings.end(), z,
                                       [](int depth, const cocos2d::Node* n) { return depth < n->getLocalZOrder(); });
        if (behind != siblings.begin() && *(behind - 1) == node) return;
    }
    node->setLocalZOrder(z);
}

}  // namespace fightNS
