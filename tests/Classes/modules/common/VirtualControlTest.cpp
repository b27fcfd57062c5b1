// The on-screen joystick over its sample layout: touches go in through TouchInjector, a view
// relays its multi-touch events as 301 to 303 the way the battle and city interfaces do.
#include <gtest/gtest.h>

#include <cmath>

#include "CommandManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/VirtualControlControler.h"
#include "modules/common/VirtualControlMediator.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::CommandManager;
using fightNS::VirtualControlControler;
using fightNS::VirtualControlMediator;

// Outside the values the joystick sends, which are 0 to 7 for the sectors and 8 for rest, so it
// cannot be mistaken for a real direction.
constexpr int kUnsent = 99;  // put into the input between moves: a move that sends nothing leaves it

// The interface's part: multi-touch events of the view become 301, 302 and 303.
class TouchRelay {
public:
    void onBegan(TEvent* e) { TMessage::getInstance()->sendMsg(301, e->data); }
    void onMoved(TEvent* e) { TMessage::getInstance()->sendMsg(302, e->data); }
    void onEnded(TEvent* e) { TMessage::getInstance()->sendMsg(303, e->data); }
    // Counts message 639, which arrives when a touch grabs the knob; a touch that is ignored
    // leaves the count alone.
    void onStop(TEvent*) { ++stops; }
    int stops = 0;
};

// Loads the layout, relays its touches as messages and puts the mediator on the virtualControl
// node. Tests then speak in world points and read the result from the knob's position, the ring
// and the direction held by CommandManager.
class Joystick : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        layer_ = new GUILayer();
        layer_->loadCCBI("ui/CombatInterface/VirtualControl.ccbi", "GUILayer", scene_, cocos2d::Size(960, 640));
        // Gives up the creating reference once the layer hangs in the scene; layer_ is a plain
        // pointer from here on, good only while the scene holds the layer.
        layer_->release();
        // The relay listens for multi-touch events, so the layer has to take touches all at once
        // and not one by one.
        layer_->setTouchMode(cocos2d::Touch::DispatchMode::ALL_AT_ONCE);
        layer_->setTouchEnabled(true);
        TEventDispathcher* d = layer_->getDispatcher();
        d->addEventListener(1000005, began_);
        d->addEventListener(1000006, moved_);
        d->addEventListener(1000007, ended_);
        TMessage::getInstance()->listenMsg(639, stop_);
        target_ = layer_->getRegisterNodeByName("virtualControl");
        // A failure here skips the test body but TearDown still runs; joystick_ is then null, and
        // deleting null does nothing.
        ASSERT_NE(target_, nullptr);
        joystick_ = new VirtualControlMediator();
        joystick_->registerTarget(target_);
        // Puts the shared command input at rest, so a test that still reads 8 knows that no
        // direction was sent.
        CommandManager::getInstance()->inputDirCommand(8);
        frame(0);
    }
    void TearDown() override {
        // TMessage outlives the fixture while stop_ is one of its members, so the handle must come
        // off before it is destroyed.
        TMessage::getInstance()->removeMsg(639, stop_);
        // Deleted before the base fixture is torn down, while the nodes it was registered on still
        // stand.
        delete joystick_;
        ScreenTest::TearDown();
    }
    VirtualControlControler* control() { return joystick_->getControl(); }
    cocos2d::Node* hub() { return joystick_->getHub(); }
    // Touches count y from the top and the world from the bottom, hence the flip at height 640: a
    // world y of 150 goes in as 490.
    void down(float x, float y, int id = 0) { touches_.began(id, x, 640 - y); }
    void move(float x, float y, int id = 0) { touches_.moved(id, x, 640 - y); }
    void up(float x, float y, int id = 0) { touches_.ended(id, x, 640 - y); }
    static int sentDir() { return CommandManager::getInstance()->getDirStatus(); }
    static void markUnsent() { CommandManager::getInstance()->inputDirCommand(kUnsent); }

    const cocos2d::Vec2 rest_{150, 150};  // the knob's rest point in the world
    // Declared before the handles, which take its address when they are initialised.
    TouchRelay relay_;
    TEventHandle<TouchRelay> began_{&relay_, &TouchRelay::onBegan}, moved_{&relay_, &TouchRelay::onMoved},
        ended_{&relay_, &TouchRelay::onEnded}, stop_{&relay_, &TouchRelay::onStop};
    GUILayer* layer_ = nullptr;
    cocos2d::Node* target_ = nullptr;
    VirtualControlMediator* joystick_ = nullptr;
};

