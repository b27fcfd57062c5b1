/*
 * Draws a health bar as two stretchable sprites, a background and a bar lying one point inside it.
 * Setting the full width resizes both; drawing then narrows the bar to the current share of hit
 * points or hides it. Stored values show up after the next draw call, which is also needed after a
 * width change.
 */
#include "EntityHpNode.h"

#include "GFrameConfigNomal.h"

#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace fightNS {
namespace {

const char* const kSheet = "ui/allplist/CombatInterface.plist";

// A missing picture gives an empty sprite instead of null, so the two members can be used without
// a check.
cocos2d::ui::Scale9Sprite* barOf(const char* frame) {
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    cocos2d::ui::Scale9Sprite* sprite = cache->getSpriteFrameByName(frame) != nullptr
                                            ? cocos2d::ui::Scale9Sprite::createWithSpriteFrameName(frame)
                                            : nullptr;
    if (sprite == nullptr) sprite = cocos2d::ui::Scale9Sprite::create();
    GFrameConfigNomal::shareWith(sprite);
    return sprite;
}

}  // namespace

EntityHpNode::EntityHpNode(bool green) : m_green(green) {
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(kSheet)) cache->addSpriteFramesWithFile(kSheet);
    m_bar = barOf(green ? "MonsterHpGreen.png" : "MonsterHp.png");
    // The insets keep the rounded ends and edges unstretched while the width changes.
    m_bar->setInsetLeft(2);
    m_bar->setInsetRight(2);
    m_bar->setInsetTop(1);
    m_bar->setInsetBottom(1);
    m_bar->setAnchorPoint(cocos2d::Vec2::ZERO);
    m_bar->setPosition(cocos2d::Vec2(1, 1));
    m_background = barOf("MonsterHpBg.png");
    m_background->setAnchorPoint(cocos2d::Vec2::ZERO);
    m_background->setPosition(cocos2d::Vec2::ZERO);
    // Half of the default width of 100, which centres the bar on its parent; setHpWidth does not
    // move it for other widths.
    setPosition(cocos2d::Vec2(-50, 0));
    // Added first, so it is drawn behind the bar.
    addChild(m_background);
    addChild(m_bar);
    setHpWidth(100);
}

void EntityHpNode::setHpWidth(int width) {
    m_hpWidth = width;
    m_bar->setContentSize(cocos2d::Size(static_cast<float>(width), m_bar->getContentSize().height));
    // Two points wider than the bar, for the one-point edge on each side.
    m_background->setContentSize(
        cocos2d::Size(static_cast<float>(width + 2), m_background->getContentSize().height));
}

void EntityHpNode::updateHpUi() {
    const float f = static_cast<float>(static_cast<double>(m_curHp) / static_cast<double>(m_maxHp)) *
                    static_cast<float>(m_hpWidth);
    // With a width of 100, 150 of 300 hit points draw 50 points, and 1 of 300 gives 0.33, which is
    // raised to 1 so that a living fighter still shows a bar.
    const int drawn = f > 0 && f < 1 ? 1 : static_cast<int>(f);
    if (drawn <= 0) {
        m_bar->setVisible(false);
        return;
    }
    m_bar->setVisible(true);
    m_bar->setContentSize(cocos2d::Size(static_cast<float>(drawn), m_bar->getContentSize().height));
}

}  // namespace fightNS
