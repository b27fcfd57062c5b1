// Equipment and henchman formulas as case tables over rows of the test's own; expected values
// are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "comm/EquipHelper.h"
#include "comm/MercenaryHelper.h"
#include "inc/GameConfigData.h"
#include "support/HolderRows.h"
#include "support/TableRows.h"

namespace {

// The helpers read their tables from this singleton, so the tests place their rows here through
// HolderRows instead of passing them in.
fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// Builds a constants row: value1 holds the number of values, and the values follow as floats from
// byte 8 on. For {2, 3} value1 is 2, 2.0 lies at byte 8 and 3.0 at byte 12. The list has to fit
// into the record.
tagFormulaConstantSet formula(int id, std::initializer_list<float> values) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    r.value1 = static_cast<int32_t>(values.size());
    int k = 2;
    for (float v : values) {
        // Copies the float's bits by offset, which relies on the record being an unbroken run of
        // four-byte fields.
        std::memcpy(reinterpret_cast<unsigned char*>(&r) + 4 * k, &v, sizeof(v));
        ++k;
    }
    return r;
}

// A piece with the single attribute 2, attack. Both rule ids are 1, the id that strengthen() and
// upgrade() give their rows; changing one side alone would cut the piece off from its costs and
// gains.
tagEquipAttrSet equip(int id, int attack, int maxStrengthen) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    r.attrCount = 1;
    r.attrs[0] = {2, attack};
    r.strengthenId = 1;
    r.upgradeId = 1;
    r.maxStrengthen = maxStrengthen;
    return r;
}

// The costs grow with the level: level 2 takes 2 x stonePerLevel, and its gold is goldFactor times
// the factor of gold row 2. `gain` is indexed one below the attribute number, so gain[1] serves
// attribute 2.
tagEquipStrengthenSet strengthen(int stonePerLevel) {
    tagEquipStrengthenSet r = tableRow<tagEquipStrengthenSet>(1);
    r.stonePerLevel = stonePerLevel;
    r.goldFactor = 2.0f;
    r.gain[1] = 10.0f;  // attack
    return r;
}

// The per-star amounts are multiplied by the star, so with 100 gold per star, star 3 alone costs
// 300 and stars 1 to 3 together cost 600.
tagEquipUpgradeSet upgrade(int gold, int stone, int item, int perStar) {
    tagEquipUpgradeSet r = tableRow<tagEquipUpgradeSet>(1);
    r.goldPerStar = gold;
    r.stonePerStar = stone;
    r.extraItem = item;
    r.extraPerStar = perStar;
    r.gain[1] = 5.0f;
    return r;
}

// The row id is the level. The absence of a row matters as well: calculate_strengthen_ex fails on
// such a level, while equip_calculate_strengthen counts its gold as 0.
tagEquipGlodCalculateSet goldRow(int level, float factor) {
    tagEquipGlodCalculateSet r = tableRow<tagEquipGlodCalculateSet>(level);
    r.factor = factor;
    return r;
}

// Weights 1, 1, 1 for HP, attack and defence; denominations 1, 10 and 100 in rows 4 and 5.
class EquipFormulas : public ::testing::Test {
protected:
    // Runs after all members are built, so the rows below are already in the store although
    // `helper` is declared before them. Loading in the fixture's constructor order would come too
    // early.
    void SetUp() override { helper.initFromStore(); }
    EquipHelper helper;
    // The first three values of rows 4 and 5 are not denominations; 1, 10 and 100 follow them.
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> formula_{
        store().m_FormulaConstant,
        {formula(1, {1, 1, 1}), formula(4, {7, 8, 9, 1, 10, 100}), formula(5, {7, 8, 9, 1, 10, 100})}};
    // 10001 is the stronger piece and 10002 the weaker one for the inheritance test. 10003 has a
    // low maximum and 10004 one above the general ceiling. 19999 is left out so that it can serve
    // as an unknown id.
    HolderRows<ResMapTempete<tagEquipAttrSet>, tagEquipAttrSet> equips_{
        store().m_EquipAttrSet, {equip(10001, 100, 50), equip(10002, 50, 50), equip(10003, 1, 3), equip(10004, 1, 5000)}};
    HolderRows<ResMapTempete<tagEquipStrengthenSet>, tagEquipStrengthenSet> strengthen_{store().m_EquipStrengthenSet,
                                                                                       {strengthen(15)}};
    HolderRows<ResMapTempete<tagEquipUpgradeSet>, tagEquipUpgradeSet> upgrade_{store().m_EquipUpgradeSet,
                                                                               {upgrade(100, 5, 0, 0)}};
    // Only levels 1 and 2 have a row. The factor 20.25 gives 40.5 gold when doubled, so the
    // expected 40 shows the truncation.
    HolderRows<ResMapTempete<tagEquipGlodCalculateSet>, tagEquipGlodCalculateSet> gold_{
        store().m_EquipGlodCalculateSet, {goldRow(1, 10.5f), goldRow(2, 20.25f)}};
};

}  // namespace

