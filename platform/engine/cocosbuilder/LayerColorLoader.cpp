/*
 * Builds colour layers; a property is offered to applyLookProperty first, and only when that
 * declines it does it pass to LayerLoader, which handles touch flags and hands the rest to
 * NodeLoader.
 */
#include "engine/cocosbuilder/LayerColorLoader.h"

#include "engine/LayerColor.h"
#include "engine/cocosbuilder/CCBLookProperties.h"

namespace cocosbuilder {

LayerColorLoader* LayerColorLoader::loader() {
    auto* l = new LayerColorLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* LayerColorLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::LayerColor::create();
}

void LayerColorLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                        CCBReader* reader) {
    if (!applyLookProperty(node, p)) LayerLoader::onHandleProperty(node, parent, p, reader);
}

}  // namespace cocosbuilder
