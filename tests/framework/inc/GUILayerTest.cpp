/*
 * Loads GUILayer and GUINode views from layouts written to disk, drives them with taps, control
 * events and hand-stepped frames, and checks what comes out of their dispatchers. Handles bound to
 * an EventJournal turn each event into a text line, and menu and control events also leave their
 * sender, so a test compares the journal with the expected order. Time moves only through frame(),
 * which makes timelines and scale effects land on known values. Further tests cover the purge
 * effect, which ends with the view detached, and layouts that cannot be read.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/ControlButton.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/TouchInjector.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"

namespace {

using cocos2d::Node;

// Starts each test with a loaded view under scene_ and the journal listening to its dispatcher.
class GUILayerTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        layer_ = new GUILayer();
        layer_->loadCCBI(file_.c_str(), "TestWindow", scene_, cocos2d::Size(960, 640));
        layer_->release();  // the scene holds it now
        // Lets a frame of no length pass before the listeners are added, so nothing dispatched
        // during it can reach the journal.
        frame(0);
        menu_ = TEventHandle<EventJournal>(&journal_, &EventJournal::onMenu);
        control_ = TEventHandle<EventJournal>(&journal_, &EventJournal::onControl);
        int_ = TEventHandle<EventJournal>(&journal_, &EventJournal::onInt);
        timeline_ = TEventHandle<EventJournal>(&journal_, &EventJournal::onTimeline);
        TEventDispathcher* d = layer_->getDispatcher();
        // Button events are keyed by the selector name in the layout, while touches, the frame
        // tick and timeline ends are keyed by number.
        d->addEventListener("onBuyClick", menu_);
        d->addEventListener("onOkClick", control_);
        // One handle serves all nine keys; the journal writes the key as its line, which is how
        // the tests tell the events apart.
        for (int key = 1000001; key <= 1000009; ++key) d->addEventListener(key, int_);
        d->addEventListener(2000001, timeline_);
    }
    // Null when the name is not registered or belongs to a node of another class.
    cocos2d::MenuItem* item(const char* name) { return dynamic_cast<cocos2d::MenuItem*>(layer_->getRegisterNodeByName(name)); }
    Node* window() { return layer_->getRegisterNodeByName("window"); }

    // Not an owning pointer: after SetUp the scene's reference keeps the view alive, so a test
    // that detaches the view must retain it first.
    GUILayer* layer_ = nullptr;
    EventJournal journal_;
    TEventHandle<EventJournal> menu_, control_, int_, timeline_;
};

// Both items write the same line, so only the recorded sender tells them apart. They are activated
// in reverse order so that a fixed order of senders could not pass.
TEST_F(GUILayerTest, TwoItemsWithOneSelectorAreToldApartByTheirData) {
    ASSERT_NE(item("buyA"), nullptr);
    ASSERT_NE(item("buyB"), nullptr);
    item("buyB")->activate();
    item("buyA")->activate();
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"menu onBuyClick", "menu onBuyClick"}));
    ASSERT_EQ(journal_.senders.size(), 2u);
    EXPECT_EQ(journal_.senders[0], item("buyB"));
    EXPECT_EQ(journal_.senders[1], item("buyA"));
}

// The items' centres are at (530, 370) and (630, 370) in the 960 x 640 window, that is window
// points (530, 270) and (630, 270) from the top left.
TEST_F(GUILayerTest, TappedItemsDispatchTheirSharedSelector) {
    cocos2d::TouchInjector touches;
    // Window points count down from the top, so a centre at height 370 is tapped at 640 - 370 =
    // 270.
    touches.tap(630, 270);
    touches.tap(530, 270);
    touches.tap(580, 270);  // between the two
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"menu onBuyClick", "menu onBuyClick"}));
    ASSERT_EQ(journal_.senders.size(), 2u);
    EXPECT_EQ(journal_.senders[0], item("buyB"));
    EXPECT_EQ(journal_.senders[1], item("buyA"));
}

TEST_F(GUILayerTest, ControlSelectorCarriesTheControl) {
    auto* ok = dynamic_cast<cocos2d::extension::ControlButton*>(layer_->getRegisterNodeByName("okButton"));
    ASSERT_NE(ok, nullptr);
    ok->sendActionsForControlEvents(cocos2d::extension::Control::EventType::TOUCH_DOWN);
    EXPECT_TRUE(journal_.lines.empty());  // bound to touch up inside only
    ok->sendActionsForControlEvents(cocos2d::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(journal_.lines, std::vector<std::string>{"control onOkClick"});
    // at() throws on an empty list, so a missing sender fails the test instead of reading past the
    // end.
    EXPECT_EQ(journal_.senders.at(0), ok);
}

TEST_F(GUILayerTest, NamedNodesCustomPropertiesAndNestedViews) {
    EXPECT_EQ(item("buyA")->getTag(), 1);
    EXPECT_EQ(layer_->getRegisterNodeByName("noSuchName"), nullptr);
    EXPECT_EQ(layer_->getRegisterNodeByName("self"), nullptr);  // the view does not hold itself
    // The nested view is a node of its own but shares the outer view's animation manager, and
    // names from inside it are looked up on the outer view.
    auto* sub = dynamic_cast<GUINode*>(layer_->getRegisterNodeByName("sub"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getAnimationManager(), layer_->getAnimationManager());
    ASSERT_NE(layer_->getRegisterNodeByName("inner"), nullptr);  // members go to the document root
    EXPECT_EQ(layer_->getRegisterNodeByName("inner")->getTag(), 9);
    EXPECT_EQ(layer_->getCustomProperty("kind"), cocos2d::Value(3));  // the first value stays
    EXPECT_EQ(layer_->getParent(), scene_);
    EXPECT_EQ(layer_->getChildren().front(), window());

    layer_->removeNameNode("buyA");
    EXPECT_EQ(layer_->getRegisterNodeByName("buyA"), nullptr);
}

// "open" scales the window from 0.5 to 1 in half a second, so a quarter second gives 0.75. Its end
// is reported once, and loopAni takes over in the same frame.
TEST_F(GUILayerTest, OpenEndIsReportedAndLoopResumesLoopEndIsNot) {
    layer_->playAnimation("open");
    EXPECT_FLOAT_EQ(window()->getScaleX(), 0.5f);
    frame(0.25f);
    EXPECT_FLOAT_EQ(window()->getScaleX(), 0.75f);
    EXPECT_TRUE(journal_.lines.empty());
    frame(0.25f);
    EXPECT_EQ(journal_.lines, std::vector<std::string>{"2000001 open"});
    EXPECT_STREQ(layer_->getAnimationManager()->getRunningSequenceName(), "loopAni");
    // loopAni turns 10 degrees in a second: half a second gives 5, the next half reaches the end
    // and starts over, and a further quarter gives 2.5.
    frame(0.5f);
    EXPECT_FLOAT_EQ(window()->getRotation(), 5);
    frame(0.5f);  // loopAni ends and starts again, unreported
    frame(0.25f);
    EXPECT_EQ(journal_.lines, std::vector<std::string>{"2000001 open"});
    EXPECT_STREQ(layer_->getAnimationManager()->getRunningSequenceName(), "loopAni");
    EXPECT_FLOAT_EQ(window()->getRotation(), 2.5f);
}

// Enabling does not stack: the second call adds nothing, so a single disable brings the count back
// to 0.
TEST_F(GUILayerTest, TouchEnabledTwiceRegistersOneListener) {
    cocos2d::EventDispatcher* events = cocos2d::Director::getInstance()->getEventDispatcher();
    EXPECT_EQ(events->getListenerCount(layer_), 0u);
    layer_->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    layer_->setTouchEnabled(true);
    layer_->setTouchEnabled(true);
    EXPECT_EQ(events->getListenerCount(layer_), 1u);
    layer_->setTouchEnabled(false);
    EXPECT_EQ(events->getListenerCount(layer_), 0u);
}

TEST_F(GUILayerTest, SingleAndMultipleTouchesBecomeEvents) {
    cocos2d::TouchInjector touches;
    layer_->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    layer_->setTouchEnabled(true);
    // In this mode began, moved, ended and cancelled map to 1000001 to 1000004. The second touch
    // has another id and is cancelled instead of ended, to reach the last key.
    touches.began(0, 100, 100);
    touches.moved(0, 110, 100);
    touches.ended(0, 110, 100);
    touches.began(1, 50, 50);
    touches.cancelled(1, 50, 50);
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"1000001", "1000002", "1000003", "1000001", "1000004"}));

    journal_.lines.clear();
    // The mode changes while touches stay enabled, so the change must take effect without another
    // setTouchEnabled call.
    layer_->setTouchMode(cocos2d::Touch::DispatchMode::ALL_AT_ONCE);
    // Two touches in one dispatch make one event, not one per touch; keys 1000005 to 1000008
    // belong to this mode.
    touches.dispatch(cocos2d::EventTouch::EventCode::BEGAN, {{0, 10, 10}, {1, 20, 20}});
    touches.dispatch(cocos2d::EventTouch::EventCode::MOVED, {{0, 11, 10}, {1, 21, 20}});
    touches.dispatch(cocos2d::EventTouch::EventCode::ENDED, {{0, 11, 10}});
    touches.dispatch(cocos2d::EventTouch::EventCode::CANCELLED, {{1, 21, 20}});
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"1000005", "1000006", "1000007", "1000008"}));
}

TEST_F(GUILayerTest, FrameTickOnlyWhileEnabled) {
    frame();
    EXPECT_TRUE(journal_.lines.empty());
    layer_->setEnterFrameEnabled(true);
    frame();
    frame();
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"1000009", "1000009"}));
    layer_->setEnterFrameEnabled(false);
    frame();
    // Still the two ticks from before, so disabling stops them at once.
    EXPECT_EQ(journal_.lines.size(), 2u);
}

TEST_F(GUILayerTest, OpenAndCloseEffectsScaleTheWindowRoot) {
    layer_->setVisible(false);
    // The arguments are start scale, time to the overshoot, overshoot scale, and time back to 1.
    // The view is shown and the start scale set within the call, before a frame has run.
    layer_->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    EXPECT_TRUE(layer_->isVisible());
    EXPECT_FLOAT_EQ(window()->getScaleX(), 0.9f);
    frame(0.04f);
    EXPECT_NEAR(window()->getScaleX(), 1.05f, 1e-4);
    frame(0.11f);
    EXPECT_NEAR(window()->getScaleX(), 1.0f, 1e-4);

    // Here the order is time, scale, time, scale: up to 1.05 in 0.06 seconds, then down to 0.9 in
    // another 0.06.
    layer_->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    frame(0.06f);
    EXPECT_NEAR(window()->getScaleX(), 1.05f, 1e-4);
    EXPECT_TRUE(layer_->isVisible());
    frame(0.06f);
    EXPECT_NEAR(window()->getScaleX(), 0.9f, 1e-4);
    // The view is checked for being hidden only after one more frame of no length, since that step
    // may follow the last scaling. Closing hides the view but leaves it in the scene.
    frame(0);
    EXPECT_FALSE(layer_->isVisible());
    EXPECT_EQ(layer_->getParent(), scene_);
}

// A layer under the view that notes every touch it is given.
class Below : public cocos2d::Layer {
public:
    int touches = 0;
    bool onTouchBegan(cocos2d::Touch*, cocos2d::Event*) override {
        ++touches;
        return true;
    }
};

// The view goes deaf in two stages: its dispatcher is gone as soon as the effect starts, while its
// touch listener keeps swallowing touches until the shrinking is over.
TEST_F(GUILayerTest, PurgeEffectDeliversNothingStillClaimsTouchesAndEndsWithTheViewGone) {
    auto* below = new Below();
    below->init();
    below->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    below->setTouchEnabled(true);
    // Order -1 puts it under the view, so a touch reaches it only if the view lets it through.
    scene_->addChild(below, -1);
    below->release();
    layer_->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    layer_->setSwallowsTouches(true);
    layer_->setTouchEnabled(true);
    // Without this reference the view could be destroyed when the scene lets go of it, and the
    // checks after the last frame would read freed memory.
    layer_->retain();  // to look at it after the purge

    layer_->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    EXPECT_EQ(layer_->getDispatcher(), nullptr);
    // An item of a view being purged can still be activated; with no dispatcher left the call must
    // simply deliver nothing.
    item("buyA")->activate();
    cocos2d::TouchInjector touches;
    touches.tap(200, 200);
    EXPECT_TRUE(journal_.lines.empty());
    EXPECT_EQ(below->touches, 0);  // the shrinking window still takes the touch

    frame(0.06f);
    EXPECT_NEAR(window()->getScaleX(), 1.05f, 1e-4);
    EXPECT_EQ(layer_->getParent(), scene_);
    frame(0.06f);
    frame(0);
    EXPECT_EQ(layer_->getParent(), nullptr);
    EXPECT_EQ(layer_->getAnimationManager(), nullptr);
    // A count of 1 shows that the scene and the finished effect have both given up their
    // references, so the release below destroys the view.
    EXPECT_EQ(layer_->getReferenceCount(), 1u);  // only the test's own reference is left
    layer_->release();
}

// A layout that yields no node opens no screen: the layer is empty, hidden and takes no
// touches, the reader's one line names the file, and the frames go on.
TEST_F(ViewTest, ALayoutThatYieldsNoNodeLeavesAnEmptyHiddenDeafLayer) {
    // `write` is false where the disk is to be left as it is: for the path that does not exist,
    // and for the fixture's own intact layout in the last case.
    struct Case { const char* name; std::string file; std::vector<uint8_t> bytes; bool write; };
    std::vector<uint8_t> whole = ccbi::writeCcbi(windowLayout("TestWindow"));
    // Cut in the middle, so the start of the layout is still good and the fault appears only while
    // reading on.
    std::vector<uint8_t> half(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    std::vector<uint8_t> zeroed(whole.size(), 0);
    const Case cases[] = {{"halfWritten", dir_.path() + "/half.ccbi", half, true},
                          {"zeroed", dir_.path() + "/zeroed.ccbi", zeroed, true},
                          {"missing", dir_.path() + "/missing.ccbi", {}, false},
                          {"otherRootClass", file_, {}, false}};
    for (const Case& c : cases) {
        // Adds the case's name to any failure below, since all the cases share the same checks.
        SCOPED_TRACE(c.name);
        if (c.write) {
            FILE* f = std::fopen(c.file.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
            std::fclose(f);
        }
        auto* layer = new GUILayer();
        // Touches are turned on before the load, so finding them off afterwards shows that the
        // failed load turned them off.
        layer->setTouchEnabled(true);
        ::testing::internal::CaptureStderr();
        // The last case's layout is whole, but its root class is one no loader is named for.
        layer->loadCCBI(c.file.c_str(), std::string(c.name) == "otherRootClass" ? "OtherWindow" : "TestWindow",
                        scene_, cocos2d::Size(960, 640));
        frame(0);
        // Ends the capture started in this round; the next round may start its own only after
        // that.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(layer->getParent(), scene_);
        EXPECT_FALSE(layer->isVisible());
        EXPECT_FALSE(layer->isTouchEnabled());
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        EXPECT_EQ(layer->getRegisterNodeByName("window"), nullptr);
        EXPECT_NE(log.find("cannot read layout " + c.file), std::string::npos) << log;
        // Even a failed load attaches the layer to scene_, so it is detached here before the test
        // drops its own reference and the next case begins.
        layer->removeFromParent();
        layer->release();
    }
}

class GUINodeTest : public ViewTest {};

TEST_F(GUINodeTest, ControlEventCarriesTheNodeAndTimelineEndIsReported) {
    // Overwrites the fixture's layout with one whose root class is TestPanel, so this has to come
    // before the load.
    ASSERT_TRUE(ccbi::writeCcbiFile(windowLayout("TestPanel"), file_));
    auto* panel = new GUINode();
    // Unlike the layer, the node is loaded without a parent, and the test adds it to the scene
    // itself before releasing its own reference.
    panel->loadCCBI(file_.c_str(), "TestPanel");
    EXPECT_EQ(panel->getParent(), nullptr);
    scene_->addChild(panel);
    panel->release();
    frame(0);

    EventJournal journal;
    TEventHandle<EventJournal> control(&journal, &EventJournal::onControl);
    TEventHandle<EventJournal> menu(&journal, &EventJournal::onMenu);
    TEventHandle<EventJournal> timeline(&journal, &EventJournal::onTimeline);
    panel->getDispatcher()->addEventListener("onOkClick", control);
    panel->getDispatcher()->addEventListener("onBuyClick", menu);
    panel->getDispatcher()->addEventListener(2000001, timeline);

    auto* ok = dynamic_cast<cocos2d::extension::Control*>(panel->getRegisterNodeByName("okButton"));
    ASSERT_NE(ok, nullptr);
    ok->sendActionsForControlEvents(cocos2d::extension::Control::EventType::TOUCH_UP_INSIDE);
    dynamic_cast<cocos2d::MenuItem*>(panel->getRegisterNodeByName("buyB"))->activate();
    ASSERT_EQ(journal.senders.size(), 2u);
    // A control event from a GUINode names the node as sender, where a GUILayer passes the
    // control. The menu event carries the item in both.
    EXPECT_EQ(journal.senders[0], static_cast<cocos2d::Ref*>(static_cast<void*>(panel)));
    EXPECT_EQ(journal.senders[1], panel->getRegisterNodeByName("buyB"));
    EXPECT_EQ(panel->getRegisterNodeByName("self"), nullptr);

    panel->playAnimation("open");
    // Runs the whole half-second timeline in one step. Two click lines are already in the journal,
    // so only the last line is compared.
    frame(0.5f);
    EXPECT_EQ(journal.lines.back(), "2000001 open");
}

}  // namespace
