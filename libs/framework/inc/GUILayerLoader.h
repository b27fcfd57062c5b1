#pragma once
#include "engine/cocosbuilder/LayerLoader.h"

// Makes a new GUILayer for a "GUILayer" node nested in a layout; it shares the reader's
// timelines and is told when they end.
class GUILayerLoader : public cocosbuilder::LayerLoader {
public:
    static GUILayerLoader* loader();

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, cocosbuilder::CCBReader* reader) override;
};
