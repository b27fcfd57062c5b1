#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ChunkAllocator.h"
#include "comm/GRand.h"

class PlayerAttr;
struct tagMonsterSet;
namespace toolData {
namespace actionDataSet {
class HitRectProperSetD;
}
}  // namespace toolData

namespace fightNS {

class Entity;
class SkillItem;
struct st_OtherPlayerInfo;
class EntityJudge;

// Payload of local message 613 (hit points changed).
struct HitPointsChange {
    int32_t amount;  // HP lost; negative for HP gained
    EntityJudge* judge;
    uint64_t sourceId;  // the attacker's owner id; 0 from buffs
};

// The combat numbers of one fighter and the outcome of its hits: whether a hit lands, whether
// it is critical and how much damage it does. Every random decision draws from the fighter's
// own generator, so two clients that seed a fighter alike draw alike; only the damage spread
// of skill hits comes from the engine's random numbers. Also keeps the learned skills and
// their cool-downs, the AI tree name and interval, and the damage the fighter has dealt.
// Numbers from outside that are not finite are taken as 0. Main thread only.
class EntityJudge : public ChunkedNew<EntityJudge> {
public:
    EntityJudge();
    ~EntityJudge();
    EntityJudge(const EntityJudge&) = delete;
    EntityJudge& operator=(const EntityJudge&) = delete;

    // Back to the empty state: numbers 0, crit damage 15000, generator seeded 1.0, no skills.
    void reset();

    // A player role from its record; learns each of its 50 skills that has a table row. 0 for
    // no record.
    int initByPlayerOtherInfo(st_OtherPlayerInfo* info);
    // A monster from its row, scaled; level -1 takes the row's. Returns the AI interval, or 0
    // (nothing filled) without a row.
    int initByMonsterSet(const tagMonsterSet* row, float hpScale, float attackScale, float defenceScale, int level,
                         uint64_t ownerId);
    // A henchman called into battle: 10000 HP, hit 999999, job 4, attack from the henchman
    // formulas times attackScale.
    void initByMachaiInfo(int henchmanId, int level, int a, int b, int c, float attackScale, float henchmanFactor,
                          uint64_t ownerId);
    // A pet boss: HP and the listed attributes (1, 2, 3, 6, 7, 8, 9) over its monster row. Returns
    // the AI interval, or 0 (nothing filled) when the monster has no row.
    int initPetBoss(unsigned monsterId, const std::vector<PlayerAttr>* attrs, unsigned hp);

    void setSeed(double seed);
    int getAttack() const;
    int getDefence() const;
    bool isDie() const { return m_hp <= 0; }

    // Posts 613 and then takes `amount` from the truncated HP; nothing clamps it.
    void hurtByDamage(uint64_t sourceId, int amount);

    // Called on the attacker's judge. 1 when the hit lands, 0 when the target dodges.
    int hitTrue(EntityJudge* target, int attackerJob, int targetJob);
    // 1 for a critical hit; the middle argument is not used.
    int critTrue(EntityJudge* target, int, int attackerJob);
    // The defence-reduced base damage.
    void getDamage(double attack, double defence, int job, int& out);
    // The damage of a landed hit into `damage` (at least 1, 0 for a dead attacker); 1 when the
    // hit was critical. A henchman's damage is credited to its owner entity when it exists.
    int getDamageByHitProper(Entity* attacker, const toolData::actionDataSet::HitRectProperSetD* property,
                             EntityJudge* target, int& damage);

    // AI trees of a player role fighting on its own, in stages and in arena fights.
    void setPlayerAi(int job);
    void setAreaPlayerAi(int job);
    void clearPlayerAi();

    // Skills. Ids 0 and 1 are the plain attacks: always ready and learned.
    void initSkill(int skillId);
    void clearSkill();
    bool checkSkillCD(int skillId) const;
    bool checkSkillLearned(int bindId) const;
    int getMaxHitTime(int bindId) const;
    // The skill starts its cool-down (delayed: after the hit stop); every other pending one
    // starts now.
    void makeSkillCoolDownDelay(int skillId, bool delayed);
    // Being hurt starts every pending cool-down.
    void makeDelaySkillCoolDown();
    // Announces the henchman call's cool-down (611 with bind id -1).
    void makeMercenaryCoolDownDelay(int);
    int clearSkillCD();

    bool m_isPlayer = false;
    GRand m_rand;
    double m_seed = 0;
    int m_liftTotal = 0;
    int m_attackLift = 0;
    float m_damageCount = 0;
    float m_machaiFactor = 0;
    float m_moveSpeedAdd = 0;
    int m_tableId = 0;
    uint64_t m_ownerId = 0;
    std::string m_aiName;
    float m_baseAttack = 0;
    float m_baseDefence = 0;
    float m_baseMaxHp = 0;
    int m_job = 0;
    float m_hp = 0;
    float m_maxHp = 0;
    float m_attack = 0;
    float m_defence = 0;
    float m_crit = 0;
    float m_critResist = 0;
    float m_hit = 0;
    float m_dodge = 0;
    float m_damageAddPecent = 0;
    float m_damagReducePercent = 0;
    float m_critDamage = 0;
    float m_level = 0;
    int m_aiInterval = 0;
    int m_talkId = 0;
    std::map<int, SkillItem*> m_skillItems;  // bind id -> item
    int m_wingId = 0;
    std::map<int, int> m_learnedSkills;  // bind id -> skill id

private:
    void applyAiTree(const char* const names[4], int job);
    void fillFromMonsterRow(const tagMonsterSet& row);
};

}  // namespace fightNS
