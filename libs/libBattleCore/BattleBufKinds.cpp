/*
 * Applies and undoes the buffs that touch opacity, hit points or body size. The hit point buff
 * undoes itself from m_value and the size buff from the size and bonuses stored by onEnter, so
 * enter and exit must run as a pair. Without an entity they do nothing. Hit point changes are also
 * sent out as a message.
 */
#include "BattleBufKinds.h"

#include "Entity.h"
#include "RootInner.h"
#include "comm/TMessage.h"

namespace fightNS {
namespace {

constexpr int kHitPointsChanged = 613;

void postHitPoints(EntityJudge* judge, float amount) {
    // A positive amount is a loss, a negative one a gain; the fraction is cut off.
    HitPointsChange change{static_cast<int32_t>(amount), judge, 0};
    TMessage::getInstance()->sendMsg(kHitPointsChanged, &change);
}

float clamped(float v) { return v < 0 ? 0 : v; }

}  // namespace

void BattleBufInvincibility::onEnter() {
    if (Entity* entity = getEntity()) entity->getHolder()->m_root->m_body->setOpacity(128);
}

void BattleBufInvincibility::onExit() {
    if (Entity* entity = getEntity()) entity->getHolder()->m_root->m_body->setOpacity(255);
}

void BattleBufHPAdd::onEnter() {
    EntityJudge* judge = getJudge();
    if (judge == nullptr) return;
    const float v = static_cast<float>(m_value);
    judge->m_hp += v;
    judge->m_maxHp += v;
    postHitPoints(judge, -v);
}

void BattleBufHPAdd::onExit() {
    EntityJudge* judge = getJudge();
    if (judge == nullptr) return;
    const float v = static_cast<float>(m_value);
    judge->m_maxHp = judge->m_maxHp - v <= 0 ? 1 : judge->m_maxHp - v;
    // With 80 HP of 300 and a value of 100, max HP falls to 200 and HP to 1, as 80 - 100 is below
    // 0.
    if (judge->m_hp - v <= 0) {
        judge->m_hp = 1;
        postHitPoints(judge, 0);
    } else {
        judge->m_hp -= v;
        postHitPoints(judge, v);
    }
}

void BattleBufModleSize::reset() {
    m_fraction = 0;
    m_prevSize = 1;
    m_attackBonus = m_defenceBonus = 0;
    BattleBuf::reset();
}

void BattleBufModleSize::onEnter() {
    Entity* entity = getEntity();
    if (entity == nullptr) return;
    m_prevSize = entity->getModeSize();
    const double f = m_fraction;
    // The body changes by 0.15 more than the fraction: 0.2 gives 1.35 times the size, -0.2 gives
    // 0.65.
    const double factor = f > 0 ? 1 + f + 0.15 : 1 + f - 0.15;
    entity->setModeSize(static_cast<float>(m_prevSize * factor));
    if (EntityJudge* judge = entity->m_judge) {
        // Stored so that onExit takes off the same amount even if the attack has changed
        // meanwhile.
        m_attackBonus = judge->m_attack * m_fraction;
        m_defenceBonus = judge->m_defence * m_fraction;
        judge->m_attack = clamped(judge->m_attack + m_attackBonus);
        judge->m_defence = clamped(judge->m_defence + m_defenceBonus);
    }
}

void BattleBufModleSize::onExit() {
    Entity* entity = getEntity();
    if (entity == nullptr) return;
    entity->setModeSize(m_prevSize);
    if (EntityJudge* judge = entity->m_judge) {
        judge->m_attack = clamped(judge->m_attack - m_attackBonus);
        judge->m_defence = clamped(judge->m_defence - m_defenceBonus);
    }
}

}  // namespace fightNS