TEST_F(Joystick, FindsItsImagesAndHidesTheRing) {
    ASSERT_NE(hub(), nullptr);
    ASSERT_NE(joystick_->getBg(), nullptr);
    ASSERT_NE(joystick_->getRing(), nullptr);
    EXPECT_FALSE(joystick_->getRing()->isVisible());
    EXPECT_EQ(joystick_->getRing()->getParent(), joystick_->getBg()->getParent());
    EXPECT_EQ(joystick_->getRing()->getPosition(), joystick_->getBg()->getPosition());
    EXPECT_EQ(control()->area(), cocos2d::Rect(0, 0, 420, 420));
    // -1 stands until a first direction is worked out; after a release the value is 8 instead.
    EXPECT_EQ(control()->lastDir(), -1);
    EXPECT_TRUE(joystick_->isVisiable());
}

TEST_F(Joystick, ATouchOutsideTheAreaNeverGrabs) {
    // One point past the right edge of the 420 wide area. The move that follows is inside it,
    // which shows that only a touch beginning there can grab.
    down(421, 100);
    move(200, 150);
    EXPECT_FALSE(control()->isTouching());
    EXPECT_EQ(relay_.stops, 0);
    EXPECT_EQ(sentDir(), 8);
    EXPECT_EQ(hub()->getPosition(), cocos2d::Vec2(0, 0));
    EXPECT_TRUE(joystick_->getBg()->isVisible());
}

TEST_F(Joystick, AGrabShowsTheRingAndADragIsHeldAt65Points) {
    down(rest_.x + 30, rest_.y);
    EXPECT_TRUE(control()->isTouching());
    EXPECT_TRUE(joystick_->getRing()->isVisible());
    EXPECT_FALSE(joystick_->getBg()->isVisible());
    EXPECT_EQ(relay_.stops, 1);
    // The hub's position is its offset from the rest point, so a touch 30 to the right reads as
    // (30, 0).
    EXPECT_EQ(hub()->getPosition(), cocos2d::Vec2(30, 0));
    EXPECT_EQ(sentDir(), 6);

    // 200 points out at 3-4-5: the knob stops at 65 along the drag, truncated (39, 52).
    move(rest_.x + 120, rest_.y + 160);
    // 65 * 120 / 200 = 39 and 65 * 160 / 200 = 52.
    EXPECT_EQ(hub()->getPosition(), cocos2d::Vec2(39, 52));
    ASSERT_TRUE(render());
    // Taken in the hub's own space, so the sampled point follows the knob to wherever the drag
    // left it.
    const cocos2d::Vec2 knob = hub()->convertToWorldSpace(cocos2d::Vec2(30, 30));
    EXPECT_TRUE(near(pixel(static_cast<int>(knob.x), static_cast<int>(knob.y)), 230, 230, 60));
    EXPECT_TRUE(near(pixel(150, 150 - 85), 30, 200, 230));  // the ring, larger than the background
    savePicture("joystick_grabbed");
}

// A command goes out only when the sector changes. From (40, 2) to (50, -5) the scaled angle goes
// from about -3 to about 6, both within the right sector, so the marker survives the move.
TEST_F(Joystick, DirectionIsSentOncePerSector) {
    down(rest_.x + 40, rest_.y + 2);
    EXPECT_EQ(sentDir(), 6);
    markUnsent();
    move(rest_.x + 50, rest_.y - 5);  // still right
    EXPECT_EQ(sentDir(), kUnsent);
    move(rest_.x, rest_.y + 50);  // straight up
    EXPECT_EQ(sentDir(), 0);
    markUnsent();
    move(rest_.x + 3, rest_.y + 60);
    EXPECT_EQ(sentDir(), kUnsent);
    move(rest_.x, rest_.y - 50);  // straight down
    EXPECT_EQ(sentDir(), 3);
    EXPECT_EQ(control()->lastDir(), 3);
}

