/*
 * Turns the tower's constants and kTowerRankAwards into table rows held in memory; nothing here
 * writes a file, so the caller puts them into their tables. The floors become map rows with
 * consecutive ids. The weekly awards are split over two row sets, the place ranges and the reward
 * bundles, joined only by a reward id that both functions count up in the same way.
 */
#include "SampleTowerData.h"

#include <cstddef>
#include <utility>

#include "SampleBattleData.h"
#include "SampleTowerAwards.h"
#include "inc/GameConfigData.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

namespace {
constexpr int kTowerFunction = 51;
// The tower keeps its own button on the main layer, outside the menu panels (1 and 2) and the bar (0).
constexpr int kOwnButton = 3;
}  // namespace

const TextRow kTowerTexts[12] = {{562, "第%d层"},       {551, "快速通关"},       {552, "挑战"},
                                 {553, "再次挑战"},     {554, "前往第%d层"},     {113, "今日次数已用完"},
                                 {566, "今日骰子已用"}, {571, "放弃本次骰子？"}, {616, "第%d名"},
                                 {273, "%d名以内(第%d名起)"}, {564, "距离下次领取还有%d小时%d分%d秒"},
                                 {605, "上周未上榜，无法领取"}};

std::vector<RecordBytes> towerMapRows() {
    std::vector<RecordBytes> rows;
    for (int floor = 1; floor <= kTowerFloors; ++floor) {
        RecordBytes r(sizeof(tagMapSet));
        // Floor 1 becomes map 9001 with a recommended power of 600, floor 100 becomes map 9100
        // with 10500.
        r.i32(0, kTowerFirstMap + floor - 1)
            .i32(offsetof(tagMapSet, type), 10)
            .i32(offsetof(tagMapSet, chapter), floor)
            .text(offsetof(tagMapSet, name), 40, "千层塔")
            .i32(offsetof(tagMapSet, recommendPower), 500 + 100 * floor)
            .i32(offsetof(tagMapSet, dailyLimit), 0)
            .i32(offsetof(tagMapSet, bossId), kTeamMonsterRow);
        rows.push_back(r);
    }
    return rows;
}

RecordBytes towerFunctionRow() {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, kTowerFunction)
        .text(offsetof(tagUISet, name), 30, "千层塔")
        .i32(offsetof(tagUISet, kind), kOwnButton)
        .i32(offsetof(tagUISet, openLevel), 1);
    return r;
}

std::vector<RecordBytes> towerRankRows() {
    std::vector<RecordBytes> rows;
    // The ids follow the order of kTowerRankAwards, so the ranges starting at places 1, 2 and 4
    // get 9101, 9102 and 9103. towerRankRewardRows must start at the same id and walk the same
    // array, or a range would point at another range's bundle.
    int reward = kTowerRankRewards;
    for (const TowerRankAward& r : kTowerRankAwards) {
        RecordBytes row(sizeof(tagThousandTowerRankSet));
        row.i32(0, r.from).i32(offsetof(tagThousandTowerRankSet, rankTo), r.to).i32(offsetof(tagThousandTowerRankSet, rewardId), reward++);
        rows.push_back(row);
    }
    return rows;
}

std::vector<RecordBytes> towerRankRewardRows() {
    std::vector<RecordBytes> rows;
    int reward = kTowerRankRewards;
    for (const TowerRankAward& r : kTowerRankAwards) {
        RecordBytes row(sizeof(tagCommonRewardSet));
        row.i32(0, reward++).i32(offsetof(tagCommonRewardSet, count), r.count);
        // Only the first `count` items are copied, so `count` must not exceed the three that
        // TowerRankAward holds. The award for places 2 to 3 has a count of 2, and its third item
        // is never read.
        for (int i = 0; i < r.count; ++i) {
            // Byte offset of entry i within the record; the two field offsets below are relative
            // to it.
            const size_t at = offsetof(tagCommonRewardSet, entries) + static_cast<size_t>(i) * sizeof(tagCommonRewardEntry);
            row.i32(at + offsetof(tagCommonRewardEntry, itemId), r.items[i].itemId)
                .i32(at + offsetof(tagCommonRewardEntry, amount), r.items[i].amount);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace sample_data
