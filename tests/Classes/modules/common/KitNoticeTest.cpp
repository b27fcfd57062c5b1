// Floating notices, the waiting indicator, the touch blocker and the popup scale effects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/IconManager.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/WaitUtil.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/LevelupUIMediator.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::CommonTipsManage;

tagChinese text(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    // At most one byte less than the field holds is copied, so a longer value is cut short and the
    // last byte stays as tableRow left it.
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

class NoticeTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the notices are put on its scene_. The table
        // rows below are in place even earlier, because members are built before SetUp is called.
        ScreenTest::SetUp();
        fightNS::IconManager::getInstance()->addStartSheets();
        CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    // This has to stay above texts_ and items_: members are initialised in the order of their
    // declaration, and both of those reach their tables through t.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    TableRows<tagChinese> texts_{t.m_Chinese, {text(501, "first"), text(502, "second"), text(503, "got it")}};
    // The lambda is called on the spot to fill one row. Its quality of 2 is what later gives the
    // purple name and the purple frame.
    TableRows<tagItemAttrSet> items_{t.m_ItemAttrSet, {[] {
                                         tagItemAttrSet r = tableRow<tagItemAttrSet>(70020);
                                         std::strcpy(r.name, "Elixir");
                                         std::strcpy(r.icon, "item_potion.png");
                                         r.quality = 2;
                                         return r;
                                     }()}};
    fightNS::AnimTips* tips() { return CommonTipsManage::getInstance()->getAnimTips(); }
    static std::string labelText(GUINode* view, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(name));
        return l ? l->getString() : "<none>";
    }
    static std::string running(GUINode* view) { return view->getAnimationManager()->getRunningSequenceName(); }
};

TEST_F(NoticeTest, TheRootSitsAtZ200InTheMiddle) {
    cocos2d::Node* root = CommonTipsManage::getInstance()->getRootNode();
    EXPECT_EQ(root->getParent(), scene_);
    EXPECT_EQ(root->getLocalZOrder(), 200);
    EXPECT_EQ(root->getPosition(), cocos2d::Vec2(480, 320));
    // Hiding the root hides each notice under it. The next notice therefore has to show the root
    // again, or it would play unseen.
    CommonTipsManage::getInstance()->setRootNodeVisibleFalse();
    EXPECT_FALSE(root->isVisible());
    CommonTipsManage::getInstance()->playAnimTipsText(501);
    EXPECT_TRUE(root->isVisible());
}

TEST_F(NoticeTest, ASecondTextReplacesTheFirstAndRestartsItsTimeline) {
    CommonTipsManage::getInstance()->playAnimTipsText(501);
    frames(30, 1.0f / 60);  // half of "disappear"
    cocos2d::Node* panel = tips()->textNotice()->getRegisterNodeByName("panel");
    ASSERT_NE(panel, nullptr);
    // This check gives the later one its meaning: without proof that the panel had risen, a height
    // below 5 could also come from a panel that never moved.
    EXPECT_GT(panel->getPositionY(), 30.0f);
    CommonTipsManage::getInstance()->playAnimTipsText(502);
    // A frame of zero length lets the new timeline apply its first values without moving on from
    // them.
    frame(0);
    EXPECT_EQ(labelText(tips()->textNotice(), "desc"), "second");
    EXPECT_TRUE(tips()->textNotice()->isVisible());
    EXPECT_EQ(running(tips()->textNotice()), "disappear");
    EXPECT_LT(panel->getPositionY(), 5.0f);  // back at the start of the timeline
    CommonTipsManage::getInstance()->playAnimTipsText(999);  // no row: nothing changes
    EXPECT_EQ(labelText(tips()->textNotice(), "desc"), "second");
    // This way in takes the text itself instead of a row id, and ends up in the same label.
    CommonTipsManage::getInstance()->playAnimTipsTextByString("typed");
    EXPECT_EQ(labelText(tips()->textNotice(), "desc"), "typed");
}

