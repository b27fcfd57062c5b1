// The loss screens: the failure screen (battle 26) with its count-down, relive checks, dialog
// and answers; the tower failure screen (53) with its floor digits and next-reward line; the
// finish-anabasis screen (29) with its win reward, loss panel and buttons.
#include <gtest/gtest.h>

#include <cstring>

#include "CompetitiveStartRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "ReliveRequest.pb.h"
#include "engine/Sprite.h"
#include "game/HeldRequests.h"
#include "Classes/modules/battle/ui/ResultScreenFixture.h"
#include "modules/battle/ui/FailureMediator.h"
#include "modules/battle/ui/FinishAnabasisMediator.h"
#include "modules/battle/ui/SHVFailureMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/TownScreens.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"

namespace {

using fightNS::FailureMediator;

tagChinese chinese(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

// A stage (kind 1) lost; relives priced 30 diamonds or 100 gold for the first one; VIP level 0
// allows `allowance` relives.
class Failure : public ResultTest {
protected:
    // The base set-up comes first, then the map and the tables the failure screen reads. The
    // player gets exactly 30 diamonds, the price itself, so the limit case is the starting point.
    void SetUp() override {
        ResultTest::SetUp();
        useMap(1);
        auto& t = *fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t.m_Chinese, std::vector<tagChinese>{chinese(183, "Too few diamonds"), chinese(202, "Relive for %d diamonds?"),
                                                 chinese(270, "Relive for %d gold?"), chinese(271, "Too little gold"),
                                                 chinese(351, "No relive left"),
                                                 chinese(65, "The link was lost")});
        // Row 1 prices the first relive. Its two figures are kept different, 30 and 100, so that a
        // label or a dialog mixing up diamonds and gold is noticed.
        tagVIPResetSet price = tableRow<tagVIPResetSet>(1);
        price.relivePrice = 30;
        price.reliveValue = 100;
        prices_ = std::make_unique<TableRows<tagVIPResetSet>>(t.m_VIPResetSet, std::vector<tagVIPResetSet>{price});
        allow(2);
        me()->setAttr(fightNS::ATTR_DIAMOND, 30);
        me()->setAttr(fightNS::ATTR_GOLD, 500);
    }
    void TearDown() override {
        vips_.reset();
        prices_.reset();
        texts_.reset();
        ResultTest::TearDown();
    }
    // May be called again within a test. The old rows are dropped before the new ones are made,
    // since a plain assignment would have both alive on one table for a moment.
    void allow(int relives) {
        vips_.reset();
        tagVIPSet vip = tableRow<tagVIPSet>(0);
        vip.reliveTimes = relives;
        vips_ = std::make_unique<TableRows<tagVIPSet>>(fightNS::GameConfigData::getInstance()->m_VIPSet,
                                                        std::vector<tagVIPSet>{vip});
    }
    // Goes the way a lost battle does: the message alone has to open the screen. The lookup passes
    // false, so a loss that opened nothing gives null and the caller's check fails.
    FailureMediator* lose() {
        TMessage::getInstance()->sendMsg(fightNS::BattleOutcome::kLost);
        return static_cast<FailureMediator*>(screens()->getMediator(FailureMediator::kScreen, false));
    }
    // Dispatches the selector a button would send, so the handler runs even where the button is
    // hidden or disabled.
    void press(FailureMediator* screen, const char* selector) {
        screen->getView()->getDispatcher()->dispatchEventWith(selector);
    }
    // The confirmation box, or null when none is open. Several tests use that null to prove that a
    // relive was turned down before any question was asked.
    fightNS::CommonTipsWindowMediator* dialog() {
        return static_cast<fightNS::CommonTipsWindowMediator*>(screens()->getMediator(10, false));
    }
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagVIPResetSet>> prices_;
    std::unique_ptr<TableRows<tagVIPSet>> vips_;
};

TEST_F(Failure, ShowsThePricesAndASixSecondCountDownOfOneDigitAtTheCentre) {
    FailureMediator* screen = lose();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_TRUE(me()->isRaidFail());
    EXPECT_EQ(text(screen->node("number")), "30");
    EXPECT_EQ(text(screen->node("coin_num")), "100");
    fightNS::FailureController* c = screen->controller();
    EXPECT_EQ(c->countDown(), 6);
    EXPECT_FALSE(c->tensDigit()->isVisible());
    EXPECT_EQ(c->unitsDigit()->getPosition(), cocos2d::Vec2(0, 0));
    // With 12 the tens digit appears 45 to the left while the units digit keeps its place at 0, so
    // the pair is not centred around the middle.
    c->setValue(12);
    EXPECT_TRUE(c->tensDigit()->isVisible());
    EXPECT_EQ(c->tensDigit()->getPosition(), cocos2d::Vec2(-45, 0));
    EXPECT_EQ(c->unitsDigit()->getPosition(), cocos2d::Vec2(0, 0));
    // Puts the starting value back, so the picture shows the single digit.
    c->setValue(6);
    if (!render()) return;
    savePicture("battle_failure_screen");
}

TEST_F(Failure, DiamondsEqualToThePriceAskForConfirmationOneLessShowsNotice183) {
    FailureMediator* screen = lose();
    ASSERT_NE(screen, nullptr);
    // 29 diamonds against a price of 30 give the notice and no dialog, 30 give the dialog: having
    // exactly the price is enough.
    me()->setAttr(fightNS::ATTR_DIAMOND, 29);
    press(screen, "onReliveClick");
    EXPECT_EQ(notice(), "Too few diamonds");
    EXPECT_EQ(dialog(), nullptr);
    me()->setAttr(fightNS::ATTR_DIAMOND, 30);
    press(screen, "onReliveClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(text(dialog()->getView()->getRegisterNodeByName("desc")), "Relive for 30 diamonds?");
    const int left = screen->controller()->countDown();
    // Without the pause three seconds would take the count-down from 6 to about 4, so an unchanged
    // value proves that it stands.
    frames(150, 0.02f);  // 3 s: the count-down stands while the dialog is open
    EXPECT_EQ(screen->controller()->countDown(), left);
}

TEST_F(Failure, WithNoReliveLeftBothButtonsShowTheVipTip) {
    allow(0);
    fightNS::GameServerData::getInstance()->inTown = false;  // the battle's notice form of the tip
    FailureMediator* screen = lose();
    ASSERT_NE(screen, nullptr);
    press(screen, "onReliveClick");
    EXPECT_EQ(dialog(), nullptr);
    // rfind with position 0 finds the text only at the very beginning, so this tests a prefix: the
    // notice may go on after text 351.
    EXPECT_EQ(notice().rfind("No relive left", 0), 0u);
    press(screen, "onCoinClick");
    EXPECT_EQ(dialog(), nullptr);
    fightNS::GameServerData::getInstance()->inTown = true;
}

TEST_F(Failure, AConfirmedReliveSends88AndItsAnswersAreTakenByResult) {
    FailureMediator* screen = lose();
    ASSERT_NE(screen, nullptr);
    ResultWorld w;
    // First round: the server answers 10. The request still goes out, but text 351 is shown and
    // the screen stays open.
    w.reliveResult = 10;
    server_.results().setWorld(w);
    press(screen, "onReliveClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(88).empty(); }));
    // Type 2 is the relive paid with diamonds; the gold button further down sends type 1.
    EXPECT_EQ(lastReceived<ReliveRequest>(88).type(), 2u);
    ASSERT_TRUE(pump([this] { return notice() == "No relive left"; }));
    EXPECT_NE(screens()->getMediator(26, false), nullptr);

    w.reliveResult = 0;
    w.reliveLeft = 1;
    server_.results().setWorld(w);
    // Starts listening before the press, so the 631 sent on success cannot be missed.
    HeardMessages heard({631});
    press(screen, "onCoinClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(text(dialog()->getView()->getRegisterNodeByName("desc")), "Relive for 100 gold?");
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // The screen closing is the sign that the successful answer has been handled; what follows
    // reads the state after it.
    ASSERT_TRUE(pump([this] { return screens()->getMediator(26, false) == nullptr; }));
    EXPECT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(lastReceived<ReliveRequest>(88).type(), 1u);
    // The answer names the relives left, while the player keeps the number used: 2 - 1 = 1.
    EXPECT_EQ(me()->getReliveTimes(), 1);  // 2 allowed, 1 left
    EXPECT_FALSE(me()->isRaidFail());
}

// The relive confirmed for gold and answered: the hero fights on, so the battle is no longer
// decided (a drop now makes it anew) until it is lost again.
TEST_F(Failure, APaidReliveMakesTheLostBattleUndecidedUntilItIsLostAgain) {
    FailureMediator* screen = lose();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(outcome_->decided());
    ResultWorld w;
    w.reliveLeft = 1;
    server_.results().setWorld(w);
    press(screen, "onCoinClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_TRUE(pump([this] { return screens()->getMediator(26, false) == nullptr; }));
    EXPECT_FALSE(outcome_->decided());
    // Becoming undecided also clears the map that was remembered as decided, and losing again has
    // to set the decision anew.
    EXPECT_EQ(outcome_->decidedMap(), 0u);
    ASSERT_NE(lose(), nullptr);
    EXPECT_TRUE(outcome_->decided());
}

// A relive written and unanswered when the link drops: the lost fight is never made anew, so
// the player hears it failed (text 65) and may confirm again.
TEST_F(Failure, AReliveOutAtADropIsReportedFailedWithTheLostLinksText) {
    FailureMediator* screen = lose();
    ASSERT_NE(screen, nullptr);
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    // HeldRequests is one shared instance. Its in-game state is saved here and put back below, so
    // later tests find it as it was.
    const bool wasInGame = held.inGame();
    held.setInGame(true);
    // A silent server keeps the relive unanswered. The test then waits until 88 has really been
    // sent, as the drop must meet a request that is out.
    server_.setSilent(true);
    press(screen, "onCoinClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_TRUE(pump([this] { return sent(88) == 1; }));
    held.onLinkLost({});
    // Nothing may stay held after the drop has been reported, or a leftover request could go out
    // during a later test.
    held.dropAll("the test is over");
    held.setInGame(wasInGame);
    server_.setSilent(false);
    EXPECT_EQ(notice(), "The link was lost");
    press(screen, "onCoinClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // The total reaches 2, so the failed relive no longer blocks the next one.
    EXPECT_TRUE(pump([this] { return sent(88) == 2; }));
}

TEST_F(Failure, OnAnActivityOneMapOnlyTheWayBackIsOffered) {
    useMap(1, 1);
    FailureMediator* screen = lose();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->node("reliveNode")->isVisible());
    EXPECT_FALSE(screen->node("coin")->isVisible());
    EXPECT_EQ(screen->node("backCityNode")->getPosition(), cocos2d::Vec2(0, -130));
    // 400 frames of 20 ms are 8 seconds, longer than the 6 of the count-down. That no 78 follows
    // shows that the count-down does not run here.
    frames(400, 0.02f);
    flushed();
    EXPECT_TRUE(server_.receivedWithId(78).empty());
}

TEST_F(Failure, OnAnArenaMap618DoesNothing) {
    useMap(4);
    // The screen is built by hand, because the point is what 618 does to one that already exists:
    // on this kind of map it has to stay invisible.
    screens()->getMediator(26, true)->registerTarget(anchor("resurect"));
    TMessage::getInstance()->sendMsg(618);
    auto* screen = static_cast<FailureMediator*>(screens()->getMediator(26, false));
    EXPECT_FALSE(screen->isVisiable());
}

// The count-down's end: on a stage 6 s give the leave request (78); in a team copy the seconds
// of formula row 48 give the automatic relive (88, gold, autorelive 1). A step needs more than
// 1,000 ms, 51 frames of 20 ms: after n - 1 steps and 50 frames more one second is left, the
// next frame ends it. The server refuses the answers so the battle stays.
struct CountDownCase {
    const char* name;
    int kind;
    int seconds;      // formula row 48's first value; the stage ignores it
    int framesToOne;  // 20 ms frames of the first n - 1 steps (51 each)
    uint16_t sent;    // the request at zero
};

// Adds the parameter to the Failure fixture, so prices, texts and the allowance of two relives
// hold here too.
class CountDownEnd : public Failure, public ::testing::WithParamInterface<CountDownCase> {};

TEST_P(CountDownEnd, SendsItsRequestOnceAtZero) {
    const CountDownCase& c = GetParam();
    useMap(c.kind);
    tagFormulaConstantSet row = tableRow<tagFormulaConstantSet>(48);
    const float seconds = static_cast<float>(c.seconds);
    // Copies the float's bits into the field unchanged. A plain assignment would convert the
    // number to the field's own type, and the count-down would not start at the wanted seconds.
    std::memcpy(&row.value2, &seconds, sizeof(seconds));
    TableRows<tagFormulaConstantSet> formulas(fightNS::GameConfigData::getInstance()->m_FormulaConstant, {row});
    ResultWorld w;
    // Both requests are refused. A granted one would leave the battle or close the screen, and the
    // frames after zero could no longer show whether a second request is sent.
    w.leaveResult = 5;
    w.reliveResult = 5;
    server_.results().setWorld(w);
    FailureMediator* screen = lose();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->controller()->countDown(), c.kind == 11 ? c.seconds : 6);
    // For ten seconds: 9 * 51 = 459 frames bring the count to 1. 50 frames more make exactly 1,000
    // ms, which is not yet enough, and frame 510 ends it.
    frames(c.framesToOne + 50, 0.02f);
    EXPECT_EQ(screen->controller()->countDown(), 1);
    frames(1, 0.02f);
    EXPECT_EQ(screen->controller()->countDown(), 0);
    // Two more seconds at zero. A request repeated on every step would raise the number counted
    // below.
    frames(100, 0.02f);
    flushed();
    // Compares three requests at once: the expected one arrived exactly once and the other two not
    // at all.
    for (uint16_t id : {78, 88, 678}) EXPECT_EQ(server_.receivedWithId(id).size(), id == c.sent ? 1u : 0u) << id;
    if (c.sent == 88) {
        const ReliveRequest request = lastReceived<ReliveRequest>(88);
        EXPECT_EQ(request.type(), 1u);
        EXPECT_EQ(request.autorelive(), 1u);
    }
}

// The stage case puts 9 into the formula row on purpose. It still counts from 6, so 5 steps lead
// to 1; following the row would take 8.
INSTANTIATE_TEST_SUITE_P(Maps, CountDownEnd, ::testing::Values(
    CountDownCase{"stageLeaves", 1, 9, 5 * 51, 78},
    CountDownCase{"teamCopyRelivesByGold", 11, 3, 2 * 51, 88},
    CountDownCase{"teamCopyOfTenSeconds", 11, 10, 9 * 51, 88}),
    [](const auto& info) { return std::string(info.param.name); });

// A restart's way: the request it sends and the answer that ends it.
struct RestartWay {
    const char* name;
    uint16_t request, answer;
};

// Shared by the two screens with a restart button. It checks that a first restart blocks the
// second until its answer, a refusal or a reported loss releases it.
class RestartLockTest : public ResultTest {
protected:
    // Presses `selector` twice around each fate of the first restart; the server refuses with 9.
    void secondRestartSendsNothing(GUILayer* view, const char* selector, const RestartWay& way) {
        BattleWorld w = server_.battle().world();
        // Both results are set because the same helper serves the stage's restart and the duel's.
        w.raidResult = 9;
        w.duelResult = 9;
        server_.battle().setWorld(w);
        DispatchRecorder answers;
        answers.listen(way.answer);
        for (const SecondTapCase& c : kSecondTapCases) {
            SCOPED_TRACE(c.name);
            server_.battle().setMode(way.request, firstTapMode(c.after));
            // The fates run one after another on the same screen and server, so the checks compare
            // with the numbers from before the case instead of absolute ones.
            const size_t before = sent(way.request), heard = answers.withId(way.answer).size();
            view->getDispatcher()->dispatchEventWith(selector);
            // The first request must have reached the server before the second press, or the case
            // would not be testing a request that is out.
            ASSERT_TRUE(pump([&] { return sent(way.request) == before + 1; }));
            // In the refusal case the answer has to be handled before the second press, as it is
            // what frees the button. In the other cases no answer is awaited.
            if (c.after == SecondTapAfter::Refusal) {
                ASSERT_TRUE(pump([&] { return answers.withId(way.answer).size() == heard + 1; }));
            }
            reportIfDropped(c.after, way.request);
            view->getDispatcher()->dispatchEventWith(selector);
            flushed();
            // The case table says how many requests two presses should give in total for this
            // fate.
            EXPECT_EQ(sent(way.request), before + c.sentAfterTwo);
            if (c.after == SecondTapAfter::Refusal) {
                // After a refusal the second press sends as well, and its own refusal is awaited
                // here so that it does not arrive in the middle of the next case.
                ASSERT_TRUE(pump([&] { return answers.withId(way.answer).size() == heard + 2; }));
            }
            reportNoAnswer(way.request, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
        // Back to normal answering, so that a following way or test does not inherit the last
        // case's mode.
        server_.battle().setMode(way.request, AnswerMode::Normal);
    }
    // Presses `selector`, drops the link before the creation's answer and completes the re-login:
    // nothing makes the stage anew, so the screen says so and takes the next press.
    void restartCutByADropIsGivenBack(GUILayer* view, const char* selector) {
        // The creation's answer is held back, so the restart is still open when the link is
        // dropped.
        server_.battle().setMode(51, AnswerMode::Withhold);
        expectAStartCutByADropGivenBack(
            server_, tool_, [this](auto done) { return pump(done); },
            [view, selector] { view->getDispatcher()->dispatchEventWith(selector); }, [this] { return sent(51); });
    }
};

// The tower (kind 10): the lost floor is the map row's serial; the player's tower serial S.
class TowerFailure : public RestartLockTest {
protected:
    // Builds the lost floor and the tower's reward list from pairs of floor and reward flag. The
    // map row carries the floor in its chapter field.
    void floorRows(int floor, std::vector<std::pair<int, int>> rewards) {
        maps_.reset();
        tagMapSet map{};
        map.id = kMapId;
        map.type = 10;
        map.chapter = floor;
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                       std::vector<tagMapSet>{map});
        std::vector<tagThousandTowerSet> rows;
        for (auto [id, reward] : rewards) {
            tagThousandTowerSet r{};
            r.id = id;
            // Just the lost floor points to the current map; the others get scenes of their own,
            // floor 8 for example 9008, so a lookup by scene finds a single row.
            r.sceneId = id == floor ? kMapId : 9000 + id;
            r.rewardFlag = reward;
            rows.push_back(r);
        }
        tower_ = std::make_unique<TableRows<tagThousandTowerSet>>(fightNS::GameConfigData::getInstance()->m_ThousandTowerSet, rows);
    }
    // The same message as for a lost stage. The map's kind 10 is what makes it open screen 53, so
    // floorRows() has to run first.
    fightNS::SHVFailureMediator* lose() {
        TMessage::getInstance()->sendMsg(fightNS::BattleOutcome::kLost);
        return static_cast<fightNS::SHVFailureMediator*>(screens()->getMediator(53, false));
    }
    // Positions in the order of the children, which puts the units digit before the tens.
    std::vector<cocos2d::Vec2> digits(fightNS::SHVFailureMediator* s) {
        std::vector<cocos2d::Vec2> out;
        for (cocos2d::Node* d : s->node("shuzi_node")->getChildren()) out.push_back(d->getPosition());
        return out;
    }
    // The tower rows belong to this class, so they are released here before the base takes down
    // the rest.
    void TearDown() override {
        tower_.reset();
        ResultTest::TearDown();
    }
    std::unique_ptr<TableRows<tagThousandTowerSet>> tower_;
};

TEST_F(TowerFailure, FloorSevenIsOneDigitAtTheCentreAndTheLineCountsFloorsToTheNextReward) {
    // Floor 8 gives no reward and is passed over; floor 10 is the next that does, so the line
    // shows 10 - 7 = 3.
    floorRows(7, {{7, 0}, {8, 0}, {10, 1}});
    auto* s = lose();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(digits(s), std::vector<cocos2d::Vec2>{cocos2d::Vec2(0, 0)});
    EXPECT_EQ(text(s->node("label2")), "3");
    EXPECT_TRUE(s->node("descNode")->isVisible());
    if (!render()) return;
    savePicture("battle_tower_failure_screen");
}

TEST_F(TowerFailure, FloorTwentyFiveIsFiveRightAndTwoLeftAndARewardingFloorShowsNoLine) {
    floorRows(25, {{25, 1}, {30, 1}});
    auto* s = lose();
    ASSERT_NE(s, nullptr);
    // The first child is the 5 of 25, at 17 to the right, and the second the 2, at 17 to the left:
    // unlike the count-down, the pair is centred.
    EXPECT_EQ(digits(s), (std::vector<cocos2d::Vec2>{cocos2d::Vec2(17, 0), cocos2d::Vec2(-17, 0)}));
    EXPECT_FALSE(s->node("descNode")->isVisible());
    EXPECT_EQ(text(s->node("label2")), "");
}

TEST_F(TowerFailure, WithoutALaterRewardingFloorTheLineStaysHidden) {
    // Floor 5 gives a reward but lies below 12, and 13 gives none. The search looks upwards only,
    // finds nothing and returns 0, which hides the line.
    floorRows(12, {{5, 1}, {12, 0}, {13, 0}});
    auto* s = lose();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getNextRaidReward(12), 0);
    EXPECT_FALSE(s->node("descNode")->isVisible());
}

TEST_F(TowerFailure, BackSends78AndAgainSends51ForTheFloor) {
    floorRows(7, {{7, 1}});
    auto* s = lose();
    ASSERT_NE(s, nullptr);
    // Set by hand so that the change is visible: trying again has to clear the failed state at
    // once, before any answer.
    me()->setRaidFail(true);
    s->getView()->getDispatcher()->dispatchEventWith("onAgainClick");
    EXPECT_FALSE(me()->isRaidFail());
    s->getView()->getDispatcher()->dispatchEventWith("onBackClick");
    // Waits for both requests together; in which order they reach the server is not checked.
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(78).empty() && !server_.receivedWithId(51).empty(); }));
    EXPECT_EQ(lastReceived<RaidCreateRequest>(51).raidid(), static_cast<uint32_t>(kMapId));
}

// A floor's fight costs an entry: a second try before the creation's answer sends nothing; a
// refusal, or its report after a drop, lets the next go.
TEST_F(TowerFailure, ASecondTryBeforeTheCreationsAnswerSendsNothing) {
    floorRows(7, {{7, 1}});
    auto* s = lose();
    ASSERT_NE(s, nullptr);
    // The floor is fought as an ordinary stage: its restart goes out as 51 and is answered with
    // 52.
    secondRestartSendsNothing(s->getView(), "onAgainClick", RestartWay{"stage", 51, 52});
}

TEST_F(TowerFailure, ATryCutByADropIsGivenBackWithTheLostLinksText) {
    floorRows(7, {{7, 1}});
    auto* s = lose();
    ASSERT_NE(s, nullptr);
    restartCutByADropIsGivenBack(s->getView(), "onAgainClick");
}

class FinishAnabasis : public RestartLockTest {
protected:
    // Takes the message, since this screen closes a won battle as well as a lost one. The map's
    // kind has to be set beforehand.
    fightNS::FinishAnabasisMediator* end(int message) {
        TMessage::getInstance()->sendMsg(message);
        return static_cast<fightNS::FinishAnabasisMediator*>(screens()->getMediator(29, false));
    }
    // Both variants have kind 6 and differ in the map folder alone. "arena" makes the restart a
    // duel request, 267, and "hero" a stage creation, 51.
    void onDuel(bool arena) {
        maps_.reset();
        tagMapSet map{};
        map.id = kMapId;
        map.type = 6;
        std::strncpy(map.mapFolder, arena ? "arena" : "hero", sizeof(map.mapFolder) - 1);
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                       std::vector<tagMapSet>{map});
    }
};

TEST_F(FinishAnabasis, AWinShowsTheWinPanelAndClaimsTheRewardWithScoreThreeAndTheFiveFigures) {
    useMap(6);
    auto* s = end(fightNS::BattleOutcome::kWon);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->node("win")->isVisible());
    EXPECT_FALSE(s->node("fail")->isVisible());
    // The reward is claimed without a press: showing the win panel is enough to send 82.
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(82).empty(); }));
    RaidGetRewardRequest r = lastReceived<RaidGetRewardRequest>(82);
    EXPECT_EQ(r.score(), 3u);
    EXPECT_EQ(r.hurt(), 0u);
    EXPECT_EQ(r.raid(), static_cast<uint32_t>(kMapId));
    ASSERT_EQ(r.attr_size(), 5);
    const uint32_t ids[5] = {1, 2, 3, 7, 8};
    // The order of the five figures is fixed too, so the entry at index 1 is the one with id 2 and
    // the value checked next belongs to it.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.attr(i).id(), ids[i]);
    EXPECT_FLOAT_EQ(r.attr(1).value(), 210);
    if (!render()) return;
    savePicture("battle_finish_anabasis_screen");
}

