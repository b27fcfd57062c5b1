/*
 * Checks how the camera carries the battle holder towards a view target. mapViewAtPos only stores
 * the target; each onEnterFrame then moves the camera's own position by at most one step per axis
 * and writes it to the holder, while setMapPos and syncPos place the holder at once. Expected
 * positions are worked out by hand, and the last test confirms one step in rendered pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CameraMover.h"
#include "MapFixture.h"
#include "MapHolder.h"
#include "engine/Director.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::CameraMover;

struct EaseCase {
    const char* name;
    float speed, acceleration;
    float targetX, targetY;
    std::vector<std::pair<float, float>> steps;  // holder position after each frame, by hand
};

// MapTest already brings the gtest base class, so the parameter comes through WithParamInterface;
// TestWithParam would add a second one.
class CameraEase : public MapTest, public ::testing::WithParamInterface<EaseCase> {};

// Frames of 1/60 s: a step is 36 x (v / 60 + a / 3600) pixels, the speed grows by a / 60.
TEST_P(CameraEase, StepsTowardsTheTargetAndStopsOnIt) {
    writeMap("w", tw::map("w", 3000, 400));
    build("w");
    const EaseCase& c = GetParam();
    CameraMover* camera = map_->getCamera();
    camera->setSpeed(c.speed, c.acceleration);
    // The third argument is the vertical target; the second stays 0 throughout these tests.
    map_->mapViewAtPos(c.targetX, 0, c.targetY);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        map_->onEnterFrame(1 / 60.0f);
        EXPECT_NEAR(map_->getBattleHolder()->getPositionX(), c.steps[i].first, 1e-3) << "frame " << i;
        EXPECT_NEAR(map_->getBattleHolder()->getPositionY(), c.steps[i].second, 1e-3) << "frame " << i;
    }
    // Compared exactly, unlike the frames above: the last step lands on the target itself instead
    // of adding up rounded steps.
    EXPECT_EQ(camera->getCurrentX(), c.steps.back().first);
    EXPECT_EQ(camera->getCurrentY(), c.steps.back().second);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CameraEase,
    ::testing::Values(EaseCase{"speed26", 26, 0, -40, 20, {{-15.6f, 15.6f}, {-31.2f, 20}, {-40, 20}, {-40, 20}}},
                      // 16.2, then speed 27: 16.8, then 17.4
                      EaseCase{"accelerating", 26, 60, -60, 0, {{-16.2f, 0}, {-33, 0}, {-50.4f, 0}, {-60, 0}}},
                      EaseCase{"shortOfOneStep", 26, 0, -10, 0, {{-10, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

class Camera : public MapTest {};

// The camera compares the target with its own position, not the holder's, so a holder moved by
// hand keeps its place and scale.
TEST_F(Camera, TargetEqualToThePositionLeavesTheHolderAlone) {
    map_->getBattleHolder()->setPosition(7, 9);
    map_->getBattleHolder()->setScale(3);
    map_->mapViewAtPos(0, 0, 0);
    map_->onEnterFrame(1 / 60.0f);
    EXPECT_EQ(map_->getBattleHolder()->getPosition(), cocos2d::Vec2(7, 9));
    EXPECT_FLOAT_EQ(map_->getBattleHolder()->getScale(), 3);
}

TEST_F(Camera, ScalingKeepsTheScreenCentreAndSyncAppliesScaleOne) {
    writeMap("w", tw::map("w", 3000, 400));
    build("w");
    CameraMover* camera = map_->getCamera();
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    camera->setMapPos(-100, -20, 2);
    fightNS::MapHolder* holder = map_->getBattleHolder();
    EXPECT_FLOAT_EQ(holder->getScale(), 2);
    // the map point at the centre of the unscaled view stays at the screen's centre
    const float mapX = visible.width / 2 + 100, mapY = visible.height / 2 + 20;
    // With visible width W the holder's x must be W / 2 - 2 x (W / 2 + 100) = -W / 2 - 200, not
    // simply -100.
    EXPECT_FLOAT_EQ(holder->getPositionX() + 2 * mapX, visible.width / 2);
    EXPECT_FLOAT_EQ(holder->getPositionY() + 2 * mapY, visible.height / 2);

    map_->mapViewAtPos(-300, 0, -5);
    // No frame runs here: syncPos alone jumps to the stored target and drops the scale of 2.
    camera->syncPos();
    EXPECT_FLOAT_EQ(holder->getScale(), 1);
    EXPECT_EQ(holder->getPosition(), cocos2d::Vec2(-300, -5));
    EXPECT_EQ(camera->getCurrentScale(), 1);
}

TEST_F(Camera, ResetGivesTheDefaultSpeed) {
    CameraMover* camera = map_->getCamera();
    camera->setSpeed(10, 3);
    EXPECT_EQ(camera->m_speed, 10);
    EXPECT_EQ(camera->m_acceleration, 3);
    camera->reset();
    EXPECT_EQ(camera->m_speed, 26);
    EXPECT_EQ(camera->m_acceleration, 0);
}

// Real drawing: a red 16-pixel stripe at map X 30 of a 64-pixel window; one camera step of
// 15.6 pixels towards view -40 moves it to 14.4 ... 30.4.
TEST_F(Camera, PicturedTwoFramesApartTheMapHasMovedByOneStep) {
    toolData::mapData::MapSetD map = tw::map("c", 400, 64);
    tw::addMapImage(tw::addLayer(map, 1, "main", true), 1, "c/red.png", 30, 0);
    writeMap("c", map);
    writeSheet("c", {{"red.png", 0xff0000ff}}, 16, 64);
    build("c");
    scene_->addChild(map_->getBattleHolder());
    // No speed is set, so the step relies on the default 26; the target lies beyond one step, so
    // the camera does not stop early.
    map_->mapViewAtPos(-40, 0, 0);
    // Drawn before any frame, the stripe still covers 30 to 46.
    render();
    EXPECT_TRUE(colorNear(pixel(20, 32), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(40, 32), 255, 0, 0));
    map_->onEnterFrame(1 / 60.0f);
    render();
    EXPECT_TRUE(colorNear(pixel(20, 32), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(29, 32), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(32, 32), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(40, 32), 0, 0, 0));
    map_->getBattleHolder()->removeFromParent();
}

}  // namespace