TEST_F(NoticeTest, AnItemNoticeHidesTheTextOneAndShowsTheItem) {
    CommonTipsManage::getInstance()->playAnimTipsText(501);
    // The first id picks the text row for "dec", the second the item row, which supplies the name,
    // the icon and the quality.
    CommonTipsManage::getInstance()->playAnimItemTips(503, 70020);
    GUINode* item = tips()->itemNotice();
    EXPECT_FALSE(tips()->textNotice()->isVisible());
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(labelText(item, "dec"), "got it");
    EXPECT_EQ(labelText(item, "itemName"), "Elixir");
    auto* name = dynamic_cast<cocos2d::Label*>(item->getRegisterNodeByName("itemName"));
    EXPECT_EQ(name->getColor().r, 246);  // purple text of quality 2
    EXPECT_EQ(name->getColor().b, 255);
    auto* icon = dynamic_cast<cocos2d::Sprite*>(item->getRegisterNodeByName("equip"));
    EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("item_potion.png")));
    auto* frameSprite = dynamic_cast<cocos2d::Sprite*>(item->getRegisterNodeByName("itemSpDowm"));
    EXPECT_TRUE(
        frameSprite->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("FramePurple.png")));
    EXPECT_EQ(running(item), "Default Timeline");
    // The hiding works in both directions: a text notice puts the item one away too, so the two do
    // not overlap.
    CommonTipsManage::getInstance()->playAnimTipsText(502);
    EXPECT_FALSE(item->isVisible());
    // A plain return and not a skip: the checks above have run and should count, and only the
    // picture is left out.
    if (!render()) return;
    savePicture("kit_text_notice");
}

TEST_F(NoticeTest, AnItemNoticeWithoutItsTextStaysHidden) {
    // 777 has no row in texts_. The item's icon is filled in all the same, but the notice is not
    // shown without its text.
    CommonTipsManage::getInstance()->playAnimItemTips(777, 70020);
    EXPECT_FALSE(tips()->itemNotice()->isVisible());
    auto* icon = dynamic_cast<cocos2d::Sprite*>(tips()->itemNotice()->getRegisterNodeByName("equip"));
    EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("item_potion.png")));
}

// Whether a label showing `text` can be seen in the running scene: it and every node above it
// shown, and not faded out.
bool textOnScreen(cocos2d::Node* node, const std::string& text) {
    // Nothing below a hidden node is drawn, so its whole branch can be left out of the search.
    if (!node->isVisible()) return false;
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    // The displayed opacity takes in the fading of parents that pass theirs on, so a label that is
    // itself opaque still counts as gone when its panel has faded.
    if (label && label->getString() == text && label->getDisplayedOpacity() > 0) return true;
    for (cocos2d::Node* child : node->getChildren())
        if (textOnScreen(child, text)) return true;
    return false;
}

// One kind of notice for the lifetime test. play is a plain function pointer, so the lambdas given
// for it cannot capture anything. name becomes part of the test's name and of the picture's, so it
// should hold only letters, digits and underscores.
struct FadingNotice {
    const char* name;
    void (*play)();
    const char* text;
    int lifeFrames;  // at 60 frames a second
};

// GoogleTest finds this overload through the type's namespace. Without it a failing case would be
// printed as raw bytes, pointers included.
void PrintTo(const FadingNotice& c, std::ostream* os) { *os << c.name; }

class NoticeLifetime : public NoticeTest, public ::testing::WithParamInterface<FadingNotice> {
protected:
    // Notices are shown on their own over a black scene: anything lit near the middle is theirs.
    int litPixelsAroundTheMiddle() const {
        int lit = 0;
        // Every fourth pixel is enough: 61 rows of 121 points, 7381 in all. The area reaches 140
        // above the middle but only 100 below it, and the text notice moves upwards.
        for (int y = 220; y <= 460; y += 4)
            for (int x = 240; x <= 720; x += 4) {
                const cocos2d::Color4B p = pixel(x, y);
                // The comparison adds 1 for a pixel with any channel above 16, so nearly black
                // leftovers do not count as lit.
                lit += p.r > 16 || p.g > 16 || p.b > 16;
            }
        return lit;
    }
};

