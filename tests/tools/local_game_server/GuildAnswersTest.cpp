// The local game server's guild area: which answer each request gets, the list and the own guild
// as the world holds them, and how a creation, a free join, an application, a quit and a
// dissolve change what the next current-guild answer says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "EnterGameRequest.pb.h"
#include "FrameClient.h"
#include "GuildAddRequest.pb.h"
#include "GuildCreateRequest.pb.h"
#include "GuildDonateTimesAnswer.pb.h"
#include "GuildListAnswer.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "LocalGameServer.h"

namespace {

constexpr uint64_t kRole = 10001;

std::string common() { return CommonRequest().SerializeAsString(); }

class GuildArea : public LinkedServerTest {
protected:
    void SetUp() override {
        LinkedServerTest::SetUp();
        world_.answers = true;
        GuildWorld::Guild free, byApplication;
        free.id = 12;
        free.name = "Oak";
        free.needapply = 0;
        free.curnum = 3;
        byApplication.id = 13;
        byApplication.needapply = 1;
        world_.guilds = {free, byApplication};
        server_.guild().setWorld(world_);
        EnterGameRequest enter;
        enter.set_playerid(kRole);
        client_->ask(9, enter.SerializePartialAsString());
    }
    GuildListNumberAnswer current() {
        const std::vector<Frame> frames = client_->ask(304, common());
        GuildListNumberAnswer a;
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{305}));
        if (!frames.empty()) {
            EXPECT_TRUE(a.ParseFromString(frames[0].body));
        }
        return a;
    }
    uint32_t resultOf(uint16_t request, const std::string& body, uint16_t answer) {
        const std::vector<Frame> frames = client_->ask(request, body);
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{answer}));
        CommonAnswer a;
        if (!frames.empty()) {
            EXPECT_TRUE(a.ParseFromString(frames[0].body));
        }
        return a.result();
    }
    std::string join(uint32_t id) {
        GuildAddRequest r;
        r.set_id(id);
        return r.SerializeAsString();
    }
    GuildWorld world_;
};

TEST(GuildRoutes, EveryRequestHasItsAnswerId) {
    LocalGameServer server;
    ASSERT_TRUE(server.start(0));
    FrameClient client(server.port());
    ASSERT_TRUE(client.connected());
    GuildWorld w;
    w.answers = true;
    server.guild().setWorld(w);
    const std::vector<uint16_t> requests = GuildAnswers::requestIds();
    ASSERT_EQ(requests, (std::vector<uint16_t>{302, 304, 306, 308, 310, 312, 314, 316, 318, 320, 322, 324, 326, 328,
                                               330, 332, 334, 336, 701}));
    for (uint16_t id : requests) {
        const std::vector<Frame> frames = client.ask(id, common());
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{static_cast<uint16_t>(id + 1)})) << id;
    }
}

TEST(GuildRoutes, NothingIsAnsweredUntilTheWorldSaysSo) {
    LocalGameServer server;
    ASSERT_TRUE(server.start(0));
    FrameClient client(server.port());
    ASSERT_TRUE(client.connected());
    EXPECT_TRUE(client.ask(304, common()).empty());
    EXPECT_TRUE(client.ask(302, common()).empty());
}

TEST_F(GuildArea, WithoutAGuildTheCurrentGuildIs19) {
    const GuildListNumberAnswer a = current();
    EXPECT_EQ(a.result(), 19u);
    EXPECT_EQ(a.player().player_size(), 0);
}

TEST_F(GuildArea, TheListCarriesTheGuildsTheApplicationsAndTheOwnGuild) {
    world_.applied = {13};
    world_.myGuild = 12;
    server_.guild().setWorld(world_);
    const std::vector<Frame> frames = client_->ask(302, common());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{303}));
    GuildListAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    ASSERT_EQ(a.info_size(), 2);
    EXPECT_EQ(a.info(0).id(), 12u);
    EXPECT_EQ(a.info(0).name(), "Oak");
    EXPECT_EQ(a.info(1).needapply(), 1u);
    ASSERT_EQ(a.requestjoinlist_size(), 1);
    EXPECT_EQ(a.requestjoinlist(0), 13u);
    EXPECT_EQ(a.myguildid(), 12u);
}

