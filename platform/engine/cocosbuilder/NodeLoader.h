#pragma once
#include "engine/Ref.h"
#include "engine/cocosbuilder/CCBDocument.h"

namespace cocos2d {
class Node;
}

namespace cocosbuilder {

class CCBReader;

// Builds the nodes of one layout class: loadNode makes the node, then the reader hands it every
// property of the layout, in file order, through onHandleProperty. This base knows the
// properties every node has ("position", "contentSize", "anchorPoint", "scale", "rotation",
// "visible", "tag", "ignoreAnchorPointForPosition"); a subclass handles its own names and
// passes the rest on. A property nobody knows is skipped with a log line.
class NodeLoader : public cocos2d::Ref {
public:
    static NodeLoader* loader();

    // A new, autoreleased node (or null, which refuses the layout).
    virtual cocos2d::Node* loadNode(cocos2d::Node* parent, CCBReader* reader);
    virtual void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                                  CCBReader* reader);

protected:
    virtual cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader);
    void skipProperty(const CCBProperty& property, CCBReader* reader);
};

}  // namespace cocosbuilder
