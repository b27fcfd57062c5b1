// Battle screen 2, the arena result, against the local game server: the report 224, the rank
// notice 238 on the screen, and the touches that speed up, wait and hand over to screen 30.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "Classes/modules/battle/ui/SettlementFixture.h"
#include "CompetitiveCompleteRequest.pb.h"
#include "EntityJudge.h"
#include "engine/Label.h"
#include "game/EnterTowerCallback.h"
#include "game/HeldRequests.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/battle/ui/ArenaSettlementMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/arena/ArenaUIMVC.h"

namespace {

using fightNS::ArenaSettlementController;
using fightNS::ArenaSettlementMediator;

constexpr int kLevel = 33;

// A missing label gives a text no expectation matches, so the test fails instead of dereferencing
// null.
std::string text(cocos2d::Label* label) { return label ? label->getString() : "<none>"; }

// Sets up an arena fight at level 33 with known rewards and hero figures. Tests go through
// finish() for the usual course, or open() when the rank notice must not be waited for.
class ArenaResult : public SettlementTest {
protected:
    void SetUp() override {
        SettlementTest::SetUp();
        if (HasFatalFailure()) return;
        // Kind 4 is the arena map; a loss signal on kind 1 is not reported.
        writeMapRow(4);
        player()->setAttr(fightNS::ATTR_LEVEL, kLevel);
        tagArenaRewardSet r = tableRow<tagArenaRewardSet>(kLevel);
        r.winReward = 35;
        r.losePercent = 50;
        rewards_ = std::make_unique<TableRows<tagArenaRewardSet>>(
            fightNS::GameConfigData::getInstance()->m_ArenaRewardSet, std::vector<tagArenaRewardSet>{r});
        // The figures differ from each other, so a swapped attribute shows in the report. 120.5 is
        // exact as a float, which lets the tests compare with plain equality.
        fightNS::EntityJudge& j = *hero_->m_judge;
        j.m_hp = 640;
        j.m_attack = 120.5f;
        j.m_defence = 80;
        j.m_dodge = 7;
        j.m_crit = 9;
    }
    void TearDown() override {
        // The reward rows go before the base fixture is taken down, the reverse of the order in
        // which they were set up.
        rewards_.reset();
        SettlementTest::TearDown();
    }
    // Creates the screen if needed and attaches it to the test's root. It returns a value, so it
    // cannot use ASSERT; callers have to check for null.
    ArenaSettlementMediator* open() {
        auto* screen = dynamic_cast<ArenaSettlementMediator*>(
            fightNS::BattleMediatorManager::getInstance()->getMediator(ArenaSettlementMediator::kScreenId, true));
        EXPECT_NE(screen, nullptr);
        if (screen) screen->registerTarget(root_);
        return screen;
    }
    // The result as the battle scene gives it, and the rank notice it brings back.
    ArenaSettlementMediator* finish(int outcome) {
        // The screen must stay hidden until the result is set. The wait ends with the first 238,
        // so the rank is there when this returns.
        ArenaSettlementMediator* screen = open();
        if (screen == nullptr) return nullptr;
        EXPECT_FALSE(screen->isVisiable());
        screen->setResult(outcome);
        EXPECT_TRUE(waitAnswer(238, 1));
        return screen;
    }
    // The cast is unchecked and relies on the screen having its own controller type.
    static ArenaSettlementController* controller(ArenaSettlementMediator* s) {
        return static_cast<ArenaSettlementController*>(s->getControler());
    }
    // Sends the touch straight to the view's dispatcher, without a position or hit test.
    static void touch(ArenaSettlementMediator* s) { s->getView()->getDispatcher()->dispatchEventWith(kGUITouchBegan); }
    // Without create, a null result means that the arena screen has not been opened, which is how
    // the tests tell that a touch did not hand over.
    static fightNS::ArenaUIMediator* arena(bool create = false) {
        return dynamic_cast<fightNS::ArenaUIMediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(30, create));
    }
    std::unique_ptr<TableRows<tagArenaRewardSet>> rewards_;
};

