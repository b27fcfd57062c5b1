/*
 * Builds the solo stages' table rows and writes the road map they are fought on. The parts meet by
 * number: a map row names group 11, the map file places catalogue entries in its groups, and those
 * entries point to monster rows, so an id changed in one place must change in the others. The
 * elite and tutorial rows start as copies of the solo stage's row and replace some fields, so an
 * edit to that row can reach them as well.
 */
#include "SampleStageData.h"

#include <cstddef>
#include <vector>

#include "SampleStageStamina.h"
#include "SheetWriter.h"
#include "ToolDataWriter.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

namespace tw = tooldata_writer;
using table_writer::RecordBytes;

constexpr int kMonsterAvatar = 2;  // "monster1", the sample battle's avatar row
constexpr int kRaiderSet = 21;
constexpr int kCaptainSet = 22;

struct Placement {
    int id, set, x, y;
};

// Appends to the map, so a second call with the same groupId adds another group of that number
// instead of extending the first.
void addGroup(toolData::mapData::MapSetD& map, int groupId, const std::vector<Placement>& placements) {
    auto* group = map.add_monstergroups();
    group->set_groupid(groupId);
    group->set_groupname("group" + std::to_string(groupId));
    for (const Placement& p : placements) {
        auto* appear = group->add_monsterappears();
        appear->set_id(p.id);
        appear->set_monstersetid(p.set);
        appear->set_posx(p.x);
        appear->set_posy(p.y);
    }
}

}  // namespace

// spawn holds two x, y pairs, both (300, 280) here. The map file also has group 12, the captain,
// but this row lists group 11 alone, with iMountGroupNum as the length of the list.
RecordBytes soloStageMapRow() {
    RecordBytes r(sizeof(tagMapSet));
    r.i32(0, kSoloStage)
        .i32(offsetof(tagMapSet, type), 1)
        .i32(offsetof(tagMapSet, chapter), 3)
        .text(offsetof(tagMapSet, name), 40, "Border Road")
        .text(offsetof(tagMapSet, icon), 20, "fb2.png")
        .i32(offsetof(tagMapSet, bgmId), 32)
        .i32(offsetof(tagMapSet, spawn), 300)
        .i32(offsetof(tagMapSet, spawn) + 4, 280)
        .i32(offsetof(tagMapSet, spawn) + 8, 300)
        .i32(offsetof(tagMapSet, spawn) + 12, 280)
        .text(offsetof(tagMapSet, sceneName), 20, kSoloStageFolder)
        .i32(offsetof(tagMapSet, timeLimit), 180)
        .text(offsetof(tagMapSet, mapFolder), 20, kSoloStageFolder)
        .i32(offsetof(tagMapSet, bossId), kSoloStageBossRow)
        .i32(offsetof(tagMapSet, recommendPower), kSoloStagePower)
        .i32(offsetof(tagMapSet, stamina), static_cast<int>(kSoloStageStamina))
        .i32(offsetof(tagMapSet, iMountGroupNum), 1)
        .i32(offsetof(tagMapSet, mountGroups), 11);
    return r;
}

// Later writes replace the copied values. The scene name becomes the tutorial's while mapFolder
// stays the solo stage's, and the type, picture, music, spawn, recommended power and group 11
// carry over.
RecordBytes tutorialRaidMapRow() {
    RecordBytes r = soloStageMapRow();
    r.i32(0, kTutorialRaid)
        .i32(offsetof(tagMapSet, chapter), 0)
        .text(offsetof(tagMapSet, name), 40, "初入江湖")
        .text(offsetof(tagMapSet, sceneName), 20, kTutorialScript)
        .i32(offsetof(tagMapSet, timeLimit), 600)
        .i32(offsetof(tagMapSet, stamina), 0)  // a new role's first fight is free
        .i32(offsetof(tagMapSet, bossId), 0);
    return r;
}

// The unlock pair is 3 and the stage to clear first, which makes a chain: 3202 waits for 3002 and
// 3203 waits for 3202. An id other than kSoloEliteNextStage is filled in as the first elite stage,
// under the id given.
RecordBytes soloEliteStageMapRow(int id) {
    const bool next = id == kSoloEliteNextStage;
    const size_t unlock = offsetof(tagMapSet, unlock);
    RecordBytes r = soloStageMapRow();
    r.i32(0, id)
        .i32(offsetof(tagMapSet, type), 2)
        .text(offsetof(tagMapSet, name), 40, next ? "Border Keep" : "Border Road Elite")
        .text(offsetof(tagMapSet, icon), 20, next ? "fb3.png" : "fb2.png")
        .i32(offsetof(tagMapSet, recommendPower), next ? kSoloEliteNextStagePower : kSoloEliteStagePower)
        .i32(offsetof(tagMapSet, dailyLimit), 3)
        .i32(offsetof(tagMapSet, stamina), static_cast<int>(kSoloEliteStageStamina))
        .i32(offsetof(tagMapSet, unlockCount), 1)
        .i32(unlock, 3)
        .i32(unlock + 4, next ? kSoloEliteStage : kSoloStage);
    return r;
}

