#pragma once
#include "engine/cocosbuilder/NodeLoader.h"

namespace cocosbuilder {

// Sprites ("CCSprite"): adds "displayFrame", "flip", "color", "opacity" and "blendFunc".
class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
