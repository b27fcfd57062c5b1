// The boss waiting city's interface (town 1) over the battle interface's sample layout and a
// local game server: the countdown to a world boss, the creation request shortly before the
// opening with the frame clock paused, a refusal moving the countdown, a boss of another kind,
// the way into the battle, the leave and hide buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "../CityFixture.h"
#include "BossRaidCreateRequest.pb.h"
#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "TransferSceneRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "game/HeldRequests.h"
#include "engine/ControlButton.h"
#include "engine/Sprite.h"
#include "framework/comm/FakeClock.h"
#include "game/PlayerOthers.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/common/WaitUtil.h"
#include "modules/tower/ui/mainCityUI/WaitCityMVC.h"
#include "support/KeptScene.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"
#include "support/TzGuard.h"

namespace {

using fightNS::WaitCityUIMediator;

constexpr int kWaitingCity = 60;
constexpr int kBossMap = 70;
constexpr int kCreate = 597;

// Milliseconds of a day at h:m:s local time, worked out by the C library.
uint64_t localAt(int h, int m, int s) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 1;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return static_cast<uint64_t>(std::mktime(&t)) * 1000;
}

tagWorldBossSet boss(int id, int waitScene, int bossScene, const char* start) {
    tagWorldBossSet b = tableRow<tagWorldBossSet>(id);
    b.waitSceneId = waitScene;
    b.bossSceneId = bossScene;
    std::strncpy(b.startTime, start, sizeof(b.startTime));
    return b;
}

tagMapSet mapRow(int id, int type) {
    tagMapSet m = tableRow<tagMapSet>(id);
    m.type = type;
    return m;
}

// The players 603 names, read while the record is still there.
struct LeftPlayers {
    LeftPlayers() { TMessage::getInstance()->listenMsg(603, handle); }
    ~LeftPlayers() { TMessage::getInstance()->removeMsg(603, handle); }
    void heard(TEvent* event) {
        if (event != nullptr && event->data != nullptr)
            ids.push_back(static_cast<const fightNS::st_OtherPlayerInfo*>(event->data)->getId());
    }
    std::vector<uint64_t> ids;
    TEventHandle<LeftPlayers> handle{this, &LeftPlayers::heard};
};

class WaitCityTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        auto* t = fightNS::GameConfigData::getInstance();
        setRows(t->m_MapSet, {mapRow(1, 0), mapRow(kWaitingCity, 9), mapRow(kBossMap, 5)});
        // Row 2 waits in another town and is never asked for from this one.
        setRows(t->m_WorldBossSet, {boss(2, 61, 71, "20:00:00"), boss(1, kWaitingCity, kBossMap, "20:00:00")});
        setRows(t->m_Chinese, {textRow(514, "Opens in %s"), textRow(544, "Open now")});
        savedClock_ = fightNS::IMapInterFace::gameFrameManager;
        clock_ = std::make_unique<fightNS::GameFrameManager>();
        fightNS::IMapInterFace::gameFrameManager = clock_.get();
        clock_->start();
        me()->setSceneId(kWaitingCity);
        hub()->bossKind = 1;
        hub()->bossId = 1;
        hub()->bossReturnSceneId = 1;
        at(19, 58, 0);
    }
    void TearDown() override {
        fightNS::WaitUtil::stopWaiting();
        hub()->getPlayerOthers()->clear();
        hub()->bossKind = 0;
        hub()->bossId = 0;
        hub()->bossReturnSceneId = 0;
        me()->setSceneId(0);
        // The raid's battle makes the player a member of the boss map; only entering the main
        // city makes it solo again, and no test here does: a later fight would wait on a host.
        me()->setHostType(0);
        me()->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
        PopupServer::TearDown();
        if (keptScene_ != nullptr) keptScene_->release();
        clock_.reset();
        fightNS::IMapInterFace::gameFrameManager = savedClock_;
    }
    static fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }
    static fightNS::PlayerMyself* me() { return hub()->getPlayerMyself(); }
    void at(int h, int m, int s) { wall_.set(localAt(h, m, s)); }
    void later(int seconds) { wall_.advance(seconds * 1000); }

    WaitCityUIMediator* open() {
        auto* city = townScreens()->screen<WaitCityUIMediator>(WaitCityUIMediator::kScreen);
        city->registerTarget(parent_);
        return city;
    }
    // One step of the town's frame clock; nothing while it is paused.
    void tick() { frame(); }
    std::string bossText(WaitCityUIMediator* city) { return labelText(city->getBossLabel()); }
    // The creation requests the server holds once everything sent before is in.
    std::vector<BossRaidCreateRequest> requests() {
        flushed();
        std::vector<BossRaidCreateRequest> out;
        for (size_t i = 0; i < sentCount(kCreate); ++i) out.push_back(sentAt<BossRaidCreateRequest>(kCreate, i));
        return out;
    }
    void refuseWith(uint32_t result) {
        BattleWorld w = server_.battle().world();
        w.bossCreateResult = result;
        server_.battle().setWorld(w);
    }
    // Until the answer to the n-th request is in (the clock runs again or the town is left).
    void waitAnswered() {
        ASSERT_TRUE(pump([this] { return clock_->isRunning() || fightNS::WaitUtil::_layer == nullptr; }));
    }
    static bool spinnerShown() {
        return fightNS::WaitUtil::_layer != nullptr && fightNS::WaitUtil::_layer->getParent() != nullptr;
    }

    // The game's own zone: the device clock reads as the game's, so the cases' times are both.
    TzGuard zone_{"Asia/Shanghai"};
    cocos2d::Scene* keptScene_ = nullptr;
    FakeClock wall_{0};
    std::unique_ptr<fightNS::GameFrameManager> clock_;
    fightNS::GameFrameManager* savedClock_ = nullptr;
};

