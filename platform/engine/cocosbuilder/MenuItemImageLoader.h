#pragma once
#include "engine/cocosbuilder/NodeLoader.h"

namespace cocosbuilder {

// Image menu items ("CCMenuItemImage"): adds "normalSpriteFrame", "selectedSpriteFrame",
// "disabledSpriteFrame", "isEnabled" and "block" (the selector, resolved through the reader).
class MenuItemImageLoader : public NodeLoader {
public:
    static MenuItemImageLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
