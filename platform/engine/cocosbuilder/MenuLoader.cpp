/*
 * Creates menu nodes and leaves all property handling to LayerLoader, so a menu accepts the touch
 * flags and the common node properties.
 */
#include "engine/cocosbuilder/MenuLoader.h"

#include "engine/Menu.h"

namespace cocosbuilder {

MenuLoader* MenuLoader::loader() {
    auto* l = new MenuLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* MenuLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::Menu::create();
}

void MenuLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                  CCBReader* reader) {
    LayerLoader::onHandleProperty(node, parent, p, reader);
}

}  // namespace cocosbuilder
