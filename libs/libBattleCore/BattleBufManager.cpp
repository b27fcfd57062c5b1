/*
 * Keeps a fighter's timed buffs, at most one per type, from adding to expiry. The add methods take
 * a buff from its kind's pool or re-enter the held one, set its value and end time and call
 * onEnter; run ends those whose time has passed. endBuf calls onExit and returns the buff to its
 * pool, and its callers take the buff out of m_bufs first. The enemy methods reach the managers of
 * other fighters through forEachEnemy.
 */
#include "BattleBufManager.h"

#include "BattleBufKinds.h"
#include "BattleBufSuperArrom.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "GFrame.h"
#include "IBattleInterface.h"
#include "comm/GameAssert.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"

namespace fightNS {
namespace {

constexpr int kBufAdded = 647;
constexpr int kBufEnded = 648;
constexpr int kClearCoolDowns = 612;
constexpr int kHitPointsChanged = 613;

// One pool per kind for the whole process, never destroyed: buffs may still be held by
// fighters that are torn down during exit.
template <class Kind>
ObjectPool<Kind>& poolOf() {
    static ObjectPool<Kind>& pool = *new ObjectPool<Kind>();
    return pool;
}

template <class Kind>
Kind* takeBuf() {
    Kind* buf = poolOf<Kind>().getObject();
    // The lambda captures nothing, so it fits a plain function pointer; set at every take, it ties
    // the buff to the pool of its real kind.
    buf->m_giveBack = [](BattleBuf* b) { poolOf<Kind>().freeObject(static_cast<Kind*>(b)); };
    return buf;
}

void createPools() {
    static const bool created = [] {
        poolOf<BattleBufInvincibility>();
        poolOf<BattleBufSuperArrom>();
        poolOf<BattleBufSuperArromNoColor>();
        poolOf<BattleBufHPAdd>();
        poolOf<BattleBufAttackAdd>();
        poolOf<BattleBufDefenceAdd>();
        poolOf<BattleBufCritMul>();
        poolOf<BattleBufCrit>();
        poolOf<BattleBufDamageAdd>();
        poolOf<BattleBufDamageSub>();
        poolOf<BattleBufHit>();
        poolOf<BattleBufModleSize>();
        BattleBufManager::overlayPool();
        return true;
    }();
    (void)created;
}

uint64_t now() { return ServerTimeManager::getInstance()->getNowTimeDUsec(); }

uint64_t endAfter(int duration) {
    // Signed arithmetic keeps a negative duration from wrapping round: at time 1000 a duration of
    // -5000 gives -4000, stored as 0, so the buff ends in the next run.
    const int64_t end = static_cast<int64_t>(now()) + duration;
    return end < 0 ? 0 : static_cast<uint64_t>(end);
}

void post(int id, int type) {
    // The payload is a local, so a receiver may use the pointer only during sendMsg.
    int32_t payload = type;
    TMessage::getInstance()->sendMsg(id, &payload);
}

}  // namespace

ObjectPool<GFrame>& BattleBufManager::overlayPool() {
    static ObjectPool<GFrame>& pool = *new ObjectPool<GFrame>();
    return pool;
}

BattleBufManager::BattleBufManager(EntityController* owner) : m_owner(owner) { createPools(); }

BattleBufManager::~BattleBufManager() { clearBuf(); }

bool BattleBufManager::ownerIsPlayer() const {
    EntityManager* manager = IBattleInterface::entityManager;
    // Without the null test on m_player, an owner with no entity would equal a missing player.
    return manager != nullptr && m_owner != nullptr && manager->m_player != nullptr &&
           manager->m_player == m_owner->m_entity;
}

template <class Kind>
void BattleBufManager::addOrRefresh(int value, int duration, int type, bool announce) {
    BattleBuf* buf = getBattleBuf(type);
    if (buf != nullptr) {
        // Undoes the change with the old value before the new one is stored. With attack 100 and a
        // buff of 30, a refresh to 50 goes 130, 100, 150; the end time restarts rather than adding
        // up. Kind is not looked at for a held buff, so a type must stay with one kind.
        buf->onExit();
    } else {
        buf = takeBuf<Kind>();
        buf->m_type = type;
        buf->m_owner = m_owner;
        __addBattleBuf(type, buf);
    }
    buf->m_value = value;
    buf->m_endTime = endAfter(duration);
    buf->onEnter();
    if (announce && ownerIsPlayer()) post(kBufAdded, type);
}

void BattleBufManager::addInvincibility(int duration, int type) {
    addOrRefresh<BattleBufInvincibility>(0, duration, type, true);
}
void BattleBufManager::addSuperArrom(int level, int duration, int type) {
    addOrRefresh<BattleBufSuperArrom>(level, duration, type, true);
}
void BattleBufManager::addSuperArromNocolor(int level, int duration, int type) {
    addOrRefresh<BattleBufSuperArromNoColor>(level, duration, type, true);
}
void BattleBufManager::addHPAddValue(int value, int duration, int type) {
    addOrRefresh<BattleBufHPAdd>(value, duration, type, true);
}
void BattleBufManager::addAttackAddValue(int value, int duration, int type) {
    addOrRefresh<BattleBufAttackAdd>(value, duration, type, true);
}
void BattleBufManager::addDefenceAddValue(int value, int duration, int type) {
    addOrRefresh<BattleBufDefenceAdd>(value, duration, type, true);
}
void BattleBufManager::addCirtMul(int value, int duration, int type) {
    addOrRefresh<BattleBufCritMul>(value, duration, type, true);
}
void BattleBufManager::addCirt(int value, int duration, int type) {
    addOrRefresh<BattleBufCrit>(value, duration, type, true);
}
void BattleBufManager::addDamageAddValue(int value, int duration, int type) {
    addOrRefresh<BattleBufDamageAdd>(value, duration, type, true);
}
void BattleBufManager::addDamageSubValue(int value, int duration, int type) {
    addOrRefresh<BattleBufDamageSub>(value, duration, type, true);
}
void BattleBufManager::addHitValue(int value, int duration, int type) {
    addOrRefresh<BattleBufHit>(value, duration, type, false);
}

void BattleBufManager::addModleSize(float fraction, int duration, int type) {
    // A second size buff of a type would otherwise stay applied unregistered and never end.
    auto held = m_bufs.find(type);
    // The old buff ends first, so that onEnter reads the restored size as m_prevSize, not the
    // changed one. It must also be out of the map, since __addBattleBuf does not replace an entry.
    if (held != m_bufs.end()) {
        BattleBuf* old = held->second;
        m_bufs.erase(held);
        endBuf(old);
    }
    BattleBufModleSize* buf = takeBuf<BattleBufModleSize>();
    buf->m_type = type;
    buf->m_owner = m_owner;
    buf->m_fraction = fraction;
    buf->m_endTime = endAfter(duration);
    __addBattleBuf(type, buf);
    buf->onEnter();
    if (ownerIsPlayer()) post(kBufAdded, type);
}

bool BattleBufManager::__addBattleBuf(int type, BattleBuf* buf) {
    GAME_ASSERT(buf);
    return m_bufs.emplace(type, buf).second;
}

BattleBuf* BattleBufManager::getBattleBuf(int type) const {
    auto it = m_bufs.find(type);
    return it != m_bufs.end() ? it->second : nullptr;
}

// onExit must come before m_giveBack, as it needs the owner and values that reset clears;
// afterwards buf belongs to the pool and must not be touched.
void BattleBufManager::endBuf(BattleBuf* buf) {
    if (ownerIsPlayer()) post(kBufEnded, buf->m_type);
    buf->onExit();
    if (buf->m_giveBack != nullptr) buf->m_giveBack(buf);
}

// Ends the buff of whatever type is passed, not only an invincibility; for a type not held it does
// nothing.
void BattleBufManager::delInvincibility(int type) {
    auto it = m_bufs.find(type);
    if (it == m_bufs.end()) return;
    BattleBuf* buf = it->second;
    m_bufs.erase(it);
    endBuf(buf);
}

void BattleBufManager::hpRecover(float fraction) {
    EntityJudge* judge = m_owner != nullptr && m_owner->m_entity != nullptr ? m_owner->m_entity->m_judge : nullptr;
    if (judge == nullptr) return;
    float heal = judge->m_maxHp * fraction;
    // Caps the heal at the missing HP: with 190 of 200 and a fraction of 0.25, 50 becomes 10,
    // posted as -10 because a gain is negative.
    if (heal > judge->m_maxHp - judge->m_hp) heal = judge->m_maxHp - judge->m_hp;
    judge->m_hp += heal;
    HitPointsChange change{static_cast<int32_t>(-heal), judge, 0};
    TMessage::getInstance()->sendMsg(kHitPointsChanged, &change);
}

template <class Apply>
void BattleBufManager::forEachEnemy(Apply apply) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr || m_owner == nullptr || m_owner->m_entity == nullptr) return;
    const int ownCamp = m_owner->m_entity->m_camp;
    for (Entity* entity : manager->getEntityList()) {
        if (entity == nullptr || entity == manager->m_player || entity->objectType != 1) continue;
        // An owner of camp 1 thus reaches camp 2 but not camps 0, 1 and 3.
        if (entity->m_camp == 0 || entity->m_camp == 3 || entity->m_camp == ownCamp) continue;
        if (BattleBufManager* other = entity->getBufManager()) apply(*other, entity->m_judge);
    }
}