// The largest key not above x is chosen, and x is then brought to a multiple of it. For 250 that
// key is 100, giving 200 down or 300 up; for 7 it is 1, so both directions leave 7.
TEST(Denominations, RoundToTheLargestKeyThatFits) {
    const EquipHelper::Denominations keys = {{1.0f, 0}, {10.0f, 0}, {100.0f, 0}};
    struct Case {
        uint32_t x;
        bool up;
        uint32_t expected;
    };
    // 300 is already a multiple and is not raised by a further step. No key fits 0, so the
    // smallest key is the answer, here 1.
    const Case cases[] = {{250, false, 200}, {250, true, 300}, {7, false, 7}, {7, true, 7}, {300, true, 300}, {0, true, 1}};
    for (const Case& c : cases) EXPECT_EQ(EquipHelper::roundToDenomination(keys, c.x, c.up), c.expected) << c.x;
    // A key that truncates to 0 is never divided by.
    const EquipHelper::Denominations small = {{0.5f, 0}, {10.0f, 0}};
    EXPECT_EQ(EquipHelper::roundToDenomination(small, 5, true), 0u);  // the smallest key, 0.5, truncated
    // 25 takes key 10 and goes down to 20; the unusable key 0.5 does not disturb larger amounts.
    EXPECT_EQ(EquipHelper::roundToDenomination(small, 25, false), 20u);
    EXPECT_EQ(EquipHelper::roundToDenomination({}, 25, false), 0u);
}

// With all weights 1 the capacity equals the attack: 100 + 20 + 10 = 130. An unknown piece is
// signalled differently by the two methods: the attributes return -1, while the capacity is simply
// 0.
TEST_F(EquipFormulas, AttributesAndCapacityAtLevels) {
    float attrs[EquipHelper::kAttrCount] = {};
    ASSERT_EQ(helper.get_equip_attr(10001, 2, 2, attrs), 0);
    EXPECT_FLOAT_EQ(attrs[2], 100 + 2 * 10 + 2 * 5);
    EXPECT_EQ(helper.equip_fighting_capacity(10001, 2, 2), 130u);
    EXPECT_EQ(helper.equip_fighting_capacity(10001, 0, 0), 100u);
    EXPECT_EQ(helper.equip_fighting_capacity(19999, 0, 0), 0u);
    EXPECT_EQ(helper.get_equip_attr(19999, 0, 0, attrs), -1);
}

TEST_F(EquipFormulas, TheCapacityWeighsThirteenValuesInItsOrderUpToTheRowsCount) {
    // These rows are placed after SetUp() and still take effect, so the weights are looked up at
    // the time of the call. Giving each place its own weight lets the result name the place.
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> weights(
        store().m_FormulaConstant, {formula(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})});
    struct Case {
        int attr;
        uint32_t expected;  // the weight of the attribute's place
    };
    // The places do not follow the attribute numbers: attribute 7 comes fourth and 6 fifth.
    // Attribute 4 has no place and adds nothing.
    const Case cases[] = {{1, 1},  {2, 2},  {3, 3},  {7, 4},  {6, 5},  {8, 6},  {10, 7},
                          {9, 8},  {25, 9}, {24, 10}, {21, 11}, {22, 12}, {23, 13}, {4, 0}};
    for (const Case& c : cases) {
        float attrs[EquipHelper::kAttrCount] = {};
        attrs[c.attr] = 1.0f;
        EXPECT_EQ(helper.calculate_fighting_capacity(attrs), c.expected) << c.attr;
    }
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> four(store().m_FormulaConstant,
                                                                                 {formula(1, {1, 2, 3, 4})});
    float attrs[EquipHelper::kAttrCount] = {};
    attrs[6] = 1.0f;  // the fifth value, beyond the count
    attrs[7] = 2.5f;  // the fourth: 2.5 x 4
    EXPECT_EQ(helper.calculate_fighting_capacity(attrs), 10u);
}

