#pragma once
#include <string>

class EnterFrameCallSystem;
namespace cocos2d {
class Label;
}

namespace fightNS {

// A label that counts a number up in steps, one step each time more than 0.03 s have
// gathered, with the count-up tick (sound 38) on each step: "+" and the running value, then
// the target (with "+" when asked). Runs on a per-frame callback. Main thread only.
class AnimLabel {
public:
    AnimLabel();
    // Releases the per-frame callback.
    ~AnimLabel();
    AnimLabel(const AnimLabel&) = delete;
    AnimLabel& operator=(const AnimLabel&) = delete;

    // Not retained: the label must outlive the count.
    void setLabel(cocos2d::Label* label) { m_label = label; }
    // from == to shows "+to" at once. Otherwise (to - from) / steps per step, or steps of 1 when
    // that is 0. Callers pass at least one step.
    void playNum(unsigned int from, unsigned int to, unsigned int steps, bool showPlus);
    void onEnterFrame(float dt);

private:
    void show(const std::string& text);

    cocos2d::Label* m_label = nullptr;
    EnterFrameCallSystem* m_call = nullptr;
    unsigned int m_current = 0;
    unsigned int m_target = 0;
    unsigned int m_steps = 0;
    unsigned int m_stepsDone = 0;
    unsigned int m_stepSize = 0;
    bool m_showPlus = false;
    float m_gathered = 0;
};

}  // namespace fightNS
