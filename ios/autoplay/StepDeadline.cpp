#include "StepDeadline.h"

#include <utility>

#include "engine/Director.h"

namespace {
std::function<StepDeadline::Reading()>& clocks() {
    static std::function<StepDeadline::Reading()> source;
    return source;
}
}  // namespace

void StepDeadline::setClocks(std::function<Reading()> source) { clocks() = std::move(source); }

StepDeadline::Reading StepDeadline::now() {
    if (clocks()) return clocks()();
    cocos2d::Director* director = cocos2d::Director::getInstance();
    return {director->getTotalFrames(), std::chrono::steady_clock::now()};
}

void StepDeadline::start(int frames) {
    m_frames = frames;
    m_seconds = frames * cocos2d::Director::getInstance()->getAnimationInterval();
    m_counted = 0;
    m_last = now();
    m_wallStart = m_last.wall;
    m_started = true;
}

void StepDeadline::tick() {
    if (!m_started) return;
    const Reading at = now();
    if (at.frame == m_last.frame) return;  // this frame is counted already
    // Not ticked since m_last: the wall time between is not the wait's.
    if (at.frame > m_last.frame + 1) m_wallStart += at.wall - m_last.wall;
    ++m_counted;
    m_last = at;
}

bool StepDeadline::passed() const {
    if (!m_started) return false;
    // Up to the last frame ticked: frames since then (held ones) are not the wait's.
    return m_counted > m_frames && std::chrono::duration<double>(m_last.wall - m_wallStart).count() >= m_seconds;
}
