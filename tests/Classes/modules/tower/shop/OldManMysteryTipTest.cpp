// The mystery old man (town 41): a tap on him through the city's touches (301 to 303) opens the
// store on its mystery tab and releases him, a slide of more than 10 points does not, and his
// close tells the server once (181).
#include <gtest/gtest.h>

#include <vector>

#include "AttrIdDefine.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "inc/GUINode.h"
#include "inc/TouchEventData.h"
#include "modules/common/KitScene.h"
#include "modules/tower/ui/shop/OldManMysteryTipMediator.h"
#include "StoreFixture.h"

namespace {

using namespace storetest;
using fightNS::OldManMysteryTipMediator;

// By the time a test body runs, he has been made with the mystery state set and stands at a fixed
// place, while the store is not open yet. A test can therefore read a non-null screen() as the
// effect of its own touches.
class OldManMysteryTip : public StoreScreen {
protected:
    void SetUp() override {
        StoreScreen::SetUp();
        if (HasFatalFailure()) return;
        me()->setAttr(fightNS::ATTR_MYSTERY_SHOP_STATE, 1);
        // The goods must be on the server before any touch, because the tests here never call
        // open(), which would otherwise do this.
        serve();
        auto* man = dynamic_cast<OldManMysteryTipMediator*>(town()->getMediator(41, true));
        ASSERT_NE(man, nullptr);
        man->registerTarget(scene_);
        // Without the city's interface here he stands in the scene itself.
        if (man->getView()->getParent() == nullptr) scene_->addChild(man->getView());
        man->getView()->setPosition(cocos2d::Vec2(480, 320));
    }
    // Looks him up without making him, so null after a touch means he was released. Take what is
    // needed from him, such as centre(), before the touch that may release him.
    static OldManMysteryTipMediator* man() { return dynamic_cast<OldManMysteryTipMediator*>(town()->getMediator(41, false)); }
    static cocos2d::Vec2 centre() {
        const cocos2d::Rect box = fightNS::worldBox(man()->getArea());
        return cocos2d::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    }
    static void cityTouch(int id, cocos2d::Vec2 at) {
        cocos2d::Touch touch;
        touch.setTouchInfo(0, at.x, 640 - at.y);  // in view: from the top
        // The touch, the list and the event data live on this stack frame and are good only until
        // sendMsg returns.
        std::vector<cocos2d::Touch*> touches{&touch};
        TouchsEventData data(&touches, nullptr);
        TMessage::getInstance()->sendMsg(id, &data);
    }
    void slide(cocos2d::Vec2 from, cocos2d::Vec2 via, cocos2d::Vec2 to) {
        cityTouch(301, from);
        cityTouch(302, via);
        cityTouch(303, to);
    }
};

TEST_F(OldManMysteryTip, ASlideOfElevenPointsOpensNothing) {
    const cocos2d::Vec2 c = centre();
    // The touch ends where it began, so only the 11 points of the move in between can rule the tap
    // out.
    slide(c, c + cocos2d::Vec2(11, 0), c);
    EXPECT_NE(man(), nullptr);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(OldManMysteryTip, ATapWithinTenPointsOpensTheStoresMysteryTab) {
    const cocos2d::Vec2 c = centre();
    cityTouch(301, c);
    EXPECT_FLOAT_EQ(man()->getFigure()->getScale(), 1.1f);
    // The limit holds for each axis on its own: 10 across and 10 down is about 14 points in a
    // straight line and still counts as a tap.
    cityTouch(302, c + cocos2d::Vec2(10, -10));
    cityTouch(303, c + cocos2d::Vec2(10, -10));
    EXPECT_EQ(man(), nullptr) << "released";
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->getTab(), 7);
    EXPECT_TRUE(screen()->isVisiable());
}

TEST_F(OldManMysteryTip, ATouchBegunJustOutsideAndEndedOnHimOpensTheStore) {
    const cocos2d::Rect box = fightNS::worldBox(man()->getArea());
    const float midY = box.origin.y + box.size.height / 2;
    const cocos2d::Vec2 outside(box.origin.x - 2, midY), inside(box.origin.x + 2, midY);
    // The touch travels 4 points in all, from 2 left of his box to 2 inside it, well under the
    // limit. Where it ends decides, not where it began.
    slide(outside, inside, inside);
    EXPECT_NE(screen(), nullptr);
}

TEST_F(OldManMysteryTip, TheCloseTellsTheServerOnce) {
    man()->getView()->getDispatcher()->dispatchEventWith("onCloseClick");
    EXPECT_EQ(man(), nullptr);
    flushed();
    EXPECT_EQ(sent(181), 1u);
}

}  // namespace
