/*
 * Holds one fighter's combat values and learned skills, and decides hits, critical hits, damage
 * and cool-downs from them. One of the init methods fills it from a player, a monster row, a
 * henchman or a pet boss; attacks then set this judge's values against the target's, using factors
 * from the formula table. Random decisions draw from the judge's own seeded generator, so the
 * order and number of calls shape later results. Skills are kept in two maps under their bind id,
 * one for the learned skill and one for its pooled cool-down item.
 */
#include "EntityJudge.h"

#include <algorithm>
#include <cstring>

#include "CombatFormula.h"
#include "Entity.h"
#include "EntityManager.h"
#include "HitRectProperSetD.pb.h"
#include "IBattleInterface.h"
#include "PlayerAttr.pb.h"
#include "SkillItem.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Random.h"
#include "game/MercenaryManager.h"
#include "game/st_OtherPlayerInfo.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

// Record numbers for the formula table look-ups.
constexpr int kDodgeFactors = 2;
constexpr int kCritFactors = 3;
constexpr int kDamageDivisors = 7;
constexpr int kMercenaryCoolDown = 14;
constexpr int kDefenceFactors = 36;
constexpr int kMercenaryCoolDownDefault = 6000;
// Both ends belong to the range; damage dealt by a judge with such a table id is counted for its
// owner.
constexpr int kHenchmanIdFirst = 101000;
constexpr int kHenchmanIdLast = 101999;

// Indexed by job - 1, so both lists serve jobs 1 to 4.
const char* const kStageAi[4] = {"moskbelkor_PVE", "turvik_PVE", "lunefa_PVE", "shuangjian_PVE"};
const char* const kArenaAi[4] = {"moskbelkor_PVP1", "turvik_PVP1", "lunefa_PVP1", "shuangjian_PVP1"};

const tagSkillSet* skillRow(int skillId) { return GameConfigData::getInstance()->m_SkillSet.getDataById(skillId); }

// A table text that fills its field has no terminator.
template <size_t N>
std::string fieldText(const char (&text)[N]) {
    return std::string(text, strnlen(text, N));
}

// Plain attacks count as learned, have no cool-down and take their damage from the hit property
// instead of a skill row.
bool isPlainAttack(int skillId) { return skillId == 0 || skillId == 1; }

// `part` over a divisor of record 7; a missing record or a 0 divisor adds nothing.
float percentOver(float part, int divisorIndex) {
    float divisor = 0.0f;
    if (!combatFormulaValue(kDamageDivisors, divisorIndex, divisor) || divisor == 0.0f) return 0.0f;
    return part / divisor;
}

}  // namespace

EntityJudge::EntityJudge() { reset(); }

// The skill items are on loan from a pool and have to go back.
EntityJudge::~EntityJudge() { clearSkill(); }

void EntityJudge::reset() {
    m_isPlayer = false;
    m_ownerId = 0;
    m_tableId = 0;
    m_wingId = 0;
    m_talkId = 0;
    m_aiInterval = 0;
    m_liftTotal = 0;
    m_attackLift = 0;
    m_damageCount = 0;
    m_machaiFactor = 0;
    m_moveSpeedAdd = 0;
    m_aiName.clear();
    m_hp = m_maxHp = m_attack = m_defence = m_crit = m_critResist = 0;
    m_hit = m_dodge = m_damageAddPecent = m_damagReducePercent = 0;
    m_baseAttack = m_baseDefence = m_baseMaxHp = 0;
    m_job = 0;
    m_level = 0;
    m_critDamage = 15000;
    // A fixed seed until setSeed gives another one.
    m_rand.setRandSeed(1.0);
    clearSkill();
}

