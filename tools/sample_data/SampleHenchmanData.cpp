/*
 * Builds the rows of the newer henchmen and the tables around them, and writes seven of those
 * tables to disk. writeSampleHenchmanTables() runs the private builders in turn and stops at the
 * first table that fails. The bag items, the function button and the trade formula are returned as
 * rows instead, for the caller to place in their tables. Stats, star factors and experience come
 * from SampleHenchmen.h, which the local game server reads too, so those figures are changed
 * there.
 */
#include "SampleHenchmanData.h"

#include <cstddef>

#include "SampleBattleData.h"
#include "SampleDragonData.h"
#include "SampleHenchmen.h"
#include "SampleKitData.h"
#include "SamplePetData.h"
#include "inc/tables/HenchmanExRecords.h"
#include "inc/tables/ItemEquipRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

// The first three ids don't follow the dans: 599 is the first, 601 the second and 600 the third.
const TextRow kHenchmanTexts[12] = {{599, "一阶"},          {601, "二阶"},           {600, "三阶"},
                                    {626, "%d级开启"},      {250, "%d级开启该位置"}, {546, "%d级开启二阶佣兵"},
                                    {386, "%d级完成%s开启"}, {152, "已达等级上限"},   {597, "请选择吞噬的佣兵"},
                                    {602, "吞噬成功"},       {615, "无法继续升级"},   {68, "升星成功"}};

namespace {

// Describes a henchman as first obtained, at level 1 and star 0. The top star of 10 must match the
// last row of stars().
RecordBytes henchman(const SampleHenchman& h) {
    RecordBytes r(sizeof(tagMachaiExSet));
    r.i32(0, h.id)
        .text(offsetof(tagMachaiExSet, name), 120, h.name)
        .i32(offsetof(tagMachaiExSet, expClass), h.dan)
        .i32(offsetof(tagMachaiExSet, quality), h.quality)
        .i32(offsetof(tagMachaiExSet, chipItem), h.chip)
        .i32(offsetof(tagMachaiExSet, level), 1)
        .i32(offsetof(tagMachaiExSet, star), 0)
        .i32(offsetof(tagMachaiExSet, maxStar), 10)
        .i32(offsetof(tagMachaiExSet, avatarId), kHenchmanAvatar)
        .i32(offsetof(tagMachaiExSet, mergeValue), kHenchmanMergeValue)
        .i32(offsetof(tagMachaiExSet, sellValue), 50)
        .i32(offsetof(tagMachaiExSet, attrCount), 2);
    // Each attribute takes three floats, twelve bytes: its id, its base and its growth per level.
    // The ids 1 and 2 are those named life and attack in attributeNames(), here stored as floats.
    // Henchman 101001 gets 1, 500, 50 and 2, 60, 6. The tenth is also built into
    // sampleHenchmanCapacity(), so both must change together.
    const size_t attrs = offsetof(tagMachaiExSet, attrs);
    r.f32(attrs, 1.0f).f32(attrs + 4, h.life).f32(attrs + 8, h.life / 10);
    r.f32(attrs + 12, 2.0f).f32(attrs + 16, h.attack).f32(attrs + 20, h.attack / 10);
    return r;
}

// Row s holds the chips for going from star s to s + 1, so there are eleven rows and the last asks
// for 0. Star 3 needs 40 chips, multiplies by 2.5 and allows level 40. Star 10 allows level 110,
// the last row of levels().
std::vector<RecordBytes> stars() {
    std::vector<RecordBytes> rows;
    for (int s = 0; s <= 10; ++s) {
        RecordBytes r(sizeof(tagMachaiStarUpExSet));
        r.i32(0, s)
            .i32(offsetof(tagMachaiStarUpExSet, chips), s < 10 ? 10 * (s + 1) : 0)
            .f32(offsetof(tagMachaiStarUpExSet, baseFactor), starFactor(s))
            .f32(offsetof(tagMachaiStarUpExSet, growthFactor), starFactor(s))
            .i32(offsetof(tagMachaiStarUpExSet, maxLevel), henchmanMaxLevel(s));
        rows.push_back(r);
    }
    return rows;
}

std::vector<RecordBytes> levels() {
    std::vector<RecordBytes> rows;
    for (int level = 1; level <= kHenchmanTopLevel; ++level) {
        RecordBytes r(sizeof(tagMachaiExpExSet));
        r.i32(0, level);
        // The column index is the dan itself, so column 0 belongs to no sample henchman and holds
        // 0 throughout. Values are totals from the start, not steps: level 1 is 0, and level 3 of
        // dan 2 is 2 x 50 x 3 x 2 = 600.
        for (int d = 0; d < fightNS::kMachaiExpClassCount; ++d)
            r.i32(offsetof(tagMachaiExpExSet, totalExp) + 4 * static_cast<size_t>(d), henchmanLevelExp(level, d));
        rows.push_back(r);
    }
    return rows;
}

// Makes a tie of exactly two henchmen and one bonus, as the counts of 2 and 1 say; `members` and
// `attrs` are filled as adjacent four-byte integers. Unlike in henchman(), the attribute id is
// stored as an integer.
RecordBytes tie(int id, const char* name, int a, int b, int attr, int bonus) {
    RecordBytes r(sizeof(tagMachaiQingyiExSet));
    r.i32(0, id)
        .text(4, 20, name)
        .i32(offsetof(tagMachaiQingyiExSet, memberCount), 2)
        .i32(offsetof(tagMachaiQingyiExSet, attrCount), 1)
        .i32(offsetof(tagMachaiQingyiExSet, members), a)
        .i32(offsetof(tagMachaiQingyiExSet, members) + 4, b)
        .i32(offsetof(tagMachaiQingyiExSet, attrs), attr)
        .i32(offsetof(tagMachaiQingyiExSet, attrs) + 4, bonus);
    return r;
}

std::vector<RecordBytes> supportSlots() {
    // Indexed by dan and slot, both less one: slot 3 of dan 2 opens at level 18. The dan at offset
    // 0 repeats over five rows, so a row is found by dan and slot together.
    const int opening[3][5] = {{1, 1, 5, 10, 20}, {15, 16, 18, 20, 25}, {30, 32, 34, 36, 40}};
    std::vector<RecordBytes> rows;
    for (int dan = 1; dan <= 3; ++dan) {
        for (int slot = 1; slot <= 5; ++slot) {
            RecordBytes r(sizeof(tagMachaiYuanhuExSet));
            r.i32(0, dan).i32(offsetof(tagMachaiYuanhuExSet, slot), slot)
                .i32(offsetof(tagMachaiYuanhuExSet, openLevel), opening[dan - 1][slot - 1]);
            rows.push_back(r);
        }
    }
    return rows;
}

// Each purchase adds five slots and is paid in one currency, the other column being 0: the first
// costs 1000 gold, the second 40 diamonds and the third 60.
std::vector<RecordBytes> bagPurchases() {
    std::vector<RecordBytes> rows;
    for (int n = 1; n <= 3; ++n) {
        RecordBytes r(sizeof(tagMachaiBagExSet));
        r.i32(0, n).i32(offsetof(tagMachaiBagExSet, slots), 5).i32(offsetof(tagMachaiBagExSet, gold), n == 1 ? 1000 : 0)
            .i32(offsetof(tagMachaiBagExSet, diamond), n == 1 ? 0 : 20 * n);
        rows.push_back(r);
    }
    return rows;
}

RecordBytes attributeName(int id, const char* name) {
    RecordBytes r(sizeof(tagTipAttribute));
    r.i32(0, id).text(offsetof(tagTipAttribute, name), 100, name);
    return r;
}

// The dragon pattern's totals name the other attributes.
std::vector<RecordBytes> attributeNames() {
    // Ids 1 to 3 are the ones henchman() and the ties refer to. The dragon and pet names are
    // appended as they come, with no check for an id already present.
    std::vector<RecordBytes> rows = {attributeName(1, "生命"), attributeName(2, "攻击"), attributeName(3, "防御")};
    for (const RecordBytes& r : dragonAttributeNames()) rows.push_back(r);
    for (const RecordBytes& r : petAttributeNames()) rows.push_back(r);
    return rows;
}

}  // namespace

