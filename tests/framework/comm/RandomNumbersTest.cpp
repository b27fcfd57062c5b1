/*
 * Checks two random sources: a generator object that holds its own state, and free functions that
 * draw from the C library's process-wide sequence. The first is compared with precomputed values,
 * the second with std::rand itself, since that sequence differs between platforms.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "comm/GRand.h"
#include "comm/RandomNumbers.h"

namespace {

// Sequences worked out by a separate script from the rule d = fmod(state * 32719, 2^31 - 1),
// state = 2d or 2(2^31 - d) + 1, value = state / (2^31 - 1).
struct GRandCase {
    double seed;
    std::vector<double> values;
};

class GRandSequence : public ::testing::TestWithParam<GRandCase> {};

TEST_P(GRandSequence, FollowsTheRuleFromItsSeed) {
    GRand rand;
    rand.setRandSeed(GetParam().seed);
    for (double expected : GetParam().values) EXPECT_DOUBLE_EQ(rand.getRand(), expected);
}

// Seed 1 takes both branches: d = 32719 gives state 65438, then d = 2141065922 gives 2 * 6417726 +
// 1 = 12835453, or 0.00597. Seed 0 is a fixed point.
INSTANTIATE_TEST_SUITE_P(
    Cases, GRandSequence,
    ::testing::Values(
        GRandCase{1.0, {3.0471943333033446e-05, 0.005976973569941229, 0.8788035315828414, 0.8545002834193876,
                        0.7895463978823025}},
        GRandCase{12345.0, {0.3761761404462979, 0.21427852484131163, 0.04189143564640146, 0.7082341721785413,
                            0.5722409820054849}},
        GRandCase{0.5, {1.5235971666516723e-05, 0.9970115139135213, 0.43944747300792836, 0.5637386928143625,
                        0.0674196151399145}},
        GRandCase{0.0, {0.0, 0.0, 0.0, 0.0}}));

TEST(GRand, SameSeedGivesTheSameSequenceAfterReseeding) {
    GRand a;
    GRand b;
    a.setRandSeed(98765);
    // Moves a off its starting state, so the match with b shows that reseeding discards earlier
    // draws.
    for (int i = 0; i < 10; ++i) a.getRand();
    a.setRandSeed(98765);
    b.setRandSeed(98765);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.getRand(), b.getRand());
}

TEST(StandardRandom, SeedReseedsAndMinusOneContinuesTheSequence) {
    std::srand(7);
    const int first = std::rand();
    const int second = std::rand();
    EXPECT_EQ(fightNS::getRandomForInt(1000, 7), first % 1000);
    // Must directly follow the seeded call: -1 takes the next draw, here the second after seed 7.
    EXPECT_EQ(fightNS::getRandomForInt(1000, -1), second % 1000);
    EXPECT_EQ(fightNS::getRandomForInt(1000, 7), first % 1000);
    EXPECT_FLOAT_EQ(fightNS::getRandom0_1(7), static_cast<float>(first / 2147483648.0));
}

TEST(StandardRandom, StaysInItsRange) {
    fightNS::getRandom0_1(3);
    for (int i = 0; i < 10000; ++i) {
        const float f = fightNS::getRandom0_1(-1);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const int n = fightNS::getRandomForInt(6, -1);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 6);
    }
    // A bound of 0 must yield 0, as a plain remainder by zero is undefined.
    EXPECT_EQ(fightNS::getRandomForInt(0, -1), 0);
    EXPECT_EQ(fightNS::getRandomForInt(1, -1), 0);
}

}  // namespace
