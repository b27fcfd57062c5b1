#include "SampleBattleData.h"
#include "SampleCityData.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SampleBossData.h"
#include "SampleStageData.h"
#include "SampleWingData.h"
#include "SheetWriter.h"
#include "TableFileWriter.h"
#include "ToolDataWriter.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

namespace tw = tooldata_writer;

struct ActShape {
    const char* name;
    int idx;
    int frames;
};

const ActShape kRoleActs[] = {
    {"stand", 0, 30}, {"run", 1, 20},      {"breaking", 2, 12}, {"hurt_head", 3, 12}, {"hurt_body", 4, 12},
    {"air_hurt", 5, 20}, {"get_up", 6, 16}, {"die", 7, 30},      {"attack", 8, 20},
    // A role wearing a wing floats in town on these.
    {"fly_stand", 9, 30}, {"fly_run", 10, 20},
};
constexpr int kAttackIdx = 8;
constexpr int kMonsterRole = 1;  // role 0 the hero, 2 the hero in the wardrobe's robe
constexpr int kDieIdx = 7;
constexpr int kRoleWidth = 32;
constexpr int kRoleHeight = 48;
constexpr int kStrikeDepth = 40;  // pixels of depth a hit reaches either way

// Every picture of the set has a colour no other picture has: role r, act a gives
// (40 + 20a, 60 + 90r, 200 - 20a).
uint32_t actColour(int role, int act) {
    const uint32_t r = 40 + 20 * act, g = 60 + 90 * role, b = 200 - 20 * act;
    return r << 24 | g << 16 | b << 8 | 0xff;
}

std::string imageName(const std::string& act) { return act + "_01.png"; }

// A role whose every act shows one image on the main layer; image idx = role id x 100 + act idx.
bool writeRole(const std::string& root, int roleIndex, int roleId, const std::string& name, std::string& error) {
    toolData::ERoleSetD role = tw::role(roleId, name);
    const bool hero = roleIndex != kMonsterRole;
    role.set_jobtype(hero ? 1 : 0);
    role.set_roletype(hero ? 1 : 2);
    role.set_attackdis(60);
    // The head's name and bar hang above the figure, not over it.
    role.set_hpy(kRoleHeight);
    // A hit reaches fighters up to 40 pixels of depth in front of or behind the attacker: the
    // fighting trees strike at a target that far off the line, and a shallower hit would miss
    // it for ever, leaving the fight standing.
    auto& hit = tw::addHitProperty(role, "hit", 10.0f);
    hit.set_hitdepthin(kStrikeDepth);
    hit.set_hitdepthout(kStrikeDepth);
    tw::Sheet sheet;
    for (const ActShape& shape : kRoleActs) {
        auto& act = tw::addAct(role, shape.idx, shape.name);
        // Standing and running, on foot or on a wing, are the acts a role has in town.
        act.set_iscommonact(shape.idx == 0 || shape.idx == 1 || shape.idx == 9 || shape.idx == 10);
        tw::addImage(act, roleId * 100 + shape.idx, name + "/" + imageName(shape.name), 1, shape.frames,
                     {kRoleWidth, kRoleHeight, kRoleWidth / 2, kRoleHeight});
        tw::addDefendRect(act, 1, shape.frames, {-kRoleWidth / 2.0f, kRoleHeight, kRoleWidth, kRoleHeight});
        if (shape.idx == kAttackIdx) tw::addHitRect(act, 5, 6, 0, {0, kRoleHeight, 60, 40});
        if (shape.idx == kDieIdx) {
            // The die finish: the fighter leaves the battle 500 ms later.
            auto* finish = act.add_eventset();
            finish->set_type(26);
            finish->set_eventtype(3);
            finish->set_fromframe(shape.frames);
            finish->set_framecount(1);
        }
        sheet.frames.push_back({imageName(shape.name), tw::solid(kRoleWidth, kRoleHeight, actColour(roleIndex, shape.idx))});
    }
    tw::addCommand(role, "attack", kAttackIdx, 0x10000);  // the attack button
    return tw::writeToolData(root + "/" + tw::roleFilePath(name), role, error) &&
           tw::writeSheet(root + "/role/" + name + "/" + name, sheet, error);
}

bool writeEffects(const std::string& root, std::string& error) {
    const struct {
        const char* name;
        int idx;
        uint32_t colour;
    } kEffects[] = {{"xuanren", 900, 0xf0e010ff}, {"BossDieEffect", 901, 0xe020e0ff}, {"hitEffect1", 902, 0xffffffff},
                   {"levelUpRoot", 903, 0x40c0ffff}, {"levelup", 904, 0xffe040ff},
                   {"fuhuo", 905, 0xff70a0ff}};
    tw::Sheet sheet;
    for (const auto& e : kEffects) {
        toolData::actionDataSet::ActSetD act = tw::act(e.idx, e.name);
        const std::string image = std::string(e.name) + "_01.png";
        tw::addImage(act, e.idx, "effect/" + image, 1, 20, {24, 24, 12, 12});
        if (!tw::writeToolData(root + "/" + tw::actionSetPath(e.name), act, error)) return false;
        sheet.frames.push_back({image, tw::disc(24, 24, e.colour)});
    }
    return tw::writeSheet(root + "/role/effect/effect", sheet, error);
}