int EntityJudge::initByPlayerOtherInfo(st_OtherPlayerInfo* info) {
    if (info == nullptr) return 0;
    // Set before the skills below, because each skill item copies the owner id when it is made.
    m_ownerId = info->getId();
    m_attack = m_baseAttack = combatFinite(info->getAttack());
    m_crit = combatFinite(info->getCrit());
    m_defence = m_baseDefence = combatFinite(info->getDefence());
    m_dodge = combatFinite(info->getDodge());
    m_hit = combatFinite(info->getHit());
    // Hit points start whole and equal to the maximum: 1234.7 becomes 1234 in all three fields.
    m_hp = m_baseMaxHp = m_maxHp = static_cast<float>(combatTruncate(combatFinite(info->getMaxHp())));
    m_wingId = static_cast<int>(info->getWingId());
    m_talkId = 0;
    m_level = static_cast<float>(info->getLevel());
    m_job = static_cast<int>(info->getJob());
    setSeed(info->getRandSeed());
    m_critDamage = combatFinite(info->getCritAttack());
    m_damageAddPecent = combatFinite(info->getDamageAddPecent());
    m_damagReducePercent = combatFinite(info->getDamagReducePercent());
    for (uint32_t skillId : info->m_skills) {
        const int id = static_cast<int>(skillId);
        // Unknown skills are skipped here without the log line initSkill would write.
        if (id != 0 && skillRow(id) != nullptr) initSkill(id);
    }
    m_isPlayer = true;
    return 1;
}

void EntityJudge::fillFromMonsterRow(const tagMonsterSet& row) {
    m_talkId = row.talkId;
    m_aiName = fieldText(row.aiName);
    m_aiInterval = row.aiParam;
    m_wingId = 0;
    m_isPlayer = false;
}

// Returns the AI interval. Without a row the result is 0 and the judge keeps its earlier values.
int EntityJudge::initByMonsterSet(const tagMonsterSet* row, float hpScale, float attackScale, float defenceScale,
                                  int level, uint64_t ownerId) {
    if (row == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "monster judge without a monster row");
        return 0;
    }
    m_tableId = row->id;
    m_ownerId = ownerId;
    m_attack = static_cast<float>(row->attack) * combatFinite(attackScale);
    m_defence = static_cast<float>(row->defence) * combatFinite(defenceScale);
    m_hp = m_maxHp = static_cast<float>(row->hp) * combatFinite(hpScale);
    m_crit = static_cast<float>(row->crit);
    m_critResist = static_cast<float>(row->critResist);
    m_hit = static_cast<float>(row->hit);
    m_dodge = static_cast<float>(row->dodge);
    m_damageAddPecent = static_cast<float>(row->damageAdd);
    m_damagReducePercent = static_cast<float>(row->damageReduce);
    // A level of -1 means the table's own level.
    m_level = static_cast<float>(level == -1 ? row->level : level);
    m_job = monsterEntityKind(row->kind);
    fillFromMonsterRow(*row);
    return m_aiInterval;
}

// Just the attack comes from the mercenary attributes, times the scale; hit points and hit value
// are fixed. The very high hit value makes the dodge chance in hitTrue tiny: a dodge of 1000
// against it gives about one millionth of the job factor.
void EntityJudge::initByMachaiInfo(int henchmanId, int level, int a, int b, int c, float attackScale,
                                   float henchmanFactor, uint64_t ownerId) {
    MercenaryManager* manager = MercenaryManager::getInstance();
    const std::vector<int> equipment = manager->getEquipArrayByID(henchmanId);
    const _MercenaryAttr attr = manager->getHelper()->getAttr(henchmanId, level, a, b, c, &equipment);
    m_attack = m_baseAttack = combatFinite(attackScale) * combatFinite(attr.attack);
    m_job = 4;
    m_tableId = henchmanId;
    m_machaiFactor = combatFinite(henchmanFactor);
    m_level = static_cast<float>(level);
    m_hp = m_maxHp = 10000;
    m_hit = 999999;
    m_ownerId = ownerId;
    m_isPlayer = false;
}

