// Battle screens 40 to 43, the PK match screens: each loads its layout over its target,
// finds its nodes and says goodbye in the debug log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/GameDebugger.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/PkMatchScreens.h"
#include "support/ScreenFixture.h"

namespace {

// Kept at file level because the observer is a plain function with no fixture to write into; each
// test clears it before listening.
std::vector<std::string> logLines;
void heardLog(const char* tag, int, const char* line) {
    // Other tags are dropped, since the test compares the whole list with a single farewell line.
    if (std::string(tag) == "cocos2d-x debug info") logLines.emplace_back(line);
}

struct PkCase {
    const char* name;
    int id;
    std::vector<const char*> nodes;
    const char* farewell;
    cocos2d::Color4B centre;  // the background's colour
};

class PkMatchScreens : public ScreenTest, public ::testing::WithParamInterface<PkCase> {
protected:
    void TearDown() override {
        // The observer goes first, so farewells logged by releaseAll() are no longer collected.
        // This also covers a test that stopped at a failed assertion before its own release.
        GameDebugger::setObserver(nullptr);
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        ScreenTest::TearDown();
    }
};

TEST_P(PkMatchScreens, LoadTheirLayoutFindTheirNodesAndLogTheirEnd) {
    const PkCase& c = GetParam();
    auto* screen = dynamic_cast<fightNS::PkMatchScreenMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(c.id, true));
    ASSERT_NE(screen, nullptr);
    screen->registerTarget(scene_);
    ASSERT_NE(screen->getView(), nullptr);
    EXPECT_EQ(screen->getView()->getParent(), scene_);
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_EQ(screen->getEnterFrame(), nullptr);
    for (const char* node : c.nodes) EXPECT_NE(screen->getNode(node), nullptr) << node;
    // Only the picture and the colour check depend on rendering; where render() fails, the checks
    // on nodes, parent and farewell still count.
    if (render()) {
        savePicture(std::string("pk_match_") + c.name);
        EXPECT_TRUE(near(pixel(300, 320), c.centre.r, c.centre.g, c.centre.b));
    }
    // Listening starts, with an empty list, right before the release, so the list holds exactly
    // what destroying this one screen logs.
    GameDebugger::setObserver(&heardLog);
    logLines.clear();
    fightNS::BattleMediatorManager::getInstance()->releaseMediator(c.id);
    EXPECT_EQ(logLines, (std::vector<std::string>{c.farewell}));
    // Starts true and turns false at the first GUILayer still among the scene's direct children,
    // so it means that the view is gone.
    bool viewLeft = true;
    for (cocos2d::Node* child : scene_->getChildren()) viewLeft = viewLeft && dynamic_cast<GUILayer*>(child) == nullptr;
    EXPECT_TRUE(viewLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PkMatchScreens,
    ::testing::Values(PkCase{"win", 40, {"bg"}, "~PkMatchResultWinMediator 96", {230, 190, 30, 255}},
                      PkCase{"lose", 41, {"bg"}, "~PkMatchResultFailureUIMediator 96", {90, 90, 110, 255}},
                      PkCase{"champion", 42, {"bg"}, "~PkMatchChampionUIMediator 96", {250, 120, 20, 255}},
                      PkCase{"tip", 43, {"bg", "pkMatchTimes", "decNode", "timeLb", "decLb"},
                             "~PkMatchTipUiMediator 100", {30, 110, 160, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
