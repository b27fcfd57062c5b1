// The guide's rectangle layers: the dimmed window with its hole, touches in and out of it, the
// double tap that offers to leave the guide, the talk by weights, the finger, the stage
// script's touch lock, and the battle variant's blinking red frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "GuideMaskFixture.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/GuideRectLayer2.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/TableRows.h"

namespace {

using fightNS::GuideRectLayer;
using fightNS::GuideRectLayer_v2;

// The hole runs from x 400 to 500 and y 300 to 360, so its centre is (450, 330). The taps, the
// finger, the dialog and the red frame are all checked against these figures, which have to change
// together with it.
const cocos2d::Rect kHole(400, 300, 100, 60);

class GuideTest : public GuideMaskTest {
protected:
    GuideRectLayer* addRect(bool mask = true, bool finger = false) {
        GuideRectLayer* layer = GuideRectLayer::create();
        scene_->addChild(layer, 20);
        // The layer is already in the scene when the rectangle is set. The scene holds it, and the
        // returned pointer is only borrowed.
        layer->setObRect(kHole, mask, finger);
        return layer;
    }
};

TEST_F(GuideTest, TheWindowIsDimmedButTheHole) {
    addRect();
    if (!render()) GTEST_SKIP() << "drawing switched off";
    savePicture("kit_guide_rect");
    // White under black of alpha 80: 255 x (1 - 80 / 255) = 175.
    EXPECT_TRUE(near(pixel(100, 100), 175, 175, 175));
    // These points hug the edges: 399 is one left of the hole, (401, 301) is just inside its lower
    // left corner, and 365 is five above its top at 360.
    EXPECT_TRUE(near(pixel(399, 330), 175, 175, 175));
    EXPECT_TRUE(near(pixel(450, 330), 255, 255, 255));
    EXPECT_TRUE(near(pixel(401, 301), 255, 255, 255));
    EXPECT_TRUE(near(pixel(450, 365), 175, 175, 175));
}

TEST_F(GuideTest, ATapInsideTheHoleReachesTheButtonOneOutsideIsSwallowed) {
    addRect();
    // The gap of 1000 is well over the 300 ms within which two taps pair, so the exit dialog plays
    // no part in this test.
    tapLater(450, 330, 1000);
    EXPECT_EQ(below_, 1);
    tapLater(100, 100, 1000);
    EXPECT_EQ(below_, 1);
}

TEST_F(GuideTest, WithoutAMaskTouchesOutsideAreStillBlocked) {
    GuideRectLayer* layer = addRect(false, false);
    // No mask means no child nodes at all, yet the tap outside is still held back. The blocking
    // therefore cannot hang on the dimmed picture.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    tapLater(100, 100, 1000);
    EXPECT_EQ(below_, 0);
    tapLater(450, 330, 1000);
    EXPECT_EQ(below_, 1);
}

TEST_F(GuideTest, TwoTapsUnder300MsOfferToLeaveTheGuide) {
    GuideRectLayer* layer = addRect();
    tapLater(450, 330, 10);  // the first tap never pairs with setObRect
    EXPECT_EQ(layer->getExitDialog(), nullptr);
    // A gap of exactly 300 does not pair, while 299 does. The tap that came too late counts as the
    // first of the next pair, so one more tap is enough to open the dialog.
    tapLater(100, 100, 300);
    EXPECT_EQ(layer->getExitDialog(), nullptr);
    tapLater(100, 100, 299);
    ASSERT_NE(layer->getExitDialog(), nullptr);
    auto* desc = dynamic_cast<cocos2d::Label*>(layer->getExitDialog()->getView()->getRegisterNodeByName("desc"));
    EXPECT_EQ(desc->getString(), "leave the guide?");
    EXPECT_EQ(layer->getExitDialog()->getView()->getParent(), layer);
    EXPECT_EQ(below_, 1);  // only the tap in the hole went through
}

TEST_F(GuideTest, ConfirmingLeavesTheGuideCancellingGoesOn) {
    GuideRectLayer* layer = addRect();
    // In town the touch blocker is attached to the view of mediator 0, so that one is registered
    // first. The blocker then serves as the witness: it outlives a cancel and is gone once the
    // guide is left.
    fightNS::TowerMediatorManager::getInstance()->getMediator(0, true)->registerTarget(scene_);
    fightNS::EnableTouch::getInstance()->Disable();
    ASSERT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    tapLater(100, 100, 1000);
    tapLater(100, 100, 100);
    ASSERT_NE(layer->getExitDialog(), nullptr);
    layer->onCancelClick(nullptr);
    EXPECT_EQ(layer->getExitDialog(), nullptr);
    EXPECT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    // After a cancel the double tap has to work again from the start: one tap too late to pair,
    // then one 100 ms after it.
    tapLater(100, 100, 1000);
    tapLater(100, 100, 100);
    ASSERT_NE(layer->getExitDialog(), nullptr);
    layer->onConfirmClick(nullptr);
    EXPECT_EQ(layer->getExitDialog(), nullptr);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);  // the guide was left
}

