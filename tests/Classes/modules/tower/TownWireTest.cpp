#include <gtest/gtest.h>

#include <set>

#include "BattleReceiver.h"
#include "CityFixture.h"
#include "LocalGameServer.h"
#include "TransferSceneRequest.pb.h"
#include "comm/Network.h"
#include "game/ServerTool.h"
#include "support/KeptScene.h"
#include "support/OverLocalServer.h"

namespace {

// Posted by the guild hub when an answer would open its screens and it has no parent for them.
constexpr int kNoGuildShown = 1501;

// The town on a real link to the local game server over loopback: what entering sends, the
// other players arriving and leaving, and the transfer's answer.
class TownWire : public OverLocalServer<CityTest> {
protected:
    void TearDown() override {
        receiver_.reset();
        OverLocalServer<CityTest>::TearDown();
    }
    std::set<uint64_t> others() const {
        std::set<uint64_t> ids;
        for (const auto& [id, info] : hub()->getPlayerOthers()->getAllPlayers()) ids.insert(id);
        return ids;
    }
    static SocialWorld::ScenePlayer wanderer(uint64_t id) {
        return {id, "wanderer", {{1, 1000}, {35, static_cast<uint32_t>(kHeroAvatar)}, {41, 20}, {42, 1}}, 1000, 1};
    }

    std::unique_ptr<fightNS::BattleReceiver> receiver_;
};

TEST_F(TownWire, EnteringSendsRaidRecordsAndGuildAtOnceAndTheMailListOnceTheCityIsBuilt) {
    GuildWorld world;
    world.answers = true;
    server_.guild().setWorld(world);
    BusLog log({kNoGuildShown});
    tower()->initTower(layer_);
    // Both go out with the loading, before a frame has run.
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) {
        return s.receivedWithId(49).size() == 1 && s.receivedWithId(304).size() == 1;
    }, 30000));
    EXPECT_FALSE(hub()->sceneLoaded);
    EXPECT_EQ(sent(105), 0u);
    // The mail list waits in the enter-city queue for the built town.
    ASSERT_TRUE(pump([this] { return sent(105) == 1; }));
    EXPECT_TRUE(hub()->sceneLoaded);
    // The guild's answer came back: no guild, and no parent for its screens on entering.
    ASSERT_TRUE(pump([&log] { return log.count(kNoGuildShown) == 1; }));
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(log.count(kNoGuildShown), 1);
    EXPECT_EQ(sent(49), 1u);
    EXPECT_EQ(sent(304), 1u);
    EXPECT_EQ(sent(105), 1u);
    EXPECT_TRUE(tool_->getNetwork()->isConnected());
}

TEST_F(TownWire, PlayersArriveAndLeaveByTheServersNotices) {
    enterTown();
    receiver_ = std::make_unique<fightNS::BattleReceiver>(brains_);
    SocialWorld world = server_.social().world();
    world.entering = {wanderer(30001), wanderer(30002), wanderer(30003)};
    world.leaving = 30002;
    server_.social().setWorld(world);
    ASSERT_TRUE(server_.pushNotice(11));
    ASSERT_TRUE(pump([this] { return others().size() == 3; }));
    EXPECT_EQ(others(), (std::set<uint64_t>{30001, 30002, 30003}));
    for (uint64_t id : {30001, 30002, 30003}) EXPECT_NE(manager_->getEntityById(id), nullptr) << id;

    // Arriving again: nobody is added twice.
    world.entering = {wanderer(30001), wanderer(30004)};
    server_.social().setWorld(world);
    ASSERT_TRUE(server_.pushNotice(11));
    ASSERT_TRUE(pump([this] { return others().size() == 4; }));
    EXPECT_EQ(others(), (std::set<uint64_t>{30001, 30002, 30003, 30004}));

    ASSERT_TRUE(server_.pushNotice(12));
    ASSERT_TRUE(pump([this] { return others().size() == 3; }));
    EXPECT_EQ(others(), (std::set<uint64_t>{30001, 30003, 30004}));
    EXPECT_EQ(manager_->getEntityById(30002), nullptr);
    // Removing one who is gone changes nothing.
    ASSERT_TRUE(server_.pushNotice(12));
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(others(), (std::set<uint64_t>{30001, 30003, 30004}));
}

