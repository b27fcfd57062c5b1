/*
 * Checks how EntityJudge turns attack, defence, skill rows and formula constants into damage, and
 * how that damage is counted and taken from HP. A test stages table rows in the fixture, calls
 * loadTables so the store sees them, arms the attacker and then compares one hit with a figure
 * worked out by hand. Two random sources are involved: the judge's own m_rand, replayed with
 * ReferenceRand, and the cocos2d engine generator, replayed by seeding it again. Seeds are
 * therefore set directly before the call whose draws matter.
 */
#include <cmath>

#include "JudgeFixture.h"
#include "HitRectProperSetD.pb.h"
#include "engine/Random.h"

using fightNS::EntityJudge;
using toolData::actionDataSet::HitRectProperSetD;

namespace {

// The defaults are neutral: 100 percent with no random range leaves a plain attack at its base.
// The tests use bind ids 0 and 1 for plain attacks, and 3000, 5000 and 6000 for skills.
HitRectProperSetD property(int bindSkillId, float hitDamage = 100, float range = 0) {
    HitRectProperSetD p;
    p.set_bindskillid(bindSkillId);
    p.set_hitdamage(hitDamage);
    p.set_hitdamagerandomrange(range);
    return p;
}

// The spread the next engine draw will give, by replaying the engine from `seed`.
float spreadAfterSeed(unsigned seed) {
    // Seeds twice: the first seeding lets the draw be read, the second rewinds the engine so the
    // hit that follows draws the same value. Nothing may draw from the engine between this call
    // and that hit. The value is narrowed to float because the expected damage is computed in
    // float before truncation.
    cocos2d::seedRandom(seed);
    const float v = static_cast<float>(cocos2d::random(0.9, 1.1));
    cocos2d::seedRandom(seed);
    return v;
}

class JudgeDamage : public JudgeTest {
protected:
    // An attacker that lives, never crits (crit 0) and hits with `attack`.
    void arm(float attack) {
        // HP must be above 0, since a dead attacker does no damage at all.
        attacker.m_hp = 100;
        attacker.m_attack = attack;
        attacker.m_job = 1;
    }
    int hit(const HitRectProperSetD& p) {
        // Starts at -1, a value no hit gives, so an output that was left unwritten fails the
        // comparison. The critical flag that getDamageByHitProper returns is dropped here.
        int damage = -1;
        attacker.getDamageByHitProper(nullptr, &p, &target, damage);
        return damage;
    }
    EntityJudge attacker, target;
};

// Record 36 factors per column 0.25, 0.5, ... 1.75 with a count of 7; attack = defence = 100,
// so the base is trunc(100 x (1 - f / 2)).
struct ColumnCase {
    const char* name;
    int job;
    int base;
};

class JobColumns : public JudgeDamage, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(JobColumns, EachJobReadsItsColumnAndAColumnPastTheCountIsNeutral) {
    // Eight values are written but the count says seven. If job 8 read its 0.125 anyway, the base
    // would be 93; the neutral factor 1.0 gives 50.
    formula(36, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 0.125f}, 7);
    loadTables();
    int out = -1;
    attacker.getDamage(100, 100, GetParam().job, out);
    EXPECT_EQ(out, GetParam().base);
}

