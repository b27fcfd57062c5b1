#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "ERoleSetD.pb.h"
#include "EmissionGroupSetD.pb.h"
#include "MapSetD.pb.h"
#include "MonsterDataSetD.pb.h"

// Builds the design tools' files in code and writes them where the game looks for them. A
// tool-data file is one serialised message and nothing else, so a description is the message
// itself, filled with the generated setters; the helpers below fill the fields a battle needs
// and return the new entry for anything more.
//
// A role file "role/NAME.mobile" (toolData::ERoleSetD) with an act, an attack and a command:
//
//     toolData::ERoleSetD role = tooldata_writer::role(1, "hero1");
//     auto& stand = tooldata_writer::addAct(role, 0, "stand");
//     tooldata_writer::addImage(stand, 1, "hero1/stand_01.png", 1, 30, {32, 48, 16, 48});
//     auto& attack = tooldata_writer::addAct(role, 8, "attack");
//     tooldata_writer::addImage(attack, 2, "hero1/attack_01.png", 1, 20, {40, 48, 16, 48});
//     tooldata_writer::addHitProperty(role, "slash", 10.0f);                    // hit property 0
//     tooldata_writer::addHitRect(attack, 1, 10, 0, {0, 48, 60, 40});
//     tooldata_writer::addDefendRect(attack, 1, 20, {-16, 48, 32, 48});
//     tooldata_writer::addCommand(role, "attack", 8, 0x1);
//     tooldata_writer::writeToolData(root + "/" + tooldata_writer::roleFilePath("hero1"), role, error);
//
// An action set "role/NAME.anm" is one toolData::actionDataSet::ActSetD (`act(idx, name)`,
// then addImage ..., written with actionSetPath). Image urls are relative to "role/".
//
// A map "map/FOLDER/mobileData.md" (toolData::mapData::MapSetD): layers with images ("map/" +
// surl) and particle elements (file "map/" + resurl + "d"), and the walkability cells:
//
//     toolData::mapData::MapSetD map = tooldata_writer::map("sample", 1200, 640);
//     auto& back = tooldata_writer::addLayer(map, 1, "back", false);
//     tooldata_writer::addMapImage(back, 101, "sample/sky.png", 0, 0);
//     auto& main = tooldata_writer::addLayer(map, 2, "main", true);
//     tooldata_writer::addMapParticle(main, 201, "sample/fire.p", 300, 120);  // file map/sample/fire.pd
//     tooldata_writer::setAllWalkable(map);
//     tooldata_writer::writeToolData(root + "/" + tooldata_writer::mapFilePath("sample"), map, error);
//
// A particle file (toolData::particleData::EmissionGroupSetD): `particleGroup` gives a group
// with one emission and one system drawing a texture; change its fields for anything else.
//
// Sprite sheets and plain pictures: SheetWriter.h.
namespace tooldata_writer {

// "role/NAME.mobile", "role/NAME.anm", "map/FOLDER/mobileData.md", "map/monsterData.md" and
// "map/" + resurl + "d", relative to the resource root.
std::string roleFilePath(const std::string& name);
std::string actionSetPath(const std::string& name);
std::string mapFilePath(const std::string& folder);
std::string monsterCataloguePath();
std::string particleFilePath(const std::string& resurl);

// Serialises `message` into `path` (folders created). False with `error` naming the file.
bool writeToolData(const std::string& path, const google::protobuf::MessageLite& message, std::string& error);

// The frame-image geometry: size of the picture and its anchor point in picture pixels
// (the anchor is centerx / width, (height - centery) / height).
struct ImageBox {
    float width = 0;
    float height = 0;
    int centerx = 0;
    int centery = 0;
};

// A rectangle of a hit or defend key-frame, in entity space (y up; the rectangle spans y - height to y).
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

toolData::ERoleSetD role(int roleId, const std::string& fileName);
toolData::actionDataSet::ActSetD act(int idx, const std::string& name);
// A new act at the end of the role's list; its main layer is 0.
toolData::actionDataSet::ActSetD& addAct(toolData::ERoleSetD& role, int idx, const std::string& name);
// An image key-frame (kind 1) on `layer`; frames on the act's main layer tile the act in order.
toolData::actionDataSet::actions::FrameImageSetD& addImage(toolData::actionDataSet::ActSetD& act, int idx,
                                                            const std::string& url, int fromFrame, int frameCount,
                                                            const ImageBox& box, int layer = 0);
// A hit key-frame (kind 3) with one rectangle, naming hit property `property` of the role.
toolData::actionDataSet::actions::FrameHitRectSetD& addHitRect(toolData::actionDataSet::ActSetD& act,
                                                                int fromFrame, int frameCount, int property,
                                                                const Box& rect);
// A defend key-frame (kind 4) with one rectangle.
toolData::actionDataSet::actions::FrameDefendRectSetD& addDefendRect(toolData::actionDataSet::ActSetD& act,
                                                                      int fromFrame, int frameCount, const Box& rect);
// A hit property at the end of the role's list (its index is its place in the list).
toolData::actionDataSet::HitRectProperSetD& addHitProperty(toolData::ERoleSetD& role, const std::string& name,
                                                             float damage);
// A command playing act `actIdx` on a first key of `keyValue` (a command-key mask).
toolData::actionDataSet::CommandSetD& addCommand(toolData::ERoleSetD& role, const std::string& name, int actIdx,
                                                   int32_t keyValue);

toolData::mapData::MapSetD map(const std::string& folder, int width, int height);
toolData::mapData::LayerSetD& addLayer(toolData::mapData::MapSetD& map, int id, const std::string& name,
                                       bool mainLayer);
// An image at scale 1, alpha 1, blend mode "normal".
toolData::mapData::mapElements::MapImageSetD& addMapImage(toolData::mapData::LayerSetD& layer, int id,
                                                          const std::string& surl, float x, float y);
toolData::mapData::mapElements::MapParticleSetD& addMapParticle(toolData::mapData::LayerSetD& layer, int id,
                                                                const std::string& resurl, float x, float y);
// Walkability: one byte per 20 x 20 pixel cell (1 walkable), mapwidth / 20 cells a row, row
// after row from the lower edge.
void setCells(toolData::mapData::MapSetD& map, const std::vector<uint8_t>& cells);
// Every cell of the map walkable (1).
void setAllWalkable(toolData::mapData::MapSetD& map);

toolData::mapData::monster::MonsterSetD& addMonster(toolData::mapData::monster::MonsterDataSetD& catalogue, int id,
                                                    const std::string& viewUrl);

// A group with one emission (index 1, centred, point area) holding one system that shows the
// picture `textureUrl`: play type 0 (keeps emitting), `capacity` particles, `rate` per second,
// life `life` s, gravity mode at speed 40 upwards, alpha 1 to 0, additive blending.
toolData::particleData::EmissionGroupSetD particleGroup(const std::string& textureUrl, int capacity, float rate,
                                                        float life);

}  // namespace tooldata_writer
