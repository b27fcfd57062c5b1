/*
 * Builds sprites and applies their picture and mirroring. Other properties go through
 * applyLookProperty and then NodeLoader, which also receives "displayFrame" and "flip" if the node
 * is not a sprite.
 */
#include "engine/cocosbuilder/SpriteLoader.h"

#include "engine/Sprite.h"
#include "engine/cocosbuilder/CCBLookProperties.h"

namespace cocosbuilder {

SpriteLoader* SpriteLoader::loader() {
    auto* l = new SpriteLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* SpriteLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::Sprite::create();
}

void SpriteLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                    CCBReader* reader) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (sprite != nullptr && p.name == "displayFrame" && p.type == PropertyType::SpriteFrame) {
        // When no frame is found, the sprite keeps the picture it has.
        if (cocos2d::SpriteFrame* frame = spriteFrameOf(p, reader)) sprite->setSpriteFrame(frame);
    } else if (sprite != nullptr && p.name == "flip" && p.type == PropertyType::Flip) {
        // The two integers are independent: 1, 0 mirrors horizontally only.
        sprite->setFlippedX(p.i[0] != 0);
        sprite->setFlippedY(p.i[1] != 0);
    } else if (!applyLookProperty(node, p)) {
        NodeLoader::onHandleProperty(node, parent, p, reader);
    }
}

}  // namespace cocosbuilder
