// The plunder lost panel (town 124) from its sample layout: the way back in the city and from
// the plunder scene, taps on its frame, and the way to the henchman screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCFailureMVC.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::MCFailureMediator;

// Drives the panel with real touches and then looks at which screens the managers still hold.
// open() creates it in the town manager, shows it and lets 20 frames pass; shown() looks it up
// without creating it, so null means the panel was closed. The flag inTown decides what the
// buttons do, and it sits in a shared object along with the current scene, so SetUp sets both and
// TearDown puts them back. The plunder scene has its own manager, where the same panel is screen
// 1.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }

class MCFailure : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // After a fatal failure in the base SetUp the test won't run, so the shared state is left
        // alone.
        if (HasFatalFailure()) return;
        GameSceneManage::getInstance()->forgetCurrentScene();
        hub()->inTown = true;
    }
    // The screens are released while the scene still stands, and the scene's children are removed
    // before it is forgotten, since afterwards it could no longer be reached from here. The town
    // flag is shared, so a test that cleared it mustn't pass that on.
    void TearDown() override {
        town()->releaseAll();
        fightNS::ZhuizhaiMediatorManager::getInstance()->releaseAll();
        GameSceneManage* scenes = GameSceneManage::getInstance();
        if (scenes->getCurrentScene() != nullptr) scenes->getCurrentScene()->removeAllChildren();
        scenes->forgetCurrentScene();
        hub()->inTown = true;
        ScreenTest::TearDown();
    }
    MCFailureMediator* open() {
        auto* panel = dynamic_cast<MCFailureMediator*>(town()->getMediator(MCFailureMediator::kTownScreen, true));
        // Records the failure without ending the test, as a fatal assertion can't be used in a
        // function that returns a value. Callers assert the returned pointer themselves.
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr) return nullptr;
        panel->registerTarget(scene_);
        panel->setVisible(true);
        frames(20);
        return panel;
    }
    static MCFailureMediator* shown() {
        return dynamic_cast<MCFailureMediator*>(town()->getMediator(MCFailureMediator::kTownScreen, false));
    }
    cocos2d::Vec2 centre(const char* name) {
        cocos2d::Node* n = shown() != nullptr ? shown()->getView()->getRegisterNodeByName(name) : nullptr;
        EXPECT_NE(n, nullptr) << name;
        // A missing node has already been recorded as a failure; the zero point just lets the test
        // run on without a null access.
        return n != nullptr ? centreOf(n) : cocos2d::Vec2();
    }
};

TEST_F(MCFailure, OpensCentredOverItsFrameWithBothButtons) {
    MCFailureMediator* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getView(), nullptr);
    ASSERT_NE(panel->getFrame(), nullptr);
    EXPECT_TRUE(panel->isVisiable());
    EXPECT_EQ(panel->getView()->getScale(), 1.0f);
    // The frame spans 270 to 690 and 180 to 460, so its centre is (270 + 690) / 2 = 480 and (180 +
    // 460) / 2 = 320.
    const cocos2d::Vec2 frame = centreOf(panel->getFrame());
    EXPECT_NEAR(frame.x, 480, 1);
    EXPECT_NEAR(frame.y, 320, 1);
    for (const char* name : {"back", "stronger"}) EXPECT_NE(panel->getView()->getRegisterNodeByName(name), nullptr) << name;
    // Where nothing can be rendered the pixel checks are skipped and the test ends with the checks
    // made so far.
    if (!render()) return;
    EXPECT_TRUE(near(pixel(300, 320), 90, 30, 50));  // the frame's own colour
    EXPECT_TRUE(near(pixel(100, 100), 0, 0, 0));     // nothing outside it
    savePicture("debt_lost_panel");
}

// Where a touch begins (x0, y0) and ends (x1, y1), and whether the panel is gone afterwards.
struct TapCase {
    const char* name;
    float x0, y0, x1, y1;
    bool closes;
};

class FrameTaps : public MCFailure, public ::testing::WithParamInterface<TapCase> {};

