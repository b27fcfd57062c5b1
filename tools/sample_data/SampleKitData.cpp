/*
 * Builds the sample rows of the bag items, weapons, ornaments, titles, pet items, fashions and
 * stones, and writes them as table files. Each row is a fixed-size record filled at the byte
 * offsets of its table's struct, so the numbers here must follow those structs. writeSampleKitRows
 * also gathers item and stone rows that other sample sources supply, because ItemAttrSet and
 * MinggeSet are each written in one call. writeTableRows is the shared last step, which the other
 * table writers of the sample data call too.
 */
#include "SampleKitData.h"

#include <cstddef>
#include <vector>

#include "SampleGemData.h"
#include "SampleHenchmanData.h"
#include "SampleItemIds.h"
#include "SamplePromptData.h"
#include "SampleLifeGridData.h"
#include "SampleSocialData.h"
#include "TableFileWriter.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

// An item: name, kind (+204), use rule (+208), its use parameter (+216), quality (+252), icon (+256).
RecordBytes item(int id, const char* name, int kind, int useRule, int param, int quality, const char* icon) {
    // The offsets lie end to end: the name takes 200 bytes from 4, so it stops at 204, where the
    // kind begins. A longer name field would run into the kind.
    RecordBytes r(sizeof(tagItemAttrSet));
    r.i32(0, id).text(4, 200, name).i32(204, kind).i32(208, useRule).i32(216, param).i32(252, quality).text(256, 200, icon);
    return r;
}

// A weapon for every job: its quality, rule keys, strengthen cap and attack.
RecordBytes weapon(int id, const char* name, int quality, int strengthenId, int attack, const char* icon) {
    // attrs holds pairs of an attribute id and its value: the one pair here is attribute 2 with
    // the attack, the value four bytes after the id. upgradeId 1 and strengthenId are keys into
    // EquipUpgradeSet and EquipStrengthenSet, so the rows with those ids have to be written as
    // well.
    RecordBytes r(sizeof(tagEquipAttrSet));
    r.i32(0, id).text(4, 100, name).i32(offsetof(tagEquipAttrSet, job), 5).i32(offsetof(tagEquipAttrSet, level), 1)
        .i32(offsetof(tagEquipAttrSet, maxStrengthen), 10).i32(offsetof(tagEquipAttrSet, quality), quality)
        .i32(offsetof(tagEquipAttrSet, upgradeId), 1).i32(offsetof(tagEquipAttrSet, strengthenId), strengthenId)
        .i32(offsetof(tagEquipAttrSet, attrCount), 1).i32(offsetof(tagEquipAttrSet, attrs), 2)
        .i32(offsetof(tagEquipAttrSet, attrs) + 4, attack).text(offsetof(tagEquipAttrSet, icon), 32, icon);
    return r;
}

}  // namespace