TEST_F(WaitCityTest, TheViewTakesTheWaitingCityLookOfTheBattleInterface) {
    WaitCityUIMediator* city = open();
    ASSERT_TRUE(city->isVisiable());
    ASSERT_NE(city->getMapConfig(), nullptr);
    const int mapId = city->getMapConfig()->id;
    EXPECT_EQ(mapId, kWaitingCity);
    EXPECT_EQ(city->getOpeningDelay(), 5);
    auto shown = [&](const char* name) { return city->getNamedNode(name)->isVisible(); };
    for (const char* name : {"monster", "skill", "hits", "time_boss"}) EXPECT_FALSE(shown(name)) << name;
    for (const char* name : {"boss_node", "boss_label"}) EXPECT_TRUE(shown(name)) << name;
    auto* leave = dynamic_cast<cocos2d::extension::ControlButton*>(city->getPauseBtn());
    auto* hide = dynamic_cast<cocos2d::extension::ControlButton*>(city->getAutoBtn());
    ASSERT_NE(leave, nullptr);
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(leave->getPreferredSize(), cocos2d::Size(50, 70));
    EXPECT_EQ(hide->getPreferredSize(), cocos2d::Size(81, 71));
    EXPECT_NE(city->getVirtualControl(), nullptr);
    EXPECT_NE(city->getPlayerUI(), nullptr);
    EXPECT_NE(city->getLimitTimer(), nullptr);
    EXPECT_NE(city->getChatStrip(), nullptr);
}

TEST_F(WaitCityTest, TheLeaveAndHideButtonsAreDrawnWithTheirFrames) {
    WaitCityUIMediator* city = open();
    tick();
    if (!render()) GTEST_SKIP() << "no drawing";
    savePicture("waiting_city");
    auto centre = [](cocos2d::Node* node) {
        const cocos2d::Size size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
    };
    // The sheet's colours of "Leave.png" and "HideIcon.png".
    const cocos2d::Vec2 leave = centre(city->getPauseBtn());
    EXPECT_EQ(pixel(static_cast<int>(leave.x), static_cast<int>(leave.y)), cocos2d::Color4B(200, 60, 40, 255));
    const cocos2d::Vec2 hide = centre(city->getAutoBtn());
    EXPECT_EQ(pixel(static_cast<int>(hide.x), static_cast<int>(hide.y)), cocos2d::Color4B(120, 120, 200, 255));
}

