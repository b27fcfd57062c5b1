/*
 * Sends touches to a button in a scene and checks the events its handler receives, along with the
 * background, title and size the button shows. The fixture gives the button a separate background
 * for the normal, highlighted and disabled states, so comparing pointers tells which state is on
 * show. One handler is registered for every event in `kAll`, and the tests count what it noted.
 */
#include <gtest/gtest.h>

#include "TouchFixture.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

using namespace cocos2d;
using namespace cocos2d::extension;
using Journal = std::vector<std::string>;
using EventType = Control::EventType;
using State = Control::State;

namespace {

// Notes each control event with the sender.
struct Handlers : Ref {
    std::vector<std::pair<Ref*, EventType>> seen;
    void onEvent(Ref* sender, EventType type) { seen.emplace_back(sender, type); }
    int count(EventType type) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& s : seen) n += s.second == type;
        return n;
    }
};

const EventType kAll = EventType::TOUCH_DOWN | EventType::DRAG_INSIDE | EventType::DRAG_OUTSIDE |
                       EventType::DRAG_ENTER | EventType::DRAG_EXIT | EventType::TOUCH_UP_INSIDE |
                       EventType::TOUCH_UP_OUTSIDE | EventType::TOUCH_CANCEL;

// A 120 x 60 button centred at (480, 320): x 420..540, y 290..350.
class ControlButtonTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        normal_ = ui::Scale9Sprite::create();
        highlighted_ = ui::Scale9Sprite::create();
        disabled_ = ui::Scale9Sprite::create();
        button_ = ControlButton::create(normal_);
        button_->setBackgroundSpriteForState(highlighted_, State::HIGH_LIGHTED);
        button_->setBackgroundSpriteForState(disabled_, State::DISABLED);
        button_->setPreferredSize(Size(120, 60));
        // With zoom on, a press would scale the button and its edges would no longer be at the
        // figures above.
        button_->setZoomOnTouchDown(false);
        button_->setPosition(480, 320);
        button_->addTargetWithActionForControlEvents(&handlers_, cccontrol_selector(Handlers::onEvent), kAll);
        scene_->addChild(button_);
    }
    void TearDown() override {
        // Null target and null action remove every handler for these events. `handlers_` dies with
        // the fixture, so the button must not be left pointing at it.
        button_->removeTargetWithActionForControlEvents(nullptr, nullptr, kAll);
        TouchTest::TearDown();
    }

    // Held by value and owned by the fixture: it must not be released or autoreleased.
    Handlers handlers_;
    ui::Scale9Sprite *normal_, *highlighted_, *disabled_;
    ControlButton* button_ = nullptr;
};

// The touch goes from near one corner to near the opposite one, both inside, so a long drag alone
// must not spoil the press.
TEST_F(ControlButtonTest, PressAndReleaseInsideFiresTouchUpInsideOnceWithTheButton) {
    down(430, 300);
    EXPECT_TRUE(button_->isHighlighted());
    EXPECT_EQ(button_->getBackgroundSprite(), highlighted_);
    move(530, 340);
    up(530, 340);
    EXPECT_EQ(handlers_.count(EventType::TOUCH_UP_INSIDE), 1);
    EXPECT_EQ(handlers_.count(EventType::TOUCH_DOWN), 1);
    for (const auto& s : handlers_.seen) EXPECT_EQ(s.first, button_);
    EXPECT_FALSE(button_->isHighlighted());
    EXPECT_EQ(button_->getBackgroundSprite(), normal_);
}

// x = 600 is past the right edge at 540. The first move stays inside, so exactly one exit is due,
// and the release counts as outside.
TEST_F(ControlButtonTest, DraggedOutsideBeforeReleaseFiresNoTouchUpInside) {
    down(480, 320);
    move(480, 330);
    move(600, 330);
    up(600, 330);
    EXPECT_EQ(handlers_.count(EventType::TOUCH_UP_INSIDE), 0);
    EXPECT_EQ(handlers_.count(EventType::DRAG_EXIT), 1);
    EXPECT_EQ(handlers_.count(EventType::TOUCH_UP_OUTSIDE), 1);
}

