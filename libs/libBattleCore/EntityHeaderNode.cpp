/*
 * Builds and lays out the group over a fighter's head: a centred name, a VIP badge and level to
 * its left, and an optional title. The name and VIP nodes are made once in the constructor and
 * live as long as the header, while the title is made and dropped on demand. Layout is a separate
 * step that measures the present texts, so it has to follow a change of name or level. Reset
 * strips what belonged to one use so that a pooled fighter can carry the header again.
 */
#include "EntityHeaderNode.h"

#include <vector>

#include "EntityTitleNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace fightNS {
namespace {

constexpr float kNameY = 20;
const char* const kFont = "DroidSansFallback.ttf";

// The sheet is loaded on first use. A missing frame gives an empty sprite rather than null,
// because the header uses the badge without checking it.
cocos2d::Sprite* badgeSprite() {
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    const char* sheet = "ui/allplist/CommonRes.plist";
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    if (cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName("V1.png"))
        return cocos2d::Sprite::createWithSpriteFrame(frame);
    cocos2d::log("header: no frame V1.png");
    return cocos2d::Sprite::create();
}

cocos2d::Label* levelLabel() {
    // The picture is a grid of 28 by 36 cells starting at '0', which suits the plain digits the
    // level is made of.
    if (cocos2d::Label* label = cocos2d::Label::createWithCharMap("ui/CommonRes/CommDigital.png", 28, 36, '0'))
        return label;
    cocos2d::log("header: no picture ui/CommonRes/CommDigital.png");
    return cocos2d::Label::create();
}

}  // namespace

EntityHeaderNode::EntityHeaderNode() {
    m_nameLabel = cocos2d::Label::createWithTTF("", kFont, 25);
    m_nameLabel->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    // Anchored at the middle of its lower edge, the name grows equally to both sides; updateVipPos
    // counts on this when it takes half the name's width.
    m_nameLabel->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    m_nameLabel->setPosition(cocos2d::Vec2(0, kNameY));
    m_vipLevelLabel = levelLabel();
    m_vipLevelLabel->setScale(0.65f);
    m_vipLevelLabel->setAnchorPoint(cocos2d::Vec2::ZERO);
    m_vipLevelLabel->setPosition(cocos2d::Vec2::ZERO);
    m_vipBadge = badgeSprite();
    m_vipBadge->setAnchorPoint(cocos2d::Vec2::ZERO);
    m_vipBadge->setPosition(cocos2d::Vec2::ZERO);
    addChild(m_nameLabel);
    addChild(m_vipBadge);
    addChild(m_vipLevelLabel);
    m_vipBadge->setVisible(false);
    m_vipLevelLabel->setVisible(false);
}

EntityHeaderNode::~EntityHeaderNode() { removeTitle(); }

void EntityHeaderNode::setNameText(const std::string& name, const cocos2d::Color3B& colour) {
    m_nameLabel->setTextColor(cocos2d::Color4B(colour.r, colour.g, colour.b, 255));
    m_nameLabel->setString(name);
    m_nameLabel->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
}

// Keeps the colour set last.
void EntityHeaderNode::setNameText(const std::string& name) { m_nameLabel->setString(name); }

void EntityHeaderNode::setVipLevel(int level) {
    m_vipLevel = level;
    m_vipLevelLabel->setString(std::to_string(level));
    m_vipLevelLabel->setVisible(level != 0);
}

// Must run again after the name changes too, since the offset depends on its width.
void EntityHeaderNode::updateVipPos() {
    if (m_vipLevel == 0) {
        m_vipBadge->setVisible(false);
        m_vipLevelLabel->setVisible(false);
        return;
    }
    const float levelWidth = m_vipLevelLabel->getContentSize().width;
    const int badgeWidth = static_cast<int>(m_vipBadge->getContentSize().width);
    const float nameWidth = m_nameLabel->getContentSize().width;
    // Content sizes are unscaled, so the level's width is multiplied by the scale set in the
    // constructor. For widths of level 28, badge 40 and name 100 this is 21 + 40 + 50 = 111: the
    // badge starts at 5 - 111 = -106 and the level at 40 - 111 = -71, ending just short of the
    // name's left edge at -50.
    const int e = static_cast<int>(levelWidth * 0.65f + 3) + badgeWidth + static_cast<int>(nameWidth * 0.5f);
    m_vipBadge->setPosition(cocos2d::Vec2(static_cast<float>(5 - e), kNameY + 5));
    m_vipLevelLabel->setPosition(cocos2d::Vec2(static_cast<float>(badgeWidth - e), kNameY + 6));
    m_vipBadge->setVisible(true);
    m_vipLevelLabel->setVisible(true);
}

void EntityHeaderNode::setTitle(int titleId) {
    removeTitle();
    if (titleId == 0) return;
    // The reference from `new` stays with this member and the parent takes its own, so removeTitle
    // has two to give back.
    m_titleNode = new EntityTitleNode(titleId);
    addChild(m_titleNode);
}

// Drops the parent's reference, then the header's own. Clearing the pointer makes a second call,
// such as the one in the destructor, harmless.
void EntityHeaderNode::removeTitle() {
    if (m_titleNode == nullptr) return;
    m_titleNode->removeFromParent();
    m_titleNode->release();
    m_titleNode = nullptr;
}

void EntityHeaderNode::reset() {
    // The title goes first, so it is not among the children collected below.
    removeTitle();
    // What a screen hung under the name (a collector's flag) belonged to the fighter's last
    // life: a pooled fighter lent again would show it, and the screen's own look-up by tag
    // would find it ahead of the one it hangs next.
    std::vector<cocos2d::Node*> hung;
    // Collected before removing, because removal changes the child list being walked.
    for (cocos2d::Node* child : getChildren())
        if (child != m_nameLabel && child != m_vipBadge && child != m_vipLevelLabel) hung.push_back(child);
    for (cocos2d::Node* child : hung) removeChild(child, true);
    m_vipLevel = 0;
    m_vipLevelLabel->setVisible(false);
    m_vipBadge->setVisible(false);
}

}  // namespace fightNS
