// The kit's touch helpers: a node's world position through scaled parents, the box round it,
// and the location a layer's touch events carry, or the far point without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTouchFixture.h"
#include "comm/TEvent.h"
#include "engine/Node.h"
#include "inc/TouchEventData.h"
#include "modules/common/TouchHits.h"

namespace {

// The panel holds a holder at (10, 10) drawn at half its own size, which holds a leaf at
// (20, 40): the leaf is at (20, 30) in the panel, (140, 260) on the screen.
class TouchHitsTest : public PanelTouchTest {
protected:
    void SetUp() override {
        PanelTouchTest::SetUp();
        // Inside the panel the leaf comes to 10 + 0.5 * 20 = 20 and 10 + 0.5 * 40 = 30. The panel
        // stands at (100, 200) and doubles what it holds, which gives 100 + 2 * 20 = 140 and 200 +
        // 2 * 30 = 260.
        holder_ = cocos2d::Node::create();
        holder_->setPosition(cocos2d::Vec2(10, 10));
        holder_->setScale(0.5f);
        panel_->addChild(holder_);
        leaf_ = cocos2d::Node::create();
        leaf_->setPosition(cocos2d::Vec2(20, 40));
        holder_->addChild(leaf_);
    }
    void TearDown() override {
        // Gives back the reference taken in loose(); tests that never call it leave the pointer
        // null.
        if (loose_ != nullptr) loose_->release();
        PanelTouchTest::TearDown();
    }

    // A parentless node at (30, 40), kept alive by the test.
    cocos2d::Node* loose() {
        loose_ = cocos2d::Node::create();
        // A created node is autoreleased, and with no parent nothing else would hold it. TearDown
        // releases one node, so call this once per test.
        loose_->retain();
        loose_->setPosition(cocos2d::Vec2(30, 40));
        return loose_;
    }

