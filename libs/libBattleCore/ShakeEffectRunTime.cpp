/*
 * Moves the node above the battle holder along a sine wave and returns it to a stored rest
 * position. onInit turns the entry into a duration, an angular speed and a direction; each onRun
 * applies the next offset until the duration is used up, then puts the node back and returns -1.
 * The rest position is one static record shared by the shakes, so it must be forgotten before
 * another map's place can be taken.
 */
#include "ShakeEffectRunTime.h"

#include <cmath>

#include "EntityAction.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "engine/Random.h"

namespace fightNS {

namespace {

constexpr float kPi = 3.1415925f;  // one float step below the float nearest to pi
constexpr float kDegree = 0.017453292f;

struct RestPosition {
    float x = 0, y = 0;
    bool taken = false;
};
RestPosition& rest() {
    static RestPosition position;
    return position;
}

}  // namespace

cocos2d::Node* ShakeEffectRunTime::shakenNode() {
    MapManager* map = IMapInterFace::mapManager;
    return map != nullptr && map->getBattleHolder() != nullptr ? map->getBattleHolder()->getParent() : nullptr;
}

void ShakeEffectRunTime::forgetRestPosition() { rest().taken = false; }

void ShakeEffectRunTime::onInit(EntityAction* entry, float rate) {
    const auto& d = *static_cast<ScreenShakeEffectSet*>(entry)->getData();
    m_count = 0;
    m_duration = durationOf(rate, d.framecount());
    // With frequency 2 and duration 8 the speed is 4 * pi / 8, a quarter turn per step: the sine
    // runs 0, 1, 0, -1 and repeats once. A duration of 0 skips the division, and the first onRun
    // ends the shake.
    m_angularSpeed = m_duration > 0 ? (d.frequency() + d.frequency()) * kPi / static_cast<float>(m_duration) : 0;
    m_randomDirection = d.israndomangle();
    m_amplitude = static_cast<int>(d.swing());
    if (!m_randomDirection) m_direction = d.angle() * kDegree;
    m_lastOffset = cocos2d::Vec2(0, 0);
    cocos2d::Node* node = shakenNode();
    if (node != nullptr && !rest().taken) {
        rest().x = node->getPositionX();
        rest().y = node->getPositionY();
        rest().taken = true;
    }
}

int ShakeEffectRunTime::onRun() {
    cocos2d::Node* node = shakenNode();
    if (m_count < m_duration) {
        // Half a circle is enough, since the sine's sign covers the opposite directions.
        if (m_randomDirection) m_direction = cocos2d::rand_0_1() * kPi;
        const float s = std::sin(m_angularSpeed * static_cast<float>(m_count));
        const float amplitude = static_cast<float>(m_amplitude);
        const cocos2d::Vec2 offset(amplitude * std::cos(m_direction) * s, amplitude * std::sin(m_direction) * s);
        // Only the difference from the last offset is added, so other moves of the node during the
        // shake are kept. From (3, 0) to (0, 2) it moves by (-3, 2).
        if (node != nullptr) node->setPosition(node->getPosition() + offset - m_lastOffset);
        m_lastOffset = offset;
        ++m_count;
        return 0;
    }
    putBack();
    return -1;
}

void ShakeEffectRunTime::putBack() {
    cocos2d::Node* node = shakenNode();
    if (node != nullptr && rest().taken) node->setPosition(rest().x, rest().y);
    m_lastOffset = cocos2d::Vec2(0, 0);
}

void ShakeEffectRunTime::reset() {
    putBack();
    EntityRunTime::reset();
}

}  // namespace fightNS
