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
#include "GuildAddApplyRequest.pb.h"
#include "GuildAddRequest.pb.h"
#include "GuildBoxingListAnswer.pb.h"
#include "GuildBoxingSkillListAnswer.pb.h"
#include "GuildBoxingSkillListRequest.pb.h"
#include "GuildBoxingSkillUpgradeRequest.pb.h"
#include "GuildCreateRequest.pb.h"
#include "GuildDonateTimesAnswer.pb.h"
#include "GuildDonationRequest.pb.h"
#include "GuildExpelRequest.pb.h"
#include "GuildListAnswer.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "GuildOfficeRequest.pb.h"
#include "GuildSetRequest.pb.h"
#include "GuildShopBuyRequest.pb.h"
#include "GuildShopListAnswer.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "LocalGameServer.h"

namespace {

// Checks the guild area over a loopback link by seeding a GuildWorld, sending requests and reading
// back what the next answers tell. GuildArea enters the game as this role with two guilds on the
// list, and GuildActions puts the role at the head of the first one with members and applicants.
// The fixture's world_ is only the test's copy: requests change the server's own, so a test that
// edits the world midway first fetches it again, or setWorld would undo those changes. Refusals
// are forced through the world's results, keyed by the answer's id.
constexpr uint64_t kRole = 10001;

std::string common() { return CommonRequest().SerializeAsString(); }

class GuildArea : public LinkedServerTest {
protected:
    // The base set-up comes first because it starts the server and links the client that the
    // enter-game request needs.
    void SetUp() override {
        LinkedServerTest::SetUp();
        // Without this flag the area stays silent and every helper below would report a missing
        // answer.
        world_.answers = true;
        GuildWorld::Guild free, byApplication;
        free.id = 12;
        free.name = "Oak";
        // needapply decides what a join does: 0 takes the player in at once, 1 only records an
        // application.
        free.needapply = 0;
        free.curnum = 3;
        byApplication.id = 13;
        byApplication.needapply = 1;
        world_.guilds = {free, byApplication};
        server_.guild().setWorld(world_);
        // Entering tells the server who is playing; the president's name role10001 and the player
        // id in the purse pushes follow from it. The partial serializer is used because it does
        // not insist on every required field being set.
        EnterGameRequest enter;
        enter.set_playerid(kRole);
        client_->ask(9, enter.SerializePartialAsString());
    }
    // ASSERT macros cannot be used in a function that returns a value, so a missing frame is
    // reported by EXPECT and a default answer is returned.
    GuildListNumberAnswer current() {
        const std::vector<Frame> frames = client_->ask(304, common());
        GuildListNumberAnswer a;
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{305}));
        if (!frames.empty()) {
            EXPECT_TRUE(a.ParseFromString(frames[0].body));
        }
        return a;
    }
    // The id list must match exactly, so this helper fails when a purse push (48) follows the
    // answer. Use it only for requests that cost no gold or diamonds in the seeded world.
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
    // The player creates the guild Elm in `world`: its id is 9001.
    void createElmWith(const GuildWorld& world) {
        // Replaces the server's whole world before creating, so whatever earlier requests changed
        // is lost unless `world` already carries it.
        server_.guild().setWorld(world);
        GuildCreateRequest create;
        create.set_guildname("Elm");
        create.set_iconid(1);
        EXPECT_EQ(resultOf(306, create.SerializeAsString(), 307), 0u);
    }
    GuildWorld world_;
};

// Runs without the fixture, so no role has entered. The same common body goes to every request,
// and only the answer's id is checked, not whether the request was granted.
TEST(GuildRoutes, EveryRequestHasItsAnswerId) {
    LocalGameServer server;
    ASSERT_TRUE(server.start(0));
    FrameClient client(server.port());
    ASSERT_TRUE(client.connected());
    GuildWorld w;
    w.answers = true;
    server.guild().setWorld(w);
    const std::vector<uint16_t> requests = GuildAnswers::requestIds();
    // Both the ids and their order are pinned; a request added to the area has to be added here
    // too.
    ASSERT_EQ(requests, (std::vector<uint16_t>{302, 304, 306, 308, 310, 312, 314, 316, 318, 320, 322, 324, 326, 328,
                                               330, 332, 334, 336, 699, 701, 703, 705, 338, 340, 342}));
    for (uint16_t id : requests) {
        // The answer's id is the request's plus one, for example 302 gives 303. The cast is needed
        // because id + 1 is an int, which braces would refuse to narrow.
        const std::vector<Frame> frames = client.ask(id, common());
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{static_cast<uint16_t>(id + 1)})) << id;
    }
}

