/*
 * Runs one entity's act and state, one update at a time. Requests wait in m_nextActId and
 * m_nextState, where -1 and 0 mean none; onEnterFrame() applies the act first, then the state,
 * runs the current state and hands the resulting key frame to excuseImage() and excuseAction().
 * Gravity and the run time manager come last. setActId() skips the queue and starts an act at
 * once.
 */
#include "EntityController.h"

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "Entity.h"
#include "EntityState.h"
#include "FramePlayer.h"
#include "GFrame.h"
#include "GravitySystem.h"
#include "ImageFrameInfo.h"
#include "RootInner.h"
#include "RunTimeManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "engine/SpriteFrame.h"

namespace fightNS {

EntityController::EntityController()
    : m_framePlayer(new FramePlayer(this)), m_dispatcher(TEventManager::createEventDsipathcer()),
      m_runTimeManager(new RunTimeManager(this)) {}

EntityController::~EntityController() {
    TEventManager::releaseEventDsipathcer(m_dispatcher);
    m_framePlayer->release();
    delete m_runTimeManager;
    if (m_animationGroup != nullptr) m_animationGroup->release();
}

void EntityController::setAnimationGroup(AnimationGroup* group) {
    if (group == m_animationGroup) return;
    // Retained before the old group is released, so a group kept alive only through the old one
    // survives the swap.
    if (group != nullptr) group->retain();
    if (m_animationGroup != nullptr) m_animationGroup->release();
    m_animationGroup = group;
}

EnityState* EntityController::getState(int number) const { return EntityStateManager::getInstance()->GetState(number); }

EnityState* EntityController::getCurrentState() const { return m_curState != 0 ? getState(m_curState) : nullptr; }

// The state's exit() must come before the numbers are zeroed, since getCurrentState() reads
// m_curState; zeroing afterwards also drops a state that exit() queued. The queued start frame and
// turn may keep old values: they are read only when m_nextActId is set, and setNextFrameActId()
// writes all three.
void EntityController::reset() {
    m_dispatcher->clearEvents(false);
    if (EnityState* state = getCurrentState()) state->exit(this);
    m_lastImageFrame = nullptr;
    m_nextState = m_curState = m_prevState = 0;
    m_framePlayer->reset();
    m_runTimeManager->reset();
    // A pooled entity lets go of its group, so a cleared battle's groups and their parses go.
    setAnimationGroup(nullptr);
    m_nextActId = -1;
    m_perfromLoop = 0;
    m_holdLastFrame = 0;
}

void EntityController::onEnterFrame() {
    if (m_nextActId != -1) {
        setActId(m_nextActId, m_nextActFrame);
        // Turned after the act has started, and relative to the facing at this moment, not at the
        // time of the request.
        if (m_nextActTurn != 0 && m_entity != nullptr)
            m_entity->turnFaceByDir(m_entity->isFaceRight() ? DIR_LEFT : DIR_RIGHT);
        m_nextActTurn = 0;
        m_nextActId = -1;
    }
    if (m_nextState != 0) {
        if (EnityState* current = getCurrentState()) current->exit(this);
        // Checked again because exit() may withdraw or replace the request: going from 2 to 5, an
        // exit() that sets 6 leads to previous 2, current 6.
        if (m_nextState != 0) {
            m_prevState = m_curState;
            m_curState = m_nextState;
            if (EnityState* state = getState(m_curState)) state->enter(this);
            // Cleared only after enter(), so a state requested inside enter() does not carry over
            // to the next update.
            m_nextState = 0;
        }
    }
    // Looked up afresh, so a state entered above already runs in this same update.
    if (EnityState* current = getCurrentState()) current->excuse(this);
    // Read after the state has run, since the state may have started another act. Without a key
    // frame, gravity and the run time manager are skipped too.
    AbstractKeyFrame* frame = m_framePlayer->getCurAbstractFrame();
    if (frame == nullptr) return;
    excuseImage(frame);
    excuseAction(frame);
    // Lowered after both calls, so an excuseAction() override can still see the flag.
    m_framePlayer->m_keyFrameEntered = false;
    // An entity held in a hit stop does not move by gravity, while the run time manager goes on.
    if (m_entity != nullptr && m_entity->getWaitFrame() <= 0) m_entity->m_gravity->updateFrame();
    m_runTimeManager->excuse();
}

void EntityController::setActId(int actId, int startFrame) {
    AnimationAct* act = m_animationGroup != nullptr ? m_animationGroup->getAnimationDataByActId(actId) : nullptr;
    // Tested before anything is touched, so a refused request leaves the playing act and its
    // sprites as they were.
    if (act == nullptr || act->getKeyFrameCount() == 0) {
        GameDebugger::sendLog("ACT_ERROR", 0xff0000, "ACT WRONG,%d", actId);
        return;
    }
    // Forgotten because the sprites are cleared next: restarting the same act on the same key
    // frame would otherwise look already drawn and stay empty.
    m_lastImageFrame = nullptr;
    if (m_entity != nullptr) m_entity->getHolder()->m_root->clearChildrens();
    m_framePlayer->playTarget(act);
    m_framePlayer->setCurFrame(startFrame);
    m_runTimeManager->reset();
}

void EntityController::setActName(const std::string& name, int startFrame) {
    AnimationAct* act = m_animationGroup != nullptr ? m_animationGroup->getAnimationDataByName(name) : nullptr;
    if (act == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d", "setActName", __LINE__);
        return;
    }
    // Goes through the id, so the check for an act without key frames applies to names as well.
    setActId(act->m_actId, startFrame);
}

// The latest request before the next update wins. Ending the hit stop here also lets gravity run
// again in that update.
void EntityController::setNextFrameActId(int actId, int startFrame, bool turn) {
    if (actId == 0 || actId == -1) return;
    m_nextActId = actId;
    m_nextActFrame = startFrame;
    m_nextActTurn = turn ? 1 : 0;
    if (m_entity != nullptr) m_entity->m_waitFrame = 0;
}

AbstractKeyFrame* EntityController::getCurAbstractFrame() const { return m_framePlayer->getCurAbstractFrame(); }

const std::string& EntityController::getActName() const { return m_framePlayer->m_actName; }

int EntityController::getMainLayer() const {
    AnimationAct* act = m_framePlayer->getAnimationData();
    return act != nullptr ? act->m_mainLayer : 0;
}

bool EntityController::hasActName(const std::string& name) const {
    return m_animationGroup != nullptr && m_animationGroup->getAnimationDataByName(name) != nullptr;
}

// Draws a key frame once, however many updates it lasts. Sprites are reused by layer index, and
// marking the used ones between resetUsing() and setDisableChild() singles out the rest: going
// from layers 1, 2, 3 to 1 and 3 leaves 2 unmarked.
void EntityController::excuseImage(AbstractKeyFrame* frame) {
    if (frame == m_lastImageFrame || m_entity == nullptr) return;
    // Recorded before the loop, so that an image still loading can take it back.
    m_lastImageFrame = frame;
    RootInner* root = m_entity->getHolder()->m_root;
    root->resetUsing();
    for (ImageFrameInfo* image : frame->m_images) {
        GFrame* item = root->getSpriteItem(image->m_layerIndex);
        if (item == nullptr) {
            item = root->createSpriteItem();
            root->addSpriteItem(item, image->m_layerIndex);
        }
        if (image->m_spriteFrame != nullptr) {
            item->setSpriteFrame(image->m_spriteFrame);
        } else if (!image->m_path.empty()) {
            m_lastImageFrame = nullptr;  // its texture is still loading: apply it again next update
        }
        item->m_isUsed = true;
        item->setAnchorPoint(cocos2d::Vec2(image->m_anchorX, image->m_anchorY));
        item->setTag(image->m_layerIndex);
        item->setPosition(image->m_x, image->m_y);
        item->setVisible(true);
    }
    root->setDisableChild();
}

}  // namespace fightNS