TEST_P(FrameTaps, OnlyATouchThatBeginsAndEndsInsideTheFrameGoesBack) {
    const TapCase& c = GetParam();
    ASSERT_NE(open(), nullptr);
    began(c.x0, c.y0);
    ended(c.x1, c.y1);
    // One frame passes before the look, so a panel that closes in the next frame counts as closed
    // too.
    frame();
    EXPECT_EQ(shown() == nullptr, c.closes);
}

// The frame spans x 270 to 690 and y 180 to 460.
INSTANTIATE_TEST_SUITE_P(Touches, FrameTaps, ::testing::Values(
    TapCase{"inside", 300, 400, 310, 410, true},
    TapCase{"outside", 100, 100, 100, 100, false},
    TapCase{"beganOutside", 100, 100, 300, 400, false},
    TapCase{"endedOutside", 300, 400, 100, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MCFailure, BackInTheCityClosesThePanel) {
    ASSERT_NE(open(), nullptr);
    // Worked out before the tap, because the button goes with the panel.
    const cocos2d::Vec2 back = centre("back");
    tap(back.x, back.y);
    frame();
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(MCFailure, BackInThePlunderSceneLeavesIt) {
    // Set before the panel is made. open() doesn't serve here, as it asks the town manager and
    // this panel belongs to the plunder scene's manager.
    hub()->inTown = false;
    fightNS::ZhuizhaiMediatorManager* screens = fightNS::ZhuizhaiMediatorManager::getInstance();
    auto* panel = dynamic_cast<MCFailureMediator*>(screens->getMediator(1, true));
    ASSERT_NE(panel, nullptr);
    panel->registerTarget(scene_);
    panel->setVisible(true);
    frames(20);
    cocos2d::Node* back = panel->getView()->getRegisterNodeByName("back");
    ASSERT_NE(back, nullptr);
    const cocos2d::Vec2 at = centreOf(back);
    tap(at.x, at.y);
    frame();
    // Leaving means going back to the tower scene, and the panel in the plunder manager is
    // released with it.
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
    EXPECT_EQ(screens->getMediator(1, false), nullptr);
}

TEST_F(MCFailure, StrongerInTheCityOpensTheHenchmenAndClosesTheFirstGenerationScreens) {
    // Every screen of both lists is created first. The kept ones show that the button picks
    // certain screens and doesn't clear the whole town.
    const std::vector<unsigned> closed = {101, 103, 116, 117, 119, 127, 128};
    const std::vector<unsigned> kept = {118, 120, 122, 125, 126};
    for (unsigned id : closed) town()->getMediator(id, true);
    for (unsigned id : kept) town()->getMediator(id, true);
    ASSERT_NE(open(), nullptr);
    // Cleared beforehand, so finding it true later proves that the tap set it.
    fightNS::MercenaryManager::getInstance()->setForMercenaryUI(false);
    const cocos2d::Vec2 stronger = centre("stronger");
    tap(stronger.x, stronger.y);
    frame();
    auto* henchmen = dynamic_cast<fightNS::MercenaryEntryMediator*>(town()->getMediator(78, false));
    ASSERT_NE(henchmen, nullptr);
    EXPECT_TRUE(henchmen->isEnterByMainCity());
    EXPECT_TRUE(fightNS::MercenaryManager::getInstance()->isForMercenaryUI());
    for (unsigned id : closed) EXPECT_EQ(town()->getMediator(id, false), nullptr) << id;
    for (unsigned id : kept) EXPECT_NE(town()->getMediator(id, false), nullptr) << id;
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(MCFailure, StrongerOutsideTheCityOpensTheHenchmenButClosesNothing) {
    // Screen 116 is one that the same button closes in the city. Here it must survive, as must the
    // panel itself.
    hub()->inTown = false;
    town()->getMediator(116, true);
    ASSERT_NE(open(), nullptr);
    const cocos2d::Vec2 stronger = centre("stronger");
    tap(stronger.x, stronger.y);
    frame();
    EXPECT_NE(town()->getMediator(78, false), nullptr);
    EXPECT_NE(town()->getMediator(116, false), nullptr);
    EXPECT_NE(shown(), nullptr);
}

}  // namespace
