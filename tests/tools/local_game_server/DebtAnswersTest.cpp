// The local game server's debt collection: the own state, the collectors of a guild or of the
// quick-plunder list, the reward and the three record lists, each answered by the next id from
// the world a test sets, the paid plunder attempt that counts and takes its price, and the
// start, prayer, refresh and plunder answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "FrameClient.h"
#include "GuildBeHijackListAnswer.pb.h"
#include "GuildHijackListAnswer.pb.h"
#include "GuildZhuizhaiInfoAnswer.pb.h"
#include "GuildZhuizhaiListAnswer.pb.h"
#include "GuildZhuizhaiListRequest.pb.h"
#include "HijackAnswer.pb.h"
#include "HijackRequest.pb.h"
#include "LocalGameServer.h"
#include "MyBeHijackListAnswer.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "ZhuizhaiRefreshAnswer.pb.h"
#include "ZhuizhaiRequest.pb.h"
#include "ZhuizhaiRewardAnswer.pb.h"

namespace {

// Each test fills a debt world, sends requests and checks both the answers and the world the
// server is left with. Granted actions move counters and may be followed by purse and bag pushes,
// while refused ones must leave the state as it was. Several tests go on from that state, so they
// read the world back before changing a result in it; setting the earlier local copy again would
// undo what the server has counted. The fixture's helpers build collectors and turn a list answer
// into player ids.
class DebtAnswersTest : public LinkedServerTest {
protected:
    static DebtWorld::Collector collector(uint64_t id, uint32_t guild, uint32_t plunderable) {
        DebtWorld::Collector c;
        c.playerid = id;
        c.name = "p" + std::to_string(id);
        c.guildid = guild;
        c.canbehijack = plunderable;
        c.items = {{70001, 3}};
        return c;
    }
    // Returns the ids in the order the server sent them, so the callers check the order too. The
    // answer must also repeat the guild asked for, even when its list is empty.
    std::vector<uint64_t> collectorsOf(uint32_t guild) {
        GuildZhuizhaiListRequest r;
        r.set_guildid(guild);
        const std::vector<Frame> frames = client_->ask(368, r.SerializeAsString());
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{369}));
        GuildZhuizhaiListAnswer a;
        if (!frames.empty()) {
            EXPECT_TRUE(a.ParseFromString(frames[0].body)) << "every required field present";
        }
        EXPECT_EQ(a.guildid(), guild);
        std::vector<uint64_t> ids;
        for (const ZhuizhaiPlayer& p : a.zhuizhaiplayers()) ids.push_back(p.playerid());
        return ids;
    }
};

TEST_F(DebtAnswersTest, TheOwnStateAndTheCollectorsOfAGuildOrOfTheQuickList) {
    DebtWorld w;
    w.caishen = 1;
    w.collecting = 405;
    w.used = {401, 402};
    w.level = 3;
    w.runsLeft = 2;
    w.attemptsLeft = 4;
    w.bought = 1;
    w.starttime = 1000;
    w.freeRefreshes = 0;
    // Collectors 2 and 3 share guild 12 but only 2 can be plundered, and 4 can be plundered in
    // another guild. A filter by guild and a filter by plunderable therefore give different lists,
    // 2 and 3 against 2 and 4.
    w.collectors = {collector(1, 77, 0), collector(2, 12, 1), collector(3, 12, 0), collector(4, 13, 1)};
    server_.debt().setWorld(w);
    const std::vector<Frame> state = client_->ask(366, "");
    ASSERT_EQ(idsOf(state), (std::vector<uint16_t>{367}));
    GuildZhuizhaiInfoAnswer s;
    ASSERT_TRUE(s.ParseFromString(state[0].body));
    EXPECT_EQ(s.result(), 0u);
    EXPECT_EQ(s.caishen(), 1u);
    EXPECT_EQ(s.zhuizhaimachaiid(), 405u);
    ASSERT_EQ(s.usedmachaiid_size(), 2);
    // Reading the second entry shows that the list keeps its order and does not just have the
    // right length.
    EXPECT_EQ(s.usedmachaiid(1), 402u);
    EXPECT_EQ(s.level(), 3u);
    EXPECT_EQ(s.avaliablecount(), 2u);
    EXPECT_EQ(s.avaliablehijackcount(), 4u);
    EXPECT_EQ(s.buycount(), 1u);
    EXPECT_EQ(s.starttime(), 1000u);

    EXPECT_EQ(collectorsOf(12), (std::vector<uint64_t>{2, 3}));
    // Collector 1 cannot be plundered and is still listed, so a guild's list does not filter on
    // that.
    EXPECT_EQ(collectorsOf(77), (std::vector<uint64_t>{1}));
    EXPECT_EQ(collectorsOf(4294967295u), (std::vector<uint64_t>{2, 4}));  // the plunderable ones
    // A guild without collectors is still answered, with an empty list.
    EXPECT_TRUE(collectorsOf(99).empty());
}