// The world is left at its defaults. Silence shows quickly, because ask stops at the heartbeat's
// echo and need not wait for the receive timeout.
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
    // 19 is the result for a player who is in no guild, and later tests use it to show that
    // nothing was joined.
    EXPECT_EQ(a.result(), 19u);
    EXPECT_EQ(a.player().player_size(), 0);
}

TEST_F(GuildArea, TheListCarriesTheGuildsTheApplicationsAndTheOwnGuild) {
    // The application and the membership name different guilds, so an answer that mixed up the two
    // fields would fail.
    world_.applied = {13};
    world_.myGuild = 12;
    world_.guilds[1].zhuizhaiNum = 4;
    server_.guild().setWorld(world_);
    const std::vector<Frame> frames = client_->ask(302, common());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{303}));
    GuildListAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    ASSERT_EQ(a.info_size(), 2);
    EXPECT_EQ(a.info(0).id(), 12u);
    EXPECT_EQ(a.info(0).name(), "Oak");
    EXPECT_EQ(a.info(1).needapply(), 1u);
    EXPECT_EQ(a.info(0).zhuizhai_num(), 0u);
    EXPECT_EQ(a.info(1).zhuizhai_num(), 4u);  // its debt collections under way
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
    // Office 1 is the president; a plain member has 0.
    EXPECT_EQ(a.player().player(0).office(), 1u);
    EXPECT_EQ(resultOf(306, create.SerializeAsString(), 307), 27u);  // already in one
}

TEST_F(GuildArea, AFreeJoinTakesThePlayerAndAnApplicationIsRecorded) {
    // Result 0 alone does not mean membership: guild 13 wants applications, so the request
    // succeeds while the player still has no guild.
    EXPECT_EQ(resultOf(310, join(13), 311), 0u);
    EXPECT_EQ(current().result(), 19u);  // applied only
    EXPECT_EQ(server_.guild().world().applied, (std::vector<uint32_t>{13}));
    EXPECT_EQ(resultOf(310, join(12), 311), 0u);
    const GuildListNumberAnswer a = current();
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.extra().id(), 12u);
    // Oak was seeded with 3 members, and the join makes 4.
    EXPECT_EQ(a.extra().curnum(), 4u);
    ASSERT_EQ(a.player().player_size(), 1);
    EXPECT_EQ(a.player().player(0).office(), 0u);
    EXPECT_EQ(resultOf(310, join(99), 311), 1u);  // no such guild
}

TEST_F(GuildArea, QuittingAndDissolvingLeaveNoGuild) {
    EXPECT_EQ(resultOf(310, join(12), 311), 0u);
    // A quit is enough for a member who joined; the guild created below is ended by its president
    // with a dissolve (308).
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
    // The two seeded guilds remain, so the dissolve removed only the created one.
    EXPECT_EQ(list.info_size(), 2);  // the dissolved guild is gone
}

