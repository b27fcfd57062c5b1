/*
 * Builds item and equipment tables as raw bytes at fixed offsets, loads them through
 * GameConfigData, then checks the parsed fields and the rules computed from them.
 * writeItemEquipTables lays down the rows, the ItemEquipTables fixture loads them into the shared
 * singleton, and small accessors fetch rows by id. Field checks run as named parameter cases that
 * compare text, while attribute totals and the icon rule have tests of their own. A test that
 * touches a table must use this fixture, because the accessors dereference the lookup directly;
 * the last four tests work on plain values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "inc/GameConfigData.h"
#include "inc/tables/ItemEquipRecords.h"
#include "framework/inc/tables/RecordFixture.h"

using namespace records_test;

namespace {

fightNS::GameConfigData& cfg() { return *fightNS::GameConfigData::getInstance(); }

// Starts an item row with the four columns that vary between rows; callers chain further writes
// for the rest. The first number in each call is a byte offset, so 204, 208 and 212 come back as
// kind, useRule and value. A wrong offset shows up as a wrong field at run time, not as a build
// error.
RawRecord item(int id, int kind, int useRule, int value) {
    return RawRecord(660).i32(0, id).i32(204, kind).i32(208, useRule).i32(212, value);
}

// Makes a star-up rule in which only the id, the extra material and its count per star vary. The
// fixed 30 at offset 4 and 1000 at offset 8 are amounts per star, so star 2 costs 60 stones and
// 2000 gold.
RawRecord upgrade(int id, int extraItem, int extraPerStar) {
    RawRecord r = RawRecord(60).i32(0, id).i32(4, 30).i32(8, 1000).i32(12, extraItem).i32(16, extraPerStar).i32(56, 70001);
    // Nine consecutive floats fill offsets 20 to 52 and stop just before the stone item at 56.
    // Entry i is 10 x (i + 1), so gain[3] is 40 and each entry can be told from its neighbours.
    for (int i = 0; i < 9; ++i) r.f32(20 + 4 * i, 10.0f * (i + 1));
    return r;
}

// Row ids tie these tables together: the stone names recipe 900, the sword names rules 21, 11 and
// 31, and those rules name the stone as their material. Changing an id needs the same change in
// the rows that refer to it and in the expected texts below.
void writeItemEquipTables(const FixtureDir& dir) {
    // The second 70001 row has another kind and name, so a lookup that took the last match would
    // return "Duplicate". The three 78xxx rows share kind 8 and differ in id and use rule, and
    // 70004 carries a 1 at offset 456; they feed the icon inset test.
    dir.write("ItemAttrSet", 660, {item(70001, 3, 1, 10)
                                       .text(4, 200, "Stone")
                                       .i32(216, 20)
                                       .i32(224, 2)
                                       .i32(228, 15)
                                       .i32(232, 1)
                                       .i32(240, 40)
                                       .i32(244, 900)
                                       .i32(252, 4)
                                       .text(256, 200, "icon_stone")
                                       .text(460, 200, "A stone"),
                                   item(70001, 5, 0, 1).text(4, 200, "Duplicate"), item(78150, 8, 0, 1),
                                   item(78050, 8, 5, 1), item(78300, 8, 1, 1), item(70004, 2, 0, 1).i32(456, 1),
                                   item(70002, 4, 0, 0)});
    // attrCount is the 2 at offset 156, and pairs of type and value follow from 160, eight bytes
    // each: type 2 with 100, then type 1 with 500. The 5000 at offset 116 lies above the limit
    // that MaxStrengthenCappedAt1000 expects.
    RawRecord sword = RawRecord(372)
                          .i32(0, 10001)
                          .text(4, 100, "Iron Sword")
                          .i32(104, 2)
                          .i32(108, 0)
                          .i32(112, 10)
                          .i32(116, 5000)
                          .i32(124, 3)
                          .i32(128, 21)
                          .i32(132, 11)
                          .i32(140, 31)
                          .i32(144, 1)
                          .i32(156, 2)
                          .i32(160, 2)
                          .i32(164, 100)
                          .i32(168, 1)
                          .i32(172, 500)
                          .i32(176, 3)  // third entry, past attrCount: never read
                          .i32(180, 999)
                          .text(240, 100, "A plain sword")
                          .text(340, 32, "icon_sword");
    // Equipment 10002 has its first pair filled with type 2 and 50 but writes no count at 156, and
    // both its rule ids are 99, which no rule row carries.
    dir.write("EquipAttrSet", 372, {sword, RawRecord(372).i32(0, 10002).i32(104, 5).i32(116, 1000).i32(128, 99).i32(132, 99).i32(160, 2).i32(164, 50)});
    RawRecord strengthen = RawRecord(52).i32(0, 11).i32(4, 25).f32(8, 1.5f).i32(48, 70001);
    // Gains rise by one from 0.5 at offset 12 to 8.5 at offset 44, right before the stone item at
    // 48. Halves are exact in binary floating point, so the totals built from them can be compared
    // as text.
    for (int i = 0; i < 9; ++i) strengthen.f32(12 + 4 * i, 0.5f + i);
    dir.write("EquipStrengthenSet", 52, {strengthen, RawRecord(52).i32(0, 12).f32(8, 10.0f), RawRecord(52).i32(0, 13).f32(8, 1000.0f)});
    // Rows are keyed by level. Level 4 is absent, which gives the case of a level without a curve
    // row; level 2 has a fraction to show truncation (1.5 x 250.5 = 375.75 becomes 375), and level
    // 3 is negative to show the floor at 0.
    dir.write("EquipGlodCalculateSet", 8, {RawRecord(8).i32(0, 1).f32(4, 100.0f), RawRecord(8).i32(0, 2).f32(4, 250.5f),
                                           RawRecord(8).i32(0, 3).f32(4, -5.0f), RawRecord(8).i32(0, 5).f32(4, 0.7f)});
    // Rule 21 is the normal case. The other three change one argument each, an extra item of 0 or
    // -1 or a count per star of 0, and each of them must lead to an extra count of 0.
    dir.write("EquipUpgradeSet", 60, {upgrade(21, 70003, 2), upgrade(22, 0, 2), upgrade(23, -1, 2), upgrade(24, 70003, 0)});
    // The record is packed, so fields sit at offsets such as 62, 70 and 74 that are not multiples
    // of four. The gold at offset 8 exceeds the signed 32-bit maximum: read as a signed int it
    // would be -16, not 4294967280.
    dir.write("EquipUpgradeLevelSet", 86,
              {RawRecord(86).i32(0, 31).u32(8, 0xFFFFFFF0u).i32(62, 10002).i32(70, 70001).i32(74, 5)});
    dir.write("EquipComposeSet", 84, {RawRecord(84)
                                          .i32(0, 900)
                                          .i32(4, 10)
                                          .i32(8, 2000)
                                          .i32(52, 60001)
                                          .i32(60, 70001)
                                          .i32(64, 3)
                                          .i32(68, 70002)
                                          .i32(72, 1)});
    // Offset 66 separates the listed goods from the rest: rows 1 and 3 hold 1 and 7 there and are
    // listed, row 2 holds 0 and is left out. The 7 shows that a nonzero value other than 1 counts
    // too.
    dir.write("EquipExchangeSet", 82, {RawRecord(82)
                                           .i32(0, 1)
                                           .i32(8, 10001)
                                           .text(12, 50, "Sword deal")
                                           .i32(62, 1)
                                           .i32(66, 1)
                                           .i32(70, 70005)
                                           .i32(74, 20)
                                           .i32(78, 3),
                                       RawRecord(82).i32(0, 2).i32(8, 70001).i32(66, 0),
                                       RawRecord(82).i32(0, 3).i32(8, 92001).i32(66, 7)});
}

class ItemEquipTables : public ::testing::Test {
protected:
    // Runs once for each suite built on this fixture, so the plain tests and the parameter suite
    // load the tables separately. The files must be written before the first loadData call. A
    // nonzero result ends the set-up at that table, and the ones after it are not loaded by this
    // run.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<FixtureDir>();
        writeItemEquipTables(*dir_);
        auto& c = cfg();
        // The temporary string lives until the end of the comparison it appears in, which keeps
        // its c_str() pointer valid during the load. Keeping that pointer for later use would
        // leave it dangling.
        const auto name = [](const char* t) { return FixtureDir::tableName(t); };
        ASSERT_EQ(c.m_ItemAttrSet.loadData(name("ItemAttrSet").c_str()), 0);
        ASSERT_EQ(c.m_EquipAttrSet.loadData(name("EquipAttrSet").c_str()), 0);
        ASSERT_EQ(c.m_EquipStrengthenSet.loadData(name("EquipStrengthenSet").c_str()), 0);
        ASSERT_EQ(c.m_EquipGlodCalculateSet.loadData(name("EquipGlodCalculateSet").c_str()), 0);
        ASSERT_EQ(c.m_EquipUpgradeSet.loadData(name("EquipUpgradeSet").c_str()), 0);
        ASSERT_EQ(c.m_EquipUpgradeLevelSet.loadData(name("EquipUpgradeLevelSet").c_str()), 0);
        ASSERT_EQ(c.m_EquipComposeSet.loadData(name("EquipComposeSet").c_str()), 0);
        ASSERT_EQ(c.m_EquipExchangeSet.loadData(name("EquipExchangeSet").c_str()), 0);
    }
    // Drops the fixture directory only. Nothing here clears the singleton, so no suite may count
    // on starting with empty tables.
    static void TearDownTestSuite() { dir_.reset(); }
    static std::unique_ptr<FixtureDir> dir_;
};
std::unique_ptr<FixtureDir> ItemEquipTables::dir_;

// The parameter is added in a derived class, which leaves ItemEquipTables usable by the TEST_F
// tests that take none.
class ItemEquipFields : public ItemEquipTables, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ItemEquipFields, ReadBackThroughTheStore) {
    EXPECT_EQ(GetParam().actual(), GetParam().expected);
}

// This accessor and the three after it return references into the store, so call them only after
// the fixture has loaded the tables and only with ids it wrote.
const tagItemAttrSet& stone() { return *cfg().m_ItemAttrSet.getDataById(70001); }
const tagEquipAttrSet& sword() { return *cfg().m_EquipAttrSet.getDataById(10001); }
const tagEquipStrengthenSet& strengthenRule() { return *cfg().m_EquipStrengthenSet.getDataById(11); }
const tagEquipUpgradeSet& upgradeRule(int id) { return *cfg().m_EquipUpgradeSet.getDataById(id); }

// %g keeps six significant digits and drops trailing zeros, so 521.5 stays 521.5 and 40.0 prints
// as 40. A value with more digits would be rounded before the comparison.
std::string num(double v) {
    char buf[32];
    snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Totals of the attributes named, "id=value" joined by commas.
std::string totals(const fightNS::AttrTotals& t, std::initializer_list<int> ids) {
    std::string out;
    // The separator goes in front of each entry but the first, which is recognised by the still
    // empty result. The ids index the totals directly and are printed in the order asked for.
    for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id) + "=" + num(t[id]);
    return out;
}

// Keeps the order in which listedExchangeGoods yields the rows, so the comparison fails on a
// changed order as well as on a missing or extra row.
std::string exchangeIds() {
    std::string out;
    for (const tagEquipExchangeSet* g : fightNS::listedExchangeGoods(cfg().m_EquipExchangeSet))
        out += (out.empty() ? "" : ",") + std::to_string(g->id);
    return out;
}

// Each read is wrapped in a lambda because the parameter list is built while tests are registered,
// before SetUpTestSuite has loaded a row. A direct call to stone() here would run too early; the
// lambda runs inside the test body.
INSTANTIATE_TEST_SUITE_P(
    Tables, ItemEquipFields,
    ::testing::Values(
        FieldCase{"ItemFirstOfDuplicateIds", [] { return fightNS::recordText(stone().name); }, "Stone"},
        FieldCase{"ItemUse",
                  [] {
                      const tagItemAttrSet& s = stone();
                      return str(s.kind) + "/" + str(s.useRule) + "/" + str(s.value) + "/" + str(s.param);
                  },
                  "3/1/10/20"},
        FieldCase{"ItemPrices",
                  [] {
                      const tagItemAttrSet& s = stone();
                      return str(s.buyCurrency) + "/" + str(s.buyPrice) + "/" + str(s.sellable) + "/" +
                             str(s.sellPrice) + "/" + str(s.composeId) + "/" + str(s.quality);
                  },
                  "2/15/1/40/900/4"},
        FieldCase{"ItemTexts",
                  [] { return fightNS::recordText(stone().icon) + "|" + fightNS::recordText(stone().desc); },
                  "icon_stone|A stone"},
        FieldCase{"EquipHeader",
                  [] {
                      const tagEquipAttrSet& e = sword();
                      return fightNS::recordText(e.name) + "/" + str(e.job) + "/" + str(e.pos) + "/" + str(e.level) +
                             "/" + str(e.quality) + "/" + str(e.sellable);
                  },
                  "Iron Sword/2/0/10/3/1"},
        FieldCase{"EquipRuleIds",
                  [] {
                      const tagEquipAttrSet& e = sword();
                      return str(e.upgradeId) + "/" + str(e.strengthenId) + "/" + str(e.upLevelId);
                  },
                  "21/11/31"},
        FieldCase{"EquipAttrPairs",
                  [] {
                      const tagEquipAttrSet& e = sword();
                      return str(e.attrCount) + ":" + str(e.attrs[0].type) + "=" + str(e.attrs[0].value) + "," +
                             str(e.attrs[1].type) + "=" + str(e.attrs[1].value);
                  },
                  "2:2=100,1=500"},
        FieldCase{"EquipTexts",
                  [] { return fightNS::recordText(sword().desc) + "|" + fightNS::recordText(sword().icon); },
                  "A plain sword|icon_sword"},
        FieldCase{"MaxStrengthenCappedAt1000", [] { return str(fightNS::effectiveMaxStrengthen(sword())); }, "1000"},
        FieldCase{"StrengthenRule",
                  [] {
                      const tagEquipStrengthenSet& r = strengthenRule();
                      return str(r.stonePerLevel) + "/" + num(r.goldFactor) + "/" + num(r.gain[0]) + "," +
                             num(r.gain[8]) + "/" + str(r.stoneItem);
                  },
                  "25/1.5/0.5,8.5/70001"},
        FieldCase{"StrengthenStonesForLevel3",
                  [] {
                      // Level 3 needs 25 x 3 = 75 points of stone. One stone is worth 10, so seven
                      // give only 70 and an eighth is needed.
                      return str(fightNS::strengthenStoneAmount(strengthenRule(), 3)) + " in " +
                             str(fightNS::materialUnits(fightNS::strengthenStoneAmount(strengthenRule(), 3),
                                                        stone().value));
                  },
                  "75 in 8"},
        FieldCase{"StrengthenGoldTruncated",
                  [] { return str(fightNS::strengthenGold(strengthenRule(), cfg().m_EquipGlodCalculateSet, 2)); },
                  "375"},
        FieldCase{"StrengthenGoldLevel1",
                  [] { return str(fightNS::strengthenGold(strengthenRule(), cfg().m_EquipGlodCalculateSet, 1)); },
                  "150"},
        FieldCase{"StrengthenGoldNegativeFactor",
                  [] { return str(fightNS::strengthenGold(strengthenRule(), cfg().m_EquipGlodCalculateSet, 3)); },
                  "0"},
        // 0.7f is 0.69999999: in double the products would cut to 6 and 699.
        FieldCase{"StrengthenGoldInSinglePrecision",
                  [] {
                      const auto& rules = cfg().m_EquipStrengthenSet;
                      return str(fightNS::strengthenGold(*rules.getDataById(12), cfg().m_EquipGlodCalculateSet, 5)) + "," +
                             str(fightNS::strengthenGold(*rules.getDataById(13), cfg().m_EquipGlodCalculateSet, 5));
                  },
                  "7,700"},
        FieldCase{"StrengthenGoldNoCurveRow",
                  [] { return str(fightNS::strengthenGold(strengthenRule(), cfg().m_EquipGlodCalculateSet, 4)); },
                  "0"},
        FieldCase{"StarUpStar2",
                  [] {
                      // Star 2 doubles each amount per star: 30 to 60 stones, 1000 to 2000 gold,
                      // and 2 to 4 extra items. gain[3] is read as stored, without the star.
                      const tagEquipUpgradeSet& r = upgradeRule(21);
                      return str(fightNS::starUpStoneAmount(r, 2)) + "/" + str(fightNS::starUpGold(r, 2)) + "/" +
                             str(fightNS::starUpExtraCount(r, 2)) + "/" + str(r.stoneItem) + "/" + num(r.gain[3]);
                  },
                  "60/2000/4/70001/40"},
        FieldCase{"StarUpExtraItemZero", [] { return str(fightNS::starUpExtraCount(upgradeRule(22), 2)); }, "0"},
        FieldCase{"StarUpExtraItemNegative", [] { return str(fightNS::starUpExtraCount(upgradeRule(23), 2)); }, "0"},
        FieldCase{"StarUpExtraPerStarZero", [] { return str(fightNS::starUpExtraCount(upgradeRule(24), 2)); }, "0"},
        FieldCase{"LevelUpRule",
                  [] {
                      const tagEquipUpgradeLevelSet& r = *cfg().m_EquipUpgradeLevelSet.getDataById(31);
                      return str(r.gold) + "/" + str(r.resultId) + "/" + str(r.itemId) + "/" + str(r.itemCount);
                  },
                  "4294967280/10002/70001/5"},
        FieldCase{"ComposeRecipe",
                  [] {
                      // The recipe is reached through the stone's composeId, so this also checks
                      // that the 900 at offset 244 of the item leads to a recipe row.
                      const tagEquipComposeSet& r = *cfg().m_EquipComposeSet.getDataById(stone().composeId);
                      return str(r.diamond) + "/" + str(r.gold) + "/" + str(r.productId) + "/" + str(r.material1Id) +
                             "x" + str(r.material1Count) + "/" + str(r.material2Id) + "x" + str(r.material2Count);
                  },
                  "10/2000/60001/70001x3/70002x1"},
        FieldCase{"ExchangeGoods",
                  [] {
                      const tagEquipExchangeSet& g = *cfg().m_EquipExchangeSet.getDataById(1);
                      return str(g.goodsId) + "/" + fightNS::recordText(g.name) + "/" + str(g.goodsCount) + "/" +
                             str(g.priceItem) + "x" + str(g.priceCount) + "/" + str(g.limit);
                  },
                  "10001/Sword deal/1/70005x20/3"},
        FieldCase{"ExchangeListedInFileOrder", [] { return exchangeIds(); }, "1,3"},
        FieldCase{"ExchangesLeft",
                  [] {
                      // With a limit of 3, one exchange used leaves 2. Five used would give -2,
                      // and the result stops at 0.
                      const tagEquipExchangeSet& g = *cfg().m_EquipExchangeSet.getDataById(1);
                      return str(fightNS::exchangesLeft(g, 1)) + "," + str(fightNS::exchangesLeft(g, 5));
                  },
                  "2,0"}),
    caseName);

// Base entries plus level x strengthening gain and star x star-up gain at positions
// 1, 2, 3, 25, 6, 7, 8, 9, 24. Strengthening gains are 0.5, 1.5, ... 8.5; star gains 10 .. 90.
TEST_F(ItemEquipTables, AttributeTotalAtStrengthenLevelAndStar) {
    // Position 1 gets 500 + 3 x 0.5 + 2 x 10 = 521.5. The fourth gain goes to position 25, not 4:
    // 3 x 3.5 + 2 x 40 = 90.5. Had the sword's third entry been read, position 3 would be 1066.5
    // instead of 67.5.
    const fightNS::AttrTotals t =
        fightNS::equipAttrTotal(sword(), cfg().m_EquipStrengthenSet, cfg().m_EquipUpgradeSet, 3, 2);
    EXPECT_EQ(totals(t, {1, 2, 3, 25, 6, 7, 8, 9, 24}),
              "1=521.5,2=144.5,3=67.5,25=90.5,6=113.5,7=136.5,8=159.5,9=182.5,24=205.5");
    // Nothing lands on positions the rules do not list.
    EXPECT_EQ(totals(t, {0, 4, 5, 10, 26}), "0=0,4=0,5=0,10=0,26=0");
}

// Both rules exist, but level 0 and star 0 multiply their gains away, so the sword's two counted
// entries are all that remains.
TEST_F(ItemEquipTables, AttributeTotalAtLevelZeroIsTheBase) {
    const fightNS::AttrTotals t =
        fightNS::equipAttrTotal(sword(), cfg().m_EquipStrengthenSet, cfg().m_EquipUpgradeSet, 0, 0);
    EXPECT_EQ(totals(t, {1, 2, 3}), "1=500,2=100,3=0");
}

TEST_F(ItemEquipTables, AttributeCountZeroAndMissingRulesGiveNothing) {
    // 10002 holds an entry but attrCount 0, and names rules the tables do not hold.
    const fightNS::AttrTotals t = fightNS::equipAttrTotal(*cfg().m_EquipAttrSet.getDataById(10002),
                                                          cfg().m_EquipStrengthenSet, cfg().m_EquipUpgradeSet, 5, 5);
    // Walking the whole array catches a stray gain, or the uncounted 50, at whatever position it
    // might land.
    for (double v : t) EXPECT_EQ(v, 0.0);
}

TEST_F(ItemEquipTables, IconInsetRule) {
    const struct {
        int id;
        bool inset;
    } cases[] = {{78150, true}, {78050, true}, {78300, false}, {70004, true}, {70001, false}};
    // The loop goes on after a mismatch, and the streamed id tells which row failed.
    for (const auto& c : cases) EXPECT_EQ(fightNS::isItemIconInset(*cfg().m_ItemAttrSet.getDataById(c.id)), c.inset) << c.id;
}

// Division rounds up: 75 over 10 gives 8, 70 over 10 stays 7 and 1 over 10 gives 1. A unit value
// of 0 or less counts as 1, so 5 over 0 gives 5 without a division by zero, and a negative amount
// gives 0.
TEST(MaterialUnits, CeilingOfAmountOverUnitValue) {
    const struct {
        long long amount;
        int value, units;
    } cases[] = {{75, 10, 8}, {70, 10, 7}, {1, 10, 1}, {0, 10, 0}, {5, 0, 5}, {5, -3, 5}, {-4, 10, 0}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::materialUnits(c.amount, c.value), c.units) << c.amount << "/" << c.value;
}

// The wildcards 5 and 0 stand on the equipment's side, the first number of each case. A piece for
// job 2 fits job 2 and not job 3.
TEST(EquipJob, FiveAndZeroFitEveryJob) {
    tagEquipAttrSet e{};
    const struct {
        int equipJob, job;
        bool fits;
    } cases[] = {{5, 1, true}, {0, 3, true}, {2, 2, true}, {2, 3, false}};
    for (const auto& c : cases) {
        e.job = c.equipJob;
        EXPECT_EQ(fightNS::equipFitsJob(e, c.job), c.fits);
    }
}

// Ranges include both ends and leave gaps: 90000 belongs to none although 89999 and 91000 are both
// bag items, and 105000 is none while 105001 starts the pet items. Pairs such as 7999 and 8000 pin
// a border from both sides, so a bound moved by one fails here.
TEST(ItemIdRange, EachRangeAndItsEdges) {
    using R = fightNS::ItemIdRange;
    const struct {
        int id;
        R range;
    } cases[] = {{7999, R::None},          {8000, R::LifeGridStone},  {9999, R::LifeGridStone}, {10000, R::Equipment},
                 {56999, R::Equipment},    {57000, R::Wing},          {58999, R::Fashion},      {59000, R::Title},
                 {69999, R::Gem},          {70000, R::BagItem},       {89999, R::BagItem},      {90000, R::None},
                 {91000, R::BagItem},      {91999, R::BagItem},       {92000, R::HenchmanEquip}, {98999, R::HenchmanEquip},
                 {100000, R::None},        {101000, R::Henchman},     {105000, R::None},        {105001, R::PetItem},
                 {109900, R::PetItem},     {109901, R::None},         {111000, R::Monster},     {2999999, R::Monster},
                 {3000000, R::FashionItem}, {3019999, R::FashionItem}, {3020000, R::None},      {-1, R::None}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::itemIdRangeOf(c.id), c.range) << c.id;
}

// Kinds 0 and 31 share caption 101. Kinds without a caption of their own, here 2, 12, 32 and the
// negative -1, fall back to 103.
TEST(ItemKindCaption, NamedKindsAndTheRest) {
    const int cases[][2] = {{0, 101}, {31, 101}, {1, 102}, {3, 104}, {4, 105}, {7, 106}, {8, 107},
                            {11, 108}, {21, 581}, {23, 76}, {2, 103}, {12, 103}, {32, 103}, {-1, 103}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::itemKindCaptionTextId(c[0]), c[1]) << c[0];
}

}  // namespace