TEST_F(DebtAnswersTest, TheRewardAndTheRecordLists) {
    DebtWorld w;
    w.rewardMachai = {405};
    w.rewardGold = 1000;
    w.rewardExp = 300;
    w.rewardItems = {{70001, 50}, {70500, 40}};
    w.plunderedTimes = 2;
    DebtWorld::Plunderer ann;
    ann.name = "Ann";
    ann.lostgold = 100;
    ann.vip = 3;
    w.plunderers = {ann};
    // The last number of each record is the one checked below: 7 comes back as the donation and 4
    // as the plunder count.
    w.guildPlunders = {{2, "Bo", 7}};
    w.plunderingGuilds = {{12, "Elm", 4}};
    server_.debt().setWorld(w);

    const std::vector<Frame> reward = client_->ask(372, "");
    // The reward, then the purse and the bag it paid into.
    ASSERT_EQ(idsOf(reward), (std::vector<uint16_t>{373, 48, 27}));
    ZhuizhaiRewardAnswer r;
    ASSERT_TRUE(r.ParseFromString(reward[0].body));
    EXPECT_EQ(r.machai(0), 405u);
    EXPECT_EQ(r.gold(), 1000u);
    // Item ids and counts travel as two parallel lists, so an item's count is found at the same
    // index as its id.
    ASSERT_EQ(r.itemnum_size(), 2);
    EXPECT_EQ(r.itemid(1), 70500u);
    EXPECT_EQ(r.behijackcount(), 2u);

    const std::vector<Frame> mine = client_->ask(374, "");
    ASSERT_EQ(idsOf(mine), (std::vector<uint16_t>{375}));
    MyBeHijackListAnswer m;
    ASSERT_TRUE(m.ParseFromString(mine[0].body));
    // The plunderer's record is sent as a nested message, whereas the two guild lists below send
    // each column as a list of its own.
    ASSERT_EQ(m.data_size(), 1);
    EXPECT_EQ(m.data(0).name(), "Ann");
    EXPECT_EQ(m.data(0).vip(), 3u);

    const std::vector<Frame> members = client_->ask(376, "");
    ASSERT_EQ(idsOf(members), (std::vector<uint16_t>{377}));
    GuildHijackListAnswer g;
    ASSERT_TRUE(g.ParseFromString(members[0].body));
    ASSERT_EQ(g.playername_size(), 1);
    EXPECT_EQ(g.donate(0), 7u);

    const std::vector<Frame> guilds = client_->ask(378, "");
    ASSERT_EQ(idsOf(guilds), (std::vector<uint16_t>{379}));
    GuildBeHijackListAnswer b;
    ASSERT_TRUE(b.ParseFromString(guilds[0].body));
    ASSERT_EQ(b.guildname_size(), 1);
    EXPECT_EQ(b.hijackcount(0), 4u);
}

TEST_F(DebtAnswersTest, ABoughtAttemptCountsAndTakesItsDiamondsARefusedOneNothing) {
    DebtWorld w;
    w.attemptsLeft = 0;
    w.bought = 2;
    // Lower than the 50 diamonds the role is given, so the purchase can be paid and leaves 50 - 20
    // = 30.
    w.buyPrice = 20;
    server_.debt().setWorld(w);
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[38] = 50;
    server_.playerWorld().setWorld(player);

    const std::vector<Frame> bought = client_->ask(386, "");
    ASSERT_EQ(idsOf(bought), (std::vector<uint16_t>{387, 48}));
    CommonAnswer ok;
    ASSERT_TRUE(ok.ParseFromString(bought[0].body));
    EXPECT_EQ(ok.result(), 0u);
    PlayerAttrByIdAnswer purse;
    ASSERT_TRUE(purse.ParseFromString(bought[1].body));
    // The push names the diamonds alone, since buying an attempt does not touch the gold.
    ASSERT_EQ(purse.attr_size(), 1);
    EXPECT_EQ(purse.attr(0).id(), 38u);
    EXPECT_EQ(purse.attr(0).value(), 30u);
    EXPECT_EQ(server_.debt().world().bought, 3u);
    // No attempts were left, so the one now there is the one bought; the count of purchases goes
    // from 2 to 3 with it.
    EXPECT_EQ(server_.debt().world().attemptsLeft, 1u);

    // Takes the server's state after the purchase. The old copy still says 2 bought and would
    // break the check on 3 below.
    w = server_.debt().world();
    w.buyResult = 12;
    server_.debt().setWorld(w);
    const std::vector<Frame> refused = client_->ask(386, "");
    // The refusal is answered without a purse push, so no diamonds are reported as taken.
    ASSERT_EQ(idsOf(refused), (std::vector<uint16_t>{387}));
    EXPECT_EQ(server_.debt().world().bought, 3u);

    // The whole request is silenced, which differs from a refusal: the client gets no frame, not
    // even one with a result.
    server_.debt().setMode(366, AnswerMode::Withhold);
    EXPECT_TRUE(client_->ask(366, "").empty());
    // The neighbours are not this area's (388 is the boss helpers' cool-downs, the battle area's).
    for (uint16_t other : {365, 367, 371, 383, 385}) EXPECT_TRUE(client_->ask(other, "").empty()) << other;
}

