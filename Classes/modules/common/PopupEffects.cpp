/*
 * Two actions that wrap a retained two-step scale sequence and pass start, step and stop on to it.
 * Each is done when its sequence is done. The closing one also owns a callback, reached from both
 * step and stop through one guarded method.
 */
#include "modules/common/PopupEffects.h"

#include "engine/Node.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"

namespace fightNS {
namespace {

// The sequence comes autoreleased, so it is retained here to outlive the frame; the destructor of
// the owning effect gives that reference back.
cocos2d::Sequence* scales(float t1, float s1, float t2, float s2) {
    cocos2d::Sequence* s = cocos2d::Sequence::createWithTwoActions(cocos2d::ScaleTo::create(t1, s1),
                                                                   cocos2d::ScaleTo::create(t2, s2));
    s->retain();
    return s;
}

}  // namespace

OpenEffect* OpenEffect::create() {
    auto* e = new OpenEffect();
    e->init();
    e->autorelease();
    return e;
}

OpenEffect::~OpenEffect() {
    if (m_inner) m_inner->release();
}

bool OpenEffect::init() {
    m_inner = scales(0.04f, 1.05f, 0.11f, 1.0f);
    return true;
}

bool OpenEffect::isDone() const { return m_inner->isDone(); }

void OpenEffect::startWithTarget(cocos2d::Node* target) {
    cocos2d::Action::startWithTarget(target);
    // ScaleTo starts from the scale the node has when the action starts, so 0.9 must be set before
    // the inner start.
    target->setScale(0.9f);
    m_inner->startWithTarget(target);
}

void OpenEffect::stop() {
    m_inner->stop();
    cocos2d::Action::stop();
}

void OpenEffect::step(float dt) { m_inner->step(dt); }

CloseEffect* CloseEffect::create(std::function<void()> callback) {
    auto* e = new CloseEffect();
    e->init(std::move(callback));
    e->autorelease();
    return e;
}

CloseEffect::~CloseEffect() {
    if (m_inner) m_inner->release();
}

bool CloseEffect::init(std::function<void()> callback) {
    m_inner = scales(0.06f, 1.05f, 0.06f, 0.9f);
    m_callback = std::move(callback);
    return true;
}

bool CloseEffect::isDone() const { return m_inner->isDone(); }

void CloseEffect::startWithTarget(cocos2d::Node* target) {
    cocos2d::Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void CloseEffect::finish() {
    if (m_called) return;
    m_called = true;
    // The callback may remove the node and with it this action: keep it for the call.
    retain();
    if (m_callback) m_callback();
    release();
}

void CloseEffect::step(float dt) {
    m_inner->step(dt);
    if (m_inner->isDone()) finish();
}

// Stopped 0.05 s into its 0.12 s, the effect drops its callback; stopped after the end, it runs it
// unless step already did.
void CloseEffect::stop() {
    if (m_inner->isDone()) finish();
    m_inner->stop();
    cocos2d::Action::stop();
}

}  // namespace fightNS