// The layer lies behind the button at z -1 and hears the tap only if the disabled button does not
// claim it.
TEST_F(ControlButtonTest, DisabledFiresNothingShowsItsDisabledFrameAndLetsTheTouchThrough) {
    Journal journal;
    auto* below = RecordingLayer::make(&journal, "below", Touch::DispatchMode::ONE_BY_ONE, true);
    scene_->addChild(below, -1);
    button_->setEnabled(false);
    EXPECT_EQ(button_->getBackgroundSprite(), disabled_);
    EXPECT_TRUE(disabled_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    tap(480, 320);
    EXPECT_TRUE(handlers_.seen.empty());
    EXPECT_EQ(journal, (Journal{"below began", "below ended"}));
}

// The highlighted state has no title of its own and so reports "Go".
TEST_F(ControlButtonTest, TitlesFallBackToTheNormalStateAndSizeFollowsPreferredOrMargins) {
    button_->setTitleForState("Go", State::NORMAL);
    button_->setTitleForState("Wait", State::DISABLED);
    EXPECT_EQ(button_->getCurrentTitle(), "Go");
    EXPECT_EQ(button_->getTitleForState(State::HIGH_LIGHTED), "Go");
    button_->setEnabled(false);
    EXPECT_EQ(button_->getCurrentTitle(), "Wait");
    EXPECT_EQ(button_->getContentSize(), Size(120, 60));
    EXPECT_EQ(disabled_->getContentSize(), Size(120, 60));

    Node* label = Node::create();
    label->setContentSize(Size(50, 20));
    button_->setTitleLabel(label);
    // A preferred size of zero hands the size over to the label plus margins of 24 and 12 on each
    // side: 50 + 48 = 98 by 20 + 24 = 44. The label sits at the centre, (49, 22).
    button_->setPreferredSize(Size::ZERO);
    EXPECT_EQ(button_->getContentSize(), Size(50 + 2 * 24, 20 + 2 * 12));
    EXPECT_EQ(label->getPosition(), Vec2(49, 22));
}

// Removal works per event: the same target and action stay registered for the others, so the touch
// down still arrives.
TEST_F(ControlButtonTest, RemovedHandlerHearsNothing) {
    button_->removeTargetWithActionForControlEvents(&handlers_, cccontrol_selector(Handlers::onEvent),
                                                    EventType::TOUCH_UP_INSIDE);
    tap(480, 320);
    EXPECT_EQ(handlers_.count(EventType::TOUCH_UP_INSIDE), 0);
    EXPECT_EQ(handlers_.count(EventType::TOUCH_DOWN), 1);
}

// This button has no preferred size, so its width follows its label. Disabling it changes the text
// to "Wait", and the button must be measured again for that text.
TEST_F(ControlButtonTest, DefaultTitleLabelShowsTheStateTitleAndWrapsTheButton) {
    ControlButton* button = ControlButton::create();
    auto* label = dynamic_cast<Label*>(button->getTitleLabel());
    ASSERT_NE(label, nullptr);
    button->setTitleForState("Go", State::NORMAL);
    button->setTitleForState("Wait", State::DISABLED);
    EXPECT_EQ(label->getString(), "Go");
    button->setEnabled(false);
    EXPECT_EQ(label->getString(), "Wait");
    EXPECT_GT(label->getContentSize().width, 0);
    EXPECT_EQ(button->getContentSize().width, label->getContentSize().width + 2 * 24);
}

TEST_F(ControlButtonTest, SpriteFrameBecomesANineSliceBackgroundOfItsState) {
    // 8 x 8 pixels of 4 bytes each; the content does not matter, as nothing is drawn.
    const unsigned char pixels[4 * 8 * 8] = {};
    auto* texture = new Texture2D();
    ASSERT_TRUE(
        texture->initWithData(pixels, sizeof pixels, Texture2D::PixelFormat::RGBA8888, 8, 8, Size(8, 8)));
    texture->autorelease();
    button_->setBackgroundSpriteFrameForState(SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8)),
                                              State::DISABLED);
    button_->setEnabled(false);
    // The cast succeeds only if the plain frame was wrapped in a nine-slice sprite. That sprite
    // must also take the button's 120 x 60 instead of the frame's 8 x 8.
    auto* shown = dynamic_cast<ui::Scale9Sprite*>(button_->getBackgroundSprite());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getContentSize(), Size(120, 60));
    EXPECT_FALSE(disabled_->getParent());
}

}  // namespace
