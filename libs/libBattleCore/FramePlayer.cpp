/*
 * Moves an act's play head by whole frames and carries linked children along. runFrame turns the
 * play rate into a frame count, syncRunFrameCount applies it and calls nextKeyFrame once the
 * current key frame's range is passed, and loopCountIncreate ends a pass and rewinds. A child's
 * handlers can alter the child list, so walks that may run them use a retained copy. playTarget
 * supplies the act and the pooled hit records; both last until the next reset.
 */
#include "FramePlayer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "AbstractKeyFrame.h"
#include "ActHitData.h"
#include "AnimationAct.h"
#include "BindAvatar.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityManager.h"
#include "GravitySystem.h"
#include "IBattleInterface.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"

namespace fightNS {
namespace {

constexpr float kStep = 0.016666668f;
constexpr int kEventActEnded = 10;

// The children at this moment, kept alive: a child's end handling may free its entity, which
// unlinks it from the list being walked.
std::vector<FramePlayer*> snapshot(cocos2d::__Array* children) {
    std::vector<FramePlayer*> out;
    for (ssize_t i = 0; i < children->count(); ++i) {
        auto* child = static_cast<FramePlayer*>(children->getObjectAtIndex(static_cast<size_t>(i)));
        if (child == nullptr) break;
        child->retain();
        out.push_back(child);
    }
    return out;
}

void releaseAll(const std::vector<FramePlayer*>& players) {
    for (FramePlayer* p : players) p->release();
}

}  // namespace

FramePlayer::FramePlayer(EntityController* owner)
    : m_children(new cocos2d::__Array()), m_owner(owner), m_avatar(new BindAvatar(this)) {
    reset();
}

FramePlayer::~FramePlayer() {
    for (auto& record : m_hitRecords) ACT_HIT_POOL.freeObject(record.second);
    m_hitRecords.clear();
    m_children->removeAllObjects();
    m_children->release();
    delete m_avatar;
}

Entity* FramePlayer::ownerEntity() const { return m_owner != nullptr ? m_owner->m_entity : nullptr; }

// Does nothing unless a hit pass is listening through s_rectChanges. Callers run it before they
// move the head or swap the act, so that the pass can drop rectangles built from the old key
// frame.
void FramePlayer::keyFrameMayChange() const {
    if (Entity::s_rectChanges == nullptr) return;
    if (Entity* entity = ownerEntity()) entity->keyFrameChanged();
}

void FramePlayer::playTarget(AnimationAct* act) {
    keyFrameMayChange();
    // Also unlinks this player from its parent and children, so a link has to be made after
    // playTarget, not before.
    reset();
    m_act = act;
    Entity* entity = ownerEntity();
    // The reach of the act before does not bound this one's rectangles. (Without an act there
    // are none: a reach that bounds more stays right, so reset() need not say so.)
    if (entity != nullptr) entity->rectsChanged();
    if (act == nullptr) return;
    m_actName = act->m_name;
    m_actId = act->m_actId;
    if (entity != nullptr) entity->m_gravity->clearObjectMove();
    for (int id : act->m_hitGroups) {
        ActHitData* record = ACT_HIT_POOL.getObject();
        record->m_managerIndex = id;
        m_hitRecords[id] = record;
    }
    if (entity != nullptr) {
        // An effect ignores gravity whatever its act says; anything else falls unless the act's
        // data asks otherwise, and an act without data leaves gravity on.
        const bool fighter = entity->objectType != ENTITY_EFFECT;
        const bool ignore = act->m_data != nullptr && act->m_data->ignoregravity();
        entity->m_gravity->setIgnoringGravity(!(fighter && !ignore));
    }
}

void FramePlayer::setCurFrame(int frame) {
    keyFrameMayChange();
    if (m_act == nullptr) return;
    m_curFrame = frame;
    // The unsigned comparison catches negative frames too: with 20 total frames, 20 and -1 both
    // select the last key frame, while 19 is searched for below. m_curFrame keeps the requested
    // value either way, and a frame that no range covers leaves the key frame as it was.
    if (static_cast<unsigned>(frame) >= static_cast<unsigned>(m_act->m_totalFrames)) {
        m_curKeyFrame = m_act->getKeyFrameCount() - 1;
        return;
    }
    for (int i = 0; i < m_act->getKeyFrameCount(); ++i) {
        const AbstractKeyFrame* k = m_act->getKeyFrame(i);
        if (k->m_fromFrame <= frame && frame <= k->toFrame()) {
            m_curKeyFrame = i;
            return;
        }
    }
}

void FramePlayer::runFrame() {
    keyFrameMayChange();
    if (m_act == nullptr || m_paused || m_act->getKeyFrameCount() == 0) return;
    // Time short of a whole frame is carried over: at rate 0.5 the first step yields n = 0 and
    // keeps half a step, the second yields n = 1 and keeps nothing.
    const float x = m_remainder + m_playRate * kStep;
    const int n = static_cast<int>(x / kStep);
    m_remainder = x - static_cast<float>(n) * kStep;
    // Hits of the finished pass are dropped only at the next run, so they can still be read after
    // the wrap, and the new pass counts from zero.
    if (m_restartPending) {
        resetActData();
        m_curKeyFrame = 0;
        m_restartPending = false;
    }
    syncRunFrameCount(n);
}

void FramePlayer::syncRunFrameCount(int frames) {
    if (m_act == nullptr) return;
    const AbstractKeyFrame* k = getCurAbstractFrame();
    // Counted in 64 bits: a play head placed far past the act's end still wraps into it.
    const int64_t wide = static_cast<int64_t>(m_curFrame) + frames;
    const int f = static_cast<int>(std::clamp<int64_t>(wide, INT_MIN, INT_MAX));
    if (k != nullptr && f > k->toFrame()) {
        // Set before nextKeyFrame(), because the end of the act rewinds m_curFrame to 1 there. One
        // call moves this player on by a single key frame: with 20 total frames and ranges 1 to 3
        // and 4 to 5, five frames from frame 1 lead to 6 but only into the second range.
        m_curFrame = m_act->m_totalFrames > 0 ? static_cast<int>(wide % m_act->m_totalFrames) : f;
        nextKeyFrame();
    } else {
        m_curFrame = f;
        linkKeepFrame();
    }
    if (m_children->count() == 0) return;
    std::vector<FramePlayer*> children = snapshot(m_children);
    for (FramePlayer* child : children)
        if (child->m_linkType == LINK_TYPE_FRAME && child->m_parent == this) child->syncRunFrameCount(frames);
    releaseAll(children);
}

void FramePlayer::nextKeyFrame() {
    keyFrameMayChange();
    if (m_act == nullptr) return;
    if (m_children->count() > 0) {
        std::vector<FramePlayer*> children = snapshot(m_children);
        for (FramePlayer* child : children)
            if (child->m_linkType == LINK_TYPE_KEYFRAME && child->m_parent == this) child->nextKeyFrame();
        releaseAll(children);
    }
    ++m_curKeyFrame;
    if (m_curKeyFrame < m_act->getKeyFrameCount()) {
        m_keyFrameEntered = true;
        return;
    }
    m_restartPending = true;
    // Back in range before loopCountIncreate(), whose calls must not see an index past the last
    // key frame.
    m_curKeyFrame = m_act->getKeyFrameCount() - 1;
    loopCountIncreate();
}

void FramePlayer::loopCountIncreate() {
    keyFrameMayChange();
    ++m_loopCount;
    if (m_children->count() > 0) {
        std::vector<FramePlayer*> children = snapshot(m_children);
        for (FramePlayer* child : children) child->loopCountIncreate();
        m_children->removeAllObjects();
        releaseAll(children);
    }
    m_keyFrameEntered = true;
    m_curKeyFrame = 0;
    m_curFrame = 1;
    // Sent last, because a listener that starts another act here would otherwise have its fresh
    // head overwritten by the lines above.
    if (m_playType == 0 && m_owner != nullptr && m_owner->m_dispatcher != nullptr)
        m_owner->m_dispatcher->dispatchEventWith(kEventActEnded, ownerEntity());
}

void FramePlayer::linkKeepFrame() {
    m_keyFrameEntered = false;
    // Walks the live list without a copy, as clearing the flag runs no handlers; children of both
    // link types are reached.
    for (ssize_t i = 0; i < m_children->count(); ++i)
        static_cast<FramePlayer*>(m_children->getObjectAtIndex(static_cast<size_t>(i)))->linkKeepFrame();
}

// Empties the records but keeps them for the next pass; m_landedHits is left alone and runs on
// until reset().
void FramePlayer::resetActData() {
    for (auto& record : m_hitRecords) record.second->m_hits.clear();
}

AbstractKeyFrame* FramePlayer::getCurAbstractFrame() const {
    if (m_act == nullptr) return nullptr;
    return m_act->getKeyFrame(m_curKeyFrame);
}

bool FramePlayer::isLastKeyFrame() const {
    // An act without key frames can leave -1 as the index, which equals count - 1; the count test
    // rules that out.
    return m_act != nullptr && m_act->getKeyFrameCount() > 0 && m_curKeyFrame == m_act->getKeyFrameCount() - 1;
}

void FramePlayer::addFramePlayer(FramePlayer* child, int linkType) {
    if (child == nullptr || child == this) return;
    m_children->addObject(child);
    child->m_parent = this;
    child->m_linked = true;
    child->m_linkType = linkType;
}

void FramePlayer::removeFramePlayer(FramePlayer* child) { m_children->removeObject(child); }

void FramePlayer::freeEntity() {
    // Cleared first, so that a reset of this player while its entity is freed does not reach back
    // into the parent's list.
    m_parent = nullptr;
    Entity* entity = ownerEntity();
    if (entity == nullptr) return;
    if (EntityManager* manager = IBattleInterface::entityManager) manager->freeEnity(entity);
    else entity->reset();
}

int FramePlayer::getHitTimes(int groupId, Entity* target) const {
    auto it = m_hitRecords.find(groupId);
    return it != m_hitRecords.end() ? it->second->getHitTimes(target) : 0;
}

int FramePlayer::increaseEntityHitTime(int groupId, Entity* target) {
    auto it = m_hitRecords.find(groupId);
    if (it == m_hitRecords.end()) return m_landedHits;
    it->second->hitToEntity(target);
    return ++m_landedHits;
}

void FramePlayer::setWiatFrame(int steps) {
    for (ssize_t i = 0; i < m_children->count(); ++i) {
        auto* child = static_cast<FramePlayer*>(m_children->getObjectAtIndex(static_cast<size_t>(i)));
        if (Entity* entity = child->ownerEntity()) entity->setWiatFrame(steps);
    }
}

void FramePlayer::debugFrame() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "playTarget:%p", static_cast<void*>(m_act));
    GameDebugger::sendLog("cocos2d-x debug info", 0, "curFrame:%d,curKeyFrame:%d,actName:%s", m_curFrame,
                          m_curKeyFrame, m_actName.c_str());
}

void FramePlayer::reset() {
    keyFrameMayChange();
    for (auto& record : m_hitRecords) ACT_HIT_POOL.freeObject(record.second);
    m_hitRecords.clear();
    m_avatar->reset();
    m_landedHits = 0;
    m_absorbedHits = 0;
    m_remainder = 0;
    m_playRate = 1.0f;
    m_curFrame = 1;
    m_curKeyFrame = 0;
    m_loopCount = 0;
    m_actName.clear();
    m_playType = 0;
    m_act = nullptr;
    m_linkType = LINK_TYPE_NONE;
    m_keyFrameEntered = true;
    m_paused = false;
    m_linked = false;
    m_restartPending = false;
    if (m_children->count() > 0) {
        std::vector<FramePlayer*> children = snapshot(m_children);
        for (FramePlayer* child : children) child->freeEntity();
        m_children->removeAllObjects();
        releaseAll(children);
    }
    if (m_parent != nullptr) {
        // Unlinking comes last, as the parent's list gives up its reference to this player,
        // perhaps the final one.
        FramePlayer* parent = m_parent;
        m_parent = nullptr;
        parent->removeFramePlayer(this);
    }
}

}  // namespace fightNS
