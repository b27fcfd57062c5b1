/*
 * Turns the dragon pattern's points and maps into fixed-size records and writes them as two
 * tables. The points come from SampleDragonPoints.h, which the local game server reads too, so a
 * changed cost or link there affects both sides; their names are kept here and joined to them by
 * position. The attribute names and the city function row are handed to the caller instead of
 * being written.
 */
#include "SampleDragonData.h"

#include <cstddef>

#include "SampleDragonPoints.h"
#include "SampleKitData.h"
#include "inc/tables/FashionWingRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

constexpr int kDragonFunction = 10;

// bonus holds (type, value) pairs, and type 0 ends the list. Map 1001 gives two pairs, and the
// language zero-fills the third, which serves as the end mark.
struct MapRow {
    int id;
    const char* name;
    int bonus[3][2];
};

// The third pair of map 1000 counts in the totals but is not shown.
constexpr MapRow kMaps[] = {
    {1000, "青龙图", {{1, 1000}, {3, 100}, {2, 50}}},
    {1001, "白虎图", {{2, 200}, {10, 50}}},
    {1002, "朱雀图", {{1, 2000}, {6, 30}}},
};

// Follows the order of kDragonPoints, not the ids: the fourth name belongs to point 102, which
// stands after 104 there. A point added or moved needs its name at the same index, or the later
// names shift.
const char* const kPointNames[] = {"龙角", "龙目", "龙心", "龙须", "龙鳞", "虎爪", "虎牙", "虎尾", "雀羽", "雀冠"};

RecordBytes pointRow(const DragonPointRow& p, const char* name) {
    RecordBytes r(sizeof(tagDragonSet));
    r.i32(0, p.id)
        .text(offsetof(tagDragonSet, name), 100, name)
        .i32(offsetof(tagDragonSet, prevId), p.prevId)
        .i32(offsetof(tagDragonSet, kind), p.kind)
        .i32(offsetof(tagDragonSet, mapId), p.mapId)
        .i32(offsetof(tagDragonSet, level), p.level)
        .i32(offsetof(tagDragonSet, soulCost), p.soulCost)
        .i32(offsetof(tagDragonSet, grade), p.grade)
        .i32(offsetof(tagDragonSet, gold), p.gold);
    int count = 0;
    // Pairs are 8 bytes apart, type first. Point 101 stores (1, 200) at +0 and (2, 20) at +8 and
    // gets count 2. A pair placed after a type 0 would be dropped, so the pairs must be filled
    // from the front.
    for (int i = 0; i < 4 && p.attrs[i][0] != 0; ++i, ++count)
        r.i32(offsetof(tagDragonSet, attrs) + 8 * i, p.attrs[i][0]).i32(offsetof(tagDragonSet, attrs) + 8 * i + 4, p.attrs[i][1]);
    r.i32(offsetof(tagDragonSet, attrCount), count);
    return r;
}

RecordBytes mapRow(const MapRow& m) {
    RecordBytes r(sizeof(tagDragonDesignMapSet));
    r.i32(0, m.id).text(offsetof(tagDragonDesignMapSet, name), 100, m.name);
    int count = 0;
    // Same layout as the points' attributes but with room for three pairs: map 1000 fills them and
    // gets count 3, map 1001 stops at 2.
    for (int i = 0; i < 3 && m.bonus[i][0] != 0; ++i, ++count)
        r.i32(offsetof(tagDragonDesignMapSet, attrs) + 8 * i, m.bonus[i][0])
            .i32(offsetof(tagDragonDesignMapSet, attrs) + 8 * i + 4, m.bonus[i][1]);
    r.i32(offsetof(tagDragonDesignMapSet, attrCount), count);
    return r;
}

RecordBytes attribute(int id, const char* name, const char* suffix = "") {
    RecordBytes r(sizeof(tagTipAttribute));
    r.i32(0, id).text(offsetof(tagTipAttribute, name), 100, name).text(offsetof(tagTipAttribute, suffix), 100, suffix);
    return r;
}

}  // namespace

// 18 and 27 come with the guild's and the skills' texts.
const TextRow kDragonTexts[9] = {{64, "龙魂不足"}, {123, "该龙纹点尚未开启"}, {154, "请先选择龙纹点"},
                                 {361, "龙魂或金币不足"}, {471, "极品"}, {472, "上品"}, {473, "中品"}, {474, "良品"},
                                 {475, "凡品"}};

// With types 1 to 3 named elsewhere, these cover the types used by the sample points and map
// bonuses. A new type in either list needs a name as well.
std::vector<RecordBytes> dragonAttributeNames() {
    return {attribute(6, "命中"), attribute(7, "闪避"), attribute(8, "暴击"), attribute(9, "韧性"),
            attribute(10, "暴伤", "%"), attribute(21, "生命加成")};
}

RecordBytes dragonFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, kDragonFunction)
        .text(offsetof(tagUISet, name), 30, "龙纹")
        .i32(offsetof(tagUISet, kind), 0)
        .i32(offsetof(tagUISet, announce), 2)
        .i32(offsetof(tagUISet, order), 4)
        .i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

bool writeSampleDragonTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> points, maps;
    size_t n = 0;
    // n advances in step with the points and has no bound of its own, so kPointNames must hold at
    // least as many entries as kDragonPoints.
    for (const DragonPointRow& p : kDragonPoints) points.push_back(pointRow(p, kPointNames[n++]));
    for (const MapRow& m : kMaps) maps.push_back(mapRow(m));
    return writeTableRows(root, "DragonSet", sizeof(tagDragonSet), points, error) &&
           writeTableRows(root, "DragonDesignMapSet", sizeof(tagDragonDesignMapSet), maps, error);
}

}  // namespace sample_data
