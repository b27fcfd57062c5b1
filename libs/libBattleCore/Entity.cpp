/*
 * Runs one entity on the map: where it stands, which way it faces, how fast it moves, what action
 * plays and whom it hits. The holder node carries x and z, an inner node the height, the gravity
 * system the speeds, and the controller the animation group, state and frame player. A controller
 * comes in through init() or initWithController(); before that the getters that need it give null,
 * 0 or an empty name. During a frame, onEnterFrame() passes control to the controller, and
 * nextFrameLogic() counts timers down and steps the animation.
 */
#include "Entity.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "BattleConfig.h"
#include "BindAvatar.h"
#include "DepthOrder.h"
#include "EntityController.h"
#include "EntityDataCache.h"
#include "EntityDoAction.h"
#include "EntityState.h"
#include "EntityJudge.h"
#include "FramePlayer.h"
#include "GravitySystem.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "EntityManager.h"
#include "MapManager.h"
#include "RootInner.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "HitRectProperSetD.pb.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

constexpr int kEventMoveRefused = 12;

// X sign and Z sign (in half speeds) of each direction code; anything else moves nowhere.
struct DirMove {
    int x, z;
};
DirMove dirMove(int dir) {
    switch (dir) {
    case DIR_UP: return {0, 1};
    case DIR_UP_RIGHT: return {1, 1};
    case DIR_UP_LEFT: return {-1, 1};
    case DIR_DOWN: return {0, -1};
    case DIR_DOWN_RIGHT: return {1, -1};
    case DIR_DOWN_LEFT: return {-1, -1};
    case DIR_RIGHT: return {1, 0};
    case DIR_LEFT: return {-1, 0};
    default: return {0, 0};
    }
}

// The larger of two values, where a difference of at most 0.000001 counts as the second.
float largerOr2nd(float a, float b) { return a - b > 0.000001f ? a : b; }
// The smaller of two values, where a difference of at most 0.000001 counts as the first.
float smallerOr1st(float a, float b) { return b - a < -0.000001f ? b : a; }

}  // namespace

std::vector<Entity*>* Entity::s_rectChanges = nullptr;

// m_heightNode and m_bodyNode are borrowed from the holder's tree and are not released on their
// own. Members are initialised in the order of their declaration, so the holder has to be declared
// before m_heightNode, and that before m_bodyNode.
Entity::Entity()
    : m_holder(new EntityHolder()), m_heightNode(m_holder->m_root), m_gravity(new GravitySystem()),
      m_bodyNode(m_heightNode->m_body), m_doAction(new EntityDoAction()) {
    m_holder->setRectOwner(this);
}

Entity::~Entity() {
    reset();
    if (m_controller != nullptr) m_controller->release();
    delete m_gravity;
    delete m_doAction;
    // Whoever still holds the nodes moves them without telling a fighter that is gone.
    m_holder->setRectOwner(nullptr);
    m_holder->release();
    // A pass that heard of this entity must not look at it once it is gone.
    if (s_rectChanges != nullptr)
        s_rectChanges->erase(std::remove(s_rectChanges->begin(), s_rectChanges->end(), this), s_rectChanges->end());
}

void Entity::init() {
    m_active = 1;
    rectsChanged();
    // reset() keeps the controller, so an entity taken into use again does not build a second one.
    if (m_controllerCreated == 0) {
        auto* controller = new EntityController();
        initWithController(controller);
    }
}

void Entity::initWithController(EntityController* controller) {
    // Takes over the caller's reference without a retain; the destructor releases it.
    m_controller = controller;
    rectsChanged();
    m_controllerCreated = 1;
    controller->m_entity = this;
    m_gravity->m_controller = controller;
    m_doAction->init(controller);
}

void Entity::setData(AnimationGroup* group) {
    if (m_controller != nullptr) m_controller->setAnimationGroup(group);
}

void Entity::reset() {
    m_active = 0;
    rectsChanged();
    m_checkWalk = 1;
    m_layer = nullptr;
    m_camp = 0;
    m_waitFrame = 0;
    m_entityId = 0;
    m_safeFrame = 0;
    turnFaceRight(true);
    setModeSize(1);
    m_holder->m_root->reset();
    if (m_holder->getParent() != nullptr) m_holder->removeFromParentAndCleanup(true);
    m_holder->m_root->setPosition(0, 0);
    m_holder->setPosition(0, 0);
    if (m_controller != nullptr) m_controller->reset();
    m_gravity->reset();
}

