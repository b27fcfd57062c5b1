/*
 * Moves the battle view towards its target, each axis on its own. Each frame onEnterFrame turns
 * speed and acceleration into one step, clamps it at the target and passes the result to
 * setMapPos, which records the view, shifts the layers and places the holder. syncPos takes the
 * same path without easing, so the stored position and the holder stay in agreement.
 */
#include "CameraMover.h"

#include "MapHolder.h"
#include "MapLayer.h"
#include "MapManager.h"
#include "engine/Director.h"

namespace fightNS {
namespace {

float stepTowards(float current, float target, float step) {
    if (current > target) {
        current -= step;
        return current < target ? target : current;
    }
    current += step;
    return current > target ? target : current;
}

}  // namespace

CameraMover::CameraMover(MapManager* manager)
    : m_mapManager(manager), m_visibleSize(cocos2d::Director::getInstance()->getVisibleSize()) {}

void CameraMover::onEnterFrame(float dt) {
    // The exact float comparison works because stepTowards returns the target itself on arrival. A
    // resting camera gains no speed.
    if (m_currentX == m_targetX && m_currentY == m_targetY) return;
    const float v = m_speed, a = m_acceleration;
    m_speed = v + dt * a;
    // Uses the speed from before this frame's increase: 26 with no acceleration gives 36 * 26 / 60
    // = 15.6 pixels at 60 frames a second.
    const float step = kStepScale * (v * dt + a * dt * dt);
    m_currentX = stepTowards(m_currentX, m_targetX, step);
    m_currentY = stepTowards(m_currentY, m_targetY, step);
    setMapPos(m_currentX, m_currentY, m_currentScale);
}

void CameraMover::setMapPos(float x, float y, float scale) {
    m_currentX = x;
    m_currentY = y;
    m_currentScale = scale;
    MapHolder* holder = m_mapManager->getBattleHolder();
    for (cocos2d::Node* child : holder->getChildren()) {
        if (auto* layer = dynamic_cast<MapLayer*>(child)) layer->autoViewX(x);
    }
    // The second term keeps the screen's centre fixed: with width 960, x -100 and scale 2 the
    // holder goes to -200 - 480 = -680, and map X 580 stays at screen X 480.
    holder->setPosition(static_cast<float>(x * scale - (scale - 1) * (m_visibleSize.width * 0.5)),
                        static_cast<float>(y * scale - (scale - 1) * (m_visibleSize.height * 0.5)));
    holder->setScale(scale);
}

void CameraMover::syncPos() { setMapPos(m_targetX, m_targetY, 1.0f); }

void CameraMover::setSpeed(float speed, float acceleration) {
    m_speed = speed;
    m_acceleration = acceleration;
}

void CameraMover::reset() {
    m_speed = kDefaultSpeed;
    m_acceleration = 0;
}

}  // namespace fightNS
