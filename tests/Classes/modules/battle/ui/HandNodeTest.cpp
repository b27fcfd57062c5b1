#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "comm/EnterFrameManager.h"
#include "engine/Sprite.h"
#include "modules/battle/ui/HandNode.h"
#include "support/ProcessTempDir.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::HandNode;

class Hand : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        hand_ = HandNode::create();
        hand_->setPosition(cocos2d::Vec2(200, 300));
        scene_->addChild(hand_, 20);
    }
    // Frames of 10 ms until the phase becomes `phase`; how many that took.
    int framesUntil(int phase, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            frame(0.01f);
            if (hand_->getPhase() == phase) return n;
        }
        return -1;
    }
    HandNode* hand_ = nullptr;
};

TEST_F(Hand, RisesThirteenFramesRestsFallsFourteenAndRestsAgain) {
    ASSERT_NE(hand_->getHand(), nullptr);
    EXPECT_EQ(hand_->getHand()->getLocalZOrder(), 1);
    EXPECT_EQ(framesUntil(1), 13);  // 0.8 x 13 = 10.4 > 10
    EXPECT_NEAR(hand_->getHand()->getPositionY(), 10.4, 1e-4);
    EXPECT_EQ(framesUntil(2), 1);   // the rest starts: deadline now + 200 ms
    // Over 200 ms of 10 ms frames: the first frame strictly past the deadline is the 21st.
    EXPECT_EQ(framesUntil(3), 21);
    EXPECT_EQ(framesUntil(4), 14);  // 10.4 - 0.8 x 14 = -0.8 < 0
    EXPECT_NEAR(hand_->getHand()->getPositionY(), -0.8, 1e-4);
    EXPECT_EQ(framesUntil(0), 41);  // over 400 ms
    EXPECT_EQ(hand_->getPosition(), cocos2d::Vec2(200, 300));  // the node never moves
}

TEST_F(Hand, StepsFollowTheFrameNotTheTime) {
    frame(0.5f);
    frame(0.5f);
    EXPECT_NEAR(hand_->getLift(), 1.6, 1e-4);  // two frames, whatever their length
}

// A guide sheet without the hand's frame (one of its own, ahead of the sample data): the guide
// node is made without a hand, names the frame and the sheet once, and its frames run on.
class HandlessSheet : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const std::string dir = processTempDir() + "handless/";
        std::filesystem::create_directories(dir + "ui/allplist");
        std::ofstream(dir + "ui/allplist/Guide.plist")
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict/>"
               "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
        cocos2d::FileUtils::getInstance()->addSearchPath(dir, true);
        EnterFrameManager::followDirector();
    }
};

TEST_F(HandlessSheet, TheGuideNodeComesWithoutAHandAndALine) {
    ::testing::internal::CaptureStderr();
    HandNode* hand = HandNode::create();
    scene_->addChild(hand, 20);
    frames(30, 0.01f);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(hand->getHand(), nullptr);
    EXPECT_EQ(hand->getChildrenCount(), 0u);
    EXPECT_NE(log.find("no frame Hand.png in ui/allplist/Guide.plist"), std::string::npos) << log;
}

}  // namespace