// A plain entity takes no hit: hitToEntity counts one when this returns 1.
int Entity::hurtBy(Entity*, const toolData::actionDataSet::HitRectProperSetD*, const cocos2d::Vec2&) { return 0; }

void Entity::hurtById(Entity*, int, int, const cocos2d::Vec2&, int) {}

TEventDispathcher* Entity::getEventDispathcher() const {
    return m_controller != nullptr ? m_controller->m_dispatcher : nullptr;
}

AnimationGroup* Entity::getAnimationGroup() const {
    return m_controller != nullptr ? m_controller->m_animationGroup : nullptr;
}

FramePlayer* Entity::getFramePlayer() const { return m_controller != nullptr ? m_controller->m_framePlayer : nullptr; }

int Entity::getStateName() const {
    if (m_controller == nullptr) return 0;
    return m_controller->m_curState;
}

void Entity::setActId(int actId, int startFrame) {
    if (m_controller != nullptr) m_controller->setNextFrameActId(actId, startFrame, false);
}

void Entity::setActName(const std::string& name, int startFrame) {
    AnimationGroup* group = getAnimationGroup();
    if (group == nullptr) return;
    if (AnimationAct* act = group->getAnimationDataByName(name)) setActId(act->m_actId, startFrame);
}

const std::string& Entity::getActName() const {
    static const std::string none;
    return m_controller != nullptr ? m_controller->getActName() : none;
}

int Entity::getActId() const {
    FramePlayer* player = getFramePlayer();
    return player != nullptr ? player->m_actId : 0;
}

AbstractKeyFrame* Entity::getCurAbstractKeyFrame() const {
    if (m_controller == nullptr || getActName().empty()) return nullptr;
    return m_controller->getCurAbstractFrame();
}

void Entity::setToFrame(int frame) {
    if (FramePlayer* player = getFramePlayer()) player->setCurFrame(frame);
}

void Entity::perfrom(int actId, bool loop) {
    if (m_controller == nullptr) return;
    m_controller->m_perfromActId = actId;
    m_controller->m_perfromLoop = loop ? 1 : 0;
    changeState(3);
}

// Returns 0 when the name is known, even if changeState then refuses, and -1 when there is no
// group or no such action.
int Entity::perfrom(const std::string& name, bool loop) {
    AnimationGroup* group = getAnimationGroup();
    AnimationAct* act = group != nullptr ? group->getAnimationDataByName(name) : nullptr;
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: %p", "perfrom", __LINE__, static_cast<void*>(act));
    if (act == nullptr) return -1;
    perfrom(act->m_actId, loop);
    return 0;
}

bool Entity::isPerfromLoop() const { return m_controller != nullptr && m_controller->m_perfromLoop != 0; }

int Entity::changeState(int toState) {
    EntityController* entityController = m_controller;
    GAME_ASSERT(entityController);
    GAME_ASSERT(toState >= 1 && toState <= 6);
    // Nothing is entered here; the request waits in m_nextState, where the higher number wins.
    // With 5 pending, asking for 3 checks 5 again and returns 1 if that passes; with 2 pending,
    // asking for 4 replaces it once 4 passes. A refused check returns 0 and leaves the pending
    // state as it was.
    int candidate = toState;
    if (entityController->m_nextState != 0 && entityController->m_nextState >= toState)
        candidate = entityController->m_nextState;
    EnityState* state = entityController->getState(candidate);
    if (state == nullptr || !state->CheckFromEntityState(entityController)) return 0;
    entityController->m_nextState = candidate;
    return 1;
}

void Entity::onEnterFrame() {
    if (m_controller != nullptr) m_controller->onEnterFrame();
}

void Entity::nextFrameLogic() {
    if (m_safeFrame > 0) {
        --m_safeFrame;
        if (m_safeFrame <= 0) m_safeFrame = 0;
    }
    if (m_waitFrame > 0) {
        --m_waitFrame;
        // A wait of 3 stops two calls (3 to 2, 2 to 1); the third reaches 0 and goes on to the
        // animation step.
        if (m_waitFrame > 0) return;
        m_waitFrame = 0;
    }
    if (m_numbFrame >= 1) --m_numbFrame;
    FramePlayer* player = getFramePlayer();
    if (player != nullptr && !player->m_linked) player->runFrame();
}

