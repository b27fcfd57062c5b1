/*
 * Steps the run-times of one entity's RunTimeManager by hand and checks what they leave on the
 * sprite items, the stage node, the camera and other entities. A test fills a data message, wraps
 * it with keep, hands it to an add method and then calls excuse once per step. Counters start at
 * 0, so step n shows counter n - 1. The map tests also touch global state, the map manager slot
 * and a shake's remembered rest position, which their fixture puts back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>
#include <vector>

#include "BattleConfig.h"
#include "CameraMover.h"
#include "Entity.h"
#include "EntityAction.h"
#include "EntityController.h"
#include "EntityManager.h"
#include "EntityRunTime.h"
#include "GFrame.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "RootInner.h"
#include "RunTimeManager.h"
#include "ShakeEffectRunTime.h"
#include "engine/Random.h"

namespace {

namespace kfs = toolData::actionDataSet::actions;

// One entity with two sprite items (the second hidden) and its run-time manager.
class RunTimes : public ::testing::Test {
protected:
    void SetUp() override {
        fightNS::BattleConfig::initConfig();
        fightNS::IBattleInterface::entityManager = nullptr;
        entity_.init();
        for (int layer : {0, 1}) {
            fightNS::GFrame* item = entity_.getHolder()->m_root->createSpriteItem();
            entity_.getHolder()->m_root->addSpriteItem(item, layer);
        }
        // With one item visible and one hidden, a test can tell effects that reach every item from
        // those that reach visible ones only.
        hidden()->setVisible(false);
    }
    void TearDown() override {
        manager().reset();
        entity_.reset();
    }
    fightNS::RunTimeManager& manager() { return *entity_.m_controller->m_runTimeManager; }
    fightNS::GFrame* item() { return entity_.getHolder()->m_root->m_items[0]; }
    fightNS::GFrame* hidden() { return entity_.getHolder()->m_root->m_items[1]; }
    // Stores a copy of the message and a set built on that copy, not on the caller's local. Both
    // sit behind unique_ptr, so their addresses stay put when the vectors grow, and sets_ is
    // declared after datas_ so that the sets are destroyed first.
    template <class Set, class D>
    Set* keep(const D& data) {
        datas_.push_back(std::make_unique<D>(data));
        sets_.push_back(std::make_unique<Set>(*static_cast<D*>(datas_.back().get())));
        return static_cast<Set*>(sets_.back().get());
    }

    fightNS::Entity entity_;
    std::vector<std::unique_ptr<google::protobuf::MessageLite>> datas_;
    std::vector<std::unique_ptr<fightNS::EntityAction>> sets_;
};

TEST_F(RunTimes, AFadeSetsTenOpacitiesLeavesTheEleventhAndIsOpaqueOnTheTwelfth) {
    kfs::ObjectAlphaSetD d;
    d.set_startalpha(1);
    d.set_endalpha(0);
    d.set_framecount(10);
    manager().addObjectAlpha(keep<fightNS::ObjectAlphaSet>(d), 1.0f);
    // Each value is 255 x (1 - counter / 10) cut to an integer: counter 1 gives 229.5 and so 229,
    // counter 3 gives 178.5 and so 178.
    const int expected[] = {255, 229, 204, 178, 153, 127, 102, 76, 51, 25};
    for (int i = 0; i < 10; ++i) {
        manager().excuse();
        EXPECT_EQ(item()->getOpacity(), expected[i]) << "step " << i + 1;
        EXPECT_EQ(hidden()->getOpacity(), expected[i]);  // every item, hidden ones too
    }
    item()->setOpacity(7);
    manager().excuse();
    EXPECT_EQ(item()->getOpacity(), 7);  // the eleventh sets nothing
    EXPECT_EQ(manager().m_runTimes.size(), 1u);
    manager().excuse();
    EXPECT_EQ(item()->getOpacity(), 255);
    EXPECT_TRUE(manager().m_runTimes.empty());
}

TEST_F(RunTimes, AScaleShowsItsEndAndReturnsToOneInTheSixthStep) {
    kfs::ObjectSizeSetD d;
    d.set_startscalex(1);
    d.set_startscaley(1);
    d.set_endscalex(2);
    d.set_endscaley(0.5f);
    d.set_framecount(4);
    manager().addObjectSize(keep<fightNS::ObjectSizeSet>(d), 1.0f);
    // With four frames the counters 0 to 4 are all shown, x growing by 0.25 and y falling by 0.125
    // a step, so unlike the fade the end value appears; counter 5 restores 1 and removes the
    // run-time.
    const float expected[][2] = {{1, 1}, {1.25f, 0.875f}, {1.5f, 0.75f}, {1.75f, 0.625f}, {2, 0.5f}, {1, 1}};
    for (int i = 0; i < 6; ++i) {
        manager().excuse();
        EXPECT_FLOAT_EQ(item()->getScaleX(), expected[i][0]) << "step " << i + 1;
        EXPECT_FLOAT_EQ(item()->getScaleY(), expected[i][1]) << "step " << i + 1;
    }
    EXPECT_TRUE(manager().m_runTimes.empty());
}

TEST_F(RunTimes, AColourBlendFromBlackToBlueStepsThePackedColourThenWhite) {
    kfs::ColorBlendModeSetD d;
    d.mutable_startcolortransform()->set_color(0);
    d.mutable_startcolortransform()->set_alphamultiplier(1);
    d.mutable_endcolortransform()->set_color(255);
    d.mutable_endcolortransform()->set_alphamultiplier(0);
    d.set_framecount(5);
    manager().addColorBlend(keep<fightNS::ColorBlendModeSet>(d), 1.0f);
    // Blue climbs 255 / 5 = 51 a step. The end colour 255 is never shown, since counter 5 is
    // already the restoring step.
    const int blue[] = {0, 51, 102, 153, 204};
    // Single precision: (1 - 3 x 0.2f) x 255 is just under 102 and truncates to 101.
    const int opacity[] = {255, 204, 153, 101, 50};
    hidden()->setColor(cocos2d::Color3B(1, 2, 3));
    for (int i = 0; i < 5; ++i) {
        manager().excuse();
        EXPECT_EQ(item()->getColor(), cocos2d::Color3B(0, 0, static_cast<uint8_t>(blue[i]))) << "step " << i + 1;
        EXPECT_EQ(item()->getOpacity(), opacity[i]) << "step " << i + 1;
    }
    manager().excuse();
    EXPECT_EQ(item()->getColor(), cocos2d::Color3B(255, 255, 255));
    EXPECT_EQ(item()->getOpacity(), 255);
    EXPECT_EQ(hidden()->getColor(), cocos2d::Color3B(1, 2, 3));  // only visible items are tinted
    EXPECT_TRUE(manager().m_runTimes.empty());
}

TEST_F(RunTimes, ARotationTurnsTheVisibleItemsAndStandsThemUpAtTheEnd) {
    kfs::ObjectAngleSetD d;
    d.set_startangle(0);
    d.set_endangle(90);
    d.set_framecount(3);
    manager().addObjectAngle(keep<fightNS::ObjectAngleSet>(d), 1.0f);
    // The turn is 90 / 3 = 30 degrees a step; counter 3 leaves the 60 standing, and counter 4
    // turns the item back to 0 and ends the run-time.
    const float expected[] = {0, 30, 60, 60, 0};  // nothing is set at the counter of the span
    for (int i = 0; i < 5; ++i) {
        manager().excuse();
        EXPECT_FLOAT_EQ(item()->getRotation(), expected[i]) << "step " << i + 1;
        EXPECT_FLOAT_EQ(hidden()->getRotation(), 0);
    }
    EXPECT_TRUE(manager().m_runTimes.empty());
}

TEST_F(RunTimes, AHitStopHoldsAFade) {
    kfs::ObjectAlphaSetD d;
    d.set_startalpha(1);
    d.set_endalpha(0);
    d.set_framecount(10);
    manager().addObjectAlpha(keep<fightNS::ObjectAlphaSet>(d), 1.0f);
    manager().excuse();  // 255, counter 1
    // The wait holds the counter, not the drawing: each held step writes counter 1 again, 255 x
    // 0.9 cut to 229. The loop lowers the wait by hand, and the counter moves again from the step
    // that finds 0.
    entity_.m_waitFrame = 3;
    for (int i = 0; i < 3; ++i) {
        manager().excuse();
        EXPECT_EQ(item()->getOpacity(), 229) << "held step " << i + 1;
        --entity_.m_waitFrame;
    }
    manager().excuse();
    EXPECT_EQ(item()->getOpacity(), 229);  // counter 1 shown once more, now advancing
    manager().excuse();
    EXPECT_EQ(item()->getOpacity(), 204);
}

TEST_F(RunTimes, ADurationOfZeroSetsNothingThenRestores) {
    kfs::ObjectAlphaSetD d;
    d.set_startalpha(0.5f);
    d.set_endalpha(0);
    d.set_framecount(0);
    item()->setOpacity(9);
    manager().addObjectAlpha(keep<fightNS::ObjectAlphaSet>(d), 1.0f);
    // Counter 0 already equals the span of 0, so the start value 0.5 never appears; the next step
    // restores 255, not the 9 that stood before.
    manager().excuse();
    EXPECT_EQ(item()->getOpacity(), 9);
    manager().excuse();
    EXPECT_EQ(item()->getOpacity(), 255);
    EXPECT_TRUE(manager().m_runTimes.empty());
}

// The map holder on a parent node at (5, 7), the map manager in its slot.
class MapRunTimes : public RunTimes {
protected:
    void SetUp() override {
        RunTimes::SetUp();
        saved_ = fightNS::IMapInterFace::mapManager;
        map_ = std::make_unique<fightNS::MapManager>();
        fightNS::IMapInterFace::mapManager = map_.get();
        stage_ = std::make_unique<cocos2d::Node>();
        stage_->setPosition(5, 7);
        stage_->addChild(map_->getBattleHolder());
    }
    // The base teardown runs first because resetting the manager puts a shaken map back, while the
    // holder is still on its parent and the map manager in its slot. The rest position outlives
    // the manager, so it is dropped separately.
    void TearDown() override {
        RunTimes::TearDown();
        map_->getBattleHolder()->removeFromParent();
        fightNS::IMapInterFace::mapManager = saved_;
        fightNS::ShakeEffectRunTime::forgetRestPosition();
    }
    // One cycle of swing 10 along X: for 60 frames the offset is 10 x sin(2 pi x counter / 60).
    fightNS::ScreenShakeEffectSet* shake(int frames, bool randomAngle = false) {
        kfs::ScreenShakeEffectSetD d;
        d.set_israndomangle(randomAngle);
        d.set_frequency(1);
        d.set_framecount(frames);
        d.set_swing(10);
        d.set_angle(0);
        return keep<fightNS::ScreenShakeEffectSet>(d);
    }

    fightNS::MapManager* saved_ = nullptr;
    std::unique_ptr<fightNS::MapManager> map_;
    std::unique_ptr<cocos2d::Node> stage_;
};

TEST_F(MapRunTimes, AShakeRunsOneSinePeriodAndIsBackInStep61) {
    EXPECT_EQ(manager().addScreenShake(shake(60), 1.0f), 0);
    std::vector<float> xs;
    // The index is the counter, so xs[15] is the position after the sixteenth step: 5 + 10 x
    // sin(pi / 2) = 15.
    for (int i = 0; i < 61; ++i) {
        manager().excuse();
        xs.push_back(stage_->getPositionX());
    }
    EXPECT_NEAR(xs[0], 5, 1e-4);    // sin 0
    EXPECT_NEAR(xs[15], 15, 1e-3);  // a quarter period: + swing
    EXPECT_NEAR(xs[30], 5, 1e-3);
    EXPECT_NEAR(xs[45], -5, 1e-3);  // three quarters: - swing
    EXPECT_FLOAT_EQ(xs[60], 5);
    EXPECT_FLOAT_EQ(stage_->getPositionY(), 7);  // along angle 0 only
    EXPECT_TRUE(manager().m_runTimes.empty());
    EXPECT_FALSE(manager().m_shakeRunning);
}

TEST_F(MapRunTimes, ASecondShakeWhileOneRunsIsIgnoredAndANewActPutsTheMapBack) {
    EXPECT_EQ(manager().addScreenShake(shake(60), 1.0f), 0);
    EXPECT_EQ(manager().addScreenShake(shake(60), 1.0f), 1);
    EXPECT_EQ(manager().m_runTimes.size(), 1u);
    for (int i = 0; i < 10; ++i) manager().excuse();
    EXPECT_NE(stage_->getPositionX(), 5);
    manager().reset();  // another act starts
    EXPECT_EQ(stage_->getPosition(), cocos2d::Vec2(5, 7));
    EXPECT_EQ(manager().addScreenShake(shake(60), 1.0f), 0);
}

TEST_F(MapRunTimes, AShakeGoesOnThroughAHitStop) {
    manager().addScreenShake(shake(60), 1.0f);
    // The wait stays at 5 throughout, as the loop does not lower it; a shake that obeyed it would
    // still be at counter 0 and x = 5 after 16 steps.
    entity_.m_waitFrame = 5;
    for (int i = 0; i < 16; ++i) manager().excuse();
    EXPECT_NEAR(stage_->getPositionX(), 15, 1e-3);
}

TEST_F(MapRunTimes, AClearedBattleForgetsTheRestPosition) {
    manager().addScreenShake(shake(2), 1.0f);
    for (int i = 0; i < 3; ++i) manager().excuse();
    EXPECT_EQ(stage_->getPosition(), cocos2d::Vec2(5, 7));
    fightNS::EntityManager battle;  // its clear at the end of a battle
    battle.clear();
    // A rest position still remembered from the first shake would bring the map back to (5, 7)
    // instead of (40, 50).
    stage_->setPosition(40, 50);  // the next battle's map stands elsewhere
    manager().addScreenShake(shake(2), 1.0f);
    for (int i = 0; i < 3; ++i) manager().excuse();
    EXPECT_EQ(stage_->getPosition(), cocos2d::Vec2(40, 50));
}

// A shake of random direction draws a new direction at every step from the upper half-turn
// [0, pi): over the first half period (sine above 0) the map moves up, never down, by swing x
// sine, and not along one line; the set angle (0, along X only) is not used.
TEST_F(MapRunTimes, ARandomShakeTurnsWithinTheUpperHalfTurnAtEveryStep) {
    cocos2d::seedRandom(11);
    manager().addScreenShake(shake(60, true), 1.0f);
    manager().excuse();  // step 0: sine 0
    std::vector<float> slopes;
    // Steps 0 and 30 are left out because the sine is about 0 there, which would leave offset.y
    // near 0 as the divisor of the slope.
    for (int step = 1; step < 30; ++step) {
        manager().excuse();
        const cocos2d::Vec2 offset = stage_->getPosition() - cocos2d::Vec2(5, 7);
        SCOPED_TRACE(step);
        EXPECT_GT(offset.y, 0);
        if (step == 15) {
            EXPECT_NEAR(offset.length(), 10, 1e-3);  // a quarter period: the whole swing
        }
        // The ratio x / y cancels swing and sine and depends on the direction alone, so a fixed
        // direction would give equal slopes up to rounding.
        slopes.push_back(offset.x / offset.y);
    }
    std::sort(slopes.begin(), slopes.end());
    EXPECT_GT(slopes.back() - slopes.front(), 1.0f);  // directions differ by far more than rounding
}

TEST_F(MapRunTimes, ACameraEntryHoldsItsSpeedForElevenSteps) {
    kfs::CameraFrameSetD d;
    d.set_followspeed(40);
    d.set_followacc(3);
    d.set_framecount(10);
    manager().addCameraFrame(keep<fightNS::CameraFrameSet>(d), 1.0f);
    // A frame count of 10 covers counters 0 to 10, both ends included, hence 11 steps; the twelfth
    // removes the entry.
    for (int i = 0; i < 11; ++i) {
        manager().excuse();
        EXPECT_FLOAT_EQ(map_->getCamera()->m_speed, 40) << "step " << i + 1;
        EXPECT_FLOAT_EQ(map_->getCamera()->m_acceleration, 3);
    }
    manager().excuse();
    EXPECT_FLOAT_EQ(map_->getCamera()->m_speed, 26);
    EXPECT_FLOAT_EQ(map_->getCamera()->m_acceleration, 0);
    EXPECT_TRUE(manager().m_runTimes.empty());
}

TEST_F(RunTimes, APauseGivesEveryOtherActiveEntityItsWaitSteps) {
    fightNS::EntityManager battle;
    fightNS::IBattleInterface::entityManager = &battle;
    fightNS::Entity other, freed;
    for (fightNS::Entity* e : {&other, &freed}) e->init();
    freed.m_active = 0;
    for (fightNS::Entity* e : {&entity_, &other, &freed}) battle.m_entityList.push_back(e);
    kfs::PauseFrameSetD d;
    d.set_allpausetime(6);
    // The wait is handed out by the add itself, before any step. The inactive entity and the one
    // that pauses are passed over.
    manager().addPauseFrame(keep<fightNS::PauseFrameSet>(d), 1.0f);
    EXPECT_EQ(other.getWaitFrame(), 6);
    EXPECT_EQ(freed.getWaitFrame(), 0);
    EXPECT_EQ(entity_.getWaitFrame(), 0);
    for (int i = 0; i < 7; ++i) manager().excuse();
    EXPECT_EQ(manager().m_runTimes.size(), 1u);
    manager().excuse();  // counter 7 > 6
    EXPECT_TRUE(manager().m_runTimes.empty());
    // The manager is declared before the two entities and so outlives them; its list is emptied
    // while they exist, and the global pointer is cleared before the manager goes out of scope.
    battle.m_entityList.clear();
    other.reset();
    freed.reset();
    fightNS::IBattleInterface::entityManager = nullptr;
}

}  // namespace
