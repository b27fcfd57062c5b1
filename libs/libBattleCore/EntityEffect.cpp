/*
 * Plays an act as a short-lived pooled entity that ignores gravity. Starting it gives it an id and
 * a listener for the end of its act; when that event comes it announces its end and goes back to
 * the entity manager, and reset restores the defaults for the next use. A stopped effect skips
 * both its logic and its drawing. The random adjustments work on the current node values, so the
 * creator places the effect before calling them.
 */
#include "EntityEffect.h"

#include "EntityController.h"
#include "EntityIdCounter.h"
#include "EntityManager.h"
#include "FramePlayer.h"
#include "GFrame.h"
#include "GravitySystem.h"
#include "MonsterController.h"
#include "comm/RandomNumbers.h"
#include "IBattleInterface.h"
#include "RootInner.h"
#include "comm/TEventDispathcher.h"

namespace fightNS {

namespace {
constexpr int kEventActEnded = 10;
}

EntityEffect::EntityEffect() : m_playEndHandle(this, &EntityEffect::onPlayEnd) {
    objectType = ENTITY_EFFECT;
    m_gravity->setIgnoringGravity(true);
}

// The handle is a member of this object, so the dispatcher must let go of it before it is
// destroyed.
EntityEffect::~EntityEffect() {
    if (TEventDispathcher* dispatcher = getEventDispathcher())
        dispatcher->removeEventListener(kEventActEnded, m_playEndHandle);
}

void EntityEffect::init() {
    // A pooled effect is started many times but keeps its first controller.
    if (m_controllerCreated == 0) initWithController(new MonsterController());
    Entity::init();
    if (EntityManager* manager = IBattleInterface::entityManager)
        m_entityId = manager->takeFreeAutoEntityId();
    if (TEventDispathcher* dispatcher = getEventDispathcher())
        dispatcher->addEventListener(kEventActEnded, m_playEndHandle);
}

// The event goes out first, while listeners can still read the blend mode and the rest of the
// finished use.
void EntityEffect::reset() {
    if (TEventDispathcher* dispatcher = getEventDispathcher())
        dispatcher->dispatchEventWith(kEventEffectReset, this);
    m_judge = nullptr;
    m_blendMode = "normal";
    m_isPlaying = true;
    m_holder->setScale(1);
    m_holder->setRotation(0);
    Entity::reset();
    // Set again after the base reset, so the effect ignores gravity whatever the base did.
    m_gravity->setIgnoringGravity(true);
}

void EntityEffect::nextFrameLogic() {
    if (m_isPlaying) Entity::nextFrameLogic();
}

void EntityEffect::onEnterFrame() {
    if (!m_isPlaying) return;
    Entity::onEnterFrame();
    if (m_controller == nullptr || m_controller->getCurAbstractFrame() == nullptr) return;
    // Put on again after each frame the base has shown, since the image in the main layer can
    // change from frame to frame.
    if (GFrame* image = m_holder->m_root->getSpriteItem(m_controller->getMainLayer())) image->setBlendMode(m_blendMode);
}

void EntityEffect::setBlendMode(const std::string& name) { m_blendMode = name; }

void EntityEffect::setRandomMove(bool enabled, float rx, float rz) {
    if (!enabled) return;
    const float x = getPixPosX() + rx * getRandom0_1(-1);
    const float z = getPixPosZ() + rz * getRandom0_1(-1);
    m_holder->setPosition(x, z);
}

// Replaces the body's rotation, whereas the random move and scale start from the present value.
void EntityEffect::setRandomAngle(bool enabled, float angle) {
    if (enabled) m_holder->m_root->m_body->setRotation(angle * getRandom0_1(-1));
}

void EntityEffect::setRandomScale(bool enabled, float minPercent, float maxPercent) {
    if (!enabled) return;
    cocos2d::Node* body = m_holder->m_root->m_body;
    // With 80 and 120 a draw of 0.5 gives 80 + 40 * 0.5 = 100 percent, which leaves the width as
    // it was.
    body->setScaleX(body->getScaleX() * (minPercent + (maxPercent - minPercent) * getRandom0_1(-1)) / 100);
}

void EntityEffect::setPixPosXZ(float x, float z) { m_holder->setPosition(x, z); }

// The holder's own y is the depth z on the ground, and the height y sits on the root inside it;
// this setter therefore leaves the depth alone.
void EntityEffect::setPixPosXY(float x, float y) {
    m_holder->setPositionX(x);
    m_holder->m_root->setPositionY(y);
}

void EntityEffect::setPixPosXYZ(float x, float y, float z) {
    m_holder->setPosition(x, z);
    m_holder->m_root->setPositionY(y);
}

void EntityEffect::setActid(int actId) {
    if (m_controller != nullptr) m_controller->setActId(actId, 1);
}

void EntityEffect::setActName(const std::string& name) {
    if (m_controller != nullptr) m_controller->setActName(name, 1);
}

void EntityEffect::setPlayType(int type) {
    if (FramePlayer* player = getFramePlayer()) player->m_playType = type;
}

void EntityEffect::linkBy(FramePlayer* parent, int linkType) {
    if (parent != nullptr && getFramePlayer() != nullptr) parent->addFramePlayer(getFramePlayer(), linkType);
}

// The end is announced before the effect is freed, as the pool may lend it again afterwards.
// Without a manager it resets itself, so listeners then get both events.
void EntityEffect::onPlayEnd(TEvent*) {
    if (TEventDispathcher* dispatcher = getEventDispathcher())
        dispatcher->dispatchEventWith(kEventEffectEnded, this);
    if (EntityManager* manager = IBattleInterface::entityManager) manager->freeEnity(this);
    else reset();
}

}  // namespace fightNS
