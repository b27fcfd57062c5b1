// The local game server keeps its world in a state file across a restart: a server started on
// the same world with the first one's file answers as the first one did after its requests, in
// every area the requests touched; a file that is not a whole state is refused with one line and
// the server starts fresh; the file is only ever replaced whole.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ClickGoldExchangeRequest.pb.h"
#include "CommonRequest.pb.h"
#include "CreatePlayerRequest.pb.h"
#include "EnterGameRequest.pb.h"
#include "FrameClient.h"
#include "GuideSaveProcessRequest.pb.h"
#include "GuildAddRequest.pb.h"
#include "GuildCreateRequest.pb.h"
#include "GuildDonationRequest.pb.h"
#include "LocalGameServer.h"
#include "LoginRequest.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "ServerState.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kRole = 10001;
constexpr const char* kOpenId = "open-7";

std::string common() { return CommonRequest().SerializeAsString(); }
std::string enter() {
    EnterGameRequest r;
    r.set_playerid(kRole);
    return r.SerializePartialAsString();
}
std::string login() {
    LoginRequest r;
    r.set_raw_openid(kOpenId);
    return r.SerializePartialAsString();
}
std::string roleList() {
    PlayerInfoRequest r;
    r.set_openid(kOpenId);
    return r.SerializePartialAsString();
}

// The world both servers are started on, as the same options would set it.
void sampleWorld(LocalGameServer& s) {
    GuildWorld g = s.guild().world();
    g.answers = true;
    GuildWorld::Guild oak;
    oak.id = 12;
    oak.name = "Oak";
    oak.curnum = 3;
    g.guilds = {oak};
    g.donationCosts = {{1, {1000, 0}}};
    s.guild().setWorld(g);
    PlayerWorld p = s.playerWorld().world();
    p.attrs[37] = 5000;
    p.attrs[38] = 500;
    p.guideSteps = {1};
    s.playerWorld().setWorld(p);
    ShopWorld shop = s.shop().world();
    shop.souls.exchanges = {{2, 25, 100}};
    s.shop().setWorld(shop);
    RankWorld ranks = s.ranks().world();
    ranks.competition.firstPlace = {20000, 50};
    ranks.competition.secondPlace = {8000, 20};
    s.ranks().setWorld(ranks);
}

struct Ask {
    uint16_t id;
    std::string body;
};

// Requests that change one area's world, and the asks whose answers show that world.
struct StateCase {
    const char* name;
    std::vector<Ask> changes;
    std::vector<Ask> shows;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

std::vector<StateCase> stateCases() {
    GuildCreateRequest create;
    create.set_guildname("Pine");
    create.set_iconid(7);
    GuildAddRequest join;
    join.set_id(12);
    GuildDonationRequest gold;
    gold.set_id(1);
    GuideSaveProcessRequest guide;
    guide.set_guide(2);
    ClickGoldExchangeRequest soul;
    soul.set_count(1);
    CreatePlayerRequest role;
    role.set_name("Wanderer");
    role.set_job(2);
    return {
        {"guildCreated", {{9, enter()}, {306, create.SerializeAsString()}}, {{9, enter()}, {304, common()}}},
        {"guildJoined", {{9, enter()}, {310, join.SerializeAsString()}}, {{9, enter()}, {304, common()}, {302, common()}}},
        // The purse (the enter-game answer's gold) and the guild's donation count.
        {"goldDonated", {{9, enter()}, {324, gold.SerializeAsString()}}, {{9, enter()}, {336, common()}}},
        {"guideSaved", {{192, guide.SerializeAsString()}}, {{9, enter()}}},
        // The diamonds, the soul and the shop's count of the day.
        {"soulBought", {{9, enter()}, {587, soul.SerializeAsString()}}, {{9, enter()}, {585, ""}}},
        {"roleCreated", {{1, login()}, {5, role.SerializeAsString()}}, {{1, login()}, {3, roleList()}}},
        // The purse, and the claimed mark that refuses the award a second time.
        {"towerAwardClaimed", {{9, enter()}, {635, common()}}, {{9, enter()}, {635, common()}}},
        {"competitionRewardClaimed", {{9, enter()}, {360, common()}}, {{9, enter()}, {360, common()}}},
    };
}

// The answers to `asks`, each as its frames' ids and bodies.
std::vector<std::string> answersOf(LocalGameServer& server, const std::vector<Ask>& asks) {
    FrameClient client(server.port());
    EXPECT_TRUE(client.connected());
    std::vector<std::string> out;
    for (const Ask& a : asks) {
        std::string all;
        for (const Frame& f : client.ask(a.id, a.body)) all += std::to_string(f.id) + ":" + f.body + "|";
        out.push_back(all);
    }
    return out;
}

class StateFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/server_state_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "world.state").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    // A server on the sample world, keeping its state in the test's file.
    std::unique_ptr<LocalGameServer> startServer(bool* accepted = nullptr) {
        auto s = std::make_unique<LocalGameServer>();
        sampleWorld(*s);
        const bool ok = s->useState(path_);
        if (accepted != nullptr) *accepted = ok;
        EXPECT_TRUE(s->start(0));
        return s;
    }
    fs::path dir_;
    std::string path_;
};