bool Entity::moveAllowed(float x, float z) {
    // With the check switched off or no map set, any step passes. A refused one is announced as
    // event 12, and the callers then leave x and z unchanged.
    if (m_checkWalk == 0) return true;
    MapManager* map = IMapInterFace::mapManager;
    if (map == nullptr || map->checkEnabel(getPixPosX(), getPixPosZ(), x, z)) return true;
    if (TEventDispathcher* dispatcher = getEventDispathcher()) dispatcher->dispatchEventWith(kEventMoveRefused);
    return false;
}

void Entity::setPixPosXZ(float x, float z) {
    if (!moveAllowed(x, z)) return;
    m_holder->setPosition(x, z);
    // A smaller z gives a higher order and so stands in front: z = 250.5 gives 749.5, cut to 749.
    setDepthOrder(m_holder, static_cast<int>(std::trunc(1000 - z)));
}

void Entity::setPixPosXY(float x, float y) {
    // The map can refuse x alone; the height is written either way, and so it is in setPixPosXYZ.
    // z is unchanged, so the depth order needs no update.
    if (moveAllowed(x, getPixPosZ())) m_holder->setPositionX(x);
    m_heightNode->setPositionY(y);
}

void Entity::setPixPosXYZ(float x, float y, float z) {
    setPixPosXZ(x, z);
    m_heightNode->setPositionY(y);
}

float Entity::getPixPosX() const { return m_holder->getPositionX(); }
float Entity::getPixPosZ() const { return m_holder->getPositionY(); }
float Entity::getPixPosY() const { return m_heightNode->getPositionY(); }
cocos2d::Vec2 Entity::getPixPosXZ() const { return cocos2d::Vec2(getPixPosX(), getPixPosZ()); }

void Entity::setSpeedX(float v) { m_gravity->applySpeedX(v); }
void Entity::setSpeedZ(float v) { m_gravity->applySpeedZ(v); }
void Entity::setSpeedY(float v) { m_gravity->applyForceY(v); }
float Entity::getSpeedX() const { return m_gravity->getSpeedX(); }
float Entity::getSpeedY() const { return m_gravity->getSpeedY(); }
float Entity::getSpeedZ() const { return m_gravity->getSpeedZ(); }

void Entity::moveByDir(int dir) {
    AnimationGroup* group = getAnimationGroup();
    float speed = group != nullptr ? group->m_config.movespeed : 0;
    if (m_judge != nullptr) speed += m_judge->m_moveSpeedAdd;
    speed *= getModeSize();
    // A negative m_moveSpeedAdd could otherwise push the entity against its direction. With
    // movespeed 6, an addition of 2 and size 1.5 the speed is 12, so DIR_UP_LEFT gives x -12 and z
    // 6.
    if (speed < 0) speed = 0;
    const DirMove m = dirMove(dir);
    turnFaceByDir(dir);
    setSpeedX(speed * static_cast<float>(m.x));
    setSpeedZ(speed / 2 * static_cast<float>(m.z));
}

// Unlike moveByDir, leaves the facing and m_dir alone and ignores the judge's addition, so a skill
// can carry the entity backwards while it looks ahead.
void Entity::skillMove(int dir) {
    AnimationGroup* group = getAnimationGroup();
    const float speed = (group != nullptr ? group->m_config.movespeed : 0) * getModeSize();
    const DirMove m = dirMove(dir);
    setSpeedX(speed * static_cast<float>(m.x));
    setSpeedZ(speed / 2 * static_cast<float>(m.z));
}

void Entity::setWiatFrame(int n) {
    m_waitFrame = n;
    if (FramePlayer* player = getFramePlayer()) player->setWiatFrame(n);
}

void Entity::setModeSize(float scale) { m_holder->m_root->setScale(scale); }
float Entity::getModeSize() const { return m_heightNode->getScale(); }

float Entity::getRoleHpHeight() const {
    AnimationGroup* group = getAnimationGroup();
    return group != nullptr ? group->m_config.hpy : 0;
}

void Entity::turnFaceRight(bool right) {
    m_faceRight = right ? 1 : 0;
    m_dir = right ? DIR_RIGHT : DIR_LEFT;
    m_holder->m_root->setFaceRight(right);
}

