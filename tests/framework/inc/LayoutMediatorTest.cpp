/*
 * Follows a screen built on LayoutMediator from opening to its end: how its layout is attached,
 * how nodes are looked up, when it counts as visible and in which order its parts go. A small
 * screen class loads a test layout, and a controller records the state of the view at the moment
 * it is destroyed. The tests open the screen on a target node in the scene, end it by dispose or
 * delete, and then look at parents, reference counts and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Classes/modules/common/KitLog.h"
#include "ViewFixture.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "inc/CControler.h"
#include "inc/GUILayer.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"

namespace {

using Leave = LayoutMediator::Leave;

// What a controller saw of its screen's view as it went.
struct ControllerEnd {
    // Separates a controller that was destroyed and found no view from one that was never
    // destroyed; the other two flags would be false in both cases.
    bool seen = false;
    bool viewOnItsParent = false;
    bool viewHeard = false;  // its dispatcher was still there
};

class WatchingController : public CControler {
public:
    explicit WatchingController(ControllerEnd* end) : end_(end) {}
    // The controller holds its own reference to the view, so the view object is still there to be
    // asked; what is recorded is whether it is still attached and still has its dispatcher.
    ~WatchingController() override {
        end_->seen = true;
        end_->viewOnItsParent = view_ && view_->getParent() != nullptr;
        end_->viewHeard = view_ && view_->getDispatcher() != nullptr;
    }
    void inited() override { view_.hold(static_cast<LayoutMediator*>(getMediator())->getView()); }

private:
    ControllerEnd* end_;
    HeldRef<GUILayer> view_;
};

class WindowScreen : public LayoutMediator {
public:
    WindowScreen(std::string file, Leave leave) : LayoutMediator("window", "~WindowScreen 7", leave), file_(std::move(file)) {}
    // A screen with no farewell line.
    explicit WindowScreen(std::string file) : file_(std::move(file)) {}
    void inited() override { loadLayout(file_.c_str(), "TestWindow"); }
    void initContorler() override {
        // Without a record to fill, the base class makes its usual controller, so the other tests
        // run the normal path.
        if (end_ != nullptr) m_controller = new WatchingController(end_);
        else LayoutMediator::initContorler();
    }
    // Must come before registerTarget, or initContorler finds no record. The record has to outlive
    // the screen, because the controller writes to it while being destroyed.
    void watchController(ControllerEnd* end) { end_ = end; }

private:
    std::string file_;
    ControllerEnd* end_ = nullptr;
};

class LayoutMediatorTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        target_ = cocos2d::Node::create();
        scene_->addChild(target_);
        frame(0);  // the scene holds the target's only reference now
    }
    // The caller has to end the screen with dispose or delete.
    WindowScreen* open(Leave leave = Leave::Remove) {
        auto* screen = new WindowScreen(file_, leave);
        screen->registerTarget(target_);
        return screen;
    }

    cocos2d::Node* target_ = nullptr;
    KitLog log_;
};

TEST_F(LayoutMediatorTest, TheLayoutHangsOnTheTargetAndItsNodesAreFoundByName) {
    WindowScreen* screen = open();
    ASSERT_NE(screen->getView(), nullptr);
    EXPECT_EQ(screen->getView()->getParent(), target_);
    cocos2d::Node* window = screen->node("window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), screen->getView());
    EXPECT_EQ(screen->node("inner")->getTag(), 9);
    // The name is put together at run time, so the lookup must compare the text and not the
    // address of a literal.
    EXPECT_EQ(screen->node(std::string("in") + "ner")->getTag(), 9);
    EXPECT_EQ(screen->node("nowhere"), nullptr);
    // A null name gives null, just as an unknown one does.
    EXPECT_EQ(screen->node(nullptr), nullptr);
    EXPECT_EQ(screen->node<cocos2d::MenuItem>("buyA")->getTag(), 1);
    EXPECT_EQ(screen->node<cocos2d::MenuItem>("window"), nullptr);  // a node, not an item
    EXPECT_TRUE(screen->isVisiable());
    screen->dispose();
}

TEST_F(LayoutMediatorTest, AScreenNeverRegisteredFindsNothingAndIsNotShown) {
    auto* screen = new WindowScreen(file_, Leave::Remove);
    EXPECT_EQ(screen->getView(), nullptr);
    EXPECT_EQ(screen->node("window"), nullptr);
    EXPECT_FALSE(screen->isVisiable());
    // Deleted directly, with neither a target nor a view; the farewell line is still logged.
    delete screen;
    ASSERT_EQ(log_.under("window").size(), 1u);  // it went all the same
}

TEST_F(LayoutMediatorTest, ItIsVisibleOnlyWhileItsLayerShowsOnAParent) {
    WindowScreen* screen = open();
    GUILayer* view = screen->getView();
    view->setVisible(false);
    EXPECT_FALSE(screen->isVisiable());
    view->setVisible(true);
    EXPECT_TRUE(screen->isVisiable());
    view->removeFromParent();  // the screen's own reference keeps it
    EXPECT_FALSE(screen->isVisiable());
    // Lookup goes through the view the screen holds, so it works while the view is off the scene.
    EXPECT_NE(screen->node("window"), nullptr);
    screen->dispose();
}

struct LeaveCase {
    const char* name;
    Leave leave;
    bool onTheTargetRightAfter;  // the closing effect still runs on it
    bool timelinesDropped;
};

class LeavingScreen : public LayoutMediatorTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingScreen, TheFarewellIsLoggedOnceAndTheViewLeavesTheTargetTheWayTheScreenChose) {
    const LeaveCase& c = GetParam();
    WindowScreen* screen = open(c.leave);
    GUILayer* view = screen->getView();
    // Without this reference the view could be destroyed with the screen, and the checks below
    // would read freed memory.
    view->retain();  // to look at it after the screen has gone
    screen->dispose();

    const std::vector<KitLog::Line> lines = log_.under("window");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "~WindowScreen 7");
    // With PurgeEffect the view is still on the target at this point; the other two ways have
    // already taken it off.
    EXPECT_EQ(view->getParent() == target_, c.onTheTargetRightAfter);
    // Ten frames give the closing effect time to finish and take the view off the target.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(target_->getChildrenCount(), 0u);
    EXPECT_EQ(view->getAnimationManager() == nullptr, c.timelinesDropped);
    // A higher count would mean that the screen, its controller or the effect had kept a
    // reference.
    EXPECT_EQ(view->getReferenceCount(), 1u);  // only the test's own reference is left
    view->release();
}

// Remove is the one way that keeps the animation manager; both purging ways drop it.
INSTANTIATE_TEST_SUITE_P(Leaves, LeavingScreen,
                         ::testing::Values(LeaveCase{"remove", Leave::Remove, false, false},
                                           LeaveCase{"purge", Leave::Purge, false, true},
                                           LeaveCase{"purgeEffect", Leave::PurgeEffect, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutMediatorTest, AScreenWithoutAFarewellLogsNothingAsItGoes) {
    auto* screen = new WindowScreen(file_);
    screen->registerTarget(target_);
    screen->dispose();
    EXPECT_TRUE(log_.lines().empty());
    EXPECT_EQ(target_->getChildrenCount(), 0u);
}

// Deleted without dispose, the screen still lets its controller go while the view is whole:
// the controller takes its listeners off the view's dispatcher, which the closing effect gives
// back at once.
TEST_F(LayoutMediatorTest, TheControllerGoesWhileTheViewStillHangsAndHears) {
    for (Leave leave : {Leave::Remove, Leave::PurgeEffect}) {
        // Declared before the screen, so that it is still alive when the controller's destructor
        // fills it in.
        ControllerEnd end;
        auto* screen = new WindowScreen(file_, leave);
        screen->watchController(&end);
        screen->registerTarget(target_);
        delete screen;
        EXPECT_TRUE(end.seen);
        EXPECT_TRUE(end.viewOnItsParent);
        EXPECT_TRUE(end.viewHeard);
        // Lets the closing effect run out before the next round opens a screen on the same target.
        for (int i = 0; i < 10; ++i) frame();
    }
}

TEST_F(LayoutMediatorTest, ATargetThatGoesFirstLeavesTheScreenAViewItCanStillLetGo) {
    WindowScreen* screen = open();
    // A weak pointer tells whether the view still lives without keeping it alive or touching it.
    std::weak_ptr<const void> viewLife = screen->getView()->lifetime();
    target_->removeFromParent();  // the scene held the target's only reference
    EXPECT_EQ(screen->getTarget(), nullptr);
    EXPECT_FALSE(screen->isVisiable());
    // The target has gone and taken its reference along; the screen's own one keeps the view until
    // dispose.
    EXPECT_FALSE(viewLife.expired());
    screen->dispose();
    EXPECT_TRUE(viewLife.expired());
}

}  // namespace