TEST_F(FinishAnabasis, AnActivityStageLostOffersOnlyTheCityInTheMiddle) {
    useMap(3);
    auto* s = end(fightNS::BattleOutcome::kLost);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->node("fail")->isVisible());
    // These two are hidden by a scale of 0, so asking for their visibility would not tell. "out"
    // in contrast is made invisible.
    EXPECT_FLOAT_EQ(s->node("revive")->getScale(), 0);
    EXPECT_FLOAT_EQ(s->node("go_on")->getScale(), 0);
    EXPECT_FALSE(s->node("out")->isVisible());
    EXPECT_TRUE(s->node("city1")->isVisible());
    EXPECT_FLOAT_EQ(s->node("city1")->getPositionX(), 0);
    s->getView()->getDispatcher()->dispatchEventWith("onQuit");
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(78).empty(); }));
}

TEST_F(FinishAnabasis, RestartOnAnArenaMapStartsTheDuelAndNeverSends51) {
    onDuel(true);
    // A negative opponent id must survive the unsigned field. -5 is sign-extended to 64 bits and
    // arrives as 18446744073709551611; widening it through an unsigned 32-bit value would give
    // 4294967291.
    me()->m_heroChallengeOpponent = -5;
    auto* s = end(fightNS::BattleOutcome::kLost);
    ASSERT_NE(s, nullptr);
    s->getView()->getDispatcher()->dispatchEventWith("onRestart");
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(267).empty(); }));
    CompetitiveStartRequest duel = lastReceived<CompetitiveStartRequest>(267);
    EXPECT_EQ(duel.playerid(), static_cast<uint64_t>(int64_t{-5}));
    EXPECT_EQ(duel.raid(), static_cast<uint32_t>(kMapId));
    EXPECT_TRUE(server_.receivedWithId(51).empty());
    // The row is exchanged while the screen stays open. The next restart sends 51, so the kind of
    // restart is decided at the press and not when the screen is built.
    onDuel(false);
    s->getView()->getDispatcher()->dispatchEventWith("onRestart");
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(51).empty(); }));
}

