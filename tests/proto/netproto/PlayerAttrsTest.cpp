/*
 * Checks how player attributes are looked up and stored. One group searches a record's parallel id
 * and value columns directly, with -1 as the answer for an absent id. The other fills an
 * AttrValues table from such a record, from id and float messages, or from a plain list where the
 * position is the id, then reads it back as unsigned or float. The last test pins down which ids
 * count as float attributes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "AttrValues.h"
#include "GetUserDetailAnswer.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PlayerBaseInfo.pb.h"
#include "PlayerInfoAttrs.h"

using namespace fightNS;

namespace {

// Builds both columns at equal length. Tests that need an id without a value append one more id
// afterwards.
PlayerBaseInfo record(std::initializer_list<std::pair<uint32_t, uint32_t>> attrs) {
    PlayerBaseInfo p;
    for (const auto& a : attrs) {
        p.add_attrid(a.first);
        p.add_attrval(a.second);
    }
    return p;
}

TEST(GetAttrValueFromPlayerInfo, TakesTheFirstMatch) {
    const PlayerBaseInfo p = record({{41, 12}, {42, 3}, {41, 99}});
    EXPECT_EQ(getAttrValueFromPlayerInfo(&p, ATTR_LEVEL), 12);
    EXPECT_EQ(getAttrValueFromPlayerInfo(&p, ATTR_JOB), 3);
}

TEST(GetAttrValueFromPlayerInfo, GivesMinusOneWhenAbsent) {
    const PlayerBaseInfo p = record({{41, 12}});
    EXPECT_EQ(getAttrValueFromPlayerInfo(&p, ATTR_GOLD), -1);
    EXPECT_EQ(getAttrValueFromPlayerInfo(nullptr, ATTR_GOLD), -1);
    PlayerBaseInfo lopsided = record({{41, 12}});
    lopsided.add_attrid(37);                    // an id without a value
    EXPECT_EQ(getAttrValueFromPlayerInfo(&lopsided, ATTR_GOLD), -1);
}

TEST(GetAttrValueFromPlayerInfo, KeepsTheWholeUnsignedRange) {
    // The result must be wider than 32 bits: 4294967295 held in a signed 32-bit integer would read
    // as -1, the answer for an absent attribute. 16777217 is the first whole number a float cannot
    // hold.
    const PlayerBaseInfo p = record({{37, 4294967295u}, {40, 16777217u}});
    EXPECT_EQ(getAttrValueFromPlayerInfo(&p, ATTR_GOLD), 4294967295LL);
    EXPECT_EQ(getAttrValueFromPlayerInfo(&p, ATTR_EXP), 16777217LL);
}

// Integers a float cannot hold, beside plain ones.
class ExactUnsigned : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ExactUnsigned, SurvivesStoreAndRead) {
    AttrValues v;
    const PlayerBaseInfo p = record({{37, GetParam()}});
    ASSERT_EQ(v.storeFrom(p), 1);
    EXPECT_EQ(v.getUint(ATTR_GOLD), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, ExactUnsigned,
                         ::testing::Values(0u, 1u, 16777216u, 16777217u, 123456789u, 2147483649u, 4294967295u));

TEST(AttrValues, FloatValuesKeepTheirFractions) {
    PlayerAttrByIdAnswer a;
    // The pointer stays valid after the second add_attr, since a repeated message field allocates
    // its elements separately.
    PlayerAttr* crit = a.add_attr();
    crit->set_id(ATTR_CRIT);
    crit->set_value(0.125f);
    PlayerAttr* level = a.add_attr();
    level->set_id(ATTR_LEVEL);
    level->set_value(12.9f);
    AttrValues v;
    EXPECT_EQ(v.storeFrom(a.attr()), 2);
    EXPECT_FLOAT_EQ(v.getFloat(ATTR_CRIT), 0.125f);
    EXPECT_EQ(v.getUint(ATTR_LEVEL), 12u);       // unsigned readers truncate
}

TEST(AttrValues, IdsBeyondTheTableAreNotStored) {
    AttrValues v;
    EXPECT_FALSE(v.set(66, 5.0));
    EXPECT_FALSE(v.set(-1, 5.0));
    EXPECT_EQ(v.get(66), 0.0);
    // Only 65 fits the table, so the returned count is 1: it tells how many values were stored,
    // not how many were offered.
    const PlayerBaseInfo p = record({{66, 7}, {1000, 8}, {65, 9}});
    EXPECT_EQ(v.storeFrom(p), 1);
    EXPECT_EQ(v.getUint(ATTR_SKIN), 9u);
}

TEST(AttrValues, AListShorterThanItsIdsStoresOnlyPairs) {
    PlayerBaseInfo p = record({{41, 20}});
    p.add_attrid(42);
    AttrValues v;
    EXPECT_EQ(v.storeFrom(p), 1);
    EXPECT_EQ(v.getUint(ATTR_JOB), 0u);
}

TEST(AttrValues, UnsignedReadsAreBounded) {
    AttrValues v;
    // Converting a negative, too large or NaN double to uint32_t is undefined in C++, so the
    // bounds must apply before the cast. Here -3.5 gives 0, 1e12 gives UINT32_MAX and NaN gives 0.
    v.set(ATTR_GOLD, -3.5);
    EXPECT_EQ(v.getUint(ATTR_GOLD), 0u);
    v.set(ATTR_GOLD, 1e12);
    EXPECT_EQ(v.getUint(ATTR_GOLD), UINT32_MAX);
    v.set(ATTR_GOLD, std::nan(""));
    EXPECT_EQ(v.getUint(ATTR_GOLD), 0u);
}

TEST(AttrValues, AnIndexedListFillsFromIdZero) {
    GetUserDetailAnswer d;
    // Element i holds i + 0.5, so each value reveals the id it landed on. Of 70 elements, ids 0 to
    // 65 are stored and the last four are ignored.
    for (int i = 0; i < 70; ++i) d.add_attr(static_cast<float>(i) + 0.5f);
    AttrValues v;
    EXPECT_EQ(v.storeIndexed(d.attr()), 66);
    EXPECT_FLOAT_EQ(v.getFloat(ATTR_MAX_HP), 1.5f);
    EXPECT_FLOAT_EQ(v.getFloat(ATTR_SKIN), 65.5f);
}

TEST(AttrIdDefine, FloatAttributesAreTheCombatValuesAndTwoCounts) {
    for (int id = 0; id < ATTR_ID_COUNT; ++id) {
        const bool expected = id == 1 || id == 2 || id == 3 || (id >= 6 && id <= 10) || id == 24 ||
                              id == 25 || id == 50 || id == 52;
        EXPECT_EQ(isFloatAttr(id), expected) << id;
    }
}

}  // namespace
