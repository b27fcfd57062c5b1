/*
 * Builds the autoreleased GUINode for a nested layout node and hands it the reader's animation
 * manager, without registering it as the manager's delegate.
 */
#include "inc/GUINodeLoader.h"

#include "engine/cocosbuilder/CCBReader.h"
#include "inc/GUINode.h"

GUINodeLoader* GUINodeLoader::loader() {
    auto* l = new GUINodeLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* GUINodeLoader::createNode(cocos2d::Node*, cocosbuilder::CCBReader* reader) {
    auto* node = new GUINode();
    node->autorelease();
    node->setAnimationManager(reader->getAnimationManager());
    return node;
}