TEST_F(GuildArea, ResultsAndDonationsComeFromTheWorld) {
    // Keys are answer ids, not request ids: 311 sets what a join (310) is told.
    world_.results = {{311, 22}, {321, 71}, {309, 5}};
    world_.donateTimes = {0, 2, 1};
    world_.contribution = 77;
    server_.guild().setWorld(world_);
    // Oak would take the player freely, so 22 can only come from the set result.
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

TEST_F(GuildArea, ADonationCountsItsKindAndAddsItsGainUnlessRefused) {
    // The counts are indexed by the donation's id. Kind 1 raises slot 1 from 2 to 3, and kind 3
    // grows the list to four slots, giving {0, 3, 0, 1}. The contribution becomes 77 + 10 + 150 =
    // 237.
    world_.donateTimes = {0, 2};
    world_.contribution = 77;
    world_.donationGains = {{1, 10}, {3, 150}};
    server_.guild().setWorld(world_);
    auto donate = [&](uint32_t id) {
        GuildDonationRequest r;
        r.set_id(id);
        return resultOf(324, r.SerializeAsString(), 325);
    };
    auto times = [&] {
        GuildDonateTimesAnswer d;
        EXPECT_TRUE(d.ParseFromString(client_->ask(336, common()).at(0).body));
        return std::make_pair(std::vector<uint32_t>(d.times().begin(), d.times().end()), d.contribution());
    };
    EXPECT_EQ(donate(1), 0u);
    EXPECT_EQ(donate(3), 0u);  // past the counts: they grow to it
    // An id this large must not grow the list to match it, though the answer is still 0.
    EXPECT_EQ(donate(5000000), 0u);  // counted nowhere, nothing gained
    EXPECT_EQ(times(), std::make_pair(std::vector<uint32_t>{0, 3, 0, 1}, 237u));
    // Fetched again because world_ still holds the old counts and 77; setting it as it stands
    // would wipe out the donations just made.
    world_ = server_.guild().world();
    world_.results = {{325, 9}};
    server_.guild().setWorld(world_);
    EXPECT_EQ(donate(1), 9u);
    // A lone 0xFF is an unfinished varint. The answer is 1 and not the set 9, so an unreadable
    // body is refused before the set result is looked at.
    EXPECT_EQ(resultOf(324, std::string("\xFF", 1), 325), 1u);
    EXPECT_EQ(times(), std::make_pair(std::vector<uint32_t>{0, 3, 0, 1}, 237u));
}

// The one purse: a paid donation or refresh takes its price off and tells the player (48).
TEST_F(GuildArea, APaidDonationAndARefreshTakeTheirPriceOffThePurseAndTellThePlayer) {
    // Each cost is a pair, first the price in attribute 37 and then the price in attribute 38.
    world_.donationCosts = {{1, {1000, 0}}, {2, {0, 20}}};
    world_.refreshCost = 50;
    server_.guild().setWorld(world_);
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[37] = 5000;
    player.attrs[38] = 30;
    server_.playerWorld().setWorld(player);
    // Sends a paid request, requires the answer and then one push, and gives the single attribute
    // told as (id, value). The pair (0, 0) stands for a push with no attribute or more than one,
    // which matches no expectation below.
    auto purse = [&](uint16_t request, const std::string& body, uint16_t answer) {
        const std::vector<Frame> frames = client_->ask(request, body);
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{answer, 48}));
        PlayerAttrByIdAnswer a;
        if (frames.size() == 2) {
            EXPECT_TRUE(a.ParseFromString(frames[1].body));
        }
        EXPECT_EQ(a.playerid(), kRole);
        return a.attr_size() == 1 ? std::make_pair(a.attr(0).id(), static_cast<uint32_t>(a.attr(0).value())) : std::make_pair(0u, 0u);
    };
    GuildDonationRequest gold, diamonds, free;
    gold.set_id(1);
    diamonds.set_id(2);
    free.set_id(3);
    // Each payment starts from what the last one left: 5000 - 1000 = 4000, then 30 - 20 = 10 in
    // the other attribute, then 4000 - 50 = 3950.
    EXPECT_EQ(purse(324, gold.SerializeAsString(), 325), std::make_pair(37u, 4000u));
    EXPECT_EQ(purse(324, diamonds.SerializeAsString(), 325), std::make_pair(38u, 10u));
    EXPECT_EQ(purse(342, common(), 343), std::make_pair(37u, 3950u));
    EXPECT_EQ(idsOf(client_->ask(324, free.SerializeAsString())), (std::vector<uint16_t>{325}));  // costs nothing
    world_ = server_.guild().world();
    world_.results = {{325, 9}};
    server_.guild().setWorld(world_);
    // 3950 would cover the price of 1000, so the missing push comes from the refusal and not from
    // a short purse.
    EXPECT_EQ(idsOf(client_->ask(324, gold.SerializeAsString())), (std::vector<uint16_t>{325}));  // refused: not paid
    EXPECT_EQ(server_.playerWorld().world().attrs[37], 3950u);
}