int EntityJudge::initPetBoss(unsigned monsterId, const std::vector<PlayerAttr>* attrs, unsigned hp) {
    const tagMonsterSet* row = GameConfigData::getInstance()->m_MonsterSet.getDataById(static_cast<int>(monsterId));
    if (row == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "pet boss %u has no monster row, left empty", monsterId);
        return 0;
    }
    m_tableId = row->id;
    // Current hit points come from the argument and the maximum from attribute 1, so a boss can
    // start wounded. Values whose attribute is absent from the list stay as they were; for a
    // repeated id the last one counts.
    m_hp = static_cast<float>(hp);
    if (attrs != nullptr) {
        for (const PlayerAttr& attr : *attrs) {
            const float value = combatFinite(attr.value());
            switch (attr.id()) {
                case 1: m_maxHp = value; break;
                case 2: m_attack = value; break;
                case 3: m_defence = value; break;
                case 6: m_hit = value; break;
                case 7: m_dodge = value; break;
                case 8: m_crit = value; break;
                case 9: m_critResist = value; break;
                default: break;
            }
        }
    }
    fillFromMonsterRow(*row);
    return m_aiInterval;
}

// The same seed repeats the same draws as long as the calls that draw come in the same order.
void EntityJudge::setSeed(double seed) {
    m_seed = seed;
    m_rand.setRandSeed(seed);
}

int EntityJudge::getAttack() const { return combatTruncate(m_attack); }

int EntityJudge::getDefence() const { return combatTruncate(m_defence); }

void EntityJudge::hurtByDamage(uint64_t sourceId, int amount) {
    HitPointsChange change{amount, this, sourceId};
    // Sent before the subtraction, so a receiver that looks at the judge sees the old hit points.
    // The change lives on the stack, so its address must not be kept.
    TMessage::getInstance()->sendMsg(613, &change);
    // Subtracts from whole hit points: 100.9 minus 30 leaves 70. Nothing is clamped, so the value
    // can fall below 0, and a negative amount heals.
    m_hp = static_cast<float>(static_cast<double>(combatTruncate(m_hp)) - amount);
}

int EntityJudge::hitTrue(EntityJudge* target, int, int targetJob) {
    // A job outside 1 to 8 uses column 3.
    const int column = targetJob >= 1 && targetJob <= 8 ? combatJobColumn(targetJob) : 3;
    const double f = combatJobFactor(kDodgeFactors, column);
    const float dodge2 = target->m_dodge * target->m_dodge;
    const float hit2 = m_hit * m_hit;
    // With a factor of 1, dodge 100 and hit 300 the chance to dodge is 10000 / 100010, about 10
    // percent. The added 10 keeps the divisor above 0 when both values are 0.
    const double chance = std::clamp(f * dodge2 / (static_cast<double>(dodge2) + hit2 + 10.0), 0.0, 1.0);
    return m_rand.getRand() > chance ? 1 : 0;
}

int EntityJudge::critTrue(EntityJudge* target, int, int attackerJob) {
    const double f = combatJobFactor(kCritFactors, combatJobColumn(attackerJob));
    const float crit2 = m_crit * m_crit;
    const float resist2 = target->m_critResist * target->m_critResist;
    // With a factor of 1, crit 200 and resistance 100 the chance is 40000 / 50010, about 80
    // percent.
    double chance = f * crit2 / (static_cast<double>(resist2) + crit2 + 10.0);
    // Written as a negated test so that a value that is not a number also becomes 0.
    if (!(chance > 0.0)) chance = 0.0;
    return m_rand.getRand() < chance ? 1 : 0;
}

// Defence takes away a share of the attack. With a factor of 0.5 and 300 for both, the share is
// 0.5 * 90000 / 180000 = 0.25 and 225 remains. The clamp stops a large factor from turning damage
// negative.
void EntityJudge::getDamage(double attack, double defence, int job, int& out) {
    const double f = combatJobFactor(kDefenceFactors, combatJobColumn(job));
    const double sum = attack * attack + defence * defence;
    // With attack and defence both 0 the ratio has no value; the base is 0 either way.
    const double r = sum > 0.0 ? std::clamp(f * defence * defence / sum, 0.0, 1.0) : 0.0;
    out = combatTruncate(attack * (1.0 - r));
}

