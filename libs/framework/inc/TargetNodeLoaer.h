#pragma once
#include "engine/cocosbuilder/LayerLoader.h"

// Reads a layout's root into an existing view: loadNode returns the target instead of making a
// node. Only the root may be of the target's class; a second node of it refuses the layout.
class TargetNodeLoaer : public cocosbuilder::LayerLoader {
public:
    static TargetNodeLoaer* loader(cocos2d::Node* target);

    cocos2d::Node* loadNode(cocos2d::Node* parent, cocosbuilder::CCBReader* reader) override;

private:
    cocos2d::Node* m_target = nullptr;  // not retained: the view owns the read
};