TEST_F(GuildArea, TheStoreSellsFromItsOfferForTheContributionAndARefreshPutsUpTheNext) {
    // An offer is a list of (row, times left), so row 2 starts sold out. nextOffers holds whole
    // offers, here one with the single row 3.
    world_.shopOffer = {{1, 1}, {2, 0}};
    world_.shopPrices = {{1, 20}, {2, 5}};
    world_.nextOffers = {{{3, 1}}};
    world_.contribution = 30;
    server_.guild().setWorld(world_);
    // Gives the goods on offer together with the number of refreshes made, so one comparison
    // covers both.
    auto offer = [&] {
        GuildShopListAnswer a;
        EXPECT_TRUE(a.ParseFromString(client_->ask(338, common()).at(0).body));
        std::vector<std::pair<uint32_t, uint32_t>> goods;
        for (int i = 0; i < a.itemid_size() && i < a.itemtimes_size(); ++i) goods.emplace_back(a.itemid(i), a.itemtimes(i));
        return std::make_pair(goods, a.refreshtimes());
    };
    auto buy = [&](uint32_t row) {
        GuildShopBuyRequest r;
        r.set_itemid(row);
        return resultOf(340, r.SerializeAsString(), 341);
    };
    EXPECT_EQ(buy(2), 1u);  // sold out
    EXPECT_EQ(buy(9), 1u);  // not on offer
    EXPECT_EQ(buy(1), 0u);
    EXPECT_EQ(buy(1), 1u);  // now sold out
    // Only the one granted purchase is charged: 30 - 20 = 10.
    EXPECT_EQ(server_.guild().world().contribution, 10u);
    // A row that is bought out stays on offer with 0 left; only a refresh replaces it.
    EXPECT_EQ(offer(), std::make_pair(std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}, {2, 0}}, 0u));
    EXPECT_EQ(resultOf(342, common(), 343), 0u);
    EXPECT_EQ(offer(), std::make_pair(std::vector<std::pair<uint32_t, uint32_t>>{{3, 1}}, 1u));
    world_ = server_.guild().world();
    // The price is one more than the contribution left, while row 3 still has one to sell, so the
    // price alone refuses the purchase.
    world_.shopPrices = {{3, 11}};
    world_.results = {{343, 4}};
    server_.guild().setWorld(world_);
    EXPECT_EQ(buy(3), 1u);  // 11 against 10
    EXPECT_EQ(resultOf(342, common(), 343), 4u);
    // A refused refresh is not counted.
    EXPECT_EQ(offer().second, 1u);
    EXPECT_EQ(resultOf(340, std::string("\xFF", 1), 341), 1u);
}

TEST_F(GuildArea, ADamagedBodyIsRefusedNotCrashed) {
    EXPECT_EQ(resultOf(310, std::string("\xFF\xFF\xFF", 3), 311), 1u);
    // 0x0A announces field 1 as a length-delimited value and 0xFF starts a length that does not
    // end, so parsing fails inside the name.
    EXPECT_EQ(resultOf(306, std::string("\x0A\xFF", 2), 307), 1u);
    // This also shows that the server still answers after both damaged bodies.
    EXPECT_EQ(current().result(), 19u);
}

// The name is built from the id because a handed-over presidency is checked by name: member 21
// becomes president "p21".
GuildWorld::Member person(uint64_t id, uint32_t office) {
    GuildWorld::Member m;
    m.playerid = id;
    m.name = "p" + std::to_string(id);
    m.office = office;
    return m;
}
// oper 0 agrees to the applicant and 1 refuses.
std::string handling(uint64_t id, uint32_t oper) {
    GuildAddApplyRequest r;
    r.set_playerid(id);
    r.set_oper(oper);
    return r.SerializeAsString();
}
std::string expel(uint64_t id) {
    GuildExpelRequest r;
    r.set_playerid(id);
    return r.SerializeAsString();
}
// position uses the same numbers as a member's office, so 1 hands over the presidency.
std::string office(uint64_t id, uint32_t position) {
    GuildOfficeRequest r;
    r.set_playerid(id);
    r.set_position(position);
    return r.SerializeAsString();
}
// "id:office" of each member of the next current-guild answer, in order.
std::vector<std::string> membersOf(const GuildListNumberAnswer& a) {
    std::vector<std::string> out;
    for (const GuildPlayer& p : a.player().player()) out.push_back(std::to_string(p.playerid()) + ":" + std::to_string(p.office()));
    return out;
}

class GuildActions : public GuildArea {
protected:
    void SetUp() override {
        GuildArea::SetUp();
        world_.myGuild = 12;
        // Three members match the curnum of 3 that guild 12 was seeded with; the counts expected
        // below start from there.
        world_.members = {person(kRole, 1), person(20, 0), person(21, 2)};
        world_.applicants = {person(30, 0), person(31, 0)};
        server_.guild().setWorld(world_);
    }
};

