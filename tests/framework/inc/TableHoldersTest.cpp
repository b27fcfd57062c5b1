/*
 * Loads small tables into the record holders and checks their lookups, their state after a reload
 * and the lifetime of records shared by copies. Rows of plain integers become file records, the
 * holder indexes them on loading, and lookups hand back pointers to records or null. For the
 * multi-record holder, the trait specialisations defined here say where further key fields lie, so
 * their offsets have to follow the struct layouts.
 */
#include <gtest/gtest.h>

#include <memory>

#include <utility>
#include <vector>

#include "TableTestSupport.h"
#include "inc/ResJewelryMapTempete.h"
#include "inc/ResMapTempete.h"
#include "inc/ResMultiMapTempete.h"
#include "inc/RoleAttrDataMap.h"

using table_writer::RecordBytes;
using table_writer::TableFile;

namespace {

#pragma pack(push, 1)
struct IdRec {  // id, value
    int32_t id;
    int32_t value;
};
struct LevelRec {  // id, level, value
    int32_t id;
    int32_t level;
    int32_t value;
};
struct RangeRec {  // id, highest, lowest
    int32_t id;
    int32_t highest;
    int32_t lowest;
};
// Kept as raw bytes because only a few of its fields matter; jewel writes them by offset, and at
// reads one back.
struct JewelRec {  // position 0, open level 4, slot 8, quality 128
    unsigned char bytes[304];
};
#pragma pack(pop)

}  // namespace

// Specialisations belong to the namespace of their primary template, which is why the unnamed
// namespace closes before these and opens again after. The number is a byte offset: id takes bytes
// 0 to 3, so level is at 4.
template <> struct MultiLevelField<LevelRec> { static constexpr size_t level = 4; };
template <> struct MultiLevelRangeFields<RangeRec> {
    static constexpr size_t highest = 4;
    static constexpr size_t lowest = 8;
};
// Reuses LevelRec: its level field serves as the grade and its value field as the level.
template <> struct MultiGradeLevelFields<LevelRec> {
    static constexpr size_t grade = 4;
    static constexpr size_t level = 8;
};
template <> struct MultiStarEvolFields<LevelRec> {
    static constexpr size_t star = 4;
    static constexpr size_t evol = 8;
};

