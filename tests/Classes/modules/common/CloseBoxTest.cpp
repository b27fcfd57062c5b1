// The close box the screens share: where a touch is on it, the press scale, and the rule that
// only a touch begun and ended on the button closes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PanelTouchFixture.h"
#include "engine/Node.h"
#include "modules/common/CloseBox.h"

namespace {

using fightNS::CloseBox;
using fightNS::ClosePress;

// A close button at (50, 30) in the panel: its world position is (200, 260). Its own box is
// 40 by 20 around that point in the panel, 80 by 40 on the screen.
class CloseBoxTest : public PanelTouchTest {
protected:
    // The base SetUp comes first because the button is added to its panel. The middle anchor
    // centres the button's own box on its position, so on the screen that box spans 160 to 240 by
    // 240 to 280.
    void SetUp() override {
        PanelTouchTest::SetUp();
        close_ = cocos2d::Node::create();
        close_->setContentSize(cocos2d::Size(40, 20));
        close_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        close_->setPosition(cocos2d::Vec2(50, 30));
        panel_->addChild(close_);
    }

    cocos2d::Node* close_ = nullptr;
};

// The 65 and 35 are distances to either side of the centre, so the centred area is 130 by 70 on
// the screen and does not grow with the panel's scale.
struct HoldCase {
    const char* name;
    float x, y;
    bool centred, bounding;  // on the 65 by 35 box round (200, 260), on the button's own box
};

class CloseBoxHolds : public CloseBoxTest, public ::testing::WithParamInterface<HoldCase> {};

// Each place is asked both as a touch and as a bare point, and the two forms must agree for both
// kinds of box.
TEST_P(CloseBoxHolds, ByTheDistanceFromTheWorldPositionOrByTheOwnBox) {
    const HoldCase& c = GetParam();
    EXPECT_EQ(CloseBox().holds(close_, at(c.x, c.y)), c.centred);
    EXPECT_EQ(fightNS::kBoundingCloseBox.holds(close_, at(c.x, c.y)), c.bounding);
    EXPECT_EQ(CloseBox().holdsPoint(close_, cocos2d::Vec2(c.x, c.y)), c.centred);
    EXPECT_EQ(fightNS::kBoundingCloseBox.holdsPoint(close_, cocos2d::Vec2(c.x, c.y)), c.bounding);
}

// The centred box includes its edges: (135, 295) is exactly 65 and 35 away and is on it, while 266
// is 66 away and 224 is 36 away, both off. The button's own box ends at x 240, so 239 is on it and
// 242 is not.
INSTANTIATE_TEST_SUITE_P(Points, CloseBoxHolds, ::testing::Values(
    HoldCase{"centre", 200, 260, true, true},
    HoldCase{"cornerInside", 264, 226, true, false},
    HoldCase{"edges", 135, 295, true, false},
    HoldCase{"pastTheRight", 266, 260, false, false},
    HoldCase{"belowTheBottom", 200, 224, false, false},
    HoldCase{"ownBoxRightEdge", 239, 260, true, true},
    HoldCase{"pastTheOwnBox", 242, 260, true, false},
    HoldCase{"ownBoxTop", 200, 279, true, true},
    HoldCase{"farAway", 600, 600, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing button or touch is answered with false by each call here, so a caller may pass null
// for either.
TEST_F(CloseBoxTest, NoButtonOrNoTouchIsNeverOnIt) {
    EXPECT_FALSE(CloseBox().holds(nullptr, at(200, 260)));
    EXPECT_FALSE(CloseBox().holds(close_, nullptr));
    EXPECT_FALSE(fightNS::kBoundingCloseBox.holds(close_, nullptr));
    EXPECT_FALSE(CloseBox().press(nullptr, at(200, 260)));
    EXPECT_FALSE(CloseBox().release(nullptr, at(200, 260)));
    EXPECT_FALSE(CloseBox().holdsPoint(nullptr, cocos2d::Vec2(200, 260)));
    EXPECT_FALSE(CloseBox().pressAt(nullptr, cocos2d::Vec2(200, 260)));
    EXPECT_FALSE(CloseBox().releaseAt(nullptr, cocos2d::Vec2(200, 260)));
    cocos2d::Node* loose = cocos2d::Node::create();  // no parent, so no box of its own
    loose->setContentSize(cocos2d::Size(40, 20));
    // The point would fall within the 40 by 20 size of a node at the origin, so the false comes
    // from the missing parent and not from a miss.
    EXPECT_FALSE(fightNS::kBoundingCloseBox.holdsPoint(loose, cocos2d::Vec2(10, 10)));
}

TEST_F(CloseBoxTest, APressOnItScalesTheButtonAndTheReleaseGivesItBackOne) {
    // The members are the half width, the half height and the scale while pressed; a default box
    // scales to 1.1.
    const CloseBox smaller{65, 35, 1.05f};
    EXPECT_FALSE(CloseBox().press(close_, at(300, 260)));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.0f);
    EXPECT_TRUE(CloseBox().press(close_, at(210, 250)));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.1f);
    // The release is off the box, 100 points from the centre where 65 is the limit. It answers
    // false and still puts the scale back to one, so a press that slides away leaves no enlarged
    // button.
    EXPECT_FALSE(CloseBox().release(close_, at(300, 260)));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.0f);
    EXPECT_TRUE(smaller.press(close_, at(210, 250)));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.05f);
    EXPECT_TRUE(smaller.release(close_, at(190, 270)));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.0f);
    // A press at a point scales the button as a touch there does.
    EXPECT_FALSE(CloseBox().pressAt(close_, cocos2d::Vec2(300, 260)));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.0f);
    EXPECT_TRUE(smaller.pressAt(close_, cocos2d::Vec2(210, 250)));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.05f);
    EXPECT_FALSE(smaller.releaseAt(close_, cocos2d::Vec2(300, 260)));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.0f);
}

