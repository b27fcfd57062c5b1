/*
 * Turns the interface's touch messages into direction commands for the player. A touch that begins
 * inside the area is remembered as the grabbing one; its moves go through setTouchPoint, which
 * places the knob and sends a direction, and its end goes through stopMove. m_touch and
 * m_isTouching change together on grab and release, and m_lastDir keeps the last direction sent so
 * that repeats are dropped. The knob and the background swap belong to the mediator.
 */
#include "modules/common/VirtualControlControler.h"

#include <algorithm>
#include <cmath>

#include "CommandManager.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/common/TouchHits.h"
#include "modules/common/VirtualControlMediator.h"
#include "modules/common/VirtualControlModle.h"

namespace fightNS {
namespace {

constexpr int kTouchBegan = 301;
constexpr int kTouchMoved = 302;
constexpr int kTouchEnded = 303;
constexpr int kStopAutoFight = 639;
constexpr int kNoDirection = 8;

// Compares addresses only, so the remembered touch is not read until the event is known to carry
// it.
bool holds(const std::vector<cocos2d::Touch*>* touches, cocos2d::Touch* touch) {
    return touches && touch && std::find(touches->begin(), touches->end(), touch) != touches->end();
}

}  // namespace

VirtualControlControler::VirtualControlControler()
    : m_rect(GameScreenAutoAdaptation::getInstance()->getOrigin(), cocos2d::Size(kAreaSize, kAreaSize)) {}

VirtualControlControler::~VirtualControlControler() {
    // The handles are members of this object, so they must come off before it goes, or later
    // messages would reach a destroyed controller.
    TMessage::getInstance()->removeMsg(kTouchBegan, m_downHandle);
    TMessage::getInstance()->removeMsg(kTouchMoved, m_moveHandle);
    TMessage::getInstance()->removeMsg(kTouchEnded, m_endHandle);
}

void VirtualControlControler::initModle() { m_modle = new VirtualControlModle(); }

void VirtualControlControler::inited() {
    m_radius = kRadius;
    // No direction equals -1, so the first one after this is sent whatever it is.
    m_lastDir = -1;
    auto* mediator = static_cast<VirtualControlMediator*>(m_mediator);
    cocos2d::Node* hub = mediator ? mediator->getHub() : nullptr;
    // The centre is taken once, in world coordinates, with the knob at rest. If the joystick is
    // moved on screen later, the distances in setTouchPoint still refer to this point.
    if (hub && hub->getParent()) m_center = worldPositionOf(hub);
    m_isTouching = false;
    TMessage::getInstance()->listenMsg(kTouchBegan, m_downHandle);
    TMessage::getInstance()->listenMsg(kTouchMoved, m_moveHandle);
    TMessage::getInstance()->listenMsg(kTouchEnded, m_endHandle);
}

bool VirtualControlControler::handlesTouches() {
    auto* mediator = static_cast<VirtualControlMediator*>(m_mediator);
    if (!mediator) return false;
    cocos2d::Node* hub = mediator->getHub();
    // The parent test also protects setTouchPoint, which uses the knob's parent without checking
    // it.
    return hub && hub->getParent() && hub->getParent()->isVisible();
}

void VirtualControlControler::onTouchDown(TEvent* event) {
    if (!handlesTouches()) return;
    const std::vector<cocos2d::Touch*>* touches = touchesOfEvent(event);
    if (!touches) return;
    for (cocos2d::Touch* touch : *touches) {
        if (!checkTouchInRect(touch)) continue;
        m_isTouching = true;
        static_cast<VirtualControlMediator*>(m_mediator)->setVirtualControlBg(true);
        setTouchPoint(touch);
        TMessage::getInstance()->sendMsg(kStopAutoFight);
        return;
    }
}

void VirtualControlControler::onTouchMove(TEvent* event) {
    if (!handlesTouches() || !m_isTouching) return;
    if (holds(touchesOfEvent(event), m_touch)) setTouchPoint(m_touch);
}

void VirtualControlControler::onTouchEnd(TEvent* event) {
    if (!handlesTouches()) return;
    // The end of another finger's touch leaves the joystick grabbed.
    if (holds(touchesOfEvent(event), m_touch) && m_isTouching) stopMove();
}

bool VirtualControlControler::checkTouchInRect(cocos2d::Touch* touch) {
    auto* mediator = static_cast<VirtualControlMediator*>(m_mediator);
    cocos2d::Node* view = mediator ? mediator->getTargetView() : nullptr;
    if (!view || !view->getParent() || !touch) return false;
    return m_rect.containsPoint(touch->getLocation());
}

void VirtualControlControler::setTouchPoint(cocos2d::Touch* touch) {
    if (EntityManager* entities = IBattleInterface::entityManager)
        if (auto* player = dynamic_cast<EntityMonster*>(entities->getPlayer()))
            player->setSearchPathNodeTarget(cocos2d::Vec2(0, 0));
    m_touch = touch;
    const cocos2d::Vec2 location = touch->getLocation();
    // Whole points, capped at the radius: a finger 200 points away gives 65, one 30.8 away gives
    // 30.
    const int d = std::min(static_cast<int>(location.distance(m_center)), m_radius);
    cocos2d::Node* hub = static_cast<VirtualControlMediator*>(m_mediator)->getHub();
    // The parent's origin is the knob's rest point, so the angle comes straight from the local
    // position. With an unscaled parent, a finger 100 right and 100 up gives d = 65 and a = 0.785,
    // which puts the knob at (45, 45); -a * 57 is about -44.8, direction 1.
    const cocos2d::Vec2 local = hub->getParent()->convertToNodeSpace(location);
    const float a = std::atan2(local.y, local.x);
    hub->setPosition(std::trunc(d * std::cos(a)), std::trunc(d * std::sin(a)));
    const int dir = moveByAngle(-a);
    if (dir != m_lastDir) {
        CommandManager::getInstance()->inputDirCommand(dir);
        m_lastDir = dir;
    }
}

void VirtualControlControler::stopMove() {
    // Does nothing unless grabbed, so a second call sends no second command.
    if (!m_touch || !m_isTouching) return;
    m_touch = nullptr;
    m_isTouching = false;
    auto* mediator = static_cast<VirtualControlMediator*>(m_mediator);
    if (cocos2d::Node* hub = mediator->getHub()) hub->setPosition(0, 0);
    mediator->setVirtualControlBg(false);
    CommandManager::getInstance()->inputDirCommand(kNoDirection);
    // Recording the release makes the next grab send its direction even when it is the same as
    // before.
    m_lastDir = kNoDirection;
}

// The boundaries fall to "up" on purpose: that is how the sectors were first cut.
int VirtualControlControler::moveByAngle(float angle) {
    const float x = angle * 57;
    // Left needs both ends of the range, because atan2 jumps between pi and minus pi there; pi *
    // 57 is about 179.
    if (x < -158 || x > 158) return 7;
    if (x > -158 && x < -113) return 2;
    if (x > -68 && x < -23) return 1;
    if (x > -23 && x <= 22) return 6;
    if (x > 22 && x <= 68) return 4;
    if (x > 68 && x < 113) return 3;
    if (x > 113 && x < 158) return 5;
    // Straight up, about -89.5, has no test of its own and lands here.
    return 0;
}

}  // namespace fightNS
