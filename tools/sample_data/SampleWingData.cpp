/*
 * Generates the wing and wardrobe tables from a few constants and the kFashions list, and returns
 * the formula and function rows for the caller to place. writeSampleWingTables is the entry point
 * for the files: it writes the four fashion tables first, then WingSet, and stops at the first
 * failure. Rows refer to each other by id across tables, so the fashion, effect and piece ids used
 * in kFashions have to match those given to effectRow and pieceRow.
 */
#include "SampleWingData.h"

#include <cstddef>

#include "SampleKitData.h"
#include "inc/tables/FashionWingRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

constexpr int kFirstWing = 57001, kSecondWing = 57002;
// Steps count from 0 to 2, but stars from 0 to 10 inclusive, so a step has eleven rows.
constexpr int kSteps = 3, kStars = 10;
constexpr int kStarFeather = 70101, kStepFeather = 70102, kEvolveFeather = 70103;
constexpr int kSilk = 120001;  // the skin bag's fashion material

// Star-up takes feathers and gold, the top of a step the step-up (level 20), the first wing's
// last row the evolution; the second wing's last row grows no further.
RecordBytes wingRow(int id, const char* name, int step, int star) {
    // The second wing's attribute values are double the first's; its gold and item counts are the
    // same.
    const int scale = id == kFirstWing ? 1 : 2;
    const bool top = star == kStars;
    // Steps start at 0, so the last one is kSteps - 1. At star 10, steps 0 and 1 get the step mark
    // and step feather; step 2 gets the evolve mark and feather for the first wing and no mark or
    // feather at all for the second.
    const bool last = top && step == kSteps - 1;
    RecordBytes r(sizeof(tagWingSet));
    // Worked row, step 1 and star 3: gold is 100 * 4 + 500 = 900, the first attribute 100 + 60 +
    // 200 = 360 and the second 10 + 15 + 50 = 75, or 720 and 150 for the second wing. `attrs`
    // holds pairs of type and value, four bytes each, so the values sit at +4 and +12.
    r.i32(0, id)
        .text(offsetof(tagWingSet, name), 50, name)
        .i32(offsetof(tagWingSet, star), star)
        .i32(offsetof(tagWingSet, step), step)
        .i32(offsetof(tagWingSet, stepMark), top && !last ? 1 : 0)
        .i32(offsetof(tagWingSet, evolveMark), last && id == kFirstWing ? 1 : 0)
        .i32(offsetof(tagWingSet, level), 20)
        .i32(offsetof(tagWingSet, gold), 100 * (star + 1) + 500 * step)
        .i32(offsetof(tagWingSet, powerMax), 100)
        .i32(offsetof(tagWingSet, power), 5)
        .i32(offsetof(tagWingSet, starItem), top ? 0 : kStarFeather)
        .i32(offsetof(tagWingSet, stepItem), top && !last ? kStepFeather : 0)
        .i32(offsetof(tagWingSet, evolveItem), last && id == kFirstWing ? kEvolveFeather : 0)
        .i32(offsetof(tagWingSet, itemCount), 1 + step)
        .i32(offsetof(tagWingSet, attrCount), 2)
        .i32(offsetof(tagWingSet, attrs), 1)
        .i32(offsetof(tagWingSet, attrs) + 4, scale * (100 + 20 * star + 200 * step))
        .i32(offsetof(tagWingSet, attrs) + 8, 2)
        .i32(offsetof(tagWingSet, attrs) + 12, scale * (10 + 5 * star + 50 * step));
    return r;
}

}  // namespace

const TextRow kWingTexts[8] = {{519, "请先激活翅膀"}, {582, "翅膀激活成功"}, {382, "翅膀能量已满"},
                               {356, "今日购买次数已用完"}, {521, "翅膀能量不足"}, {522, "升阶成功"},
                               {523, "进化成功"},     {517, "升星"}};

// Row 31: the activation wing and its gold (third and fourth values); row 33: the energy cap
// (fourth value).
std::vector<RecordBytes> wingFormulaRows() {
    RecordBytes activation(sizeof(tagFormulaConstantSet)), cap(sizeof(tagFormulaConstantSet));
    // The values are floats from offset 8 on, so the wing's id is stored as one. A float holds
    // whole numbers exactly up to 16777216, so 57001 comes back unchanged.
    activation.i32(0, 31).i32(4, 3).f32(8, static_cast<float>(kFirstWing)).f32(12, 1000.0f);
    cap.i32(0, 33).i32(4, 3).f32(12, 100.0f);
    return {activation, cap};
}

