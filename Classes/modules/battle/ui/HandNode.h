#pragma once
#include <cstdint>

#include "engine/Node.h"

class EnterFrameCallSystem;

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The bobbing hand of a scripted tutorial. It starts at once and runs until it is destroyed:
// the hand rises 0.8 points a frame past 10, rests a little over 200 ms, falls back below 0 and
// rests a little over 400 ms. Steps are per frame, so the speed follows the frame rate; the
// sprite moves, never the node. Main thread only.
class HandNode : public cocos2d::Node {
public:
    HandNode();
    ~HandNode() override;
    // Autoreleased.
    static HandNode* create();

    void ShowFingerMove();
    void onEnterFrame(float dt);

    cocos2d::Sprite* getHand() const { return m_hand; }
    float getLift() const { return m_lift; }
    int getPhase() const { return m_phase; }

private:
    cocos2d::Sprite* m_hand = nullptr;
    float m_lift = 0;
    int m_phase = 0;
    uint64_t m_deadline = 0;
    EnterFrameCallSystem* m_call;
};

}  // namespace fightNS