// A notice fades by itself: once its timeline has run it is no longer seen, and the next
// notice of its kind brings it back.
TEST_P(NoticeLifetime, IsGoneFromTheRunningSceneAfterItsTimelineAndComesBackWithTheNext) {
    const FadingNotice& c = GetParam();
    // The search starts at the running scene and not at the notice, so a notice that is detached,
    // or hidden by a node above it, counts as not seen.
    cocos2d::Scene* running = director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    c.play();
    // A third is 20 frames for the text and 24 for the item. The full life that follows brings the
    // totals to 80 and 96, safely past the ends at 60 and 72.
    frames(c.lifeFrames / 3);
    EXPECT_TRUE(textOnScreen(running, c.text)) << "a third of the way";
    if (render()) { EXPECT_GT(litPixelsAroundTheMiddle(), 0); }
    frames(c.lifeFrames);
    EXPECT_FALSE(textOnScreen(running, c.text)) << "past its life";
    if (render()) {
        savePicture(std::string("kit_notice_gone_") + c.name);
        EXPECT_EQ(litPixelsAroundTheMiddle(), 0);
    }
    // Fading out must not leave the view unusable: the same call has to make it visible again
    // within a single frame.
    c.play();
    frame();
    EXPECT_TRUE(textOnScreen(running, c.text)) << "shown again";
    if (render()) { EXPECT_GT(litPixelsAroundTheMiddle(), 0); }
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeLifetime,
    ::testing::Values(FadingNotice{"text", [] { CommonTipsManage::getInstance()->playAnimTipsText(501); }, "first", 60},
                      FadingNotice{"item", [] { CommonTipsManage::getInstance()->playAnimItemTips(503, 70020); },
                                   "got it", 72}),
    [](const auto& info) { return std::string(info.param.name); });

// A button under everything, counting its taps.
class TapCounter : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto* item = cocos2d::MenuItem::create([this](cocos2d::Ref*) { ++taps_; });
        item->setContentSize(cocos2d::Size(100, 100));
        item->setPosition(480, 320);
        menu_ = cocos2d::Menu::create(item, nullptr);
        // A menu stands in the middle of the screen by default. At (0, 0) the item's position is a
        // screen position, so the button covers 430 to 530 across and 270 to 370 up.
        menu_->setPosition(0, 0);
        scene_->addChild(menu_);
    }
    void TearDown() override {
        // The indicator, the blocker, the mediators and the town flag live in statics and
        // singletons, so they would carry over into the next test. They are cleared while the
        // scene still stands, before the base tears it down.
        fightNS::WaitUtil::stopWaiting();
        fightNS::EnableTouch::getInstance()->Enable();
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::GameServerData::getInstance()->inTown = true;
        ScreenTest::TearDown();
    }
    int taps_ = 0;
    cocos2d::Menu* menu_ = nullptr;
};

TEST_F(TapCounter, TwoStartsAndOneStopLeaveNoIndicator) {
    fightNS::WaitUtil::startWaiting(false, nullptr);
    GUILayer* first = fightNS::WaitUtil::_layer;
    ASSERT_NE(first, nullptr);
    // Starts are not counted. The second one keeps the layer already shown, and a single stop is
    // enough to take it away.
    fightNS::WaitUtil::startWaiting(false, nullptr);
    EXPECT_EQ(fightNS::WaitUtil::_layer, first);
    EXPECT_EQ(first->getParent(), scene_);
    EXPECT_EQ(first->getLocalZOrder(), 10000);
    EXPECT_STREQ(first->getAnimationManager()->getRunningSequenceName(), "loopAni");
    size_t waiting = 0;
    // Counting the scene's own children would reveal a second indicator that _layer does not point
    // to. The button's menu is not a GUILayer and stays out of the count.
    for (cocos2d::Node* c : scene_->getChildren()) waiting += dynamic_cast<GUILayer*>(c) != nullptr;
    EXPECT_EQ(waiting, 1u);
    fightNS::WaitUtil::stopWaiting();
    EXPECT_EQ(fightNS::WaitUtil::_layer, nullptr);
    waiting = 0;
    for (cocos2d::Node* c : scene_->getChildren()) waiting += dynamic_cast<GUILayer*>(c) != nullptr;
    EXPECT_EQ(waiting, 0u);
    fightNS::WaitUtil::stopWaiting();  // none: nothing happens
}

