/*
 * Turns a constant list of stones into MinggeSet records and writes the five hunting levels as the
 * LiemingSet table. The two halves leave by different ways: lifeGridStoneRows only returns its
 * records, which writeSampleKitRows adds to its own stones, while writeSampleLifeGridTables writes
 * its file itself.
 */
#include "SampleLifeGridData.h"

#include <cstddef>
#include <string>

#include "SampleKitData.h"
#include "inc/tables/GemLifeGridRecords.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

// An id may repeat with different levels, as 8210 does at 1, 2 and 5, so a row is told apart by id
// and level together. An attrId of 0 means the stone gives no attribute.
struct StoneRow {
    int id, level, quality, kind, requiredLevel, devourExp;
    const char* name;
    int attrId, attrValue;
};

// Ids name the sheet whose twelve frames draw the stone ("8210" -> "8210_00.png" ...).
constexpr StoneRow kStones[] = {
    {8210, 1, 1, 2, 1, 10, "青石", 1, 50},    {8210, 2, 1, 2, 1, 20, "青石", 1, 80},
    {8210, 5, 1, 2, 1, 50, "青石", 1, 200},   {8310, 1, 2, 3, 1, 15, "紫石", 2, 40},
    {8310, 3, 3, 3, 1, 30, "紫石", 2, 90},    {8410, 1, 3, 4, 1, 20, "橙石", 10, 150},
    {8410, 2, 4, 4, 30, 40, "橙石", 10, 300}, {8120, 1, 2, 5, 1, 12, "蓝石", 3, 60},
    {8130, 1, 1, 6, 1, 12, "白石", 4, 60},    {8140, 1, 1, 7, 1, 12, "灰石", 5, 60},
    {8220, 1, 1, 8, 1, 12, "绿石", 6, 60},    {8230, 1, 1, 9, 1, 12, "黄石", 7, 60},
    {8240, 1, 1, 11, 1, 12, "赭石", 8, 60},   {8150, 1, 1, 99, 1, 100, "经验石", 0, 0},
};

// levelExp follows from the level, 100 for each: 8210 at level 5 gets 500. The icon is the id
// written as text, so a new id needs frames of that name.
RecordBytes stoneRow(const StoneRow& s) {
    RecordBytes r(sizeof(tagMinggeSet));
    r.i32(0, s.id)
        .text(offsetof(tagMinggeSet, name), 100, s.name)
        .i32(offsetof(tagMinggeSet, level), s.level)
        .i32(offsetof(tagMinggeSet, quality), s.quality)
        .i32(offsetof(tagMinggeSet, equipLevel), s.requiredLevel)
        .i32(offsetof(tagMinggeSet, type), s.kind)
        .i32(offsetof(tagMinggeSet, levelExp), 100 * s.level)
        .i32(offsetof(tagMinggeSet, devourExp), s.devourExp)
        .text(offsetof(tagMinggeSet, icon), 100, std::to_string(s.id).c_str());
    // The experience stone 8150 has attrId 0 and skips this, so no attribute count is written for
    // it.
    if (s.attrId != 0)
        r.i32(offsetof(tagMinggeSet, attrCount), 1)
            .i32(offsetof(tagMinggeSet, attrs), s.attrId)
            .i32(offsetof(tagMinggeSet, attrs) + 4, s.attrValue);
    return r;
}

}  // namespace

std::vector<RecordBytes> lifeGridStoneRows() {
    std::vector<RecordBytes> rows;
    for (const StoneRow& s : kStones) rows.push_back(stoneRow(s));
    return rows;
}

// A hunt costs more gold each level; levels 3 to 5 can be unlocked with diamonds.
bool writeSampleLifeGridTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> levels;
    // Both price lists are read at n - 1 and need an entry for each level of the loop: level 3
    // takes gold[2] = 2000 and diamonds[2] = 50. A 0 in diamonds marks a level without an unlock
    // price.
    const int gold[] = {500, 1000, 2000, 4000, 8000};
    const int diamonds[] = {0, 0, 50, 100, 200};
    for (int n = 1; n <= 5; ++n) {
        RecordBytes r(sizeof(tagLiemingSet));
        r.i32(0, n).i32(offsetof(tagLiemingSet, goldCost), gold[n - 1]).i32(offsetof(tagLiemingSet, unlockDiamond), diamonds[n - 1]);
        levels.push_back(r);
    }
    return writeTableRows(root, "LiemingSet", sizeof(tagLiemingSet), levels, error);
}

}  // namespace sample_data