TEST_F(GuildActions, AnAgreedApplicantJoinsARefusedOneGoes) {
    EXPECT_EQ(resultOf(314, handling(30, 0), 315), 0u);
    EXPECT_EQ(resultOf(314, handling(31, 1), 315), 0u);
    const GuildListNumberAnswer a = current();
    // The agreed applicant goes to the end of the list as a plain member, and curnum rises from 3
    // to 4. Both applicants leave the waiting list, whichever way they were handled.
    EXPECT_EQ(membersOf(a), (std::vector<std::string>{"10001:1", "20:0", "21:2", "30:0"}));
    EXPECT_EQ(a.extra().curnum(), 4u);
    EXPECT_TRUE(server_.guild().world().applicants.empty());
}

TEST_F(GuildActions, AnExpelledMemberLeavesTheList) {
    EXPECT_EQ(resultOf(318, expel(20), 319), 0u);
    const GuildListNumberAnswer a = current();
    EXPECT_EQ(membersOf(a), (std::vector<std::string>{"10001:1", "21:2"}));
    EXPECT_EQ(a.extra().curnum(), 2u);
}

TEST_F(GuildActions, AnOfficeChangesAndAHandedOverPresidencyTakesTheOldPresidentDown) {
    EXPECT_EQ(resultOf(320, office(20, 3), 321), 0u);
    EXPECT_EQ(membersOf(current()), (std::vector<std::string>{"10001:1", "20:3", "21:2"}));
    EXPECT_EQ(resultOf(320, office(21, 1), 321), 0u);
    const GuildListNumberAnswer a = current();
    // There is one president at a time: 21 goes from office 2 to 1 and the role drops from 1 to 0,
    // while 20 keeps the 3 given before.
    EXPECT_EQ(membersOf(a), (std::vector<std::string>{"10001:0", "20:3", "21:1"}));
    EXPECT_EQ(a.extra().president(), "p21");
}

TEST_F(GuildActions, SettingsChangeTheGuild) {
    GuildSetRequest r;
    r.set_needapply(2);
    r.set_iconid(5);
    r.set_levellimit(33);
    EXPECT_EQ(resultOf(334, r.SerializeAsString(), 335), 0u);
    const GuildListNumberAnswer a = current();
    EXPECT_EQ(a.extra().needapply(), 2u);
    EXPECT_EQ(a.extra().iconid(), 5u);
    EXPECT_EQ(a.extra().levellimit(), 33u);
}

TEST_F(GuildActions, UnknownPlayersAndRefusalsChangeNothing) {
    // An unknown player is answered 0 like a known one, so only the member and applicant lists at
    // the end show that nothing happened.
    EXPECT_EQ(resultOf(318, expel(99), 319), 0u);
    EXPECT_EQ(resultOf(320, office(99, 2), 321), 0u);
    EXPECT_EQ(resultOf(314, handling(99, 0), 315), 0u);
    world_ = server_.guild().world();
    world_.results = {{319, 4}, {321, 21}, {315, 6}};
    server_.guild().setWorld(world_);
    EXPECT_EQ(resultOf(318, expel(20), 319), 4u);
    EXPECT_EQ(resultOf(320, office(20, 2), 321), 21u);
    EXPECT_EQ(resultOf(314, handling(30, 0), 315), 6u);
    // The damaged body gets 1 although 4 is set for this answer.
    EXPECT_EQ(resultOf(318, std::string("\xFF", 1), 319), 1u);
    EXPECT_EQ(membersOf(current()), (std::vector<std::string>{"10001:1", "20:0", "21:2"}));
    EXPECT_EQ(server_.guild().world().applicants.size(), 2u);
}