// The pictures stage scripts show over the battle: the "GO" arrow and the two frames of the
// boss warning.
bool writeStageArt(const std::string& root, std::string& error) {
    const std::string dir = root + "/ui/CombatInterface/";
    return tw::writePng(dir + "GO.png", tw::solid(80, 60, 0x30e040ff), error) &&
           tw::writePng(dir + "warn1.png", tw::solid(300, 80, 0xff2020ff), error) &&
           tw::writePng(dir + "warn2.png", tw::solid(300, 80, 0xffa0a0ff), error);
}

// A stage's look: the sky and the ground, each a picture of a colour of its own.
struct StageLook {
    const char* folder;
    uint32_t sky, ground;
    int width, height;  // of each picture
};

// A map of 1200 x 640, every cell walkable: layer 1 "back" with the sky, layer 2 "main" with
// the ground (and, when given, a particle element), pictures from the sheet "map/F/F".
toolData::mapData::MapSetD stageMap(const StageLook& look, std::string& sheetPath, tw::Sheet& sheet) {
    const std::string folder = look.folder;
    toolData::mapData::MapSetD map = tw::map(folder, 1200, 640);
    auto& back = tw::addLayer(map, 1, "back", false);
    tw::addMapImage(back, 101, folder + "/sky.png", 0, 320);
    auto& main = tw::addLayer(map, 2, "main", true);
    tw::addMapImage(main, 201, folder + "/ground.png", 0, 0);
    tw::setAllWalkable(map);
    sheet.frames.push_back({"sky.png", tw::solid(look.width, look.height, look.sky)});
    sheet.frames.push_back({"ground.png", tw::solid(look.width, look.height, look.ground)});
    sheetPath = "/map/" + folder + "/" + folder;
    return map;
}

bool writeMap(const std::string& root, std::string& error) {
    std::string sheetPath;
    tw::Sheet sheet;
    toolData::mapData::MapSetD map = stageMap({"stage1", 0x3070d0ff, 0x806030ff, 64, 32}, sheetPath, sheet);
    tw::addMapParticle(*map.mutable_layers(1), 202, "stage1/fire.p", 600, 120);

    toolData::mapData::monster::MonsterDataSetD monsters;
    tw::addMonster(monsters, 1, "monster1");
    // The team stage's appearances name monster-table rows.
    tw::addMonster(monsters, kTeamAppearanceSet, "monster1").set_monstername(kTeamMonsterRow);
    addSoloStageMonsters(monsters);

    return tw::writeToolData(root + "/" + tw::mapFilePath("stage1"), map, error) &&
           tw::writeSheet(root + sheetPath, sheet, error) &&
           tw::writeToolData(root + "/" + tw::particleFilePath("stage1/fire.p"),
                             tw::particleGroup("map/stage1/spark.png", 20, 10, 1.5f), error) &&
           tw::writePng(root + "/map/stage1/spark.png", tw::disc(8, 8, 0xffa020ff), error) &&
           tw::writeToolData(root + "/" + tw::monsterCataloguePath(), monsters, error);
}

// The team stage's map: group 11, the row's, holds the stage's monster; group 12, which the
// row does not list, one more that is never loaded.
bool writeTeamMap(const std::string& root, std::string& error) {
    std::string sheetPath;
    tw::Sheet sheet;
    toolData::mapData::MapSetD map = stageMap({kTeamFolder, 0x14643cff, 0x966e46ff, 1200, 320}, sheetPath, sheet);
    const struct {
        int group;
        int set;
        int x;
    } kGroups[] = {{kTeamGroup, kTeamAppearanceSet, 420}, {kTeamGroup + 1, 1, 900}};
    for (const auto& g : kGroups) {
        auto* group = map.add_monstergroups();
        group->set_groupid(g.group);
        group->set_groupname("group" + std::to_string(g.group));
        auto* appear = group->add_monsterappears();
        appear->set_id(1);
        appear->set_monstersetid(g.set);
        appear->set_posx(g.x);
        appear->set_posy(300);
        appear->set_showouttype(0);
    }
    return tw::writeToolData(root + "/" + tw::mapFilePath(kTeamFolder), map, error) &&
           tw::writeSheet(root + sheetPath, sheet, error);
}