// The touches run in order against one press object, and lastCloses is the answer expected from
// the last of them.
struct PressCase {
    const char* name;
    std::vector<std::pair<bool, bool>> touches;  // each touch: begins on the box, ends on it
    bool lastCloses;
};

class ClosePresses : public CloseBoxTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ClosePresses, CloseOnlyWhenTheTouchBegunOnTheButtonEndsOnIt) {
    const PressCase& c = GetParam();
    // One object serves the whole sequence, so a press that outlived its touch would show up in
    // the next one.
    ClosePress press;
    bool closes = false;
    for (const auto& [beginsOn, endsOn] : c.touches) {
        EXPECT_EQ(press.began(close_, beginsOn ? at(200, 260) : at(500, 500)), beginsOn);
        EXPECT_EQ(press.pressed(), beginsOn);
        EXPECT_FLOAT_EQ(close_->getScale(), beginsOn ? 1.1f : 1.0f);
        // (250, 280) is 50 and 20 from the centre, so the touch may end at another spot on the box
        // than it began. The result is overwritten each time, leaving the last touch's answer.
        closes = press.ended(close_, endsOn ? at(250, 280) : at(500, 500));
        EXPECT_FALSE(press.pressed());
        EXPECT_FLOAT_EQ(close_->getScale(), 1.0f);
    }
    EXPECT_EQ(closes, c.lastCloses);
}

// In "releasedOffThenBegunElsewhere" the second touch ends on the button without having begun
// there. It would close if the first press had not been cleared by its release.
INSTANTIATE_TEST_SUITE_P(Touches, ClosePresses, ::testing::Values(
    PressCase{"onAndOn", {{true, true}}, true},
    PressCase{"onAndOff", {{true, false}}, false},
    PressCase{"offAndOn", {{false, true}}, false},
    PressCase{"releasedOffThenBegunElsewhere", {{true, false}, {false, true}}, false},
    PressCase{"releasedOffThenPressedAgain", {{true, false}, {true, true}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseBoxTest, APressWithoutATouchAtTheEndDoesNotClose) {
    ClosePress press(fightNS::kBoundingCloseBox);
    EXPECT_TRUE(press.began(close_, at(200, 260)));
    // An end without a touch still finishes the press: the scale goes back and the pressed state
    // is cleared, which is why the good release below closes nothing.
    EXPECT_FALSE(press.ended(close_, nullptr));
    EXPECT_FLOAT_EQ(close_->getScale(), 1.0f);
    EXPECT_FALSE(press.ended(close_, at(200, 260)));  // the press was over
}

}  // namespace
