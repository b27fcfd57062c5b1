// The sample solo stage played to its end with the battle interface open and logged in to a
// local game server on loopback: the script's win (619) reaches the interface's outcome,
// which opens the result screen on the interface's "settle" anchor; the screen's record (437)
// and reward request (82) reach the server and its answer (83) fills the screen. The stage's
// elite twin won offers the elite stage it unlocks, whose detail its button opens.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FightCheckData.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "comm/GLProgramCreator.h"
#include "core/GameSceneManage.h"
#include "engine/GLContext.h"
#include "engine/Label.h"
#include "game/AutoLoginManager.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "Classes/modules/battle/ui/SettlementFixture.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/ui/BattleSceneController.h"
#include "modules/battle/ui/SettlementMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "support/TestPaths.h"

namespace {

class StageEnd : public SettlementTest {
protected:
    bool ownStage() const override { return false; }
    void SetUp() override {
        // The map's programs exist before the sample map is built.
        if (cocos2d::GLContext::getInstance()->isAvailable()) {
            cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestBinaryDir()) + "/sample_data/", false);
            GLProgramCreator::init();
        }
        SettlementTest::SetUp();
        if (HasFatalFailure()) return;
        fightNS::EntityJudge* j = hero_->m_judge;
        j->m_attack = 210;
        j->m_defence = 55;
        j->m_dodge = 7;
        j->m_crit = 9;
        hero_->setPixPosXZ(300, 280);
        hud_ = openHud({});
        ASSERT_NE(hud_, nullptr);
    }
    void TearDown() override {
        fightNS::ShowBossWarn::stopBossWarn();
        SettlementTest::TearDown();
        if (view_ != nullptr) cocos2d::Director::getInstance()->setOpenGLView(nullptr);
    }
    static std::string text(cocos2d::Node* node) {
        auto* label = dynamic_cast<cocos2d::Label*>(node);
        return label ? label->getString() : "<none>";
    }
    // The stage script run to its win; the result screen it opened, or null.
    fightNS::SettlementMediator* win() {
        run("stage2");
        if (!running()) return nullptr;
        return beatTheWave();
    }
    // The running stage's raiders killed, its win awaited; the result screen it opened, or null.
    fightNS::SettlementMediator* beatTheWave() {
        for (uint64_t id : {7101u, 7102u}) {
            fightNS::Entity* raider = manager_->getEntityById(id);
            if (raider == nullptr) return nullptr;
            kill(raider);
        }
        for (int i = 0; i < 600 && heardCount(619) == 0; ++i) frame();
        if (heardCount(619) != 1) return nullptr;
        return static_cast<fightNS::SettlementMediator*>(
            fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::SettlementMediator::kScreen, false));
    }
    fightNS::BattleSceneMediator* hud_ = nullptr;
};