// Works out one hit in the order base, critical hit, modifiers and skill, minimum, credit. The
// return value is the critical flag and the damage comes back through the reference; the target's
// hit points are not touched here.
int EntityJudge::getDamageByHitProper(Entity*, const toolData::actionDataSet::HitRectProperSetD* property,
                                      EntityJudge* target, int& damage) {
    // A dead attacker deals nothing and gets no credit, so the minimum of 1 below does not reach
    // this case.
    if (isDie()) {
        damage = 0;
        return 0;
    }
    int base = 0;
    getDamage(getAttack(), target->getDefence(), m_job, base);
    const int crit = critTrue(target, 0, m_job);
    // Doubled before the modifiers and the skill percentage, so a skill's flat damage is not
    // doubled.
    if (crit != 0) base = combatTruncate(2.0 * base);

    const float add = percentOver(m_damageAddPecent, 6);
    const float reduce = percentOver(target->m_damagReducePercent, 7);
    // An addition of 0.25 against a reduction of 0.5 gives 1.25 * 0.5 = 0.625. A reduction above 1
    // would turn the product negative and is held at 0.
    const float m = std::max(0.0f, (1.0f + add) * (1.0f - reduce));
    // Comes from the engine's generator, so it does not advance the judge's own sequence.
    const float v = static_cast<float>(cocos2d::random(0.9, 1.1));

    const int bindSkillId = property->bindskillid();
    const float baseF = static_cast<float>(base);
    if (isPlainAttack(bindSkillId)) {
        const double g = m_rand.getRand();
        // A damage of 80 with a range of 40 and a draw of 0.5 gives (20 + 80) / 100, the full
        // base. The variation and the percentage modifiers do not enter here.
        const float factor = static_cast<float>((g * property->hitdamagerandomrange() + property->hitdamage()) / 100.0);
        damage = combatTruncate(baseF * factor);
    } else {
        const float k = v * m;
        // Three cases: a skill not learned scales the base by the modifiers, a learned one whose
        // row is gone deals the plain base, and a learned one with a row adds its own percentage
        // and flat damage. Just the last one draws from the judge's generator.
        const auto learned = m_learnedSkills.find(bindSkillId);
        const tagSkillSet* row = learned != m_learnedSkills.end() ? skillRow(learned->second) : nullptr;
        if (learned == m_learnedSkills.end()) {
            damage = combatTruncate(baseF * k);
        } else if (row == nullptr) {
            damage = base;
        } else {
            const double g = m_rand.getRand();
            // A percent of 149 with a range of 100 and a draw of 0.5 gives (149 + 1 + 50) / 100 =
            // 2; a base of 300 with k at 1 and a flat 50 then deals 650.
            const double percent = (row->damagePercent + 1 + g * row->damageRange) / 100.0;
            damage = combatTruncate(row->damageFlat + static_cast<double>(k * baseF) * percent);
        }
    }
    if (damage < 1) damage = 1;

    // A henchman's damage counts for its owner; if the owner or its judge is gone, it stays with
    // the henchman.
    EntityJudge* credited = this;
    if (m_tableId >= kHenchmanIdFirst && m_tableId <= kHenchmanIdLast) {
        const EntityManager* manager = IBattleInterface::entityManager;
        const Entity* owner = manager != nullptr ? manager->getEntityById(m_ownerId) : nullptr;
        if (owner != nullptr && owner->m_judge != nullptr) credited = owner->m_judge;
    }
    credited->m_damageCount += damage;
    return crit;
}

// A job outside 1 to 4 keeps the earlier tree name, but the interval is still set.
void EntityJudge::applyAiTree(const char* const names[4], int job) {
    if (job >= 1 && job <= 4) m_aiName = names[job - 1];
    m_aiInterval = 50;
}

void EntityJudge::setPlayerAi(int job) { applyAiTree(kStageAi, job); }

void EntityJudge::setAreaPlayerAi(int job) { applyAiTree(kArenaAi, job); }

void EntityJudge::clearPlayerAi() {
    m_aiName.clear();
    m_aiInterval = 200;
}

