#include "HitTestManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "BattleBufManager.h"
#include "Entity.h"
#include "EntityAction.h"
#include "EntityController.h"
#include "EntityList.h"
#include "EntityManager.h"
#include "FramePlayer.h"
#include "RootInner.h"
#include "ToolDataRules.h"
#include "comm/GameAssert.h"
#include "engine/Mat4.h"

namespace fightNS {

namespace {

// A set lands in a rectangle list by the code it carries, so a damaged role file can put a set
// of another kind there (its load says so); such a set is not read as rectangles.
template <class Set>
const Set* setAt(cocos2d::__Array* list, size_t i) {
    return dynamic_cast<const Set*>(list->getObjectAtIndex(i));
}

// The bounding box of the rectangle's four corners after the transform.
cocos2d::Rect transformRect(const cocos2d::Rect& r, const cocos2d::Mat4& m) {
    const cocos2d::Vec2 corners[4] = {
        m.transformPoint(cocos2d::Vec2(r.getMinX(), r.getMinY())), m.transformPoint(cocos2d::Vec2(r.getMaxX(), r.getMinY())),
        m.transformPoint(cocos2d::Vec2(r.getMinX(), r.getMaxY())), m.transformPoint(cocos2d::Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const cocos2d::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return cocos2d::Rect(minX, minY, maxX - minX, maxY - minY);
}

cocos2d::Rect toWorld(const flash::geom::RectangleD& rect, float scale, const cocos2d::Mat4& bodyToWorld) {
    const toolData::ScaledRect local = toolData::scaledRect(rect, scale);
    return transformRect(cocos2d::Rect(local.x, local.y, local.width, local.height), bodyToWorld);
}

// A node's place in its parent holds only these six entries of its matrix (x' = a x + c y + tx,
// y' = b x + d y + ty); the rest stay those of the identity.
struct Affine {
    float a, b, c, d, tx, ty;
};

Affine affineOf(const cocos2d::Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }

// Zero times a finite number is zero; times infinity or NaN it is NaN.
bool isFinite(const Affine& t) {
    return 0.0f * t.a + 0.0f * t.b + 0.0f * t.c + 0.0f * t.d + 0.0f * t.tx + 0.0f * t.ty == 0.0f;
}

// parent * child with the sums in the order of the full 4x4 product, so the entries come out
// bit for bit the same: the terms left out are zero products, and adding a zero to these sums
// changes nothing while every entry is finite.
Affine compose(const Affine& p, const Affine& t) {
    return {0.0f + p.a * t.a + p.c * t.b,          0.0f + p.b * t.a + p.d * t.b,
            0.0f + p.a * t.c + p.c * t.d,          0.0f + p.b * t.c + p.d * t.d,
            0.0f + p.a * t.tx + p.c * t.ty + p.tx, 0.0f + p.b * t.tx + p.d * t.ty + p.ty};
}

// The body node's node-to-world transform, folded in six entries instead of sixteen. A number
// that is not finite anywhere in the chain leaves one in the folded result (a product or sum
// with it is never finite again); such a chain takes the full product, where a zero times it
// spreads into the other entries.
cocos2d::Mat4 bodyToWorld(const Entity& entity) {
    const cocos2d::Node* body = entity.m_bodyNode;
    Affine t = affineOf(body->getNodeToParentTransform());
    for (const cocos2d::Node* p = body->getParent(); p != nullptr; p = p->getParent())
        t = compose(affineOf(p->getNodeToParentTransform()), t);
    if (!isFinite(t)) return body->getNodeToWorldTransform();
    cocos2d::Mat4 m;
    m.m[0] = t.a;
    m.m[1] = t.b;
    m.m[4] = t.c;
    m.m[5] = t.d;
    m.m[12] = t.tx;
    m.m[13] = t.ty;
    return m;
}

// Widens [minX, maxX] by the rectangle; a rectangle without a number for an x edge meets
// every other (the engine's test compares and finds no gap), so it leaves the span unbounded.
void widen(const cocos2d::Rect& r, float& minX, float& maxX, bool& unbounded) {
    const float lo = r.getMinX(), hi = r.getMaxX();
    if (std::isnan(lo) || std::isnan(hi)) unbounded = true;
    minX = std::min(minX, lo);
    maxX = std::max(maxX, hi);
}

// Asks for the cache lines of [p, p + bytes) without waiting for them.
void prefetchLines(const void* p, size_t bytes) {
    const char* c = static_cast<const char*>(p);
    for (size_t off = 0; off < bytes; off += 64) __builtin_prefetch(c + off);
    __builtin_prefetch(c + bytes - 1);
}

// What bodyToWorld reads of a node: its parent link, place, scale and cached transform, which
// sit together from the parent link on.
void prefetchNode(const cocos2d::Node* node) {
    if (node == nullptr) return;
    __builtin_prefetch(node);
    prefetchLines(&node->getPosition(), 104);
}

// The reach check of a build reads the fighter and its holder's parent link, each a likely
// cache miss when the battle is large; asked for a few fighters ahead, those misses overlap
// instead of following one another.
void prefetchAhead(const std::vector<Entity*>& listed, size_t i) {
    const size_t n = listed.size();
    if (i + 8 < n && listed[i + 8] != nullptr) prefetchLines(listed[i + 8], sizeof(Entity));
    if (i + 4 < n && listed[i + 4] != nullptr) __builtin_prefetch(listed[i + 4]->m_holder);
}

// Runs a few places ahead of a pass over the list, asking for the memory of the fighters the
// pass is about to reach: the fighter four ahead, and what the one two ahead points to (its
// controller, motion, judge, holder and height node), so a fighter's misses overlap the work on the ones
// before it. Only where the pass will be matters: an end reached stays the end.
class PassLookahead {
public:
    explicit PassLookahead(EntityList& list) : end_(list.end()), near_(list.begin()), far_(list.begin()) {
        for (int i = 0; i < 2; ++i) advance(near_);
        for (int i = 0; i < 4; ++i) advance(far_);
    }
    void next() {
        if (far_ != end_ && *far_ != nullptr) prefetchLines(*far_, sizeof(Entity));
        if (near_ != end_ && *near_ != nullptr) {
            const Entity& e = **near_;
            if (e.m_controller != nullptr) prefetchLines(e.m_controller, 128);
            __builtin_prefetch(e.m_gravity);
            __builtin_prefetch(e.m_judge);
            prefetchNode(e.m_holder);
            prefetchNode(e.m_heightNode);
        }
        advance(near_);
        advance(far_);
    }

private:
    void advance(EntityList::iterator& it) const {
        if (it != end_) ++it;
    }
    EntityList::iterator end_, near_, far_;
};

constexpr int kInvincibility = 1;

// Builds by every manager are numbered together, so an entity's stamp names one build.
uint64_t g_builds = 0;

// The pass hears of changes for its whole length; a pass run inside another (from a hit's
// listener) has its own and gives the outer one back.
class ChangesHeard {
public:
    explicit ChangesHeard(std::vector<Entity*>& changes) : outer_(Entity::s_rectChanges) {
        Entity::s_rectChanges = &changes;
    }
    ~ChangesHeard() { Entity::s_rectChanges = outer_; }
    ChangesHeard(const ChangesHeard&) = delete;
    ChangesHeard& operator=(const ChangesHeard&) = delete;

private:
    std::vector<Entity*>* outer_;
};

static_assert(sizeof(Affine) == sizeof(Entity::HitReach::anchorWorld), "a reach keeps a whole place");

// The farthest a rectangle's corner lies from the origin along either axis: |x| and |x + w|
// are both within |x| + |w|, and so on for y.
double cornerExtent(const flash::geom::RectangleD& r) {
    const double e = std::max(std::fabs(double{r.x()}) + std::fabs(double{r.width()}),
                              std::fabs(double{r.y()}) + std::fabs(double{r.height()}));
    return std::isnan(e) ? std::numeric_limits<double>::infinity() : e;
}

// Widens `extent` by every rectangle of the list's sets of one kind, read as the build reads
// them; true when there is one.
template <class Set>
bool widenBySets(cocos2d::__Array* sets, double& extent) {
    bool any = false;
    for (size_t i = 0; sets != nullptr && i < static_cast<size_t>(sets->count()); ++i) {
        const Set* set = setAt<Set>(sets, i);
        const auto* data = set != nullptr ? set->getData() : nullptr;
        if (data == nullptr) continue;
        for (const auto& r : data->rects()) {
            any = true;
            extent = std::max(extent, cornerExtent(r));
        }
    }
    return any;
}

// What the act's key frames hold, read once.
const AnimationAct::RectReach& actReach(const AnimationAct& act) {
    AnimationAct::RectReach& reach = act.m_rectReach;
    if (reach.known) return reach;
    reach = AnimationAct::RectReach{};
    for (int k = 0; k < act.getKeyFrameCount(); ++k) {
        const AbstractKeyFrame* frame = act.getKeyFrame(k);
        if (frame == nullptr) continue;
        reach.hits = widenBySets<FrameHitRectSet>(frame->hitRects, reach.extent) || reach.hits;
        reach.defends = widenBySets<FrameDefendRectSet>(frame->m_defendRects, reach.extent) || reach.defends;
    }
    reach.known = true;
    return reach;
}

// The span from the body's world x and the half width about it. The margin is far wider than
// the rounding of the build's float sums (and of `spread`, the size of the terms a moved
// place was added with), so a built span never leaves it; a span whose numbers do not fit a
// float (or are none) is unbounded, as a built one would be.
void setSpan(Entity::HitReach& reach, double x, double halfWidth, double spread) {
    const double margin = 1e-4 * (std::fabs(x) + halfWidth + spread) + 1e-2;
    const double lo = x - halfWidth - margin, hi = x + halfWidth + margin;
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    reach.unbounded = !(lo >= -kFloatMax) || !(hi <= kFloatMax);
    reach.minX = reach.unbounded ? 0.0f : static_cast<float>(lo);
    reach.maxX = reach.unbounded ? 0.0f : static_cast<float>(hi);
}

// The span along x that every rectangle the entity's act can give lies within, through the
// body's transform as the build takes it.
void workOutReach(const Entity& entity, Entity::HitReach& reach) {
    reach.minX = reach.maxX = 0;
    reach.hits = reach.defends = reach.unbounded = false;
    const FramePlayer* player = entity.getFramePlayer();
    if (player == nullptr || player->m_act == nullptr || entity.getActName().empty()) return;
    const AnimationAct::RectReach& act = actReach(*player->m_act);
    reach.hits = act.hits;
    reach.defends = act.defends;
    if (!act.hits && !act.defends) return;
    const cocos2d::Mat4 m = bodyToWorld(entity);
    const double local = std::fabs(double{entity.getModeSize()}) * act.extent;
    reach.bodyX = m.m[12];
    reach.halfWidth = (std::fabs(double{m.m[0]}) + std::fabs(double{m.m[4]})) * local;
    reach.placeX = entity.m_holder->getPosition().x;
    reach.placeY = entity.m_holder->getPosition().y;
    setSpan(reach, reach.bodyX, reach.halfWidth, 0);
    // A local corner beyond a float is infinite in the build, and times a zero it is NaN.
    if (!(local <= std::numeric_limits<float>::max())) reach.unbounded = true;
}

// The reach of a fighter whose holder alone moved: its place enters the body's world x as a
// sum through the holder's parent, the rest stays.
void shiftReach(const Entity& entity, Entity::HitReach& reach) {
    Affine parent;
    std::memcpy(&parent, reach.anchorWorld, sizeof(parent));
    const double dx = double{entity.m_holder->getPosition().x} - reach.placeX;
    const double dy = double{entity.m_holder->getPosition().y} - reach.placeY;
    const double shift = parent.a * dx + parent.c * dy;
    setSpan(reach, reach.bodyX + shift, reach.halfWidth, std::fabs(parent.a * dx) + std::fabs(parent.c * dy));
}

// An entity without buffs is open to hits.
bool isInvincible(const Entity& entity) {
    const BattleBufManager* buffs = entity.getBufManager();
    return buffs != nullptr && buffs->getBattleBuf(kInvincibility) != nullptr;
}

// The rules that keep a target out of an attacker's reach before any rectangle is looked at.
bool mayStrike(const Entity& attacker, const Entity& target) {
    if (&target == &attacker || attacker.m_active == 0 || target.m_active == 0) return false;
    if (isInvincible(target) || !EntityManager::checkCanAttack(attacker.m_camp, target.m_camp)) return false;
    return target.m_safeFrame <= 0;
}

}  // namespace

cocos2d::Rect HitTestManager::worldRect(const Entity& entity, float x, float y, float width, float height) {
    flash::geom::RectangleD rect;
    rect.set_x(x);
    rect.set_y(y);
    rect.set_width(width);
    rect.set_height(height);
    return toWorld(rect, entity.getModeSize(), bodyToWorld(entity));
}

void HitTestManager::buildRects(const Entity& entity, RectStore& store, WorldRects& out) {
    out.hitBegin = out.hitEnd = static_cast<uint32_t>(store.hits.size());
    out.defendBegin = out.defendEnd = static_cast<uint32_t>(store.defends.size());
    constexpr float kInf = std::numeric_limits<float>::infinity();
    out.hitMinX = out.defendMinX = kInf;
    out.hitMaxX = out.defendMaxX = -kInf;
    out.hitUnbounded = out.defendUnbounded = false;
    AbstractKeyFrame* frame = entity.getCurAbstractKeyFrame();
    if (frame == nullptr) return;
    cocos2d::__Array* hitSets = frame->hitRects;
    cocos2d::__Array* defendSets = frame->m_defendRects;
    // A frame without rectangle sets needs nothing of the fighter's nodes.
    if ((hitSets == nullptr || hitSets->count() == 0) && (defendSets == nullptr || defendSets->count() == 0)) return;
    const float scale = entity.getModeSize();
    const cocos2d::Mat4 transform = bodyToWorld(entity);
    if (hitSets != nullptr) {
        for (size_t h = 0; h < static_cast<size_t>(hitSets->count()); ++h) {
            const FrameHitRectSet* hitSet = setAt<FrameHitRectSet>(hitSets, h);
            if (hitSet == nullptr) continue;
            const kfs::FrameHitRectSetD* fhr = hitSet->getData();
            GAME_ASSERT(fhr);
            for (const auto& r : fhr->rects()) {
                store.hits.push_back({toWorld(r, scale, transform), fhr->hitrectproperidex(), fhr->manageridx()});
                widen(store.hits.back().rect, out.hitMinX, out.hitMaxX, out.hitUnbounded);
            }
        }
    }
    if (defendSets != nullptr) {
        for (size_t d = 0; d < static_cast<size_t>(defendSets->count()); ++d) {
            const FrameDefendRectSet* defendSet = setAt<FrameDefendRectSet>(defendSets, d);
            if (defendSet == nullptr) continue;
            const kfs::FrameDefendRectSetD* fdr = defendSet->getData();
            if (fdr == nullptr) continue;
            for (const auto& dr : fdr->rects()) {
                store.defends.push_back(toWorld(dr, scale, transform));
                widen(store.defends.back(), out.defendMinX, out.defendMaxX, out.defendUnbounded);
            }
        }
    }
    out.hitEnd = static_cast<uint32_t>(store.hits.size());
    out.defendEnd = static_cast<uint32_t>(store.defends.size());
}

void HitTestManager::updateHitTest(EntityList& entities, float) {
    for (int step = 0; step < m_manager.m_stepCount; ++step) {
        PassLookahead advancing(entities);
        for (auto it = entities.begin(); it != entities.end(); ++it) {
            advancing.next();
            if ((*it)->m_active != 0) (*it)->nextFrameLogic();
        }
        hitTestPass(entities);
        PassLookahead updating(entities);
        for (auto it = entities.begin(); it != entities.end(); ++it) {
            updating.next();
            if ((*it)->m_active != 0) (*it)->onEnterFrame();
        }
    }
}

void HitTestManager::hitTestPass(EntityList& entities) {
    m_pairsTested = 0;
    m_rectsBuilt = 0;
    m_stale = true;
    ChangesHeard heard(m_changes);
    size_t index = 0;
    for (auto it = entities.begin(); it != entities.end(); ++it, ++index) {
        // The reach tells a fighter without hit boxes before its own memory is touched.
        if (!m_stale && index < m_listed.size() && !m_reach[index].hits) continue;
        if ((*it)->m_active != 0) sweepAttack(entities, index);
    }
}

void HitTestManager::sweepBuild(EntityList& entities) {
    const bool sameList = entities.size() == m_listed.size() && std::equal(m_listed.begin(), m_listed.end(), entities.begin());
    if (!sameList) m_listed.assign(entities.begin(), entities.end());
    m_rects.resize(m_listed.size());
    m_reach.resize(m_listed.size());
    m_built.assign(m_listed.size(), 0);
    m_store.hits.clear();
    m_store.defends.clear();
    m_anchors.clear();
    m_changes.clear();
    m_build = ++g_builds;
    m_listedTwice = false;
    m_builtAppends = entities.appends();
    for (size_t i = 0; i < m_listed.size(); ++i) {
        prefetchAhead(m_listed, i);
        Entity* entity = m_listed[i];
        GAME_ASSERT(entity);
        if (entity->m_rectBuild == m_build) m_listedTwice = true;
        entity->m_rectSlot = static_cast<uint32_t>(i);
        entity->m_rectBuild = m_build;
        refreshReach(i);
    }
    sortDefenders(sameList);
    m_stale = false;
}

void HitTestManager::refreshChanged(EntityList& entities) {
    // Slots hold while the list only grew at its end and no entity sits in two of them.
    const uint64_t added = entities.appends() - m_builtAppends;
    if (m_listedTwice || m_listed.size() + added != entities.size()) {
        sweepBuild(entities);
        return;
    }
    if (added > 0) {
        auto it = entities.end();
        std::advance(it, -static_cast<std::ptrdiff_t>(added));
        for (; it != entities.end(); ++it) {
            Entity* entity = *it;
            GAME_ASSERT(entity);
            if (entity->m_rectBuild == m_build) {
                sweepBuild(entities);
                return;
            }
            entity->m_rectSlot = static_cast<uint32_t>(m_listed.size());
            entity->m_rectBuild = m_build;
            m_listed.push_back(entity);
            m_rects.emplace_back();
            m_reach.emplace_back();
            m_built.push_back(0);
            m_changes.push_back(entity);
        }
        m_builtAppends = entities.appends();
    }
    m_changed.resize(m_listed.size(), 0);
    m_changedSlots.clear();
    for (Entity* entity : m_changes) {
        // One not listed in this build is nobody's target here.
        if (entity->m_rectBuild != m_build) continue;
        const size_t slot = entity->m_rectSlot;
        if (m_changed[slot] != 0) continue;
        m_changed[slot] = 1;
        m_changedSlots.push_back(slot);
    }
    m_changes.clear();
    if (m_changedSlots.empty()) return;
    for (size_t slot : m_changedSlots) {
        m_changed[slot] = 0;
        m_built[slot] = 0;
        refreshReach(slot);
    }
    sortDefenders(true);
}

bool HitTestManager::spansMeet(const WorldRects& hits, const WorldRects& defends) {
    if (!hits.hasHits() || !defends.hasDefends()) return false;
    if (hits.hitUnbounded || defends.defendUnbounded) return true;
    return defends.defendMinX <= hits.hitMaxX && defends.defendMaxX >= hits.hitMinX;
}

const float* HitTestManager::anchorWorld(const cocos2d::Node* anchor) {
    for (const AnchorPlace& place : m_anchors)
        if (place.node == anchor) return place.world;
    Affine t{1, 0, 0, 1, 0, 0};
    for (const cocos2d::Node* p = anchor; p != nullptr; p = p->getParent())
        t = compose(affineOf(p->getNodeToParentTransform()), t);
    m_anchors.push_back({anchor, {}});
    std::memcpy(m_anchors.back().world, &t, sizeof(t));
    return m_anchors.back().world;
}

void HitTestManager::refreshReach(size_t index) {
    Entity& entity = *m_listed[index];
    if (entity.m_active == 0) {
        m_reach[index] = Reach{};
        return;
    }
    Entity::HitReach& reach = entity.m_hitReach;
    const cocos2d::Node* anchor = entity.m_holder->getParent();
    const float* world = anchorWorld(anchor);
    const bool sameAnchor = reach.anchor == anchor && std::memcmp(reach.anchorWorld, world, sizeof(reach.anchorWorld)) == 0;
    // One unbounded may have had a place without a number; one reaching nothing has no span.
    if (reach.stale || !sameAnchor || (reach.shifted && reach.unbounded)) {
        workOutReach(entity, reach);
        reach.anchor = anchor;
        std::memcpy(reach.anchorWorld, world, sizeof(reach.anchorWorld));
        reach.stale = false;
    } else if (reach.shifted && (reach.hits || reach.defends)) {
        shiftReach(entity, reach);
    }
    reach.shifted = false;
    m_reach[index] = {reach.minX, reach.maxX, reach.hits, reach.defends, reach.unbounded};
}

void HitTestManager::build(size_t index) {
    if (m_built[index] != 0) return;
    m_built[index] = 1;
    const Entity& entity = *m_listed[index];
    if (entity.m_active == 0) {
        m_rects[index] = WorldRects{};
        return;
    }
    buildRects(entity, m_store, m_rects[index]);
    ++m_rectsBuilt;
}

bool HitTestManager::isBoundedDefender(size_t index) const {
    const Reach& reach = m_reach[index];
    return reach.defends && !reach.unbounded;
}

void HitTestManager::sortDefenders(bool sameList) {
    // Fighters move little between builds: the last order, refilled with the new spans, is
    // nearly sorted, and an insertion sort puts it right in about one pass. Which of two equal
    // starts comes first does not matter: a search takes every span it reaches by index.
    m_placed.assign(m_listed.size(), 0);
    size_t kept = 0;
    if (sameList) {
        for (const Defender& d : m_defenders) {
            if (!isBoundedDefender(d.index)) continue;
            m_defenders[kept++] = {m_reach[d.index].minX, m_reach[d.index].maxX, d.index};
            m_placed[d.index] = 1;
        }
    }
    m_defenders.resize(kept);
    m_widest = 0;
    m_unbounded.clear();
    for (size_t i = 0; i < m_listed.size(); ++i) {
        if (m_placed[i] == 0 && isBoundedDefender(i)) m_defenders.push_back({m_reach[i].minX, m_reach[i].maxX, i});
        if (m_reach[i].defends && m_reach[i].unbounded) m_unbounded.push_back(i);
    }
    for (const Defender& d : m_defenders) m_widest = std::max(m_widest, d.maxX - d.minX);
    auto byStart = [](const Defender& a, const Defender& b) { return a.minX < b.minX; };
    // Beyond a few moves per span the order was not near: a full sort is cheaper from there.
    size_t budget = 4 * m_defenders.size() + 16;
    for (size_t i = 1; i < m_defenders.size(); ++i) {
        const Defender d = m_defenders[i];
        size_t j = i;
        for (; j > 0 && byStart(d, m_defenders[j - 1]) && budget > 0; --j, --budget) m_defenders[j] = m_defenders[j - 1];
        m_defenders[j] = d;
        if (budget == 0) {
            std::sort(m_defenders.begin(), m_defenders.end(), byStart);
            return;
        }
    }
}

void HitTestManager::candidatesAfter(const WorldRects& attacker, size_t after, std::vector<size_t>& out) const {
    out.clear();
    auto later = [after](size_t index) { return after == SIZE_MAX || index > after; };
    if (attacker.hitUnbounded) {
        for (const Defender& d : m_defenders)
            if (later(d.index)) out.push_back(d.index);
    } else {
        // A defender meets the span when it starts at or before its right edge and ends at or
        // after its left edge; none wider than the widest starts further left than that.
        const float from = attacker.hitMinX - m_widest;
        auto it = std::lower_bound(m_defenders.begin(), m_defenders.end(), from,
                                   [](const Defender& d, float x) { return d.minX < x; });
        for (; it != m_defenders.end() && it->minX <= attacker.hitMaxX; ++it)
            if (it->maxX >= attacker.hitMinX && later(it->index)) out.push_back(it->index);
    }
    for (size_t index : m_unbounded)
        if (later(index)) out.push_back(index);
    inListOrder(out);
}

void HitTestManager::inListOrder(std::vector<size_t>& indices) const {
    // A crowd around one attacker gives most of the list, again after every landed hit: marks
    // by index, read back in order, put it right in one pass where a sort took many. Each index
    // comes once (a fighter is a bounded or an unbounded defender, never both).
    constexpr size_t kFewest = 32;
    if (indices.size() < kFewest || indices.size() * kFewest < m_listed.size()) {
        std::sort(indices.begin(), indices.end());
        return;
    }
    m_marks.assign(m_listed.size(), 0);
    size_t first = m_listed.size();
    for (size_t index : indices) {
        m_marks[index] = 1;
        first = std::min(first, index);
    }
    indices.clear();
    for (size_t index = first; index < m_marks.size(); ++index)
        if (m_marks[index] != 0) indices.push_back(index);
}

void HitTestManager::sweepAttack(EntityList& entities, size_t attackerIndex) {
    if (m_stale) {
        sweepBuild(entities);
    } else if (attackerIndex >= m_listed.size()) {
        refreshChanged(entities);
    }
    if (!m_reach[attackerIndex].hits) return;
    size_t after = SIZE_MAX;
    bool again = true;
    while (again) {
        again = false;
        build(attackerIndex);
        if (!m_rects[attackerIndex].hasHits()) return;
        candidatesAfter(m_rects[attackerIndex], after, m_candidates);
        Entity* attacker = m_listed[attackerIndex];
        for (size_t index : m_candidates) {
            Entity* target = m_listed[index];
            if (!mayStrike(*attacker, *target)) continue;
            // Within reach is not yet within the built span: the target's rectangles say.
            build(index);
            if (!spansMeet(m_rects[attackerIndex], m_rects[index])) continue;
            ++m_pairsTested;
            if (!compareRects(attacker, m_store, m_rects[attackerIndex], target, m_rects[index])) continue;
            // The hit may have changed anyone's place, facing, act or the list: the rest of
            // this attacker's targets are looked for among rectangles built again where so.
            refreshChanged(entities);
            after = index;
            again = true;
            break;
        }
    }
}

void HitTestManager::hitTest(EntityList* entities, Entity* attacker) {
    GAME_ASSERT(entities);
    GAME_ASSERT(attacker);
    AbstractKeyFrame* frame = attacker->getCurAbstractKeyFrame();
    if (frame == nullptr || frame->hitRects->count() == 0) return;
    for (auto it = entities->begin(); it != entities->end(); ++it) {
        Entity* target = *it;
        GAME_ASSERT(target);
        if (!mayStrike(*attacker, *target)) continue;
        hitTestCompare(attacker, target);
    }
}

bool HitTestManager::hitTestCompare(Entity* attacker, Entity* target) {
    if (attacker->m_active == 0 || target->m_active == 0) return false;
    // An act without key frames (its load said so) hits nothing.
    if (attacker->getCurAbstractKeyFrame() == nullptr) return false;
    RectStore store;
    WorldRects hits, defends;
    buildRects(*target, store, defends);
    if (!defends.hasDefends()) return false;
    buildRects(*attacker, store, hits);
    return compareRects(attacker, store, hits, target, defends);
}

bool HitTestManager::compareRects(Entity* attacker, const RectStore& store, const WorldRects& hits, Entity* target,
                                  const WorldRects& defends) {
    if (attacker->m_active == 0 || target->m_active == 0) return false;
    for (uint32_t h = hits.hitBegin; h != hits.hitEnd; ++h) {
        const HitRect hit = store.hits[h];
        for (uint32_t d = defends.defendBegin; d != defends.defendEnd; ++d) {
            const cocos2d::Rect defendRect = store.defends[d];
            if (!hit.rect.intersectsRect(defendRect)) continue;
            if (attacker->hitToEntity(hit.property, hit.group, target, hit.rect, defendRect) == 1) return true;
        }
    }
    return false;
}

}  // namespace fightNS
