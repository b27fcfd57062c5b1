#pragma once
#include "engine/Node.h"

namespace cocos2d {
class Label;
}

namespace fightNS {

class BattleTestController;

// A five-second countdown drawn as a label: one step a second, five steps; after each the
// whole seconds left flash on the label and the callback runs; after the step that reaches
// zero the node takes itself off its parent.
class CountTimer : public cocos2d::Node {
public:
    using Callback = void (BattleTestController::*)(int, int);
    static constexpr float kSeconds = 5;
    static constexpr int kLabelTag = 1;
    static constexpr int kSteps = 5;

    // Autoreleased; null when init fails.
    static CountTimer* create();
    bool init() override;

    void regist_callback(Callback method, BattleTestController* object);
    bool timeout() const { return m_remaining <= 0; }
    float remaining() const { return m_remaining; }
    void step(float dt);
    void timeoutCallBack();

private:
    float m_remaining = kSeconds;
    cocos2d::Label* m_label = nullptr;
    Callback m_method = nullptr;
    BattleTestController* m_object = nullptr;
};

}  // namespace fightNS
