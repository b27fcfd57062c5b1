/*
 * Generates the gem screens' rows by rule, not from a typed list: nested loops over position, hole
 * and quality fill the hole table, and shorter ones fill the recipes and the drop places.
 * writeSampleGemTables writes these three tables, while the gem and dust items and the function
 * row go back to the caller. The parts are tied by ids: a gem item's composeId names a recipe, and
 * the recipes, the holes and the items all count gem ids up from kFirstGem.
 */
#include "SampleGemData.h"
#include "SampleGemDust.h"
#include "SampleItemIds.h"

#include <cstddef>

#include "SampleKitData.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

constexpr int kDust = kGemDust;
// The gem of quality q has the id kFirstGem + q - 1, so qualities 1 to 4 are 84001 to 84004. The
// ids must stay consecutive, since recipes and holes compute them the same way.
constexpr int kFirstGem = 84001;

// One hole of a position at a quality: open from `openLevel`, activated from `activateLevel`
// for `activateCount` dust and `activateGold`; raised from `upLevel` for `upCount` dust and
// `upGold`; a life bonus (1) and an attack bonus (2) growing with the quality.
RecordBytes hole(int position, int slot, int quality, unsigned openLevel, unsigned activateLevel, int activateCount,
                 unsigned activateGold, unsigned upLevel, int upCount, unsigned upGold) {
    RecordBytes r(sizeof(tagJewelrySlotSet));
    r.i32(offsetof(tagJewelrySlotSet, pos), position).i32(offsetof(tagJewelrySlotSet, openLevel), static_cast<int>(openLevel))
        .i32(offsetof(tagJewelrySlotSet, slot), slot)
        .i32(offsetof(tagJewelrySlotSet, activateLevel), static_cast<int>(activateLevel))
        .text(offsetof(tagJewelrySlotSet, name), 100, "宝石孔")
        .i32(offsetof(tagJewelrySlotSet, activateItem), kDust).i32(offsetof(tagJewelrySlotSet, activateCount), activateCount)
        .i32(offsetof(tagJewelrySlotSet, activateGold), static_cast<int>(activateGold))
        .i32(offsetof(tagJewelrySlotSet, quality), quality).i32(offsetof(tagJewelrySlotSet, upLevel), static_cast<int>(upLevel))
        .i32(offsetof(tagJewelrySlotSet, upItem), kDust).i32(offsetof(tagJewelrySlotSet, upCount), upCount)
        .i32(offsetof(tagJewelrySlotSet, upGold), static_cast<int>(upGold));
    // Quality 0 is a hole without a gem, so it gets neither item nor picture. Quality 3 shows item
    // 84003 and gem_light_3.png.
    if (quality > 0) {
        r.i32(offsetof(tagJewelrySlotSet, showItem), kFirstGem + quality - 1)
            .text(offsetof(tagJewelrySlotSet, icon), 100, "gem_light_" + std::to_string(quality) + ".png");
    }
    // The second bonus has type 2 at even positions and type 3 at odd ones. Position 3 at quality
    // 2 gives (1, 40) and (3, 10); at quality 0 both pairs are still counted, with value 0.
    r.i32(offsetof(tagJewelrySlotSet, attrCount), 2)
        .i32(offsetof(tagJewelrySlotSet, attrs), 1).i32(offsetof(tagJewelrySlotSet, attrs) + 4, 20 * quality)
        .i32(offsetof(tagJewelrySlotSet, attrs) + 8, 2 + position % 2).i32(offsetof(tagJewelrySlotSet, attrs) + 12, 5 * quality);
    return r;
}

}  // namespace

const TextRow kGemTexts[15] = {{549, "可合成%s个"}, {550, "合成成功"}, {583, "该宝石孔已达最高品质"}, {49, "等级不足"}, {578, "购买%s%s%s"},
                               {579, "需要%s钻石"}, {443, "购买"}, {124, "购买成功"}, {609, "已达最高品质"},
                               // Where a material drops: the stage rows' captions.
                               {93, "第一章"}, {94, "第二章"}, {177, "精英"}, {178, "普通"}, {199, "未通关"},
                               {468, "该关卡尚未开启"}};

RecordBytes gemFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, 49).text(offsetof(tagUISet, name), 30, "宝石").i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

