/*
 * Builds the debt collection's sample rows and map and writes them under a root folder.
 * writeSampleDebtTables runs the chain of debtor rows, price rows, map file and picture sheet, and
 * stops at the first write that fails. The formula, fight map and function rows are returned
 * instead of written, so they reach a table only through the caller. Level count, map width and
 * camp positions come from the header's constants and are changed there.
 */
#include "SampleDebtData.h"

#include <cstddef>
#include <string>
#include <vector>

#include "SampleBattleData.h"
#include "SampleKitData.h"
#include "SheetWriter.h"
#include "ToolDataWriter.h"
#include "inc/tables/GuildDebtRecords.h"
#include "inc/tables/RoleSkillRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

namespace tw = tooldata_writer;
using table_writer::RecordBytes;

// Stands outside the unnamed namespace because the header declares it extern. Both places state
// the size 10, so adding a text means changing both.
const TextRow kDebtTexts[10] = {
    {320, "天前"},
    {321, "今天"},               {324, "购买掠夺次数"},       {326, "同公会成员不能掠夺"},
    {327, "对方已不在追债"},     {328, "今日追债次数已用完"}, {329, "今日掠夺次数已用完"},
    {331, "掠夺次数已满"},       {426, "快速掠夺"},           {494, "暂时没有可掠夺的目标"}};

namespace {

struct Debtor {
    const char* name;
    int quality, gold, exp, item1, count1, item2, count2;
};
// One entry per debtor level in level order, entry 0 being level 1. Raising kDebtLevels without
// adding entries still compiles, but leaves zero-filled ones whose name is a null pointer.
constexpr Debtor kDebtors[kDebtLevels] = {{"赖账小贩", 0, 2000, 100, 70010, 2, 0, 0},
                                          {"欠债商人", 1, 4000, 200, 70010, 3, 92001, 1},
                                          {"老赖掌柜", 2, 6000, 300, 70010, 4, 92001, 2},
                                          {"黑心地主", 3, 9000, 450, 70010, 5, 105001, 2},
                                          {"恶霸财主", 4, 12000, 600, 70010, 6, 105001, 3}};

std::vector<RecordBytes> debtorRows() {
    std::vector<RecordBytes> rows;
    for (int id = 1; id <= kDebtLevels; ++id) {
        const Debtor& d = kDebtors[id - 1];
        RecordBytes r(sizeof(tagZhuizhaiSet));
        // Level 3 reads entry 2: quality 2, 6000 gold, 300 exp, four of item 70010, two of 92001
        // and the portrait ZhuiZhaiClient3.png.
        r.i32(0, id)
            .text(offsetof(tagZhuizhaiSet, name), 30, d.name)
            .text(offsetof(tagZhuizhaiSet, portrait), 30, "ZhuiZhaiClient" + std::to_string(id) + ".png")
            .i32(offsetof(tagZhuizhaiSet, quality), d.quality)
            .i32(offsetof(tagZhuizhaiSet, baseReward1), d.gold)
            .i32(offsetof(tagZhuizhaiSet, baseReward2), d.exp)
            .i32(offsetof(tagZhuizhaiSet, item1), d.item1)
            .i32(offsetof(tagZhuizhaiSet, item1Count), d.count1)
            .i32(offsetof(tagZhuizhaiSet, item2), d.item2)
            .i32(offsetof(tagZhuizhaiSet, item2Count), d.count2);
        rows.push_back(r);
    }
    return rows;
}

std::vector<RecordBytes> priceRows() {
    std::vector<RecordBytes> rows;
    // Row 1 costs 20 and row 10 costs 200. Ten rows reach the allowance of VIP level 9, which is 9
    // + 1 attempts.
    for (int n = 1; n <= 10; ++n) {
        RecordBytes r(sizeof(tagZhuizhaiBuyHijackSet));
        r.i32(0, n).i32(offsetof(tagZhuizhaiBuyHijackSet, price), debtAttemptPrice(n));
        rows.push_back(r);
    }
    return rows;
}

bool writeDebtMap(const std::string& root, std::string& error) {
    toolData::mapData::MapSetD map = tw::map("ZhuiZhai", kDebtMapWidth, 640);
    auto& back = tw::addLayer(map, 1, "back", false);
    // The sky sits at y 320, the height of the ground picture, so the two together take up the
    // map's height of 640.
    tw::addMapImage(back, 101, "ZhuiZhai/sky.png", 0, 320);
    auto& main = tw::addLayer(map, 2, "main", true);
    tw::addMapImage(main, 201, "ZhuiZhai/ground.png", 0, 0);
    tw::setAllWalkable(map);
    tw::Sheet sheet;
    // Frames are named without the folder that the map's images put in front, so a renamed picture
    // has to change in both places.
    sheet.frames.push_back({"sky.png", tw::solid(kDebtMapWidth, 320, 0xc08050ffu)});
    sheet.frames.push_back({"ground.png", tw::solid(kDebtMapWidth, 320, 0x806040ffu)});
    return tw::writeToolData(root + "/" + tw::mapFilePath("ZhuiZhai"), map, error) &&
           tw::writeSheet(root + "/map/ZhuiZhai/ZhuiZhai", sheet, error);
}

}  // namespace

RecordBytes debtFormulaRow() {
    RecordBytes r(sizeof(tagFormulaConstantSet));
    // These are raw byte offsets, so a changed record layout has to be followed by hand. Share and
    // bonus are whole percents, and the duration is in seconds: 1800 for 30 minutes.
    r.i32(0, kDebtFormulaRow)
        .f32(8, kDebtRunsPerDay)
        .f32(12, kDebtPlunderAttempts)
        .f32(24, kDebtPlunderShare)
        .f32(32, kDebtDuration)
        .f32(40, kDebtBonusPerLevel)
        .f32(44, kDebtPlunderTokens);
    return r;
}

RecordBytes debtFightMapRow() {
    RecordBytes r(sizeof(tagMapSet));
    // spawn takes four ints in a row, x and y of camp 1 and then of camp 2: 700, 200, 1100, 200.
    // The folder name has to match the one writeDebtMap writes to.
    r.i32(0, kDebtFightMap)
        .text(offsetof(tagMapSet, name), 40, "掠夺")
        .i32(offsetof(tagMapSet, spawn), kDebtFightCamp1X)
        .i32(offsetof(tagMapSet, spawn) + 4, kDebtFightBaseY)
        .i32(offsetof(tagMapSet, spawn) + 8, kDebtFightCamp2X)
        .i32(offsetof(tagMapSet, spawn) + 12, kDebtFightBaseY)
        .text(offsetof(tagMapSet, sceneName), 20, "ZhuiZhai")
        .text(offsetof(tagMapSet, mapFolder), 20, "ZhuiZhai");
    return r;
}

RecordBytes escortFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, 35).text(offsetof(tagUISet, name), 30, "追债").i32(offsetof(tagUISet, kind), 3).i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

bool writeSampleDebtTables(const std::string& root, std::string& error) {
    return writeTableRows(root, "ZhuizhaiSet", sizeof(tagZhuizhaiSet), debtorRows(), error) &&
           writeTableRows(root, "ZhuizhaiBuyHijackSet", sizeof(tagZhuizhaiBuyHijackSet), priceRows(),
                                        error) &&
           writeDebtMap(root, error);
}

}  // namespace sample_data
