#pragma once
#include "engine/cocosbuilder/NodeLoader.h"

// Makes a new GUINode for a "GUINode" node nested in a layout; it shares the reader's timelines.
class GUINodeLoader : public cocosbuilder::NodeLoader {
public:
    static GUINodeLoader* loader();

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, cocosbuilder::CCBReader* reader) override;
};