TEST_F(EquipFormulas, ACapacityOutsideTheUnsignedRangeIsClamped) {
    struct Case {
        float weight;
        uint32_t expected;
    };
    for (const Case& c : {Case{-2.0f, 0u}, Case{1e30f, UINT32_MAX}, Case{0.5f, 1u}}) {
        HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> weights(store().m_FormulaConstant,
                                                                                    {formula(1, {c.weight})});
        float attrs[EquipHelper::kAttrCount] = {};
        attrs[1] = 3.0f;
        EXPECT_EQ(helper.calculate_fighting_capacity(attrs), c.expected) << c.weight;
    }
}

// The first argument is the id of the cost row and the second the level to reach from 0; the
// result sums the levels in between. One level without a gold row fails the whole call.
TEST_F(EquipFormulas, CostsPerLevel) {
    uint32_t gold = 0, material = 0;
    ASSERT_EQ(helper.calculate_strengthen_ex(1, 2, gold, material), 0);
    EXPECT_EQ(gold, 21u + 40u);         // trunc(2 x 10.5) + trunc(2 x 20.25)
    EXPECT_EQ(material, 20u + 30u);     // 15 rounds up to 20, 30 stays
    EXPECT_EQ(helper.calculate_strengthen_ex(1, 3, gold, material), -1);  // no gold row 3
    EXPECT_EQ(helper.calculate_strengthen_ex(2, 1, gold, material), -1);
    HolderRows<ResMapTempete<tagEquipUpgradeSet>, tagEquipUpgradeSet> withItem(store().m_EquipUpgradeSet,
                                                                               {upgrade(100, 5, 83300, 2)});
    std::map<uint32_t, uint32_t> items;
    // Reset after the earlier calls, so that the sums below hold whether the method adds to its
    // outputs or overwrites them.
    gold = material = 0;
    ASSERT_EQ(helper.calculate_upgrade_ex(1, 3, gold, material, items), 0);
    EXPECT_EQ(gold, 600u);       // 100 + 200 + 300
    EXPECT_EQ(material, 30u);    // 5 + 10 + 15, unrounded
    // Two items per star: 2 + 4 + 6 = 12 for three stars, gathered under one item id.
    EXPECT_EQ(items, (std::map<uint32_t, uint32_t>{{83300, 12}}));
}

// `level` is both the starting level and the result, hence the resets between the cases. A call
// that cannot buy even one level returns -1.
TEST_F(EquipFormulas, LevelsFromPoolsStopAtTheCaps) {
    uint16_t level = 0;
    EXPECT_EQ(helper.equip_calculate_strengthen(10001, 20, 100, level, false), -1);  // level 1 costs 21 gold
    EXPECT_EQ(level, 0);
    // Levels 1 and 2 cost 21 + 40 gold and 15 + 30 material; level 3 has no gold row (cost 0).
    ASSERT_EQ(helper.equip_calculate_strengthen(10001, 61, 90, level, false), 0);
    // Level 3 takes the remaining 45 material (15 + 30 + 45 = 90) and no gold. Level 4 would need
    // 60 more, so the pool ends exactly here.
    EXPECT_EQ(level, 3);
    level = 0;
    ASSERT_EQ(helper.equip_calculate_strengthen(10003, 100000, 100000, level, false), 0);
    EXPECT_EQ(level, 3);  // the record's maximum
    // With no material cost and no gold rows beyond level 2, all higher levels are free. The pools
    // cannot stop the climb, so the result shows the ceiling itself.
    HolderRows<ResMapTempete<tagEquipStrengthenSet>, tagEquipStrengthenSet> free(store().m_EquipStrengthenSet,
                                                                                 {strengthen(0)});
    level = 0;
    ASSERT_EQ(helper.equip_calculate_strengthen(10004, 100000, 5000, level, false), 0);
    EXPECT_EQ(level, 1000);  // a maximum above 1,000 acts as 1,000
    EXPECT_EQ(helper.equip_calculate_strengthen(10004, 100000, 5000, level, false), -1);

    // Ten stars cost 1 + 2 + ... + 10 = 55 gold out of 100,000, so the stop at 10 comes from the
    // star limit and not from the pool. Asking again at the limit gains nothing and returns -1.
    HolderRows<ResMapTempete<tagEquipUpgradeSet>, tagEquipUpgradeSet> cheap(store().m_EquipUpgradeSet,
                                                                            {upgrade(1, 0, 0, 0)});
    std::map<uint32_t, uint32_t> items;
    level = 0;
    ASSERT_EQ(helper.equip_calculate_upgrade(10001, 100000, 0, items, level), 0);
    EXPECT_EQ(level, 10);
    EXPECT_EQ(helper.equip_calculate_upgrade(10001, 100000, 0, items, level), -1);
}