// The scene the indicator stands on is switched away and freed while it waits: a later start
// shows a new indicator on the scene now running, and a stop takes away whatever is shown.
TEST_F(TapCounter, AfterASceneSwitchMidWaitStartAndStopWorkOnLiveViews) {
    // The first round covers a new start after the switch, the second a stop with no start
    // between. The second round begins on the scene the first one ended with.
    for (const bool startAgain : {true, false}) {
        SCOPED_TRACE(startAgain ? "start again, then stop" : "stop only");
        fightNS::WaitUtil::startWaiting(false, scene_);
        ASSERT_NE(fightNS::WaitUtil::_layer, nullptr);
        cocos2d::Scene* next = cocos2d::Scene::create();
        director()->replaceScene(next);
        frame();  // the old scene goes, and with it everything only it held
        // The old scene is freed by now. The next round and the tear-down both go through scene_,
        // so it has to name the live one.
        scene_ = next;
        if (startAgain) {
            fightNS::WaitUtil::startWaiting(false, next);
            ASSERT_NE(fightNS::WaitUtil::_layer, nullptr);
            EXPECT_EQ(fightNS::WaitUtil::_layer->getParent(), next);
            EXPECT_STREQ(fightNS::WaitUtil::_layer->getAnimationManager()->getRunningSequenceName(), "loopAni");
        }
        fightNS::WaitUtil::stopWaiting();
        EXPECT_EQ(fightNS::WaitUtil::_layer, nullptr);
        // Nothing else was added to the new scene, so a count of 0 shows that the indicator has
        // really left it and not merely that the pointer was cleared.
        EXPECT_EQ(next->getChildrenCount(), 0u);
    }
}

TEST_F(TapCounter, AnUnswallowedIndicatorLetsTapsThroughASwallowingOneDoesNot) {
    fightNS::WaitUtil::startWaiting(false, nullptr);
    tap(480, 320);
    EXPECT_EQ(taps_, 1);
    fightNS::WaitUtil::stopWaiting();
    // The first argument decides whether touches are swallowed. With true the count stays at the 1
    // from the earlier tap.
    fightNS::WaitUtil::startWaiting(true, nullptr);
    tap(480, 320);
    EXPECT_EQ(taps_, 1);
    if (!render()) return;
    savePicture("kit_waiting");
}

// The level-up window closes on the touch-ended it hears.
TEST_F(TapCounter, TheBlockerStopsTapsAndForwardsTouchEndedToTheLevelUpWindow) {
    fightNS::TowerMediatorManager* town = fightNS::TowerMediatorManager::getInstance();
    // In town the blocker goes onto the view of mediator 0, so that mediator needs a target before
    // Disable is called.
    auto* mainCity = town->getMediator(0, true);
    mainCity->registerTarget(scene_);
    // Entered as a town is: what is open now is known, so the empty queue announces nothing.
    fightNS::NewBieManager::getInstance()->initAllOpenedFunc();
    auto* levelUp = dynamic_cast<fightNS::LevelupUIMediator*>(town->getMediator(137, true));
    ASSERT_NE(levelUp, nullptr);
    levelUp->registerTarget(scene_);

    fightNS::EnableTouch::getInstance()->Disable();
    GUILayer* blocker = fightNS::EnableTouch::getInstance()->getBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->getParent(), static_cast<cocos2d::Node*>(mainCity->getTarget()));
    fightNS::EnableTouch::getInstance()->Disable();  // a second one does nothing
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), blocker);
    tap(480, 320);
    EXPECT_EQ(taps_, 0);
    // The same tap did two things: the button got nothing, but the level-up window heard the touch
    // end and closed, so looking it up without creating it finds none.
    EXPECT_EQ(town->getMediator(137, false), nullptr);
    fightNS::EnableTouch::getInstance()->Enable();
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    tap(480, 320);
    EXPECT_EQ(taps_, 1);
    fightNS::EnableTouch::getInstance()->Enable();  // none: nothing happens
}