RecordBytes soloStageMonsterRow(int id) {
    const bool boss = id == kSoloStageBossRow;
    RecordBytes r(sizeof(tagMonsterSet));
    r.i32(0, id)
        .text(offsetof(tagMonsterSet, name), 100, boss ? "Raid Captain" : "Raider")
        .i32(offsetof(tagMonsterSet, avatarId), kMonsterAvatar)
        .i32(offsetof(tagMonsterSet, hp), boss ? 60 : 30)
        .i32(offsetof(tagMonsterSet, attack), 5)
        .i32(offsetof(tagMonsterSet, level), 1)
        .f32(offsetof(tagMonsterSet, modelScale), boss ? 1.3f : 1.0f)
        .i32(offsetof(tagMonsterSet, kind), boss ? 3 : 1);
    return r;
}

RecordBytes soloStageTalkRow() {
    RecordBytes r(sizeof(tagTalkList));
    r.i32(0, kSoloStageTalk).text(offsetof(tagTalkList, text1), 120, kSoloStageTopText).i32(offsetof(tagTalkList, weight1), 10000);
    return r;
}

RecordBytes soloStageColourRow() {
    RecordBytes r(sizeof(tagColorSet));
    r.i32(0, kSoloStageColour).i32(offsetof(tagColorSet, red), 255).i32(offsetof(tagColorSet, green), 220)
        .i32(offsetof(tagColorSet, blue), 80);
    return r;
}

// set_monstername takes the monster row's id here, not a caption: 21 leads to 2101 and 22 to 2102.
void addSoloStageMonsters(toolData::mapData::monster::MonsterDataSetD& catalogue) {
    tw::addMonster(catalogue, kRaiderSet, "monster1").set_monstername(kSoloStageMonsterRow);
    tw::addMonster(catalogue, kCaptainSet, "monster1").set_monstername(kSoloStageBossRow);
}

namespace {

// The name serves as picture prefix, map name and sheet folder, so for stage2 the sheet goes to
// map/stage2/stage2 under the root.
bool writeRoadMap(const std::string& root, const std::string& name, std::string& error) {
    toolData::mapData::MapSetD map = tw::map(name, 1920, 640);
    auto& back = tw::addLayer(map, 1, "back", false);
    // The two pictures, each 1920 x 320, together fill the map's height of 640: the sky at y 320
    // and the road at y 0.
    tw::addMapImage(back, 301, name + "/dusk.png", 0, 320);
    auto& main = tw::addLayer(map, 2, "main", true);
    tw::addMapImage(main, 401, name + "/road.png", 0, 0);
    tw::setAllWalkable(map);
    auto* area = map.add_areadatas();
    area->set_id(1);
    area->set_startstagepos(0);
    area->set_endstagepos(1200);
    // Placement ids become the monsters' entity ids.
    addGroup(map, 11, {{7101, kRaiderSet, 700, 260}, {7102, kRaiderSet, 820, 300}});
    addGroup(map, 12, {{7103, kCaptainSet, 1000, 280}});
    tw::Sheet sheet;
    // Frame names must match the last part of the image paths given to addMapImage above.
    sheet.frames.push_back({"dusk.png", tw::solid(1920, 320, 0x704080ff)});
    sheet.frames.push_back({"road.png", tw::solid(1920, 320, 0x606060ff)});
    const std::string folder = "/map/" + name + "/" + name;
    // The sheet is written after the map file succeeds, so a failure there can leave a map without
    // its sheet.
    return tw::writeToolData(root + "/" + tw::mapFilePath(name), map, error) && tw::writeSheet(root + folder, sheet, error);
}

}  // namespace

bool writeSoloStageMap(const std::string& root, std::string& error) {
    // A map is read by its scene name, so the boss challenge and the tutorial raid, whose stage
    // scripts are their own, have the road under their names too.
    return writeRoadMap(root, kSoloStageFolder, error) && writeRoadMap(root, kBossChallengeScript, error) &&
           writeRoadMap(root, kTutorialScript, error);
}

}  // namespace sample_data