// The transfer asks for scene 2; the server answers with the result and scene it was given.
// The walk to another town's portal asks the server for the transfer to the character's town
// (13 with that town's scene) on arrival, once; a character without a row asks for nothing.
TEST_F(TownWire, TheTownPortalWalkAsksForTheCharactersTownOnArrival) {
    enterTown();
    BusLog log({919});
    ASSERT_NE(fightNS::RoleMoveToTown::create(hero_, cocos2d::Vec2(250, 200), 201), nullptr);
    ASSERT_TRUE(pump([&log] { return log.count(919) == 1; }));
    ASSERT_TRUE(pump([this] { return sent(13) == 1; }));
    TransferSceneRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(13).front().body));
    EXPECT_EQ(asked.sceneid(), 2u);  // character 201 stands in town 2
    EXPECT_LE(hero_->getPixPosXZ().distance(cocos2d::Vec2(250, 200)), 100.0f + 20.0f);

    fightNS::EnterTowerCallback::getInstance()->clearInuseCallback();
    ASSERT_NE(fightNS::RoleMoveToTown::create(hero_, hero_->getPixPosXZ(), 999), nullptr);  // there already
    ASSERT_TRUE(pump([&log] { return log.count(919) == 2; }));
    flushed();
    EXPECT_EQ(sent(13), 1u);
}

struct TransferCase {
    uint32_t result;
    uint32_t answeredScene;  // 0: the scene asked for
    uint32_t sceneAfter;
};

// The transfer answers (14) that reached the client. The town's own handler has run by then:
// the scene it switched to is kept past the frame, as the test's director does not own it.
struct AnswerCount {
    AnswerCount() { ServerTool::getInstance()->listenMsg(14, handle); }
    ~AnswerCount() { ServerTool::getInstance()->removeMsg(14, handle); }
    void onAnswer(TEvent*) {
        ++count;
        keepTheManagersScene();
    }
    int count = 0;
    TEventHandle<AnswerCount> handle{this, &AnswerCount::onAnswer};
};

class TownTransfer : public TownWire, public testing::WithParamInterface<TransferCase> {
protected:
    // Made once the town's handler listens, so that it hears each answer after it.
    std::unique_ptr<AnswerCount> answers_;
};

TEST_P(TownTransfer, TheAnswerCarriesTheResultAndSceneTheServerWasGiven) {
    const TransferCase& c = GetParam();
    enterTown();
    answers_ = std::make_unique<AnswerCount>();
    TownWorld world;
    world.answersTransfer = true;
    world.transferResult = c.result;
    world.transferScene = c.answeredScene;
    server_.town().setWorld(world);
    TransferSceneRequest request;
    request.set_sceneid(2);
    tool_->send(13, request);
    ASSERT_TRUE(pump([this] { return sent(13) == 1; }));
    TransferSceneRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(13).front().body));
    EXPECT_EQ(asked.sceneid(), 2u);
    ASSERT_TRUE(pump([this] { return answers_->count == 1; }));
    if (c.sceneAfter != static_cast<uint32_t>(kScene)) { EXPECT_TRUE(fightNS::NpcManager::getInstance()->getNpcList().empty()); }
    EXPECT_EQ(player()->getSceneId(), c.sceneAfter);
    if (c.sceneAfter == static_cast<uint32_t>(kScene)) {
        EXPECT_NE(fightNS::TowerMediatorManager::getInstance()->getMediator(0, false), nullptr);
        EXPECT_EQ(fightNS::NpcManager::getInstance()->getNpcList().size(), 3u);
        return;
    }
    // The first town is gone (its building on the new scene is the town tests' concern).
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(0, false), nullptr);
    // Out the way a dropped link leaves, so that no later test's drop goes through this town.
    fightNS::TowerManager::exitTowerBackToLogin();
    keepTheManagersScene();
}

INSTANTIATE_TEST_SUITE_P(Answers, TownTransfer,
                         testing::Values(TransferCase{3, 0, 1},     // refused: the town stays
                                         TransferCase{0, 0, 2},     // the scene asked for
                                         TransferCase{0, 50, 50}));  // sent elsewhere

}  // namespace
