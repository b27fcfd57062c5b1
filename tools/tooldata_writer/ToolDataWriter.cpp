/*
 * Builds tool-data messages in memory and writes them out as bare serialised files. A caller
 * starts from a root message, hands it or one of its entries to the add helpers, then passes the
 * root to writeToolData with a path made from the path helpers. The add helpers append an entry,
 * fill in its defaults and return a reference into the parent message, so later setter calls
 * change what gets written. Several indices come from the current list length, which makes the
 * order of calls part of the data.
 */
#include "ToolDataWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tooldata_writer {
namespace {

namespace fs = std::filesystem;
using namespace toolData;

void fillRect(flash::geom::RectangleD& r, const Box& box) {
    r.set_x(box.x);
    r.set_y(box.y);
    r.set_width(box.width);
    r.set_height(box.height);
}

}  // namespace

std::string roleFilePath(const std::string& name) { return "role/" + name + ".mobile"; }
std::string actionSetPath(const std::string& name) { return "role/" + name + ".anm"; }
std::string mapFilePath(const std::string& folder) { return "map/" + folder + "/mobileData.md"; }
std::string monsterCataloguePath() { return "map/monsterData.md"; }
std::string particleFilePath(const std::string& resurl) { return "map/" + resurl + "d"; }

// Encoding finishes before the file is opened, so a message that fails to encode leaves an
// existing file as it was; opening with trunc would already have emptied it.
bool writeToolData(const std::string& path, const google::protobuf::MessageLite& message, std::string& error) {
    std::string bytes;
    if (!message.SerializeToString(&bytes)) {
        error = "cannot encode " + path;
        return false;
    }
    std::error_code ec;
    const fs::path p(path);
    // The result in ec is not read: if the folders could not be made, the stream fails to open and
    // the check after the write reports it. A bare file name has no parent path and skips this
    // step.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The fixed values are starting points; the caller may overwrite them through the setters before
// writing.
ERoleSetD role(int roleId, const std::string& fileName) {
    ERoleSetD r;
    r.set_roleid(roleId);
    r.set_filename(fileName);
    r.set_version(1);
    r.set_movespeed(6);
    r.set_weight(100);
    r.set_rolewidth(32);
    r.set_roleheight(48);
    return r;
}

actionDataSet::ActSetD act(int idx, const std::string& name) {
    actionDataSet::ActSetD a;
    a.set_idx(idx);
    a.set_name(name);
    // Matches the default layer of addImage, so images added without a layer land on the main
    // layer.
    a.set_mainlayerindex(0);
    return a;
}

// The reference points into the role's own list. It stays valid while further acts are added,
// because protobuf holds repeated messages by pointer, but it ends with the role or with the
// removal of the act. A copy of the role does not see later changes made through it.
actionDataSet::ActSetD& addAct(ERoleSetD& role, int idx, const std::string& name) {
    actionDataSet::ActSetD* a = role.add_acts();
    *a = act(idx, name);
    return *a;
}

actionDataSet::actions::FrameImageSetD& addImage(actionDataSet::ActSetD& act, int idx, const std::string& url,
                                                  int fromFrame, int frameCount, const ImageBox& box, int layer) {
    auto* image = act.add_frameimageset();
    image->set_type(1);
    image->set_idx(idx);
    image->set_url(url);
    image->set_fromframe(fromFrame);
    image->set_framecount(frameCount);
    image->set_width(box.width);
    image->set_height(box.height);
    image->set_centerx(box.centerx);
    image->set_centery(box.centery);
    image->set_layerindex(layer);
    return *image;
}

actionDataSet::actions::FrameHitRectSetD& addHitRect(actionDataSet::ActSetD& act, int fromFrame, int frameCount,
                                                      int property, const Box& rect) {
    auto* hit = act.add_framehitrectset();
    hit->set_type(3);
    // The size is read after the append, so these indices start at 1: the first hit key-frame of
    // an act gets 1, the second 2. Defend key-frames count the same way in their own list.
    hit->set_idx(act.framehitrectset_size());
    hit->set_fromframe(fromFrame);
    hit->set_framecount(frameCount);
    // An index from 0 into the role's hit properties, as assigned by addHitProperty. It is not
    // checked here, so the property may be added before or after the key-frame.
    hit->set_hitrectproperidex(property);
    fillRect(*hit->add_rects(), rect);
    return *hit;
}

actionDataSet::actions::FrameDefendRectSetD& addDefendRect(actionDataSet::ActSetD& act, int fromFrame, int frameCount,
                                                            const Box& rect) {
    auto* defend = act.add_framedefendrectset();
    defend->set_type(4);
    defend->set_idx(act.framedefendrectset_size());
    defend->set_fromframe(fromFrame);
    defend->set_framecount(frameCount);
    fillRect(*defend->add_rects(), rect);
    return *defend;
}

actionDataSet::HitRectProperSetD& addHitProperty(ERoleSetD& role, const std::string& name, float damage) {
    auto* property = role.add_hitrectpropers();
    property->set_name(name);
    property->set_hitdamage(damage);
    // Subtracting 1 after the append makes the index equal the place in the list: the first
    // property gets 0, the second 1. Removing or reordering properties later would break that
    // match and the references held by hit key-frames.
    property->set_hitidx(role.hitrectpropers_size() - 1);
    property->set_maxhit(1);
    property->set_hitstopframe(3);
    property->set_forcex(5);
    return *property;
}

// The command's index is its place in the list, from 0. It gets one key, pressed once; a longer
// sequence is made by appending to the command list of the returned entry.
actionDataSet::CommandSetD& addCommand(ERoleSetD& role, const std::string& name, int actIdx, int32_t keyValue) {
    auto* command = role.add_commands();
    command->set_name(name);
    command->set_idx(role.commands_size() - 1);
    command->set_actidx(actIdx);
    command->set_commandaccepttime(20);
    auto* key = command->add_commandlist();
    key->set_commandvalue(keyValue);
    key->set_times(1);
    return *command;
}

mapData::MapSetD map(const std::string& folder, int width, int height) {
    mapData::MapSetD m;
    m.set_foldername(folder);
    m.set_mapname(folder);
    m.set_mapwidth(width);
    m.set_mapheight(height);
    return m;
}

mapData::LayerSetD& addLayer(mapData::MapSetD& map, int id, const std::string& name, bool mainLayer) {
    auto* layer = map.add_layers();
    layer->set_id(id);
    layer->set_layername(name);
    layer->set_ismainlayer(mainLayer);
    layer->set_alpha(1);
    return *layer;
}

mapData::mapElements::MapImageSetD& addMapImage(mapData::LayerSetD& layer, int id, const std::string& surl, float x,
                                                float y) {
    auto* image = layer.add_images();
    image->set_id(id);
    // Copied at this moment, so the layer needs its final id before elements are added; changing
    // it later leaves the old id in them.
    image->set_layerid(layer.id());
    image->set_orderindex(layer.images_size() - 1);
    image->set_surl(surl);
    image->set_posx(x);
    image->set_posy(y);
    image->set_fscalex(1);
    image->set_fscaley(1);
    image->set_falpha(1);
    image->set_blendmode("normal");
    return *image;
}

mapData::mapElements::MapParticleSetD& addMapParticle(mapData::LayerSetD& layer, int id, const std::string& resurl,
                                                      float x, float y) {
    auto* particle = layer.add_particles();
    particle->set_id(id);
    particle->set_idx(id);
    particle->set_layerid(layer.id());
    // Particles are counted apart from images: the first image and the first particle of one layer
    // both get order index 0.
    particle->set_orderindex(layer.particles_size() - 1);
    particle->set_resurl(resurl);
    particle->set_posx(x);
    particle->set_posy(y);
    return *particle;
}

// Replaces any earlier cells. Building the string from a range keeps zero bytes, which a C string
// would end at. The length is not compared with the map size, so the caller supplies one byte per
// cell.
void setCells(mapData::MapSetD& map, const std::vector<uint8_t>& cells) {
    map.set_celldata(std::string(cells.begin(), cells.end()));
}

void setAllWalkable(mapData::MapSetD& map) {
    // Needs the map size set beforehand. Division drops a partial cell: 1200 x 640 gives 60 * 32 =
    // 1920 cells, and a width of 1210 still gives 60 a row. A negative size counts as 0, and
    // widening to size_t first keeps the product from overflowing int.
    const size_t cells = static_cast<size_t>(std::max(0, map.mapwidth() / 20)) * std::max(0, map.mapheight() / 20);
    setCells(map, std::vector<uint8_t>(cells, 1));
}

mapData::monster::MonsterSetD& addMonster(mapData::monster::MonsterDataSetD& catalogue, int id,
                                          const std::string& viewUrl) {
    auto* monster = catalogue.add_monsters();
    monster->set_id(id);
    monster->set_viewurl(viewUrl);
    // Follows the id added last, not the highest one, so adding monsters in rising id order keeps
    // autoid above them all.
    catalogue.set_autoid(id + 1);
    return *monster;
}

particleData::EmissionGroupSetD particleGroup(const std::string& textureUrl, int capacity, float rate, float life) {
    particleData::EmissionGroupSetD group;
    // These three values belong together: the single emission has index 1, the id list names it,
    // and autoidx is the next number after it. An emission added by the caller needs its own
    // index, an entry in the id list and a higher autoidx.
    group.set_autoidx(2);
    group.add_emissionidlist(1);
    auto* emission = group.add_emissions();
    emission->set_idx(1);
    emission->set_emissionname("emission1");
    emission->mutable_centerpos()->set_x(0);
    emission->mutable_centerpos()->set_y(0);
    emission->set_positiontype(1);
    emission->set_emisstionareatype(0);
    auto* system = emission->add_particles();
    system->set_particlename("particle1");
    system->set_playtype(0);
    system->set_totalparticles(capacity);
    system->set_emissionrate(rate);
    system->set_timelife(life);
    system->set_modetype(0);
    system->set_blendsource(770);
    system->set_blenddestination(1);
    auto* gravity = system->mutable_modeg();
    gravity->set_angle(90);
    gravity->set_speed(40);
    gravity->set_speedrandom(true);
    auto* alpha = system->mutable_alphadata();
    alpha->set_alpharandom(true);
    alpha->set_startalpha(1);
    alpha->set_endalpha(0);
    auto* colour = system->mutable_colordata();
    colour->set_colorrnadom(true);
    colour->set_startcolor(0xffffff);
    colour->set_endcolor(0xffffff);
    auto* scale = system->mutable_scaledata();
    scale->set_scalerandom(true);
    scale->set_startscalex(1);
    scale->set_startscaley(1);
    scale->set_endscalex(1);
    scale->set_endscaley(1);
    system->mutable_angledata()->set_anglerandom(true);
    system->mutable_frameset()->set_textureurl(textureUrl);
    return group;
}

}  // namespace tooldata_writer