TEST_F(TapCounter, InBattleTheBlockerGoesOnTheBattleInterfaceAndWithoutOneStaysUnattached) {
    // Out of town the blocker looks to the battle interface for its parent. None is registered
    // yet, so a blocker exists but hangs nowhere, and the tap gets through to the button.
    fightNS::GameServerData::getInstance()->inTown = false;
    fightNS::EnableTouch::getInstance()->Disable();
    ASSERT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker()->getParent(), nullptr);
    tap(480, 320);
    EXPECT_EQ(taps_, 1);
    // The unattached blocker has to go first. Disable does nothing while one exists, so the second
    // call would otherwise leave it without a parent.
    fightNS::EnableTouch::getInstance()->Enable();
    fightNS::BattleMediatorManager::getInstance()->getMediator(0, true)->registerTarget(scene_);
    fightNS::EnableTouch::getInstance()->Disable();
    EXPECT_NE(fightNS::EnableTouch::getInstance()->getBlocker()->getParent(), nullptr);
    tap(480, 320);
    EXPECT_EQ(taps_, 1);
}

class EffectTest : public ScreenTest {};

TEST_F(EffectTest, OpenScalesFromPointNineOverOneFiveBackToOne) {
    cocos2d::Node* popup = cocos2d::Node::create();
    scene_->addChild(popup);
    popup->runAction(fightNS::OpenEffect::create());
    // The starting scale is set by runAction itself, before any frame has passed, so the popup is
    // not seen at full size first.
    EXPECT_FLOAT_EQ(popup->getScale(), 0.9f);
    // Growth from 0.9 to 1.05 takes 0.04 s, so half of it gives 0.975. The way back to 1 takes
    // 0.11 s and passes 1.025 at its half, which makes 0.15 s together.
    frame(0.02f);
    EXPECT_NEAR(popup->getScale(), 0.975f, 1e-3);
    frame(0.02f);
    EXPECT_NEAR(popup->getScale(), 1.05f, 1e-3);
    frame(0.055f);
    EXPECT_NEAR(popup->getScale(), 1.025f, 1e-3);
    frame(0.055f);
    EXPECT_NEAR(popup->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
}

TEST_F(EffectTest, CloseGrowsThenShrinksAndCallsBackOnce) {
    cocos2d::Node* popup = cocos2d::Node::create();
    // The test's own reference: the callback takes the popup from its only other owner, and the
    // checks after it still read the popup.
    popup->retain();
    scene_->addChild(popup);
    int calls = 0;
    popup->runAction(fightNS::CloseEffect::create([&] {
        ++calls;
        // The popup is removed from within its own action, which also stops its actions. The
        // frames run afterwards check that this does not bring a second call.
        popup->removeFromParentAndCleanup(true);
    }));
    // Closing grows to 1.05 in 0.06 s, then shrinks to 0.9 in another 0.06 s. Halfway down, at
    // 0.09 s, the scale is 0.975, and the callback comes at 0.12 s.
    frame(0.06f);
    EXPECT_NEAR(popup->getScale(), 1.05f, 1e-3);
    EXPECT_EQ(calls, 0);
    frame(0.03f);
    EXPECT_NEAR(popup->getScale(), 0.975f, 1e-3);
    frame(0.03f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
    // Gives back the reference taken above. The scene has already let go of the popup, so it must
    // not be touched after this.
    popup->release();
}

TEST_F(EffectTest, ACloseStoppedAfterItsEndCallsBackOnceAndBeforeItNever) {
    cocos2d::Node* popup = cocos2d::Node::create();
    scene_->addChild(popup);
    int calls = 0;
    popup->runAction(fightNS::CloseEffect::create([&] { ++calls; }));
    // 0.05 s is short of the full 0.12 s, so the stopped close never reaches its callback.
    frame(0.05f);
    popup->stopAllActions();
    EXPECT_EQ(calls, 0);
    popup->runAction(fightNS::CloseEffect::create([&] { ++calls; }));
    // Ten steps of 0.02 s make 0.2 s, well past the end. The popup set off from the roughly 1.04
    // at which the first close was stopped and still ends at 0.9, so the final scale does not
    // depend on the starting one.
    frames(10, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(popup->getScale(), 0.9f, 1e-4);
}

}  // namespace
