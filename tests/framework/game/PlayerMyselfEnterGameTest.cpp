// Entering the game and the attribute answer over loopback: what the own player stores, posts
// and sends, checked through what the local game server receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonRequest.pb.h"
#include "EnterGameRequest.pb.h"
#include "FightInfoNotify.pb.h"
#include "JewelryHoleListRequest.pb.h"
#include "ListBagRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "WingGetRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "framework/game/LinkFixture.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"

namespace {

using fightNS::GameServerData;
using fightNS::PlayerMyself;

// Records local messages of the given ids, in order.
class LocalBus {
public:
    // handle_ is built by its default initialiser before this body runs, so it is ready when
    // listenMsg gets it, although it is declared last.
    explicit LocalBus(std::vector<int> ids) : ids_(std::move(ids)) {
        for (int id : ids_) TMessage::getInstance()->listenMsg(id, handle_);
    }
    // The ids are kept for this: the handle points into this object, so it is taken off the bus
    // under each id before the recorder goes, or a later post would call a dead object.
    ~LocalBus() {
        for (int id : ids_) TMessage::getInstance()->removeMsg(id, handle_);
    }
    // getType writes the id into its argument. There is one entry per post, so a message posted
    // twice shows twice, as 653 does in the attribute test.
    void on(TEvent* e) {
        int id = 0;
        e->getType(id);
        seen.push_back(id);
    }
    std::vector<int> seen;

private:
    std::vector<int> ids_;
    TEventHandle<LocalBus> handle_{this, &LocalBus::on};
};

// Tests enter through loginAndEnter and then compare two sides: what the own player holds here and
// what server_ recorded as received. The player is shared by the tests, so one that needs a known
// earlier value sets it itself.
class EnterGame : public LinkFixture {
protected:
    PlayerMyself* player() { return GameServerData::getInstance()->getPlayerMyself(); }

    // The answers are listened for before the connection is made, or an early one could pass
    // unseen. The helper returns once answer 10 has been dispatched, whatever its result, so a
    // refused entry passes here too. An ASSERT that fails in here leaves only this helper, and the
    // calling test runs on.
    void loginAndEnter(uint64_t role) {
        BusRecorder bus;
        DispatchRecorder answers;
        answers.listen(2);
        answers.listen(10);
        connectAndLogin(bus, answers);
        EnterGameRequest request;
        request.set_playerid(role);
        request.set_platform(1);
        request.set_ad_channel(1);
        request.set_open_id("raw");
        request.set_channel("");
        ASSERT_GT(tool_->send(9, request), 0);
        ASSERT_TRUE(pump([&] { return !answers.withId(10).empty(); })) << "no enter-game answer";
    }

    // The ids the server received after the enter-game request, heartbeats left out.
    std::vector<uint16_t> afterEnter() const {
        std::vector<uint16_t> ids;
        bool entered = false;
        for (const auto& r : server_.received()) {
            // Request 9 turns the recording on and is itself left out, and so is what the login
            // sent before it.
            if (r.id == 9) entered = true;
            else if (entered && r.id != 0) ids.push_back(r.id);
        }
        return ids;
    }

    // nth counts from 0 in order of arrival. If fewer frames came, a default message is returned,
    // so an expected 0 does not show that the request arrived; the list of ids has to show that.
    // The partial parse accepts a body whose required fields are not all set.
    template <class M>
    M bodyOf(uint16_t id, size_t nth = 0) const {
        M m;
        const auto frames = server_.receivedWithId(id);
        if (nth < frames.size()) m.ParsePartialFromString(frames[nth].body);
        return m;
    }
};

}  // namespace

