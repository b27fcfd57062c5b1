/*
 * Builds image menu items and applies their three state pictures, enabled flag and callback
 * selector. A property counts only when both name and type match; otherwise NodeLoader gets it.
 * Look properties are not tried here, so "color" or "opacity" ends as a logged skip.
 */
#include "engine/cocosbuilder/MenuItemImageLoader.h"

#include "engine/MenuItemImage.h"
#include "engine/cocosbuilder/CCBLookProperties.h"
#include "engine/cocosbuilder/CCBReader.h"

namespace cocosbuilder {

MenuItemImageLoader* MenuItemImageLoader::loader() {
    auto* l = new MenuItemImageLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* MenuItemImageLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::MenuItemImage::create();
}

void MenuItemImageLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                           CCBReader* reader) {
    auto* item = dynamic_cast<cocos2d::MenuItemImage*>(node);
    // A node of another class, or null, fails the cast, so only the base properties are attempted.
    if (item == nullptr) {
        NodeLoader::onHandleProperty(node, parent, p, reader);
        return;
    }
    const std::string& name = p.name;
    // Shared by the three picture branches: a matching name with another type is left to the base,
    // which logs it.
    const bool frame = p.type == PropertyType::SpriteFrame;
    if (name == "normalSpriteFrame" && frame) {
        item->setNormalSpriteFrame(spriteFrameOf(p, reader));
    } else if (name == "selectedSpriteFrame" && frame) {
        item->setSelectedSpriteFrame(spriteFrameOf(p, reader));
    } else if (name == "disabledSpriteFrame" && frame) {
        item->setDisabledSpriteFrame(spriteFrameOf(p, reader));
    } else if (name == "isEnabled" && p.type == PropertyType::Check) {
        item->setEnabled(p.i[0] != 0);
    } else if (name == "block" && p.type == PropertyType::Block) {
        // The reader does the lookup, since the property only describes the selector; the item is
        // passed along to receive it.
        reader->resolveMenuItemSelector(item, p);
    } else {
        NodeLoader::onHandleProperty(node, parent, p, reader);
    }
}

}  // namespace cocosbuilder
