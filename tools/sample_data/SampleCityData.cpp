/*
 * Writes the sample town: its map, three standing characters, 20 robot players and the portal
 * pictures. writeSampleCityData runs the writers in turn and stops at the first one that fails,
 * leaving the files already written on disk. The character list feeds the role files, the NPCSet
 * rows and the avatar rows alike, and positions in it decide the role and avatar ids, so its order
 * matters. Map rows and avatar rows are only returned, for the caller to put into tables shared
 * with other sample data.
 */
#include "SampleCityData.h"

#include <cstddef>

#include "SampleBossData.h"
#include "SheetWriter.h"
#include "ToolDataWriter.h"
#include "inc/tables/QuestTalkRecords.h"
#include "inc/tables/RoleSkillRecords.h"

namespace sample_data {

namespace {

namespace tw = tooldata_writer;
using table_writer::RecordBytes;

// Avatar of the first character; the others follow by their position in kCharacters (11, 12, 13),
// so inserting one in the middle shifts the ids after it.
constexpr int kFirstNpcAvatar = 11;
constexpr int kHeroAvatar = 1;
constexpr int kRobots = 20;
constexpr int kNpcWidth = 30;
constexpr int kNpcHeight = 50;

struct Character {
    int id;
    const char* name;
    const char* role;
    int x, depth;
    uint32_t colour;
    const char* portrait;  // the half-length picture under ui/BanShen/ that the quest dialog shows
};
// Id 102 is also the giver of the healer's quest in SampleData.cpp, which looks the speaker's name
// up here through characterName.
const Character kCharacters[] = {{101, "铁匠", "npc1", 600, 260, 0xc08020ff, "npc_smith.png"},
                                 {102, "药师", "npc2", 1200, 300, 0x20a0c0ff, "npc_healer.png"},
                                 {103, "传送使", "npc3", 1800, 240, 0xa020c0ff, "npc_elder.png"}};

// `unit` is the byte size of one record, and the rows passed in are built with that same size.
bool writeTable(const std::string& root, const char* name, size_t unit, const std::vector<RecordBytes>& rows,
                std::string& error) {
    const std::string path = root + "/excelData/" + name + ".bin";
    if (!table_writer::writeTableFile(path, table_writer::simpleTable(static_cast<int32_t>(unit), rows, name))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Every town scene stands on the zhucheng map, so only id, type and name vary; callers add a
// cityId where the scene has one. Music 31 is the MusicResSet row of "city/main". The spawn field
// takes the point (400, 260) twice, and the two walk points lie at the portals' x, 2200 and 80.
RecordBytes townRow(int id, int type, const char* name) {
    RecordBytes r(sizeof(tagMapSet));
    r.i32(0, id)
        .i32(offsetof(tagMapSet, type), type)
        .text(offsetof(tagMapSet, name), 40, name)
        .i32(offsetof(tagMapSet, bgmId), 31)
        .text(offsetof(tagMapSet, sceneName), 20, "zhucheng")
        .text(offsetof(tagMapSet, mapFolder), 20, "zhucheng")
        .i32(offsetof(tagMapSet, spawn), 400)
        .i32(offsetof(tagMapSet, spawn) + 4, 260)
        .i32(offsetof(tagMapSet, spawn) + 8, 400)
        .i32(offsetof(tagMapSet, spawn) + 12, 260)
        .i32(offsetof(tagMapSet, walkPoint), kCityRightPortalX)
        .i32(offsetof(tagMapSet, walkPoint) + 4, 240)
        .i32(offsetof(tagMapSet, walkPoint2), kCityLeftPortalX)
        .i32(offsetof(tagMapSet, walkPoint2) + 4, 240);
    return r;
}

// A character: "stand" and "run", both kept in town, on its own sheet.
bool writeCharacter(const std::string& root, int roleId, const Character& c, std::string& error) {
    toolData::ERoleSetD role = tw::role(roleId, c.role);
    role.set_hpy(kNpcHeight);  // the name hangs above the figure
    tw::Sheet sheet;
    int idx = 0;
    for (const char* act : {"stand", "run"}) {
        auto& a = tw::addAct(role, idx, act);
        a.set_iscommonact(true);
        const std::string image = std::string(act) + "_01.png";
        // Image ids are the role's id times 100 plus the act's index: role 12 gets 1200 and 1201.
        // They stay apart from the next role's while a role has fewer than 100 pictures.
        tw::addImage(a, roleId * 100 + idx, std::string(c.role) + "/" + image, 1, 20,
                     {kNpcWidth, kNpcHeight, kNpcWidth / 2, kNpcHeight});
        // The index shifts the colour so that the two acts can be told apart: the smith stands in
        // 0xc08020ff and runs in 0xc09020ff.
        sheet.frames.push_back({image, tw::solid(kNpcWidth, kNpcHeight, c.colour + static_cast<uint32_t>(idx) * 0x100000)});
        ++idx;
    }
    return tw::writeToolData(root + "/" + tw::roleFilePath(c.role), role, error) &&
           tw::writeSheet(root + "/role/" + c.role + "/" + c.role, sheet, error);
}

bool writeTownMap(const std::string& root, std::string& error) {
    toolData::mapData::MapSetD map = tw::map("zhucheng", 2400, 640);
    auto& back = tw::addLayer(map, 1, "back", false);
    // Sky and ground are both 2400 x 320; placed at y 320 and y 0 they fill the map's height of
    // 640.
    tw::addMapImage(back, 101, "zhucheng/sky.png", 0, 320);
    auto& main = tw::addLayer(map, 2, "main", true);
    tw::addMapImage(main, 201, "zhucheng/ground.png", 0, 0);
    tw::setAllWalkable(map);
    // One sheet serves both map files written below, because the copy keeps the picture names with
    // their "zhucheng/" prefix.
    tw::Sheet sheet;
    sheet.frames.push_back({"sky.png", tw::solid(2400, 320, 0x5090e0ff)});
    sheet.frames.push_back({"ground.png", tw::solid(2400, 320, 0x70a040ff)});
    // The debt collection's screen gives the map core back the main city's cells under "city1".
    return tw::writeToolData(root + "/" + tw::mapFilePath("zhucheng"), map, error) &&
           tw::writeToolData(root + "/" + tw::mapFilePath("city1"), map, error) &&
           tw::writeSheet(root + "/map/zhucheng/zhucheng", sheet, error);
}

bool writePortalSheet(const std::string& root, std::string& error) {
    tw::Sheet sheet;
    char name[32];
    for (int i = 1; i <= 11; ++i) {
        std::snprintf(name, sizeof name, "csm_01_%02d.png", i);
        // Runs from 112 (i = 1) to 232 (i = 11), so it fits the single byte it is shifted into.
        const uint32_t shade = static_cast<uint32_t>(100 + 12 * i);
        sheet.frames.push_back({name, tw::disc(60, 40, shade << 24 | 0x40u << 16 | (255 - shade) << 8 | 0xffu), true});
    }
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(name, sizeof name, "jiantou_%02d.png", i);
        sheet.frames.push_back({name, tw::solid(30, 20, 0xf0f000ffu - static_cast<uint32_t>(i) * 0x202000)});
    }
    return tw::writeSheet(root + "/ui/allplist/ChuanSongMen", sheet, error);
}

bool writeCityRows(const std::string& root, std::string& error) {
    std::vector<RecordBytes> npcs;
    // `c` has to stay a reference: the avatar id is worked out from its address inside
    // kCharacters, which a copy would not have.
    for (const Character& c : kCharacters) {
        RecordBytes r(sizeof(tagNPCSet));
        r.i32(0, c.id)
            .text(offsetof(tagNPCSet, name), 100, c.name)
            .i32(offsetof(tagNPCSet, mapId), kCityScene)
            .i32(offsetof(tagNPCSet, x), c.x)
            .i32(offsetof(tagNPCSet, y), c.depth)
            .i32(offsetof(tagNPCSet, avatarId), kFirstNpcAvatar + static_cast<int>(&c - kCharacters))
            .text(offsetof(tagNPCSet, portrait), 100, c.portrait);
        npcs.push_back(r);
    }
    std::vector<RecordBytes> robots;
    for (int i = 0; i < kRobots; ++i) {
        RecordBytes r(sizeof(tagMaincityRobotSet));
        // Ids run from 9001 to 9020 and levels from 10 to 29.
        r.i32(0, 9001 + i)
            .text(offsetof(tagMaincityRobotSet, name), 20, "游侠")
            .i32(offsetof(tagMaincityRobotSet, level), 10 + i)
            .i32(offsetof(tagMaincityRobotSet, job), 1)
            .i32(offsetof(tagMaincityRobotSet, avatarId), kHeroAvatar)
            .i32(offsetof(tagMaincityRobotSet, wingId), 0);
        robots.push_back(r);
    }
    return writeTable(root, "NPCSet", sizeof(tagNPCSet), npcs, error) &&
           writeTable(root, "MaincityRobotSet", sizeof(tagMaincityRobotSet), robots, error);
}

}  // namespace

std::string characterName(int id) {
    for (const Character& c : kCharacters)
        if (c.id == id) return c.name;
    return std::string();
}

// The world map's cities by their number on it.
RecordBytes cityMapRow() { return townRow(kCityScene, 0, "主城").i32(offsetof(tagMapSet, cityId), 1); }
RecordBytes secondCityMapRow() { return townRow(kSecondCityScene, 0, "西城").i32(offsetof(tagMapSet, cityId), 2); }
RecordBytes bossGateMapRow() { return townRow(kBossGateScene, 0, "王城门").i32(offsetof(tagMapSet, cityId), kBossGateCity); }
// The one town scene of type 9, and the one that gets no cityId.
RecordBytes waitingCityMapRow() { return townRow(kWaitingCityScene, 9, "等待城"); }

// Uses the same position rule as writeCityRows, so the healer's avatar 12 leads to "npc2", the
// role that writeCharacter writes for that entry.
std::vector<RecordBytes> cityAvatarRows() {
    std::vector<RecordBytes> rows;
    for (const Character& c : kCharacters) {
        RecordBytes r(sizeof(tagAvatarResSet));
        r.i32(0, kFirstNpcAvatar + static_cast<int>(&c - kCharacters)).text(offsetof(tagAvatarResSet, model), 120, c.role);
        rows.push_back(r);
    }
    return rows;
}

bool writeSampleCityData(const std::string& root, std::string& error) {
    // Role ids also start at 11 and rise in list order, so each character's role id equals its
    // avatar id.
    int roleId = 11;
    for (const Character& c : kCharacters)
        if (!writeCharacter(root, roleId++, c, error)) return false;
    return writeTownMap(root, error) && writePortalSheet(root, error) && writeCityRows(root, error);
}

}  // namespace sample_data
