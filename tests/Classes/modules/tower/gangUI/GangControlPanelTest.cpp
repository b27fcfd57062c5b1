// The control panel over the guild's main screen: dissolving for the president, leaving for the
// vice, the four screens it opens and the outside tap that hides it.
#include <gtest/gtest.h>

#include "GangMainFixture.h"
#include "modules/tower/ui/gangUI/GangUpdateLayer.h"

namespace {

using namespace gangtest;

// Drives the control panel over the guild's main screen, with the player as president (office 1)
// or vice (office 2). openAs builds a guild for that office, opens the main screen and then the
// panel on its middle node. The tests press the panel's buttons and look at the question asked,
// the requests sent and the screens that open or go. One button serves both offices: its tag and
// label decide between dissolving and leaving.
class GangPanel : public GangMainScreens {
protected:
    void openAs(uint32_t office) {
        // The second member fills the office that the player leaves free, so the guild has one
        // president either way: member 7001 gets office 0 beside a president and office 1 beside a
        // vice, and the leader's id follows.
        inGuild({member(kOwnId, office), member(7001, office == 1 ? 0 : 1)}, 6, office == 1 ? kOwnId : 7001);
        openMain();
        // A failed ASSERT inside openMain returns from that helper only, so the failure has to be
        // asked for before going on.
        if (HasFatalFailure()) return;
        openPanel();
    }
    static cocos2d::Node* panelNode(const char* name) { return named(panel()->getView(), name); }
};

TEST_F(GangPanel, OpensOnMiddleWithTheGuildsNameLevelAndIcon) {
    // Listening starts before the panel opens, because 1527 is posted while it does.
    LocalPosts filled({1527});
    openAs(2);
    EXPECT_EQ(panel()->getTarget(), main()->getMiddle());
    EXPECT_EQ(filled.of(1527).size(), 1u);
    EXPECT_EQ(labelText(panelNode("name")), "Oak");
    EXPECT_EQ(labelText(panelNode("lv_num")), "6");
    auto* icon = dynamic_cast<cocos2d::Sprite*>(panelNode("icon"));
    EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("guild_icon_3.png")));
}

TEST_F(GangPanel, ThePresidentDissolvesAfterAskingAndEveryGuildScreenGoes) {
    openAs(1);
    EXPECT_TRUE(panelNode("detachLb")->isVisible());
    EXPECT_FALSE(panelNode("quitLb")->isVisible());
    EXPECT_EQ(panel()->getDissolution()->getTag(), 1);
    if (render()) savePicture("guild_control");
    press(panel()->getView(), "onDisClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText(), "t225");
    press(dialog()->getView(), "onCertainClick");
    waitSent(308, 1);
    // The press on the dialog only sends the request; the screens go later, when the answer has
    // come in.
    ASSERT_TRUE(pump([] { return main() == nullptr; }));
    EXPECT_EQ(towntest::notice(), "t223");
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(GangPanel, ARefusedDissolveChangesNothing) {
    openAs(1);
    world_.results[309] = 12;
    // The changed result reaches the server only through serve(), so this has to come before the
    // confirmation is pressed.
    serve();
    press(panel()->getView(), "onDisClick");
    press(dialog()->getView(), "onCertainClick");
    waitSent(308, 1);
    flushed();
    // Gives a wrongly started closing time to show before the screens are checked.
    frames(20);
    ASSERT_NE(main(), nullptr);
    EXPECT_TRUE(main()->isVisiable());
    ASSERT_NE(panel(), nullptr);
    EXPECT_NE(hub()->getCurrentGang(), nullptr);
    EXPECT_EQ(towntest::notice(), "");
}

TEST_F(GangPanel, CancellingTheDissolveOnlyClosesTheDialog) {
    openAs(1);
    press(panel()->getView(), "onDisClick");
    press(dialog()->getView(), "onCancelClick");
    flushed();
    EXPECT_EQ(sentCount(308), 0u);
    EXPECT_NE(panel(), nullptr);
}

TEST_F(GangPanel, TheViceLeavesThroughTheMainScreensQuitQuestion) {
    openAs(2);
    EXPECT_FALSE(panelNode("detachLb")->isVisible());
    EXPECT_TRUE(panelNode("quitLb")->isVisible());
    EXPECT_EQ(panel()->getDissolution()->getTag(), 16);
    LocalPosts asked({1533});
    // The vice's press posts 1533 and the question is t258, the quitting one. Confirming it sends
    // 316, and no 308 may follow.
    press(panel()->getView(), "onDisClick");
    EXPECT_EQ(asked.of(1533).size(), 1u);
    EXPECT_EQ(dialogText(), "t258");
    press(dialog()->getView(), "onCertainClick");
    waitSent(316, 1);
    flushed();
    EXPECT_EQ(sentCount(308), 0u);
}

// A button, the screen it opens, the message posted on the way and the node that the screen stands
// on.
struct OpenCase {
    const char* name;
    const char* selector;
    unsigned screen;
    int message;
    bool onMiddle;  // else on the city's node
};

class GangPanelOpens : public GangPanel, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(GangPanelOpens, ItsButtonsOpenTheirScreens) {
    const OpenCase& c = GetParam();
    // Screen 0 gets a node of its own before the panel opens, so that a screen on the city's node
    // can be told apart from one on the middle node.
    cocos2d::Node* city = cocos2d::Node::create();
    scene_->addChild(city);
    townScreens()->getMediator(0, true)->registerTarget(city);
    openAs(1);
    LocalPosts posted({c.message});
    press(panel()->getView(), c.selector);
    CMediator* screen = townScreens()->getMediator(c.screen, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTarget(), c.onMiddle ? static_cast<void*>(main()->getMiddle()) : static_cast<void*>(city));
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_EQ(posted.of(c.message).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, GangPanelOpens, ::testing::Values(
    OpenCase{"applications", "onApplyClick", 105, 1512, false},
    OpenCase{"notice", "onModifyClick", 108, 1521, true},
    OpenCase{"settings", "onSetupClick", 106, 1518, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangPanel, TheBuildingsLayerComesAtTheVisibleCentre) {
    openAs(1);
    press(panel()->getView(), "onUpClick");
    fightNS::GangUpdateLayer* layer = nullptr;
    for (cocos2d::Node* c : main()->getMiddle()->getChildren())
        if (auto* l = dynamic_cast<fightNS::GangUpdateLayer*>(c)) layer = l;
    ASSERT_NE(layer, nullptr);
    cocos2d::Director* d = cocos2d::Director::getInstance();
    // The centre is in world coordinates, while the layer is placed in its parent's; hence the
    // conversion into the middle node's space below.
    const cocos2d::Vec2 centre = d->getVisibleOrigin() + cocos2d::Vec2(d->getVisibleSize().width / 2, d->getVisibleSize().height / 2);
    EXPECT_EQ(layer->getPosition(), main()->getMiddle()->convertToNodeSpace(centre));
}

TEST_F(GangPanel, OnlyATapBegunOutsideThePanelHidesIt) {
    openAs(2);
    const cocos2d::Vec2 inside = centreOf(panel()->getFrame());
    // A touch that begins on the panel and ends outside must not hide it. The tap at (20, 20) has
    // both ends outside and does.
    began(inside.x, inside.y);
    ended(20, 20);
    frames(20);
    EXPECT_TRUE(panel()->isVisiable());
    tap(20, 20);
    frames(20);
    ASSERT_NE(panel(), nullptr);
    // Hidden, not released: the panel is still found but no longer visible.
    EXPECT_FALSE(panel()->isVisiable());
}

}  // namespace
