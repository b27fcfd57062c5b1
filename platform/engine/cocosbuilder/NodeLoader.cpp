/*
 * Base of the loader chain: creates plain nodes and applies the properties common to all of them.
 * Derived handlers call onHandleProperty here for what they do not take, so this is where an
 * unknown name, or a known name with an unexpected type, is finally logged and dropped.
 */
#include "engine/cocosbuilder/NodeLoader.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/CCBValueResolver.h"

namespace cocosbuilder {

NodeLoader* NodeLoader::loader() {
    auto* l = new NodeLoader();
    l->autorelease();
    return l;
}

// Public entry that defers to createNode; a subclass normally overrides only createNode to change
// which node is made.
cocos2d::Node* NodeLoader::loadNode(cocos2d::Node* parent, CCBReader* reader) {
    return createNode(parent, reader);
}

cocos2d::Node* NodeLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::Node::create();
}

void NodeLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                  CCBReader* reader) {
    const std::string& name = p.name;
    if (name == "position" && (p.type == PropertyType::Position || p.type == PropertyType::Point)) {
        // Position and content size are resolved against the parent's container size, so that size
        // should be settled before its children's properties are read.
        node->setPosition(resolvePosition(p, reader->containerSizeOf(parent)));
    } else if (name == "contentSize" && p.type == PropertyType::Size) {
        node->setContentSize(resolveSize(p, reader->containerSizeOf(parent)));
    } else if (name == "anchorPoint" && (p.type == PropertyType::Point || p.type == PropertyType::PointLock)) {
        // The anchor is taken as stored, a fraction of the node's size: 0.5, 0.5 is the centre.
        node->setAnchorPoint(cocos2d::Vec2(p.f[0], p.f[1]));
    } else if (name == "scale" && p.type == PropertyType::ScaleLock) {
        // Both axes share one p.kind but are resolved separately, so x and y may differ.
        node->setScaleX(resolveScale(p.f[0], p.kind));
        node->setScaleY(resolveScale(p.f[1], p.kind));
    } else if (name == "rotation" && p.type == PropertyType::Degrees) {
        node->setRotation(p.f[0]);
    } else if (name == "visible" && p.type == PropertyType::Check) {
        node->setVisible(p.i[0] != 0);
    } else if (name == "tag" && p.type == PropertyType::Integer) {
        node->setTag(p.i[0]);
    } else if (name == "ignoreAnchorPointForPosition" && p.type == PropertyType::Check) {
        // Every node here places itself by its anchor point; the flag has no effect.
    } else {
        skipProperty(p, reader);
    }
}

// Only logs; the node is left unchanged and reading can go on. The reader must not be null, as it
// supplies the file name.
void NodeLoader::skipProperty(const CCBProperty& p, CCBReader* reader) {
    cocos2d::log("CCBReader: %s: property \"%s\" (type %d) is not known here; skipped", reader->getCurrentFile().c_str(),
                 p.name.c_str(), static_cast<int>(p.type));
}

}  // namespace cocosbuilder
