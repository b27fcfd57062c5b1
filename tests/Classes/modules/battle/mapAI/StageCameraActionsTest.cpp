// Camera, stage-lock and lead-to actions of stage scripts.
#include "StageBattleFixture.h"

#include "CameraMover.h"
#include "engine/Sprite.h"
#include "modules/battle/mapAI/mapAction/StageCameraActions.h"

namespace {

enum : int {
    kLock = 100004,
    kLeadTo = 100006,
    kMoveCamera = 100058,
    kResetCamera = 100061,
    kUnlock = 100559,
    kSyncCamera = 105989,
    kCameraSpeed = 115818,
};

using StageCamera = StageBattleTest;

// The 2400-wide map in a 960-wide view shows holder positions from 960 - 2400 = -1440 to 0.
TEST_F(StageCamera, SyncCameraSnapsTheViewToTheClampedPlaceAndLetsThePlayerGo) {
    viewport_->bindPlayer(hero_);
    addScript("snap", {{kSyncCamera, {{"posX", 600}, {"posY", 0}}}});
    run("snap");
    EXPECT_FALSE(running());
    EXPECT_EQ(holderX(), -600.0f);
    EXPECT_EQ(viewport_->getBoundEntity(), nullptr);
    addScript("far", {{kSyncCamera, {{"posX", 9000}}}});
    run("far");
    EXPECT_EQ(holderX(), -1440.0f);
}

TEST_F(StageCamera, MoveCameraBeyondTheMapEndsAtTheClampedPlace) {
    addScript("move", {{kMoveCamera, {{"posX", 5000}}}});
    run("move");
    int n = 0;
    while (running() && n < 2000) {
        frame();
        ++n;
    }
    EXPECT_FALSE(running());
    EXPECT_GT(n, 1);
    EXPECT_EQ(static_cast<int>(holderX()), -1440);
}

TEST_F(StageCamera, MoveCameraToThePlaceItIsAtEndsOnItsFirstFrame) {
    addScript("stay", {{kSyncCamera, {{"posX", 300}}}, {kMoveCamera, {{"posX", 300}}}});
    run("stay");
    EXPECT_TRUE(running());
    frame();
    EXPECT_FALSE(running());
}

TEST_F(StageCamera, ResetCameraTravelsBackToThePlayerThenBindsTheViewport) {
    // The hero at x 400 wants the holder at 480 - 400 = 80, which the map clamps to 0.
    addScript("back", {{kSyncCamera, {{"posX", 800}}}, {kResetCamera, {}}});
    run("back");
    ASSERT_EQ(holderX(), -800.0f);
    int n = 0;
    while (running() && n < 2000) {
        frame();
        ++n;
    }
    EXPECT_FALSE(running());
    EXPECT_GT(n, 1);
    EXPECT_EQ(static_cast<int>(holderX()), 0);
    EXPECT_EQ(viewport_->getBoundEntity(), hero_);
}

TEST_F(StageCamera, CameraAccelerationSetsTheMoversSpeed) {
    addScript("speed", {{kCameraSpeed, {{"Speed", 40}, {"Acceleration", 3}}}, {kMoveCamera, {{"posX", 1000}}}});
    run("speed");
    // First step: 36 x (40 x dt + 3 x dt x dt) with dt = 1/60.
    frame();
    EXPECT_NEAR(map_->getCamera()->getCurrentX(), -(36.0f * (40.0f / 60 + 3.0f / 3600)), 0.01f);
}

// The game's start-up leaves a manager of its own listening to the frames beside the battle's.
TEST_F(StageCamera, AManagerOutOfTheBattleSlotDoesNotMoveTheCamera) {
    fightNS::EntityManager outsider;
    ASSERT_EQ(fightNS::IBattleInterface::entityManager, manager_.get());
    addScript("speed", {{kCameraSpeed, {{"Speed", 40}, {"Acceleration", 3}}}, {kMoveCamera, {{"posX", 1000}}}});
    run("speed");
    frame();
    EXPECT_NEAR(map_->getCamera()->getCurrentX(), -(36.0f * (40.0f / 60 + 3.0f / 3600)), 0.01f);
}

struct LockCase {
    const char* name;
    int areaId;
    int left, right, leftMargin, rightMargin;
};

class LockStage : public StageBattleTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockStage, TakesTheAreasBoundsOrLeavesTheLock) {
    const LockCase& c = GetParam();
    map_->setStageLock(100, 2000, 1, 2);
    addScript("lock", {{kLock, {{"areaId", c.areaId}, {"addViewLeft", 10}, {"addViewRight", 20}}}});
    run("lock");
    EXPECT_FALSE(running());
    EXPECT_EQ(map_->getLockLeft(), c.left);
    EXPECT_EQ(map_->getLockRight(), c.right);
    EXPECT_EQ(map_->getLeftMargin(), c.leftMargin);
    EXPECT_EQ(map_->getRightMargin(), c.rightMargin);
}