TEST_F(GuildArea, ACreationMakesThePlayerItsPresident) {
    GuildCreateRequest create;
    create.set_guildname("Pine");
    create.set_iconid(7);
    EXPECT_EQ(resultOf(306, create.SerializeAsString(), 307), 0u);
    const GuildListNumberAnswer a = current();
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.extra().id(), 9001u);
    EXPECT_EQ(a.extra().name(), "Pine");
    EXPECT_EQ(a.extra().iconid(), 7u);
    EXPECT_EQ(a.extra().president(), "role10001");
    ASSERT_EQ(a.player().player_size(), 1);
    EXPECT_EQ(a.player().player(0).playerid(), kRole);
    EXPECT_EQ(a.player().player(0).office(), 1u);
    EXPECT_EQ(resultOf(306, create.SerializeAsString(), 307), 27u);  // already in one
}

TEST_F(GuildArea, AFreeJoinTakesThePlayerAndAnApplicationIsRecorded) {
    EXPECT_EQ(resultOf(310, join(13), 311), 0u);
    EXPECT_EQ(current().result(), 19u);  // applied only
    EXPECT_EQ(server_.guild().world().applied, (std::vector<uint32_t>{13}));
    EXPECT_EQ(resultOf(310, join(12), 311), 0u);
    const GuildListNumberAnswer a = current();
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.extra().id(), 12u);
    EXPECT_EQ(a.extra().curnum(), 4u);
    ASSERT_EQ(a.player().player_size(), 1);
    EXPECT_EQ(a.player().player(0).office(), 0u);
    EXPECT_EQ(resultOf(310, join(99), 311), 1u);  // no such guild
}

TEST_F(GuildArea, QuittingAndDissolvingLeaveNoGuild) {
    EXPECT_EQ(resultOf(310, join(12), 311), 0u);
    EXPECT_EQ(resultOf(316, common(), 317), 0u);
    EXPECT_EQ(current().result(), 19u);
    GuildCreateRequest create;
    create.set_guildname("Pine");
    create.set_iconid(1);
    EXPECT_EQ(resultOf(306, create.SerializeAsString(), 307), 0u);
    EXPECT_EQ(resultOf(308, common(), 309), 0u);
    EXPECT_EQ(current().result(), 19u);
    const std::vector<Frame> frames = client_->ask(302, common());
    GuildListAnswer list;
    ASSERT_TRUE(list.ParseFromString(frames.at(0).body));
    EXPECT_EQ(list.info_size(), 2);  // the dissolved guild is gone
}

TEST_F(GuildArea, ResultsAndDonationsComeFromTheWorld) {
    world_.results = {{311, 22}, {321, 71}, {309, 5}};
    world_.donateTimes = {0, 2, 1};
    world_.contribution = 77;
    server_.guild().setWorld(world_);
    EXPECT_EQ(resultOf(310, join(12), 311), 22u);
    EXPECT_EQ(current().result(), 19u);  // a refused join changes nothing
    EXPECT_EQ(resultOf(320, common(), 321), 71u);
    EXPECT_EQ(resultOf(308, common(), 309), 5u);
    const std::vector<Frame> frames = client_->ask(336, common());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{337}));
    GuildDonateTimesAnswer d;
    ASSERT_TRUE(d.ParseFromString(frames[0].body));
    EXPECT_EQ(std::vector<uint32_t>(d.times().begin(), d.times().end()), (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_EQ(d.contribution(), 77u);
}

TEST_F(GuildArea, ADamagedBodyIsRefusedNotCrashed) {
    EXPECT_EQ(resultOf(310, std::string("\xFF\xFF\xFF", 3), 311), 1u);
    EXPECT_EQ(resultOf(306, std::string("\x0A\xFF", 2), 307), 1u);
    EXPECT_EQ(current().result(), 19u);
}

TEST_F(GuildArea, TheNewRecordNoticeGoesOutOnRequest) {
    ASSERT_TRUE(server_.pushNotice(412));
    EXPECT_EQ(client_->next().id, 412);
}

}  // namespace
