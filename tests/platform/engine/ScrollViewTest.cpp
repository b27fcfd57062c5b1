/*
 * Checks how a vertical scroll view turns finger drags into content offsets and how it comes to
 * rest at its bounds. The container notes each position it is given and the delegate notes each
 * offset reported to it, so the two lists can be compared. Touches are fed in by hand, and frames
 * are then run to let a bounce finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TouchFixture.h"
#include "engine/ScrollView.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

// A container that notes every position it is given.
class TracedContainer : public Layer {
public:
    static TracedContainer* make() {
        auto* c = new TracedContainer();
        c->init();
        c->ignoreAnchorPointForPosition(false);
        c->autorelease();
        return c;
    }
    void setPosition(const Vec2& p) override {
        Layer::setPosition(p);
        positions.push_back(p);
    }
    std::vector<Vec2> positions;
};

struct OffsetLog : ScrollViewDelegate {
    std::vector<Vec2> seen;
    // Reads the offset at the moment of the call, so the log holds what a delegate would see then.
    void scrollViewDidScroll(ScrollView* view) override { seen.push_back(view->getContentOffset()); }
};

// A 200 x 200 vertical view at (100, 100) over a 200 x 600 content: offsets run from
// (0, -400), the top shown, to (0, 0), the bottom shown.
class ScrollViewTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        container_ = TracedContainer::make();
        view_ = ScrollView::create(Size(200, 200), container_);
        view_->setDirection(ScrollView::Direction::VERTICAL);
        view_->setContentSize(Size(200, 600));
        view_->setPosition(100, 100);
        view_->setDelegate(&log_);
        scene_->addChild(view_);
    }
    // A finger dragged from (200, fromY) to (200, toY) in steps of 10 points, then lifted.
    void drag(float fromY, float toY) {
        down(200, fromY);
        const float step = toY > fromY ? 10.0f : -10.0f;
        // The end point is included when the distance is a multiple of 10, as in the drags below.
        // Otherwise the last move stops short and only the lift is at toY.
        for (float y = fromY + step; (step > 0 ? y <= toY : y >= toY); y += step) move(200, y);
        up(200, toY);
    }
    bool everyPositionWasReported() const {
        // Compares exact values and ignores order. Positions set before the delegate was attached
        // have no match, so both lists need clearing before the part under test.
        for (const Vec2& p : container_->positions)
            if (std::find(log_.seen.begin(), log_.seen.end(), p) == log_.seen.end()) return false;
        return true;
    }

    TracedContainer* container_ = nullptr;
    ScrollView* view_ = nullptr;
    OffsetLog log_;
};

TEST_F(ScrollViewTest, BoundsComeFromViewAndContentSizes) {
    // The view's height less the content's, 200 - 600, gives -400. The widths are equal, so x has
    // no room to move.
    EXPECT_EQ(view_->minContainerOffset(), Vec2(0, -400));
    EXPECT_EQ(view_->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(view_->getContentSize(), Size(200, 600));
    EXPECT_EQ(view_->getViewSize(), Size(200, 200));
    EXPECT_EQ(view_->getViewRect(), Rect(100, 100, 200, 200));
}

struct EdgeCase {
    const char* name;
    bool bounceable;
    float fromY, toY;  // finger path inside the view
    float edgeY;       // the bound the offset ends on
};

class DraggedPastAnEdge : public ScrollViewTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DraggedPastAnEdge, ComesBackToItAndTheDelegateSeesEveryScroll) {
    const EdgeCase& c = GetParam();
    view_->setBounceable(c.bounceable);
    // Puts the view on the top edge for the -400 case; the other cases start at offset 0, which is
    // their edge already.
    if (c.edgeY < 0) view_->setContentOffset(Vec2(0, c.edgeY));
    container_->positions.clear();
    log_.seen.clear();

    drag(c.fromY, c.toY);
    float furthest = 0;
    // Measures from the edge to the farthest position on either side of it. For the stiff view
    // this must be exactly 0, so a single step past the edge would fail the test.
    for (const Vec2& p : container_->positions) furthest = std::max(furthest, std::fabs(p.y - c.edgeY));
    if (c.bounceable)
        EXPECT_GT(furthest, 10.0f) << "the content follows the finger past the edge";
    else
        EXPECT_EQ(furthest, 0.0f) << "a view that does not bounce stays inside";

    // Gives the way back enough frames to end. Its positions must have been reported too, down to
    // the last one on the edge.
    frames(180);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, c.edgeY));
    EXPECT_FALSE(view_->isDragging());
    EXPECT_TRUE(everyPositionWasReported());
    ASSERT_FALSE(log_.seen.empty());
    EXPECT_EQ(log_.seen.back(), Vec2(0, c.edgeY));
}

INSTANTIATE_TEST_SUITE_P(ScrollView, DraggedPastAnEdge,
                         ::testing::Values(EdgeCase{"pulledUpPastTheBottom", true, 150, 280, 0},
                                           EdgeCase{"pulledDownPastTheTop", true, 280, 110, -400},
                                           EdgeCase{"stiffViewPulledPastTheBottom", false, 150, 280, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, SmallMovesAreATapAndTouchesOutsideTheViewAreNotTaken) {
    container_->positions.clear();
    down(200, 200);
    // Six points stay below the drag threshold, so the container must not be moved at all.
    move(200, 206);
    up(200, 206);
    EXPECT_TRUE(container_->positions.empty());
    // The view starts at (100, 100), so this touch misses it.
    down(50, 50);
    EXPECT_FALSE(view_->isDragging());
}

TEST_F(ScrollViewTest, DragInsideMovesTheContentByTheFingerAfterTheThreshold) {
    view_->setContentOffset(Vec2(0, -200));
    // The path is ten steps of 10 points. The first is used up by the threshold and the other nine
    // move the content by 90, from -200 to -110.
    drag(150, 250);  // the first step past the threshold only takes up slack
    EXPECT_EQ(container_->positions.back().y, -200.0f + 90.0f);
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAndSmallContentRestsAtTheTop) {
    Node* child = Node::create();
    view_->addChild(child);
    EXPECT_EQ(child->getParent(), container_);
    view_->setBounceable(false);
    view_->setContentSize(Size(100, 50));
    view_->setContentOffset(Vec2(30, 0));
    // The content is 50 high in a view of 200, so resting at the top means y = 200 - 50 = 150. The
    // requested x of 30 is pulled back to 0 because the content is narrower than the view.
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 150));
}

}  // namespace
