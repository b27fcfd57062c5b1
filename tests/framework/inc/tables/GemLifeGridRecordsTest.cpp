/*
 * Builds gem, gem-slot and stone rows at fixed byte offsets, writes them as table files, loads
 * those through the GameConfigData holders and checks what the fightNS rules make of them. Values
 * go in by offset and come out by field name, so a struct that drifts from the file layout shows
 * up as a wrong value. The field cases and the plain tests share one fixture, which loads the
 * tables before the first test of a suite. Expectations are tied to the fixture rows, so changing
 * a row means rechecking the cases that read it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "inc/GameConfigData.h"
#include "inc/tables/GemLifeGridRecords.h"
#include "framework/inc/tables/RecordFixture.h"

using namespace records_test;

namespace {

fightNS::GameConfigData& cfg() { return *fightNS::GameConfigData::getInstance(); }

// Position (offset 0), slot (8) and quality (128) form the key a slot row is looked up by. The
// open level is unsigned so that 0xFFFFFFFF can be written. Callers chain further offsets onto the
// returned row.
RawRecord slotRow(int pos, uint32_t openLevel, int slot, int quality) {
    return RawRecord(304).i32(0, pos).u32(4, openLevel).i32(8, slot).i32(128, quality);
}

// Id and level together select a stone row, so one id may appear once per level.
RawRecord stoneRow(int id, int level, int quality, int type) {
    return RawRecord(528).i32(0, id).i32(108, level).i32(112, quality).i32(380, type);
}

void writeGemLifeGridTables(const FixtureDir& dir) {
    // The position at offset 112 counts from zero: the 2 stored here is reported as 3 by
    // jewelSlotPositionOf.
    dir.write("JewelrySet", 532, {RawRecord(532)
                                      .i32(0, 60001)
                                      .text(4, 100, "Ruby")
                                      .i32(104, 30)
                                      .i32(108, 4)
                                      .i32(112, 2)
                                      .text(400, 132, "gem_ruby")});
    // Attributes are a count at 252 followed by 8-byte pairs of type and value from 256; the
    // second row claims four pairs, the last being (3, 999) at 280. Position 1 mixes open levels
    // 30 and 10 so that the lowest has to be searched for. Position 2 holds the largest unsigned
    // level, position 3 has no row, and position 4 has a row for slot 3 alone.
    dir.write("JewelrySlotSet", 304,
              {slotRow(1, 30, 1, 0)
                   .u32(12, 30)
                   .text(16, 100, "Slot A")
                   .i32(116, 70001)
                   .i32(120, 2)
                   .u32(124, 500),
               slotRow(1, 10, 1, 1)
                   .u32(132, 35)
                   .i32(136, 60001)
                   .i32(140, 70002)
                   .i32(144, 3)
                   .u32(148, 1000)
                   .text(152, 100, "slot_q1")
                   .i32(252, 4)  // readers take at most 3
                   .i32(256, 1)
                   .i32(260, 100)
                   .i32(264, 2)
                   .i32(268, 50)
                   .i32(272, 1)
                   .i32(276, 25)
                   .i32(280, 3)
                   .i32(284, 999),
               slotRow(1, 10, 2, 1).i32(252, 1).i32(256, 2).i32(260, 40),
               slotRow(1, 10, 2, 2).i32(252, 1).i32(256, 2).i32(260, 80),
               slotRow(1, 10, 2, 2).i32(252, 1).i32(256, 2).i32(260, 90),  // replaces the row above
               slotRow(2, 0xFFFFFFFFu, 1, 0), slotRow(4, 50, 3, 0)});
    // The proposal test rests on these contrasts: 8002 has a lower level than the second 8001 row
    // but a higher quality, and 8099 has the highest quality of them all but type 99.
    dir.write("MinggeSet", 528, {stoneRow(8001, 1, 2, 5)
                                     .text(4, 100, "Fire stone")
                                     .u32(116, 20)
                                     .i32(384, 100)
                                     .i32(388, 10)
                                     .text(400, 100, "stone_fire")
                                     .i32(500, 2)
                                     .i32(504, 1)
                                     .i32(508, 300)
                                     .i32(512, 12)
                                     .i32(516, 50),
                                 stoneRow(8001, 2, 2, 5).text(4, 100, "Fire stone II").i32(384, 200),
                                 stoneRow(8002, 1, 3, 5), stoneRow(8099, 1, 9, 99)});
    dir.write("MinggeEquipPosSet", 8, {RawRecord(8).i32(0, 1).i32(4, 10), RawRecord(8).i32(0, 2).i32(4, 25),
                                       RawRecord(8).i32(0, 3).i32(4, 40)});
    // 0x80000000 must come back as 2147483648; read as a signed 32-bit number it would be
    // negative.
    dir.write("LiemingSet", 28, {RawRecord(28).i32(0, 1).u32(4, 1000), RawRecord(28).i32(0, 3).u32(4, 5000).u32(8, 0x80000000u)});
    dir.write("LieMingInfoSet", 344, {RawRecord(344).i32(0, 1), RawRecord(344).i32(0, 2)});
}

// gtest runs the static set-up once per suite, and GemLifeGridFields inherits it, so the tables
// are written and loaded once for the TEST_P suite and once for the TEST_F suite, into the same
// store.
class GemLifeGridTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<FixtureDir>();
        writeGemLifeGridTables(*dir_);
        auto& c = cfg();
        // Returns a string by value; the temporary lives until the end of the full expression, so
        // its c_str() stays valid throughout the loadData call.
        const auto name = [](const char* t) { return FixtureDir::tableName(t); };
        ASSERT_EQ(c.m_JewelrySet.loadData(name("JewelrySet").c_str()), 0);
        ASSERT_EQ(c.m_JewelrySlotSet.loadData(name("JewelrySlotSet").c_str()), 0);
        ASSERT_EQ(c.m_MinggeSet.loadData(name("MinggeSet").c_str()), 0);
        ASSERT_EQ(c.m_MinggeEquipPosSet.loadData(name("MinggeEquipPosSet").c_str()), 0);
        ASSERT_EQ(c.m_LiemingSet.loadData(name("LiemingSet").c_str()), 0);
        ASSERT_EQ(c.m_LieMingInfoSet.loadData(name("LieMingInfoSet").c_str()), 0);
    }
    // Drops the directory object only; the holders are not cleared here.
    static void TearDownTestSuite() { dir_.reset(); }
    static std::unique_ptr<FixtureDir> dir_;
};
std::unique_ptr<FixtureDir> GemLifeGridTables::dir_;

class GemLifeGridFields : public GemLifeGridTables, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(GemLifeGridFields, ReadBackThroughTheStore) {
    EXPECT_EQ(GetParam().actual(), GetParam().expected);
}

// The key must name a row written above, because the pointer is dereferenced unchecked. The same
// holds for stone(), which is why StoneMissingLevel asks the holder directly.
const tagJewelrySlotSet& slot(int pos, int s, int quality) {
    return *cfg().m_JewelrySlotSet.getDataByPositionSlotAndQuality(pos, s, quality);
}
const tagMinggeSet& stone(int id, int level) { return *cfg().m_MinggeSet.getDataByIdAndLevel(id, level); }

// Joins the pairs in the order they are handed over, without sorting, so the expected text pins
// the order too.
std::string gridPositions() {
    std::string out;
    for (const tagMinggeEquipPosSet* p : fightNS::gridPositions(cfg().m_MinggeEquipPosSet))
        out += (out.empty() ? "" : ",") + std::to_string(p->id) + ":" + std::to_string(p->openLevel);
    return out;
}

std::string openLevels() {
    std::vector<std::pair<int, unsigned int>> levels;
    cfg().m_JewelrySlotSet.getAllPositionOpenLevel(levels, 0);
    std::string out;
    for (const auto& l : levels) out += (out.empty() ? "" : ",") + std::to_string(l.first) + ":" + std::to_string(l.second);
    return out;
}

// These values are built when the tests are registered, before SetUpTestSuite runs, so every table
// read has to stay inside a lambda.
INSTANTIATE_TEST_SUITE_P(
    Tables, GemLifeGridFields,
    ::testing::Values(
        FieldCase{"GemRow",
                  [] {
                      const tagJewelryAttrSet& g = *cfg().m_JewelrySet.getDataById(60001);
                      return fightNS::recordText(g.name) + "/" + str(g.level) + "/" + str(g.quality) + "/" +
                             str(g.pos) + "/" + fightNS::recordText(g.icon);
                  },
                  "Ruby/30/4/2/gem_ruby"},
        FieldCase{"GemSlotPositionCountsFromOne",
                  [] { return str(fightNS::jewelSlotPositionOf(*cfg().m_JewelrySet.getDataById(60001))); }, "3"},
        FieldCase{"ClosedSlotOpening",
                  [] {
                      const tagJewelrySlotSet& s = slot(1, 1, 0);
                      return fightNS::recordText(s.name) + "/" + str(s.activateLevel) + "/" + str(s.activateItem) +
                             "x" + str(s.activateCount) + "/" + str(s.activateGold);
                  },
                  "Slot A/30/70001x2/500"},
        FieldCase{"SlotRaising",
                  [] {
                      const tagJewelrySlotSet& s = slot(1, 1, 1);
                      return str(s.upLevel) + "/" + str(s.showItem) + "/" + str(s.upItem) + "x" + str(s.upCount) +
                             "/" + str(s.upGold) + "/" + fightNS::recordText(s.icon);
                  },
                  "35/60001/70002x3/1000/slot_q1"},
        FieldCase{"LaterDuplicateSlotRowWins", [] { return str(slot(1, 2, 2).attrs[0].value); }, "90"},
        FieldCase{"OpenLevelsLowestPerPositionUnsigned", [] { return openLevels(); }, "1:10,2:4294967295,4:50"},
        FieldCase{"MaxSlotCount",
                  [] {
                      // The result is the highest slot number, not a count of rows: position 1 has
                      // five rows over slots 1 and 2 and gives 2, while position 4 has a single
                      // row, for slot 3, and gives 3. A position without rows gives 0.
                      const auto& h = cfg().m_JewelrySlotSet;
                      return str(h.maxSlotCount(1)) + "," + str(h.maxSlotCount(3)) + "," + str(h.maxSlotCount(4));
                  },
                  "2,0,3"},
        FieldCase{"StoneRow",
                  [] {
                      const tagMinggeSet& s = stone(8001, 1);
                      return fightNS::recordText(s.name) + "/" + str(s.quality) + "/" + str(s.equipLevel) + "/" +
                             str(s.type) + "/" + str(s.levelExp) + "/" + str(s.devourExp) + "/" +
                             fightNS::recordText(s.icon);
                  },
                  "Fire stone/2/20/5/100/10/stone_fire"},
        FieldCase{"StoneAttrs",
                  [] {
                      // The digits after the bar tell whether each attribute is a percentage: 0
                      // for type 1, 1 for type 12.
                      const tagMinggeSet& s = stone(8001, 1);
                      return str(s.attrCount) + ":" + str(s.attrs[0].type) + "=" + str(s.attrs[0].value) + "," +
                             str(s.attrs[1].type) + "=" + str(s.attrs[1].value) + "|" +
                             str(fightNS::isPercentStoneAttr(s.attrs[0].type)) +
                             str(fightNS::isPercentStoneAttr(s.attrs[1].type));
                  },
                  "2:1=300,12=50|01"},
        FieldCase{"StoneLevel2", [] { return str(stone(8001, 2).levelExp); }, "200"},
        FieldCase{"StoneMissingLevel",
                  [] { return str(cfg().m_MinggeSet.getDataByIdAndLevel(8001, 3) == nullptr); }, "1"},
        FieldCase{"StoneItemIsLevelOneRow",
                  [] { return fightNS::recordText(fightNS::stoneItemRow(cfg().m_MinggeSet, 8001)->name); },
                  "Fire stone"},
        FieldCase{"GridPositionsInFileOrder", [] { return gridPositions(); }, "1:10,2:25,3:40"},
        FieldCase{"HuntCosts",
                  [] {
                      const tagLiemingSet& l = *cfg().m_LiemingSet.getDataById(3);
                      return str(l.goldCost) + "/" + str(l.unlockDiamond);
                  },
                  "5000/2147483648"},
        FieldCase{"LieMingInfoHeld", [] { return str(cfg().m_LieMingInfoSet.getCount()); }, "2"}),
    caseName);

TEST_F(GemLifeGridTables, SlotRaisedOnlyBelowItsHighestQuality) {
    // At position 1 the highest quality is 1 for slot 1 and 2 for slot 2, so a slot already there
    // cannot be raised. Position 3 has no rows, hence nothing to raise to.
    const struct {
        int pos, slot, quality;
        bool raisable;
    } cases[] = {{1, 2, 2, false}, {1, 2, 1, true}, {1, 1, 0, true}, {1, 1, 1, false}, {3, 1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(fightNS::canRaiseSlotQuality(cfg().m_JewelrySlotSet, c.pos, c.slot, c.quality), c.raisable)
            << c.pos << "/" << c.slot << "/" << c.quality;
}

TEST_F(GemLifeGridTables, PositionLockedWhileLowestOpenLevelIsAboveTheRole) {
    // The bound is inclusive: position 1 opens at 10, so 9 is locked and 10 is not. Position 2
    // stays locked at 100 only if its level is compared as unsigned, since -1 would count as
    // reached. Position 3 is locked for want of rows.
    const struct {
        int pos, level;
        bool locked;
    } cases[] = {{1, 9, true}, {1, 10, false}, {2, 100, true}, {3, 100, true}, {4, 50, false}};
    for (const auto& c : cases)
        EXPECT_EQ(fightNS::isGemPositionLocked(cfg().m_JewelrySlotSet, c.pos, c.level), c.locked) << c.pos << "/" << c.level;
}

TEST_F(GemLifeGridTables, PositionAttributesSumSlotsAtTheirQualities) {
    // Slot 1 at quality 1 gives (1, 100), (2, 50), (1, 25) and not its fourth entry; slot 2 at
    // quality 2 gives (2, 90) from the later row; slot 3 has no row.
    const fightNS::AttrTotals t = fightNS::gemPositionAttrs(cfg().m_JewelrySlotSet, 1, {{1, 1}, {2, 2}, {3, 1}});
    // Type 1 occurs twice in slot 1's row, and both entries count: 100 + 25.
    EXPECT_EQ(t[1], 125);
    // 50 from slot 1 plus 90 from slot 2; the replaced row would have made it 130.
    EXPECT_EQ(t[2], 140);
    // Would be 999 if the row's count of 4 were taken as it stands.
    EXPECT_EQ(t[3], 0);
}

TEST_F(GemLifeGridTables, GridProposalPrefersQualityThenLevelAndNeverExperienceStones) {
    const std::vector<const tagMinggeSet*> bag = {&stone(8001, 1), &stone(8001, 2), &stone(8002, 1), &stone(8099, 1)};
    // Quality 3 at level 1 beats quality 2 at level 2.
    EXPECT_EQ(fightNS::bestGridStone(bag, 5)->id, 8002);
    // With equal quality the higher level decides.
    EXPECT_EQ(fightNS::bestGridStone({&stone(8001, 1), &stone(8001, 2)}, 5)->level, 2);
    // 8099 matches the requested type, yet type 99 is not offered for a grid.
    EXPECT_EQ(fightNS::bestGridStone(bag, 99), nullptr);
    EXPECT_EQ(fightNS::bestGridStone(bag, 6), nullptr);
    EXPECT_FALSE(fightNS::isGridStone(stone(8099, 1)));
}

TEST_F(GemLifeGridTables, StoneSetOnceTheRoleReachesItsLevel) {
    // The stone's equipLevel is 20, and reaching it is enough.
    EXPECT_FALSE(fightNS::canSetStone(stone(8001, 1), 19));
    EXPECT_TRUE(fightNS::canSetStone(stone(8001, 1), 20));
}

}  // namespace