    cocos2d::Node* holder_ = nullptr;
    cocos2d::Node* leaf_ = nullptr;
    cocos2d::Node* loose_ = nullptr;
};

TEST_F(TouchHitsTest, TheWorldPositionGoesThroughEveryParentAndIsTheOwnOneWithoutAParent) {
    EXPECT_EQ(fightNS::worldPositionOf(leaf_), cocos2d::Vec2(140, 260));
    // The holder's own scale does not move its own position: 100 + 2 * 10 = 120 and 200 + 2 * 10 =
    // 220.
    EXPECT_EQ(fightNS::worldPositionOf(holder_), cocos2d::Vec2(120, 220));
    EXPECT_EQ(fightNS::worldPositionOf(loose()), cocos2d::Vec2(30, 40));
    // Null is accepted and gives the origin, which looks the same as a node standing at (0, 0).
    EXPECT_EQ(fightNS::worldPositionOf(nullptr), cocos2d::Vec2(0, 0));
}

struct NearCase {
    const char* name;
    float x, y;
    bool near;  // within 15 by 5 of the leaf's (140, 260)
};

class NearCentre : public TouchHitsTest, public ::testing::WithParamInterface<NearCase> {};

// Runs each point through both helpers: nearCentre works out the leaf's world position itself, and
// withinBox is given it. The answers must agree.
TEST_P(NearCentre, WithinTheHalfSizesEitherWayOfTheWorldPositionEdgesIncluded) {
    const NearCase& c = GetParam();
    EXPECT_EQ(fightNS::nearCentre(leaf_, cocos2d::Vec2(c.x, c.y), 15, 5), c.near);
    EXPECT_EQ(fightNS::withinBox(cocos2d::Vec2(c.x, c.y), cocos2d::Vec2(140, 260), 15, 5), c.near);
}

// The box spans 125 to 155 across and 255 to 265 up, edges included, so 124 and 266 are the first
// whole steps outside. The last point is the panel's own place and fails if the parents' offsets
// are left out.
INSTANTIATE_TEST_SUITE_P(Points, NearCentre, ::testing::Values(
    NearCase{"centre", 140, 260, true},
    NearCase{"corners", 125, 265, true},
    NearCase{"otherCorner", 155, 255, true},
    NearCase{"pastTheLeft", 124, 260, false},
    NearCase{"aboveTheTop", 140, 266, false},
    NearCase{"thePanelsOwnPlace", 100, 200, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The half sizes are large enough to take in the point whatever the centre on a screen, so the
// false comes from the missing node.
TEST_F(TouchHitsTest, NoNodeIsNeverNear) { EXPECT_FALSE(fightNS::nearCentre(nullptr, cocos2d::Vec2(0, 0), 1e6f, 1e6f)); }

TEST_F(TouchHitsTest, AnEventCarriesItsTouchsLocationAndWithoutATouchThePointIsFarOff) {
    TouchEventData withTouch(at(140, 260), nullptr);
    TEvent touched(nullptr, &withTouch);
    EXPECT_EQ(fightNS::touchOfEvent(&touched), &touches_.back());
    EXPECT_EQ(fightNS::touchPointOf(&touched), cocos2d::Vec2(140, 260));
    // Starts at a value no touch here has, so a write, or the lack of one further down, can be
    // seen.
    cocos2d::Vec2 where(1, 2);
    EXPECT_TRUE(fightNS::touchLocation(&touched, where));
    EXPECT_EQ(where, cocos2d::Vec2(140, 260));

    TouchEventData withoutTouch(nullptr, nullptr);
    TEvent empty(nullptr, &withoutTouch);
    TEvent noData(nullptr, nullptr);
    // Three ways to have no touch: event data without one, an event without data, and no event.
    // The cast gives the list a single element type, which a bare nullptr would prevent.
    for (TEvent* event : {&empty, &noData, static_cast<TEvent*>(nullptr)}) {
        EXPECT_EQ(fightNS::touchOfEvent(event), nullptr);
        const cocos2d::Vec2 far = fightNS::touchPointOf(event);
        // The stand-off point is so far below zero on both axes that a hit test with a box of
        // screen size cannot take it for a hit.
        EXPECT_LT(far.x, -1e8f);
        EXPECT_LT(far.y, -1e8f);
        cocos2d::Vec2 kept(1, 2);
        // On failure the output argument is left alone, so callers must look at the result before
        // using the point.
        EXPECT_FALSE(fightNS::touchLocation(event, kept));
        EXPECT_EQ(kept, cocos2d::Vec2(1, 2));
    }
}

TEST_F(TouchHitsTest, AMultiTouchEventsFirstTouchIsItsLocationAndNoneOrANullFirstIsNoLocation) {
    const std::vector<cocos2d::Touch*> two{at(140, 260), at(300, 20)};
    TouchsEventData withTwo(&two, nullptr);
    TEvent touched(nullptr, &withTwo);
    // The list is handed out by address, not copied, so it has to outlive the event.
    EXPECT_EQ(fightNS::touchesOfEvent(&touched), &two);
    cocos2d::Vec2 where(1, 2);
    EXPECT_TRUE(fightNS::firstTouchLocation(&touched, where));
    EXPECT_EQ(where, cocos2d::Vec2(140, 260));

    // A null first entry is not skipped in favour of the valid touch at (300, 20) behind it; the
    // event then counts as having no location.
    const std::vector<cocos2d::Touch*> none, nullFirst{nullptr, at(300, 20)};
    TouchsEventData withNone(&none, nullptr), withNullFirst(&nullFirst, nullptr), withoutList(nullptr, nullptr);
    TEvent empty(nullptr, &withNone), firstMissing(nullptr, &withNullFirst), noList(nullptr, &withoutList),
        noData(nullptr, nullptr);
    EXPECT_EQ(fightNS::touchesOfEvent(&noList), nullptr);
    EXPECT_EQ(fightNS::touchesOfEvent(&noData), nullptr);
    EXPECT_EQ(fightNS::touchesOfEvent(nullptr), nullptr);
    for (TEvent* event : {&empty, &firstMissing, &noList, &noData, static_cast<TEvent*>(nullptr)}) {
        cocos2d::Vec2 kept(1, 2);
        EXPECT_FALSE(fightNS::firstTouchLocation(event, kept));
        EXPECT_EQ(kept, cocos2d::Vec2(1, 2));
    }
}

}  // namespace