TEST_F(FinishAnabasis, ARestartCutByADropIsGivenBackWithTheLostLinksText) {
    // The opponent is set although the map is no duel: the folder and not the opponent has to
    // decide that 51 is sent.
    me()->m_heroChallengeOpponent = 77;
    onDuel(false);
    auto* s = end(fightNS::BattleOutcome::kLost);
    ASSERT_NE(s, nullptr);
    restartCutByADropIsGivenBack(s->getView(), "onRestart");
}

// A restart costs a try, on a stage and in a duel alike: a second restart before the answer
// sends nothing; a refusal, or its report after a drop, lets the next go.
TEST_F(FinishAnabasis, ASecondRestartBeforeItsAnswerSendsNothing) {
    me()->m_heroChallengeOpponent = 77;
    onDuel(false);
    auto* s = end(fightNS::BattleOutcome::kLost);
    ASSERT_NE(s, nullptr);
    // Both ways run on the same open screen. Each needs its own map row first, because the press
    // reads the map to choose between 51 and 267.
    for (const RestartWay& way : {RestartWay{"stage", 51, 52}, RestartWay{"duel", 267, 268}}) {
        SCOPED_TRACE(way.name);
        onDuel(way.request == 267);
        secondRestartSendsNothing(s->getView(), "onRestart", way);
    }
}

