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

RecordBytes bossRaidMapRow() {
    RecordBytes r(sizeof(tagMapSet));
    r.i32(0, kBossRaidMap)
        .i32(offsetof(tagMapSet, type), 5)
        .text(offsetof(tagMapSet, name), 40, "Grendel's Lair")
        .i32(offsetof(tagMapSet, bgmId), 32)
        .i32(offsetof(tagMapSet, spawn), 250)
        .i32(offsetof(tagMapSet, spawn) + 4, 300)
        .i32(offsetof(tagMapSet, spawn) + 8, 250)
        .i32(offsetof(tagMapSet, spawn) + 12, 300)
        .text(offsetof(tagMapSet, sceneName), 20, kBossRaidFolder)
        .i32(offsetof(tagMapSet, timeLimit), 600)
        .text(offsetof(tagMapSet, mapFolder), 20, kBossRaidFolder)
        .i32(offsetof(tagMapSet, bossId), kBossMonsterRow);
    return r;
}

std::vector<RecordBytes> guildBossMapRows() {
    std::vector<RecordBytes> rows;
    for (int place = 1; place <= 3; ++place)
        for (int i = 0; i < kGuildBossChapters; ++i) {
            RecordBytes r = bossRaidMapRow();
            r.i32(0, guildBossChapter(place, i))
                .i32(offsetof(tagMapSet, type), 14)
                .text(offsetof(tagMapSet, sceneName), 20, kGuildBossScript)
                .text(offsetof(tagMapSet, name), 40, "Guild boss " + std::to_string(place) + "-" + std::to_string(i + 1));
            rows.push_back(r);
        }
    return rows;
}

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

namespace {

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
    const std::string folder = "/map/" + name + "/" + name;
    return tw::writeToolData(root + "/" + tw::mapFilePath(name), map, error) && tw::writeSheet(root + folder, sheet, error);
}

}  // namespace

bool writeBossRaidMap(const std::string& root, std::string& error) {
    // A map is read by its scene name, so the guild boss's chapters, which run a stage script of
    // that name, have the den under their own.
    return writeDenMap(root, kBossRaidFolder, error) && writeDenMap(root, kGuildBossScript, error);
}

}  // namespace sample_data
