/*
 * Builds the autoreleased GUILayer for a nested layout node and ties it to the reader's animation
 * manager in both directions.
 */
#include "inc/GUILayerLoader.h"

#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "inc/GUILayer.h"

GUILayerLoader* GUILayerLoader::loader() {
    auto* l = new GUILayerLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* GUILayerLoader::createNode(cocos2d::Node*, cocosbuilder::CCBReader* reader) {
    auto* layer = new GUILayer();
    layer->autorelease();
    layer->setAnimationManager(reader->getAnimationManager());
    // Without a manager the layer is still returned, just with no timelines to report.
    if (reader->getAnimationManager() != nullptr) reader->getAnimationManager()->setDelegate(layer);
    return layer;
}
