/*
 * Supplies the arena's rows and the tables for the tower, arena rewards, arena store, world boss,
 * activities and notices. Arena maps, function rows and the reset cost are returned one by one,
 * because they belong in tables that hold other rows too. writeSettlementTables builds its rows
 * first and then writes eight files in a fixed order, stopping at the first that fails. Tower,
 * price and boss constants come from the other sample headers, so these tables agree with the code
 * that shares them.
 */
#include "SampleSettlementData.h"

#include "SampleActivityData.h"

#include <cstddef>
#include <filesystem>
#include <vector>

#include "SampleBossData.h"
#include "SampleFightPrices.h"
#include "SampleTowerData.h"
#include "TableFileWriter.h"
#include "inc/GameConfigData.h"

namespace sample_data {

using table_writer::RecordBytes;

// Text ids with their wording; the ids are not consecutive, so a row is found by its id and not by
// its place in the array.
const TextRow kSettlementTexts[6] = {{317, "分钟"},       {545, "秒"},       {567, "已是最高层"},
                                     {568, "十秒通关"},   {569, "连击不断"}, {570, "毫发无伤"}};

// Text 372 holds a %d for the rank, which has to stay an integer placeholder if the wording
// changes.
const TextRow kArenaTexts[8] = {{42, "今日剩余购买次数"}, {43, "下次购买价格"}, {60, "竞技币不足"}, {534, "刷新需要金币："},
                                {132, "是否花费钻石清除冷却时间？"}, {135, "今日挑战次数已用完"},
                                {136, "是否购买5次挑战次数？"}, {372, "恭喜你达到历史最高排名 %d"}};

// The two maps differ only in id, name and cooldown: 4001 has 600 and 4002 has 0, so both the
// waiting and the free case can be tried. Type 4 is shared with the hero duel stage.
std::vector<RecordBytes> arenaMapRows() {
    std::vector<RecordBytes> rows;
    for (int id : {4001, 4002}) {
        RecordBytes r(sizeof(tagMapSet));
        r.i32(0, id)
            .i32(offsetof(tagMapSet, type), 4)
            .text(offsetof(tagMapSet, name), 40, id == 4001 ? "竞技场" : "竞技场二")
            .i32(offsetof(tagMapSet, bgmId), 32)
            .i32(offsetof(tagMapSet, spawn), 250)
            .i32(offsetof(tagMapSet, spawn) + 4, 300)
            .i32(offsetof(tagMapSet, spawn) + 8, 250)
            .i32(offsetof(tagMapSet, spawn) + 12, 300)
            .text(offsetof(tagMapSet, sceneName), 20, kBossRaidFolder)
            .i32(offsetof(tagMapSet, timeLimit), 20)  // short: ./run waits the fight out
            .text(offsetof(tagMapSet, mapFolder), 20, kBossRaidFolder)
            .i32(offsetof(tagMapSet, arenaCooldown), id == 4001 ? 600 : 0);
        rows.push_back(r);
    }
    return rows;
}

// Panel 1, row 2, order 1: the place just before the store button, which withCityButtons puts at
// order 2 of the same row.
RecordBytes arenaFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, 36)
        .text(offsetof(tagUISet, name), 30, "竞技")
        .i32(offsetof(tagUISet, kind), 1)
        .i32(offsetof(tagUISet, announce), 2)
        .i32(offsetof(tagUISet, order), 1)
        .i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

// Kind 3 instead of a city panel, and no row or order is set, unlike the function row above.
RecordBytes arenaEntryRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, 13).text(offsetof(tagUISet, name), 30, "竞技场").i32(offsetof(tagUISet, kind), 3).i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

RecordBytes arenaResetCostRow() {
    RecordBytes r(sizeof(tagFormulaConstantSet));
    // The 20 goes in as a float at byte 8; written with i32 it would leave different bits and be
    // read as another number.
    r.i32(0, 43).i32(4, 1).f32(8, 20.0f);
    return r;
}

