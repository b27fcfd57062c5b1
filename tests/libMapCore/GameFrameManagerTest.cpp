/*
 * Checks the battle clock, which turns each engine frame into message 904 carrying the frame time
 * multiplied by the play rate. A frame goes in through EnterFrameManager, and the posted value
 * comes back through TMessage to the fixture. Both are shared by the whole program.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameFrameManager.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"

namespace {

// Listens to 904 and keeps every posted value.
class BattleClock : public ::testing::Test {
protected:
    void SetUp() override { TMessage::getInstance()->listenMsg(904, handle_); }
    // The handle points at this fixture, so it must be unregistered before the fixture is
    // destroyed.
    void TearDown() override { TMessage::getInstance()->removeMsg(904, handle_); }
    void onTime(TEvent* event) { posted.push_back(*static_cast<float*>(event->data)); }
    void frame(float dt) { EnterFrameManager::getInstance()->update(dt); }

    fightNS::GameFrameManager clock;
    std::vector<float> posted;
    TEventHandle<BattleClock> handle_{this, &BattleClock::onTime};
};

TEST_F(BattleClock, PostsFrameTimeTimesRateOnlyWhileStarted) {
    frame(0.02f);
    EXPECT_TRUE(posted.empty());  // created paused
    clock.start();
    frame(0.02f);
    clock.playRateChange(2.0f);
    frame(0.01f);
    clock.playRateChange(0.0f);
    frame(0.05f);  // a stopped battle still ticks, with 0
    // Stops the test here if a post is missing, since the lines below index the vector.
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_FLOAT_EQ(posted[0], 0.02f);
    EXPECT_FLOAT_EQ(posted[1], 0.02f);
    EXPECT_FLOAT_EQ(posted[2], 0.0f);
}

TEST_F(BattleClock, RateChangedWhilePausedAppliesAfterStart) {
    clock.start();
    frame(0.1f);
    clock.pause();
    clock.playRateChange(0.5f);
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(posted.size(), 1u);
    clock.start();
    frame(0.1f);
    ASSERT_EQ(posted.size(), 2u);
    // 0.1 x 0.5: the two paused frames are dropped, not added to this one.
    EXPECT_FLOAT_EQ(posted[1], 0.05f);
    EXPECT_FLOAT_EQ(clock.getPlayRate(), 0.5f);  // kept through pause and start
}

}  // namespace
