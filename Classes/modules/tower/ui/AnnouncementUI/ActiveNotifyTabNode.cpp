/*
 * Builds a tab from a picture, a red dot that is the picture's child, and a separate selection
 * frame behind them. Replacing the picture also replaces the dot, which starts hidden, so
 * setRedDot has to be called again after setBackground. The frame is independent of both and
 * survives a change of picture.
 */
#include "modules/tower/ui/AnnouncementUI/ActiveNotifyTabNode.h"

#include <new>

#include "comm/GameDebugger.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "modules/common/IconManager.h"

namespace fightNS {
namespace {
constexpr const char* kTag = "cocos2d-x debug info";
constexpr float kFrameInset = 50;
const cocos2d::Size kFrameSize(264, 104);
}  // namespace

ActiveNotifyTabNode* ActiveNotifyTabNode::create(const std::string& path) {
    auto* node = new (std::nothrow) ActiveNotifyTabNode();
    if (node == nullptr) return nullptr;
    if (!node->init() || !node->initWithImage(path)) {
        // The node isn't in the autorelease pool yet, so it is deleted directly.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ActiveNotifyTabNode::initWithImage(const std::string& path) {
    setBackground(path);
    setRedDot(false);
    return true;
}

void ActiveNotifyTabNode::setBackground(const std::string& path) {
    if (m_background != nullptr) {
        m_background->removeFromParentAndCleanup(true);
        m_background = nullptr;
        m_redDot = nullptr;  // it went with its picture
    }
    cocos2d::Sprite* picture = cocos2d::Sprite::create(path);
    if (picture == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Warning: Res Not Exist - %s", path.c_str());
        return;
    }
    m_background = picture;
    addChild(picture);
    setContentSize(picture->getContentSize());
    cocos2d::SpriteFrame* dotFrame = IconManager::getInstance()->getSpriteFrameByName("RedSpot.png");
    m_redDot = dotFrame != nullptr ? cocos2d::Sprite::createWithSpriteFrame(dotFrame) : nullptr;
    if (m_redDot == nullptr) return;
    const cocos2d::Size back = picture->getContentSize(), dot = m_redDot->getContentSize();
    // In the picture's own coordinates, with the dot anchored at its centre: a 240 x 90 picture
    // and a 20 x 20 dot give (230, 80), so the dot's edges meet the picture's top and right edges.
    m_redDot->setPosition(cocos2d::Vec2(back.width - dot.width / 2, back.height - dot.height / 2));
    m_redDot->setVisible(false);
    picture->addChild(m_redDot);
}

bool ActiveNotifyTabNode::setSelectedFrame(const std::string& name) {
    if (name.empty()) return false;
    // The old frame goes before the new one is looked up, so a name that isn't found leaves none;
    // an empty name has already returned and keeps the old one.
    if (m_frame != nullptr) {
        m_frame->removeFromParentAndCleanup(true);
        m_frame = nullptr;
    }
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(name.c_str()))
        m_frame = cocos2d::ui::Scale9Sprite::createWithSpriteFrame(frame);
    else
        m_frame = cocos2d::ui::Scale9Sprite::create(name);
    if (m_frame == nullptr) return false;
    m_frame->setInsetBottom(kFrameInset);
    m_frame->setInsetLeft(kFrameInset);
    m_frame->setInsetRight(kFrameInset);
    m_frame->setInsetTop(kFrameInset);
    // With insets of 50 on each side, 264 x 104 leaves a stretchable middle of 164 x 4; a height
    // under 100 would leave no room for the borders.
    m_frame->setPreferredSize(kFrameSize);
    m_frame->setPosition(cocos2d::Vec2::ZERO);
    // Behind the picture, so it rings the tab instead of covering it.
    addChild(m_frame, -1);
    return true;
}

void ActiveNotifyTabNode::setSelected(bool selected) {
    // A new frame starts visible, so an unselected tab needs setSelected(false) after
    // setSelectedFrame.
    if (m_frame != nullptr) m_frame->setVisible(selected);
}

void ActiveNotifyTabNode::setRedDot(bool visible) {
    if (m_redDot != nullptr) m_redDot->setVisible(visible);
}

}  // namespace fightNS