TEST_F(GuildActions, LevelUpsRaiseTheLevelsAndSpendTheFundsUnlessRefused) {
    world_.guildDonate = 5000;
    world_.levelUpCost = 3000;
    world_.hallUpCost = 1500;
    world_.boxingLevel = 2;
    server_.guild().setWorld(world_);
    EXPECT_EQ(resultOf(322, common(), 323), 0u);
    EXPECT_EQ(resultOf(701, common(), 702), 0u);
    GuildListNumberAnswer a = current();
    EXPECT_EQ(a.extra().level(), 2u);
    EXPECT_EQ(a.extra().boxinglv(), 3u);
    // Both upgrades are paid from the same funds: 5000 - 3000 - 1500 = 500.
    EXPECT_EQ(a.extra().guilddonate(), 500u);
    world_ = server_.guild().world();
    world_.results = {{323, 9}, {702, 8}};
    // From here on both upgrades are refused, so the levels and the 500 must read the same after
    // three more requests.
    server_.guild().setWorld(world_);
    EXPECT_EQ(resultOf(322, common(), 323), 9u);
    EXPECT_EQ(resultOf(701, common(), 702), 8u);
    EXPECT_EQ(resultOf(322, common(), 323), 9u);
    a = current();
    EXPECT_EQ(a.extra().level(), 2u);
    EXPECT_EQ(a.extra().boxinglv(), 3u);
    EXPECT_EQ(a.extra().guilddonate(), 500u);
}

std::string hallOf(uint32_t id) {
    GuildBoxingSkillListRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}
std::string training(uint32_t hall, uint32_t skill) {
    GuildBoxingSkillUpgradeRequest r;
    r.set_boxingid(hall);
    r.set_skillid(skill);
    return r.SerializeAsString();
}
template <class Answer>
std::vector<std::string> levelsOf(const std::vector<Frame>& frames) {
    Answer a;
    std::vector<std::string> out;
    if (frames.empty() || !a.ParseFromString(frames[0].body)) return {"<none>"};
    out.push_back("result " + std::to_string(a.result()));
    for (int i = 0; i < a.id_size() && i < a.lv_size(); ++i) out.push_back(std::to_string(a.id(i)) + ":" + std::to_string(a.lv(i)));
    return out;
}

TEST_F(GuildActions, TrainingASkillRaisesItAndItsHallAndSpendsTheContribution) {
    // halls maps a hall to its level, and hallSkills maps a hall to its skills and their levels.
    // Hall 12 has no skills entry, which the test reads later.
    world_.halls = {{11, 4}, {12, 0}};
    world_.hallSkills = {{11, {{1, 3}, {2, 1}}}};
    world_.contribution = 100;
    world_.skillCost = 30;
    server_.guild().setWorld(world_);
    EXPECT_EQ(levelsOf<GuildBoxingSkillListAnswer>(client_->ask(703, hallOf(11))),
              (std::vector<std::string>{"result 0", "1:3", "2:1"}));
    // One training moves three figures: skill 2 goes from 1 to 2, hall 11 from 4 to 5, and the
    // contribution from 100 to 70. The two refused ones after it cost nothing.
    EXPECT_EQ(resultOf(705, training(11, 2), 706), 0u);
    EXPECT_EQ(resultOf(705, training(11, 9), 706), 1u);  // no such skill
    EXPECT_EQ(resultOf(705, training(13, 2), 706), 1u);  // no such hall
    EXPECT_EQ(levelsOf<GuildBoxingSkillListAnswer>(client_->ask(703, hallOf(11))),
              (std::vector<std::string>{"result 0", "1:3", "2:2"}));
    EXPECT_EQ(levelsOf<GuildBoxingListAnswer>(client_->ask(699, common())),
              (std::vector<std::string>{"result 0", "11:5", "12:0"}));
    EXPECT_EQ(current().extra().donate(), 70u);
    // A known hall without skills is an empty list with result 0, not a refusal.
    EXPECT_EQ(levelsOf<GuildBoxingSkillListAnswer>(client_->ask(703, hallOf(12))), (std::vector<std::string>{"result 0"}));

    world_ = server_.guild().world();
    world_.results = {{706, 5}, {700, 3}};
    server_.guild().setWorld(world_);
    EXPECT_EQ(resultOf(705, training(11, 2), 706), 5u);
    // A result set for the list changes only the result; the rows still come with it.
    EXPECT_EQ(levelsOf<GuildBoxingListAnswer>(client_->ask(699, common())),
              (std::vector<std::string>{"result 3", "11:5", "12:0"}));
    EXPECT_EQ(current().extra().donate(), 70u);
}