void EntityJudge::initSkill(int skillId) {
    if (skillId == 0) return;
    if (skillRow(skillId) == nullptr) {
        // A damaged table must not stop the battle: the skill is simply not learned.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "skill %d has no row, not learned", skillId);
        return;
    }
    const int bindId = getSkillBindId(skillId);
    // The first skill learned under a bind id stays; a later one with the same bind id changes
    // nothing until clearSkill.
    m_learnedSkills.emplace(bindId, skillId);
    // One item per bind id: replacing an existing one would lose an object that belongs to the
    // pool.
    if (m_skillItems.count(bindId) != 0) return;
    SkillItem* item = SkillItem::pool().getObject();
    item->init(skillId);
    item->m_ownerId = m_ownerId;
    m_skillItems[bindId] = item;
}

void EntityJudge::clearSkill() {
    for (auto& entry : m_skillItems) SkillItem::pool().freeObject(entry.second);
    m_skillItems.clear();
    m_learnedSkills.clear();
}

bool EntityJudge::checkSkillCD(int skillId) const {
    if (isPlainAttack(skillId)) return true;
    const auto it = m_skillItems.find(getSkillBindId(skillId));
    // A skill without an item counts as ready even when it was not learned, so checkSkillLearned
    // has to be asked separately. That method takes a bind id, this one a skill id.
    return it == m_skillItems.end() || it->second->isCoolDown();
}

bool EntityJudge::checkSkillLearned(int bindId) const {
    return isPlainAttack(bindId) || m_learnedSkills.count(bindId) != 0;
}

int EntityJudge::getMaxHitTime(int bindId) const {
    if (isPlainAttack(bindId)) return 0;
    const auto it = m_learnedSkills.find(bindId);
    if (it == m_learnedSkills.end()) return 0;
    const tagSkillSet* row = skillRow(it->second);
    return row != nullptr ? row->maxHits : 0;
}

// Starts the cool-down of the skill used, delayed if asked, and lets every other skill still
// waiting with a delayed one begin at once.
void EntityJudge::makeSkillCoolDownDelay(int skillId, bool delayed) {
    const int bindId = getSkillBindId(skillId);
    for (auto& entry : m_skillItems) {
        SkillItem* item = entry.second;
        if (item->m_bindId == bindId) {
            item->makeCoolDown(delayed);
            const EntityManager* manager = IBattleInterface::entityManager;
            if (manager == nullptr || !manager->isPlayer(this)) continue;
            // For skill 205 this looks up bind id 305 for message 633 and 205 for message 634, and
            // sends the learned skill id for each one found. The payload is a local, so receivers
            // must copy it.
            for (const auto& [key, message] : {std::pair{skillId + 100, 633}, std::pair{skillId, 634}}) {
                const auto learned = m_learnedSkills.find(key);
                if (learned == m_learnedSkills.end()) continue;
                int32_t payload = learned->second;
                TMessage::getInstance()->sendMsg(message, &payload);
            }
        } else if (item->m_pending) {
            item->makeCoolDown(false);
        }
    }
}

// Starts whatever is still waiting without a new skill being used.
void EntityJudge::makeDelaySkillCoolDown() {
    for (auto& entry : m_skillItems) {
        if (entry.second->m_pending) entry.second->makeCoolDown(false);
    }
}

void EntityJudge::makeMercenaryCoolDownDelay(int) {
    float value = 0.0f;
    int32_t coolDown = kMercenaryCoolDownDefault;
    if (combatFormulaValue(kMercenaryCoolDown, 0, value)) {
        // A value from the table that is no count of milliseconds gives no wait.
        coolDown = value > 0.0f && value < 2147483647.0f ? static_cast<int32_t>(static_cast<uint32_t>(value)) : 0;
    }
    int32_t payload[2] = {-1, coolDown};
    TMessage::getInstance()->sendMsg(611, payload);
}

int EntityJudge::clearSkillCD() {
    for (auto& entry : m_skillItems) entry.second->clearCoolDown();
    return 1;
}

}  // namespace fightNS