RecordBytes wingFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, 47).text(offsetof(tagUISet, name), 30, "翅膀").i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

namespace {

// One fashion as its rows need it. `attrs` holds pairs of attribute type and base value, where a
// second type of 0 means there is only one pair. `pieces` holds piece ids by slot, with 0 for an
// empty slot, and an effectId of 0 has no row in the effect table.
struct Fashion {
    int id;
    const char* name;
    const char* icon;
    int effectId, maxStar;
    int attrs[2][2];
    int pieces[5];
};
// Two fashions with pieces, the third without; all wear the robed hero.
const Fashion kFashions[] = {
    {58001, "流光华服", "fashion_robe.png", 700, 10, {{1, 500}, {2, 50}}, {59001, 59002, 0, 0, 0}},
    {58002, "赤焰战袍", "fashion_gown.png", 701, 10, {{1, 300}, {3, 40}}, {0, 59003, 0, 0, 0}},
    {58003, "素衣", "fashion_cape.png", 0, 5, {{1, 100}, {0, 0}}, {0, 0, 0, 0, 0}},
};
// Both the maxEquipLevel of a fashion and the last level that gets a piece row, so the cap cannot
// point past the rows.
constexpr int kPieceLevels = 5;

RecordBytes dressRow(const Fashion& f) {
    RecordBytes r(sizeof(tagFashionDressSet));
    // Only the second pair is tested, so the first must always be a real attribute. The third
    // fashion gets a count of 1, the other two get 2.
    const int pairs = f.attrs[1][0] == 0 ? 1 : 2;
    r.i32(0, f.id)
        .text(offsetof(tagFashionDressSet, name), 150, f.name)
        .text(offsetof(tagFashionDressSet, icon), 150, f.icon)
        .i32(offsetof(tagFashionDressSet, avatarId), kRobeAvatar)
        .i32(offsetof(tagFashionDressSet, effectId), f.effectId)
        .i32(offsetof(tagFashionDressSet, maxStar), f.maxStar)
        .i32(offsetof(tagFashionDressSet, maxEquipLevel), kPieceLevels)
        .i32(offsetof(tagFashionDressSet, attrCount), pairs);
    for (int i = 0; i < pairs; ++i)
        r.i32(offsetof(tagFashionDressSet, attrs) + 8 * i, f.attrs[i][0]).i32(offsetof(tagFashionDressSet, attrs) + 8 * i + 4, f.attrs[i][1]);
    // Empty slots are written too, so a piece keeps its position: the second fashion's 59003 stays
    // in the second slot behind a 0.
    for (int i = 0; i < 5; ++i) r.i32(offsetof(tagFashionDressSet, pieceIds) + 4 * i, f.pieces[i]);
    return r;
}

// Star s asks the role's level s + 1, 500 s gold and s silk; it grows each base value by a
// tenth a star.
RecordBytes starRow(const Fashion& f, int star) {
    RecordBytes r(sizeof(tagFashionStarUpSet));
    // Quality rises by one every three stars through whole-number division: stars 0 to 2 give 1,
    // star 9 and star 10 give 4.
    r.i32(0, f.id)
        .i32(offsetof(tagFashionStarUpSet, star), star)
        .i32(offsetof(tagFashionStarUpSet, quality), 1 + star / 3)
        .i32(offsetof(tagFashionStarUpSet, stars), star)
        .i32(offsetof(tagFashionStarUpSet, level), star + 1)
        .i32(offsetof(tagFashionStarUpSet, effectLevel), 1)
        .i32(offsetof(tagFashionStarUpSet, gold), 500 * star)
        .i32(offsetof(tagFashionStarUpSet, materialId), kSilk)
        .i32(offsetof(tagFashionStarUpSet, materialCount), star);
    // The product is taken before the division by ten, since star / 10 alone would be 0 for every
    // star below ten. A base of 500 at star 3 gives 500 + 1500 / 10 = 650. Both values are written
    // even for a fashion with one pair, whose second value stays 0.
    for (int i = 0; i < 2; ++i)
        r.i32(offsetof(tagFashionStarUpSet, attrValues) + 4 * i, f.attrs[i][1] + f.attrs[i][1] * star / 10);
    return r;
}

RecordBytes effectRow(int id, int type, int attrType, const char* name, const char* desc) {
    RecordBytes r(sizeof(tagFashionEffectSet));
    r.i32(0, id)
        .i32(offsetof(tagFashionEffectSet, type), type)
        .i32(offsetof(tagFashionEffectSet, level), 1)
        .text(offsetof(tagFashionEffectSet, text), 50, name)
        .i32(offsetof(tagFashionEffectSet, attrType), attrType)
        .text(offsetof(tagFashionEffectSet, desc), 150, desc);
    return r;
}

RecordBytes pieceRow(int id, int level) {
    RecordBytes r(sizeof(tagFashionEquipUpgradeSet));
    // The name is chosen by id, and any id other than the first two takes the last name, so a
    // further piece needs its own case here. At level 5 a piece has quality 1 + 5 / 2 = 3, costs
    // 1200 gold and gives 5 + 25 = 30 of attribute 3.
    r.i32(0, id)
        .text(offsetof(tagFashionEquipUpgradeSet, name), 50, id == 59001 ? "华冠" : id == 59002 ? "华靴" : "战盔")
        .text(offsetof(tagFashionEquipUpgradeSet, icon), 50, "fashion_piece.png")
        .i32(offsetof(tagFashionEquipUpgradeSet, level), 1)
        .i32(offsetof(tagFashionEquipUpgradeSet, equipLevel), level)
        .i32(offsetof(tagFashionEquipUpgradeSet, quality), 1 + level / 2)
        .i32(offsetof(tagFashionEquipUpgradeSet, gold), 200 * (level + 1))
        .i32(offsetof(tagFashionEquipUpgradeSet, materialId), kSilk)
        .i32(offsetof(tagFashionEquipUpgradeSet, materialCount), 1)
        .i32(offsetof(tagFashionEquipUpgradeSet, attrCount), 1)
        .i32(offsetof(tagFashionEquipUpgradeSet, attrs), 3)
        .i32(offsetof(tagFashionEquipUpgradeSet, attrs) + 4, 5 + 5 * level);
    return r;
}

bool writeSampleFashionTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> dresses, stars, pieces;
    for (const Fashion& f : kFashions) {
        dresses.push_back(dressRow(f));
        // Star 0 has a row as well, so the three fashions give 11 + 11 + 6 = 28 star rows.
        for (int star = 0; star <= f.maxStar; ++star) stars.push_back(starRow(f, star));
    }
    // These ids have to cover every non-zero entry of `pieces` in kFashions, as the list is not
    // derived from it. Levels 0 to 5 make six rows for each piece.
    for (int id : {59001, 59002, 59003})
        for (int level = 0; level <= kPieceLevels; ++level) pieces.push_back(pieceRow(id, level));
    // 700 and 701 are the effectId values of the first two fashions.
    const std::vector<RecordBytes> effects = {effectRow(700, 5, 2, "锋锐", "攻击随星级提升"),
                                              effectRow(701, 1, 0, "灼烧", "攻击时有几率灼烧敌人")};
    // The chain stops at the first table that fails, with `error` passed to that call; nothing
    // here removes the tables written before it.
    return writeTableRows(root, "FashionDressSet", sizeof(tagFashionDressSet), dresses, error) &&
           writeTableRows(root, "FashionStarUpSet", sizeof(tagFashionStarUpSet), stars, error) &&
           writeTableRows(root, "FashionEffectSet", sizeof(tagFashionEffectSet), effects, error) &&
           writeTableRows(root, "FashionEquipUpgradeSet", sizeof(tagFashionEquipUpgradeSet), pieces, error);
}

}  // namespace

const TextRow kFashionTexts[7] = {{658, "穿戴"},   {659, "卸下"},     {662, "尚未拥有该时装"}, {385, "已达最高星级"},
                                  {731, "基础属性"}, {732, "特殊效果"}, {733, "部件属性"}};

bool writeSampleWingTables(const std::string& root, std::string& error) {
    if (!writeSampleFashionTables(root, error)) return false;
    std::vector<RecordBytes> rows;
    // Rows go in order of wing, then step, then star: 3 * 11 = 33 for each wing, 66 in all.
    for (int step = 0; step < kSteps; ++step)
        for (int star = 0; star <= kStars; ++star) rows.push_back(wingRow(kFirstWing, "青羽之翼", step, star));
    for (int step = 0; step < kSteps; ++step)
        for (int star = 0; star <= kStars; ++star) rows.push_back(wingRow(kSecondWing, "赤炎之翼", step, star));
    return writeTableRows(root, "WingSet", sizeof(tagWingSet), rows, error);
}

}  // namespace sample_data
