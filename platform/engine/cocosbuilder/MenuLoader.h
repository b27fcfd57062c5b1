/*
 * Declares the loader for menus, which differs from its layer base only in the node it creates,
 * since its property handler simply forwards.
 */
#pragma once
#include "engine/cocosbuilder/LayerLoader.h"

namespace cocosbuilder {

// Menus ("CCMenu"): the layer properties.
class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