// The fight's outcome 1 travels as the report's state together with five attributes; the server's
// rank 7 and the table's 35 coins then appear on the win side.
TEST_F(ArenaResult, AWinReportsTheFightWithItsFiguresAndShowsTheRankAndCoins) {
    settlementWorld([](SettlementWorld& w) { w.rank = 7; });
    ArenaSettlementMediator* screen = finish(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(sent(224), 1u);
    const auto report = lastSent<CompetitiveCompleteRequest>(224);
    EXPECT_EQ(report.state(), 1u);
    ASSERT_EQ(report.attr_size(), 5);
    // Attribute ids in the order sent: hit points, attack, defence, dodge and crit, matching the
    // figures from SetUp.
    const uint32_t ids[] = {1, 2, 3, 7, 8};
    const float values[] = {640, 120.5f, 80, 7, 9};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(report.attr(i).id(), ids[i]) << i;
        EXPECT_EQ(report.attr(i).value(), values[i]) << i;
    }
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_TRUE(screen->winNode->isVisible());
    EXPECT_FALSE(screen->failNode->isVisible());
    EXPECT_EQ(text(screen->rank), "7");
    EXPECT_EQ(text(screen->coin_num2), "35");
    frames(40);  // the win animation to its end
    // The picture is checked only where rendering works; elsewhere the node checks above have to
    // do.
    if (render()) {
        savePicture("arena_result_win");
        EXPECT_TRUE(near(pixel(300, 220), 200, 160, 20, 6));  // the win panel
    }
}

// A rank from the server and whether the loss side shows it as a number or shows the no-rank mark
// instead.
struct LossCase {
    const char* name;
    uint32_t rank;
    bool rankShown;
    std::string rankText;
};

class ArenaLoss : public ArenaResult, public ::testing::WithParamInterface<LossCase> {};

TEST_P(ArenaLoss, ShowsTheRankOrNoneAndHalfTheCoins) {
    const LossCase& c = GetParam();
    settlementWorld([&](SettlementWorld& w) { w.rank = c.rank; });
    ArenaSettlementMediator* screen = finish(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lastSent<CompetitiveCompleteRequest>(224).state(), 0u);
    EXPECT_TRUE(screen->failNode->isVisible());
    EXPECT_FALSE(screen->winNode->isVisible());
    EXPECT_EQ(screen->rank1->isVisible(), c.rankShown);
    EXPECT_EQ(screen->not1->isVisible(), !c.rankShown);
    if (c.rankShown) { EXPECT_EQ(text(screen->rank1), c.rankText); }
    // The exact share is 17.5, and the fraction is dropped rather than rounded up.
    EXPECT_EQ(text(screen->coin_num1), "17");  // 35 x 50 / 100
}

// The rank travels unsigned: 0xFFFFFFF6 read as a signed 32-bit number is -10, which is treated
// like rank 0.
INSTANTIATE_TEST_SUITE_P(Ranks, ArenaLoss,
                         ::testing::Values(LossCase{"rankZero", 0, false, ""}, LossCase{"rank120", 120, true, "120"},
                                           // A rank beyond the signed range is bad input: none.
                                           LossCase{"negativeRank", 0xFFFFFFF6u, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaResult, ALevelWithoutARewardRowShowsNoCoins) {
    // The old rows must go first: a plain assignment would build the new object before destroying
    // the old one, so the two would overlap on the same table.
    rewards_.reset();
    rewards_ = std::make_unique<TableRows<tagArenaRewardSet>>(fightNS::GameConfigData::getInstance()->m_ArenaRewardSet,
                                                              std::vector<tagArenaRewardSet>{});
    ArenaSettlementMediator* screen = finish(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->coin_num1), "0");
}

// Follows one screen through three touches: the first ends the animation, the second comes too
// early and is ignored, the third opens the arena screen.
TEST_F(ArenaResult, TouchesSpeedUpThenWaitASecondThenHandOver) {
    settlementWorld([](SettlementWorld& w) {
        w.rank = 5;
        w.highest = 3;
    });
    ArenaSettlementMediator* screen = finish(1);
    ASSERT_NE(screen, nullptr);
    ArenaSettlementController* c = controller(screen);
    ASSERT_FALSE(c->isAniFinished());
    // The queue belongs to a singleton and may already hold entries, so its growth is checked
    // rather than its size.
    const size_t queued = fightNS::EnterTowerCallback::getInstance()->entries().size();
    touch(screen);  // the 0.5 s animation jumps to its end
    frame();
    EXPECT_TRUE(c->isAniFinished());
    EXPECT_EQ(arena(), nullptr);
    frames(30);  // half a second of the delay
    touch(screen);
    EXPECT_EQ(arena(), nullptr);
    // The early touch must not restart the delay. These 36 frames alone are 0.6 s at 60 a second,
    // but with the 31 before them they exceed one second.
    frames(36);
    touch(screen);
    fightNS::ArenaUIMediator* main = arena();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisiable());  // 338 showed it
    // A best place of 3 congratulates in the battle's dialog.
    auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(10, false));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisiable());
    EXPECT_EQ(fightNS::EnterTowerCallback::getInstance()->entries().size(), queued + 1);
    EXPECT_TRUE(screen->isVisiable());  // it goes with the battle
}