TEST_F(WaitCityTest, TheCountdownShowsMinutesAndSecondsWithTheOpeningDelay) {
    struct Case {
        int h, m, s;
        const char* shown;
    };
    // 20:00:00 less the time of day, plus 5 seconds.
    const Case cases[] = {
        {19, 58, 0, "Opens in 02:05"},
        {19, 59, 0, "Opens in 01:05"},
        {19, 0, 0, "Opens in 60:05"},
        {19, 59, 25, "Opens in 00:40"},
        {19, 59, 35, "Opens in 00:30"},
    };
    WaitCityUIMediator* city = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        at(c.h, c.m, c.s);
        tick();
        EXPECT_EQ(bossText(city), c.shown);
        EXPECT_TRUE(clock_->isRunning());
    }
    EXPECT_TRUE(requests().empty());
}

// The opening is a time of the game's clock (UTC+8), as the world boss screen reads it: a device
// in another zone counts down to the same instant.
TEST_F(WaitCityTest, TheCountdownReadsTheGamesClockInEveryZone) {
    // 2026-12-28 11:58:00 UTC, 19:58:00 on the game's clock; no zone keeps summer time then.
    constexpr uint64_t kInstantMs = 1798459080ull * 1000;
    WaitCityUIMediator* city = open();
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York", "Europe/Berlin", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        TzGuard device(zone);
        wall_.set(kInstantMs);
        tick();
        EXPECT_EQ(bossText(city), "Opens in 02:05");
    }
    EXPECT_TRUE(requests().empty());
}

TEST_F(WaitCityTest, BelowThirtySecondsOneRequestGoesOutAndTheCountdownFreezes) {
    server_.battle().setMode(kCreate, BattleAnswers::Mode::Withhold);
    WaitCityUIMediator* city = open();
    at(19, 59, 40);  // 25 seconds left with the delay
    tick();
    EXPECT_EQ(bossText(city), "Opens in 00:25");
    EXPECT_FALSE(clock_->isRunning());
    EXPECT_TRUE(spinnerShown());
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kBossMap));
    later(3);
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(bossText(city), "Opens in 00:25");
    const std::vector<BossRaidCreateRequest> sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type(), 1u);
    EXPECT_EQ(sent[0].id(), 1u);
}

TEST_F(WaitCityTest, ARefusalMovesTheCountdownTenSecondsAndAsksAgainBelowThirty) {
    refuseWith(7);
    WaitCityUIMediator* city = open();
    at(19, 59, 40);
    tick();
    waitAnswered();
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(city->getOpeningDelay(), 15);
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kWaitingCity));
    tick();
    EXPECT_EQ(bossText(city), "Opens in 00:35");
    EXPECT_EQ(requests().size(), 1u);
    later(5);  // 30 left
    tick();
    EXPECT_EQ(bossText(city), "Opens in 00:30");
    EXPECT_EQ(requests().size(), 1u);
    later(1);  // 29 left
    tick();
    EXPECT_EQ(bossText(city), "Opens in 00:29");
    EXPECT_EQ(requests().size(), 2u);
}

// The link drops while the creation request is out: the re-login re-creates nothing for the
// city, so the request is reported at once; the indicator goes and takes touches no more, the
// clock runs again, and the city asks again as after a refusal.
TEST_F(WaitCityTest, ADropWhileTheRequestIsOutEndsTheWaitAndAsksAgainLater) {
    server_.battle().setMode(kCreate, BattleAnswers::Mode::Withhold);
    WaitCityUIMediator* city = open();
    at(19, 59, 40);
    tick();
    ASSERT_TRUE(spinnerShown());
    ASSERT_EQ(requests().size(), 1u);
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    const bool wasInGame = held.inGame();
    held.setInGame(true);
    held.onLinkLost({});  // as the link reports the drop, then 906
    int lost = 1;
    TMessage::getInstance()->sendMsg(906, &lost);
    held.resendAfterRelogin();  // the re-login is done; nothing was kept
    EXPECT_FALSE(spinnerShown());
    EXPECT_FALSE(city->asking());
    EXPECT_TRUE(clock_->isRunning());
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kWaitingCity));
    EXPECT_EQ(city->getOpeningDelay(), 15);
    later(6);  // 29 left with the longer delay
    tick();
    EXPECT_EQ(requests().size(), 2u);
    held.setInGame(wasInGame);
}