bool writeTable(const std::string& root, const std::string& name, size_t unit,
                const std::vector<table_writer::RecordBytes>& rows, std::string& error) {
    const std::string path = root + "/excelData/" + name + ".bin";
    if (!table_writer::writeTableFile(path, table_writer::simpleTable(static_cast<int32_t>(unit), rows, name))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The rows the battle reads: avatars 1 (the hero) and 2 (the monster), the team stage's monster
// (35 HP, attack 20, no defence, the "fight" tree every 500 ms) and the hate by distance.
bool writeBattleRows(const std::string& root, std::string& error) {
    using table_writer::RecordBytes;
    RecordBytes hero(sizeof(tagAvatarResSet)), monsterLook(sizeof(tagAvatarResSet));
    hero.i32(0, kHeroAvatar).text(offsetof(tagAvatarResSet, model), 120, "hero1");
    monsterLook.i32(0, kMonsterAvatar).text(offsetof(tagAvatarResSet, model), 120, "monster1")
        .text(offsetof(tagAvatarResSet, icon), 20, "head_monster.png");
    RecordBytes henchmanLook(sizeof(tagAvatarResSet));
    henchmanLook.i32(0, kHenchmanAvatar).text(offsetof(tagAvatarResSet, model), 120, "monster1")
        .text(offsetof(tagAvatarResSet, icon), 20, "head_henchman.png");
    RecordBytes robe(sizeof(tagAvatarResSet));
    robe.i32(0, kRobeAvatar).text(offsetof(tagAvatarResSet, model), 120, "hero1_robe");
    RecordBytes monster(sizeof(tagMonsterSet));
    monster.i32(0, kTeamMonsterRow)
        .text(offsetof(tagMonsterSet, name), 100, "木人")
        .i32(offsetof(tagMonsterSet, avatarId), kMonsterAvatar)
        .i32(offsetof(tagMonsterSet, hp), 35)
        .i32(offsetof(tagMonsterSet, attack), 20)
        .i32(offsetof(tagMonsterSet, level), 1)
        .f32(offsetof(tagMonsterSet, modelScale), 1.0f)
        .i32(offsetof(tagMonsterSet, aiParam), 500)
        .text(offsetof(tagMonsterSet, aiName), 120, "fight")
        .i32(offsetof(tagMonsterSet, kind), 1);
    RecordBytes near(sizeof(tagHateSet)), far(sizeof(tagHateSet));
    near.i32(0, 300).i32(4, 10);
    far.i32(0, 100000).i32(4, 1);
    std::vector<RecordBytes> avatars = {hero, monsterLook, robe, henchmanLook};
    for (const RecordBytes& row : cityAvatarRows()) avatars.push_back(row);
    return writeTable(root, "AvatarResSet", sizeof(tagAvatarResSet), avatars, error) &&
           writeTable(root, "MonsterSet", sizeof(tagMonsterSet),
                      {monster, soloStageMonsterRow(kSoloStageMonsterRow), soloStageMonsterRow(kSoloStageBossRow), bossMonsterRow()}, error) &&
           writeTable(root, "HateSet", sizeof(tagHateSet), {near, far}, error);
}

}  // namespace

bool writeSampleBattleData(const std::string& root, std::string& error) {
    return writeRole(root, 0, 1, "hero1", error) && writeRole(root, kMonsterRole, 2, "monster1", error) &&
           writeRole(root, 2, 3, "hero1_robe", error) &&
           writeEffects(root, error) && tw::writePng(root + "/roleShadow.png", tw::disc(40, 16, 0x00000080), error) &&
           writeMap(root, error) && writeTeamMap(root, error) && writeSoloStageMap(root, error) && writeBossRaidMap(root, error) &&
           writeBattleRows(root, error) &&
           writeStageArt(root, error);
}

table_writer::RecordBytes teamStageMapRow() {
    table_writer::RecordBytes r(sizeof(tagMapSet));
    r.i32(0, kTeamStage)
        .i32(offsetof(tagMapSet, type), 11)
        .text(offsetof(tagMapSet, name), 40, "组队副本")
        .i32(offsetof(tagMapSet, bgmId), 32)
        .i32(offsetof(tagMapSet, spawn), 200)
        .i32(offsetof(tagMapSet, spawn) + 4, 300)
        .i32(offsetof(tagMapSet, spawn) + 8, 200)
        .i32(offsetof(tagMapSet, spawn) + 12, 300)
        .text(offsetof(tagMapSet, sceneName), 20, kTeamScript)
        .i32(offsetof(tagMapSet, timeLimit), 180)
        .text(offsetof(tagMapSet, mapFolder), 20, kTeamFolder)
        .i32(offsetof(tagMapSet, iMountGroupNum), 1)
        .i32(offsetof(tagMapSet, mountGroups), kTeamGroup);
    return r;
}

std::vector<table_writer::RecordBytes> combatFactorRows() {
    // Every job weighs dodge, critical hits and defence alike, by the formulas as they stand:
    // a hit against a dodge far above it misses, as the fights expect.
    constexpr int kIds[] = {2, 3, 36};
    constexpr int kJobs = 8;
    std::vector<table_writer::RecordBytes> rows;
    for (int id : kIds) {
        table_writer::RecordBytes r(sizeof(tagFormulaConstantSet));
        r.i32(0, id).i32(4, kJobs);
        for (int job = 0; job < kJobs; ++job) r.f32(8 + 4 * static_cast<size_t>(job), 1.0f);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace sample_data
