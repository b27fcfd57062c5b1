/*
 * Loads the view of one skill cell and offers free helpers for its parts. Callers can pass the
 * result of cellPart straight on, since the ring and level helpers accept null and do nothing with
 * it.
 */
#include "modules/tower/ui/skill/SkillNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Repeat.h"
#include "engine/RotateActions.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {
constexpr float kRingTurnSeconds = 10.0f;
}  // namespace

SkillNode::SkillNode() {
    m_view = new GUINode();
    m_view->autorelease();
    m_view->loadCCBI("ui/Skill/SkillNode1.ccbi", "GUINode");
}

void SkillNode::setPostion(cocos2d::Vec2 position) {
    if (m_view) m_view->setPosition(position);
}

cocos2d::Node* cellPart(GUINode* cell, const char* name) { return cell ? cell->getRegisterNodeByName(name) : nullptr; }

void addTurningRing(cocos2d::Node* ring) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(ring);
    // A child counts as the turning copy, so repeated calls do not stack copies; clearRing empties
    // the ring so that it can turn again. Visibility stays with the caller, as nothing here shows
    // the ring.
    if (sprite == nullptr || !sprite->getChildren().empty()) return;
    cocos2d::Sprite* turning = cocos2d::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    if (turning == nullptr) return;
    turning->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    const cocos2d::Size& size = sprite->getContentSize();
    // Child positions count from the parent's lower left corner, so half the size is the middle: a
    // 100 by 80 ring gives 50, 40.
    turning->setPosition(size.width / 2, size.height / 2);
    turning->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(kRingTurnSeconds, 360)));
    sprite->addChild(turning);
}

void clearRing(cocos2d::Node* ring) {
    if (ring == nullptr) return;
    ring->setVisible(false);
    ring->removeAllChildren();
}

void showSkillLevel(cocos2d::Node* node, int level) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    if (label == nullptr) return;
    label->setString("Lv." + std::to_string(level));
    label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    label->setVisible(true);
}

}  // namespace fightNS