// The link itself drops before the creation is answered and the re-login completes: the player
// is told, and the city asks again once the longer delay allows.
TEST_F(WaitCityTest, ACreationCutByADropIsToldAndAskedAgainLater) {
    InGameForADrop inGame;
    LostLinkText text;
    server_.battle().setMode(kCreate, BattleAnswers::Mode::Withhold);
    WaitCityUIMediator* city = open();
    at(19, 59, 40);
    tick();
    ASSERT_EQ(requests().size(), 1u);
    auto pump = [this](auto done) { return await(done); };
    ASSERT_TRUE(dropBeforeTheAnswer(server_, pump));
    EXPECT_EQ(floatingNotice(), kLostLinkText);
    ASSERT_TRUE(reloginCompletes(server_, tool_, pump));
    EXPECT_FALSE(spinnerShown());
    EXPECT_FALSE(city->asking());
    later(6);  // 29 left with the longer delay
    tick();
    EXPECT_EQ(requests().size(), 2u);
}

// The creation spends the player's entry: another frame tick while it is out sends nothing, and
// a refusal, or its report after a drop, asks again once the longer delay allows.
TEST_F(WaitCityTest, AnotherTickWhileTheCreationIsOutSendsNothing) {
    refuseWith(7);
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        server_.battle().setMode(kCreate, firstTapMode(c.after));
        me()->setSceneId(kWaitingCity);
        clock_->start();
        at(19, 59, 40);  // 25 seconds left with the delay
        WaitCityUIMediator* city = open();
        const size_t before = requests().size();
        TMessage::getInstance()->sendMsg(WaitCityUIMediator::kFrameTick);
        ASSERT_EQ(requests().size(), before + 1);
        if (c.after == SecondTapAfter::Refusal) waitAnswered();
        reportIfDropped(c.after, kCreate);
        later(11);  // 24 seconds left with the refusal's delay
        TMessage::getInstance()->sendMsg(WaitCityUIMediator::kFrameTick);
        EXPECT_EQ(requests().size(), before + c.sentAfterTwo);
        if (c.after == SecondTapAfter::Refusal) waitAnswered();
        reportNoAnswer(kCreate, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        EXPECT_FALSE(city->asking());
        townScreens()->releaseMediator(WaitCityUIMediator::kScreen);
    }
}

// The map table is read again while the city is open (its rows freed and made anew): the
// request and the refusal after it still name the waiting city the screen was opened in.
TEST_F(WaitCityTest, ARowReadAgainAfterTheOpeningStillNamesTheWaitingCity) {
    refuseWith(7);
    WaitCityUIMediator* city = nullptr;
    {
        TableRows<tagMapSet> firstRead(fightNS::GameConfigData::getInstance()->m_MapSet,
                                       {mapRow(1, 0), mapRow(kWaitingCity, 9), mapRow(kBossMap, 5)});
        city = open();
    }  // the rows the city was opened with are freed, as a reload frees them
    at(19, 59, 40);
    tick();
    const std::vector<BossRaidCreateRequest> sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id(), 1u);  // the boss whose waiting city this is
    waitAnswered();
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kWaitingCity));
    EXPECT_EQ(city->getOpeningDelay(), 15);
}

TEST_F(WaitCityTest, AtTheOpeningTheTimeUpTextShows) {
    server_.battle().setMode(kCreate, BattleAnswers::Mode::Withhold);
    WaitCityUIMediator* city = open();
    at(20, 0, 5);
    tick();
    EXPECT_EQ(bossText(city), "Open now");
}

TEST_F(WaitCityTest, ABossOfAnotherKindAsksOnTheFirstFrameAndAfterARefusalWaitsTheDelay) {
    hub()->bossKind = 2;
    refuseWith(7);
    WaitCityUIMediator* city = open();
    tick();
    waitAnswered();
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(city->getOpeningDelay(), 15);
    // Asking again every frame would flood the server: 15 seconds pass first.
    later(14);
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(requests().size(), 1u);
    later(1);
    tick();
    waitAnswered();
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_EQ(city->getOpeningDelay(), 25);
}

TEST_F(WaitCityTest, AWorldBossWithoutItsRowAsksAtOnce) {
    hub()->bossId = 99;
    server_.battle().setMode(kCreate, BattleAnswers::Mode::Withhold);
    open();
    tick();
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].id(), 1u);
}

