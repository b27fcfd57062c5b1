/*
 * Builds nine-part sprites and applies their picture, preferred size, insets and blending. Sizes
 * are resolved against the parent's container, while insets are used as stored. Remaining
 * properties go to applyLookProperty and then to NodeLoader.
 */
#include "engine/cocosbuilder/Scale9SpriteLoader.h"

#include "engine/Scale9Sprite.h"
#include "engine/cocosbuilder/CCBLookProperties.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/CCBValueResolver.h"

namespace cocosbuilder {

Scale9SpriteLoader* Scale9SpriteLoader::loader() {
    auto* l = new Scale9SpriteLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* Scale9SpriteLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::ui::Scale9Sprite::create();
}

void Scale9SpriteLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                          CCBReader* reader) {
    auto* s9 = dynamic_cast<cocos2d::ui::Scale9Sprite*>(node);
    // Without a Scale9Sprite, the nine-part and look properties are bypassed and the base decides.
    if (s9 == nullptr) {
        NodeLoader::onHandleProperty(node, parent, p, reader);
        return;
    }
    const std::string& name = p.name;
    if (name == "spriteFrame" && p.type == PropertyType::SpriteFrame) {
        // A null frame leaves the sprite's current picture in place.
        if (cocos2d::SpriteFrame* frame = spriteFrameOf(p, reader)) s9->setSpriteFrame(frame);
    } else if (name == "preferedSize" && p.type == PropertyType::Size) {
        // Distinct from "contentSize", which still reaches NodeLoader and sets the node's content
        // size directly.
        s9->setPreferredSize(resolveSize(p, reader->containerSizeOf(parent)));
    } else if (name == "insetLeft" && p.type == PropertyType::Float) {
        // Each inset arrives as its own property, so the four may come in any order and one that
        // is absent keeps the sprite's value.
        s9->setInsetLeft(p.f[0]);
    } else if (name == "insetTop" && p.type == PropertyType::Float) {
        s9->setInsetTop(p.f[0]);
    } else if (name == "insetRight" && p.type == PropertyType::Float) {
        s9->setInsetRight(p.f[0]);
    } else if (name == "insetBottom" && p.type == PropertyType::Float) {
        s9->setInsetBottom(p.f[0]);
    } else if (name == "blendFunc" && p.type == PropertyType::Blendmode) {
        // Handled ahead of applyLookProperty, so that function never sees this property for a
        // nine-part sprite; the first integer is the source factor and the second the destination.
        s9->setBlendFunc(cocos2d::BlendFunc{static_cast<unsigned int>(p.i[0]), static_cast<unsigned int>(p.i[1])});
    } else if (!applyLookProperty(node, p)) {
        NodeLoader::onHandleProperty(node, parent, p, reader);
    }
}

}  // namespace cocosbuilder
