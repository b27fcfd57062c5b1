/*
 * Checks that the view port keeps a bound entity centred by steering the map's camera. The camera
 * X is the offset of the map, half the view's width minus the entity's X and at most 0. Binding
 * sets both the target and the current position, updateRolePos() renews the target, and the
 * manager's frame eases the current position towards it. The fixture puts its own map manager,
 * data cache and view port into static slots shared with the rest of the program and puts the old
 * ones back.
 */
#include <memory>

#include "BattleLoopFixture.h"
#include "CameraMover.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapManager.h"
#include "ViewPortManager.h"
#include "engine/Director.h"

namespace {

// A 960 x 640 view over a 4000-pixel map without layers, the viewport and the map manager in
// their slots, and a fighter to follow.
class ViewPort : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        // The window size and the slots outlive a test, so their former values are kept for
        // TearDown.
        savedWin_ = cocos2d::Director::getInstance()->getWinSize();
        cocos2d::Director::getInstance()->setWinSize(cocos2d::Size(960, 640));
        savedMap_ = fightNS::IMapInterFace::mapManager;
        savedView_ = fightNS::IBattleInterface::viewport;
        std::string error;
        ASSERT_TRUE(tooldata_writer::writeToolData(path(tooldata_writer::mapFilePath("wide")),
                                                   tooldata_writer::map("wide", 4000, 640), error))
            << error;
        savedCache_ = fightNS::IMapInterFace::loadDataCache;
        cache_ = std::make_unique<fightNS::LoadDataCache>();
        fightNS::IMapInterFace::loadDataCache = cache_.get();
        map_ = std::make_unique<fightNS::MapManager>();
        std::string name = "wide";
        map_->loadMap(name);
        map_->initMap();
        fightNS::IMapInterFace::mapManager = map_.get();
        ASSERT_EQ(map_->getMapWidth(), 4000);
        view_ = std::make_unique<fightNS::ViewPortManager>();
        fightNS::IBattleInterface::viewport = view_.get();
        writeRole("hero", fighterRole("hero"));
        hero_ = manager_->CreateMonster(0, rolePath("hero"), 1, 0, false, nullptr);
        ASSERT_NE(hero_, nullptr);
        hero_->m_checkWalk = 0;
    }
    void TearDown() override {
        // The entities go first, while the map manager and the view port are still in their slots.
        manager_->clear();
        // The unique_ptr members die with the fixture after TearDown, so a slot left unrestored
        // would dangle.
        fightNS::IMapInterFace::mapManager = savedMap_;
        fightNS::IMapInterFace::loadDataCache = savedCache_;
        fightNS::IBattleInterface::viewport = savedView_;
        cocos2d::Director::getInstance()->setWinSize(savedWin_);
        BattleLoopTest::TearDown();
    }
    fightNS::CameraMover& camera() { return *map_->getCamera(); }

    cocos2d::Size savedWin_;
    fightNS::MapManager* savedMap_ = nullptr;
    fightNS::LoadDataCache* savedCache_ = nullptr;
    std::unique_ptr<fightNS::LoadDataCache> cache_;
    fightNS::ViewPortManager* savedView_ = nullptr;
    std::unique_ptr<fightNS::MapManager> map_;
    std::unique_ptr<fightNS::ViewPortManager> view_;
    fightNS::Entity* hero_ = nullptr;
};

struct FollowCase {
    const char* name;
    std::vector<float> xs;  // the entity's pixel X at each update
    float offset;           // the map's view X after the last
};

class Follow : public ViewPort, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(Follow, TheViewCentresTheEntityButNeverLeftOfTheMapStart) {
    view_->bindPlayer(hero_);
    // The view is updated after every position, so a case can test the path taken and not just the
    // last place.
    for (float x : GetParam().xs) {
        hero_->setPixPosXZ(x, 0);
        view_->updateRolePos();
    }
    EXPECT_FLOAT_EQ(camera().getTargetX(), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(Cases, Follow, ::testing::Values(
    FollowCase{"nearTheStart", {200}, 0},        // min(0, 480 - 200)
    FollowCase{"farOut", {1500}, -1020},          // 480 - 1500
    FollowCase{"backAgain", {1500, 1000}, -520},  // the rectangle's left edge follows too
    FollowCase{"atTheMiddle", {480}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewPort, BindingSnapsTheCameraOntoTheEntity) {
    hero_->setPixPosXZ(1500, 0);
    view_->bindPlayer(hero_);
    EXPECT_FLOAT_EQ(camera().getTargetX(), -1020);
    EXPECT_FLOAT_EQ(camera().getCurrentX(), -1020);  // no glide
    // The follow rectangle is 0.8 of the view's height, 512 of 640.
    EXPECT_EQ(view_->getFollowRect().size.height, 640 * 0.8f);
}

TEST_F(ViewPort, ClearedOrWithAnInactiveEntityTheViewStays) {
    hero_->setPixPosXZ(1500, 0);
    view_->bindPlayer(hero_);
    hero_->setPixPosXZ(2500, 0);
    // If an inactive entity were followed, the target would become 480 - 2500 = -2020.
    hero_->m_active = 0;
    view_->updateRolePos();
    EXPECT_FLOAT_EQ(camera().getTargetX(), -1020);
    // With the entity active again, only clear() can explain why the view still stays.
    hero_->m_active = 1;
    view_->clear();
    view_->updateRolePos();
    EXPECT_FLOAT_EQ(camera().getTargetX(), -1020);
    EXPECT_EQ(view_->getBoundEntity(), nullptr);
}

TEST_F(ViewPort, AFrameWithoutAStepStillMovesTheCameraAndTheMap) {
    view_->bindPlayer(hero_);
    manager_->m_player = hero_;
    hero_->setPixPosXZ(1500, 0);
    // The step count stays 0, so the new target cannot come from a battle step.
    manager_->onEnterFrame(0.005f);  // less than a step
    EXPECT_EQ(manager_->m_stepCount, 0);
    EXPECT_FLOAT_EQ(camera().getTargetX(), -1020);
    EXPECT_LT(camera().getCurrentX(), 0);  // the map's camera eased towards it
    // Lying strictly between 0 and -1020 shows a glide under way, unlike the snap on binding.
    EXPECT_GT(camera().getCurrentX(), -1020);
}

}  // namespace