// Inheritance turns what the old piece has cost back into pools and spends them on the new one. A
// refusal leaves the new levels alone, which the check of newS after the first call confirms.
TEST_F(EquipFormulas, InheritanceHalvesTheOldUpgradeMaterialAndForcedGoesIntoAWeakerPiece) {
    uint16_t oldS = 2, oldU = 2, newS = 0, newU = 0;
    EXPECT_EQ(helper.check_equip_inherit(10001, oldS, oldU, 10002, newS, newU, false, false), -1);  // 50 < 130
    EXPECT_EQ(newS, 0);
    // Forced: strengthen gold 61 and material 50 buy levels 1 (21, 20 rounded up) and 2 (40, 30);
    // upgrade gold 300 and half of 15 = 7 buy level 1 (100, 5) only.
    ASSERT_EQ(helper.check_equip_inherit(10001, oldS, oldU, 10002, newS, newU, true, false), 0);
    EXPECT_EQ(newS, 2);
    // Star 2 would cost 200 gold and 10 material. The gold would suffice, but only 2 material are
    // left of the 7.
    EXPECT_EQ(newU, 1);
    // Into a stronger piece the material test applies: the new piece has spent nothing.
    newS = newU = 0;
    // No force is needed here: the old piece reaches 50 + 20 + 10 = 80, below the 100 that the new
    // one has without any levels.
    ASSERT_EQ(helper.check_equip_inherit(10002, oldS, oldU, 10001, newS, newU, false, true), 0);
    EXPECT_EQ(newS, 2);
}