TEST_F(StageEnd, TheScriptsWinOpensTheResultScreenWhoseRewardComesFromTheServer) {
    ResultWorld reward;
    reward.exp = 75;
    reward.gold = 410;
    reward.items = {{70010, 3}};
    server_.results().setWorld(reward);
    auto* controller = static_cast<fightNS::BattleSceneController*>(hud_->getControler());
    ASSERT_NE(controller->getOutcome(), nullptr) << "the interface owns the battle's outcome";

    run("stage2");
    ASSERT_TRUE(running());
    for (uint64_t id : {7101u, 7102u}) {
        fightNS::Entity* raider = manager_->getEntityById(id);
        ASSERT_NE(raider, nullptr) << id;
        kill(raider);
    }
    for (int i = 0; i < 600 && heardCount(619) == 0; ++i) frame();
    ASSERT_EQ(heardCount(619), 1);

    auto* screen = static_cast<fightNS::SettlementMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::SettlementMediator::kScreen, false));
    ASSERT_NE(screen, nullptr) << "the win opened no result screen";
    EXPECT_EQ(screen->getView()->getParent(), hud_->getNamedNode("settle"));
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(26, false), nullptr);

    ASSERT_TRUE(waitSent(82, 1));
    EXPECT_EQ(sent(437), 1u);
    EXPECT_EQ(sent(82), 1u);
    RaidGetRewardRequest request = lastSent<RaidGetRewardRequest>(82);
    EXPECT_EQ(request.raid(), 3002u);
    // Won unhurt within a few seconds: at least 80.5 points, three stars.
    EXPECT_EQ(request.score(), 3u);
    ASSERT_EQ(request.attr_size(), 5);
    const uint32_t ids[5] = {1, 2, 3, 7, 8};
    const float values[5] = {1000, 210, 55, 7, 9};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(request.attr(i).id(), ids[i]) << i;
        EXPECT_FLOAT_EQ(request.attr(i).value(), values[i]) << i;
    }

    // The answer (83) is followed by the stage record request (49); the amounts count up once
    // the screen's timeline has ended.
    ASSERT_TRUE(pump([this] { return sent(49) >= 1; }));
    for (int i = 0; i < 40 && !screen->controller()->aniFinished(); ++i) frame(0.05f);
    EXPECT_TRUE(screen->controller()->aniFinished());
    frames(60, 0.05f);
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_EQ(text(screen->node("value1")), "+75");
    EXPECT_EQ(text(screen->node("value2")), "+410");
    EXPECT_TRUE(screen->node("icon1")->isVisible());
    EXPECT_FALSE(screen->node("icon2")->isVisible());
    EXPECT_EQ(text(screen->node("num1")), "x3");
    for (const char* star : {"star_node1", "star_node2", "star_node3"})
        EXPECT_TRUE(screen->node(star)->isVisible()) << star;
}

// The link drops as the stage is won: the reconnect dialog is up when the win opens the result
// screen, whose reward ask (82) waits for the link. The reconnect confirmed before or after the
// win, the re-login enters the game with the player in the city (the server's enter-game
// scene); the battle is not made anew, the result screen stays on its stage, the reward is asked
// once, on the new link, and its answer fills the screen.
tagChinese lostText() {
    tagChinese r = tableRow<tagChinese>(fightNS::RequestLock::kNoAnswerText);
    std::strncpy(r.text, "The link was lost", sizeof(r.text) - 1);
    return r;
}

// The text of the floating notice, when it shows.
std::string noticeShown() {
    GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    if (notice == nullptr || !notice->isVisible()) return "";
    auto* desc = dynamic_cast<cocos2d::Label*>(notice->getRegisterNodeByName("desc"));
    return desc != nullptr ? desc->getString() : "";
}

struct DropAtTheWinCase {
    const char* name;
    bool confirmedWhileFought;
};

void PrintTo(const DropAtTheWinCase& c, std::ostream* os) { *os << c.name; }

class StageWonAcrossADrop : public StageEnd, public ::testing::WithParamInterface<DropAtTheWinCase> {
protected:
    void SetUp() override {
        StageEnd::SetUp();
        if (HasFatalFailure()) return;
        wasInGame_ = held().inGame();
        held().dropAll("a test of its own");
        held().setInGame(true);
    }
    void TearDown() override {
        bus_.onNetConnect = nullptr;
        held().dropAll("the test ends");
        held().setInGame(wasInGame_);
        fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
        StageEnd::TearDown();
    }
    static fightNS::HeldRequests& held() { return fightNS::HeldRequests::instance(); }
    fightNS::BattleSceneController* controller() const {
        return static_cast<fightNS::BattleSceneController*>(hud_->getControler());
    }
    // The reconnect confirmed with the connecting screen made unbound: the test connects and
    // starts the re-login itself, as the screen would.
    void confirm() {
        fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::BattleSceneController::kConnecting, true);
        controller()->reconnectCertain(nullptr);
    }
    bool wasInGame_ = false;
};

