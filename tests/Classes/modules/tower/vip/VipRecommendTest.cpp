// The city's VIP reminders over the VIP screens' fixture: the recommendation bubble's message
// variants, its buttons and the city's touches around it, and the VIP tip's guard against an
// early outside tap and its way to the privileges.
#include <string>
#include <vector>

#include "VipFixture.h"
#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "inc/GUINode.h"
#include "inc/TouchEventData.h"
#include "modules/common/KitScene.h"
#include "modules/tower/ui/vip/VipRecommendMVC.h"

namespace {

using fightNS::VipRecommendMediator;
using fightNS::VipTipMediator;

// Stands the city's interface, screen 0, on the scene while the bubble and the tip hang on
// parent_. The two nodes differ on purpose: a test can then tell whether the VIP screen was opened
// on the city's node or on the reminder's own.
class VipReminders : public VipScreenTest {
protected:
    void SetUp() override {
        VipScreenTest::SetUp();
        if (HasFatalFailure()) return;
        EnterFrameManager::followDirector();
        // The city's interface stands on the scene: the VIP screen goes where it hangs.
        townScreens()->getMediator(0, true)->registerTarget(scene_);
    }
    // Looks without creating, so it can be asked before and after a close without bringing the
    // screen back.
    static bool exists(unsigned id) { return townScreens()->getMediator(id, false) != nullptr; }
    static VipRecommendMediator* bubble() {
        return dynamic_cast<VipRecommendMediator*>(townScreens()->getMediator(VipRecommendMediator::kScreen, false));
    }
    static VipTipMediator* tip() {
        return dynamic_cast<VipTipMediator*>(townScreens()->getMediator(VipTipMediator::kScreen, false));
    }
    // As the city opens it: on a node of its own at the middle of the window.
    VipRecommendMediator* openBubble(int kind) {
        auto* b = dynamic_cast<VipRecommendMediator*>(townScreens()->getMediator(VipRecommendMediator::kScreen, true));
        EXPECT_NE(b, nullptr);
        if (b == nullptr) return nullptr;
        b->registerTarget(parent_);
        // The opener hangs and places the bubble's view itself; for the tip, registering the
        // target is enough.
        parent_->addChild(b->getView());
        b->getView()->setPosition(cocos2d::Vec2(480, 320));
        b->setvisible(true);
        b->showTipType(kind);
        return b;
    }
    VipTipMediator* openTip() {
        auto* t = dynamic_cast<VipTipMediator*>(townScreens()->getMediator(VipTipMediator::kScreen, true));
        EXPECT_NE(t, nullptr);
        if (t != nullptr) t->registerTarget(parent_);
        return t;
    }
    // Collects every visible variant, so comparing with a list of one name also proves that the
    // other three are hidden. The bubble must exist when this is called.
    static std::vector<std::string> variantsShown() {
        std::vector<std::string> on;
        for (const char* n : {"node1", "node2", "node3", "node4"})
            if (cocos2d::Node* node = bubble()->node(n); node != nullptr && node->isVisible()) on.push_back(n);
        return on;
    }
    // The city's touch as it posts it (301 / 303), at a GL point.
    static void cityTouch(int id, cocos2d::Vec2 at) {
        cocos2d::Touch touch;
        // A touch carries its y from the top of the 640 high window while the tests think in GL
        // points from the bottom, so a GL y of 600 goes in as 40.
        touch.setTouchInfo(0, at.x, 640 - at.y);
        std::vector<cocos2d::Touch*> touches{&touch};
        // The touch, the list and the event data live on the stack and are valid only until this
        // function returns.
        TouchsEventData data(&touches, nullptr);
        TMessage::getInstance()->sendMsg(id, &data);
    }
    // Sends the button's selector straight to the view's dispatcher, with no hit test, so the
    // button's position plays no part. A null view ends only this helper, and the test goes on
    // with the failure recorded.
    template <class View>
    static void pressOn(View* view, const char* selector) {
        ASSERT_NE(view, nullptr);
        view->getDispatcher()->dispatchEventWith(selector);
    }
};

TEST_F(VipReminders, EachKindShowsItsOwnVariantAndAnUnknownKindNone) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 4);
    const struct {
        int kind;
        std::vector<std::string> shown;
    } cases[] = {{0, {"node2"}}, {1, {"node3"}}, {2, {"node1"}}, {3, {"node4"}}, {7, {}}, {-1, {}}};
    VipRecommendMediator* b = openBubble(3);
    ASSERT_NE(b, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without a variant shown first, an unknown kind would pass even if it left the old
        // variant standing. Kind 3 is preceded by 0 because 3 itself would change nothing.
        b->showTipType(c.kind == 3 ? 0 : 3);  // another variant on show first
        b->showTipType(c.kind);
        EXPECT_EQ(variantsShown(), c.shown);
    }
    b->showTipType(0);
    // The variant of kind 0 names the player's own level, set to 4 above.
    EXPECT_EQ(labelText(b->node("vip_num")), "4");
}

TEST_F(VipReminders, TheBubblesButtonOpensThePrivilegesWhereTheCityHangsAndGoes) {
    ASSERT_NE(openBubble(3), nullptr);
    pressOn(bubble()->getView(), "onVipcClick");
    EXPECT_FALSE(exists(VipRecommendMediator::kScreen));
    EXPECT_EQ(townVipShows(), "privileges");
    // The bubble hung on parent_, so scene_ as the target shows that the VIP screen took the node
    // of the city's interface.
    EXPECT_EQ(townScreens()->getMediator(43, false)->getTarget(), scene_);
}

