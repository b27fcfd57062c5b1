#pragma once
#include "engine/cocosbuilder/NodeLoader.h"

namespace cocosbuilder {

// Nine-part sprites ("CCScale9Sprite"): adds "spriteFrame", "preferedSize", "insetLeft", "insetTop",
// "insetRight", "insetBottom", "color", "opacity" and "blendFunc".
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
