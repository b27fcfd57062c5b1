#include "SampleTowerData.h"

#include <cstddef>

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

const TextRow kTowerTexts[8] = {{562, "第%d层"}, {551, "快速通关"}, {552, "挑战"},
                                {553, "再次挑战"}, {554, "前往第%d层"}, {113, "今日次数已用完"},
                                {566, "今日骰子已用"},   {571, "放弃本次骰子？"}};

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

}  // namespace sample_data
