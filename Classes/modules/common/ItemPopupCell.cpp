/*
 * Fills the icon, quality frame and count text of a popup's item cell, taking the pictures from
 * IconManager.
 */
#include "modules/common/ItemPopupCell.h"

#include <cmath>
#include <cstdio>

#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "modules/common/IconManager.h"

namespace fightNS {

void showItemIcon(cocos2d::Sprite* icon, int itemId) {
    if (!icon) return;
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(itemId)))
        icon->setSpriteFrame(frame);
    // Set even when no frame was found, so the tag names the item in either case.
    icon->setTag(itemId);
}

void addItemFrame(int itemId, cocos2d::Sprite* frameNode, cocos2d::Sprite* icon) {
    if (!frameNode) return;
    // setItemFrame changes the sprite it is given, so it gets this copy and the layout's own frame
    // node keeps its picture.
    cocos2d::Sprite* frame = frameNode->getSpriteFrame() ? cocos2d::Sprite::createWithSpriteFrame(frameNode->getSpriteFrame())
                                                         : cocos2d::Sprite::create();
    if (!frame) return;
    frame->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    const cocos2d::Size& size = frameNode->getContentSize();
    frame->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    frameNode->addChild(frame);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(itemId), frame, icon, -1);
}

std::string countText(const char* format, int value) {
    char text[32];
    // snprintf cuts the text at 31 characters and still ends it with a zero.
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

}  // namespace fightNS
