/*
 * Draws one henchman card and repaints it only when a value has changed. The setters store values
 * and raise a dirty mark, and visit does the repaint just before the card is drawn, so binding a
 * whole henchman costs one repaint. init has to run first, because it finds the layout's nodes and
 * builds the star list that the repaint uses. Nodes missing from the layout stay null and their
 * part of the card is skipped.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryChoseSupportNode.h"

#include <algorithm>
#include <cstdio>

#include "comm/GameAssert.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUINode.h"
#include "modules/common/IconManager.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/ScrollNode10.ccbi";

template <class T>
bool change(T& field, const T& value) {
    // The result says whether the value differed. Setters combine it with |=, so setting an equal
    // value cannot wipe a mark raised by an earlier setter.
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

MercenaryChoseSupportNode* MercenaryChoseSupportNode::create() {
    auto* card = new MercenaryChoseSupportNode();
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    // The caller gets an autoreleased card and has to give it a parent to keep it.
    card->autorelease();
    return card;
}

MercenaryChoseSupportNode::~MercenaryChoseSupportNode() {
    if (m_view != nullptr) m_view->purge();
}

cocos2d::Node* MercenaryChoseSupportNode::node(const std::string& name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool MercenaryChoseSupportNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kLayout, "GUINode");
    m_icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    m_iconFrame = node("iconFrame");
    m_levelLabel = dynamic_cast<cocos2d::Label*>(node("lv_num"));
    m_nameLabel = dynamic_cast<cocos2d::Label*>(node("name"));
    m_frame = node("frame");
    m_shade = node("black");
    m_check = node("check");
    // The layers are stacked from the icon frame's order. With the frame at 3, the quality frame
    // gets 4 and the icon, labels, shade, check mark and stars get 5, so the quality frame cannot
    // cover them.
    const int z = m_iconFrame != nullptr ? m_iconFrame->getLocalZOrder() : 0;
    m_qualityFrame = cocos2d::Sprite::create();
    if (m_iconFrame != nullptr && m_iconFrame->getParent() != nullptr) {
        m_qualityFrame->setPosition(m_iconFrame->getPosition());
        m_iconFrame->getParent()->addChild(m_qualityFrame, z + 1);
    } else {
        m_view->addChild(m_qualityFrame, z + 1);
    }
    for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(m_icon), static_cast<cocos2d::Node*>(m_levelLabel),
                             static_cast<cocos2d::Node*>(m_nameLabel), m_shade, m_check, node("rest"), node("zhuizhai")})
        if (n != nullptr) n->setLocalZOrder(z + 2);
    if (m_nameLabel != nullptr) m_nameLabel->setColor(cocos2d::Color3B::WHITE);
    for (int n = 1; n <= 10; ++n) {
        char name[16];
        std::snprintf(name, sizeof(name), "stars%d", n);
        // A missing star is passed over and the list stays dense: without stars4, the fourth entry
        // is stars5.
        if (cocos2d::Node* star = node(name)) {
            star->setLocalZOrder(z + 2);
            m_stars.push_back(star);
        }
    }
    addChild(m_view);
    // new left one reference and addChild took another; dropping the first leaves the parent as
    // the owner.
    m_view->release();
    // The frame gives the card its size, which a grid can then use for spacing.
    if (m_frame != nullptr) m_size = m_frame->getContentSize();
    setContentSize(m_size);
    return true;
}

const cocos2d::Size& MercenaryChoseSupportNode::getContentSize() const { return m_size; }

void MercenaryChoseSupportNode::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform,
                                      uint32_t parentFlags) {
    // The repaint comes before the base call, so the children are drawn with the new values in the
    // same frame.
    if (m_dirty) updateContent();
    cocos2d::Node::visit(renderer, parentTransform, parentFlags);
}

void MercenaryChoseSupportNode::bindMercenaryInfo(const _MercenaryInfo* info) {
    GAME_ASSERT(info);
    setMercenaryId(info->configId);
    setIcon(info->headIcon);
    setName(info->name);
    setLevel(info->level);
    setStar(info->star);
    // Cards are pooled, so a mark from the henchman shown before has to be cleared; the caller
    // sets it again where it applies.
    setSelected(false);
    setQuality(info->quality);
    setQualityLv(info->trainLevel);
}

void MercenaryChoseSupportNode::setMercenaryId(int id) { m_dirty |= change(m_mercenaryId, id); }
void MercenaryChoseSupportNode::setIcon(const std::string& frameName) { m_dirty |= change(m_iconName, frameName); }
void MercenaryChoseSupportNode::setName(const std::string& name) { m_dirty |= change(m_henchmanName, name); }
void MercenaryChoseSupportNode::setLevel(int level) { m_dirty |= change(m_level, level); }
void MercenaryChoseSupportNode::setStar(int star) { m_dirty |= change(m_star, star); }
void MercenaryChoseSupportNode::setSelected(bool selected) { m_dirty |= change(m_selected, selected); }
void MercenaryChoseSupportNode::setQuality(int quality) { m_dirty |= change(m_quality, quality); }
void MercenaryChoseSupportNode::setQualityLv(int qualityLevel) { m_dirty |= change(m_qualityLevel, qualityLevel); }

void MercenaryChoseSupportNode::updateContent() {
    if (m_icon != nullptr) {
        // When the icon is not found, the sprite keeps its earlier picture.
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(m_iconName.c_str()))
            m_icon->setSpriteFrame(f);
    }
    if (m_nameLabel != nullptr) {
        m_nameLabel->setTextColor(cocos2d::Color4B(MercenaryManager::getColorByQuality(m_quality), 255));
        // A training level of 3 adds "+3" to the name, and a level below 1 shows the name alone. A
        // text too long for the buffer is cut.
        if (m_qualityLevel >= 1) {
            char text[160];
            std::snprintf(text, sizeof(text), "%s+%u", m_henchmanName.c_str(), static_cast<unsigned>(m_qualityLevel));
            m_nameLabel->setString(text);
        } else {
            m_nameLabel->setString(m_henchmanName);
        }
    }
    if (m_mercenaryId > 0)
        IconManager::getInstance()->setItemFrame(static_cast<unsigned>(m_mercenaryId), m_qualityFrame, m_icon, -1);
    if (m_levelLabel != nullptr) m_levelLabel->setString(std::to_string(m_level));
    if (m_shade != nullptr) m_shade->setVisible(m_selected);
    if (m_check != nullptr) m_check->setVisible(m_selected);
    // showStars just turns stars on, so a drop from five to three needs all of them hidden first.
    hideAllStars();
    showStars(m_star);
    m_dirty = false;
}

void MercenaryChoseSupportNode::showStars(int count) {
    // The count is held within the stars found: 12 with ten nodes shows ten, and a negative count
    // shows none.
    const int n = std::min(std::max(count, 0), static_cast<int>(m_stars.size()));
    for (int i = 0; i < n; ++i) m_stars[static_cast<size_t>(i)]->setVisible(true);
}

void MercenaryChoseSupportNode::hideAllStars() {
    for (cocos2d::Node* s : m_stars) s->setVisible(false);
}

bool MercenaryChoseSupportNode::checkTouched(cocos2d::Touch* touch) const {
    if (touch == nullptr || !isVisible() || m_frame == nullptr || m_frame->getParent() == nullptr) return false;
    // A bounding box is given in the parent's coordinates, so the touch is converted to the space
    // of the frame's parent and not of the frame.
    return m_frame->getBoundingBox().containsPoint(m_frame->getParent()->convertToNodeSpace(touch->getLocation()));
}

}  // namespace fightNS