TEST_P(StageWonAcrossADrop, KeepsItsResultScreenAndAsksTheRewardOnce) {
    const DropAtTheWinCase& c = GetParam();
    ResultWorld reward;
    reward.exp = 75;
    reward.gold = 410;
    server_.results().setWorld(reward);
    const int sceneBefore = GameSceneManage::getInstance()->getCurrentSceneId();

    run("stage2");
    ASSERT_TRUE(running());
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return controller()->isReconnectShown(); })) << "the drop showed no reconnect dialog";
    if (c.confirmedWhileFought) confirm();
    fightNS::SettlementMediator* screen = beatTheWave();
    ASSERT_NE(screen, nullptr) << "the won wave opened no result screen";
    fightNS::BattleMediatorManager* screens = fightNS::BattleMediatorManager::getInstance();
    EXPECT_TRUE(held().keeps(82)) << "the reward ask waits for the link";
    if (!c.confirmedWhileFought) confirm();

    bus_.onNetConnect = [] { fightNS::AutoLoginManager::getInstance()->initMsgHandle(); };
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins >= 1; })) << "no re-login";
    const bool answered = waitAnswer(83, 1);
    for (int i = 0; i < 10; ++i) frame(0.05f);
    // Read again: a battle left behind takes its screens with it.
    ASSERT_EQ(screens->getMediator(fightNS::SettlementMediator::kScreen, false), screen) << "the result screen is gone";
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), sceneBefore) << "the re-login left the battle";
    EXPECT_EQ(server_.receivedWithId(51).size(), 0u) << "the won stage was made anew";
    EXPECT_EQ(player()->getSceneId(), static_cast<uint32_t>(kSampleStage)) << "the result screen's stage";
    ASSERT_TRUE(answered) << "no reward answer";
    const auto asked = server_.receivedWithId(82);
    ASSERT_EQ(asked.size(), 1u) << "the reward is asked once";
    EXPECT_EQ(asked.front().connection, 2);
    for (int i = 0; i < 40 && !screen->controller()->aniFinished(); ++i) frame(0.05f);
    frames(60, 0.05f);
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_EQ(text(screen->node("value1")), "+75");
    EXPECT_EQ(text(screen->node("value2")), "+410");
}

INSTANTIATE_TEST_SUITE_P(Reconnects, StageWonAcrossADrop, ::testing::Values(
    DropAtTheWinCase{"confirmedOnceWon", false},
    DropAtTheWinCase{"confirmedWhileFought", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The reward ask written whole as the link drops gets no answer and is not asked again: the
// server may have paid it, and the bag the re-login fetches shows what it paid. The drop's report
// tells the player so and asks the stage records for the result screen's next-stage controls,
// which the reward's answer would have asked; the re-login keeps the screen, on its stage.
TEST_F(StageWonAcrossADrop, ARewardAskWrittenAsTheLinkDropsIsNotAskedAgainAndTheScreenGoesOn) {
    TableRows<tagChinese> texts{fightNS::GameConfigData::getInstance()->m_Chinese, {lostText()}};
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    server_.results().setMode(82, AnswerMode::Withhold);
    const int sceneBefore = GameSceneManage::getInstance()->getCurrentSceneId();
    run("stage2");
    ASSERT_TRUE(running());
    fightNS::SettlementMediator* screen = beatTheWave();
    ASSERT_NE(screen, nullptr) << "the won wave opened no result screen";
    fightNS::BattleMediatorManager* screens = fightNS::BattleMediatorManager::getInstance();
    ASSERT_TRUE(waitSent(82, 1));
    // The floating notice: the reconnect dialog says the same words.
    ASSERT_NE(noticeShown(), "The link was lost");

    server_.closeClient();
    ASSERT_TRUE(pump([&] { return controller()->isReconnectShown(); })) << "the drop showed no reconnect dialog";
    EXPECT_EQ(noticeShown(), "The link was lost") << "the unanswered reward is not told";
    confirm();
    bus_.onNetConnect = [] { fightNS::AutoLoginManager::getInstance()->initMsgHandle(); };
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return bus_.relogins >= 1; })) << "no re-login";
    flushed();
    for (int i = 0; i < 10; ++i) frame(0.05f);
    ASSERT_EQ(screens->getMediator(fightNS::SettlementMediator::kScreen, false), screen) << "the result screen is gone";
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), sceneBefore) << "the re-login left the battle";
    EXPECT_EQ(server_.receivedWithId(51).size(), 0u) << "the won stage was made anew";
    EXPECT_EQ(server_.receivedWithId(82).size(), 1u) << "the reward is asked once";
    const auto records = server_.receivedWithId(49);
    ASSERT_EQ(records.size(), 1u) << "the next-stage controls have no stage records";
    EXPECT_EQ(records.front().connection, 2);
    EXPECT_TRUE(screen->isVisiable());
    for (const char* star : {"star_node1", "star_node2", "star_node3"})
        EXPECT_TRUE(screen->node(star)->isVisible()) << star;
}

