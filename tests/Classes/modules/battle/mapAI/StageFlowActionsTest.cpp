// Flow and timing actions of stage scripts in a battle stepped frame by frame.
#include "StageBattleFixture.h"

#include <algorithm>

#include "CommandManager.h"
#include "EntityTalkNode.h"
#include "engine/Label.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"
#include "EntityController.h"
#include "engine/TouchInjector.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/mapAI/mapAction/StageFlowActions.h"
#include "modules/common/DialogMVC.h"
#include "modules/tower/TowerMediatorManager.h"

namespace {

enum : int {
    kCheckClear = 100001,
    kFinishMap = 100007,
    kWaitTime = 100009,
    kMapLost = 100019,
    kShowBossWarn = 102475,
    kPause = 107925,
    kResume = 107926,
    kSetTopMidText = 115654,
    kLeaveTalk = 115735,
    kWaitOrTouch = 115748,
};

using StageFlow = StageBattleTest;

// One wait to measure: the delay is in milliseconds, the frame time dt in seconds.
struct WaitCase {
    const char* name;
    int delay;
    float dt;
    int frames;  // frames until the wait ends, worked out by hand
};

class WaitFrames : public StageBattleTest, public ::testing::WithParamInterface<WaitCase> {};

// Each frame keeps the whole milliseconds of (count + dt x 1000): 16.6 ms frames add 16.
TEST_P(WaitFrames, EndOnTheFirstFrameTheWholeMillisecondsReachTheDelay) {
    const WaitCase& c = GetParam();
    // Both waiting actions must count time alike, so each case runs them in turn. They differ only
    // in the name of their parameter.
    for (int id : {kWaitTime, kWaitOrTouch}) {
        const std::string name = std::string(c.name) + std::to_string(id);
        // The id is part of the script's name, which keeps the two scripts of one case apart.
        addScript(name, {{id, {{id == kWaitTime ? "delayTime" : "waitTime", c.delay}}}});
        run(name);
        // This holds for delays of 0 and -5 too: the delay is compared only after a frame has
        // added its time, so the shortest wait is one frame.
        EXPECT_TRUE(running()) << "never on entry";
        int n = 0;
        // The cap lies well above the longest case, 63 frames, so a wait that never ends shows up
        // as a wrong count.
        while (running() && n < 500) {
            frame(c.dt);
            ++n;
        }
        EXPECT_EQ(n, c.frames) << id;
    }
}

// The count is compared after each addition. In "justOver" 16 is short of 17 and 32 is enough; in
// "longFrames" the count goes 50, 100 and ends on reaching the delay exactly.
INSTANTIATE_TEST_SUITE_P(Delays, WaitFrames, ::testing::Values(
    WaitCase{"second", 1000, 0.0166f, 63},   // 62 x 16 = 992, 63 x 16 = 1008
    WaitCase{"none", 0, 0.0166f, 1},
    WaitCase{"negative", -5, 0.0166f, 1},
    WaitCase{"oneFrame", 16, 1.0f / 60, 1},
    WaitCase{"justOver", 17, 1.0f / 60, 2},
    WaitCase{"longFrames", 100, 0.05f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageFlow, ATapOnTheCatcherEndsTheWaitAndNothingBelowIsTouched) {
    addScript("tap", {{kWaitOrTouch, {{"waitTime", 100000}}}});
    // A layer below the catcher that would take every touch.
    int below = 0;
    auto* under = new GUILayer();
    under->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    under->setTouchEnabled(true);
    scene_->addChild(under, 5);
    // The scene holds its own reference after addChild, so the one from new is given up here.
    under->release();
    struct Counter {
        int* n;
        void onTouch(TEvent*) { ++*n; }
    } counter{&below};
    TEventHandle<Counter> touched(&counter, &Counter::onTouch);
    under->getDispatcher()->addEventListener(kGUITouchBegan, touched);

    run("tap");
    frame();
    ASSERT_TRUE(running());
    // The action offers no access to its catcher, so it is looked up by its z order 20, above the
    // layer at 5.
    GUILayer* catcher = nullptr;
    for (cocos2d::Node* child : scene_->getChildren())
        if (child->getLocalZOrder() == 20) catcher = dynamic_cast<GUILayer*>(child);
    ASSERT_NE(catcher, nullptr);
    cocos2d::TouchInjector touches;
    touches.began(0, 10, 10);
    touches.ended(0, 10, 10);
    EXPECT_FALSE(running());
    // The tap that ended the wait must have been swallowed whole, though the layer below was
    // listening.
    EXPECT_EQ(below, 0);
    for (cocos2d::Node* child : scene_->getChildren()) EXPECT_NE(child->getLocalZOrder(), 20) << "catcher left";
    // A touch after the end reaches what lies below.
    touches.began(0, 10, 10);
    // This second tap proves that the layer was able to hear touches all along, so the 0 above
    // came from the catcher.
    touches.ended(0, 10, 10);
    EXPECT_EQ(below, 1);
    // The counter is a local of this test while the layer stays in the scene, so the listener has
    // to go before the test returns.
    under->getDispatcher()->removeEventListener(kGUITouchBegan, touched);
}

TEST_F(StageFlow, APausedScriptWaitsUntilResumedWhileInstantActionsAndForcedCallbacksRun) {
    openHud({"label_node", "label"});
    table_writer::RecordBytes talk(sizeof(tagTalkList));
    // With the whole weight of 10000 on the first text, the draw picks "go on" whatever number
    // comes up.
    talk.i32(0, 5).text(4, 120, "go on").i32(124, 10000);
    load(fightNS::GameConfigData::getInstance()->m_TalkList, "TalkList", sizeof(tagTalkList), {talk});
    table_writer::RecordBytes colour(sizeof(tagColorSet));
    colour.i32(0, 2).i32(4, 255).i32(8, 0).i32(12, 0);
    load(fightNS::GameConfigData::getInstance()->m_ColorSet, "ColorSet", sizeof(tagColorSet), {colour});
    addScript("paused", {{kPause, {}}, {kSetTopMidText, {{"id", 5}, {"color", 2}}}, {kWaitTime, {{"delayTime", 0}}}});
    int forced = 0;
    EnterFrameCallSystem* call = EnterFrameManager::createCall();
    // A callback with force run set goes on while the frames are paused. It serves as the control
    // that shows frames are still being stepped.
    call->setForceRun(true);
    call->callBack = [&forced](float) { ++forced; };
    call->start();

    run("paused");
    EXPECT_EQ(heardCount(643), 1);
    // Steps count from 0: the pause is 0, the text 1 and the wait 2. The pause holds back only
    // what needs a frame, so the script gets as far as the wait.
    EXPECT_EQ(runningStep(), 2) << "the instant text ran at once";
    auto* label = dynamic_cast<cocos2d::Label*>(fightNS::stageHudNode("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "go on");
    // A delay of 0 ends on its first frame when unpaused, so surviving 30 frames shows that the
    // script is not being stepped.
    frames(30);
    EXPECT_TRUE(running());
    EXPECT_EQ(forced, 30);
    EnterFrameManager::start();  // what a ResumeAction does
    frame();
    EXPECT_FALSE(running());
    // The callback writes to a local of this test, so it is released before that local goes.
    EnterFrameManager::releaseCall(call);

    addScript("resumed", {{kPause, {}}, {kResume, {}}, {kWaitTime, {{"delayTime", 0}}}});
    run("resumed");
    EXPECT_EQ(heardCount(644), 1);
    frame();
    EXPECT_FALSE(running());
}

TEST_F(StageFlow, FinishMapStandsThePlayerStopsItsFightAndWins) {
    fightNS::BattleSceneMediator* hud = openHud({"controller", "autoBtn", "pauseBtn"});
    // The hero is put in another state first, so the stand state found below must come from the
    // action.
    hero_->m_controller->m_nextState = 0;
    hero_->m_controller->m_curState = fightNS::STATE_RUN;
    addScript("win", {{kFinishMap, {}}});
    run("win");
    EXPECT_FALSE(running());
    EXPECT_EQ(hero_->m_camp, 0);
    EXPECT_EQ(hero_->m_controller->m_nextState, fightNS::STATE_STAND);
    for (const char* name : {"controller", "autoBtn", "pauseBtn"})
        EXPECT_FALSE(hud->getNamedNode(name)->isVisible()) << name;
    ASSERT_EQ(heardCount(639), 1);
    ASSERT_EQ(heardCount(619), 1);
    // The two counts of 1 asserted above guarantee that both searches find something; the fight
    // must be stopped before the win is announced.
    EXPECT_LT(std::find(heard.begin(), heard.end(), 639), std::find(heard.begin(), heard.end(), 619));
}

TEST_F(StageFlow, FinishMapOnATimedOutStageFailsWithoutWinning) {
    fightNS::BattleSceneMediator* hud = openHud({"controller", "autoBtn"});
    hud->setTimeoutFail(true);
    // The failure takes the selector's other branch.
    auto* tree = trees_->add_behaviortreesets();
    // The tree is built by hand because the failure has to be seen from outside: under this root a
    // failed first child hands over to the next, so reaching the wait proves that the finish step
    // failed.
    tree->set_behaviorname("late");
    auto* root = tree->mutable_rootnode();
    root->set_nodetype(10003);
    root->set_childrencount(2);
    auto* finish = root->add_actionnodes();
    finish->set_nodetype(10008);
    finish->set_excuseid(kFinishMap);
    // The sort index puts the finish step ahead of the wait.
    finish->set_sortidx(0);
    auto* wait = root->add_actionnodes();
    wait->set_nodetype(10008);
    wait->set_excuseid(kWaitTime);
    wait->set_sortidx(1);
    run("late");
    EXPECT_TRUE(running()) << "the failure went on to the wait";
    EXPECT_EQ(heardCount(639), 0);
    EXPECT_EQ(heardCount(619), 0);
    EXPECT_EQ(hero_->m_camp, 0);
    // A failed finish leaves the controls alone, whereas the win in the test above hides them.
    EXPECT_TRUE(hud->getNamedNode("autoBtn")->isVisible());
}

TEST_F(StageFlow, MapLostRemovesTheWarningStopsTheArrowOpensTheLockAndLoses) {
    map_->setStageLock(300, 1100, 0, 0);
    // The warning comes first so that there is a banner for the lost step to remove.
    addScript("lose", {{kShowBossWarn, {}}, {kMapLost, {}}});
    run("lose");
    EXPECT_FALSE(running());
    EXPECT_EQ(fightNS::ShowBossWarn::banner(), nullptr);
    EXPECT_EQ(map_->getLockLeft(), 0);
    // Only the left edge is opened; the right one keeps the 1100 set above.
    EXPECT_EQ(map_->getLockRight(), 1100);
    ASSERT_EQ(heardCount(649), 1);
    ASSERT_EQ(heardCount(617), 1);
    EXPECT_LT(std::find(heard.begin(), heard.end(), 649), std::find(heard.begin(), heard.end(), 617));
    EXPECT_EQ(hero_->m_camp, 0);
}

TEST_F(StageFlow, LeaveTalkPutsTheBubbleBesideThePauseButton) {
    table_writer::RecordBytes talk(sizeof(tagTalkList));
    talk.i32(0, 31).text(4, 120, "to the gate").i32(124, 10000);
    load(fightNS::GameConfigData::getInstance()->m_TalkList, "TalkList", sizeof(tagTalkList), {talk});
    fightNS::BattleSceneMediator* hud = openHud({"pauseBtn"});
    cocos2d::Node* pause = hud->getNamedNode("pauseBtn");
    pause->setPosition(800, 600);
    addScript("talk", {{kLeaveTalk, {{"xOffset", -40}, {"yOffset", 12}, {"talkId", 31}}}});
    run("talk");
    EXPECT_FALSE(running());
    // The bubble is searched for under the pause button's parent, so its position is in the same
    // coordinates as the button's: 800 - 40 = 760 and 600 + 12 = 612.
    fightNS::EntityTalkNode* bubble = nullptr;
    for (cocos2d::Node* child : pause->getParent()->getChildren())
        if (auto* t = dynamic_cast<fightNS::EntityTalkNode*>(child)) bubble = t;
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->m_label, nullptr);
    EXPECT_EQ(bubble->m_label->getString(), "to the gate");
    EXPECT_EQ(bubble->getPosition(), cocos2d::Vec2(760, 612));

    // Without the HUD it still finishes.
    fightNS::BattleMediatorManager::getInstance()->releaseAll();
    // With no pause button to stand beside, the step must pass over the bubble and not hold up the
    // script.
    run("talk");
    EXPECT_FALSE(running());
}

TEST_F(StageFlow, WaitNpcDialogCloseEndsOnItsFirstFrameWithoutTheDialog) {
    addScript("npc", {{103912, {}}});
    run("npc");
    EXPECT_TRUE(running());
    // The dialog is looked for on a frame and not on entry, so even with none open the wait lasts
    // one frame.
    frame();
    EXPECT_FALSE(running());
}

// The dialog screen without its character's panel shown is closed for the script; with the
// panel shown the wait holds until the panel goes.
TEST_F(StageFlow, WaitNpcDialogCloseWaitsForTheDialogsTalkPanel) {
    fightNS::TowerMediatorManager* town = fightNS::TowerMediatorManager::getInstance();
    auto* dialog = dynamic_cast<fightNS::DialogMediator*>(town->getMediator(17, true));
    ASSERT_NE(dialog, nullptr);
    dialog->registerTarget(scene_);
    ASSERT_NE(dialog->getNpcDialog(), nullptr);
    ASSERT_NE(dialog->getNpcDialog()->getView(), nullptr);

    addScript("npc", {{103912, {}}});
    run("npc");
    frame();
    // An existing dialog is not enough to hold the wait; what counts is whether its panel is
    // visible.
    EXPECT_FALSE(running()) << "the dialog without its panel";

    dialog->getNpcDialog()->setVisible(true);
    run("npc");
    frames(3);
    EXPECT_TRUE(running()) << "the panel is shown";
    dialog->getNpcDialog()->setVisible(false);
    frame();
    EXPECT_FALSE(running());
    // The manager outlives the test, so the dialog is given back here and is not left for later
    // tests.
    town->releaseMediator(17);
}

}  // namespace

namespace {

// The own hero taken off the battle and given back to its pool by the clean is no longer the
// manager's player: the next frames step no player at all.
TEST_F(StageFlow, APlayerTheCleanGaveBackIsNotSteppedByTheNextFrames) {
    ASSERT_EQ(manager_->getPlayer(), hero_);
    // Freeing only marks the start: it is the clean on the next line that gives the hero back and
    // must clear the manager's player.
    manager_->freeEnity(hero_);
    manager_->checkEntityClean();
    EXPECT_EQ(manager_->getPlayer(), nullptr);
    // The fixture must not touch an entity that is already back in its pool.
    hero_ = nullptr;
    // There is no check after this; stepping the frames without a player is the test itself.
    frames(2);
}

}  // namespace
