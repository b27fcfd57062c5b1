#include "SampleTowerData.h"

#include <cstddef>
#include <utility>

#include "SampleBattleData.h"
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
    const int ranges[3][3] = {{1, 1, kTowerRankRewards}, {2, 3, kTowerRankRewards + 1}, {4, 10, kTowerRankRewards + 2}};
    std::vector<RecordBytes> rows;
    for (const auto& r : ranges) {
        RecordBytes row(sizeof(tagThousandTowerRankSet));
        row.i32(0, r[0]).i32(offsetof(tagThousandTowerRankSet, rankTo), r[1]).i32(offsetof(tagThousandTowerRankSet, rewardId), r[2]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<RecordBytes> towerRankRewardRows() {
    // Gold (83300), diamonds (87300) and god-weapon fragments (70010) by range.
    const std::vector<std::vector<std::pair<int, int>>> items = {
        {{83300, 5000}, {87300, 200}, {70010, 5}}, {{83300, 3000}, {87300, 100}}, {{83300, 1000}, {70010, 1}}};
    std::vector<RecordBytes> rows;
    for (size_t k = 0; k < items.size(); ++k) {
        RecordBytes row(sizeof(tagCommonRewardSet));
        row.i32(0, kTowerRankRewards + static_cast<int>(k)).i32(offsetof(tagCommonRewardSet, count), static_cast<int>(items[k].size()));
        for (size_t i = 0; i < items[k].size(); ++i) {
            const size_t at = offsetof(tagCommonRewardSet, entries) + i * sizeof(tagCommonRewardEntry);
            row.i32(at + offsetof(tagCommonRewardEntry, itemId), items[k][i].first)
                .i32(at + offsetof(tagCommonRewardEntry, amount), items[k][i].second);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace sample_data