namespace {

// skillBase and buffBase are starting points for row ids, not amounts: quality level 3 leads to
// skill row 13 and buff row 20. The three base attributes add up to 115 under weights of 1.
tagMaChaiSet henchmanRow() {
    tagMaChaiSet r = tableRow<tagMaChaiSet>(101);
    r.baseAttr[0] = 100;
    r.baseAttr[1] = 10;
    r.baseAttr[2] = 5;
    r.skillBase = 10;
    r.buffBase = 20;
    r.fightBonus = 7;
    return r;
}

// Serves any row type that has a fightBonus field, which the skill and buff rows both have.
template <class T>
T bonusRow(int id, int bonus) {
    T r = tableRow<T>(id);
    r.fightBonus = bonus;
    return r;
}

// An attribute is a triple of type, base and growth per level, all stored as floats, even the
// type. Type 1 is life and type 2 attack.
tagMachaiExSet exRow(uint32_t sell, uint32_t merge) {
    tagMachaiExSet r = tableRow<tagMachaiExSet>(101000);
    r.attrCount = 2;
    r.attrs[0] = {1.0f, 100.0f, 10.0f};
    r.attrs[1] = {2.0f, 50.0f, 5.0f};
    r.sellValue = sell;
    r.mergeValue = merge;
    return r;
}

tagMachaiStarUpExSet starRow(int star, float base, float growth) {
    tagMachaiStarUpExSet r = tableRow<tagMachaiStarUpExSet>(star);
    r.baseFactor = base;
    r.growthFactor = growth;
    return r;
}

// Builds a bond with its members and its attribute pairs of type and value. Both counts come from
// the list sizes, so a 0 among the members still counts as a place, and the lists must fit the
// record's arrays.
tagMachaiQingyiExSet bondRow(int id, std::vector<int> members, std::vector<std::pair<int, int>> attrs) {
    tagMachaiQingyiExSet r = tableRow<tagMachaiQingyiExSet>(id);
    r.memberCount = static_cast<int32_t>(members.size());
    for (size_t i = 0; i < members.size(); ++i) r.members[i] = members[i];
    r.attrCount = static_cast<int32_t>(attrs.size());
    for (size_t i = 0; i < attrs.size(); ++i) r.attrs[i] = {attrs[i].first, attrs[i].second};
    return r;
}

// `helper` is built before the rows and there is no loading step, so the methods must read the
// store when they are called. This is what lets a test put in other rows halfway through.
class HenchmanFormulas : public ::testing::Test {
protected:
    MercenaryHelper helper;
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> formula_{
        store().m_FormulaConstant, {formula(1, {1, 1, 1}), formula(40, {2.0f, 3.0f})}};
    HolderRows<ResMapTempete<tagMaChaiSet>, tagMaChaiSet> henchmen_{store().m_MaChaiSet, {henchmanRow()}};
    // There is no row 11 on purpose: quality level 1 points to it and must then add nothing.
    HolderRows<ResMapTempete<tagMaChaiSkillSet>, tagMaChaiSkillSet> skills_{
        store().m_MaChaiSkillSet, {bonusRow<tagMaChaiSkillSet>(12, 100), bonusRow<tagMaChaiSkillSet>(13, 200)}};
    HolderRows<ResMapTempete<tagMaChaiBuffSet>, tagMaChaiBuffSet> buffs_{store().m_MaChaiBuffSet,
                                                                         {bonusRow<tagMaChaiBuffSet>(20, 1000)}};
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> ex_{store().m_MachaiExSet, {exRow(100, 50)}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{store().m_MachaiStarUpExSet,
                                                                                 {starRow(2, 1.5f, 2.0f)}};
};

}  // namespace

// The bonuses 7, 100, 200 and 1000 differ in size, so a wrong total shows which part is absent or
// was added too often.
TEST_F(HenchmanFormulas, OldRuleCapacityAddsTheBuffFromQualityLevelThree) {
    struct Case {
        int qualityLevel;
        int expected;
    };
    // Base 100 + 10 + 5 = 115 (no growth rows), + 7 for the henchman, + the skill of row 10 + ql,
    // + from ql 3 the buff of row 20 + ql - 3.
    const Case cases[] = {{2, 115 + 7 + 100}, {3, 115 + 7 + 200 + 1000}, {1, 115 + 7}};
    for (const Case& c : cases) EXPECT_EQ(helper.getFightCapacity(101, 1, 0, 0, c.qualityLevel, nullptr), c.expected) << c.qualityLevel;
    EXPECT_EQ(helper.getFightCapacity(999, 1, 0, 0, 3, nullptr), 0);
    EXPECT_EQ(helper.__getFightCapacity(10, 20, 30), 60u);
}

// The star's base factor scales the base, and its growth factor scales the level's share. The
// array is filled by attribute number, so scratch[1] holds life. The capacity under weights of 1
// is 210 + 105 = 315.
TEST_F(HenchmanFormulas, ExAttributesTakeTheStarMultipliers) {
    float scratch[66];
    const _MercenaryAttr a = helper.getAttrEx(101000, 3, 2, scratch);
    EXPECT_FLOAT_EQ(a.hp, 100 * 1.5f + 3 * 10 * 2.0f);    // 210
    EXPECT_FLOAT_EQ(a.attack, 50 * 1.5f + 3 * 5 * 2.0f);  // 105
    EXPECT_FLOAT_EQ(a.defence, 0.0f);
    EXPECT_FLOAT_EQ(scratch[1], 210.0f);
    EXPECT_EQ(helper.getFightCapacityEx(101000, 3, 2), 315u);
}

// A damaged row's numbers reach screens that show them as ints: they stay in an int's range
// (NaN 0), and a capacity or a price in the unsigned one, rather than becoming undefined
// conversions.
TEST_F(HenchmanFormulas, DamagedExRowsGiveFiguresInRange) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        tagMachaiExAttr life;  // type 1
        float starBase;
        float hp;
        uint32_t capacity;  // life + attack (50 x the star base + 3 x 5 x 2), summed as floats
    };
    // 2147483520 is the largest float below 2^31. Adding the attack of 80 falls between two floats
    // 128 apart and rounds up to 2147483648. A type that is not a number matches no attribute, so
    // life stays 0. An infinite star drives life and attack to the limit, and twice 2147483520
    // still fits the unsigned range.
    const Case cases[] = {
        {"hugeBase", {1.0f, 1e30f, 0.0f}, 1.0f, 2147483520.0f, 2147483648u},  // the sum rounds to 2^31
        {"hugeNegativeBase", {1.0f, -1e30f, 0.0f}, 1.0f, -2147483520.0f, 0u},
        {"notANumberBase", {1.0f, kNaN, 0.0f}, 1.0f, 0.0f, 80u},
        {"notANumberType", {kNaN, 100.0f, 0.0f}, 1.0f, 0.0f, 80u},
        {"infiniteStar", {1.0f, 100.0f, 0.0f}, std::numeric_limits<float>::infinity(), 2147483520.0f, 4294967040u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagMachaiExSet row = exRow(1000000000u, 0);
        row.attrs[0] = c.life;
        HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> ex(store().m_MachaiExSet, {row});
        HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars(store().m_MachaiStarUpExSet,
                                                                                    {starRow(2, c.starBase, 2.0f)});
        float scratch[66];
        const _MercenaryAttr a = helper.getAttrEx(101000, 3, 2, scratch);
        EXPECT_EQ(a.hp, c.hp);
        // The star base also multiplies attack, so 50 + 30 = 80 holds only while it is 1.
        if (c.starBase == 1.0f) {
            EXPECT_EQ(a.attack, 80.0f);
        }
        EXPECT_EQ(helper.getFightCapacityEx(101000, 3, 2), c.capacity);
    }
    // A price beyond the unsigned range is its largest.
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> dear(store().m_FormulaConstant,
                                                                                 {formula(40, {1e30f, 3.0f})});
    uint32_t price = 0;
    ASSERT_EQ(helper.getSellMachai(101000, 4, &price), 0);
    EXPECT_EQ(price, UINT32_MAX);
}

