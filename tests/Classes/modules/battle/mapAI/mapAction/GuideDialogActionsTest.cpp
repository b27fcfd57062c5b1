/*
 * Runs the tutorial's dialog, hint and hand steps one at a time on a test screen and follows each
 * from opening to its end. createMapAction makes a step and OneStepRun starts it with its
 * parameters and stops it when it goes out of scope; taps and frames then move it on. What the
 * player would see is read from the mediators, which the battle and tower managers hold under
 * fixed numbers. These managers and the hand node are shared between tests, so TearDown has to
 * clear them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Classes/modules/battle/mapAI/mapAction/OneStepRun.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/GuideDialogActions.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/ui/HandNode.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/newbie/GuideScreens.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::createMapAction;

// Records the pause flags posted under 642.
class LimitPauses {
public:
    // Listens for as long as the object lives; the destructor takes the handle out again before
    // the handle itself is destroyed.
    LimitPauses() { TMessage::getInstance()->listenMsg(642, handle_); }
    ~LimitPauses() { TMessage::getInstance()->removeMsg(642, handle_); }
    // The message data points to a single byte, and any value but 0 counts as a pause. The flag is
    // copied at once, in the order of arrival.
    void on(TEvent* e) { flags.push_back(*static_cast<unsigned char*>(e->data) != 0); }
    std::vector<bool> flags;

private:
    // Bound to this very object, so keep it as a local variable and do not copy it.
    TEventHandle<LimitPauses> handle_{this, &LimitPauses::on};
};

// Fills only the first text and its weight. The text must fit into text1 together with its closing
// zero, as strcpy does not check the length.
tagTalkList talkRow(int id, const char* text, int weight) {
    tagTalkList r = tableRow<tagTalkList>(id);
    std::strcpy(r.text1, text);
    r.weight1 = weight;
    return r;
}

// Talk 21 always says "hello", talk 22 draws no text (all weights 0); talk 23 is missing.
class GuideDialogs : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The steps' per-frame calls run with this test's director.
        EnterFrameManager::followDirector();
    }
    // The dialogs and the hand go first, while the screen still exists, and the base class takes
    // the screen down last.
    void TearDown() override {
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        // m_node is static and would carry a hand over into the next test. Hiding fails when there
        // is none, so it is asked for only if one is left.
        if (fightNS::ShowHandAction::m_node != nullptr) {
            OneStepRun hide(createMapAction<fightNS::HideHandAction>(), {});
        }
        ScreenTest::TearDown();
    }
    fightNS::BattleMediatorManager* battle() { return fightNS::BattleMediatorManager::getInstance(); }

    TableRows<tagTalkList> talks_{fightNS::GameConfigData::getInstance()->m_TalkList,
                                  {talkRow(21, "hello", 10000), talkRow(22, "never", 0)}};
};

TEST_F(GuideDialogs, ThePortraitPausesTheLimitUntilBothPortraitScreensAreClosed) {
    LimitPauses pauses;
    // Passing true creates the mediator, while false only looks for an existing one. Screen 6 is
    // opened by hand because the step waits for it as well as for its own screen 5.
    CMediator* right = battle()->getMediator(6, true);
    right->registerTarget(scene_);
    {
        OneStepRun run(createMapAction<fightNS::ShowGuide5>(), {{"talkID", 21}, {"headInRight", 1}},
                       {{"headIcon", "TurvikVoca.png"}});
        // The pause is posted as soon as the step starts, before any frame.
        EXPECT_EQ(pauses.flags, (std::vector<bool>{true}));
        auto* dialog = dynamic_cast<fightNS::Guide5Mediator*>(battle()->getMediator(5, false));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getText(), "hello");
        EXPECT_EQ(dialog->getIcon(), "TurvikVoca.png");
        tap(480, 320);  // the portrait closes on a touch
        frames(2);
        EXPECT_FALSE(battle()->isMediatorShow(5));
        EXPECT_TRUE(run.running());  // screen 6 is still open
        battle()->releaseMediator(6);
        frames(1);
        EXPECT_TRUE(run.succeeded());
        EXPECT_EQ(pauses.flags, (std::vector<bool>{true, false}));
    }
    // Stopped while it waits, it lets the limit run again too.
    {
        // Talk 23 has no row, yet the dialog opens and the limit is paused. The end of this block
        // destroys the run while the dialog is still open, which must post the second false; that
        // is why the flags are compared after the brace.
        OneStepRun run(createMapAction<fightNS::ShowGuide5>(), {{"talkID", 23}});
        auto* dialog = dynamic_cast<fightNS::Guide5Mediator*>(battle()->getMediator(5, false));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getText(), "");  // no row: empty text
    }
    EXPECT_EQ(pauses.flags, (std::vector<bool>{true, false, true, false}));
}

TEST_F(GuideDialogs, TheTimedTapIgnoresATapBeforeItsWaitAndTakesOneAfter) {
    OneStepRun run(createMapAction<fightNS::WaitOneTouch2Action>(),
                   {{"textId", 21}, {"offsetX", 10}, {"offsetY", -20}, {"waitTime", 2000}});
    auto* talk = dynamic_cast<fightNS::Guide10Mediator*>(battle()->getMediator(47, false));
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getText(), "hello");
    // The offset counts from the centre of the screen: 480 + 10 = 490 and 320 - 20 = 300.
    EXPECT_EQ(talk->getView()->getPosition(), cocos2d::Vec2(490, 300));
    // Ten frames of 0.1 s make 1 s, half of the 2000 ms wait, so the tap that follows comes too
    // early. Ten more reach the 2 s.
    frames(10, 0.1f);  // 1 s
    tap(100, 100);
    EXPECT_TRUE(run.running());
    ASSERT_NE(talk->node("node1"), nullptr);
    EXPECT_FALSE(talk->node("node1")->isVisible());
    frames(10, 0.1f);  // 2 s
    EXPECT_TRUE(talk->node("node1")->isVisible()) << "the hint loops once the tap is due";
    tap(100, 100);
    EXPECT_TRUE(run.succeeded());
    frames(1);
    EXPECT_FALSE(battle()->isMediatorShow(47));
    EXPECT_EQ(scene_->getChildrenCount(), 0u);  // the catcher went with the step
}

TEST_F(GuideDialogs, ATalkWithoutTextOpensNoDialogButStillWaitsForATap) {
    OneStepRun run(createMapAction<fightNS::WaitOneTouchAction>(), {{"textId", 22}});
    // Asks without creating, so null proves that the step opened no dialog for an empty text.
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(63, false), nullptr);
    // Thirty frames without a tap show that the step does not end by itself.
    frames(30);
    EXPECT_TRUE(run.running());
    tap(480, 320);
    EXPECT_TRUE(run.succeeded());
}

TEST_F(GuideDialogs, AMissingTalkRowIsLoggedAndTheHintShowsNoText) {
    ::testing::internal::CaptureStderr();
    // The row is looked up while the step starts, so the error output is captured around this line
    // alone.
    OneStepRun run(createMapAction<fightNS::ShowBattleRedTipsAction>(), {{"textId", 23}});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("talkData"), std::string::npos) << err;
    auto* hint = dynamic_cast<fightNS::RedTipsMediator*>(battle()->getMediator(44, false));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getText(), "");
    EXPECT_TRUE(run.running());
    tap(480, 320);
    EXPECT_TRUE(run.succeeded());
    // The hint is closed together with the tap, without another frame.
    EXPECT_FALSE(battle()->isMediatorShow(44));
}

TEST_F(GuideDialogs, ThePictureEndsOnceATouchHasClosedIt) {
    OneStepRun run(createMapAction<fightNS::ShowScreenMask>(), {}, {{"maskPic", "mask.png"}, {"text", "look"}});
    auto* picture = dynamic_cast<fightNS::Guide7Mediator*>(battle()->getMediator(8, false));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getText(), "look");
    EXPECT_EQ(picture->picName, "mask.png");
    // The picture is attached to the running scene.
    EXPECT_EQ(picture->getTarget(), scene_);
    frames(3);
    EXPECT_TRUE(run.running());
    tap(480, 320);
    // The touch closes the picture first, and the step ends when it notices this in a later frame.
    frames(2);
    EXPECT_TRUE(run.succeeded());
}

TEST_F(GuideDialogs, ShowHideShowLeavesOneHandAtTheSecondPlace) {
    // The position is added to the action itself, so the run below gets an empty parameter list.
    auto* place = createMapAction<fightNS::ShowHandAction>();
    place->addParam("posX", 100.0f);
    place->addParam("posY", 80.0f);
    OneStepRun first(place, {});
    EXPECT_TRUE(first.succeeded());
    OneStepRun shown(createMapAction<fightNS::ShowHandAction>(), {});
    EXPECT_TRUE(shown.failed());  // a second hand is refused
    // Hiding frees the single place for a hand; without it the next show would be refused like the
    // one before.
    OneStepRun hide(createMapAction<fightNS::HideHandAction>(), {});
    EXPECT_TRUE(hide.succeeded());
    auto* show = createMapAction<fightNS::ShowHandAction>();
    show->addParam("posX", 300.0f);
    show->addParam("posY", 200.0f);
    OneStepRun second(show, {});
    EXPECT_TRUE(second.succeeded());
    // Counts the hands in the scene and does not rely on m_node, which would miss a first hand
    // that was forgotten but never removed.
    int hands = 0;
    for (cocos2d::Node* child : scene_->getChildren())
        if (dynamic_cast<fightNS::HandNode*>(child) != nullptr) ++hands;
    EXPECT_EQ(hands, 1);
    ASSERT_NE(fightNS::ShowHandAction::m_node, nullptr);
    EXPECT_EQ(fightNS::ShowHandAction::m_node->getPosition(), cocos2d::Vec2(300, 200));
    EXPECT_EQ(fightNS::ShowHandAction::m_node->getLocalZOrder(), 20);
    OneStepRun noHand(createMapAction<fightNS::HideHandAction>(), {});
    EXPECT_TRUE(noHand.succeeded());
    OneStepRun again(createMapAction<fightNS::HideHandAction>(), {});
    EXPECT_TRUE(again.failed());  // no hand left to hide
}

TEST_F(GuideDialogs, TheRedHintDrawsItsTalkInTheMiddleOfTheScreen) {
    // Lit pixels of the text box around the screen's centre.
    const auto litPixels = [this] {
        int lit = 0;
        // Samples every second pixel of a box of 100 by 40, which makes 1000 samples; a red value
        // above 100 counts as lit.
        for (int x = 430; x < 530; x += 2)
            for (int y = 300; y < 340; y += 2)
                if (pixel(x, y).r > 100) ++lit;
        return lit;
    };
    // Talk 22 draws no text and serves as the dark reference: with 0 lit pixels here, those
    // counted later come from the words of talk 21.
    OneStepRun silent(createMapAction<fightNS::ShowBattleRedTipsAction>(), {{"textId", 22}});
    // Without drawing there are no pixels to read, so the test is skipped. After this first
    // success a failed render is an error.
    if (!render()) GTEST_SKIP() << "drawing switched off";
    EXPECT_EQ(litPixels(), 0);
    OneStepRun spoken(createMapAction<fightNS::ShowBattleRedTipsAction>(), {{"textId", 21}});
    ASSERT_TRUE(render());
    savePicture("guide_red_hint");
    EXPECT_GT(litPixels(), 0);
}

}  // namespace
