/*
 * Builds the fashion, wing, dragon and title tables as raw bytes, loads them into the
 * GameConfigData singleton, and checks both the fields read back and the fightNS rules computed
 * from them. FashionWingTables does the writing and loading in its suite setup, and the
 * parameterized fixtures inherit that setup, so the tests share one set of rows. Rule tests
 * combine a table row with a Holdings value, turned into GrowthFacts, to probe each requirement on
 * either side of its limit. Changing a row in writeFashionWingTables can therefore affect several
 * tests further down.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "inc/GameConfigData.h"
#include "inc/tables/FashionWingRecords.h"
#include "framework/inc/tables/RecordFixture.h"

using namespace records_test;

namespace {

fightNS::GameConfigData& cfg() { return *fightNS::GameConfigData::getInstance(); }

// The star is written at offsets 4, 12 and 20, and star + 1 at offset 8 as the quality, so the row
// for star 2 reads back quality 3, stars 2 and effect level 2. The role level at 16 is a
// requirement and not part of the key.
RawRecord starRow(int id, int star, uint32_t level, std::initializer_list<int> values, uint32_t gold, int material,
                  int count) {
    RawRecord r = RawRecord(56).i32(0, id).i32(4, star).i32(8, star + 1).i32(12, star).u32(16, level).i32(20, star);
    // The attribute values occupy offsets 24 to 43, so at most five fit. A sixth would land on the
    // gold at 44 and be overwritten by it.
    int offset = 24;
    for (int v : values) {
        r.i32(offset, v);
        offset += 4;
    }
    return r.u32(44, gold).i32(48, material).i32(52, count);
}

// Each wing row starts with an item count of 2 and no material ids; callers chain the ids at 140
// for a star, 144 for a step and 148 for evolving. The same count serves whichever growth the row
// describes.
RawRecord wingRow(int id, int star, int step) {
    return RawRecord(200).i32(0, id).i32(54, star).i32(58, step).i32(152, 2);
}

// The number of pairs passed in is stored at 140 and the pairs follow from 144 in steps of 8. Four
// pairs reach 176, where point 1 stores its gold cost, so a fifth would collide with it.
RawRecord dragonPoint(int id, int prev, int kind, int mapId, uint32_t grade, std::initializer_list<std::pair<int, int>> attrs) {
    RawRecord r = RawRecord(180).i32(0, id).i32(104, prev).i32(112, kind).i32(116, mapId).u32(128, grade);
    r.i32(140, static_cast<int32_t>(attrs.size()));
    int offset = 144;
    for (const auto& a : attrs) {
        r.i32(offset, a.first).i32(offset + 4, a.second);
        offset += 8;
    }
    return r;
}

void writeFashionWingTables(const FixtureDir& dir) {
    RawRecord robe = RawRecord(388)
                         .i32(0, 58001)
                         .text(4, 150, "Silk robe")
                         .text(154, 150, "robe")
                         .i32(304, 3001)
                         .i32(308, 700)
                         .i32(316, 3)
                         .i32(320, 5)
                         .i32(324, 6);
    // The robe claims 6 attributes at offset 324 while the record has room for 5, so
    // DressBaseAttrs checks that the reader stops at 7=70 and does not report 8=80 as an
    // attribute.
    const int robeAttrs[6][2] = {{1, 100}, {2, 200}, {3, 300}, {6, 60}, {7, 70}, {8, 80}};
    // A sixth pair is past the five the record holds: its bytes are the first piece ids.
    for (int i = 0; i < 6; ++i) robe.i32(328 + 8 * i, robeAttrs[i][0]).i32(332 + 8 * i, robeAttrs[i][1]);
    // Offsets 376 and 384 are the third and fifth piece ids. The fourth, at 380, is left unwritten
    // and is expected to read as 0.
    robe.i32(376, 59003).i32(384, 59005);
    dir.write("FashionDressSet", 388,
              {robe, RawRecord(388).i32(0, 58002).i32(324, 2).i32(328, 1).i32(332, 10).i32(336, 2).i32(340, 20)});
    // The second row asks for 0x80000000 gold, one more than a signed 32-bit integer can hold, and
    // for 0 pieces of its material. Read as signed, the price would be negative and would seem
    // affordable to anyone.
    dir.write("FashionStarUpSet", 56,
              {starRow(58001, 1, 20, {110, 220, 330, 66, 77}, 5000, 70010, 2),
               starRow(58001, 2, 30, {120, 240, 360, 72, 84}, 0x80000000u, 70010, 0)});
    // The types 1, 5 and 3 differ from the levels 1, 2 and 3 for the last two rows, so a lookup
    // that used the type as its key would return the wrong row or none.
    dir.write("FashionEffectSet", 228,
              {RawRecord(228).i32(0, 700).i32(4, 1).i32(8, 1).text(12, 50, "Glow").text(78, 150, "Shines softly"),
               RawRecord(228).i32(0, 700).i32(4, 5).i32(8, 2).text(12, 50, "Might").i32(62, 2),
               RawRecord(228).i32(0, 700).i32(4, 3).i32(8, 3)});
    // Offset 104 holds the required role level (25, 35) and offset 108 the equipment level (1, 2).
    // Keeping the two ranges apart lets the tests prove which one the lookup uses.
    dir.write("FashionEquipUpgradeSet", 176, {RawRecord(176)
                                                  .i32(0, 900)
                                                  .text(4, 50, "Silk belt")
                                                  .text(54, 50, "belt")
                                                  .i32(104, 25)
                                                  .i32(108, 1)
                                                  .i32(112, 2)
                                                  .i32(120, 1000)
                                                  .i32(124, 70011)
                                                  .i32(128, 3)
                                                  .i32(132, 1)
                                                  .i32(136, 2)
                                                  .i32(140, 40),
                                              RawRecord(176)
                                                  .i32(0, 900)
                                                  .text(4, 50, "Silk belt+")
                                                  .i32(104, 35)
                                                  .i32(108, 2)
                                                  .i32(120, 3000)
                                                  .i32(124, 70011)
                                                  .i32(128, 5)});
    dir.write("FashionItemSet", 262, {RawRecord(262)
                                          .i32(0, 3000001)
                                          .text(4, 50, "Robe box")
                                          .i32(54, 3)
                                          .text(58, 54, "box")
                                          .text(112, 150, "Holds a robe")});
    // The rows of a wing stand next to each other, which the id listing relies on to count a run
    // once. Wing 57001 carries the mark at offset 66 on both 9/5 and 10/5, so that picking the
    // first marked row instead of the last would be noticed. Wing 57002 has a 10/5 row with a
    // material but no mark.
    dir.write("WingSet", 200,
              {wingRow(57001, 0, 0)
                   .text(4, 50, "Feather")
                   .i32(70, 4001)
                   .text(74, 50, "wing_feather")
                   .i32(124, 10)
                   .i32(128, 100)
                   .i32(132, 500)
                   .u32(136, 50)
                   .i32(140, 70020)
                   .i32(156, 1)
                   .i32(160, 1)
                   .i32(164, 30),
               wingRow(57001, 1, 0).i32(140, 70020).text(4, 50, "Feather star 1"),
               wingRow(57001, 0, 1).i32(144, 70021).i32(62, 1).i32(124, 40).text(4, 50, "Feather step 1"),
               wingRow(57001, 9, 5).i32(66, 1).text(4, 50, "Feather early mark"),
               wingRow(57001, 10, 5).i32(148, 70022).i32(66, 1).i32(128, 9000).u32(136, 0xFFFFFFF0u),
               wingRow(57002, 0, 0).text(4, 50, "Plume"), wingRow(57002, 10, 5).i32(148, 70022)});
    // Points 1, 2 and 3 form a chain on page 1 through the predecessor at 104, while point 4
    // starts page 2 on its own. The order of the rows matters as well, since the attribute sum
    // applies them in file order.
    dir.write("DragonSet", 180,
              {dragonPoint(1, 0, 1, 1, 850, {{2, 100}, {22, 1000}})
                   .text(4, 100, "Head")
                   .i32(120, 10)
                   .i32(124, 50)
                   .i32(176, 300),
               dragonPoint(2, 1, 2, 1, 700, {{2, 50}, {0, 0}, {3, 999}}),
               dragonPoint(3, 2, 1, 1, 100, {{23, 5000}, {3, 40}, {15, 77}}), dragonPoint(4, 0, 1, 2, 1000, {{1, 10}})});
    // The row stores 3 at offset 104 and three pairs after it, but the expected page list has two
    // pairs, so the third one, 3=33, must not appear.
    dir.write("DragonDesignMapSet", 132, {RawRecord(132)
                                              .i32(0, 1)
                                              .text(4, 100, "North")
                                              .i32(104, 3)
                                              .i32(108, 1)
                                              .i32(112, 11)
                                              .i32(116, 2)
                                              .i32(120, 22)
                                              .i32(124, 3)
                                              .i32(128, 33)});
    dir.write("PlayerTitleSet", 596, {RawRecord(596)
                                          .i32(0, 59001)
                                          .i32(4, 70030)
                                          .text(58, 50, "title_hero")
                                          .text(108, 200, "Hero")
                                          .text(308, 200, "Brave")
                                          .i32(508, 2)
                                          .i32(512, 1)
                                          .i32(516, 500)
                                          .i32(520, 43)
                                          .i32(524, 7),
                                      RawRecord(596).i32(0, 59002).i32(4, 70031)});
}

class FashionWingTables : public ::testing::Test {
protected:
    // Derived fixtures inherit this setup, and googletest runs it for each test suite built on
    // them, so the tables are loaded into the same singleton several times. The row counts and
    // attribute sums tested below hold only if a load replaces the earlier rows.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<FixtureDir>();
        writeFashionWingTables(*dir_);
        auto& c = cfg();
        const auto name = [](const char* t) { return FixtureDir::tableName(t); };
        // A result of 0 means the table was loaded. ASSERT_EQ returns from the setup on the first
        // failure, which leaves the tables after it unloaded.
        ASSERT_EQ(c.m_FashionDressSet.loadData(name("FashionDressSet").c_str()), 0);
        ASSERT_EQ(c.m_FashionStarUpSet.loadData(name("FashionStarUpSet").c_str()), 0);
        ASSERT_EQ(c.m_FashionEffectSet.loadData(name("FashionEffectSet").c_str()), 0);
        ASSERT_EQ(c.m_FashionEquipUpgradeSet.loadData(name("FashionEquipUpgradeSet").c_str()), 0);
        ASSERT_EQ(c.m_FashionItemSet.loadData(name("FashionItemSet").c_str()), 0);
        ASSERT_EQ(c.m_WingSet.loadData(name("WingSet").c_str()), 0);
        ASSERT_EQ(c.m_DragonSet.loadData(name("DragonSet").c_str()), 0);
        ASSERT_EQ(c.m_DragonDesignMapSet.loadData(name("DragonDesignMapSet").c_str()), 0);
        ASSERT_EQ(c.m_PlayerTitleSet.loadData(name("PlayerTitleSet").c_str()), 0);
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static std::unique_ptr<FixtureDir> dir_;
};
std::unique_ptr<FixtureDir> FashionWingTables::dir_;

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in next to the one inherited from FashionWingTables.
class FashionWingFields : public FashionWingTables, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FashionWingFields, ReadBackThroughTheStore) {
    EXPECT_EQ(GetParam().actual(), GetParam().expected);
}

const tagFashionDressSet& robe() { return *cfg().m_FashionDressSet.getDataById(58001); }
// Returns null when no row matches id, star and step together. Callers that dereference the result
// have to name a row written in writeFashionWingTables.
const tagWingSet* wing(int id, int star, int step) { return cfg().m_WingSet.getDataByIdAndStarAndEvol(id, star, step); }

// Joins the entries as type=value in the order received, so the comparison covers order and number
// of entries as well as their values. An empty list gives an empty string.
std::string pairs(const std::vector<tagAttrEntry>& entries) {
    std::string out;
    for (const tagAttrEntry& e : entries) out += (out.empty() ? "" : ",") + std::to_string(e.type) + "=" + std::to_string(e.value);
    return out;
}

std::string wingIds() {
    std::string out;
    for (int id : fightNS::wingIdList(cfg().m_WingSet)) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FashionWingFields,
    ::testing::Values(
        FieldCase{"DressRow",
                  [] {
                      // The fields come from both text columns and from separate integer columns,
                      // so one wrong member size in the struct shifts what follows and breaks the
                      // string.
                      const tagFashionDressSet& d = robe();
                      return fightNS::recordText(d.name) + "/" + fightNS::recordText(d.icon) + "/" + str(d.avatarId) +
                             "/" + str(d.effectId) + "/" + str(d.maxStar) + "/" + str(d.maxEquipLevel);
                  },
                  "Silk robe/robe/3001/700/3/5"},
        FieldCase{"DressBaseAttrs", [] { return pairs(fightNS::fashionAttrsAtStar(robe(), cfg().m_FashionStarUpSet, 0)); },
                  "1=100,2=200,3=300,6=60,7=70"},
        FieldCase{"DressAttrsAtStar1",
                  [] { return pairs(fightNS::fashionAttrsAtStar(robe(), cfg().m_FashionStarUpSet, 1)); },
                  "1=110,2=220,3=330,6=66,7=77"},
        FieldCase{"DressPieces",
                  [] {
                      std::string out;
                      for (int32_t piece : robe().pieceIds) out += str(piece) + ",";
                      return out;
                  },
                  "8,80,59003,0,59005,"},
        FieldCase{"DressWithoutStarRows",
                  [] {
                      // Dress 58002 has no row in the star table, so asking for star 1 falls back
                      // to its base values 10 and 20 instead of returning an empty list.
                      return pairs(fightNS::fashionAttrsAtStar(*cfg().m_FashionDressSet.getDataById(58002),
                                                               cfg().m_FashionStarUpSet, 1));
                  },
                  "1=10,2=20"},
        FieldCase{"StarRowKeyedByStar",
                  [] {
                      // The second key is the star, 2, not the role level, 30. The case after this
                      // one asks for 20, the role level of the star 1 row, and expects no match.
                      const tagFashionStarUpSet& s = *cfg().m_FashionStarUpSet.getDataByIdAndLevel(58001, 2);
                      return str(s.quality) + "/" + str(s.stars) + "/" + str(s.level) + "/" + str(s.effectLevel) +
                             "/" + str(s.gold) + "/" + str(s.materialId) + "x" + str(s.materialCount);
                  },
                  "3/2/30/2/2147483648/70010x0"},
        FieldCase{"StarRowNotKeyedByRoleLevel",
                  [] { return str(cfg().m_FashionStarUpSet.getDataByIdAndLevel(58001, 20) == nullptr); }, "1"},
        FieldCase{"EffectByLevel",
                  [] {
                      const tagFashionEffectSet& e = *cfg().m_FashionEffectSet.getDataByIdAndLevel(700, 2);
                      return str(e.type) + "/" + fightNS::recordText(e.text) + "/" + str(e.attrType);
                  },
                  "5/Might/2"},
        FieldCase{"EffectDesc",
                  [] { return fightNS::recordText(cfg().m_FashionEffectSet.getDataByIdAndLevel(700, 1)->desc); },
                  "Shines softly"},
        FieldCase{"EffectShowKinds",
                  [] {
                      std::string out;
                      // The digits are the numeric values of the returned enumerators: types 1, 5
                      // and 3 give 1, 2 and 0. Reordering that enum changes this string even if
                      // the rule stays the same.
                      for (int level = 1; level <= 3; ++level)
                          out += str(static_cast<int>(fightNS::fashionEffectShowOf(
                              *cfg().m_FashionEffectSet.getDataByIdAndLevel(700, level))));
                      return out;
                  },
                  "120"},
        FieldCase{"EquipUpgradeKeyedByEquipLevel",
                  [] {
                      // Equipment level 2 selects the row that requires role level 35. Looking up
                      // 25, the role level of the first row, has to find nothing.
                      const tagFashionEquipUpgradeSet& u = *cfg().m_FashionEquipUpgradeSet.getDataByIdAndLevel(900, 2);
                      return fightNS::recordText(u.name) + "/" + str(u.level) + "/" + str(u.gold) + "/" +
                             str(u.materialId) + "x" + str(u.materialCount);
                  },
                  "Silk belt+/35/3000/70011x5"},
        FieldCase{"EquipUpgradeNotKeyedByRoleLevel",
                  [] { return str(cfg().m_FashionEquipUpgradeSet.getDataByIdAndLevel(900, 25) == nullptr); }, "1"},
        FieldCase{"EquipUpgradeFirstLevel",
                  [] {
                      const tagFashionEquipUpgradeSet& u = *cfg().m_FashionEquipUpgradeSet.getDataByIdAndLevel(900, 1);
                      return fightNS::recordText(u.icon) + "/" + str(u.quality) + "/" + str(u.attrCount) + ":" +
                             str(u.attrs[0].type) + "=" + str(u.attrs[0].value);
                  },
                  "belt/2/1:2=40"},
        FieldCase{"FashionItem",
                  [] {
                      const tagFashionItemSet& i = *cfg().m_FashionItemSet.getDataById(3000001);
                      return fightNS::recordText(i.name) + "/" + str(i.quality) + "/" + fightNS::recordText(i.icon) +
                             "/" + fightNS::recordText(i.desc);
                  },
                  "Robe box/3/box/Holds a robe"},
        FieldCase{"WingItemRow",
                  [] {
                      // Of the five rows of wing 57001, the item row is the one at star 0 and step
                      // 0, recognizable by avatar 4001 and by the name without a suffix.
                      const tagWingSet& w = *fightNS::wingItemRow(cfg().m_WingSet, 57001);
                      return fightNS::recordText(w.name) + "/" + str(w.avatarId) + "/" + fightNS::recordText(w.icon) +
                             "/" + str(w.level) + "/" + str(w.gold) + "/" + str(w.powerMax) + "/" + str(w.power) + "/" +
                             str(w.starItem) + "x" + str(w.itemCount) + "/" + str(w.attrs[0].type) + "=" +
                             str(w.attrs[0].value);
                  },
                  "Feather/4001/wing_feather/10/100/500/50/70020x2/1=30"},
        FieldCase{"WingByStar", [] { return fightNS::recordText(wing(57001, 1, 0)->name); }, "Feather star 1"},
        FieldCase{"WingByStep", [] { return fightNS::recordText(wing(57001, 0, 1)->name); }, "Feather step 1"},
        FieldCase{"WingMissingStarStep", [] { return str(wing(57001, 2, 2) == nullptr); }, "1"},
        FieldCase{"WingOtherIdNotReached", [] { return str(wing(57003, 0, 0) == nullptr); }, "1"},
        FieldCase{"WingPowerUnsigned", [] { return str(wing(57001, 10, 5)->power); }, "4294967280"},
        FieldCase{"WingListRunsCountedOnce", [] { return wingIds(); }, "57001,57002"},
        FieldCase{"WingEvolveRowIsTheLastMarked",
                  [] {
                      // Both 9/5 and 10/5 are marked, and the later one in the file wins.
                      const tagWingSet* w = fightNS::wingEvolveRow(cfg().m_WingSet, 57001);
                      return str(w->star) + "/" + str(w->step);
                  },
                  "10/5"},
        FieldCase{"WingStepDisplay",
                  [] {
                      // The star 1 row without a step gives 0; the step 1 row and the 10/5 row
                      // give 1.
                      return str(fightNS::wingShowsStepDisplay(*wing(57001, 1, 0))) +
                             str(fightNS::wingShowsStepDisplay(*wing(57001, 0, 1))) +
                             str(fightNS::wingShowsStepDisplay(*wing(57001, 10, 5)));
                  },
                  "011"},
        FieldCase{"DragonPoint",
                  [] {
                      const tagDragonSet& d = *cfg().m_DragonSet.getDataById(1);
                      return fightNS::recordText(d.name) + "/" + str(d.prevId) + "/" + str(d.kind) + "/" +
                             str(d.mapId) + "/" + str(d.level) + "/" + str(d.soulCost) + "/" + str(d.grade) + "/" +
                             str(d.gold);
                  },
                  "Head/0/1/1/10/50/850/300"},
        FieldCase{"DragonMainPointsPerPage",
                  [] {
                      // Points 1 and 3 have kind 1 on page 1, while point 2 has kind 2 and is not
                      // counted. Page 2 has point 4 alone, hence 2 and 1.
                      return str(fightNS::countDragonMainPoints(cfg().m_DragonSet, 1)) + "," +
                             str(fightNS::countDragonMainPoints(cfg().m_DragonSet, 2));
                  },
                  "2,1"},
        FieldCase{"DragonPage",
                  [] {
                      const tagDragonDesignMapSet& p = *cfg().m_DragonDesignMapSet.getDataById(1);
                      return fightNS::recordText(p.name) + "/" + pairs(fightNS::dragonPageAttrs(p));
                  },
                  "North/1=11,2=22"},
        FieldCase{"Title",
                  [] {
                      // Reading attrs[1] rather than attrs[0] also checks the stride of the pairs:
                      // the second one starts at 520, 8 bytes after the first.
                      const tagPlayerTitleSet& t = *cfg().m_PlayerTitleSet.getDataById(59001);
                      return str(t.itemId) + "/" + fightNS::recordText(t.icon) + "/" + fightNS::recordText(t.text1) +
                             "/" + fightNS::recordText(t.text2) + "/" + str(t.attrCount) + ":" + str(t.attrs[1].type) +
                             "=" + str(t.attrs[1].value);
                  },
                  "70030/title_hero/Hero/Brave/2:43=7"},
        FieldCase{"TitleOfItem", [] { return str(fightNS::titleOfItem(cfg().m_PlayerTitleSet, 70031)->id); }, "59002"},
        FieldCase{"TitleOfUnknownItem",
                  [] { return str(fightNS::titleOfItem(cfg().m_PlayerTitleSet, 70099) == nullptr); }, "1"}),
    caseName);

// The tests fill this by position as level, gold, power, bag. Gold is 64 bits wide so that it can
// hold 2147483648, the price of the second star row.
struct Holdings {
    int level;
    long long gold;
    uint32_t power;
    int bag;  // count of every material
};

fightNS::GrowthFacts factsOf(const Holdings& h) {
    fightNS::GrowthFacts f;
    f.roleLevel = h.level;
    f.gold = h.gold;
    f.wingPower = h.power;
    // The callback ignores the material id it is given, so even id 0 appears to be in stock. A
    // growth without a material must thus be refused because of the missing id, not because of the
    // count. The number is captured by value, so the facts remain usable after the temporary
    // Holdings is gone.
    f.bagCount = [n = h.bag](int) { return n; };
    return f;
}

TEST_F(FashionWingTables, FashionStarUpNeedsLevelMaterialAndGold) {
    const tagFashionStarUpSet& star1 = *cfg().m_FashionStarUpSet.getDataByIdAndLevel(58001, 1);
    const tagFashionStarUpSet& star2 = *cfg().m_FashionStarUpSet.getDataByIdAndLevel(58001, 2);
    // The first case meets star 1 exactly with level 20, 5000 gold and 2 pieces; the next three
    // each lower one of these by one. The star 2 cases lie on either side of 2147483648 gold, and
    // the last of them passes with an empty bag because that row needs 0 pieces.
    const struct {
        const tagFashionStarUpSet* row;
        Holdings h;
        bool possible;
    } cases[] = {{&star1, {20, 5000, 0, 2}, true},          {&star1, {19, 5000, 0, 2}, false},
                 {&star1, {20, 4999, 0, 2}, false},         {&star1, {20, 5000, 0, 1}, false},
                 {&star2, {30, 2147483647LL, 0, 0}, false}, {&star2, {30, 2147483648LL, 0, 0}, true}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::fashionStarUpPossible(*c.row, factsOf(c.h)), c.possible);
    // The robe allows 3 stars and equipment level 5. An offer is made while the current value is
    // below the maximum and ends once it is reached.
    EXPECT_TRUE(fightNS::fashionStarUpOffered(robe(), 2));
    EXPECT_FALSE(fightNS::fashionStarUpOffered(robe(), 3));
    EXPECT_TRUE(fightNS::fashionEquipUpgradeOffered(robe(), 4));
    EXPECT_FALSE(fightNS::fashionEquipUpgradeOffered(robe(), 5));
}

TEST_F(FashionWingTables, FashionEquipUpgradeNeedsTheRowAndItsCosts) {
    const auto& t = cfg().m_FashionEquipUpgradeSet;
    // The first call meets each cost of level 2 exactly, and the following three miss level, gold
    // and material by one.
    EXPECT_TRUE(fightNS::fashionEquipUpgradePossible(t, 900, 2, factsOf({35, 3000, 0, 5})));
    EXPECT_FALSE(fightNS::fashionEquipUpgradePossible(t, 900, 2, factsOf({34, 3000, 0, 5})));
    EXPECT_FALSE(fightNS::fashionEquipUpgradePossible(t, 900, 2, factsOf({35, 2999, 0, 5})));
    EXPECT_FALSE(fightNS::fashionEquipUpgradePossible(t, 900, 2, factsOf({35, 3000, 0, 4})));
    // Level 3 has no row, so the answer is false however much the player owns.
    EXPECT_FALSE(fightNS::fashionEquipUpgradePossible(t, 900, 3, factsOf({99, 99999, 0, 99})));
}

// star and step select the row of wing 57001, and growth selects which of its material ids and
// requirements apply.
struct WingGrowthCase {
    const char* name;
    int star, step;
    fightNS::WingGrowth growth;
    Holdings h;
    bool possible;
};
// Lets googletest print the case name instead of the raw bytes of the struct. It is found through
// the namespace of its argument, so it has to stay in the same namespace as WingGrowthCase.
void PrintTo(const WingGrowthCase& c, std::ostream* os) { *os << c.name; }

class WingGrowthRule : public FashionWingTables, public ::testing::WithParamInterface<WingGrowthCase> {};

TEST_P(WingGrowthRule, MaterialBagGoldPowerAndStepLevel) {
    const WingGrowthCase& c = GetParam();
    EXPECT_EQ(fightNS::wingGrowthPossible(*wing(57001, c.star, c.step), c.growth, factsOf(c.h)), c.possible);
}

using G = fightNS::WingGrowth;
// The star case passes at role level 1 although its row holds level 10, so the level counts for a
// step but not for a star: 39 fails and 40 passes on the step row. The evolve row needs power
// 0xFFFFFFF0; taken as signed that would be -16, and 0x7FFFFFFF would wrongly be enough.
INSTANTIATE_TEST_SUITE_P(
    Rows, WingGrowthRule,
    ::testing::Values(WingGrowthCase{"starUpHolds", 0, 0, G::Star, {1, 100, 50, 2}, true},
                      WingGrowthCase{"starUpPowerShort", 0, 0, G::Star, {1, 100, 49, 2}, false},
                      WingGrowthCase{"starUpGoldShort", 0, 0, G::Star, {1, 99, 50, 2}, false},
                      WingGrowthCase{"starUpBagShort", 0, 0, G::Star, {1, 100, 50, 1}, false},
                      WingGrowthCase{"noStepMaterialOnStarRow", 0, 0, G::Step, {99, 100, 50, 2}, false},
                      WingGrowthCase{"stepUpNeedsLevel", 0, 1, G::Step, {39, 0, 0, 2}, false},
                      WingGrowthCase{"stepUpAtLevel", 0, 1, G::Step, {40, 0, 0, 2}, true},
                      WingGrowthCase{"evolvePowerUnsigned", 10, 5, G::Evolve, {99, 9000, 0x7FFFFFFF, 2}, false},
                      WingGrowthCase{"evolveHolds", 10, 5, G::Evolve, {99, 9000, 0xFFFFFFF0u, 2}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FashionWingTables, RowWithoutMaterialsOffersNoGrowth) {
    const tagWingSet& plume = *wing(57002, 0, 0);
    EXPECT_FALSE(fightNS::wingRowGrows(plume));
    // The holdings are ample and the bag reports 99 of whatever is asked for, so the refusals can
    // come only from the row having no material ids.
    for (G g : {G::Star, G::Step, G::Evolve}) EXPECT_FALSE(fightNS::wingGrowthPossible(plume, g, factsOf({99, 99999, 9999, 99})));
    EXPECT_TRUE(fightNS::wingRowGrows(*wing(57001, 0, 0)));
}

TEST_F(FashionWingTables, EvolutionOnlyAtStar10Step5AndNotForTheLastWing) {
    // The 9/5 row carries the mark and still gets no offer, so the mark alone is not enough. Wing
    // 57002 has the right star and step but is the last wing in the table, and without a marked
    // row its evolve lookup returns null.
    EXPECT_TRUE(fightNS::wingEvolutionOffered(cfg().m_WingSet, *wing(57001, 10, 5)));
    EXPECT_FALSE(fightNS::wingEvolutionOffered(cfg().m_WingSet, *wing(57001, 9, 5)));
    EXPECT_FALSE(fightNS::wingEvolutionOffered(cfg().m_WingSet, *wing(57002, 10, 5)));
    EXPECT_EQ(fightNS::wingEvolveRow(cfg().m_WingSet, 57002), nullptr);
}

TEST(DragonGrade, CaptionByRange) {
    // Each range includes its upper bound: 800 belongs to 472 and 801 to 471. Caption 475 covers 0
    // to 200 and also serves values above 1000, including the largest unsigned one.
    const uint32_t cases[][2] = {{1000, 471}, {801, 471}, {800, 472}, {601, 472}, {600, 473}, {401, 473},
                                 {400, 474},  {201, 474}, {200, 475}, {0, 475},   {1001, 475}, {0xFFFFFFFFu, 475}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::dragonGradeCaptionId(c[0]), static_cast<int>(c[1])) << c[0];
}

TEST_F(FashionWingTables, DragonPointLitAfterItsPredecessor) {
    // With point 1 alone lit, the chain opens one step at a time: point 1 has predecessor 0 and
    // needs nothing, point 2 follows it, and point 3 stays closed because point 2 is unlit.
    const std::set<int> lit = {1};
    const auto isLit = [&](int id) { return lit.count(id) > 0; };
    EXPECT_TRUE(fightNS::dragonPointCanBeLit(*cfg().m_DragonSet.getDataById(1), [](int) { return false; }));
    EXPECT_FALSE(fightNS::dragonPointCanBeLit(*cfg().m_DragonSet.getDataById(2), [](int) { return false; }));
    EXPECT_TRUE(fightNS::dragonPointCanBeLit(*cfg().m_DragonSet.getDataById(2), isLit));
    EXPECT_FALSE(fightNS::dragonPointCanBeLit(*cfg().m_DragonSet.getDataById(3), isLit));
}

// Lit points 1, 2, 3 in file order: attack 100, then +10% of 100 (110), then +50 (160); point
// 2's entries stop at type 0, so its defence 999 is never read; point 3 raises a defence of 0 by
// 50% (still 0), then adds 40; type 15 is left out.
TEST_F(FashionWingTables, DragonAttributeSumWithRunningPercentages) {
    const std::set<int> lit = {1, 2, 3};
    const fightNS::AttrTotals t = fightNS::dragonAttrSum(cfg().m_DragonSet, [&](int id) { return lit.count(id) > 0; });
    // The order of the entries decides the result: adding the 50 before the 10% would give 165
    // instead of 160. Likewise the 40 of type 3 would become 60 if its 50% came after it.
    EXPECT_DOUBLE_EQ(t[2], 160.0);
    EXPECT_DOUBLE_EQ(t[3], 40.0);
    // Point 4 is the source of type 1 and is not lit, so its 10 is not counted. Type 22 stays at 0
    // because a percentage is applied to its target and not summed as an attribute of its own.
    EXPECT_DOUBLE_EQ(t[1], 0.0);
    EXPECT_DOUBLE_EQ(t[15], 0.0);
    EXPECT_DOUBLE_EQ(t[22], 0.0);
}

}  // namespace