// Selling needs the first two values of row 40 and merging a third. Each shortened row below
// therefore has to make the matching call return -1 instead of working with an absent constant.
TEST_F(HenchmanFormulas, SellAndMergeWithRow40) {
    uint32_t price = 0, a = 0, b = 0;
    ASSERT_EQ(helper.getSellMachai(101000, 4, &price), 0);
    EXPECT_EQ(price, 124u);  // 100 + 4 x 2 x 3
    EXPECT_EQ(helper.getSellMachai(101000, 4, nullptr), -1);
    // There is no row 101001; ids are matched exactly and do not fall back to the neighbouring
    // 101000.
    EXPECT_EQ(helper.getSellMachai(101001, 4, &price), -1);
    EXPECT_EQ(helper.getMergeMachai(101000, 4, &a, &b), -1);  // two values only
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> three(store().m_FormulaConstant,
                                                                                  {formula(40, {2.0f, 3.0f, 0.5f})});
    ASSERT_EQ(helper.getMergeMachai(101000, 4, &a, &b), 0);
    EXPECT_EQ(a, 52u);   // 50 + 4 x 0.5
    EXPECT_EQ(b, 208u);  // 2 x (100 + 4)
    EXPECT_EQ(helper.getMergeMachai(101000, 4, nullptr, nullptr), -1);
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> one(store().m_FormulaConstant,
                                                                                {formula(40, {2.0f})});
    EXPECT_EQ(helper.getSellMachai(101000, 4, &price), -1);
}

// Holding 101 and 102 completes bond 1, whose 0 is an empty place, and bond 3 with its single
// member. Bond 2 also wants 103 and stays out.
TEST_F(HenchmanFormulas, BondsIgnoreEmptyMembersAndNeedEveryOther) {
    HolderRows<ResMapTempete<tagMachaiQingyiExSet>, tagMachaiQingyiExSet> bonds(
        store().m_MachaiQingyiExSet,
        {bondRow(1, {101, 0, 102}, {{1, 10}, {0, 5}}), bondRow(2, {101, 103}, {{2, 20}}), bondRow(3, {102}, {{3, 30}})});
    std::vector<uint32_t> ties;
    std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> attrs;
    ASSERT_EQ(helper.getTiesMachai({101, 102}, ties, attrs), 0);
    EXPECT_EQ(ties, (std::vector<uint32_t>{1, 3}));
    // The pair {0, 5} is dropped because its type is 0.
    EXPECT_EQ(attrs[1], (std::vector<std::pair<uint32_t, uint32_t>>{{1, 10}}));
    // count() is used because operator[] would itself create the entry whose absence is being
    // checked.
    EXPECT_EQ(attrs.count(2), 0u);
}