void Entity::turnFaceByDir(int dir) {
    bool right = isFaceRight();
    if (dir == DIR_UP_RIGHT || dir == DIR_DOWN_RIGHT || dir == DIR_RIGHT) right = true;
    if (dir == DIR_UP_LEFT || dir == DIR_DOWN_LEFT || dir == DIR_LEFT) right = false;
    turnFaceRight(right);
    // Set after turnFaceRight(), which puts plain left or right into m_dir; the other order would
    // lose the up and down part. Straight up, straight down and unlisted codes keep the side faced
    // before.
    m_dir = dir;
}

void Entity::changeWing(int wingId) {
    if (m_judge != nullptr) m_judge->m_wingId = wingId;
    if (FramePlayer* player = getFramePlayer()) player->m_avatar->reset();
    // Written directly, so it replaces a pending state of any number and skips the check
    // changeState() makes.
    if (m_controller != nullptr) m_controller->m_nextState = 1;
}

void Entity::changeAvata(int avatarId, bool commonOnly) {
    const tagAvatarResSet* row = GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatarId);
    const std::string model = row != nullptr ? std::string(row->model, strnlen(row->model, sizeof(row->model))) : "";
    EntityManager* manager = IBattleInterface::entityManager;
    if (model.empty() || manager == nullptr || m_controller == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "avatar %d has no look to change to", avatarId);
        return;
    }
    AnimationGroup* group = manager->getDataCache()->GetRoleAnimation("role/" + model + ".mobile", commonOnly, true);
    if (group == nullptr) return;
    setData(group);
    m_controller->m_nextState = STATE_STAND;
}

int Entity::hitToEntity(int hitIndex, int hitGroup, Entity* target, const cocos2d::Rect& hitRect,
                        const cocos2d::Rect& defendRect) {
    FramePlayer* player = getFramePlayer();
    AnimationGroup* group = getAnimationGroup();
    if (target == nullptr || player == nullptr || group == nullptr) return 0;
    const int hits = player->getHitTimes(hitGroup, target);
    const toolData::actionDataSet::HitRectProperSetD* prop = group->getHitProperSetD(hitIndex);
    if (prop == nullptr) return 0;
    EntityJudge* targetJudge = target->m_judge;
    if (targetJudge != nullptr) {
        // Done before the two limits are tested, so a hit with this flag starts from 0 instead of
        // being refused for lift gathered earlier.
        if (prop->iscleanupspeedlimit()) {
            targetJudge->m_liftTotal = 0;
            targetJudge->m_attackLift = 0;
        }
        if (static_cast<float>(targetJudge->m_liftTotal) >= BattleConfig::yspeedLimit) return 0;
        if (targetJudge->m_attackLift >= 70 && prop->bindskillid() == 1) return 0;
    }
    const int extra = m_judge != nullptr ? m_judge->getMaxHitTime(prop->bindskillid()) : 0;
    // Compares the hits this group has already landed on this target: with maxhit 3 and one extra,
    // counts 0 to 3 pass and 4 is refused.
    if (hits >= prop->maxhit() + extra) return 0;
    const float depth = target->getPixPosZ() - getPixPosZ();
    // The reach differs by side: hitdepthin for a target at the same or a larger z, hitdepthout
    // for a smaller one. With 40 and 20, offsets from -20 to 40 pass, both ends included.
    if (depth >= 0 ? depth > prop->hitdepthin() : -depth > prop->hitdepthout()) return 0;
    // The hit point is the middle of the overlap: x ranges 0 to 100 and 60 to 160 give 60 to 100,
    // centre 80. Overlap itself is not tested; the caller has to pass rectangles that meet.
    const float left = largerOr2nd(hitRect.getMinX(), defendRect.getMinX());
    const float bottom = largerOr2nd(hitRect.getMinY(), defendRect.getMinY());
    const float right = smallerOr1st(hitRect.getMaxX(), defendRect.getMaxX());
    const float top = smallerOr1st(hitRect.getMaxY(), defendRect.getMaxY());
    cocos2d::Vec2 centre((left + right) * 0.5f, (bottom + top) * 0.5f);
    if (m_layer != nullptr) centre = m_layer->convertToNodeSpace(centre);
    if (target->hurtBy(this, prop, centre) != 1) return 0;
    // Counted after the target has accepted the hit, so a refused one uses up none of the
    // allowance.
    player->increaseEntityHitTime(hitGroup, target);
    return 1;
}

}  // namespace fightNS