// The arena's fight notice (355) without an opponent asks for the player's own detail: 356, a
// request that carries nothing. A notice naming an opponent, or a refused one, asks for none.
TEST_F(EnterGame, AFightNoticeWithoutAnOpponentAsksForTheOwnDetail) {
    loginAndEnter(10001);
    // The refused notice has opponent 0 too, which would ask if its result were 0, so the result
    // counts as well as the opponent.
    const struct {
        const char* name;
        uint32_t result;
        uint64_t opponent;
        size_t asked;  // 356 requests after the notice
    } cases[] = {{"anOpponent", 0, 20002, 0}, {"refused", 5, 0, 0}, {"noOpponent", 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // server_ keeps the frames of the earlier cases, so both counts are taken anew and judged
        // by their growth.
        const size_t before = server_.receivedWithId(356).size();
        const size_t markers = server_.receivedWithId(65000).size();
        FightInfoNotify n;
        n.set_result(c.result);
        n.set_playerid(c.opponent);
        n.set_status(1);
        // This hands the notice to the handlers on this side, as if the server had sent it;
        // tool_->send below goes the other way, to the server.
        ServerTool::getInstance()->sendMsg(355, &n);
        // Everything sent before the marker has arrived once it has.
        CommonRequest marker;
        ASSERT_GT(tool_->send(65000, marker), 0);
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(65000).size() > markers; }));
        const auto asked = server_.receivedWithId(356);
        ASSERT_EQ(asked.size(), before + c.asked);
        if (c.asked == 1) { EXPECT_TRUE(asked.back().body.empty()); }
    }
    // The notice with an opponent queued its enter-city callback: run, it hands the queue on.
    fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(0);
    EXPECT_TRUE(fightNS::EnterTowerCallback::getInstance()->entries().empty());
}

TEST_F(EnterGame, StoresTheAnswerPostsFourAndAsksInOrder) {
    PlayerWorld world;
    // Read back below: 41 is the level, 42 the job, 37 the gold. Attribute 32 holds scene 5,
    // unlike sceneId, so the check can tell which of the two was kept.
    world.attrs = {{41, 12}, {42, 2}, {37, 777}, {32, 5}, {70, 9}};
    world.sceneId = 1002;
    world.posx = 321;
    world.posy = 654;
    world.createTime = 1690000000;
    // Zeros are dropped: of these four steps 3 and 8 reach the guide set.
    world.guideSteps = {0, 3, 0, 8};
    server_.playerWorld().setWorld(world);
    LocalBus bus({4});
    loginAndEnter(10001);
    // 792 is the last request at this level, so once it is in, the ten before it are in too.
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(792).size() == 1; }));

    EXPECT_EQ(bus.seen, std::vector<int>{4});
    EXPECT_EQ(player()->getId(), 10001u);
    EXPECT_EQ(player()->getName(), "role10001");
    EXPECT_EQ(player()->getLevel(), 12u);
    EXPECT_EQ(player()->getJob(), 2u);
    EXPECT_EQ(player()->getGold(), 777u);
    EXPECT_EQ(player()->getSceneId(), 1002u);  // the answer's scene replaces attribute 32
    EXPECT_EQ(player()->getPosX(), 321u);
    EXPECT_EQ(player()->getPosY(), 654u);
    EXPECT_EQ(player()->m_createTime, 1690000000u);
    EXPECT_EQ(player()->getGuideInfo(), (std::set<uint32_t>{3, 8}));
    const uint64_t now = fightNS::ServerTimeManager::getInstance()->getNowTimeSec();
    // The subtraction is unsigned: an entry time later than now would wrap to a huge number and
    // fail as well, so the time is bounded on both sides.
    EXPECT_LE(now - player()->m_enterGameTime, 2u);

    // UISet row 29 asks for level 1000: no VIP requests.
    const std::vector<uint16_t> ids = afterEnter();
    // Cut to the eleven ids expected. The min keeps a shorter list from being read past its end,
    // so that it fails in the comparison instead.
    const std::vector<uint16_t> first(ids.begin(), ids.begin() + std::min<size_t>(ids.size(), 11));
    EXPECT_EQ(first, (std::vector<uint16_t>{90, 26, 145, 274, 293, 243, 26, 26, 619, 783, 792}));
    EXPECT_TRUE(server_.receivedWithId(352).empty());
    EXPECT_TRUE(server_.receivedWithId(190).empty());
    // 26 stands in the list three times, at places 2, 7 and 8; the bag type tells the three apart,
    // in that order.
    EXPECT_EQ(bodyOf<ListBagRequest>(26, 0).bagtype(), 4u);
    EXPECT_EQ(bodyOf<ListBagRequest>(26, 1).bagtype(), 1u);
    EXPECT_EQ(bodyOf<ListBagRequest>(26, 2).bagtype(), 12u);
    EXPECT_EQ(bodyOf<WingGetRequest>(145).playerid(), 0u);
    EXPECT_EQ(bodyOf<JewelryHoleListRequest>(619).position(), 255u);
}

