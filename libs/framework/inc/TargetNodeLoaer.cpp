/*
 * Gives the reader the already built view as the layout's root node.
 */
#include "inc/TargetNodeLoaer.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/cocosbuilder/CCBReader.h"

TargetNodeLoaer* TargetNodeLoaer::loader(cocos2d::Node* target) {
    auto* l = new TargetNodeLoaer();
    l->m_target = target;
    l->autorelease();
    return l;
}

cocos2d::Node* TargetNodeLoaer::loadNode(cocos2d::Node*, cocosbuilder::CCBReader* reader) {
    // A document root already set means the target has been handed out, so a second request is
    // logged and refused.
    if (reader->getDocumentRoot() != nullptr) {
        cocos2d::log("CCBReader: %s: the view's own class appears below the root", reader->getCurrentFile().c_str());
        return nullptr;
    }
    return m_target;
}
