#pragma once

namespace cocos2d {
class Node;
}

namespace cocosbuilder {

class NodeLoader;

// Told of every node once it, its properties and its children have been read.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(cocos2d::Node* node, NodeLoader* nodeLoader) = 0;
};

}  // namespace cocosbuilder