// A notice with result 9 carries no usable rank, so the label keeps its layout text. The touch
// hands over at once, with no animation or delay to sit through.
TEST_F(ArenaResult, ARankNoticeWithAnErrorLetsTheNextTouchHandOver) {
    settlementWorld([](SettlementWorld& w) { w.rankResult = 9; });
    ArenaSettlementMediator* screen = finish(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->rank), "0");  // as laid out
    touch(screen);
    EXPECT_NE(arena(), nullptr);
}

// The completion written and unanswered when the link drops: no rank notice will come, so the
// screen shows the fight's own outcome and the first touch hands over.
TEST_F(ArenaResult, ACompletionLostWithTheLinkShowsTheOutcomeAndTakesTheTouch) {
    // The held requests are shared by the whole process, so the in-game flag is remembered here
    // and put back before the expectations.
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    const bool wasInGame = held.inGame();
    held.setInGame(true);
    // A silent server takes the report without answering. That is why open() is used: finish()
    // would wait for a 238 that does not come.
    server_.setSilent(true);
    ArenaSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->setResult(1);
    // The report has to be written before the link drops; otherwise the test would cover an unsent
    // request instead of an unanswered one.
    ASSERT_TRUE(waitSent(224, 1));
    held.onLinkLost({});
    held.dropAll("the test is over");
    held.setInGame(wasInGame);
    server_.setSilent(false);
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_TRUE(screen->winNode->isVisible());
    EXPECT_FALSE(screen->failNode->isVisible());
    EXPECT_TRUE(controller(screen)->isAniFinished());
    touch(screen);
    EXPECT_NE(arena(), nullptr);
}

// Message 617 signals a lost map. After a reported win it must neither send a second report nor
// turn the outcome into a loss.
TEST_F(ArenaResult, TheFightIsReportedOnceEvenWhenTheMapIsLostAfterwards) {
    ArenaSettlementMediator* screen = finish(1);
    ASSERT_NE(screen, nullptr);
    TMessage::getInstance()->sendMsg(617);
    flushed();
    EXPECT_EQ(sent(224), 1u);
    EXPECT_EQ(lastSent<CompetitiveCompleteRequest>(224).state(), 1u);
}

TEST_F(ArenaResult, ALossSignalOnTheArenaMapReportsALossAndNotElsewhere) {
    ArenaSettlementMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    // The screen was opened on the arena map and the row changes afterwards, so this also shows
    // that the map kind is read when the signal arrives.
    writeMapRow(1);
    TMessage::getInstance()->sendMsg(617);
    // Flushing first gives a wrongly sent report the chance to be counted before the check for
    // zero.
    flushed();
    EXPECT_EQ(sent(224), 0u);
    writeMapRow(4);
    TMessage::getInstance()->sendMsg(617);
    ASSERT_TRUE(waitSent(224, 1));
    EXPECT_EQ(lastSent<CompetitiveCompleteRequest>(224).state(), 0u);
    EXPECT_TRUE(screen->isVisiable());
}

}  // namespace
