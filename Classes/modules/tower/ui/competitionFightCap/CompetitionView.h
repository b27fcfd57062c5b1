#pragma once
#include "engine/Node.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

// The competition windows' common part: a layout view on the screen's target, its first child
// centred on the running scene, the layer at z 30. Going, the view is purged.
class CompetitionPopupMediator : public LayoutMediator {
public:
    static constexpr int kZOrder = 30;

    CompetitionPopupMediator() : LayoutMediator(Leave::Purge) {}

protected:
    // Reads `file` (root class `owner`); a layout without children is logged and not moved.
    void loadView(const char* file, const char* owner);
};

// Whether the touch lies within half the node's content size of its position (taken to world
// space through its parent), edges included: the hit rule of the competition's chests, close
// area and reward icons. False for a null node or touch, or a node without a parent.
inline bool competitionTouchHits(const cocos2d::Node* node, const cocos2d::Touch* touch) {
    if (node == nullptr || touch == nullptr || node->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(node);
    const cocos2d::Size& size = node->getContentSize();
    const cocos2d::Vec2 p = touch->getLocation();
    return p.x >= at.x - size.width / 2 && p.x <= at.x + size.width / 2 && p.y >= at.y - size.height / 2 &&
           p.y <= at.y + size.height / 2;
}

}  // namespace fightNS