TEST_F(VipReminders, TheBubblesCloseButtonOnlyClosesIt) {
    ASSERT_NE(openBubble(3), nullptr);
    pressOn(bubble()->getView(), "onCloseClick");
    EXPECT_FALSE(exists(VipRecommendMediator::kScreen));
    EXPECT_FALSE(exists(43));
    // openBubble added the view to parent_, so closing has to take it off again as well as release
    // the mediator.
    EXPECT_EQ(parent_->getChildrenCount(), 0u) << "the view left its node";
}

TEST_F(VipReminders, ACityTouchOutsideTheBubbleClosesItAndOneInsideKeepsIt) {
    VipRecommendMediator* b = openBubble(3);
    ASSERT_NE(b, nullptr);
    const cocos2d::Rect box = fightNS::worldBox(b->node("bg"));
    ASSERT_GT(box.size.width, 0);
    // Both points lie 2 units from the right edge of the background, one on each side, so the test
    // pins the edge itself and not merely a point far away.
    const cocos2d::Vec2 inside(box.getMaxX() - 2, box.getMinY() + 2), outside(box.getMaxX() + 2, (box.getMinY() + box.size.height / 2));
    // 301 is the start of a touch and 303 its end. Only an end outside the background closes the
    // bubble, and only while the bubble is visible.
    cityTouch(301, outside);
    EXPECT_TRUE(exists(VipRecommendMediator::kScreen)) << "a touch that only began";
    cityTouch(303, inside);
    EXPECT_TRUE(exists(VipRecommendMediator::kScreen));
    b->setvisible(false);
    cityTouch(303, outside);
    EXPECT_TRUE(exists(VipRecommendMediator::kScreen)) << "a hidden bubble";
    b->setvisible(true);
    cityTouch(303, outside);
    EXPECT_FALSE(exists(VipRecommendMediator::kScreen));
}

TEST_F(VipReminders, BuildingThePrivilegesReleasesTheBubble) {
    ASSERT_NE(openBubble(3), nullptr);
    // View type 0 builds the privileges view, and that is what releases the bubble, with no button
    // pressed.
    ASSERT_NE(openVip(0), nullptr);
    EXPECT_FALSE(exists(VipRecommendMediator::kScreen));
}

// The guard counts from the opening: 18 frames are 0.3 s, so the first outside tap is ignored, and
// after 36 frames, 0.6 s, a tap at the same point closes the tip. The tap inside between them
// shows that the time alone does not make every tap close it.
TEST_F(VipReminders, TheTipIgnoresAnOutsideTapForHalfASecond) {
    VipTipMediator* t = openTip();
    ASSERT_NE(t, nullptr);
    const cocos2d::Rect box = fightNS::worldBox(t->node("bg"));
    ASSERT_GT(box.size.width, 0);
    frames(18);  // 0.3 s
    tap(box.getMinX() - 5, (box.getMinY() + box.size.height / 2));
    EXPECT_TRUE(exists(VipTipMediator::kScreen)) << "0.3 s";
    frames(18);  // 0.6 s
    tap((box.getMinX() + box.size.width / 2), (box.getMinY() + box.size.height / 2));
    EXPECT_TRUE(exists(VipTipMediator::kScreen)) << "inside";
    tap(box.getMinX() - 5, (box.getMinY() + box.size.height / 2));
    EXPECT_FALSE(exists(VipTipMediator::kScreen)) << "0.6 s";
}

TEST_F(VipReminders, TheTipsVipButtonOpensThePrivilegesAndStaysOrWithTheScreenOpenOnlyCloses) {
    ASSERT_NE(openTip(), nullptr);
    pressOn(tip()->getView(), "onVipcClick");
    EXPECT_EQ(townVipShows(), "privileges");
    EXPECT_TRUE(exists(VipTipMediator::kScreen)) << "the VIP screen's close releases it";
    // The screen is kept for comparison: the second press must leave this same mediator in place,
    // still on the privileges, and close only the tip.
    CMediator* vip = townScreens()->getMediator(43, false);
    pressOn(tip()->getView(), "onVipcClick");
    EXPECT_FALSE(exists(VipTipMediator::kScreen));
    EXPECT_EQ(townScreens()->getMediator(43, false), vip);
    EXPECT_EQ(townVipShows(), "privileges");
}

TEST_F(VipReminders, TheTipsCloseButtonClosesIt) {
    ASSERT_NE(openTip(), nullptr);
    pressOn(tip()->getView(), "onCloseClick");
    EXPECT_FALSE(exists(VipTipMediator::kScreen));
    // Unlike the VIP button, the close button must not open the VIP screen.
    EXPECT_FALSE(exists(43));
}

TEST_F(VipReminders, TheBubbleAndTheTipArePictured) {
    ASSERT_NE(openBubble(3), nullptr);
    // Where nothing can be drawn the test ends here without failing. Once the first render has
    // worked, the second one is required to.
    if (!render()) return;
    savePicture("vip_recommend");
    const cocos2d::Rect box = fightNS::worldBox(bubble()->node("bg"));
    EXPECT_TRUE(near(pixel(static_cast<int>(box.getMinX()) + 4, static_cast<int>((box.getMinY() + box.size.height / 2))), 36, 46, 40))
        << "the bubble's background";
    // The bubble goes first so that it cannot appear in the tip's picture or cover the pixel read
    // from it.
    townScreens()->releaseMediator(VipRecommendMediator::kScreen);
    ASSERT_NE(openTip(), nullptr);
    ASSERT_TRUE(render());
    savePicture("vip_tip");
    EXPECT_TRUE(near(pixel(480 - 200, 320), 36, 46, 40)) << "the tip's background";
}

}  // namespace