std::vector<RecordBytes> gemItemRows() {
    std::vector<RecordBytes> rows;
    // In order of quality, because the loop picks the name by q - 1.
    const char* names[4] = {"蓝宝石", "紫宝石", "橙宝石", "红宝石"};
    for (int q = 1; q <= 4; ++q) {
        RecordBytes r(sizeof(tagItemAttrSet));
        // Three of a gem make one of the next quality; the red one is the last.
        r.i32(0, kFirstGem + q - 1).text(4, 200, names[q - 1]).i32(offsetof(tagItemAttrSet, composeId), q < 4 ? q : 0)
            .i32(252, q).text(256, 200, "gem_stone_" + std::to_string(q) + ".png");
        rows.push_back(r);
    }
    // The dust can be bought, unlike the gems above, whose rows set no price. Its price constant
    // is shared through SampleGemDust.h.
    RecordBytes dust(sizeof(tagItemAttrSet));
    dust.i32(0, kDust).text(4, 200, "宝石粉").i32(offsetof(tagItemAttrSet, buyCurrency), 2)
        .i32(offsetof(tagItemAttrSet, buyPrice), kGemDustDiamonds).i32(252, 1).text(256, 200, "gem_dust.png");
    rows.push_back(dust);
    return rows;
}

bool writeSampleGemTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> rows;
    // Position by position: (holes, top quality); the last hole of each opens from level 40.
    const int holes[6] = {4, 3, 3, 2, 2, 3};
    for (int p = 1; p <= 6; ++p) {
        // Opening and activation are separate levels: the last hole of position 6 has activation
        // level 40, but the position itself opens only at 60.
        const unsigned open = p == 6 ? 60 : 1;
        for (int s = 1; s <= holes[p - 1]; ++s) {
            // The first hole of a position goes up to quality 4 and the others to 3. As quality 0
            // has a row too, that makes five rows for the first hole and four for each other one,
            // 17 for position 1.
            const int top = s == 1 ? 4 : 3;
            const unsigned activateAt = s == holes[p - 1] ? 40 : 1;
            // Activation costs 3 dust and 100 gold at each quality, while raising grows with it:
            // from quality 2 it takes level 11, 4 dust and 600 gold.
            for (int q = 0; q <= top; ++q)
                rows.push_back(hole(p, s, q, open, activateAt, 3, 100, 5 * q + 1, 2 + q, 200 * (q + 1)));
        }
    }
    std::vector<RecordBytes> recipes;
    // Recipe q consumes gem q and yields gem q + 1, so there is one recipe fewer than there are
    // gems. Recipe 2 turns three 84002 and 200 gold into one 84003. Its id has to equal the
    // composeId that gemItemRows gives gem q.
    for (int q = 1; q <= 3; ++q) {
        RecordBytes c(sizeof(tagEquipComposeSet));
        c.i32(0, q).i32(offsetof(tagEquipComposeSet, gold), 100 * q)
            .i32(offsetof(tagEquipComposeSet, productId), kFirstGem + q)
            .i32(offsetof(tagEquipComposeSet, material1Id), kFirstGem + q - 1)
            .i32(offsetof(tagEquipComposeSet, material1Count), 3);
        recipes.push_back(c);
    }
    // Gem dust and the strengthening stone drop in the first stages of chapter 1, normal and elite.
    std::vector<RecordBytes> ways;
    for (int item : {kDust, kStrengthenStone}) {
        RecordBytes w(sizeof(tagGetEquipWay));
        // stageCount must match the number of stage ids stored after it, which lie 4 bytes apart.
        w.i32(0, item).i32(offsetof(tagGetEquipWay, stageCount), 3).i32(offsetof(tagGetEquipWay, stages), 1001)
            .i32(offsetof(tagGetEquipWay, stages) + 4, 1201).i32(offsetof(tagGetEquipWay, stages) + 8, 1002);
        ways.push_back(w);
    }
    // A failed write skips the tables after it, and those already written stay on disk.
    return writeTableRows(root, "JewelrySlotSet", sizeof(tagJewelrySlotSet), rows, error) &&
           writeTableRows(root, "EquipComposeSet", sizeof(tagEquipComposeSet), recipes, error) &&
           writeTableRows(root, "GetEquipWay", sizeof(tagGetEquipWay), ways, error);
}

}  // namespace sample_data
