#include "SampleSettlementData.h"

#include <cstddef>
#include <filesystem>
#include <vector>

#include "SampleBossData.h"
#include "SampleTowerData.h"
#include "TableFileWriter.h"
#include "inc/GameConfigData.h"

namespace sample_data {

using table_writer::RecordBytes;

const TextRow kSettlementTexts[6] = {{317, "分钟"},       {545, "秒"},       {567, "已是最高层"},
                                     {568, "十秒通关"},   {569, "连击不断"}, {570, "毫发无伤"}};

namespace {

bool write(const std::string& root, const std::string& name, size_t unit, const std::vector<RecordBytes>& rows,
           std::string& error) {
    const std::filesystem::path path = std::filesystem::path(root) / "excelData" / (name + ".bin");
    if (!table_writer::writeTableFile(path.string(), table_writer::simpleTable(static_cast<int32_t>(unit), rows, name))) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

RecordBytes notice(int id, const char* text, std::vector<int> colours = {}) {
    RecordBytes r(sizeof(tagNoticeText));
    r.i32(0, id).text(offsetof(tagNoticeText, text), 150, text).i32(offsetof(tagNoticeText, colorCount),
                                                                   static_cast<int>(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i) r.i32(offsetof(tagNoticeText, colorIds) + 4 * i, colours[i]);
    return r;
}

RecordBytes activity(int id, const char* name) {
    RecordBytes r(sizeof(tagActivitySet));
    r.i32(0, id).text(offsetof(tagActivitySet, name), 100, name).i32(offsetof(tagActivitySet, timeGroupCount), 1);
    const size_t group = offsetof(tagActivitySet, timeGroups);
    r.i32(group + offsetof(tagUnlockTimeGroup, startHour), 19).i32(group + offsetof(tagUnlockTimeGroup, endHour), 20);
    return r;
}

}  // namespace

bool writeSettlementTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> floors;
    // Floor 3 and every fifth carry a reward box.
    for (int floor = 1; floor <= kTowerFloors; ++floor) {
        RecordBytes r(sizeof(tagThousandTowerSet));
        r.i32(0, floor)
            .i32(offsetof(tagThousandTowerSet, sceneId), kTowerFirstMap + floor - 1)
            .i32(offsetof(tagThousandTowerSet, rewardFlag), floor == 3 || floor % 5 == 0 ? 1 : 0)
            .f32(offsetof(tagThousandTowerSet, monsterScale), 0.9f)
            .i32(offsetof(tagThousandTowerSet, rapidPassGold), 300)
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
        r.i32(0, seconds).f32(4, static_cast<float>(60 - seconds) / 59.0f);
        times.push_back(r);
    }
    std::vector<RecordBytes> arena;
    for (int level = 1; level <= 60; ++level) {
        RecordBytes r(sizeof(tagArenaRewardSet));
        r.i32(0, level).i32(offsetof(tagArenaRewardSet, winReward), 35).i32(offsetof(tagArenaRewardSet, losePercent), 50);
        arena.push_back(r);
    }
    RecordBytes boss(sizeof(tagWorldBossSet));
    boss.i32(0, 1).text(offsetof(tagWorldBossSet, name), 30, "Ragnar").text(offsetof(tagWorldBossSet, startTime), 10, "20:00:00")
        .i32(offsetof(tagWorldBossSet, level), 10).i32(offsetof(tagWorldBossSet, awardKind), 1);
    return write(root, "ThousandTowerSet", sizeof(tagThousandTowerSet), floors, error) &&
           write(root, "ThousandTowerTimeSet", sizeof(tagThousandTowerTimeSet), times, error) &&
           write(root, "ArenaRewardSet", sizeof(tagArenaRewardSet), arena, error) &&
           write(root, "WorldBossSet", sizeof(tagWorldBossSet), {boss, waitedWorldBossRow(), thirdWorldBossRow()}, error) &&
           write(root, "ActivitySet", sizeof(tagActivitySet), {activity(2, "竞技场"), activity(6, "公会战")}, error) &&
           write(root, "NoticeTextSet", sizeof(tagNoticeText),
                 {notice(1802, "%s将在%s%s后出现", {1}), notice(1803, "世界BOSS已出现！"),
                  notice(2800, "%s即将开启，请前往%s", {1})},
                 error);
}

}  // namespace sample_data