namespace {

int32_t at(const void* record, size_t offset) { return tableFieldAt(static_cast<const unsigned char*>(record), offset); }

TableFile ints(int32_t unit, const std::vector<std::vector<int32_t>>& rows) {
    TableFile f;
    f.unit = unit;
    for (const auto& row : rows) {
        RecordBytes r(static_cast<size_t>(unit));
        for (size_t i = 0; i < row.size(); ++i) r.i32(4 * i, row[i]);
        f.addRecord(r);
    }
    return f;
}

// The tag in the last four bytes is no key; it tells which of several records with the same key
// was kept. The cast keeps the bits of openLevel, so 0xFFFFFFFF is stored unchanged.
RecordBytes jewel(int32_t position, uint32_t openLevel, int32_t slot, int32_t quality, int32_t tag) {
    return RecordBytes(304).i32(0, position).i32(4, int32_t(openLevel)).i32(8, slot).i32(128, quality).i32(300, tag);
}

class Holders : public TableDirTest {};

TEST_F(Holders, SingleIdHolderFirstRecordWinsWalkSeesAll) {
    write("excelData/T.bin", ints(8, {{7, 1}, {3, 2}, {7, 3}}));
    ResMapTempete<IdRec> h;
    EXPECT_EQ(h.getCount(), 0);
    EXPECT_EQ(h.getDataById(7), nullptr);
    ASSERT_EQ(h.loadData("excelData/T.bin"), 0);
    ASSERT_NE(h.getDataById(7), nullptr);
    EXPECT_EQ(h.getDataById(7)->value, 1);
    // Compares addresses: the index points into the loaded array instead of holding copies.
    EXPECT_EQ(h.getDataById(7), &h.getData()[0]);
    EXPECT_EQ(h.getDataById(3)->value, 2);
    EXPECT_EQ(h.getDataById(4), nullptr);
    ASSERT_EQ(h.getCount(), 3);
    EXPECT_EQ(h.getData()[2].value, 3);
    // Id 7 occurs twice. The array keeps both records, values 1 and 3, while the map has one entry
    // for 7 and one for 3.
    EXPECT_EQ(h.getMap().size(), 2u);
}

TEST_F(Holders, ReloadForgetsOldRecordsAndMissingFileLeavesEmpty) {
    write("excelData/T.bin", ints(8, {{1, 10}, {2, 20}, {3, 30}}));
    ResMapTempete<IdRec> h;
    ASSERT_EQ(h.loadData("excelData/T.bin"), 0);
    write("excelData/T.bin", ints(8, {{2, 21}}));
    ASSERT_EQ(h.loadData("excelData/T.bin"), 0);
    EXPECT_EQ(h.getDataById(1), nullptr);
    EXPECT_EQ(h.getDataById(3), nullptr);
    ASSERT_NE(h.getDataById(2), nullptr);
    EXPECT_EQ(h.getDataById(2)->value, 21);
    EXPECT_EQ(h.getCount(), 1);

    // A failed load does not fall back on the table loaded before; the holder ends up empty.
    EXPECT_EQ(h.loadData("excelData/Missing.bin"), -2);
    EXPECT_EQ(h.getCount(), 0);
    EXPECT_EQ(h.getDataById(2), nullptr);
    EXPECT_TRUE(h.getMap().empty());
}

TEST_F(Holders, CopySharesTheRecords) {
    write("excelData/T.bin", ints(8, {{1, 10}, {2, 20}}));
    ResMapTempete<IdRec> h;
    ASSERT_EQ(h.loadData("excelData/T.bin"), 0);
    ResMapTempete<IdRec> copy(h);
    EXPECT_EQ(copy.getData(), h.getData());
    EXPECT_EQ(copy.getCount(), 2);
    EXPECT_EQ(copy.getDataById(2), h.getDataById(2));
}

// The copy shares ownership: a reload of the source, or the source going, leaves the copy's
// records readable (AddressSanitizer would see a use after free otherwise).
TEST_F(Holders, CopyRecordsOutliveTheSourcesReload) {
    write("excelData/T.bin", ints(8, {{1, 10}, {2, 20}}));
    write("excelData/U.bin", ints(8, {{3, 30}}));
    write("excelData/L.bin", ints(12, {{1, 1, 10}, {2, 1, 20}}));
    // On the heap so the test can destroy the source while its copy is still in use.
    auto source = std::make_unique<ResMultiMapTempete<LevelRec>>();
    ASSERT_EQ(source->loadData("excelData/L.bin"), 0);
    ResMapTempete<IdRec> h;
    ASSERT_EQ(h.loadData("excelData/T.bin"), 0);
    ResMapTempete<IdRec> copy(h);
    ResMultiMapTempete<LevelRec> multiCopy(*source);
    ASSERT_EQ(h.loadData("excelData/U.bin"), 0);
    source.reset();
    ASSERT_NE(copy.getDataById(2), nullptr);
    EXPECT_EQ(copy.getDataById(2)->value, 20);
    EXPECT_EQ(copy.getData()[0].value, 10);
    EXPECT_EQ(h.getDataById(3)->value, 30);
    EXPECT_EQ(multiCopy.getCount(), 2);
    EXPECT_EQ(multiCopy.getData()[1].id, 2);
}

TEST_F(Holders, MultiRecordsKeepFileOrderWithinAnId) {
    write("excelData/M.bin", ints(12, {{5, 1, 100}, {6, 3, 300}, {5, 2, 200}, {5, 1, 101}}));
    ResMultiMapTempete<LevelRec> h;
    ASSERT_EQ(h.loadData("excelData/M.bin"), 0);
    std::vector<int32_t> values;
    auto range = h.getMap().equal_range(5);
    // A multimap keeps equal keys in insertion order, so this walk gives file order as long as the
    // holder inserts the records in that order.
    for (auto it = range.first; it != range.second; ++it) values.push_back(it->second->value);
    EXPECT_EQ(values, (std::vector<int32_t>{100, 200, 101}));
    ASSERT_NE(h.getDataByIdAndLevel(5, 1), nullptr);
    // Two records have id 5 and level 1; the first in the file, 100, wins over 101.
    EXPECT_EQ(h.getDataByIdAndLevel(5, 1)->value, 100);
    EXPECT_EQ(h.getDataByIdAndLevel(5, 2)->value, 200);
    // Level 3 exists only under id 6: the walk stops at the end of id 5.
    EXPECT_EQ(h.getDataByIdAndLevel(5, 3), nullptr);
    EXPECT_EQ(h.getDataByIdAndLevel(6, 3)->value, 300);
    EXPECT_EQ(h.getDataByIdAndLevel(7, 1), nullptr);
    // The two-field lookups compare both fields.
    EXPECT_EQ(h.getDataByIdAndGradeIDAndLevel(5, 2, 200)->value, 200);
    // Grade 2 and level 100 both occur under id 5, but in different records, so nothing matches.
    EXPECT_EQ(h.getDataByIdAndGradeIDAndLevel(5, 2, 100), nullptr);
    EXPECT_EQ(h.getDataByIdAndStarAndEvol(5, 1, 101)->value, 101);
}

TEST_F(Holders, LevelRangeLookup) {
    // Rows are id, highest, lowest, so id 4 covers 1 to 9 and 10 to 20. Both ends belong to a
    // range: 9 finds the first and 10 the second, while 0 and 21 find nothing.
    write("excelData/R.bin", ints(12, {{4, 9, 1}, {4, 20, 10}, {8, 50, -5}}));
    ResMultiMapTempete<RangeRec> h;
    ASSERT_EQ(h.loadData("excelData/R.bin"), 0);
    ASSERT_NE(h.getDataByIdAndLevelRange(4, 10), nullptr);
    EXPECT_EQ(h.getDataByIdAndLevelRange(4, 10)->highest, 20);
    EXPECT_EQ(h.getDataByIdAndLevelRange(4, 9)->highest, 9);
    EXPECT_EQ(h.getDataByIdAndLevelRange(4, 21), nullptr);
    EXPECT_EQ(h.getDataByIdAndLevelRange(4, 0), nullptr);
    EXPECT_EQ(h.getDataByIdAndLevelRange(8, -5)->highest, 50);  // signed comparison
}

TEST_F(Holders, JewelSlotsByPositionSlotAndQuality) {
    TableFile f;
    f.unit = 304;
    f.addRecord(jewel(1, 30, 1, 0, 1));
    f.addRecord(jewel(1, 10, 2, 0, 2));
    f.addRecord(jewel(1, 10, 2, 1, 3));
    f.addRecord(jewel(1, 12, 2, 1, 4));  // same position, slot and quality: replaces tag 3
    f.addRecord(jewel(2, 0xFFFFFFFFu, 3, 0, 5));
    f.addRecord(jewel(2, 40, 0x80000000, 0, 6));  // a slot that is negative as int
    f.addRecord(jewel(3, 0xFFFFFFFFu, 1, 2, 7));
    write("excelData/JewelrySlotSet.bin", f);
    ResJewelryMapTempete<JewelRec> h;
    ASSERT_EQ(h.loadData(path("excelData/JewelrySlotSet.bin").c_str()), 0);
    ASSERT_NE(h.getDataByPositionSlotAndQuality(1, 2, 1), nullptr);
    EXPECT_EQ(at(h.getDataByPositionSlotAndQuality(1, 2, 1), 300), 4);
    EXPECT_EQ(at(h.getDataByPositionSlotAndQuality(1, 1, 0), 300), 1);
    EXPECT_EQ(h.getDataByPositionSlotAndQuality(1, 1, 1), nullptr);
    EXPECT_EQ(h.getDataByPositionSlotAndQuality(9, 1, 0), nullptr);
    EXPECT_EQ(h.maxQuality(1, 2), 1);
    EXPECT_EQ(h.maxQuality(3, 1), 2);
    EXPECT_EQ(h.maxQuality(1, 7), 0);
    // The result is the highest slot number, not the number of records: position 1 has four
    // records in slots 1 and 2.
    EXPECT_EQ(h.maxSlotCount(1), 2);
    // Slot 0x80000000 must beat slot 3, which holds only for an unsigned comparison.
    EXPECT_EQ(static_cast<unsigned int>(h.maxSlotCount(2)), 0x80000000u);
    EXPECT_EQ(h.maxSlotCount(5), 0);
    // The preset pair must vanish, so the call replaces the content of the vector rather than
    // adding to it.
    std::vector<std::pair<int, unsigned int>> levels{{99, 99}};
    // Gives the lowest open level of each position, in ascending position order: position 1 has
    // 30, 10, 10 and 12 and yields 10.
    EXPECT_EQ(h.getAllPositionOpenLevel(levels, 0), 0);
    // Position 2: 40 is below 0xFFFFFFFF when compared unsigned.
    EXPECT_EQ(levels, (std::vector<std::pair<int, unsigned int>>{{1, 10}, {2, 40}, {3, 0xFFFFFFFFu}}));

    h.clearData();
    EXPECT_EQ(h.getCount(), 0);
    EXPECT_EQ(h.getAllPositionOpenLevel(levels, 0), 0);
    EXPECT_TRUE(levels.empty());
    EXPECT_EQ(h.maxQuality(1, 2), 0);
}

TEST_F(Holders, JewelHolderPrintsItsFailure) {
    ResJewelryMapTempete<JewelRec> h;
    testing::internal::CaptureStdout();
    EXPECT_EQ(h.loadData("excelData/JewelrySlotSet.bin"), -2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load cfg[excelData/JewelrySlotSet.bin] failed:-2.\n");
    EXPECT_EQ(h.getDataByPositionSlotAndQuality(1, 1, 0), nullptr);
    EXPECT_EQ(h.maxSlotCount(1), 0);
}

TEST_F(Holders, RoleAttributesAreKeyedBySecondField) {
    // The second number of a row lies at byte 4 and becomes the key, so ids 1 and 3 share key 50.
    write("excelData/RoleAttrSet.bin", ints(20, {{1, 50}, {2, 40}, {3, 50}}));
    RoleAttrDataMap h;
    ASSERT_EQ(h.loadData("excelData/RoleAttrSet.bin"), 0);
    EXPECT_EQ(h.getCount(), 3);
    EXPECT_EQ(h.getMap().count(50), 2u);
    EXPECT_EQ(h.getMap().count(1), 0u);
    auto range = h.getMap().equal_range(50);
    EXPECT_EQ(at(range.first->second, 0), 1);
    EXPECT_EQ(at(std::next(range.first)->second, 0), 3);
    EXPECT_EQ(h.loadData("excelData/None.bin"), -2);
    EXPECT_TRUE(h.getMap().empty());
}

}  // namespace