INSTANTIATE_TEST_SUITE_P(Areas, LockStage, ::testing::Values(
    LockCase{"known", 1, 300, 1100, 10, 20},
    LockCase{"unknown", 9, 100, 2000, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageCamera, UnlockOpensTheWholeMap) {
    map_->setStageLock(300, 1100, 10, 20);
    addScript("open", {{kUnlock, {}}});
    run("open");
    EXPECT_EQ(map_->getLockLeft(), 0);
    EXPECT_EQ(map_->getLockRight(), 2400);
    EXPECT_EQ(map_->getLeftMargin(), 0);
}

TEST_F(StageCamera, TheArrowBouncesTheLockFollowsTheCameraAndThePlayerPassingEndsIt) {
    fightNS::LeadToPosByGOGOGO::setMoveSpeed(0);
    addScript("go", {{kLeadTo, {{"posX", 1000}}}});
    run("go");
    ASSERT_TRUE(running());
    EXPECT_TRUE(map_->isHaveGogogoAni());
    cocos2d::Sprite* arrow = nullptr;
    for (cocos2d::Node* child : root_->getChildren())
        if (auto* s = dynamic_cast<cocos2d::Sprite*>(child)) arrow = s;
    ASSERT_NE(arrow, nullptr);
    // Held here: the action lets go of the arrow when it takes it off.
    arrow->retain();
    EXPECT_EQ(arrow->getPosition(), cocos2d::Vec2(760, 350));  // window width 960 - 200
    // Speeds 0, 0.1, 0.2: the arrow is at 760 + 0 + 0.1 after two frames.
    map_->getCamera()->setTarget(-500, 0);
    map_->getCamera()->setMapPos(-500, 0, 1);
    frame();
    EXPECT_EQ(map_->getLockLeft(), 500);
    EXPECT_EQ(map_->getLockRight(), 2400);
    map_->getCamera()->setTarget(-400, 0);
    map_->getCamera()->setMapPos(-400, 0, 1);
    frame();
    EXPECT_EQ(map_->getLockLeft(), 500) << "the left edge never goes back";
    EXPECT_NEAR(arrow->getPositionX(), 760.1f, 0.001f);
    EXPECT_TRUE(running());
    hero_->setPixPosXZ(1001, 300);
    frame();
    EXPECT_FALSE(running());
    EXPECT_EQ(arrow->getParent(), nullptr);
    arrow->release();
    EXPECT_FALSE(map_->isHaveGogogoAni());
}

TEST_F(StageCamera, TheArrowTurnsSixtyPointsRightAndASecondRunKeepsTheSpeed) {
    fightNS::LeadToPosByGOGOGO::setMoveSpeed(0);
    addScript("go", {{kLeadTo, {{"posX", 5000}}}});
    run("go");
    // After frame k the arrow is at 760 + 0.1 x (0 + 1 + ... + k-1) = 760 + 0.05 k (k - 1) and the
    // speed 0.1 k: past 820 first at k = 36 (823.0), where the speed 3.6 turns to -3.6.
    frames(35);
    EXPECT_NEAR(fightNS::LeadToPosByGOGOGO::moveSpeed(), 3.5f, 0.001f);
    frame();
    EXPECT_NEAR(fightNS::LeadToPosByGOGOGO::moveSpeed(), -3.6f, 0.001f);
    const float left = fightNS::LeadToPosByGOGOGO::moveSpeed();
    TMessage::getInstance()->sendMsg(649);
    EXPECT_FALSE(running()) << "649 ends it";
    run("go");
    EXPECT_EQ(fightNS::LeadToPosByGOGOGO::moveSpeed(), left);
    frame();  // 760 - 3.6 is left of the rest x: the leftward speed -3.5 stops
    EXPECT_NEAR(fightNS::LeadToPosByGOGOGO::moveSpeed(), 0.0f, 0.001f);
}

TEST_F(StageCamera, ThePlayerAlreadyPastEndsTheArrowOnItsFirstFrame) {
    addScript("past", {{kLeadTo, {{"posX", 100}}}});
    run("past");
    EXPECT_TRUE(running());
    frame();
    EXPECT_FALSE(running());
}

}  // namespace
