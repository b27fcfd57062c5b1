/*
 * Checks that a seed fixes the sequence of draws, that draws keep to their ranges, and that equal
 * or reversed bounds work. The draw functions share the state seedRandom sets, so tests seed
 * first; the last does not, as its checks hold for any draw.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Random.h"

using namespace cocos2d;

namespace {

// A mixed run of every kind of draw, as particles and battle effects make them.
std::vector<double> mixedDraws() {
    std::vector<double> out;
    // Gives 200 values; float and int both widen to double exactly, so whole runs can be compared
    // with ==.
    for (int i = 0; i < 50; ++i) {
        out.push_back(rand_0_1());
        out.push_back(rand_minus1_1());
        out.push_back(random(0.9f, 1.1f));
        out.push_back(random<int>(-25, 25));
    }
    return out;
}

TEST(EngineRandom, SameSeedReplaysTheSameDrawsAndAnotherSeedDoesNot) {
    seedRandom(1234);
    const std::vector<double> first = mixedDraws();
    seedRandom(1234);
    EXPECT_EQ(mixedDraws(), first);
    seedRandom(1235);
    EXPECT_NE(mixedDraws(), first);
}

TEST(EngineRandom, DrawsStayInsideTheirRanges) {
    seedRandom(99);
    for (int i = 0; i < 10000; ++i) {
        const float unit = rand_0_1();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        const float signedUnit = rand_minus1_1();
        ASSERT_GE(signedUnit, -1.0f);
        ASSERT_LE(signedUnit, 1.0f);
        const float spread = random(0.9f, 1.1f);
        ASSERT_GE(spread, 0.9f);
        ASSERT_LE(spread, 1.1f);
    }
}

TEST(EngineRandom, SignedUnitReachesBothHalves) {
    seedRandom(5);
    bool below = false, above = false;
    for (int i = 0; i < 1000; ++i) {
        const float v = rand_minus1_1();
        // A generator giving only 0 to 1 would pass the range test above but leave this flag
        // false.
        below = below || v < -0.5f;
        above = above || v > 0.5f;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
}

TEST(EngineRandom, IntegerBoundsAreBothIncludedEvenGivenReversed) {
    seedRandom(7);
    std::set<int> seen, seenReversed;
    // With 2000 draws over three values, missing one by chance is practically impossible; set
    // equality also catches any value outside 0 to 2.
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random<int>(0, 2));
        seenReversed.insert(random<int>(2, 0));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(seenReversed, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(random<int>(4, 4), 4);
}

TEST(EngineRandom, EmptyRealRangeGivesItsBound) {
    EXPECT_EQ(random(1.5f, 1.5f), 1.5f);
    const float reversed = random(1.1f, 0.9f);
    EXPECT_GE(reversed, 0.9f);
    EXPECT_LE(reversed, 1.1f);
}

}  // namespace
