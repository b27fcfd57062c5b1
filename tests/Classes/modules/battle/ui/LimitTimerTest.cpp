/*
 * Drives a stage count-down with bus messages and simulated frames, then checks the text shown,
 * the running state and the messages it posts when time runs out. A test first calls start, which
 * sets the map and registers a fresh mediator, and then posts 640 with the seconds to count. After
 * that 642 pauses or resumes, 617 reports a death, 632 a revival, and 619 or 622 settles the time
 * played. The map's kind, activity and time limit decide which of these the timer obeys and how
 * the stage ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Label.h"
#include "Classes/modules/battle/ui/HudFixture.h"
#include "modules/battle/ui/LimitTimerMediator.h"

namespace {

using fightNS::LimitTimerController;
using fightNS::LimitTimerMediator;

class LimitTimer : public HudTest {
protected:
    // May be called again within a test: the assignment destroys the previous mediator before the
    // new one registers its target. The time limit goes to the map alone; the seconds counted come
    // from 640.
    void start(int kind, int timeLimit, int activity = 0) {
        onMap(kind, timeLimit, activity);
        timer_ = std::make_unique<LimitTimerMediator>();
        timer_->registerTarget(anchor("limitTimer"));
    }
    void TearDown() override {
        timer_.reset();
        HudTest::TearDown();
    }
    // The payload is the address of a parameter, so it is valid only until sendMsg returns.
    void post(int id, int32_t seconds) { TMessage::getInstance()->sendMsg(id, &seconds); }
    void pause(bool on) {
        unsigned char flag = on ? 1 : 0;
        TMessage::getInstance()->sendMsg(642, &flag);
    }
    std::string shown() const { return timer_->getTimeLabel()->getString(); }
    LimitTimerController* controller() const { return static_cast<LimitTimerController*>(timer_->getControler()); }
    std::unique_ptr<LimitTimerMediator> timer_;
};

TEST_F(LimitTimer, CountsDownInMinutesAndSecondsAndShowsZeroAtTheEnd) {
    start(1, 90);
    EXPECT_FALSE(timer_->isVisiable());  // hidden until a count-down starts
    post(640, 90);
    EXPECT_TRUE(timer_->isVisiable());
    // One frame in, 89.98 s remain and the fraction is cut off, hence 01:29 and not 01:30.
    frame(1.0f / 60);
    EXPECT_EQ(shown(), "01:29");
    frames(60 * 60);
    EXPECT_EQ(shown(), "00:29");
    frames(30 * 60);
    EXPECT_EQ(shown(), "00:00");
    ASSERT_TRUE(render());
    savePicture("limit_timer");
}

// posted lists the messages expected among 619, 639 and 641, in order; an empty list means none of
// them.
struct RunOutCase {
    const char* name;
    int kind;
    int activity;
    bool row;
    std::vector<int> posted;
};

class RunOut : public LimitTimer, public ::testing::WithParamInterface<RunOutCase> {};

TEST_P(RunOut, EndsTheStageByMapAndAlwaysSetsTheTimedOutFlag) {
    const RunOutCase& c = GetParam();
    start(c.kind, 10, c.activity);
    // The row goes away after the mediator is registered, so it is missing by the time the
    // count-down ends.
    if (!c.row) noMapRow();
    HeardMessages heard({619, 639, 641});
    post(640, 1);
    // Three half-second frames make 1.5 s, enough to pass the one second posted.
    frames(3, 0.5f);
    EXPECT_EQ(heard.order(), c.posted);
    EXPECT_TRUE(timer_->isTimeout());
    frames(3, 0.5f);
    EXPECT_EQ(heard.order(), c.posted);  // stopped: once only
}

// For kind 3 the activity decides: 1 ends in a win, 2 in a loss.
INSTANTIATE_TEST_SUITE_P(LimitTimer, RunOut, ::testing::Values(
    RunOutCase{"ordinaryIsLost", 1, 0, true, {641}},
    RunOutCase{"activityOneIsWon", 3, 1, true, {639, 619}},
    RunOutCase{"otherActivityIsLost", 3, 2, true, {641}},
    RunOutCase{"worldBossPostsNothing", 5, 0, true, {}},
    RunOutCase{"teamCopyPostsNothing", 11, 0, true, {}},
    RunOutCase{"noRowPostsNothing", 1, 0, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LimitTimer, PauseHoldsTheTimeAndTheTimePlayed) {
    start(1, 60);
    post(640, 60);
    frame(1.0f);
    pause(true);
    frames(5, 1.0f);
    EXPECT_EQ(shown(), "00:59");
    pause(false);
    // One second before the pause and one after it make the 2 s of play checked below; the five
    // paused seconds count for neither the display nor the total.
    frame(1.0f);
    EXPECT_EQ(shown(), "00:58");
    TMessage::getInstance()->sendMsg(619);
    EXPECT_EQ(timer_->getTotalTime(), 2u);
}

TEST_F(LimitTimer, WorldBossAndTeamCopyIgnorePauses) {
    for (int kind : {5, 11}) {
        start(kind, 60);
        post(640, 60);
        pause(true);
        frame(1.0f);
        EXPECT_EQ(shown(), "00:59") << kind;
    }
}

TEST_F(LimitTimer, DeathStopsItButForTheWorldBoss) {
    start(1, 60);
    post(640, 60);
    TMessage::getInstance()->sendMsg(617);
    frames(3, 1.0f);
    EXPECT_FALSE(controller()->isRunning());
    start(5, 60);
    post(640, 60);
    TMessage::getInstance()->sendMsg(617);
    frame(1.0f);
    EXPECT_EQ(shown(), "00:59");
}

TEST_F(LimitTimer, AReliveRestartsOnlyWithATimeLimit) {
    start(1, 30);
    post(640, 30);
    TMessage::getInstance()->sendMsg(617);
    TMessage::getInstance()->sendMsg(632);
    EXPECT_TRUE(controller()->isRunning());
    // Both halves post 30 seconds, so the map's limit of 0 is what keeps the revival from
    // restarting the timer.
    start(1, 0);
    post(640, 30);
    TMessage::getInstance()->sendMsg(617);
    TMessage::getInstance()->sendMsg(632);
    EXPECT_FALSE(controller()->isRunning());
}

// Restarting after the time ran out would end the stage a second time (a second win could be
// rewarded twice).
TEST_F(LimitTimer, AReliveAfterTheTimeRanOutDoesNotRestartIt) {
    start(3, 30, 1);
    HeardMessages heard({619, 641});
    post(640, 1);
    frames(3, 0.6f);
    ASSERT_EQ(heard.order(), std::vector<int>{619});
    TMessage::getInstance()->sendMsg(632);
    EXPECT_FALSE(controller()->isRunning());
    frames(3, 0.6f);
    EXPECT_EQ(heard.order(), std::vector<int>{619});
}

// The first 622 fixes the total: three more seconds, another 622 and even the final 619 leave it
// at 4.
TEST_F(LimitTimer, TheSettlementQueryFixesTheTimePlayed) {
    start(1, 60);
    post(640, 60);
    frames(4, 1.0f);
    frame(0.5f);
    TMessage::getInstance()->sendMsg(622);
    EXPECT_EQ(timer_->getTotalTime(), 4u);  // 4.5 s truncated
    frames(3, 1.0f);
    TMessage::getInstance()->sendMsg(622);
    EXPECT_EQ(timer_->getTotalTime(), 4u);
    TMessage::getInstance()->sendMsg(619);
    EXPECT_EQ(timer_->getTotalTime(), 4u);
}

}  // namespace