// The release is matched by finger: id 1 going up changes nothing while id 0 holds the knob.
// Letting go puts the knob back, swaps ring and background and sends 8.
TEST_F(Joystick, OnlyTheGrabbingFingersReleaseLetsGo) {
    down(rest_.x + 40, rest_.y);
    down(700, 300, 1);  // another finger, outside the area
    up(700, 300, 1);
    EXPECT_TRUE(control()->isTouching());
    up(rest_.x + 40, rest_.y);
    EXPECT_FALSE(control()->isTouching());
    EXPECT_EQ(hub()->getPosition(), cocos2d::Vec2(0, 0));
    EXPECT_TRUE(joystick_->getBg()->isVisible());
    EXPECT_FALSE(joystick_->getRing()->isVisible());
    EXPECT_EQ(sentDir(), 8);
    EXPECT_EQ(control()->lastDir(), 8);
}

// Without any offset the angle counts as 0, which lies in the sector of direction 6.
TEST_F(Joystick, ATouchAtTheRestPointPointsRight) {
    down(rest_.x, rest_.y);
    EXPECT_EQ(hub()->getPosition(), cocos2d::Vec2(0, 0));
    EXPECT_EQ(sentDir(), 6);
}

// While the knob's parent is hidden the release is dropped as well, so the control still counts as
// touching and the knob stays at (40, 0). The later touch of finger 2 lies inside the area, yet
// raises no second 639.
TEST_F(Joystick, AHiddenKnobParentIgnoresAllThree) {
    down(rest_.x + 40, rest_.y);
    hub()->getParent()->setVisible(false);
    markUnsent();
    move(rest_.x, rest_.y + 50);
    up(rest_.x, rest_.y + 50);
    EXPECT_TRUE(control()->isTouching());
    EXPECT_EQ(sentDir(), kUnsent);
    EXPECT_EQ(hub()->getPosition(), cocos2d::Vec2(40, 0));
    down(rest_.x + 20, rest_.y, 2);
    EXPECT_EQ(relay_.stops, 1);
}

TEST_F(Joystick, StopMoveReleasesAndSetVisibleHidesTheView) {
    down(rest_.x + 40, rest_.y);
    control()->stopMove();
    EXPECT_FALSE(control()->isTouching());
    EXPECT_EQ(sentDir(), 8);
    markUnsent();
    control()->stopMove();  // nothing held: nothing sent
    EXPECT_EQ(sentDir(), kUnsent);
    joystick_->setVisible(false);
    EXPECT_FALSE(joystick_->isVisiable());
}

struct AngleCase {
    const char* name;
    // The test divides by 57 to get back to radians, so the cases can be written in nearly whole
    // degrees.
    float x;  // angle * 57
    int dir;
};
class JoystickAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(JoystickAngles, MoveByAngle) {
    EXPECT_EQ(VirtualControlControler::moveByAngle(GetParam().x / 57.0f), GetParam().dir);
}

// Directions by sector: 0 up, 1 up right, 2 up left, 3 down, 4 down right, 5 down left, 6 right, 7
// left. Angles exactly on -158, -23, 113 or 158 belong to neither neighbour and give 0, whereas 68
// still counts as down right.
INSTANTIATE_TEST_SUITE_P(
    Sectors, JoystickAngles,
    ::testing::Values(AngleCase{"farLeftNegative", -170, 7}, AngleCase{"farLeftPositive", 170, 7},
                      AngleCase{"exactlyMinus158", -158, 0}, AngleCase{"upLeft", -140, 2},
                      AngleCase{"minus113IsUp", -113, 0}, AngleCase{"up", -90, 0}, AngleCase{"minus68IsUp", -68, 0},
                      AngleCase{"upRight", -45, 1}, AngleCase{"exactlyMinus23", -23, 0}, AngleCase{"right", 0, 6},
                      AngleCase{"twentyTwoIsRight", 22, 6}, AngleCase{"downRight", 45, 4}, AngleCase{"sixtyEight", 68, 4},
                      AngleCase{"down", 90, 3}, AngleCase{"exactly113", 113, 0}, AngleCase{"downLeft", 140, 5},
                      AngleCase{"exactly158", 158, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Angles are passed negated, so up is the negative one: -pi/2 * 57 is about -89.5, between -113
// and -68, and gives 0.
TEST(JoystickAngle, StraightUpAndDownByTheNegatedAngle) {
    EXPECT_EQ(VirtualControlControler::moveByAngle(-static_cast<float>(M_PI) / 2), 0);
    EXPECT_EQ(VirtualControlControler::moveByAngle(static_cast<float>(M_PI) / 2), 3);
}

}  // namespace
