#include "SampleBattleData.h"

#include <cstdint>
#include <vector>

#include "SheetWriter.h"
#include "ToolDataWriter.h"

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
};
constexpr int kAttackIdx = 8;
constexpr int kDieIdx = 7;
constexpr int kRoleWidth = 32;
constexpr int kRoleHeight = 48;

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
    role.set_jobtype(roleIndex == 0 ? 1 : 0);
    role.set_roletype(roleIndex == 0 ? 1 : 2);
    role.set_attackdis(60);
    tw::addHitProperty(role, "hit", 10.0f);
    tw::Sheet sheet;
    for (const ActShape& shape : kRoleActs) {
        auto& act = tw::addAct(role, shape.idx, shape.name);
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
    } kEffects[] = {{"xuanren", 900, 0xf0e010ff}, {"BossDieEffect", 901, 0xe020e0ff}, {"hitEffect1", 902, 0xffffffff}};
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

bool writeMap(const std::string& root, std::string& error) {
    toolData::mapData::MapSetD map = tw::map("stage1", 1200, 640);
    auto& back = tw::addLayer(map, 1, "back", false);
    tw::addMapImage(back, 101, "stage1/sky.png", 0, 320);
    auto& main = tw::addLayer(map, 2, "main", true);
    tw::addMapImage(main, 201, "stage1/ground.png", 0, 0);
    tw::addMapParticle(main, 202, "stage1/fire.p", 600, 120);
    tw::setAllWalkable(map);

    tw::Sheet sheet;
    sheet.frames.push_back({"sky.png", tw::solid(64, 32, 0x3070d0ff)});
    sheet.frames.push_back({"ground.png", tw::solid(64, 32, 0x806030ff)});

    toolData::mapData::monster::MonsterDataSetD monsters;
    tw::addMonster(monsters, 1, "monster1");

    return tw::writeToolData(root + "/" + tw::mapFilePath("stage1"), map, error) &&
           tw::writeSheet(root + "/map/stage1/stage1", sheet, error) &&
           tw::writeToolData(root + "/" + tw::particleFilePath("stage1/fire.p"),
                             tw::particleGroup("map/stage1/spark.png", 20, 10, 1.5f), error) &&
           tw::writePng(root + "/map/stage1/spark.png", tw::disc(8, 8, 0xffa020ff), error) &&
           tw::writeToolData(root + "/" + tw::monsterCataloguePath(), monsters, error);
}

}  // namespace

bool writeSampleBattleData(const std::string& root, std::string& error) {
    return writeRole(root, 0, 1, "hero1", error) && writeRole(root, 1, 2, "monster1", error) &&
           writeEffects(root, error) && tw::writePng(root + "/roleShadow.png", tw::disc(40, 16, 0x00000080), error) &&
           writeMap(root, error);
}

}  // namespace sample_data