std::vector<RecordBytes> henchmanBagItemRows() {
    // `value` is a potion's experience.
    auto row = [](int id, const char* name, int useRule, int quality, const char* icon, int value = 0) {
        RecordBytes r(sizeof(tagItemAttrSet));
        r.i32(0, id).text(4, 200, name).i32(offsetof(tagItemAttrSet, useRule), useRule)
            .i32(offsetof(tagItemAttrSet, value), value)
            .i32(offsetof(tagItemAttrSet, quality), quality).text(offsetof(tagItemAttrSet, icon), 200, icon);
        return r;
    };
    // The chips 78101 and 78102 are other items than the chips of kSampleHenchmen, which start at
    // 78001. Rows that give no value get 0.
    return {row(78150, "限时令", 5, 3, "merc_timed.png"),
            row(91100, "佣兵经验药水", 0, 1, "merc_potion.png", 50),
            row(91200, "中级佣兵经验药水", 0, 2, "merc_potion2.png", 200),
            row(91300, "高级佣兵经验药水", 0, 3, "merc_potion3.png", 1000),
            row(78101, "赤焰碎片", 0, 2, "merc_chip.png"), row(78102, "青锋碎片", 0, 1, "merc_chip2.png")};
}

RecordBytes henchmanFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, kHenchmanFunction)
        .text(offsetof(tagUISet, name), 30, "佣兵")
        .i32(offsetof(tagUISet, kind), 1)
        .i32(offsetof(tagUISet, announce), 1)
        .i32(offsetof(tagUISet, order), 2)
        .i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

// The last float is the share of experience kept in a merge, the same constant henchmanMergeExp()
// uses: 300 experience yields 100 + 150 = 250.
RecordBytes henchmanTradeRow() {
    RecordBytes r(sizeof(tagFormulaConstantSet));
    r.i32(0, 40).i32(4, 4).f32(8, 1.0f).f32(12, 1.0f).f32(16, kHenchmanMergeShare);
    return r;
}

bool writeSampleHenchmanTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> henchmen;
    for (const SampleHenchman& h : kSampleHenchmen) henchmen.push_back(henchman(h));
    // Each table is built and written only if the one before succeeded, so a failure leaves the
    // earlier tables on disk and the later ones untouched.
    return writeTableRows(root, "MachaiExSet", sizeof(tagMachaiExSet), henchmen, error) &&
           writeTableRows(root, "MachaiStarUpExSet", sizeof(tagMachaiStarUpExSet), stars(), error) &&
           writeTableRows(root, "MachaiExpExSet", sizeof(tagMachaiExpExSet), levels(), error) &&
           writeTableRows(root, "MachaiQingyiExSet", sizeof(tagMachaiQingyiExSet),
                          {tie(1, "双雄", 101001, 101002, 1, 100), tie(2, "羽焰", 101001, 101003, 2, 20)}, error) &&
           writeTableRows(root, "MachaiYuanhuExSet", sizeof(tagMachaiYuanhuExSet), supportSlots(), error) &&
           writeTableRows(root, "MachaiBagExSet", sizeof(tagMachaiBagExSet), bagPurchases(), error) &&
           writeTableRows(root, "TipAttribute", sizeof(tagTipAttribute), attributeNames(), error);
}

}  // namespace sample_data
