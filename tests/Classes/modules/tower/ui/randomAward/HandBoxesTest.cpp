// The prize previews' press and release picks: the close button's 130 by 35 half box before the
// icons, an icon's half size round its position, the first of overlapping icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::kPreviewClose;

// Close button at (400, 300); icons of 80 by 80 at (100, 100) and (140, 100), which overlap
// from x 100 to 140, and one at (420, 300) under the close button's box.
class PreviewPicks : public ScreenTest {
protected:
    // The node and icons come from create() autoreleased and have no parent to hold them, so each
    // is retained here and released in TearDown. The order of icons_ matters: a pick is the icon's
    // place in this list counted from 1, so the overlapping pair is 1 and 2 and the one under the
    // close button is 3.
    void SetUp() override {
        ScreenTest::SetUp();
        close_ = cocos2d::Node::create();
        close_->retain();
        close_->setPosition(cocos2d::Vec2(400, 300));
        for (const cocos2d::Vec2& at : {cocos2d::Vec2(100, 100), cocos2d::Vec2(140, 100), cocos2d::Vec2(420, 300)}) {
            cocos2d::Sprite* icon = cocos2d::Sprite::create();
            icon->retain();
            icon->setContentSize(cocos2d::Size(80, 80));
            icon->setPosition(at);
            icons_.push_back(icon);
        }
    }
    // Gives back the references SetUp took, before the base fixture takes its own things down.
    void TearDown() override {
        for (cocos2d::Sprite* icon : icons_) icon->release();
        icons_.clear();
        close_->release();
        ScreenTest::TearDown();
    }

    cocos2d::Node* close_ = nullptr;
    std::vector<cocos2d::Sprite*> icons_;
};

// A press point and the pick expected for it: kPreviewClose for the close button, 0 for nothing,
// otherwise the icon's index plus one.
struct PressCase {
    const char* name;
    float x, y;
    int picked;
};

class PreviewPress : public PreviewPicks, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PreviewPress, PicksTheCloseButtonBeforeTheFirstIconHoldingThePoint) {
    const PressCase& c = GetParam();
    EXPECT_EQ(fightNS::previewPressAt(close_, icons_, cocos2d::Vec2(c.x, c.y)), c.picked);
    // The press also changes the button: picking it scales it to 1.1, and another outcome leaves
    // it at 1.
    EXPECT_FLOAT_EQ(close_->getScale(), c.picked == kPreviewClose ? 1.1f : 1.0f);
}

// With the button at (400, 300) its box runs from x 270 to 530 and y 265 to 335. So 529 is in and
// 531 is out, and 336 is above it: there x 370 hits nothing, while x 400 falls on icon 3, which
// spans 380 to 460 by 260 to 340. Icon 1 ends at x 140 and icon 2 at 180, hence 170 in and 181
// out.
INSTANTIATE_TEST_SUITE_P(Points, PreviewPress,
                         ::testing::Values(PressCase{"closeCentre", 400, 300, kPreviewClose},
                                           PressCase{"closeOverAnIcon", 420, 300, kPreviewClose},
                                           PressCase{"insideCloseWidth", 529, 300, kPreviewClose},
                                           PressCase{"pastCloseWidth", 531, 300, 0},
                                           PressCase{"insideCloseHeight", 400, 334, kPreviewClose},
                                           PressCase{"pastCloseHeight", 370, 336, 0},
                                           PressCase{"pastCloseHeightOnTheIconBelow", 400, 336, 3},
                                           PressCase{"firstIcon", 70, 100, 1},
                                           PressCase{"overlapGoesToTheFirst", 120, 100, 1},
                                           PressCase{"secondIcon", 170, 100, 2},
                                           PressCase{"pastTheSecondIcon", 181, 100, 0},
                                           PressCase{"nothing", 300, 100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same point gives kPreviewClose while there is a button. A null button must be skipped, not
// read.
TEST_F(PreviewPicks, WithoutACloseButtonThePressGoesToTheIconBelow) {
    EXPECT_EQ(fightNS::previewPressAt(nullptr, icons_, cocos2d::Vec2(420, 300)), 3);
}

// What the press picked, numbered as in PressCase, the point of the release, and whether the
// release counts.
struct ReleaseCase {
    const char* name;
    int picked;
    float x, y;
    bool on;
};

class PreviewRelease : public PreviewPicks, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(PreviewRelease, LandsOnlyOnWhatThePressPicked) {
    const ReleaseCase& c = GetParam();
    EXPECT_EQ(fightNS::previewReleaseOn(c.picked, close_, icons_, cocos2d::Vec2(c.x, c.y)), c.on);
}

// The release is tested against the picked thing alone, not picked anew: at (120, 100) a press
// would choose icon 1, yet a release there still counts for icon 2. A pick of 4 lies past the
// three icons and must give false, as 0 does.
INSTANTIATE_TEST_SUITE_P(Points, PreviewRelease,
                         ::testing::Values(ReleaseCase{"closeOnClose", kPreviewClose, 500, 320, true},
                                           ReleaseCase{"closeOffClose", kPreviewClose, 600, 300, false},
                                           ReleaseCase{"closeOnAnIcon", kPreviewClose, 100, 100, false},
                                           ReleaseCase{"iconOnItself", 2, 170, 100, true},
                                           ReleaseCase{"iconInTheOverlap", 2, 120, 100, true},
                                           ReleaseCase{"iconOnAnother", 2, 70, 100, false},
                                           ReleaseCase{"iconOnClose", 1, 400, 300, false},
                                           ReleaseCase{"nothingPicked", 0, 100, 100, false},
                                           ReleaseCase{"iconGone", 4, 420, 300, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewPicks, AReleaseOnAMissingCloseButtonClosesNothing) {
    EXPECT_FALSE(fightNS::previewReleaseOn(kPreviewClose, nullptr, icons_, cocos2d::Vec2(400, 300)));
}

}  // namespace