// `unit` is the size of one record and has to be the sizeof the rows were built with. `error` is
// set only on failure, with the path that could not be written; on success it keeps what it held.
bool writeTableRows(const std::string& root, const std::string& name, size_t unit, const std::vector<RecordBytes>& rows,
                    std::string& error) {
    const std::string path = root + "/excelData/" + name + ".bin";
    if (!table_writer::writeTableFile(path, table_writer::simpleTable(static_cast<int32_t>(unit), rows, name))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Only the row is built here; the caller puts it among the other interface rows.
RecordBytes starUpFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, 33).text(offsetof(tagUISet, name), 30, "升星").i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

bool writeSampleKitRows(const std::string& root, std::string& error) {
    // The strengthening stone the default holdings keep five of: one counts 20 units, so the
    // worn weapon's next level (+6, 60 units) takes three.
    RecordBytes strengthenStone = item(kStrengthenStone, "强化石", 0, 0, 0, 1, "item_gem.png");
    // The 20 is what one stone counts towards a level, against the stonePerLevel of the
    // strengthening rules below.
    strengthenStone.i32(offsetof(tagItemAttrSet, value), 20).i32(offsetof(tagItemAttrSet, buyPrice), 2);
    RecordBytes sword(sizeof(tagEquipAttrSet));
    // This plain sword is filled by raw offsets and is given no upgradeId, strengthenId or
    // attribute, unlike the two weapons that weapon() builds.
    sword.i32(0, 10001).text(4, 100, "青锋剑").i32(104, 5).i32(124, 3).text(340, 32, "equip_sword.png");
    // The worn weapon (+5, 2 stars in the default holdings) and the stronger bag weapon that
    // takes its levels over: 150 stones and 50 gold of strengthening buy 8 levels of the bag
    // weapon's cheaper rule, half the 12 stones of its stars buy one star; the inheritance
    // costs 10 x (5 + 4) x 2^3 = 720 gold.
    RecordBytes worn = weapon(10002, "玄铁剑", 2, 1, 100, "equip_sword.png");
    // Uses strengthening rule 2, at 5 units a level where the worn weapon's rule 1 takes 10, so
    // what is carried over reaches a higher level here.
    RecordBytes better = weapon(10004, "龙吟剑", 3, 2, 200, "equip_sword.png");
    // The price of a level grows with the level: under rule 1 (10) the step to +6 takes 10 x 6 =
    // 60 units, and the five levels before it took 10 x (1 + 2 + 3 + 4 + 5) = 150. Changing a
    // rule's number changes the worked figures above.
    auto strengthenRule = [](int id, int stones) {
        RecordBytes r(sizeof(tagEquipStrengthenSet));
        r.i32(0, id).i32(offsetof(tagEquipStrengthenSet, stonePerLevel), stones)
            .f32(offsetof(tagEquipStrengthenSet, goldFactor), 1.0f).f32(offsetof(tagEquipStrengthenSet, gain) + 4, 5.0f)
            .i32(offsetof(tagEquipStrengthenSet, stoneItem), kStrengthenStone);
        return r;
    };
    // Row 1 is the one both weapons name as upgradeId. Two stars cost 4 x (1 + 2) = 12 stones;
    // half of them, 6, pay the first star's 4 but not the second's 8 as well.
    RecordBytes starRule(sizeof(tagEquipUpgradeSet));
    starRule.i32(0, 1).i32(offsetof(tagEquipUpgradeSet, stonePerStar), 4).i32(offsetof(tagEquipUpgradeSet, goldPerStar), 20)
        .f32(offsetof(tagEquipUpgradeSet, gain) + 4, 10.0f);
    std::vector<RecordBytes> goldCurve;
    // One row for each level up to the weapons' maxStrengthen of 10, so raising that cap calls for
    // more rows here. The factor is the same 10 throughout, the first number of the 720 gold
    // reckoned above.
    for (int level = 1; level <= 10; ++level) {
        RecordBytes g(sizeof(tagEquipGlodCalculateSet));
        g.i32(0, level).f32(offsetof(tagEquipGlodCalculateSet, factor), 10.0f);
        goldCurve.push_back(g);
    }
    RecordBytes ring(sizeof(tagJewelryAttrSet));
    ring.i32(0, 60001).text(4, 100, "玉戒").i32(108, 2).text(400, 132, "ornament_ring.png");
    RecordBytes title(sizeof(tagPlayerTitleSet));
    title.i32(0, 59001).text(58, 50, "title_hero.png");
    RecordBytes pet(sizeof(tagPetItemSet));
    // The bone's id 105001 is named as a material, a degree's price and a boss reward in
    // SamplePetData.cpp, so it has to stay the same in both places.
    pet.i32(0, 105001).text(4, 50, "骨头").i32(54, 1).text(216, 50, "pet_bone.png");
    RecordBytes hat(sizeof(tagFashionItemSet));
    hat.i32(0, 3000000).text(4, 50, "礼帽").i32(54, 2).text(58, 54, "item_fashion.png");
    RecordBytes stone(sizeof(tagMinggeSet));
    stone.i32(0, 8001).text(4, 100, "赤石").i32(offsetof(tagMinggeSet, level), 1).i32(112, 3).text(400, 100, "stone_red");
    // All stones go into the single MinggeSet table, so the rows of the other sources must be
    // joined before the write below.
    std::vector<RecordBytes> stones = {stone};
    for (const RecordBytes& r : sample_data::socialStoneRows()) stones.push_back(r);
    for (const RecordBytes& r : sample_data::lifeGridStoneRows()) stones.push_back(r);
    // Some of these ids are named by other tables: 70010 is the price item of the exchange rows,
    // and 70030 is both goods there and a pet boss reward.
    std::vector<RecordBytes> items = {strengthenStone,
                                      // the gold that reward cells show as an item
                                      item(kGoldItem, "金币", 0, 0, 0, 2, "83300.png"),
                                      item(89999, "体力药水", 9, 0, 0, 1, "item_potion.png"),
                                      item(70010, "神兵碎片", 8, 5, 0, 3, "item_fragment.png"),
                                      item(70011, "锻造图", 11, 0, 0, 2, "item_scroll.png"),
                                      item(70030, "宝箱", 6, 0, 0, 0, "item_box.png"),
                                      item(91000, "宝石", 0, 0, 0, 2, "item_gem.png"),
                                      // the diamonds that reward cells show as an item
                                      item(kDiamondItem, "钻石", 0, 0, 0, 3, "item_diamond.png")};
    for (const RecordBytes& potion : potionItemRows()) items.push_back(potion);
    for (const RecordBytes& gem : gemItemRows()) items.push_back(gem);
    for (const RecordBytes& r : henchmanBagItemRows()) items.push_back(r);
    // The chain stops at the first table that fails, with `error` naming its path; the tables
    // before it are already written and stay, the ones after it are not tried. Each sizeof must
    // name the struct its rows were built from.
    return writeTableRows(root, "ItemAttrSet", sizeof(tagItemAttrSet), items, error) &&
           writeTableRows(root, "EquipAttrSet", sizeof(tagEquipAttrSet), {sword, worn, better}, error) &&
           writeTableRows(root, "EquipStrengthenSet", sizeof(tagEquipStrengthenSet),
                          {strengthenRule(1, 10), strengthenRule(2, 5)}, error) &&
           writeTableRows(root, "EquipUpgradeSet", sizeof(tagEquipUpgradeSet), {starRule}, error) &&
           writeTableRows(root, "EquipGlodCalculateSet", sizeof(tagEquipGlodCalculateSet), goldCurve, error) &&
           writeTableRows(root, "JewelrySet", sizeof(tagJewelryAttrSet), {ring}, error) &&
           writeTableRows(root, "PlayerTitleSet", sizeof(tagPlayerTitleSet), {title}, error) &&
           writeTableRows(root, "PetItemSet", sizeof(tagPetItemSet), {pet}, error) &&
           writeTableRows(root, "FashionItemSet", sizeof(tagFashionItemSet), {hat}, error) &&
           writeTableRows(root, "MinggeSet", sizeof(tagMinggeSet), stones, error) && writeSampleGemTables(root, error);
}

}  // namespace sample_data