TEST_F(WaitCityTest, AnOpeningTimeThatIsNoClockTimeIsSkipped) {
    auto* t = fightNS::GameConfigData::getInstance();
    setRows(t->m_WorldBossSet, {boss(1, kWaitingCity, kBossMap, "soon")});
    WaitCityUIMediator* city = open();
    const std::string before = bossText(city);
    at(19, 59, 59);
    tick();
    EXPECT_EQ(bossText(city), before);
    EXPECT_TRUE(clock_->isRunning());
    EXPECT_TRUE(requests().empty());
}

TEST_F(WaitCityTest, ACreatedRaidLeavesTheTownForTheBattleScene) {
    // The battle scene replaces the running one; this test's scene must outlive that.
    scene_->retain();
    keptScene_ = scene_;
    open();
    at(19, 59, 35);  // 30 seconds left: not yet
    tick();
    EXPECT_TRUE(requests().empty());
    later(1);
    tick();
    ASSERT_TRUE(pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }));
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(townScreens()->getMediator(WaitCityUIMediator::kScreen, false), nullptr);
    // The battle is the boss raid's: on its map, whose data the battle asks for (605).
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kBossMap));
    ASSERT_TRUE(pump([this] { return sentCount(605) == 1; }));
    EXPECT_EQ(sentCount(86), 0u);
    fightNS::BattleManager::getInstance()->exitBattle();
    // Left on no scene: a later test's link drop must not go through this battle's way out.
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
}

TEST_F(WaitCityTest, TheLeaveButtonAsksForTheReturnTownOnlyWhenOneIsSet) {
    struct Case {
        int returnScene;
        size_t requests;
    };
    const Case cases[] = {{1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.returnScene);
        hub()->bossReturnSceneId = c.returnScene;
        WaitCityUIMediator* city = open();
        const size_t before = sentCount(13);
        press(city->getView(), "onPauseClick");
        flushed();
        ASSERT_EQ(sentCount(13) - before, c.requests);
        if (c.requests == 1) { EXPECT_EQ(sentAt<TransferSceneRequest>(13, before).sceneid(), 1u); }
        townScreens()->releaseAll();
    }
}

TEST_F(WaitCityTest, TheHideButtonTellsEachOtherPlayerLeftThenForgetsThem) {
    for (uint64_t id : {905u, 903u}) {
        auto* info = new fightNS::st_OtherPlayerInfo();
        info->setId(id);
        hub()->getPlayerOthers()->AddPlayer(info);
    }
    WaitCityUIMediator* city = open();
    LeftPlayers left;
    press(city->getView(), "onAutomClick");
    EXPECT_EQ(left.ids, (std::vector<uint64_t>{903, 905}));
    EXPECT_TRUE(hub()->getPlayerOthers()->getAllPlayers().empty());
}

// Built by the town itself on a map of type 9: the right portal stays hidden while the world
// boss is far off.
class WaitCityInTown : public CityTest {
protected:
    void TearDown() override {
        bosses_.reset();
        hub()->bossKind = 0;
        hub()->bossId = 0;
        CityTest::TearDown();
    }
    std::unique_ptr<TableRows<tagWorldBossSet>> bosses_;
};

TEST_F(WaitCityInTown, AFarWorldBossHidesTheRightPortal) {
    writeTownTables(9, kRight);
    bosses_ = std::make_unique<TableRows<tagWorldBossSet>>(fightNS::GameConfigData::getInstance()->m_WorldBossSet,
                                                           std::vector<tagWorldBossSet>{boss(1, kScene, kBossMap, "20:00:00")});
    hub()->bossKind = 1;
    hub()->bossId = 1;
    clock_.set(localAt(19, 58, 0));
    enterTown();
    auto* city = dynamic_cast<WaitCityUIMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(1, false));
    ASSERT_NE(city, nullptr);
    cocos2d::Sprite* portal = tower()->getGoRaidSprite();
    ASSERT_NE(portal, nullptr);
    ASSERT_TRUE(portal->isVisible());
    frame();
    EXPECT_FALSE(portal->isVisible());
}

}  // namespace