// The sample data's elite twin of the solo stage (3202) is the unlock condition of the elite
// stage 3203. Won, its result offers the next stage; the button opens 3203's detail over the
// battle's stage map once the server's records (50, after the reward) name 3202 as cleared,
// and without that record opens nothing.
struct NextStageCase {
    const char* name;
    std::vector<std::pair<uint32_t, uint32_t>> records;
    bool opens;
};

void PrintTo(const NextStageCase& c, std::ostream* os) { *os << c.name; }

class NextEliteStage : public StageEnd, public ::testing::WithParamInterface<NextStageCase> {};

TEST_P(NextEliteStage, TheWonStagesNextStageButtonOpensTheDetailOfTheStageItUnlocks) {
    const NextStageCase& c = GetParam();
    ResultWorld results;
    results.raidRecords = c.records;
    server_.results().setWorld(results);
    player()->m_raidRecords.clear();
    player()->setSceneId(3202);
    fightNS::SettlementMediator* screen = win();
    ASSERT_NE(screen, nullptr) << "the win opened no result screen";
    ASSERT_TRUE(pump([&] { return player()->m_raidRecords.count(3002) != 0; })) << "no records (50)";
    for (int i = 0; i < 40 && !screen->controller()->aniFinished(); ++i) frame(0.05f);
    ASSERT_TRUE(screen->node("nextRaid_btn")->isVisible());

    screen->getView()->getDispatcher()->dispatchEventWith("onNextClick");
    frames(5, 0.05f);
    fightNS::BattleMediatorManager* screens = fightNS::BattleMediatorManager::getInstance();
    auto* detail = dynamic_cast<fightNS::RaidDetailMediator*>(
        screens->getMediator(fightNS::RaidDetailMediator::kBattleScreen, false));
    auto* map = dynamic_cast<fightNS::RaidMediator*>(screens->getMediator(fightNS::RaidMediator::kBattleScreen, false));
    if (!c.opens) {
        EXPECT_EQ(detail, nullptr);
        EXPECT_EQ(map, nullptr);
        return;
    }
    ASSERT_NE(detail, nullptr) << "the next-stage button opened no detail";
    EXPECT_TRUE(detail->isVisiable());
    EXPECT_EQ(detail->getRaidDetailController()->getStage(), 3203);
    EXPECT_EQ(detail->getRaidDetailController()->getKind(), fightNS::RaidDetailController::kElite);
    ASSERT_NE(map, nullptr) << "the detail opens over the battle's stage map";
    EXPECT_EQ(map->getRaidController()->getMode(), fightNS::RaidController::kElite);
}

INSTANTIATE_TEST_SUITE_P(Records, NextEliteStage, ::testing::Values(
    NextStageCase{"twinCleared", {{3002, 3}, {3202, 3}}, true},
    NextStageCase{"twinNotCleared", {{3002, 3}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
