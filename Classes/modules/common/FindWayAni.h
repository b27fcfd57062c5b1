#pragma once

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The find-way animation shown while the player walks by itself in the main city: the view
// "ui/MainInterface/FindWay.ccbi" on the node it was last asked to appear on. Asked to appear on
// another node, it makes the view anew there. One for the process; main thread only.
class FindWayAni {
public:
    static FindWayAni* getInstance();

    void showFindWayAni(cocos2d::Node* parent);
    // Nothing before the first show.
    void hideFindWayAni();
    void init(cocos2d::Node* parent);
    // Removes the view from its parent and forgets it; there must be one.
    void clear();

    GUILayer* getView() const { return m_root; }

private:
    GUILayer* m_root = nullptr;
};

}  // namespace fightNS
