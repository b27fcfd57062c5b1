/*
 * Builds plain layers and handles their input flags, passing everything else to NodeLoader.
 * Loaders derived from it reach this handler by calling it explicitly for properties they do not
 * take.
 */
#include "engine/cocosbuilder/LayerLoader.h"

#include "engine/Layer.h"

namespace cocosbuilder {

LayerLoader* LayerLoader::loader() {
    auto* l = new LayerLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* LayerLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::Layer::create();
}

void LayerLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                   CCBReader* reader) {
    auto* layer = dynamic_cast<cocos2d::Layer*>(node);
    const bool touch = p.name == "isTouchEnabled" || p.name == "touchEnabled";
    // If the node is not a Layer, the touch flag falls through to NodeLoader and is logged as
    // unknown.
    if (layer != nullptr && touch && p.type == PropertyType::Check) {
        layer->setTouchEnabled(p.i[0] != 0);
    } else if (p.type == PropertyType::Check &&
               (p.name == "isAccelerometerEnabled" || p.name == "isMouseEnabled" || p.name == "isKeyboardEnabled")) {
        // No such device here.
    } else {
        NodeLoader::onHandleProperty(node, parent, p, reader);
    }
}

}  // namespace cocosbuilder
