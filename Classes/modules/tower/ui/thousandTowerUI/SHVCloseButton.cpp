#include "modules/tower/ui/thousandTowerUI/SHVCloseButton.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Touch.h"
#include "inc/GameMusicTool.h"

namespace fightNS {
namespace {
constexpr int kCloseSound = 7;
constexpr float kReachX = 65, kPressReachY = 45, kReleaseReachY = 35;

bool within(cocos2d::Touch* touch, cocos2d::Node* node, float reachY) {
    if (touch == nullptr || node == nullptr || node->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
    const cocos2d::Vec2 p = touch->getLocation();
    return std::abs(p.x - at.x) <= kReachX && std::abs(p.y - at.y) <= reachY;
}
}  // namespace

bool SHVCloseButton::press(cocos2d::Touch* touch) {
    if (!within(touch, m_sprite, kPressReachY)) return false;
    GameMusicTool::playEventByEnum(kCloseSound);
    m_sprite->setScale(1.1f);
    return true;
}

bool SHVCloseButton::release(cocos2d::Touch* touch) {
    if (m_sprite == nullptr) return false;
    m_sprite->setScale(1.0f);
    return within(touch, m_sprite, kReleaseReachY);
}

}  // namespace fightNS
