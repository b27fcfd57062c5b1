#pragma once
#include "engine/cocosbuilder/LayerLoader.h"

namespace cocosbuilder {

// Colour layers ("CCLayerColor"): adds "color", "opacity" and "blendFunc".
class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
