#include "StepDeadline.h"

#include "engine/Director.h"

StepDeadline::Clocks StepDeadline::now() {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    return {director->getTotalFrames(), director->getTotalTime(), std::chrono::steady_clock::now()};
}

void StepDeadline::start(int frames) {
    m_seconds = frames * cocos2d::Director::getInstance()->getAnimationInterval();
    m_start = m_last = now();
    m_started = true;
}

void StepDeadline::tick() {
    if (!m_started) return;
    const Clocks at = now();
    if (at.frame > m_last.frame + 1) {
        // Not ticked since m_last: the time between is not the wait's.
        m_start.game += at.game - m_last.game;
        m_start.wall += at.wall - m_last.wall;
    }
    m_last = at;
}

bool StepDeadline::passed() const {
    if (!m_started) return false;
    // Up to the last frame ticked: frames since then (held ones) are not the wait's.
    const double wall = std::chrono::duration<double>(m_last.wall - m_start.wall).count();
    return m_last.game - m_start.game >= m_seconds && wall >= m_seconds;
}
