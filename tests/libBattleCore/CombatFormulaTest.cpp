/*
 * Pins how combat results are brought into range: combatTruncate turns a double into an int held
 * at the int limits, and combatFinite turns a float that is not finite into zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "CombatFormula.h"

namespace {

// Casting an out-of-range double or a NaN to int is undefined in C++, so both sides of each limit
// are tried: 2147483647.0 is exactly INT_MAX, 2147483648.0 is held there, and NaN gives 0.
TEST(CombatTruncate, CutsTowardZeroAndHoldsTheIntRange) {
    const struct {
        const char* name;
        double value;
        int expected;
    } cases[] = {
        {"positive", 1234.9, 1234},
        {"negative", -1234.9, -1234},
        {"largestFloatBelowTwoToThe31", 2147483520.0, 2147483520},
        {"theIntsLargest", 2147483647.0, INT_MAX},
        {"justAbove", 2147483648.0, INT_MAX},
        {"largestFloat", 3.4028234663852886e38, INT_MAX},
        {"theIntsSmallest", -2147483648.0, INT_MIN},
        {"justBelow", -2147483649.0, INT_MIN},
        {"minusInfinity", -std::numeric_limits<double>::infinity(), INT_MIN},
        {"infinity", std::numeric_limits<double>::infinity(), INT_MAX},
        {"nan", std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(fightNS::combatTruncate(c.value), c.expected) << c.name;
}

TEST(CombatFinite, NanAndTheInfinitiesBecomeZero) {
    EXPECT_EQ(fightNS::combatFinite(std::nanf("")), 0.0f);
    EXPECT_EQ(fightNS::combatFinite(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(fightNS::combatFinite(-std::numeric_limits<float>::infinity()), 0.0f);
    // A finite value passes unchanged, with its sign and fraction.
    EXPECT_EQ(fightNS::combatFinite(-3.5f), -3.5f);
}

}  // namespace
