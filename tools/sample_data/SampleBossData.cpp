/*
 * Builds the table rows, texts and map files of the sample's boss fights. The row builders fill
 * fixed-size records by field offset and touch no disk; only writeBossRaidMap writes files. World,
 * guild and summoned bosses are tied together by shared ids: their rows name kBossRaidMap or copy
 * its row, and that row names kBossMonsterRow. A changed id or HP constant therefore reaches
 * several tables at once.
 */
#include "SampleBossData.h"

#include <cstddef>
#include <string>

#include "SampleGuildData.h"
#include "SheetWriter.h"
#include "ToolDataWriter.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

namespace tw = tooldata_writer;
using table_writer::RecordBytes;

constexpr int kMonsterAvatar = 2;  // "monster1", the sample battle's avatar row
constexpr int kWaitingCity = 60;

}  // namespace

RecordBytes waitedWorldBossRow() {
    RecordBytes r(sizeof(tagWorldBossSet));
    // The rates are a struct nested in the row, so each rate's place is this offset plus its own
    // offset within tagBossRates.
    const size_t rates = offsetof(tagWorldBossSet, rates);
    r.i32(0, kWaitedWorldBoss)
        .text(offsetof(tagWorldBossSet, name), 30, "Grendel")
        .i32(offsetof(tagWorldBossSet, waitSceneId), kWaitingCity)
        .i32(offsetof(tagWorldBossSet, bossSceneId), kBossRaidMap)
        .text(offsetof(tagWorldBossSet, startTime), 10, "23:59:59")
        .i32(offsetof(tagWorldBossSet, level), 30)
        .f32(offsetof(tagWorldBossSet, hpPerLevel), static_cast<float>(kBossMaxHp))
        .f32(rates + offsetof(tagBossRates, attackRate), 5.0f)
        .f32(rates + offsetof(tagBossRates, defenceRate), 2.0f)
        .f32(rates + offsetof(tagBossRates, hitRate), 1.0f);
    return r;
}

// guildBossMapRows starts from this row, so a new birth point, time limit or boss here changes the
// guild chapters too. The spawn field takes two x, y pairs of 4-byte integers, at +0 and +4, then
// +8 and +12; both pairs are (360, 300).
RecordBytes bossRaidMapRow() {
    RecordBytes r(sizeof(tagMapSet));
    r.i32(0, kBossRaidMap)
        .i32(offsetof(tagMapSet, type), 5)
        .text(offsetof(tagMapSet, name), 40, "Grendel's Lair")
        .i32(offsetof(tagMapSet, bgmId), 32)
        // Right of the boss ranking, which the raid's interface shows at the left edge.
        .i32(offsetof(tagMapSet, spawn), 360)
        .i32(offsetof(tagMapSet, spawn) + 4, 300)
        .i32(offsetof(tagMapSet, spawn) + 8, 360)
        .i32(offsetof(tagMapSet, spawn) + 12, 300)
        .text(offsetof(tagMapSet, sceneName), 20, kBossRaidFolder)
        .i32(offsetof(tagMapSet, timeLimit), 600)
        .text(offsetof(tagMapSet, mapFolder), 20, kBossRaidFolder)
        .i32(offsetof(tagMapSet, bossId), kBossMonsterRow);
    return r;
}

std::vector<RecordBytes> guildBossMapRows() {
    std::vector<RecordBytes> rows;
    // Places count from 1 and chapters from 0, so the shown name adds one to the chapter: place 2
    // with i = 0 reads "Guild boss 2-1".
    for (int place = 1; place <= 3; ++place)
        for (int i = 0; i < kGuildBossChapters; ++i) {
            RecordBytes r = bossRaidMapRow();
            // These calls overwrite the den's id, type, scene and name; everything else, the map
            // folder and boss row included, stays as copied.
            r.i32(0, guildBossChapter(place, i))
                .i32(offsetof(tagMapSet, type), 14)
                .text(offsetof(tagMapSet, sceneName), 20, kGuildBossScript)
                .text(offsetof(tagMapSet, name), 40, "Guild boss " + std::to_string(place) + "-" + std::to_string(i + 1));
            rows.push_back(r);
        }
    return rows;
}

