/*
 * Counts a label's number up on a per-frame callback: playNum sets up the run and starts the
 * callback, and onEnterFrame advances it and pauses it once the target is shown or when there is
 * no label.
 */
#include "modules/common/AnimLabel.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "engine/Label.h"
#include "inc/GameMusicTool.h"

namespace fightNS {
namespace {

constexpr float kStepTime = 0.03f;
constexpr int kTickSound = 38;

}  // namespace

AnimLabel::AnimLabel() {
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
}

AnimLabel::~AnimLabel() { EnterFrameManager::releaseCall(m_call); }

void AnimLabel::show(const std::string& text) {
    if (m_label) m_label->setString(text);
}

void AnimLabel::playNum(unsigned int from, unsigned int to, unsigned int steps, bool showPlus) {
    m_current = from;
    m_target = to;
    m_steps = steps;
    m_showPlus = showPlus;
    m_stepsDone = 0;
    m_gathered = 0;
    if (from == to) {
        show("+" + std::to_string(to));
        return;
    }
    // Whole steps drop the remainder: 0 to 10 in 3 steps adds 3 each time. 5 to 8 in 10 steps
    // would add 0, so it becomes 3 steps of 1.
    m_stepSize = steps ? (to - from) / steps : 0;
    if (m_stepSize == 0) {
        m_stepSize = 1;
        m_steps = to - from;
    }
    m_call->start();
}

void AnimLabel::onEnterFrame(float dt) {
    if (!m_label) {
        m_call->pause();
        return;
    }
    m_gathered += dt;
    if (m_gathered <= kStepTime) return;
    // Reached one interval after the last step; it makes up the dropped remainder: +3, +6, +9,
    // then the target 10.
    if (m_stepsDone == m_steps) {
        show((m_showPlus ? "+" : "") + std::to_string(m_target));
        m_call->pause();
        return;
    }
    m_gathered = 0;
    GameMusicTool::playEventByEnum(kTickSound);
    ++m_stepsDone;
    m_current += m_stepSize;
    show("+" + std::to_string(m_current));
}

}  // namespace fightNS