TEST_F(EnterGame, AboveTheVipFunctionsLevelAsksForTheVipDataLast) {
    tagUISet vip = tableRow<tagUISet>(29);
    // One below the level of 12 given here: the level must be above openLevel, and the next test
    // shows that reaching it is not enough.
    vip.openLevel = 11;
    TableRows<tagUISet> rows(fightNS::GameConfigData::getInstance()->m_UISet, {vip});
    PlayerWorld world;
    world.attrs = {{41, 12}};
    server_.playerWorld().setWorld(world);
    loginAndEnter(10001);
    // 190 is the later of the two VIP requests, so 352 has arrived by then.
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(190).size() == 1; }));
    const std::vector<uint16_t> ids = afterEnter();
    // Ends the test before ids[12] is read from a list that is too short.
    ASSERT_GE(ids.size(), 13u);
    EXPECT_EQ(ids[10], 792);
    EXPECT_EQ(ids[11], 352);
    EXPECT_EQ(ids[12], 190);
}

TEST_F(EnterGame, AtTheVipFunctionsLevelExactlyNoVipData) {
    tagUISet vip = tableRow<tagUISet>(29);
    vip.openLevel = 12;
    TableRows<tagUISet> rows(fightNS::GameConfigData::getInstance()->m_UISet, {vip});
    PlayerWorld world;
    world.attrs = {{41, 12}};
    server_.playerWorld().setWorld(world);
    loginAndEnter(10001);
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(792).size() == 1; }));
    // A request that must not come cannot be waited for, so ten more steps give one sent after 792
    // time to arrive.
    for (int i = 0; i < 10; ++i) step();
    EXPECT_TRUE(server_.receivedWithId(352).empty());
}

// The table store lacks the VIP functions' row: the entry ends as usual without VIP data and
// the row is named once.
TEST_F(EnterGame, WithoutTheVipFunctionsRowEntersAndAsksNoVipData) {
    // Row 28 keeps the table from being empty: the case is a missing row, not a missing table.
    TableRows<tagUISet> rows(fightNS::GameConfigData::getInstance()->m_UISet, {tableRow<tagUISet>(28)});
    PlayerWorld world;
    world.attrs = {{41, 12}};
    server_.playerWorld().setWorld(world);
    ::testing::internal::CaptureStderr();
    loginAndEnter(10001);
    // Kept rather than asserted here: an ASSERT that left the test now would leave stderr
    // captured. The log is fetched first and the result judged after that.
    const bool entered = pump([&] { return server_.receivedWithId(792).size() == 1; });
    for (int i = 0; i < 10; ++i) step();
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(entered);
    EXPECT_TRUE(server_.receivedWithId(352).empty());
    EXPECT_EQ(player()->getLevel(), 12u);
    EXPECT_NE(log.find("no UISet row 29"), std::string::npos) << log;
}

TEST_F(EnterGame, ARefusedAnswerChangesAndSendsNothing) {
    // The id and level differ from what an accepted entry would store, 10001 for the id, so a
    // change would show.
    player()->setId(777);
    player()->setAttr(41, 3);
    server_.setEnterGameResult(7);
    LocalBus bus({4});
    loginAndEnter(10001);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_TRUE(afterEnter().empty());
    EXPECT_TRUE(bus.seen.empty());
    EXPECT_EQ(player()->getId(), 777u);
    EXPECT_EQ(player()->getLevel(), 3u);
    server_.setEnterGameResult(0);
}

TEST_F(EnterGame, AFailedReconnectZeroesTheEnterGameTime) {
    // 906 carries an int by address: 0 leaves the time at 99, 1 zeroes it. The checks can follow
    // at once because the handler runs inside sendMsg.
    player()->m_enterGameTime = 99;
    int ok = 0;
    TMessage::getInstance()->sendMsg(906, &ok);
    EXPECT_EQ(player()->m_enterGameTime, 99u);
    int failed = 1;
    TMessage::getInstance()->sendMsg(906, &failed);
    EXPECT_EQ(player()->m_enterGameTime, 0u);
}