// The HP is the same constant the world-boss and summoned-boss rows carry as hpPerLevel, so the
// figures stay equal when it changes.
RecordBytes bossMonsterRow() {
    RecordBytes r(sizeof(tagMonsterSet));
    r.i32(0, kBossMonsterRow)
        .text(offsetof(tagMonsterSet, name), 100, "Grendel")
        .i32(offsetof(tagMonsterSet, avatarId), kMonsterAvatar)
        .i32(offsetof(tagMonsterSet, hp), kBossMaxHp)
        .i32(offsetof(tagMonsterSet, attack), 5)
        .i32(offsetof(tagMonsterSet, level), 30)
        .f32(offsetof(tagMonsterSet, modelScale), 1.5f)
        .i32(offsetof(tagMonsterSet, kind), 3);
    return r;
}

RecordBytes thirdWorldBossRow() {
    RecordBytes r(sizeof(tagWorldBossSet));
    r.i32(0, 3)
        .text(offsetof(tagWorldBossSet, name), 30, "Fafnir")
        .text(offsetof(tagWorldBossSet, startTime), 10, "12:00:00")
        .i32(offsetof(tagWorldBossSet, level), 40)
        .i32(offsetof(tagWorldBossSet, awardKind), 2)
        .i32(offsetof(tagWorldBossSet, bossSceneId), kBossRaidMap);  // its figure is the den's boss
    return r;
}

namespace {

// Only id, name and level differ between summoned bosses; a price, limit or item changed here
// changes both. The rewardId has to stay the id that summonRewardRow gives its row.
RecordBytes summonBoss(int id, const char* name, int level) {
    RecordBytes r(sizeof(tagSummonBossSet));
    r.i32(0, id)
        .text(offsetof(tagSummonBossSet, name), 34, name)
        .i32(offsetof(tagSummonBossSet, level), level)
        .i32(offsetof(tagSummonBossSet, bossSceneId), kBossRaidMap)
        .i32(offsetof(tagSummonBossSet, callPrice), 100)
        .i32(offsetof(tagSummonBossSet, callItemId), kSummonTicket)
        .i32(offsetof(tagSummonBossSet, callItemCount), 5)
        .i32(offsetof(tagSummonBossSet, bigCallItemCount), 45)
        .i32(offsetof(tagSummonBossSet, allCallLimit), 3)
        .i32(offsetof(tagSummonBossSet, joinLimit), 5)
        .i32(offsetof(tagSummonBossSet, playerCallLimit), 2)
        .i32(offsetof(tagSummonBossSet, rewardId), kSummonRewardRow)
        .i32(offsetof(tagSummonBossSet, iconItem2), 70011)
        .i32(offsetof(tagSummonBossSet, iconItem3), 70030)
        .f32(offsetof(tagSummonBossSet, hpPerLevel), static_cast<float>(kBossMaxHp));
    return r;
}

// The id is the summoned boss's own, which is how a time row pairs with its boss row. The caller
// keeps the list within the room of the struct's windows array, since the loop does not check it.
RecordBytes summonTimes(int id, const std::vector<std::pair<const char*, const char*>>& windows) {
    RecordBytes r(sizeof(tagSummonBossTimeSet));
    r.i32(0, id).i32(offsetof(tagSummonBossTimeSet, windowCount), static_cast<int32_t>(windows.size()));
    for (size_t i = 0; i < windows.size(); ++i) {
        // Windows lie back to back: for Hrungnir, i = 1 lands one tagSummonWindow past the first
        // and takes 20:00:00 to 20:30:00.
        const size_t at = offsetof(tagSummonBossTimeSet, windows) + i * sizeof(tagSummonWindow);
        r.text(at + offsetof(tagSummonWindow, start), 10, windows[i].first)
            .text(at + offsetof(tagSummonWindow, end), 10, windows[i].second);
    }
    return r;
}

}  // namespace

