// make_fuzz_seeds <sample data dir> <seed dir>: one folder of valid inputs per fuzz target, in
// the shape each target reads them, taken from the sample data set (tables, tool-data files,
// pictures and plists, layouts), made by the frame codec and the zip writer, or written by the
// local game server. The bounded fuzz runs start from these, so they reach past the first
// checks at once.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ChatNotify.pb.h"
#include "EnterGameAnswer.pb.h"
#include "GuildListAnswer.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "ActivitySite.h"
#include "HubFuzzIds.h"
#include "LocalHttpServer.h"
#include "LoginAnswer.pb.h"
#include "LoginSite.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "ServedAnswers.h"
#include "ToolDataJson.h"
#include "WheelSite.h"
#include "ZipWriter.h"
#include "comm/FrameCodec.h"
#include "comm/ProtoPackTool.h"
#include "comm/TeaCipher.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeSeed(const fs::path& dir, const std::string& name, const std::string& bytes) {
    std::ofstream out(dir / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Every file under `root` whose name ends in one of `endings`, sorted for a stable seed set.
std::vector<fs::path> filesEndingIn(const fs::path& root, const std::vector<std::string>& endings) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        for (const std::string& e : endings) {
            if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string seedName(const fs::path& root, const fs::path& file) {
    std::string name = fs::relative(file, root).string();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return name;
}

// The table target enciphers its input itself: its seeds are the plain files.
bool tableSeeds(const fs::path& data, const fs::path& out) {
    for (const fs::path& file : filesEndingIn(data / "excelData", {".bin"})) {
        std::string bytes = readAll(file);
        tea_decipher_bytes(reinterpret_cast<uint8_t*>(&bytes[0]), bytes.size());
        if (!writeSeed(out, file.filename().string(), bytes)) return false;
    }
    return true;
}

bool copySeeds(const fs::path& data, const fs::path& out, const std::vector<std::string>& endings, const std::string& lead) {
    for (const fs::path& file : filesEndingIn(data, endings)) {
        if (!writeSeed(out, seedName(data, file), lead + readAll(file))) return false;
    }
    return true;
}

std::string sealed(int id, google::protobuf::MessageLite& message) {
    char* frame = nullptr;
    int length = 0;
    if (ProtoPackTool::getByteFromProto(id, &message, &frame, length) != 1) return std::string();
    FrameCodec::sealFrame(reinterpret_cast<uint8_t*>(frame), 1);
    return std::string(frame, static_cast<size_t>(length));
}

// The frame target reads a raw stream after an odd first byte, and an id (two bytes, little
// endian) and a body to seal after an even one.
bool frameSeeds(const fs::path& out) {
    LoginAnswer answer;
    answer.set_result(0);
    answer.set_openid(777);
    answer.set_pwd("seed");
    uint8_t heartbeat[FrameCodec::kHeaderSize];
    FrameCodec::buildHeartbeat(heartbeat, 2);
    const std::string stream = sealed(2, answer) + std::string(reinterpret_cast<const char*>(heartbeat), sizeof heartbeat);
    return writeSeed(out, "stream", std::string("\x01", 1) + stream) &&
           writeSeed(out, "loginAnswerBody", std::string("\x00\x02\x00", 3) + answer.SerializeAsString());
}

bool httpSeeds(const fs::path& out) {
    const std::string list =
        R"([{"id":"1","serverId":"1","serverName":"Sample","channel":"1","serverIp":"127.0.0.1","port1":"9000",)"
        R"("port2":"9001","status":"1","friendFunc":"1","funcode":"0","opentime":"0"}])";
    const std::string record = R"({"reason":[1,2],"recharge":"0"})";
    const std::string version = R"({"result":{"version":"1.0.1","url":"http://127.0.0.1/pack.zip","filesize":"10"}})";
    const std::string pack = zip_writer::zipBytes({{"excelData/Chinese.bin", std::string(140, '\0')}, {"notes.txt", "seed"}});
    return writeSeed(out, "serverList", list) && writeSeed(out, "usedServers", record) && writeSeed(out, "version", version) &&
           writeSeed(out, "pack", pack);
}

// The wheel target's first byte sets its chunk size: the run's two replies, whole and in
// chunks of 8 bytes.
bool wheelSeeds(const fs::path& out) {
    const WheelReplies run = runWheelReplies();
    return writeSeed(out, "config", "\xff" + run.config.body) && writeSeed(out, "configChunks", "\x07" + run.config.body) &&
           writeSeed(out, "pool", "\xff" + run.pool.body);
}

// The sample trees hold node kinds only; the seed described in seeds/ adds actions.
bool behaviorSeeds(const fs::path& data, const fs::path& out) {
    tooldata_writer::ToolDataSchema schema;
    std::string error;
    if (!copySeeds(data, out, {".airBehaviorD"}, "") || !schema.load(tooldata_writer::ToolDataSchema::defaultFolder(), error) ||
        !tooldata_writer::writeToolDataFromJson(schema, "toolData.behavior.BehaviorsSetD",
                                                SAMPLE_SEEDS_DIR "/fuzz_behavior_actions.json", (out / "actions").string(),
                                                error)) {
        std::fprintf(stderr, "make_fuzz_seeds: %s\n", error.c_str());
        return false;
    }
    return true;
}

// A seed the client cannot parse reaches no listener: an answer missing a required field is a
// mistake in this file, reported rather than written.
bool completeBody(const google::protobuf::MessageLite& message, std::string& body) {
    if (!message.IsInitialized()) {
        std::fprintf(stderr, "make_fuzz_seeds: %s misses required fields\n", message.GetTypeName().c_str());
        return false;
    }
    body = message.SerializeAsString();
    return true;
}

// Whole answers of the ids that carry the most: entering the game, attributes, chat, the
// guild list and the current guild. False when one misses a required field.
bool realAnswers(std::vector<std::pair<int, std::string>>& bodies) {
    EnterGameAnswer enter;
    enter.set_result(0);
    enter.set_posx(400);
    enter.set_posy(200);
    enter.set_sceneid(1001);
    enter.set_create_time(1700000000);
    enter.add_guideinfo(3);
    PlayerBaseInfo* player = enter.mutable_playerinfo();
    player->set_playerid(10001);
    player->set_name("seed");
    player->add_attrid(31);
    player->add_attrval(12);
    player->set_camptype(1);
    player->set_master(0);
    PlayerAttrByIdAnswer attrs;
    attrs.set_result(0);
    attrs.set_playerid(10001);
    for (uint32_t id : {31u, 33u, 42u}) {
        PlayerAttr* a = attrs.add_attr();
        a->set_id(id);
        a->set_value(static_cast<float>(id) * 10);
    }
    ChatNotify chat;
    chat.set_chattype(1);
    chat.set_senderid(10002);
    chat.set_sendername("other");
    chat.set_chatcontent("hello");
    chat.set_viplv(2);
    // A guild list and a current guild with the player, a president and an ordinary member.
    GuildListAnswer guilds;
    for (uint32_t id : {12u, 13u}) {
        GuildCommonInfo* g = guilds.add_info();
        g->set_id(id);
        g->set_iconid(1);
        g->set_name("guild");
        g->set_president("head");
        g->set_curnum(3);
        g->set_maxnum(30);
        g->set_fightcapacity(5000);
        g->set_levellimit(10);
        g->set_desc("a guild");
        g->set_needapply(id == 13 ? 1 : 0);
        g->set_level(2);
        g->set_zhuizhai_num(0);
        g->set_presidentvip(1);
        g->set_presidentavataid(1);
        g->set_presidentplayerid(id == 12 ? 10086 : 7000);
        g->set_presidentjob(1);
        g->set_presidentwing(0);
    }
    guilds.add_requestjoinlist(13);
    guilds.set_myguildid(0);
    GuildListNumberAnswer current;
    current.set_result(0);
    GuildExtra* extra = current.mutable_extra();
    extra->set_id(12);
    extra->set_iconid(1);
    extra->set_name("guild");
    extra->set_president("head");
    extra->set_curnum(3);
    extra->set_maxnum(30);
    extra->set_fightcapacity(5000);
    extra->set_levellimit(10);
    extra->set_desc("a guild");
    extra->set_skillshoplevel(1);
    extra->set_donate(10);
    extra->set_guilddonate(100);
    extra->set_level(2);
    extra->set_usedskill(0);
    extra->set_freesetskilltimes(1);
    extra->set_needapply(0);
    extra->set_zhuizhaistarttime(1);
    extra->set_boxinglv(1);
    extra->set_shoplv(1);
    extra->set_territorylv(1);
    current.mutable_player()->set_result(0);
    for (uint32_t office : {1u, 0u, 2u}) {
        GuildPlayer* p = current.mutable_player()->add_player();
        p->set_playerid(7000 + office);
        p->set_name("member");
        p->set_level(20);
        p->set_job(1);
        p->set_fight_cap(1000);
        p->set_office(office);
        p->set_donate(0);
        p->set_last_logout_time(0);
        p->set_vip(0);
    }
    const std::pair<int, const google::protobuf::MessageLite*> filled[] = {
        {10, &enter}, {48, &attrs}, {25, &chat}, {303, &guilds}, {305, &current}};
    for (const auto& [id, message] : filled) {
        std::string body;
        if (!completeBody(*message, body)) return false;
        bodies.emplace_back(id, body);
    }
    return true;
}

// The hub target's first byte picks the id: one seed per id with an empty body, which reaches
// every listener, and filled bodies for the answers that carry the most.
bool hubSeeds(const fs::path& out) {
    std::vector<std::pair<int, std::string>> real;
    if (!realAnswers(real)) return false;
    for (int i = 0; i < kHubFuzzIdCount; ++i) {
        const char pick = static_cast<char>(i);
        const std::string name = "id" + std::to_string(kHubFuzzIds[i]);
        if (!writeSeed(out, name, std::string(1, pick))) return false;
        for (const auto& [id, body] : real) {
            if (id == kHubFuzzIds[i] && !writeSeed(out, name + "filled", std::string(1, pick) + body)) return false;
        }
    }
    return true;
}

// A body that fills any message without knowing its class: each of the first field numbers
// once in every wire type, so each field of the class is set whatever its type (the other
// records of its number are kept as unknown fields). Nested records hold two small numbers,
// which also reads as a short text and as a packed list.
std::string anyClassBody() {
    std::string body;
    const auto key = [&body](int field, int wireType) { body += static_cast<char>(field << 3 | wireType); };
    for (int field = 1; field <= 15; ++field) {
        key(field, 0);
        body += '\x01';
        key(field, 1);
        body.append("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8);  // 1.0 as a double
        key(field, 2);
        body.append("\x04\x08\x01\x10\x01", 5);
        key(field, 5);
        body.append("\x00\x00\x80\x3f", 4);  // 1.0 as a float
    }
    return body;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The answer target's first two bytes name the id (little-endian): for each id the local game
// server writes, the longest body it wrote and a filled body too (its first field, the result
// of nearly every answer, reads 1: the refusal the local server never writes); for the other
// answer and notice classes of the message-id table, a filled body; and the whole answers above.
bool answerSeeds(const fs::path& out) {
    const auto lead = [](int id) { return std::string{static_cast<char>(id & 0xff), static_cast<char>(id >> 8)}; };
    const std::string filled = anyClassBody();
    const std::map<int, std::string> served = servedAnswers(filled);
    if (served.empty()) return false;
    for (int id = 1; id <= ProtoPackTool::kMaxMessageId; ++id) {
        const google::protobuf::MessageLite* prototype = ProtoPackTool::getPrototype(id);
        if (prototype == nullptr) continue;
        const auto it = served.find(id);
        if (it != served.end()) {
            if (!writeSeed(out, "id" + std::to_string(id) + "served", lead(id) + it->second)) return false;
            if (!writeSeed(out, "id" + std::to_string(id) + "refused", lead(id) + filled)) return false;
            continue;
        }
        const std::string type = prototype->GetTypeName();
        if (!endsWith(type, "Answer") && !endsWith(type, "Notify")) continue;
        if (!writeSeed(out, "id" + std::to_string(id), lead(id) + filled)) return false;
    }
    std::vector<std::pair<int, std::string>> real;
    if (!realAnswers(real)) return false;
    for (const auto& [id, body] : real) {
        if (!writeSeed(out, "id" + std::to_string(id) + "whole", lead(id) + body)) return false;
    }
    return true;
}

// The markup of announcements and guild texts: every tag and attribute the label reads.
bool richTextSeeds(const fs::path& out) {
    const char* const seeds[][2] = {
        {"plain", "a notice without markup"},
        {"font", "<font color=\"#ff0000\" size=\"30\" face=\"DroidSansFallback.ttf\" opacity=\"128\">red</font> after"},
        {"nested", "<FONT COLOR=\"#00FF00\">green <font size=\"12\">small</font> back</FONT><br/>next line"},
        {"blankAndImage", "left<blank heigth=\"20\"/>right<img src=\"common_icon.png\" opacity=\"200\"/>"},
        {"unknownTag", "<b>skipped with <i>children</i></b>kept"},
        {"lineFeeds", "one\ntwo<br>three<br/>"},
    };
    for (const auto& seed : seeds) {
        if (!writeSeed(out, seed[0], seed[1])) return false;
    }
    return true;
}

// The activity target gives each input to both document readers: the activity and the
// announcement documents the local HTTP server publishes over the sample files, and one that
// carries the members of both with a file in a subfolder.
bool activitySeeds(const fs::path& data, const fs::path& out) {
    LocalHttpServer server;
    if (!publishActivitySite(server, data.string()) || !publishLoginSite(server, data.string(), "appstore", "127.0.0.1", 9000, "seed")) {
        std::fprintf(stderr, "make_fuzz_seeds: the activity or notice files are missing under %s\n", data.c_str());
        return false;
    }
    const std::string activity = server.cannedBody("/activity/1/config.json");
    const std::string announcement = server.cannedBody("/notice/config-appstore.json");
    if (activity.empty() || announcement.empty()) return false;
    const std::string both =
        R"({"res_root":"http://127.0.0.1:9000/activity","resources":[{"r-path":"pages/tab.png","md5":"0123456789abcdef0123456789abcdef"},)"
        R"({"r-path":"page.ccbi"}],"config":[{"type":"Text","title":"Both","date":"today","tab-bg":"pages/tab.png",)"
        R"("tab-label":"pages/label.png","extra":"page.ccbi","start":1000000000,"end":4000000000,"id":"7",)"
        R"("res-type":"ccbi","res":"page.ccbi"}]})";
    return writeSeed(out, "activity", activity) && writeSeed(out, "announcement", announcement) && writeSeed(out, "bothKinds", both);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <sample data dir> <seed dir>\n");
        return 2;
    }
    const fs::path data = argv[1];
    const fs::path seeds = argv[2];
    for (const char* target : {"fuzz_tables", "fuzz_tooldata", "fuzz_images", "fuzz_ccbi", "fuzz_frames", "fuzz_http_replies",
                               "fuzz_behavior", "fuzz_hub", "fuzz_particles", "fuzz_richtext", "fuzz_wheel_replies",
                               "fuzz_answers", "fuzz_activity_documents"}) {
        fs::remove_all(seeds / target);
        fs::create_directories(seeds / target);
    }
    const bool ok = tableSeeds(data, seeds / "fuzz_tables") &&
                    copySeeds(data, seeds / "fuzz_tooldata", {".mobile", ".anm", ".md", ".pd", ".airBehaviorD", ".airDefD"}, "") &&
                    // The picture target's first byte picks the reader: 0 by magic, 6 a plist.
                    copySeeds(data, seeds / "fuzz_images", {".png", ".pvr.ccz"}, std::string("\x00", 1)) &&
                    copySeeds(data, seeds / "fuzz_images", {".plist"}, "\x06") &&
                    copySeeds(data, seeds / "fuzz_ccbi", {".ccbi"}, "") && frameSeeds(seeds / "fuzz_frames") &&
                    httpSeeds(seeds / "fuzz_http_replies") && behaviorSeeds(data, seeds / "fuzz_behavior") &&
                    hubSeeds(seeds / "fuzz_hub") && copySeeds(data, seeds / "fuzz_particles", {".pd"}, "") &&
                    richTextSeeds(seeds / "fuzz_richtext") && wheelSeeds(seeds / "fuzz_wheel_replies") &&
                    answerSeeds(seeds / "fuzz_answers") && activitySeeds(data, seeds / "fuzz_activity_documents");
    if (!ok) {
        std::fprintf(stderr, "make_fuzz_seeds: cannot write under %s\n", seeds.c_str());
        return 1;
    }
    return 0;
}