// Jobs 2 and 3 read columns 2 and 1, not 1 and 2. Job 2 gets 0.75, so 100 x (1 - 0.375) = 62.5,
// truncated to 62; job 3 gets 0.5 and 75.
INSTANTIATE_TEST_SUITE_P(Jobs, JobColumns, ::testing::Values(
    ColumnCase{"job1column0", 1, 87}, ColumnCase{"job2column2", 2, 62}, ColumnCase{"job3column1", 3, 75},
    ColumnCase{"job4column3", 4, 50}, ColumnCase{"job5column4", 5, 37}, ColumnCase{"job6column5", 6, 25},
    ColumnCase{"job7column6", 7, 12}, ColumnCase{"job8pastTheCount", 8, 50}, ColumnCase{"job0neutral", 0, 50},
    ColumnCase{"job9neutral", 9, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JudgeDamage, DodgeOfAJobOutsideTheEightUsesColumnThree) {
    // Column 3 holds 0: no dodge chance, every draw above 0 lands; the other columns hold 4.
    formula(2, {4, 4, 4, 0, 4, 4, 4, 4});
    loadTables();
    // Dodge 1000 against hit 1 puts the unscaled chance just under 1, so the column factor decides
    // the result: 0 removes the dodge, 4 pushes it to the upper limit of 1.
    target.m_dodge = 1000;
    attacker.m_hit = 1;
    attacker.setSeed(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(attacker.hitTrue(&target, 1, 12), 1);
    EXPECT_EQ(attacker.hitTrue(&target, 1, 1), 0);  // column 0: certain dodge for a draw up to 1
}

struct BaseCase {
    const char* name;
    double attack, defence;
    float factor;
    int base;
};

class BaseDamage : public JudgeDamage, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(BaseDamage, DefenceReducesTheAttack) {
    const BaseCase& c = GetParam();
    // The same factor in all eight columns keeps the job out of these cases.
    formula(36, {c.factor, c.factor, c.factor, c.factor, c.factor, c.factor, c.factor, c.factor});
    loadTables();
    int out = -1;
    attacker.getDamage(c.attack, c.defence, 1, out);
    EXPECT_EQ(out, c.base);
}

// With attack equal to defence the ratio before the factor is 0.5. Factor 4 makes it 2, held at 1,
// so nothing is left of the attack; factor -1 makes it negative, held at 0, so all of it is left.
// Zero attack with zero defence must give 0 and not a division by zero.
INSTANTIATE_TEST_SUITE_P(Cases, BaseDamage, ::testing::Values(
    BaseCase{"noDefenceGivesTheAttack", 345, 0, 1.0f, 345},
    BaseCase{"bothZeroGiveZero", 0, 0, 1.0f, 0},
    BaseCase{"defenceFarAboveGivesZero", 10, 1000000, 1.0f, 0},
    BaseCase{"ratioAboveOneIsOne", 100, 100, 4.0f, 0},
    BaseCase{"negativeRatioIsZero", 100, 100, -1.0f, 100},
    BaseCase{"halfRatio", 200, 200, 1.0f, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JudgeDamage, AZeroBaseStillDoesOneAndADeadAttackerDoesNothing) {
    arm(0);
    EXPECT_EQ(hit(property(1)), 1);
    arm(100);
    // The base is about 100 x 0.0001 = 0.01, which truncates to 0 and is then raised to the
    // minimum of 1.
    target.m_defence = 1000000;
    EXPECT_EQ(hit(property(1)), 1);

    // A crit this high would almost surely return 1 if the roll took place, so the returned 0
    // shows that the attacker's HP is tested before the roll.
    attacker.m_hp = 0;
    attacker.m_crit = 1000000;
    attacker.setSeed(8);
    int damage = -1;
    const HitRectProperSetD plain = property(1);
    EXPECT_EQ(attacker.getDamageByHitProper(nullptr, &plain, &target, damage), 0);
    EXPECT_EQ(damage, 0);
    EXPECT_DOUBLE_EQ(attacker.m_rand.getRand(), ReferenceRand(8).next());  // nothing drawn
}

TEST_F(JudgeDamage, ACriticalPlainAttackDoublesTheBase) {
    arm(100);
    attacker.m_crit = 10000;  // chance 1e8 / (1e8 + 10)
    attacker.setSeed(12);
    // Guards the choice of seed: if the generator changed and this draw no longer fell below the
    // chance, the test stops here instead of blaming the damage.
    ASSERT_LT(ReferenceRand(12).next(), 1e8 / (1e8 + 10));
    int damage = 0;
    const HitRectProperSetD plain = property(0, 100, 0);
    EXPECT_EQ(attacker.getDamageByHitProper(nullptr, &plain, &target, damage), 1);
    EXPECT_EQ(damage, 200);
}

TEST_F(JudgeDamage, PlainAttacksIgnoreTheAddReduceFactorAndTheSpreadButStillDrawIt) {
    // In record 7, index 6 divides the attacker's add percent and index 7 the target's reduce
    // percent: 50 / 100 = 0.5 and 50 / 200 = 0.25. Were they applied to this plain attack, 150
    // would become 168.
    formula(7, {0, 0, 0, 0, 0, 0, 100, 200});
    loadTables();
    arm(100);
    attacker.m_damageAddPecent = 50;
    target.m_damagReducePercent = 50;
    cocos2d::seedRandom(21);
    EXPECT_EQ(hit(property(1, 150, 0)), 150);
    // Finds the second draw after seed 21. The hit has to use up exactly the first one for the
    // engine to stand at this value afterwards.
    cocos2d::seedRandom(21);
    cocos2d::random(0.9, 1.1);
    const double next = cocos2d::random(0.9, 1.1);
    cocos2d::seedRandom(21);
    hit(property(1, 150, 0));
    EXPECT_EQ(cocos2d::random(0.9, 1.1), next);  // one engine draw per call
}

TEST_F(JudgeDamage, AnUnlearnedSkillDoesTheBaseTimesSpreadAndFactor) {
    formula(7, {0, 0, 0, 0, 0, 0, 100, 200});
    loadTables();
    arm(1000);
    attacker.m_damageAddPecent = 50;   // add 0.5
    target.m_damagReducePercent = 50;  // reduce 0.25
    const float v = spreadAfterSeed(40);
    // 1.125 is (1 + 0.5) x (1 - 0.25): the two percents multiply rather than add up. With a spread
    // of 1 the hit would do 1125.
    const float k = v * 1.125f;
    EXPECT_EQ(hit(property(5000)), static_cast<int>(1000.0f * k));
}

TEST_F(JudgeDamage, AMissingRecordSevenOrAZeroDivisorAddsAndReducesNothing) {
    arm(1000);
    attacker.m_damageAddPecent = 50;
    target.m_damagReducePercent = 50;
    dropFormula(7);
    loadTables();
    float v = spreadAfterSeed(41);
    EXPECT_EQ(hit(property(5000)), static_cast<int>(1000.0f * v));
    formula(7, {0, 0, 0, 0, 0, 0, 0, 200});  // add divisor 0: only the reduce applies
    loadTables();
    v = spreadAfterSeed(42);
    EXPECT_EQ(hit(property(5000)), static_cast<int>(1000.0f * (v * 0.75f)));
}

TEST_F(JudgeDamage, ALearnedSkillWithARowRaisesItsPercentByOneAndAddsTheFlat) {
    skills_ = {{3001, 150, 0, 7}};
    loadTables();
    arm(1000);
    attacker.initSkill(3001);
    const float v = spreadAfterSeed(43);
    // The row's 150 percent counts as 151. With a spread of 1 the hit does 1000 x 1.51 = 1510, and
    // the flat 7 is added after truncation, giving 1517.
    EXPECT_EQ(hit(property(3000)), 7 + static_cast<int>(static_cast<double>(v * 1000.0f) * 1.51));
}

TEST_F(JudgeDamage, ALearnedSkillWhoseRowIsGoneDoesTheBaseAndDrawsOnlyTheCritical) {
    skills_ = {{3001, 150, 0, 7}};
    loadTables();
    arm(1000);
    attacker.initSkill(3001);
    // The judge keeps its own list of learned skills, so clearing the table now leaves a skill
    // that is learned but has no row to read.
    skills_.clear();
    loadTables();
    attacker.setSeed(61);
    // Exactly the base: this path applies no engine spread, unlike a skill that was never learned.
    EXPECT_EQ(hit(property(3000)), 1000);
    ReferenceRand ref(61);
    ref.next();
    EXPECT_DOUBLE_EQ(attacker.m_rand.getRand(), ref.next());
}

TEST_F(JudgeDamage, AnUnlearnedSkillDrawsOnlyTheCritical) {
    arm(1000);
    attacker.setSeed(62);
    hit(property(6000));
    ReferenceRand ref(62);
    ref.next();
    EXPECT_DOUBLE_EQ(attacker.m_rand.getRand(), ref.next());
}

TEST_F(JudgeDamage, MissingFactorRecordsAreNeutralAndLoggedOncePerBattle) {
    for (int id : {2, 3, 7, 36}) dropFormula(id);
    loadTables();
    arm(200);
    target.m_defence = 200;
    ::testing::internal::CaptureStderr();
    int base = -1;
    // These calls touch each dropped record: getDamage reads 36, hitTrue reads 2, and the skill
    // hits read 3 and 7. Repeating them shows that a second miss stays silent.
    attacker.getDamage(200, 200, 1, base);
    EXPECT_EQ(base, 100);  // factor 1.0
    attacker.getDamage(200, 200, 2, base);
    EXPECT_EQ(attacker.hitTrue(&target, 1, 1), 1);  // dodge 0, factor 1.0: lands
    hit(property(5000));
    hit(property(5000));
    std::string log = ::testing::internal::GetCapturedStderr();
    // The space after each number matters: without it, the search for 3 would also find 36.
    for (const char* id : {"constant 2 ", "constant 3 ", "constant 7 ", "constant 36 "}) {
        const size_t first = log.find(id);
        EXPECT_NE(first, std::string::npos) << id;
        EXPECT_EQ(log.find(id, first + 1), std::string::npos) << id;
    }
    // Starting a new battle clears the memory of what was logged, so the same missing record is
    // reported again.
    fightNS::combatFormulaNewBattle();
    ::testing::internal::CaptureStderr();
    attacker.getDamage(200, 200, 1, base);
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("constant 36 "), std::string::npos);
}

TEST_F(JudgeDamage, TheCriticalFactorOfAJobOutsideTheEightIsNeutral) {
    formula(3, {0, 0, 0, 0, 0, 0, 0, 0});  // no critical hit for jobs 1 to 8
    loadTables();
    attacker.m_crit = 10000;
    attacker.setSeed(12);
    EXPECT_EQ(attacker.critTrue(&target, 0, 4), 0);
    // The same seed as above, so the two rolls differ in the job alone: job 4 reads factor 0, job
    // 0 falls back to 1.0.
    attacker.setSeed(12);
    EXPECT_EQ(attacker.critTrue(&target, 0, 0), 1);
}

TEST_F(JudgeDamage, AHenchmansDamageGoesToItsOwnerEntityWhenItExists) {
    arm(100);
    // The table id marks the attacker as a henchman. 101005 passes its damage on to the owner,
    // while 102000 further down does not.
    attacker.m_tableId = 101005;
    attacker.m_ownerId = 55;
    EXPECT_EQ(hit(property(1)), 100);
    EXPECT_EQ(attacker.m_damageCount, 100);  // no manager: kept

    installManager();
    EntityJudge owner;
    addEntity(55, &owner);
    EXPECT_EQ(hit(property(1)), 100);
    EXPECT_EQ(owner.m_damageCount, 100);
    EXPECT_EQ(attacker.m_damageCount, 100);

    attacker.m_tableId = 102000;  // not a henchman: its own
    hit(property(1));
    EXPECT_EQ(attacker.m_damageCount, 200);
    EXPECT_EQ(owner.m_damageCount, 100);
}

TEST_F(JudgeDamage, HurtPostsTheChangeFirstThenTakesFromTheTruncatedHp) {
    // The fraction tells the two orders of work apart: truncating first gives 10 - 3 = 7,
    // subtracting first would leave 7.7.
    target.m_hp = 10.7f;
    target.hurtByDamage(901, 3);
    ASSERT_EQ(postedOf(613).size(), 1u);
    const Posted p = postedOf(613)[0];
    EXPECT_EQ(p.hp.amount, 3);
    EXPECT_EQ(p.hp.judge, &target);
    EXPECT_EQ(p.hp.sourceId, 901u);
    EXPECT_FLOAT_EQ(p.hpAtPost, 10.7f);
    EXPECT_EQ(target.m_hp, 7.0f);
    target.hurtByDamage(0, 9);
    // HP is not held at 0: 7 - 9 stays -2, and isDie accepts a negative value.
    EXPECT_EQ(target.m_hp, -2.0f);
    EXPECT_TRUE(target.isDie());
}

}  // namespace