std::vector<RecordBytes> summonBossRows() {
    return {summonBoss(kSummonedBoss, "Gorm", 20), summonBoss(kSecondSummonedBoss, "Hrungnir", 50)};
}

std::vector<RecordBytes> summonBossTimeRows() {
    return {summonTimes(kSummonedBoss, {{"00:00:00", "23:59:59"}}),
            summonTimes(kSecondSummonedBoss, {{"10:00:00", "10:30:00"}, {"20:00:00", "20:30:00"}})};
}

// With a count of 1 only entry 0 is filled, and it sits right at the offset of entries. A second
// reward would need a count of 2 and an offset one tagCommonRewardEntry further on.
RecordBytes summonRewardRow() {
    RecordBytes r(sizeof(tagCommonRewardSet));
    r.i32(0, kSummonRewardRow)
        .i32(offsetof(tagCommonRewardSet, count), 1)
        .i32(offsetof(tagCommonRewardSet, entries) + offsetof(tagCommonRewardEntry, itemId), 70010)
        .i32(offsetof(tagCommonRewardSet, entries) + offsetof(tagCommonRewardEntry, amount), 2);
    return r;
}

// The bound is repeated in the header's declaration, so both change together when a text is added.
// The ids are not in ascending order (668 follows 670, and 183 comes last), which rules out a
// binary search. Placeholder order matters: 624 takes the tickets first, then the diamonds.
const BossText kBossTexts[22] = {
    {541, "等级%d"},
    {555, "召唤次数已满"},
    {556, "钻石不足"},
    {557, "不在召唤时间"},
    {558, "进入次数已满"},
    {559, "首领已被召唤"},
    {560, "首领已被击败"},
    {561, "首领尚未开启"},
    {620, "世界首领伤害排行"},
    {621, "召唤首领伤害排行"},
    {622, "世界首领"},
    {623, "召唤首领"},
    {624, "召唤一次需%d张召唤券或%d钻石"},
    {625, "召唤十次需%d钻石"},
    {651, "%s即将出现"},
    {652, "%s已被召唤，快去挑战"},
    {667, "是否消耗%d张召唤券召唤？"},
    {669, "拥有%d张召唤券，是否补%d钻石召唤？"},
    {670, "是否花费%d钻石召唤十次？"},
    {668, "%s已被召唤，是否进入挑战？"},
    {738, "今日进入次数已满，是否仍要进入？"},
    {183, "钻石不足"},
};

namespace {

// The map is 640 high and each picture 320, so the floor at y 0 and the sky at y 320 fill it
// together. The map names its pictures with the folder in front, as in "bossden/sky.png", while
// the sheet's frames carry the bare file name; a renamed picture has to change in both.
bool writeDenMap(const std::string& root, const std::string& name, std::string& error) {
    toolData::mapData::MapSetD map = tw::map(name, 1200, 640);
    auto& back = tw::addLayer(map, 1, "back", false);
    tw::addMapImage(back, 501, name + "/sky.png", 0, 320);
    auto& main = tw::addLayer(map, 2, "main", true);
    tw::addMapImage(main, 601, name + "/floor.png", 0, 0);
    tw::setAllWalkable(map);
    tw::Sheet sheet;
    sheet.frames.push_back({"sky.png", tw::solid(1200, 320, 0x601818ff)});
    sheet.frames.push_back({"floor.png", tw::solid(1200, 320, 0x505058ff)});
    // The sheet takes the map's name twice, as folder and as file: "bossden" gives
    // /map/bossden/bossden under root.
    const std::string folder = "/map/" + name + "/" + name;
    return tw::writeToolData(root + "/" + tw::mapFilePath(name), map, error) && tw::writeSheet(root + folder, sheet, error);
}

}  // namespace

bool writeBossRaidMap(const std::string& root, std::string& error) {
    // A map is read by its scene name, so the guild boss's chapters and the pet boss, which run a
    // stage script of that name, have the den under their own.
    return writeDenMap(root, kBossRaidFolder, error) && writeDenMap(root, kGuildBossScript, error) &&
           writeDenMap(root, kPetBossScript, error);
}

}  // namespace sample_data