class StateRoundTrip : public StateFile, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateRoundTrip, ARestartedServerAnswersAsTheFirstDidAfterItsRequests) {
    const StateCase& c = GetParam();
    std::vector<std::string> fresh;
    {
        LocalGameServer untouched;
        sampleWorld(untouched);
        ASSERT_TRUE(untouched.start(0));
        fresh = answersOf(untouched, c.shows);
    }
    std::vector<std::string> before;
    {
        std::unique_ptr<LocalGameServer> first = startServer();
        answersOf(*first, c.changes);
        before = answersOf(*first, c.shows);
        ASSERT_NE(before, fresh) << "the requests change nothing the asks show";
        // Killed: no saveState() at exit; the file was written with each request.
    }
    bool accepted = false;
    std::unique_ptr<LocalGameServer> second = startServer(&accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(answersOf(*second, c.shows), before);
    // Nothing the first server was sent counts as sent to the second.
    for (const LocalGameServer::Received& r : second->received()) EXPECT_NE(r.connection, 0) << r.id;
}

INSTANTIATE_TEST_SUITE_P(Areas, StateRoundTrip, ::testing::ValuesIn(stateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateFile, AStateTakenAgainKeepsGrowingAcrossSeveralRestarts) {
    GuideSaveProcessRequest guide;
    for (uint32_t g : {2u, 3u}) {
        std::unique_ptr<LocalGameServer> s = startServer();
        guide.set_guide(g);
        answersOf(*s, {{192, guide.SerializeAsString()}});
    }
    std::unique_ptr<LocalGameServer> last = startServer();
    EXPECT_EQ(last->stateRequests(), 2u);
    EXPECT_EQ(last->playerWorld().world().guideSteps, (std::vector<uint32_t>{1, 2, 3}));
}

// A fight under way when the server was killed is still under way after the restart: the
// client's re-login restores it without paying its stamina again; once its reward is taken the
// same stage pays.
TEST_F(StateFile, ARaidUnderWayIsRestoredFreeAfterARestart) {
    constexpr uint32_t kStamina = 39;
    RaidCreateRequest raid;
    raid.set_raidid(3002);
    raid.set_playerid(kRole);
    const Ask enterGame{9, enter()}, create{51, raid.SerializePartialAsString()};
    {
        std::unique_ptr<LocalGameServer> first = startServer();
        answersOf(*first, {enterGame, create});
        ASSERT_EQ(first->playerWorld().world().attrs.at(kStamina), 54u);
    }
    std::unique_ptr<LocalGameServer> second = startServer();
    EXPECT_EQ(second->playerWorld().world().attrs.at(kStamina), 54u);
    answersOf(*second, {enterGame, create});
    EXPECT_EQ(second->playerWorld().world().attrs.at(kStamina), 54u);
    answersOf(*second, {{82, ""}, enterGame, create});
    EXPECT_EQ(second->playerWorld().world().attrs.at(kStamina), 48u);
}

// A whole state of one guide save, damaged as each case says.
struct DamageCase {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* why;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

std::vector<DamageCase> damageCases() {
    return {
        {"empty", [](std::string& b) { b.clear(); }, "not a state file"},
        {"otherFile", [](std::string& b) { b = "{\"guild\": 12}\n"; }, "not a state file"},
        {"cutShort", [](std::string& b) { b.resize(b.size() - 3); }, "checksum does not match"},
        {"byteFlipped", [](std::string& b) { b[14] = static_cast<char>(b[14] ^ 0x40); }, "checksum does not match"},
        {"laterVersion", [](std::string& b) { b[8] = 2; }, "version 2, not 1"},
    };
}

class DamagedState : public StateFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedState, IsRefusedWithOneLineAndTheServerStartsFresh) {
    GuideSaveProcessRequest guide;
    guide.set_guide(2);
    std::string bytes = ServerState::encode({{192, guide.SerializeAsString()}});
    GetParam().damage(bytes);
    std::ofstream(path_, std::ios::binary) << bytes;

    ::testing::internal::CaptureStderr();
    bool accepted = true;
    std::unique_ptr<LocalGameServer> s = startServer(&accepted);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(said, "local_game_server: state file " + path_ + " refused (" + GetParam().why + "); starting fresh\n");
    EXPECT_EQ(s->stateRequests(), 0u);
    EXPECT_EQ(s->playerWorld().world().guideSteps, (std::vector<uint32_t>{1}));
    // The next request writes a whole state again in its place.
    guide.set_guide(3);
    answersOf(*s, {{192, guide.SerializeAsString()}});
    std::vector<ServerState::Request> kept;
    std::string why;
    std::ifstream in(path_, std::ios::binary);
    ASSERT_TRUE(ServerState::decode(std::string(std::istreambuf_iterator<char>(in), {}), kept, why)) << why;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, 192);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedState, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateFile, AMissingFileStartsFreshWithoutALine) {
    ::testing::internal::CaptureStderr();
    bool accepted = false;
    std::unique_ptr<LocalGameServer> s = startServer(&accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(StateFile, AFileThatCannotBeWrittenLeavesTheLastWholeStateAndNoTemporary) {
    ASSERT_TRUE(ServerState::writeAtomically(path_, ServerState::encode({{192, "a"}}), *std::make_unique<std::string>()));
    // The temporary's name taken by a folder: the write fails before the rename.
    fs::create_directory(path_ + ".tmp");
    std::string why;
    EXPECT_FALSE(ServerState::writeAtomically(path_, ServerState::encode({{192, "b"}}), why));
    EXPECT_NE(why.find(path_ + ".tmp"), std::string::npos) << why;
    std::vector<ServerState::Request> kept;
    std::ifstream in(path_, std::ios::binary);
    ASSERT_TRUE(ServerState::decode(std::string(std::istreambuf_iterator<char>(in), {}), kept, why)) << why;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].body, "a");
    fs::remove(path_ + ".tmp");
    EXPECT_TRUE(ServerState::writeAtomically(path_, ServerState::encode({{192, "b"}}), why)) << why;
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

}  // namespace