// The player's contribution is one figure: a donation's gain reaches what the donation screen
// (337), the guild's header (305) and the player's own member row tell, and what the skills and
// the store spend; the own row also shows the role's level as the world holds it.
TEST_F(GuildActions, TheDonationsGainIsTheContributionTheSkillsAndTheStoreSpend) {
    world_.contribution = 300;
    world_.donationGains = {{1, 10}};
    world_.halls = {{11, 4}};
    world_.hallSkills = {{11, {{1, 2}}}};
    world_.skillCost = 20;
    world_.shopOffer = {{1, 1}};
    world_.shopPrices = {{1, 40}};
    server_.guild().setWorld(world_);
    PlayerWorld player = server_.playerWorld().world();
    // Attribute 41 is the role's level, which the own member row must show although the guild's
    // world gives that member none.
    player.attrs[41] = 13;
    server_.playerWorld().setWorld(player);
    // (337's contribution, 305's own contribution, the own row's level and contribution)
    auto figures = [&] {
        GuildDonateTimesAnswer d;
        EXPECT_TRUE(d.ParseFromString(client_->ask(336, common()).at(0).body));
        const GuildListNumberAnswer a = current();
        // If the own row is missing, both stay 0 and the comparison with level 13 fails.
        uint32_t rowLevel = 0, rowDonate = 0;
        for (const auto& p : a.player().player())
            if (p.playerid() == kRole) rowLevel = p.level(), rowDonate = p.donate();
        return std::vector<uint32_t>{d.contribution(), a.extra().donate(), rowLevel, rowDonate};
    };
    EXPECT_EQ(figures(), (std::vector<uint32_t>{300, 300, 13, 300}));
    GuildDonationRequest donation;
    donation.set_id(1);
    EXPECT_EQ(resultOf(324, donation.SerializeAsString(), 325), 0u);
    // The four figures move together through each step: 300 + 10 = 310, then 310 - 20 = 290 for
    // the skill, then 290 - 40 = 250 for the store.
    EXPECT_EQ(figures(), (std::vector<uint32_t>{310, 310, 13, 310}));
    EXPECT_EQ(resultOf(705, training(11, 1), 706), 0u);
    EXPECT_EQ(figures(), (std::vector<uint32_t>{290, 290, 13, 290}));
    GuildShopBuyRequest buy;
    buy.set_itemid(1);
    EXPECT_EQ(resultOf(340, buy.SerializeAsString(), 341), 0u);
    EXPECT_EQ(figures(), (std::vector<uint32_t>{250, 250, 13, 250}));
}

TEST_F(GuildArea, ACreatedGuildListsTheWorldsMembersAfterItsCreator) {
    world_.createdMembers = {person(40, 2), person(41, 3)};
    createElmWith(world_);
    const GuildListNumberAnswer a = current();
    // The creator comes first as president, and the seeded members follow in their order with
    // their own offices. All three count in curnum.
    EXPECT_EQ(membersOf(a), (std::vector<std::string>{"10001:1", "40:2", "41:3"}));
    EXPECT_EQ(a.extra().curnum(), 3u);
}

// The sample role's capacity is its attack, 100: the guild's is 100 + 40,000 + 35,000.
TEST_F(GuildArea, TheOwnGuildsFightingCapacityIsItsMembersSummed) {
    GuildWorld::Member deputy = person(40, 2), elder = person(41, 3);
    // The creator's own share is not seeded here; it comes from the player's world.
    deputy.fightCap = 40000;
    elder.fightCap = 35000;
    world_.createdMembers = {deputy, elder};
    createElmWith(world_);
    const GuildListNumberAnswer a = current();
    EXPECT_EQ(a.extra().fightcapacity(), 75100u);
    ASSERT_GE(a.player().player_size(), 1);
    EXPECT_EQ(a.player().player(0).fight_cap(), 100u);
    const std::vector<Frame> listed = client_->ask(302, common());
    ASSERT_EQ(idsOf(listed), (std::vector<uint16_t>{303}));
    GuildListAnswer list;
    ASSERT_TRUE(list.ParseFromString(listed[0].body));
    // The sum has to be the same in the guild list as in the current-guild answer. The two seeded
    // guilds were given no capacity and tell 0.
    for (const GuildCommonInfo& g : list.info()) EXPECT_EQ(g.fightcapacity(), g.id() == 9001u ? 75100u : 0u) << g.id();
}

TEST_F(GuildArea, TheNewRecordNoticeGoesOutOnRequest) {
    ASSERT_TRUE(server_.pushNotice(412));
    // next is used and not ask, since no request is sent. The set-up's ask already read up to its
    // heartbeat echo, so the notice is the first frame waiting.
    EXPECT_EQ(client_->next().id, 412);
}

}  // namespace