TEST_F(GuideTest, TalkFollowsTheWeightsAndAFallPastThemOpensNoDialog) {
    // The weights split the draw into bands: 0 to 3000 gives "one", 3001 to 6000 gives "two", and
    // 9001 to 9999 lies past their sum of 9000, so no talk is picked.
    TableRows<tagTalkList> talks(t.m_TalkList, {talk(3000, 3000, 3000)});
    auto* town = fightNS::TowerMediatorManager::getInstance();
    GuideRectLayer* layer = addRect();
    // Seeding comes right before each setContentText, because the call makes its own draw; a draw
    // taken in between would shift the result.
    std::srand(seedDrawing(9001, 9999));
    layer->setContentText(7, 10, 20);
    // With false the manager only looks the mediator up and does not create it, so null means that
    // no dialog was opened.
    EXPECT_EQ(town->getMediator(63, false), nullptr);
    std::srand(seedDrawing(3001, 6000));
    layer->setContentText(7, 10, 20);
    auto* dialog = dynamic_cast<fightNS::Guide8Mediator*>(town->getMediator(63, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText(), "two");
    EXPECT_EQ(dialog->getTarget(), layer);
    EXPECT_EQ(dialog->getView()->getPosition(), cocos2d::Vec2(460, 350));  // centre (450, 330) + (10, 20)
    std::srand(seedDrawing(0, 3000));
    layer->setContentText(7, 10, 20);
    // The text is read through the earlier pointer: a second talk changes the dialog that is
    // already open instead of opening another.
    EXPECT_EQ(dialog->getText(), "one");
    layer->removeFromParentAndCleanup(true);
    frame(0);
    EXPECT_EQ(town->getMediator(63, false), nullptr);  // the dialog goes with the layer
}

TEST_F(GuideTest, TheFingerTapsThroughItsEightFramesAtTheCentre) {
    GuideRectLayer* layer = addRect(true, true);
    cocos2d::Sprite* finger = layer->getFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getPosition(), cocos2d::Vec2(450, 330));
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    char name[16];
    for (int i = 0; i < 10; ++i) {
        // The first step is half a frame long, so each check falls in the middle of a tenth, where
        // rounding cannot tip it onto the neighbouring picture.
        frame(i == 0 ? 0.05f : 0.1f);  // 0.05, 0.15, 0.25 ... s into the animation
        // The names run from dj_02 at i = 0 to dj_09 at i = 7. At i = 8 the remainder is 0 again
        // and dj_02 returns, so ten steps also prove the loop.
        std::snprintf(name, sizeof(name), "dj_%02d.png", 2 + i % 8);
        EXPECT_TRUE(finger->isFrameDisplayed(cache->getSpriteFrameByName(name))) << name;
    }
}

