/*
 * Plays touches on a menu with one sprite item and checks who receives them: the item's callback,
 * or a recording layer placed beneath the menu. The fixture puts the menu at the window origin, so
 * the item's position is also its place in the window, and each activation adds its sender to a
 * list that the tests count. A touch activates the item only when it both begins and ends inside
 * it. The last test leaves touches aside and looks at how an image item takes its pictures and
 * size from sprite frames.
 */
#include <gtest/gtest.h>

#include "TouchFixture.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/cocos2d.h"  // the umbrella header compiles with the widgets in it

using namespace cocos2d;
using Journal = std::vector<std::string>;

namespace {

// A 100 x 40 item centred at (300, 200) in the window: x 250..350, y 180..220.
class MenuTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        // All three images have one size, so the touch area stays the same whichever is shown.
        normal_ = sized(100, 40);
        selected_ = sized(100, 40);
        disabled_ = sized(100, 40);
        item_ = MenuItemSprite::create(normal_, selected_, disabled_,
                                       [this](Ref* sender) { senders_.push_back(sender); });
        menu_ = Menu::create(item_, nullptr);
        menu_->setPosition(Vec2::ZERO);
        item_->setPosition(300, 200);
        scene_->addChild(menu_);
    }
    static Node* sized(float w, float h) {
        Node* n = Node::create();
        n->setContentSize(Size(w, h));
        return n;
    }

    Node *normal_, *selected_, *disabled_;
    MenuItemSprite* item_ = nullptr;
    Menu* menu_ = nullptr;
    std::vector<Ref*> senders_;
};

TEST_F(MenuTest, TouchBeganAndEndedOnTheItemActivatesItOnceWithItselfAsSender) {
    down(260, 190);
    EXPECT_TRUE(item_->isSelected());
    EXPECT_EQ(item_->getShownImage(), selected_);
    // Still inside: 340 is below the right edge at 350, and 215 below the top at 220.
    move(340, 215);
    up(340, 215);
    ASSERT_EQ(senders_.size(), 1u);
    EXPECT_EQ(senders_[0], item_);
    EXPECT_FALSE(item_->isSelected());
    EXPECT_EQ(item_->getShownImage(), normal_);
}

struct MissCase {
    const char* name;
    float downX, downY, upX, upY;
};

class MenuMiss : public MenuTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MenuMiss, ActivatesNothing) {
    const MissCase& c = GetParam();
    down(c.downX, c.downY);
    move(c.upX, c.upY);
    up(c.upX, c.upY);
    EXPECT_TRUE(senders_.empty());
    EXPECT_FALSE(item_->isSelected());
}

// Each case leaves the item along one axis only. The first begins 50 left of the edge at x 250,
// the second ends 80 above the top at y 220, and the third ends one unit past x 350.
INSTANTIATE_TEST_SUITE_P(Menu, MenuMiss,
                         ::testing::Values(MissCase{"beganOutside", 200, 200, 300, 200},
                                           MissCase{"endedOutside", 300, 200, 300, 300},
                                           MissCase{"justPastTheRightEdge", 300, 200, 351, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, DisabledItemHiddenMenuOrDisabledMenuTakesNoTouchAndLetsItThrough) {
    Journal journal;
    auto* below = RecordingLayer::make(&journal, "below", Touch::DispatchMode::ONE_BY_ONE, true);
    scene_->addChild(below, -1);

    item_->setEnabled(false);
    EXPECT_EQ(item_->getShownImage(), disabled_);
    tap(300, 200);
    item_->setEnabled(true);
    menu_->setEnabled(false);
    tap(300, 200);
    menu_->setEnabled(true);
    // Hides the menu through its parent, so the menu's own visible flag stays set. The recording
    // layer hangs in the same scene and is still expected to get this touch.
    scene_->setVisible(false);
    tap(300, 200);
    scene_->setVisible(true);
    tap(300, 200);  // the menu takes and swallows this one

    // Three taps pass through, two entries each; the fourth leaves no entry here and one sender
    // below.
    EXPECT_EQ(journal, (Journal{"below began", "below ended", "below began", "below ended", "below began",
                                "below ended"}));
    EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(MenuTest, CallbackThatRemovesTheMenuIsSafeAndBoundMemberSelectorGetsTheSender) {
    struct Owner : Ref {
        Ref* got = nullptr;
        void onItem(Ref* sender) { got = sender; }
    } owner;
    item_->setTarget(&owner, menu_selector(Owner::onItem));
    tap(300, 200);
    EXPECT_EQ(owner.got, item_);

    item_->setCallback([this](Ref*) { menu_->removeFromParent(); });
    // Without this frame another reference could keep the menu alive, and the callback would not
    // destroy it in the middle of its own touch.
    frames(1);  // only the scene holds the menu now
    tap(300, 200);
    // The menu is gone by now, so this tap must find no listener; running the callback again would
    // use a dangling menu_.
    tap(300, 200);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(MenuTest, ImageItemTakesItsFramesAndSizeAndMissingFilesLeaveNoImage) {
    MenuItemImage* missing = MenuItemImage::create("no-such-normal.png", "");
    EXPECT_EQ(missing->getNormalImage(), nullptr);
    EXPECT_EQ(missing->getSelectedImage(), nullptr);

    const unsigned char pixels[4 * 30 * 20] = {};
    auto* texture = new Texture2D();
    ASSERT_TRUE(
        texture->initWithData(pixels, sizeof pixels, Texture2D::PixelFormat::RGBA8888, 30, 20, Size(30, 20)));
    texture->autorelease();
    MenuItemImage* item = MenuItemImage::create();
    item->setNormalSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 30, 20)));
    item->setDisabledSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 30, 20)));
    EXPECT_EQ(item->getContentSize(), Size(30, 20));
    ASSERT_NE(dynamic_cast<Sprite*>(item->getNormalImage()), nullptr);
    item->setEnabled(false);
    EXPECT_EQ(item->getShownImage(), item->getDisabledImage());
    // The normal image stays attached while disabled and is only hidden.
    EXPECT_FALSE(item->getNormalImage()->isVisible());
}

}  // namespace