TEST_F(EnterGame, AttributeAnswerStoresPostsAndRebindsTheSkills) {
    loginAndEnter(10001);
    // Listening starts after the entry, so the posts of the entry itself are not recorded.
    LocalBus bus({629, 653, 630, 374, 375, 900});
    PlayerAttrByIdAnswer a;
    a.set_result(0);
    a.set_playerid(10001);
    // The order matters, since the posts are compared in sequence. 45.7 shows that the strength is
    // cut to 45, not rounded to 46.
    const std::vector<std::pair<uint32_t, float>> attrs = {{47, 3}, {50, 1}, {31, 2}, {39, 45.7f}, {37, 10}, {38, 20}, {63, 5}, {66, 1}};
    for (const auto& [id, v] : attrs) {
        PlayerAttr* p = a.add_attr();
        p->set_id(id);
        p->set_value(v);
    }
    // Counted before the answer goes out, so that a 744 from the entry is not taken for the one
    // the answer causes.
    const size_t before = server_.receivedWithId(744).size();
    ASSERT_TRUE(server_.sendMessage(48, a));
    // 900 closes the answer's posts, so the list is whole once it is the last one seen.
    ASSERT_TRUE(pump([&] { return !bus.seen.empty() && bus.seen.back() == 900; }));
    EXPECT_EQ(bus.seen, (std::vector<int>{629, 653, 653, 630, 374, 375, 900}));
    EXPECT_EQ(player()->getTitleId(), 3u);
    EXPECT_EQ(player()->getVipLevel(), 2u);
    EXPECT_EQ(fightNS::GlobalScheduler::getInstance()->getStrength(), 45);
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(744).size() == before + 1; })) << "renown sends 744";
}

TEST_F(EnterGame, AnotherPlayersAttributeAnswerChangesNothingHere) {
    loginAndEnter(10001);
    // The answer offers this amount plus 1000, so storing it would show.
    const uint32_t gold = player()->getGold();
    LocalBus bus({374, 900});
    PlayerAttrByIdAnswer a;
    a.set_result(0);
    a.set_playerid(555);
    PlayerAttr* p = a.add_attr();
    p->set_id(37);
    p->set_value(gold + 1000.0f);
    ASSERT_TRUE(server_.sendMessage(48, a));
    for (int i = 0; i < 20; ++i) step();
    EXPECT_TRUE(bus.seen.empty());
    EXPECT_EQ(player()->getGold(), gold);
}

TEST_F(EnterGame, ADamagedQuestListReachesNoModelAWholeOneReplacesTheList) {
    std::vector<tagQuestSet> quests = {tableRow<tagQuestSet>(1), tableRow<tagQuestSet>(2)};
    // Type 1 makes quest 1 the main line. Its triple is id, state and progress, so {1, 2, 5} ends
    // as main quest 1, state 2, progress 5.
    quests[0].questType = 1;
    TableRows<tagQuestSet> rows(fightNS::GameConfigData::getInstance()->m_QuestSet, quests);
    PlayerWorld world;
    world.quests = {{1, 2, 5}, {2, 0, 0}};
    server_.playerWorld().setWorld(world);
    server_.playerWorld().setMode(90, PlayerWorldAnswers::Mode::Damage);
    // Still in place after the damaged answer, this entry shows that no part of that answer was
    // stored.
    player()->m_quests = {{99, 9, 9}};
    loginAndEnter(10001);
    // The entry goes on to its last request even though the answer to 90 is damaged.
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(792).size() == 1; }));
    for (int i = 0; i < 10; ++i) step();
    ASSERT_EQ(player()->m_quests.size(), 1u);
    EXPECT_EQ(player()->m_quests[0].id, 99);

    server_.playerWorld().setMode(90, PlayerWorldAnswers::Mode::Normal);
    CommonRequest again;
    ASSERT_GT(tool_->send(90, again), 0);
    ASSERT_TRUE(pump([&] { return player()->m_quests.size() == 2; }));
    EXPECT_EQ(player()->m_mainQuestId, 1);
    EXPECT_EQ(player()->m_mainQuestState, 2);
    EXPECT_EQ(player()->m_mainQuestProgress, 5);
}
