/*
 * Checks the random side of EntityJudge: the generator's sequence, the dodge and critical rolls,
 * and how many draws a hit uses. ReferenceRand runs in step with the judge's generator, so one
 * extra or missing draw shows up as a mismatch at the next comparison. That count and order matter
 * because judges with the same seed give the same results only while they draw alike.
 */
#include "JudgeFixture.h"
#include "HitRectProperSetD.pb.h"
#include "engine/Random.h"

using fightNS::EntityJudge;

namespace {

// A seed whose first draw is the largest the generator gives, 2^31 / (2^31 - 1), above 1.
constexpr double kSeedAboveOne = 407489600.0;

class JudgeRolls : public JudgeTest {};

TEST_F(JudgeRolls, SeedOneFollowsTheRecurrenceAndLikeSeedsDrawAlike) {
    EntityJudge a, b;  // reset seeds 1.0
    ReferenceRand ref(1);
    for (int i = 0; i < 200; ++i) {
        const double expected = ref.next();
        ASSERT_DOUBLE_EQ(a.m_rand.getRand(), expected) << "draw " << i;
        ASSERT_DOUBLE_EQ(b.m_rand.getRand(), expected) << "draw " << i;
    }
    a.setSeed(4321);
    b.setSeed(4321);
    EXPECT_EQ(a.m_seed, 4321);
    // Two judges are compared for exact equality, while the comparison with the reference above
    // allows for rounding in the last places.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(a.m_rand.getRand(), b.m_rand.getRand());
}

TEST_F(JudgeRolls, DodgeLandsWhenTheDrawIsAboveTheChance) {
    EntityJudge attacker, target;
    attacker.setSeed(99);
    attacker.m_hit = 30;
    target.m_dodge = 30;
    // The chance is dodge^2 / (dodge^2 + hit^2 + 10), here 900 / 1810 or about 0.497, which gives
    // plenty of hits and misses.
    const double chance = 900.0 / (900.0 + 900.0 + 10.0);
    ReferenceRand ref(99);
    int landed = 0;
    for (int i = 0; i < 100; ++i) {
        // The comparison is strict: a draw equal to the chance is a dodge.
        const int expected = ref.next() > chance ? 1 : 0;
        ASSERT_EQ(attacker.hitTrue(&target, 1, 4), expected) << "roll " << i;
        landed += expected;
    }
    // Keeps the loop meaningful: a seed with one-sided results would let a constant answer pass.
    EXPECT_GT(landed, 20);  // the seed gives both outcomes
    EXPECT_LT(landed, 80);
}

TEST_F(JudgeRolls, DodgeChanceIsClampedToZeroAndOne) {
    EntityJudge attacker, target;
    target.m_dodge = 1000;
    attacker.m_hit = 1;
    // Factor 4 makes the chance about 4; clamped to 1, a draw above 1 still lands.
    formula(2, {4, 4, 4, 4, 4, 4, 4, 4});
    loadTables();
    ASSERT_GT(ReferenceRand(407489600).next(), 1.0);
    attacker.setSeed(kSeedAboveOne);
    EXPECT_EQ(attacker.hitTrue(&target, 1, 1), 1);
    // A negative factor gives a chance of 0: seed 0 draws 0, which is not above it.
    formula(2, {-1, -1, -1, -1, -1, -1, -1, -1});
    loadTables();
    // Zero is a fixed point of the generator, so this seed yields 0 on each draw.
    attacker.setSeed(0);
    EXPECT_EQ(attacker.hitTrue(&target, 1, 1), 0);
}

TEST_F(JudgeRolls, CriticalChanceHasNoUpperClamp) {
    EntityJudge attacker, target;
    attacker.m_crit = 1000;
    target.m_critResist = 1000;
    formula(3, {4, 4, 4, 4, 4, 4, 4, 4});
    loadTables();
    // The chance is 4 x 1000000 / 2000010, just under 2. Limiting it to 1 would turn this draw
    // into a normal hit.
    attacker.setSeed(kSeedAboveOne);  // a draw above 1, still below a chance of about 2
    EXPECT_EQ(attacker.critTrue(&target, 0, 1), 1);
    attacker.m_crit = 0;  // chance 0: never critical, even for a draw of 0
    attacker.setSeed(0);
    EXPECT_EQ(attacker.critTrue(&target, 0, 1), 0);
}

TEST_F(JudgeRolls, ALandedPlainHitDrawsDodgeCriticalThenDamageAndAMissDrawsOnce) {
    cocos2d::seedRandom(5);
    EntityJudge attacker, target;
    attacker.setSeed(31);
    attacker.m_hp = 10;
    attacker.m_attack = 100;
    attacker.m_hit = 1000000;  // lands
    toolData::actionDataSet::HitRectProperSetD plain;
    plain.set_bindskillid(1);
    plain.set_hitdamage(100);
    plain.set_hitdamagerandomrange(50);

    ReferenceRand ref(31);
    // The roll and the damage are separate calls on the same generator; hitTrue has to come first
    // for the draws to fall in the order checked here.
    ASSERT_EQ(attacker.hitTrue(&target, 1, 1), 1);
    ref.next();
    int damage = 0;
    EXPECT_EQ(attacker.getDamageByHitProper(nullptr, &plain, &target, damage), 0);  // crit 0: never critical
    ref.next();
    const double g = ref.next();
    // The third draw scales the damage: g near 0 gives 100 percent and g near 1 gives 150. The mix
    // of double and float repeats the steps that decide the truncation.
    EXPECT_EQ(damage, static_cast<int>(100.0f * static_cast<float>((g * 50 + 100) / 100.0)));
    EXPECT_DOUBLE_EQ(attacker.m_rand.getRand(), ref.next());

    EntityJudge dodger;
    dodger.m_dodge = 1000000;
    // With hit 0 against dodge 1000000 the chance is all but 1, so the roll misses after a single
    // draw.
    attacker.m_hit = 0;
    ASSERT_EQ(attacker.hitTrue(&dodger, 1, 1), 0);
    ref.next();
    EXPECT_DOUBLE_EQ(attacker.m_rand.getRand(), ref.next());
}

TEST_F(JudgeRolls, ASkillHitWithARowDrawsCriticalThenDamage) {
    skills_ = {{3001, 100, 40, 0}};
    loadTables();
    EntityJudge attacker, target;
    attacker.initSkill(3001);
    attacker.setSeed(77);
    attacker.m_hp = 1;
    attacker.m_attack = 1000;
    toolData::actionDataSet::HitRectProperSetD skill;
    skill.set_bindskillid(3000);
    ReferenceRand ref(77);
    int damage = 0;
    attacker.getDamageByHitProper(nullptr, &skill, &target, damage);
    // Skips the critical and the damage draw. A skill without a row takes just the critical one
    // from this generator.
    ref.next();
    ref.next();
    EXPECT_DOUBLE_EQ(attacker.m_rand.getRand(), ref.next());
}

}  // namespace