TEST_F(DebtAnswersTest, AStartAPrayerAndARefreshChangeTheOwnStateOnlyWhenGranted) {
    DebtWorld w;
    w.runsLeft = 2;
    w.level = 4;
    w.freeRefreshes = 1;
    server_.debt().setWorld(w);
    ZhuizhaiRequest start;
    start.set_level(4);
    // The start is told by this id turning up as the one being collected, and by the runs left
    // going from 2 to 1.
    start.set_machai(101002);
    start.set_fightcap(1);
    start.set_machailv(1);
    start.set_machaistar(1);
    start.set_machaiquality(0);
    ASSERT_EQ(idsOf(client_->ask(370, start.SerializeAsString())), (std::vector<uint16_t>{371}));
    EXPECT_EQ(server_.debt().world().collecting, 101002u);
    EXPECT_EQ(server_.debt().world().runsLeft, 1u);
    ASSERT_EQ(idsOf(client_->ask(380, "")), (std::vector<uint16_t>{381}));
    // The field was left unset in the world above, so the prayer is what turned it to 1.
    EXPECT_EQ(server_.debt().world().caishen, 1u);
    // One level up, then no further than the top client; the free refresh is used once.
    for (uint32_t expected : {5u, 5u}) {
        const std::vector<Frame> frames = client_->ask(382, "");
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{383}));
        ZhuizhaiRefreshAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        // The level starts at 4, so the first refresh gives 5 and the second is still answered but
        // stays at 5.
        EXPECT_EQ(a.level(), expected);
    }
    // Two refreshes were granted with one free one at hand, and the count stops at 0. It is
    // unsigned, so going below would wrap to a huge number.
    EXPECT_EQ(server_.debt().world().freeRefreshes, 0u);

    w = server_.debt().world();
    w.startResult = 3;
    w.refreshResult = 4;
    // Set far from the current 5, so a refused refresh that took the level over anyway would be
    // noticed.
    w.refreshedLevel = 1;
    server_.debt().setWorld(w);
    // A different id from the one already running, or a refused start that was carried out would
    // leave no trace in the world.
    start.set_machai(101003);
    const std::vector<Frame> refused = client_->ask(370, start.SerializeAsString());
    CommonAnswer a;
    ASSERT_FALSE(refused.empty());
    ASSERT_TRUE(a.ParseFromString(refused[0].body));
    EXPECT_EQ(a.result(), 3u);
    EXPECT_EQ(server_.debt().world().collecting, 101002u);
    // The answer is not looked at here; the check is that the refused refresh leaves the level
    // alone.
    client_->ask(382, "");
    EXPECT_EQ(server_.debt().world().level, 5u);
}

TEST_F(DebtAnswersTest, APlunderNamesBothHenchmenAndSendsTheItemListsAsSet) {
    DebtWorld w;
    w.attemptsLeft = 3;
    w.collectors = {collector(4321, 88, 1)};
    // The plundered player's henchman comes from the collector's entry in the world, while the
    // request names the attacker's. They come back as the second and the first.
    w.collectors[0].machaiid = 103001;
    // A result of 1 still counts as a plunder carried out: it uses an attempt and pays. The 25 set
    // further down is a refusal, so a result other than 0 is not by itself one.
    w.hijackResult = 1;
    w.hijackGold = 700;
    w.hijackItemIds = {70001, 70002};
    // Shorter than the list of ids on purpose of the check below: the server sends two ids and one
    // count as they are, without filling up or cutting either list.
    w.hijackItemCounts = {5};
    server_.debt().setWorld(w);
    HijackRequest r;
    r.set_playerid(4321);
    r.set_machai(101001);
    const std::vector<Frame> frames = client_->ask(384, r.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{385, 48, 27}));
    HijackAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body)) << "every required field present";
    EXPECT_EQ(a.result(), 1u);
    EXPECT_EQ(a.machai1().id(), 101001u);
    EXPECT_EQ(a.machai2().id(), 103001u);
    EXPECT_EQ(a.gold(), 700u);
    EXPECT_EQ(a.itemid_size(), 2);
    EXPECT_EQ(a.itemnum_size(), 1);
    EXPECT_EQ(server_.debt().world().attemptsLeft, 2u);
    // The henchman sent out is added to the used ones, which were empty before.
    EXPECT_EQ(server_.debt().world().used, (std::vector<uint32_t>{101001}));
    // A refusal uses no attempt.
    w = server_.debt().world();
    // The same request is sent again, so the result alone decides whether an attempt goes: 3
    // became 2 after the first plunder and stays 2 now.
    w.hijackResult = 25;
    server_.debt().setWorld(w);
    client_->ask(384, r.SerializeAsString());
    EXPECT_EQ(server_.debt().world().attemptsLeft, 2u);
}

}  // namespace
