#pragma once
#include "engine/cocosbuilder/NodeLoader.h"

namespace cocosbuilder {

// Layers: adds "isTouchEnabled" (touches on, in the layer's touch mode), "touchEnabled", "isAccelerometerEnabled",
// "isMouseEnabled" and "isKeyboardEnabled" (the last three have no device here and are accepted).
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