TEST_F(GuideTest, TheStageScriptsLockGoesWhileTheLayerShowsAndComesBack) {
    auto* lock = new GUILayer();
    lock->autorelease();
    scene_->addChild(lock, 20);
    // The guide layer finds the stage script's lock through this static pointer, takes it off its
    // parent while showing, and puts it back on the same parent when it goes.
    fightNS::LockForGuide::m_layer = lock;
    GuideRectLayer* layer = addRect();
    EXPECT_EQ(lock->getParent(), nullptr);
    layer->removeFromParentAndCleanup(true);
    frame(0);
    EXPECT_EQ(lock->getParent(), scene_);
}

class GuideV2Test : public GuideTest {
protected:
    GuideRectLayer_v2* addV2(bool finger, const cocos2d::Rect& rect = kHole) {
        GuideRectLayer_v2* layer = GuideRectLayer_v2::create();
        scene_->addChild(layer, 20);
        layer->setObRect(rect, true, finger);
        return layer;
    }
};

TEST_F(GuideV2Test, TakesNoTouchAnywhere) {
    addV2(true);
    tapLater(100, 100, 1000);
    tapLater(450, 330, 100);
    // Both taps arrive, the one outside the hole and the one in it, so this variant blocks nothing
    // even with mask and finger on.
    EXPECT_EQ(below_, 2);
}

TEST_F(GuideV2Test, TheRedFrameBlinksEveryTenthOnlyWithTheFinger) {
    GuideRectLayer_v2* layer = addV2(true);
    cocos2d::Node* red = layer->getRedFrame1();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getPosition(), cocos2d::Vec2(450, 330));
    EXPECT_EQ(red->getContentSize(), cocos2d::Size(100, 60));
    // The frame flips at 0.1, 0.2 and 0.3 s. Steps of half that length see each state twice:
    // hidden at 0.1 and 0.15, shown at 0.2 and 0.25.
    const bool shown[] = {true, false, false, true, true, false};  // after 0.05 s, 0.1 s ... 0.3 s
    for (bool expected : shown) {
        frame(0.05f);
        EXPECT_EQ(red->isVisible(), expected);
    }
    if (render()) {
        savePicture("kit_guide_v2");
        // 330 - 29 is 301, just inside the lower edge of the hole at 300, where the border is
        // drawn. Either of two reds passes.
        EXPECT_TRUE(near(pixel(450, 330 - 29), 255, 0, 0, 40) || near(pixel(450, 330 - 29), 200, 0, 60, 40));
    }
    GuideRectLayer_v2* still = addV2(false, cocos2d::Rect(100, 100, 50, 50));
    // Six steps make 0.3 s, the moment at which a blinking frame is hidden, so being visible here
    // shows that it stays steady.
    for (int i = 0; i < 6; ++i) frame(0.05f);
    EXPECT_TRUE(still->getRedFrame1()->isVisible());
}

// Each layer keeps its own frames and time: a second layer neither takes over nor speeds up the
// first one's blink, and the first going leaves the second blinking.
TEST_F(GuideV2Test, TwoLayersBlinkEachOnItsOwn) {
    GuideRectLayer_v2* first = addV2(true);
    frame(0.05f);
    GuideRectLayer_v2* second = addV2(true, cocos2d::Rect(100, 100, 50, 50));
    EXPECT_NE(first->getRedFrame1(), second->getRedFrame1());
    frame(0.05f);  // first at 0.1 s, second at 0.05 s
    // Only the first layer has reached its flip at 0.1 s. With a shared clock both frames would
    // have changed together.
    EXPECT_FALSE(first->getRedFrame1()->isVisible());
    EXPECT_TRUE(second->getRedFrame1()->isVisible());
    first->removeFromParentAndCleanup(true);
    frame(0.05f);  // second at 0.1 s
    EXPECT_FALSE(second->getRedFrame1()->isVisible());
}

}  // namespace
