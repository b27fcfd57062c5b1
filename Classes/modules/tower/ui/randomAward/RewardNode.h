#pragma once
#include "comm/TEventHandle.h"

class GUINode;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// The holder of one prize cell ("ui/SignIn/ShilianchouNode.ccbi": "icon1", "frame1",
// "itemNum", "effect", "effect1", "name", the timeline "coinAni"), shared by the reward reveal
// and the prize previews. `new RewardNode(parent)` loads the cell, tags it 100, adds it to
// `parent` (never null) and hands the holder to the cell: the holder lives exactly as long as its view and
// is never deleted by its maker. When "coinAni" ends it posts local 345; other timelines post
// nothing. Main thread only.
class RewardNode {
public:
    static constexpr int kViewTag = 100;

    explicit RewardNode(cocos2d::Node* parent);
    RewardNode(const RewardNode&) = delete;
    RewardNode& operator=(const RewardNode&) = delete;

    GUINode* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;
    void animationComplete(TEvent* event);

private:
    friend class RewardCellView;
    ~RewardNode();

    GUINode* m_view = nullptr;  // owns this holder
    TEventHandle<RewardNode> m_ended{this, &RewardNode::animationComplete};
};

}  // namespace fightNS