void BattleBufManager::delEnemyAttack(float fraction, int duration, int type) {
    forEachEnemy([&](BattleBufManager& m, EntityJudge* j) {
        // An attack of 200 and a fraction of 0.25 add a buff of -50; the cast cuts off any
        // fraction. The current attack counts, including buffs in force.
        if (j != nullptr) m.addAttackAddValue(static_cast<int>(-(j->m_attack * fraction)), duration, type);
    });
}

void BattleBufManager::delEnemyDefence(float fraction, int duration, int type) {
    forEachEnemy([&](BattleBufManager& m, EntityJudge* j) {
        if (j != nullptr) m.addDefenceAddValue(static_cast<int>(-(j->m_defence * fraction)), duration, type);
    });
}

void BattleBufManager::delEnemyHit(float fraction, int duration, int type) {
    forEachEnemy([&](BattleBufManager& m, EntityJudge* j) {
        if (j != nullptr) m.addHitValue(static_cast<int>(-(j->m_hit * fraction)), duration, type);
    });
}

void BattleBufManager::delEnemyModleSize(float fraction, int duration, int type) {
    // The minus sign makes a positive fraction shrink the body: 0.2 ends up as 0.65 times the
    // size.
    forEachEnemy([&](BattleBufManager& m, EntityJudge*) { m.addModleSize(-fraction, duration, type); });
}

void BattleBufManager::clearEnemyBuf() {
    forEachEnemy([](BattleBufManager& m, EntityJudge*) { m.clearBuf(); });
}

void BattleBufManager::clearBuf() {
    std::map<int, BattleBuf*> bufs;
    // Swapped out first, so anything that runs during endBuf sees an empty map and cannot disturb
    // the loop.
    bufs.swap(m_bufs);
    for (auto& entry : bufs) endBuf(entry.second);
}

void BattleBufManager::clearCD() { TMessage::getInstance()->sendMsg(kClearCoolDowns); }

void BattleBufManager::run() {
    // Every fighter runs its buffs each step; most carry none and need no clock read.
    if (m_bufs.empty()) return;
    const uint64_t t = now();
    for (auto it = m_bufs.begin(); it != m_bufs.end();) {
        BattleBuf* buf = it->second;
        GAME_ASSERT(buf);
        // A buff with end time 5000 still runs at 5000 and ends at 5001. The erase comes first and
        // yields the next entry, as endBuf hands buf back to its pool.
        if (buf->m_endTime < t) {
            it = m_bufs.erase(it);
            endBuf(buf);
        } else {
            buf->onRun();
            ++it;
        }
    }
}

}  // namespace fightNS
