#pragma once
#include "comm/TEventHandle.h"
#include "engine/Node.h"

class GUINode;
class TEvent;

namespace fightNS {

// One sweep result cell: reads "ui/CopySweep/SweepNode.ccbi" into a GUINode that it adds to the
// given parent (the parent owns it), and posts local 314 when the cell's timeline ends. The
// listener itself rides on the cell as a hidden child, so both go with the cell. Null when the
// parent is null.
class SweepNode : public cocos2d::Node {
public:
    static SweepNode* create(cocos2d::Node* parent);

    GUINode* getRoot() const { return m_root; }
    void onTimelineEnded(TEvent* event);

private:
    GUINode* m_root = nullptr;  // the cell holds this listener, so the cell outlives it
    TEventHandle<SweepNode> m_ended{this, &SweepNode::onTimelineEnded};
};

}  // namespace fightNS
