/*
 * Runs the guide steps that frame or circle a control on a screen, mostly with the control's
 * drawing hook replaced by one that counts. A test swaps the hook of a row in the guide position
 * table, opens the row's screen, starts the step through OneStepRun and passes frames; on a frame
 * the step may ask the hook to draw, and message 918 or 369 ends it. The position table, the
 * screen managers, the lock layer, the red frame and the hook log are shared by the whole process,
 * so the fixture puts them back after each test. The last tests use the real hooks of the henchman
 * layers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/modules/battle/mapAI/mapAction/OneStepRun.h"
#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/GuideHighlightActions.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/common/DialogMVC.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/GuideRectLayer2.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"
#include "game/MercenaryManagerEx.h"
#include "game/ServerTool.h"
#include "support/HolderRows.h"
#include "support/ScreenFixture.h"
#include "../../../tower/ui/MercenaryEx/HenchmanRows.h"

namespace {

using fightNS::createMapAction;
using Ints = std::vector<std::pair<const char*, int>>;

// A test screen's guide hook: counts its calls, keeps the record and answers `answer`.
struct HookLog {
    // Static, because the hook is a plain function without an object. The count is therefore
    // shared by all rows a test hooks and does not tell them apart.
    static int calls;
    // What the hook reports back: true means it has drawn, and a step that was still asking then
    // stops.
    static bool answer;
    // SetUp does not reset this record, so it means something only once the call count shows that
    // the hook ran in the same test.
    static fightNS::GuiPareStruct last;
    static bool hook(CMediator*, const fightNS::GuiPareStruct& g, int) {
        ++calls;
        last = g;
        return answer;
    }
};
// Does nothing; the city animation test passes it for both callbacks, so the animation just stays
// with the manager until it is cleared.
void keepRunning(unsigned long long, int) {}

int HookLog::calls = 0;
bool HookLog::answer = false;
fightNS::GuiPareStruct HookLog::last;

class GuideHighlights : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        HookLog::calls = 0;
        HookLog::answer = false;
    }
    void TearDown() override {
        // Each row gets its own hook back (the screens' features fill most of them).
        for (auto it = hooked_.rbegin(); it != hooked_.rend(); ++it) fightNS::setGuideHook(it->first, it->second);
        // The red frame, the city animations and the lock are kept outside the fixture and would
        // be met by the next test. They go before the screens, and the screens before the scene
        // they were registered on.
        fightNS::ShowRedFrameGuide::stopShowRedFrameGuide();
        fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
        fightNS::LockForGuide::removeLock();
        // The pause is global too; a test that ended while paused would leave the next one without
        // frame calls.
        if (EnterFrameManager::isPaused()) EnterFrameManager::start();
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        ScreenTest::TearDown();
    }
    // Swaps the row's hook for the counting one and notes the old one for TearDown. A failed
    // ASSERT leaves just this helper; the test body goes on.
    void hook(int posId) {
        const fightNS::GuidePosition* row = fightNS::findGuidePosition(posId);
        ASSERT_NE(row, nullptr);
        // Noted before the swap. If a test hooks row 12 twice, the second entry holds
        // HookLog::hook itself; TearDown walks the list backwards, so the first entry, with the
        // real hook, is written last.
        hooked_.emplace_back(posId, row->call);
        ASSERT_TRUE(fightNS::setGuideHook(posId, HookLog::hook));
    }
    // The manager keeps the mediator and the caller borrows it: the pointer is good until
    // releaseMediator or the releaseAll in TearDown.
    CMediator* openTown(unsigned int id) {
        CMediator* m = fightNS::TowerMediatorManager::getInstance()->getMediator(id, true);
        m->registerTarget(scene_);
        return m;
    }
    // Parameters of a rectangle step. The offset (10, 0) and the width 80 come back in the hook's
    // record, and the offset also moves the red frame.
    static Ints rect(int posId) {
        return {{"posId", posId}, {"textId", 0}, {"width", 80}, {"height", 40}, {"textPosX", 5}, {"textPosY", 6},
                {"showFinger", 1}, {"showGray", 0}, {"offsetX", 10}, {"offsetY", 0}};
    }
    // A circle takes a radius in place of width and height. Its finger and grey flags are the
    // reverse of those in rect().
    static Ints circle(int posId) {
        return {{"posId", posId}, {"textId", 0}, {"textPosX", 5}, {"textPosY", 6}, {"showFinger", 0},
                {"radius", 30}, {"showGray", 1}, {"offsetX", 0}, {"offsetY", 0}};
    }
    // Row id and the hook the row had before the test.
    std::vector<std::pair<int, fightNS::GuideHook>> hooked_;
};

TEST(GuidePositions, OneRowPerIdWithTheBattleInterfaceAndCommonDialogHooksWired) {
    std::set<int> ids;
    for (int id = 0; id < 500; ++id)
        if (fightNS::findGuidePosition(id) != nullptr) ids.insert(id);
    // Lookup by id finds one row per id, so two rows sharing an id would give 92 ids against 93
    // rows. A row with an id of 500 or more would break the equality as well.
    EXPECT_EQ(ids.size(), fightNS::guidePositionCount());
    EXPECT_EQ(fightNS::guidePositionCount(), 93u);
    for (int id : {61, 62, 63, 64, 65, 101, 105, 91, 102}) EXPECT_NE(fightNS::findGuidePosition(id)->call, nullptr) << id;
    // The city interface's rows.
    for (int id : {3, 8, 20, 22, 25, 28, 37, 40, 45, 50, 56, 70, 73, 76, 87, 88, 99})
        EXPECT_NE(fightNS::findGuidePosition(id)->call, nullptr) << id;
    const fightNS::GuidePosition* bagButton = fightNS::findGuidePosition(12);
    EXPECT_EQ(bagButton->screen, 4u);
    EXPECT_TRUE(bagButton->shownAtOnce);
    EXPECT_EQ(bagButton->actions, fightNS::kGuideBoth);
    // Row 4 is for rectangles alone, which a later test relies on when it gives this row to a
    // circle step.
    EXPECT_EQ(fightNS::findGuidePosition(4)->actions, fightNS::kGuideRect);
    // An id without a row: the lookup gives null, and setting a hook is refused with false.
    EXPECT_EQ(fightNS::findGuidePosition(9), nullptr);
    EXPECT_FALSE(fightNS::setGuideHook(9, HookLog::hook));
}

// The screens whose guide hooks are written. Every row naming one of them must reach it: a
// row left empty is a guide step that never draws.
TEST(GuidePositions, EveryRowOfAScreenWithItsHooksWrittenIsWired) {
    const std::set<std::string> written = {"AchievementUIMediator", "BattleSceneMediator", "CommonTipsWindowMediator", "DialogMediator",
                                           "HideMenuMediator",    "HideMenu2Mediator",        "MainCityUIMediator",
                                           "TaskMediator",        "TipNullLayerMediator"};
    size_t wired = 0;
    for (int id = 0; id < 500; ++id) {
        const fightNS::GuidePosition* row = fightNS::findGuidePosition(id);
        if (row == nullptr) continue;
        const std::string hook = row->hook;
        // The class is the hook text before "::" and must match in full, so a name starting with
        // "HideMenu2Mediator" is not taken for "HideMenuMediator". Rows of other classes are
        // passed over.
        if (written.count(hook.substr(0, hook.find("::"))) == 0) continue;
        EXPECT_NE(row->call, nullptr) << id << " " << hook;
        // Counted even when the check above fails, so the total is the number of rows naming these
        // classes. A row that is dropped or renamed shows up there although no single check fails.
        ++wired;
    }
    EXPECT_EQ(wired, 36u);  // 17 city, 7 battle, 2 tips window, 2 menus, 2 dialog, 2 tasks, 3 item tips, 1 achievements
}

TEST_F(GuideHighlights, AStepOnTheQuestDialogFramesItsAcceptButton) {
    auto* dialog = dynamic_cast<fightNS::DialogMediator*>(openTown(17));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->node("acceptBtn"), nullptr);
    // No counting hook is set here: row 4 runs its own hook, which has to leave a rectangle layer
    // on the dialog.
    OneStepRun run(createMapAction<fightNS::GuideRectAction>(), rect(4));
    frame();
    EXPECT_NE(dialog->getGuideRectLayer(), nullptr);
    EXPECT_TRUE(run.running());
}

TEST_F(GuideHighlights, TheBagButtonIsShownOnTheFirstFrameWhateverTheHookDraws) {
    hook(12);
    openTown(4);
    OneStepRun run(createMapAction<fightNS::GuideCircleAction>(), circle(12));
    // Starting the step asks nothing yet; the hook is first called on a frame.
    EXPECT_EQ(HookLog::calls, 0);
    frame();
    EXPECT_EQ(HookLog::calls, 1);
    EXPECT_TRUE(HookLog::last.circle);
    EXPECT_FLOAT_EQ(HookLog::last.radius, 30);
    EXPECT_TRUE(HookLog::last.showGray);
    EXPECT_EQ(HookLog::last.textPos, cocos2d::Vec2(5, 6));
    auto* step = dynamic_cast<fightNS::GuideCircleAction*>(run.action());
    // The hook answered false, yet the step counts as shown, because row 12 is marked shownAtOnce.
    // That is why the three frames below bring no second call.
    EXPECT_TRUE(step->isShown());
    frames(3);
    EXPECT_EQ(HookLog::calls, 1);
    EXPECT_TRUE(run.running());
}

TEST_F(GuideHighlights, AHookThatIsNotShownAtOnceIsAskedUntilItDraws) {
    hook(91);
    openTown(42);
    OneStepRun run(createMapAction<fightNS::GuideRectAction>(), rect(91));
    // Each refusal is followed by another try on the next frame: three frames, three calls.
    frames(3);
    EXPECT_EQ(HookLog::calls, 3);
    EXPECT_EQ(HookLog::last.offset, cocos2d::Vec2(10, 0));
    EXPECT_FLOAT_EQ(HookLog::last.width, 80);
    EXPECT_FALSE(HookLog::last.circle);
    HookLog::answer = true;
    // The first of these frames makes the fourth call, which answers true; the other two ask no
    // more, so the count stops at 3 + 1.
    frames(3);
    EXPECT_EQ(HookLog::calls, 4);
}

TEST_F(GuideHighlights, TheHenchmanButtonWaitsWhileTheCharacterPanelIsShown) {
    hook(76);
    openTown(0);
    auto* panel = dynamic_cast<fightNS::PersonalEuipUIMediator*>(openTown(2));
    ASSERT_NE(panel, nullptr);
    panel->setVisible(true);  // registered, the panel stays hidden until shown
    OneStepRun run(createMapAction<fightNS::GuideCircleAction>(), circle(76));
    frames(3);
    EXPECT_EQ(HookLog::calls, 0);
    // With the panel gone the same step goes on by itself: the next frame asks the hook, without a
    // restart.
    fightNS::TowerMediatorManager::getInstance()->releaseMediator(2);
    frame();
    EXPECT_EQ(HookLog::calls, 1);
}

TEST_F(GuideHighlights, ARowTheActionDoesNotKnowWaitsForThePress) {
    hook(11);  // the rectangle's only, on town screen 74
    openTown(74);
    OneStepRun circleStep(createMapAction<fightNS::GuideCircleAction>(), circle(11));
    OneStepRun circleOfFour(createMapAction<fightNS::GuideCircleAction>(), circle(4));
    frames(3);
    // The count speaks for row 11 alone, as row 4 keeps its own hook. Row 11's screen is open, so
    // it is the circle action's not knowing the row that holds the hook back.
    EXPECT_EQ(HookLog::calls, 0);
    EXPECT_TRUE(circleStep.running());
    EXPECT_TRUE(circleOfFour.running());
    OneStepRun rectStep(createMapAction<fightNS::GuideRectAction>(), rect(11));
    frame();
    EXPECT_EQ(HookLog::calls, 1);
    // One message ends all the waiting steps, including the circle that had nothing to draw.
    TMessage::getInstance()->sendMsg(918);
    EXPECT_TRUE(circleOfFour.succeeded());
    EXPECT_TRUE(rectStep.succeeded());
}

struct EndCase {
    // Becomes the end of the test's name, where gtest takes letters, digits and underscores.
    const char* name;
    int message;
    bool success;
};
class HighlightEnd : public GuideHighlights, public ::testing::WithParamInterface<EndCase> {};

TEST_P(HighlightEnd, ThePressSucceedsLeavingTheGuideFails) {
    // No screen is opened, so both steps are still waiting when the message arrives.
    OneStepRun rectStep(createMapAction<fightNS::GuideRectAction>(), rect(200));
    OneStepRun bagStep(createMapAction<fightNS::ShowBagCircleGuide>(), {{"itemId", 57000}, {"textId", 0}});
    frame();
    TMessage::getInstance()->sendMsg(GetParam().message);
    EXPECT_EQ(rectStep.succeeded(), GetParam().success);
    // failed() also needs the run to have ended, so for 369 this shows that the step is over and
    // not just still waiting.
    EXPECT_EQ(rectStep.failed(), !GetParam().success);
    EXPECT_EQ(bagStep.succeeded(), GetParam().success);
}

INSTANTIATE_TEST_SUITE_P(Messages, HighlightEnd,
                         ::testing::Values(EndCase{"pressed", 918, true}, EndCase{"guideLeft", 369, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideHighlights, ACityAnimationTakesTheLockOffAndTheStepsEndPutsItBack) {
    OneStepRun lock(createMapAction<fightNS::LockForGuide>(), {});
    // The same layer object is followed through the test: taken off the scene, then put back at
    // its old z order 20. The lock run must live on, since its end would take the layer away.
    GUILayer* layer = fightNS::LockForGuide::m_layer;
    ASSERT_NE(layer, nullptr);
    hook(8);
    openTown(0);
    OneStepRun run(createMapAction<fightNS::GuideCircleAction>(), circle(8));
    // A running animation, whose end is still due.
    fightNS::MainCityAniManager::getInstance()->addMainCityAni(&keepRunning, 0, 0, &keepRunning, 0, 100, false);
    frame();
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(HookLog::calls, 0);
    fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
    frame();
    EXPECT_EQ(HookLog::calls, 1);
    EXPECT_EQ(layer->getParent(), nullptr);  // back only when the step ends
    TMessage::getInstance()->sendMsg(918);
    EXPECT_TRUE(run.succeeded());
    EXPECT_EQ(layer->getParent(), scene_);
    EXPECT_EQ(layer->getLocalZOrder(), 20);
}

TEST_F(GuideHighlights, ConfirmingTheLocksLeaveDialogEndsAWaitingRectangleWithFailure) {
    OneStepRun lock(createMapAction<fightNS::LockForGuide>(), {});
    OneStepRun run(createMapAction<fightNS::GuideRectAction>(), rect(91));
    // A second, a tap, 100 ms, a tap: under the lock's 300 ms limit, so the leave dialog opens.
    frame(1.0f);
    tap(480, 320);
    frame(0.1f);
    tap(480, 320);
    auto* guard = dynamic_cast<fightNS::LockForGuide*>(lock.action());
    ASSERT_NE(guard->getLeaveDialog(), nullptr);
    // Confirming sends message 369, the same one that ends a highlight step with failure.
    guard->onCertainClick(nullptr);
    EXPECT_TRUE(run.failed());
}

TEST_F(GuideHighlights, TheyKeepRunningWhileTheGamesFrameCallsArePaused) {
    hook(61);
    fightNS::BattleMediatorManager::getInstance()->getMediator(0, true)->registerTarget(scene_);
    OneStepRun run(createMapAction<fightNS::GuideRectAction>(), rect(101));
    OneStepRun skill(createMapAction<fightNS::GuideCircleAction>(), circle(61));
    // Paused after both steps have started and before their first frame, so the call counted below
    // can only come from a paused frame.
    EnterFrameManager::pause();
    frame();
    EXPECT_EQ(HookLog::calls, 1);  // the skill row's test hook
    EXPECT_TRUE(dynamic_cast<fightNS::GuideCircleAction*>(skill.action())->isShown());
    EnterFrameManager::start();
}

TEST_F(GuideHighlights, TheRedFrameShownTwiceLeavesOneFrameAroundNodeFrame1) {
    CMediator* hud = fightNS::BattleMediatorManager::getInstance()->getMediator(0, true);
    hud->registerTarget(scene_);
    GUILayer* view = dynamic_cast<fightNS::PlainLayerMediator*>(hud)->getView();
    cocos2d::Node* target = cocos2d::Node::create();
    target->setPosition(200, 100);
    view->addChild(target);
    // The layout brings its own nodeFrame1; assigning the name again makes it mean this node,
    // whose place the test knows.
    view->onAssignCCBMemberVariable(view, "nodeFrame1", target);
    // Each run is destroyed at the end of its turn, yet the frame stays on the scene: it belongs
    // to the global layer pointer, not to the step.
    for (int i = 0; i < 2; ++i) {
        OneStepRun run(createMapAction<fightNS::ShowRedFrameGuide>(), rect(3));
        EXPECT_TRUE(run.running());
        frame();
        EXPECT_TRUE(run.succeeded());
    }
    int frames = 0;
    for (cocos2d::Node* child : scene_->getChildren())
        if (dynamic_cast<fightNS::GuideRectLayer_v2*>(child) != nullptr) ++frames;
    EXPECT_EQ(frames, 1);
    ASSERT_NE(fightNS::layer, nullptr);
    ASSERT_NE(fightNS::layer->getRedFrame1(), nullptr);
    // Centred on the node's world point moved by the offset (10, 0).
    EXPECT_EQ(fightNS::layer->getRedFrame1()->getPosition(), cocos2d::Vec2(210, 100));
    if (render()) savePicture("guide_red_frame");
    OneStepRun stop(createMapAction<fightNS::StopRedFrameGuide>(), {});
    EXPECT_TRUE(stop.succeeded());
    EXPECT_EQ(fightNS::layer, nullptr);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);  // the interface's view alone
    // Nothing is left to stop, and the step still succeeds.
    OneStepRun again(createMapAction<fightNS::StopRedFrameGuide>(), {});
    EXPECT_TRUE(again.succeeded());
}

TEST_F(GuideHighlights, ARedFrameWithoutItsNodeIsLoggedAndFails) {
    CMediator* hud = fightNS::BattleMediatorManager::getInstance()->getMediator(0, true);
    hud->registerTarget(scene_);
    dynamic_cast<fightNS::PlainLayerMediator*>(hud)->getView()->removeNameNode("nodeFrame1");  // the layout has one
    OneStepRun run(createMapAction<fightNS::ShowRedFrameGuide>(), rect(3));
    // Unlike the rectangle and circle steps, which wait for their screen, this one gives up on its
    // first frame.
    frame();
    EXPECT_TRUE(run.failed());
    EXPECT_EQ(fightNS::layer, nullptr);
}

}  // namespace

// The newer henchman layers are no screens: their rows' hooks find the newest layer themselves.
class HenchmanGuides : public GuideHighlights {
protected:
    // Only raw pointers are kept, and the scene holds the layers, so a test must not remove one
    // itself. The henchman list goes too, as its manager outlives the test.
    void TearDown() override {
        for (cocos2d::Node* layer : layers_) layer->removeFromParent();
        fightNS::MercenaryManagerEx::getInstance()->clear();
        GuideHighlights::TearDown();
    }
    int rectOverlays() {
        int n = 0;
        for (cocos2d::Node* child : scene_->getChildren()) n += dynamic_cast<fightNS::GuideRectLayer*>(child) != nullptr ? 1 : 0;
        return n;
    }
    template <class Layer>
    Layer* add(Layer* layer) {
        // A failed create() is handed back as null for the caller's ASSERT to report.
        if (layer == nullptr) return nullptr;
        layer->setPosition(cocos2d::Vec2(480, 320));
        scene_->addChild(layer);
        layers_.push_back(layer);
        // Lets the layer open and gives a waiting step frames to draw in, so callers can count
        // overlays at once.
        frames(12);
        return layer;
    }
    std::vector<cocos2d::Node*> layers_;
    // Henchman 101001 here is the one the choice test later receives in its list answer, so the
    // two ids must stay equal.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{fightNS::GameConfigData::getInstance()->m_MachaiExSet,
                                                                        {henchman(101001, 1, "Aka")}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        fightNS::GameConfigData::getInstance()->m_MachaiStarUpExSet, {star(0), star(1), star(2), star(3)}};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{fightNS::GameConfigData::getInstance()->m_MachaiExpExSet,
                                                                          expRows()};
};

TEST_F(HenchmanGuides, TheListRowFramesTheFirstPlusOnceAListIsOpen) {
    OneStepRun run(createMapAction<fightNS::GuideRectAction>(), rect(447));
    frame();
    EXPECT_EQ(rectOverlays(), 0);
    ASSERT_NE(add(fightNS::MercenaryListEx::create()), nullptr);
    EXPECT_EQ(rectOverlays(), 1);
    EXPECT_TRUE(run.running());  // until the plus is pressed
}

TEST_F(HenchmanGuides, TheChoiceRowWaitsForAChooserWithACard) {
    OneStepRun run(createMapAction<fightNS::GuideRectAction>(), rect(448));
    ASSERT_NE(add(fightNS::MercenaryChooseEx::create(1)), nullptr);  // no henchmen, no card
    EXPECT_EQ(rectOverlays(), 0);
    MaChaiListAnswer served = henchmanList({{101001, 1, 0, 0, 10}}, 1);
    // The list arrives before the second chooser is created. The first one stays on the scene
    // without a card, and the overlay comes with the newer.
    ServerTool::getInstance()->sendMsg(164, &served);
    ASSERT_NE(add(fightNS::MercenaryChooseEx::create(1)), nullptr);
    EXPECT_EQ(rectOverlays(), 1);
    EXPECT_TRUE(run.running());
}
