// The reward tip (town 93) and the preview tip (town 205) over their sample layouts: where the
// reward tip stands, the preview's hidden rows, and closing by touches through TouchInjector.
#include <gtest/gtest.h>

#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "modules/common/PreviewTipMediator.h"
#include "modules/common/ReWardTipMediator.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"

namespace {

// The reward tip's background is 400 x 300, (70, 50, 110), centred on the layer's origin; in
// the 960 x 640 scene the layer stands at ((960 - 530) / 2 + 200, (640 - 380) / 2 + 150) =
// (415, 280), so the background covers (215, 130) to (615, 430). The preview's list covers
// (280, 120) to (680, 520).
class TipScreens : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        parent_ = cocos2d::Node::create();
        scene_->addChild(parent_);
    }
    // The screens are released while the scene that holds their parent is still there.
    void TearDown() override {
        town()->releaseAll();
        ScreenTest::TearDown();
    }
    static fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
    // Attaches the screen to parent_ and then runs one frame of no duration, so that work left for
    // the next frame is done while no time passes for animations. A wrong type or an unknown
    // number is reported and gives null.
    template <class T>
    T* open(unsigned int number) {
        auto* screen = dynamic_cast<T*>(town()->getMediator(number, true));
        EXPECT_NE(screen, nullptr);
        if (screen) screen->registerTarget(parent_);
        frame(0);
        return screen;
    }
    cocos2d::Node* parent_ = nullptr;
};

// Checks the numbers worked out above against the real layer, then the hit area. The cell must be
// a child of "slotBg", so that it moves with that background.
TEST_F(TipScreens, TheRewardTipStandsByItsBackgroundWithItsCellOnTheCellBackground) {
    auto* tip = open<fightNS::ReWardTipMediator>(93);
    ASSERT_NE(tip->getView(), nullptr);
    EXPECT_FLOAT_EQ(tip->getView()->getPositionX(), 415);
    EXPECT_FLOAT_EQ(tip->getView()->getPositionY(), 280);
    EXPECT_EQ(tip->getSlot()->getParent(), tip->getView()->getRegisterNodeByName("slotBg"));
    // The first two points lie one unit inside opposite corners of the background. The next two
    // lie one unit outside, at 214 against the left edge 215 and at 431 against the top edge 430.
    EXPECT_TRUE(tip->isInRect(cocos2d::Vec2(216, 131)));
    EXPECT_TRUE(tip->isInRect(cocos2d::Vec2(614, 429)));
    EXPECT_FALSE(tip->isInRect(cocos2d::Vec2(214, 300)));
    EXPECT_FALSE(tip->isInRect(cocos2d::Vec2(400, 431)));
    // These nodes are found by name, so a name missing from the layout would otherwise show up
    // only as a null pointer.
    for (const char* name : {"label1", "decs", "coin_num", "label5", "levelNum", "label9", "goldSp2", "diamondSp2",
                             "goldsp", "diamond"})
        EXPECT_NE(tip->getView()->getRegisterNodeByName(name), nullptr) << name;
}

// Only the end of the touch decides. x = 700 is right of the edge at 615: beginning there and
// ending at 400 keeps the tip, the reverse closes it.
TEST_F(TipScreens, TheRewardTipClosesOnATouchEndingOutsideItsBackground) {
    open<fightNS::ReWardTipMediator>(93);
    began(700, 300);
    ended(400, 300);  // ends inside: stays
    EXPECT_NE(town()->getMediator(93, false), nullptr);
    began(400, 300);
    ended(700, 300);
    EXPECT_EQ(town()->getMediator(93, false), nullptr);
}

TEST_F(TipScreens, TheRewardTipShowsItsPanel) {
    if (!drawing()) GTEST_SKIP() << "drawing is off";
    open<fightNS::ReWardTipMediator>(93);
    ASSERT_TRUE(render());
    savePicture("reward_tip");
    // (560, 400) is inside the panel near its upper right corner; (150, 100) is left of it and
    // below it, where the picture stays black.
    EXPECT_TRUE(near(pixel(560, 400), 70, 50, 110));
    EXPECT_TRUE(near(pixel(150, 100), 0, 0, 0));
}

TEST_F(TipScreens, ThePreviewBuildsSevenHiddenRows) {
    auto* tip = open<fightNS::PreviewTipMediator>(205);
    ASSERT_NE(tip->getList(), nullptr);
    // Runs over kRows, so the check follows the constant. Each node is asserted before use, since
    // isVisible on a null pointer would crash.
    for (int row = 0; row < fightNS::PreviewTipMediator::kRows; ++row) {
        for (cocos2d::Node* n : {tip->getIcon(row), tip->getFrame(row), tip->getFirstLabel(row), tip->getSecondLabel(row)}) {
            ASSERT_NE(n, nullptr) << row;
            EXPECT_FALSE(n->isVisible()) << row;
        }
    }
}

// Unlike the reward tip, this one closes as soon as the touch begins. x = 200 is left of the
// list's edge at 280, and the screen is gone before the finger lifts; a tap in the list's middle
// leaves it open.
TEST_F(TipScreens, ThePreviewClosesOnATouchBeginningOutsideItsList) {
    open<fightNS::PreviewTipMediator>(205);
    tap(480, 320);
    EXPECT_NE(town()->getMediator(205, false), nullptr);
    began(200, 320);
    EXPECT_EQ(town()->getMediator(205, false), nullptr);
    // Finishes the touch after its screen has closed, so that no touch is left half done.
    ended(200, 320);
}

}  // namespace
