#pragma once
#include "inc/CMediator.h"
#include "inc/HeldRef.h"

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class VirtualControlControler;

// The on-screen joystick over a node of its owner's layout that holds "visaul_bg" (the
// background) and "visaul_hub" (the knob, whose parent's origin is its rest point). No screen
// factory makes it: the owner constructs it, registers its node and deletes it when it goes.
// While grabbed a ring ("AroundBig.png", from the frame cache) replaces the background.
class VirtualControlMediator : public CMediator {
public:
    VirtualControlMediator() = default;
    ~VirtualControlMediator() override;

    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    // True shows the ring and hides the background; false the other way round.
    void setVirtualControlBg(bool active);
    // Shows or hides the target node and switches its touches.
    void setVisible(bool visible);
    VirtualControlControler* getControl();

    // The target: null once it has gone.
    cocos2d::Node* getTargetView() const;
    cocos2d::Node* getHub() const { return m_hub; }
    cocos2d::Node* getBg() const { return m_bg; }
    cocos2d::Sprite* getRing() const { return m_ring; }

private:
    // Nodes of the owner's layout, and the ring this screen made: held, as the owner may go first.
    HeldRef<cocos2d::Node> m_hub;
    HeldRef<cocos2d::Node> m_bg;
    HeldRef<cocos2d::Sprite> m_ring;
};

}  // namespace fightNS