TEST_F(FinishAnabasis, QuitWithTheHeroChallengeOpenOnlyShowsIt) {
    useMap(6);
    auto* s = end(fightNS::BattleOutcome::kLost);
    ASSERT_NE(s, nullptr);
    // Listening begins after the loss, so the count covers the presses alone. The first quit opens
    // screen 17 and is heard once as 351.
    HeardMessages heard({351});
    s->getView()->getDispatcher()->dispatchEventWith("onQuit");
    auto* hero = static_cast<fightNS::HeroChallengeUIMediator*>(screens()->getMediator(17, false));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(heard.heard.size(), 1u);
    // Screen 17 exists but is hidden. The second quit must show this same object again instead of
    // building another, and it must not send 351 a second time.
    hero->setVisible(false);  // as while a mission is fought
    s->getView()->getDispatcher()->dispatchEventWith("onQuit");
    EXPECT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(screens()->getMediator(17, false), hero);
    ASSERT_NE(hero->getView(), nullptr);
    EXPECT_TRUE(hero->getView()->isVisible());
    // Quitting also leaves the return point at -1.
    EXPECT_EQ(me()->m_heroReturnPoint, -1);
}

// Two confirmed relives before the answer send one; the answer relives once.
TEST_F(Failure, ASecondConfirmedReliveBeforeTheAnswerSendsNothing) {
    // A button and the type its request must carry, so one loop covers diamonds and gold.
    struct TapCase {
        const char* selector;
        uint32_t kind;
    };
    // The loop loses and relives twice, so more than the usual two relives are allowed.
    allow(3);
    for (const TapCase& c : {TapCase{"onReliveClick", 2}, TapCase{"onCoinClick", 1}}) {
        SCOPED_TRACE(c.selector);
        // The previous round closed the screen on success, so every round loses the battle again
        // to get a new one.
        FailureMediator* screen = lose();
        ASSERT_NE(screen, nullptr);
        ResultWorld w;
        w.reliveResult = 0;
        w.reliveLeft = 1;
        server_.results().setWorld(w);
        const size_t before = server_.receivedWithId(88).size();
        HeardMessages heard({631});
        // The second press still opens the dialog, as the block lies behind the confirmation. It
        // is the second confirmation that must send nothing.
        for (int tap = 0; tap < 2; ++tap) {
            press(screen, c.selector);
            ASSERT_NE(dialog(), nullptr) << tap;
            dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
        }
        ASSERT_TRUE(pump([this] { return screens()->getMediator(26, false) == nullptr; }));
        flushed();
        // Counted after the flush, so a second 88 still under way would be included. The single
        // 631 below shows that the answer was applied once as well.
        EXPECT_EQ(server_.receivedWithId(88).size(), before + 1);
        EXPECT_EQ(lastReceived<ReliveRequest>(88).type(), c.kind);
        EXPECT_EQ(heard.heard.size(), 1u);
    }
}

}  // namespace