namespace {

// Unlike its namesake in SampleQuestData.cpp, this helper does not create the excelData folder
// itself.
bool write(const std::string& root, const std::string& name, size_t unit, const std::vector<RecordBytes>& rows,
           std::string& error) {
    const std::filesystem::path path = std::filesystem::path(root) / "excelData" / (name + ".bin");
    if (!table_writer::writeTableFile(path.string(), table_writer::simpleTable(static_cast<int32_t>(unit), rows, name))) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Without colours the count is 0 and no id is stored. With {1}, the count is 1 and id 1 goes into
// the first slot; the list has to fit the struct's colorIds array.
RecordBytes notice(int id, const char* text, std::vector<int> colours = {}) {
    RecordBytes r(sizeof(tagNoticeText));
    r.i32(0, id).text(offsetof(tagNoticeText, text), 150, text).i32(offsetof(tagNoticeText, colorCount),
                                                                   static_cast<int>(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i) r.i32(offsetof(tagNoticeText, colorIds) + 4 * i, colours[i]);
    return r;
}

// Sets one time group, from hour 19 to hour 20.
RecordBytes activity(int id, const char* name) {
    RecordBytes r(sizeof(tagActivitySet));
    r.i32(0, id).text(offsetof(tagActivitySet, name), 100, name).i32(offsetof(tagActivitySet, timeGroupCount), 1);
    // The offset of the first group. A second one would need a further sizeof(tagUnlockTimeGroup)
    // and a higher timeGroupCount.
    const size_t group = offsetof(tagActivitySet, timeGroups);
    r.i32(group + offsetof(tagUnlockTimeGroup, startHour), 19).i32(group + offsetof(tagUnlockTimeGroup, endHour), 20);
    return r;
}

// The arena's and the guild war's announced hours, then the hub's activities.
std::vector<RecordBytes> activityRows() {
    std::vector<RecordBytes> rows = {activity(2, "竞技场"), activity(6, "公会战")};
    // The rows may be moved out because the list is a temporary that lives until the loop ends and
    // is used nowhere else.
    for (RecordBytes& r : hubActivityRows()) rows.push_back(std::move(r));
    return rows;
}

}  // namespace

bool writeSettlementTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> floors;
    // Floor 3 and every fifth carry a reward box.
    for (int floor = 1; floor <= kTowerFloors; ++floor) {
        // Floors count from 1 and maps from kTowerFirstMap, so floor 1 gets the first map and
        // floor 4 the one three ids later. The reward flag falls on floors 3, 5, 10 and so on up
        // to kTowerFloors. The remaining values are the same on each floor.
        RecordBytes r(sizeof(tagThousandTowerSet));
        r.i32(0, floor)
            .i32(offsetof(tagThousandTowerSet, sceneId), kTowerFirstMap + floor - 1)
            .i32(offsetof(tagThousandTowerSet, rewardFlag), floor == 3 || floor % 5 == 0 ? 1 : 0)
            .f32(offsetof(tagThousandTowerSet, monsterScale), 0.9f)
            .i32(offsetof(tagThousandTowerSet, rapidPassGold), kTowerRapidPassGold)
            .i32(offsetof(tagThousandTowerSet, baseScore), 100)
            .i32(offsetof(tagThousandTowerSet, bonusScore2), 20)
            .i32(offsetof(tagThousandTowerSet, bonusScore3), 10)
            .i32(offsetof(tagThousandTowerSet, bonusScore1), 30)
            .i32(offsetof(tagThousandTowerSet, reward1), 5)
            .i32(offsetof(tagThousandTowerSet, reward2), 6)
            .i32(offsetof(tagThousandTowerSet, reward3), 7);
        floors.push_back(r);
    }
    std::vector<RecordBytes> times;
    for (int seconds = 1; seconds <= 60; ++seconds) {
        RecordBytes r(sizeof(tagThousandTowerTimeSet));
        // Falls in a straight line from 1.0 at one second to 0.0 at sixty; 30 seconds gives 30 /
        // 59, about 0.51. The divisor is 59 because that is the number of steps between the two
        // ends.
        r.i32(0, seconds).f32(4, static_cast<float>(60 - seconds) / 59.0f);
        times.push_back(r);
    }
    std::vector<RecordBytes> arena;
    // Levels 1 to 60 each get a row, though the coins for a win and the percentage for a loss do
    // not change with level.
    for (int level = 1; level <= 60; ++level) {
        RecordBytes r(sizeof(tagArenaRewardSet));
        r.i32(0, level)
            .i32(offsetof(tagArenaRewardSet, winReward), kArenaWinCoins)
            .i32(offsetof(tagArenaRewardSet, losePercent), kArenaLosePercent);
        arena.push_back(r);
    }
    // The arena's daily rewards by band: the top three, then ranges up to 5000.
    std::vector<RecordBytes> bands;
    // First and last rank of each band. A band starts one after the previous one ends, so ranks 1
    // to 5000 each fall into exactly one.
    const int kBands[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 50}, {51, 100}, {101, 500}, {501, 5000}};
    for (const auto& b : kBands) {
        RecordBytes r(sizeof(tagCompetitiveRewardDaySet));
        // The row's id is the band's last rank, which also divides the rewards. Ranks 4 to 10 get
        // 5000 / 10 + 20 = 520 coins, 55 diamonds and 11 points. The divisions are whole-number
        // ones, so 500 / 5000 is 0 and the added constants keep the last band at 21, 5 and 1.
        r.i32(0, b[1])
            .i32(offsetof(tagCompetitiveRewardDaySet, rankFrom), b[0])
            .i32(offsetof(tagCompetitiveRewardDaySet, coins), 5000 / b[1] + 20)
            .i32(offsetof(tagCompetitiveRewardDaySet, diamonds), 500 / b[1] + 5)
            .i32(offsetof(tagCompetitiveRewardDaySet, points), 100 / b[1] + 1);
        bands.push_back(r);
    }
    // The arena store's goods 1 to 8: 10 coins a unit of the goods' number.
    const int kGoods[] = {89999, 70010, 70011, 70030, 91000, 10002, 70010, 89999};
    std::vector<RecordBytes> goods;
    for (int id = 1; id <= 8; ++id) {
        // Counts cycle through 2, 3, 1 as the id rises, while the price follows the id alone: row
        // 3 sells one unit for 30 coins, row 8 three units for 80.
        RecordBytes r(sizeof(tagArenaStoreSet));
        r.i32(0, id)
            .i32(offsetof(tagArenaStoreSet, itemId), kGoods[id - 1])
            .i32(offsetof(tagArenaStoreSet, count), 1 + id % 3)
            .i32(offsetof(tagArenaStoreSet, price), 10 * id);
        goods.push_back(r);
    }
    // Row 1 of the world bosses; the other two come from waitedWorldBossRow and thirdWorldBossRow
    // and are joined to it in the write below. The start time is text, and its eight characters
    // fit the 10 bytes given.
    RecordBytes boss(sizeof(tagWorldBossSet));
    boss.i32(0, 1).text(offsetof(tagWorldBossSet, name), 30, "Ragnar").text(offsetof(tagWorldBossSet, startTime), 10, "20:00:00")
        .i32(offsetof(tagWorldBossSet, level), 10).i32(offsetof(tagWorldBossSet, awardKind), 1)
        .i32(offsetof(tagWorldBossSet, bossSceneId), kBossRaidMap);  // its figure is the den's boss
    // A failed write leaves the earlier files in place and skips the later ones, with `error`
    // naming the path. The %s places in the notices have to match in number and order what the
    // reader fills in; notice 1802 takes three.
    return write(root, "ThousandTowerSet", sizeof(tagThousandTowerSet), floors, error) &&
           write(root, "ThousandTowerTimeSet", sizeof(tagThousandTowerTimeSet), times, error) &&
           write(root, "ArenaRewardSet", sizeof(tagArenaRewardSet), arena, error) &&
           write(root, "CompetitiveRewardDaySet", sizeof(tagCompetitiveRewardDaySet), bands, error) &&
           write(root, "ArenaStoreSet", sizeof(tagArenaStoreSet), goods, error) &&
           write(root, "WorldBossSet", sizeof(tagWorldBossSet), {boss, waitedWorldBossRow(), thirdWorldBossRow()}, error) &&
           write(root, "ActivitySet", sizeof(tagActivitySet), activityRows(), error) &&
           write(root, "NoticeTextSet", sizeof(tagNoticeText),
                 {notice(1802, "%s将在%s%s后出现", {1}), notice(1803, "世界BOSS已出现！"),
                  notice(2800, "%s即将开启，请前往%s", {1})},
                 error);
}

}  // namespace sample_data
