#include <gtest/gtest.h>

#include "engine/LayerColor.h"
#include "LocalPosts.h"
#include "modules/common/PageScrollView.h"
#include "support/ScreenFixture.h"

using fightNS::PageScrollView;

namespace {

uint64_t g_nowMs = 0;
uint64_t fakeMs() { return g_nowMs; }

// Three pages of 600 x 300 side by side, the view at (100, 100) on the screen; page n is
// (80 * n, 0, 200) so a pixel tells which one shows. The drag switch is on.
class PagingTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g_nowMs = 5000;
        PageScrollView::setClock(&fakeMs);
        view_ = PageScrollView::create(cocos2d::Size(600, 300), nullptr);
        ASSERT_NE(view_, nullptr);
        view_->setDirection(cocos2d::extension::ScrollView::Direction::HORIZONTAL);
        view_->setBounceable(false);
        view_->setPosition(100, 100);
        for (int n = 1; n <= 3; ++n) {
            auto* page = cocos2d::LayerColor::create(cocos2d::Color4B(80 * n, 0, 200, 255), 600, 300);
            page->setPosition(600 * (n - 1), 0);
            view_->addChild(page);
        }
        view_->setPageSize(3);
        view_->setPageNum(1, false);
        view_->setDragEnabled(true);
        scene_->addChild(view_);
        frame(0);
    }
    void TearDown() override {
        PageScrollView::setClock(nullptr);
        ScreenTest::TearDown();
    }
    // A finger from (400, 250) dx points sideways, let go heldMs after it went down. The first
    // 7 points only take up the engine's drag threshold.
    void drag(float dx, uint64_t heldMs) {
        const float step = dx < 0 ? -7.0f : 7.0f;
        began(400, 250);
        moved(400 + step, 250);
        moved(400 + step + dx, 250);
        g_nowMs += heldMs;
        ended(400 + step + dx, 250);
    }
    // Frames until the snap and its one-shot timer are through.
    void settleFrames() { frames(90); }
    float offsetX() const { return view_->getContentOffset().x; }

    PageScrollView* view_ = nullptr;
    LocalPosts posts_{{927}};
};

TEST_F(PagingTest, CreateGivesOnePageOnPageOneAndThePageSizeWidensTheContent) {
    PageScrollView* fresh = PageScrollView::create(cocos2d::Size(600, 300), nullptr);
    EXPECT_EQ(fresh->getPageSize(), 1);
    EXPECT_EQ(fresh->getPageNum(), 1);
    EXPECT_FLOAT_EQ(fresh->getContentSize().width, 600);
    EXPECT_FLOAT_EQ(view_->getContentSize().width, 1800);
    EXPECT_FLOAT_EQ(view_->getContentSize().height, 300);
}

TEST_F(PagingTest, SetPageNumMovesWithinTheContentAndOnlyStoresAPagePastIt) {
    view_->setPageNum(3, false);
    EXPECT_FLOAT_EQ(offsetX(), -1200);
    EXPECT_EQ(view_->getPageNum(), 3);
    view_->setPageNum(4, false);  // 4 x 600 is wider than the 1800 of content
    EXPECT_EQ(view_->getPageNum(), 4);
    EXPECT_FLOAT_EQ(offsetX(), -1200);
    EXPECT_TRUE(posts_.all().empty());
}

struct RestCase {
    const char* name;
    int page;
};
class PagingAtRest : public PagingTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(PagingAtRest, ATapOnTheFirstOrLastPageSetsThePageAndPostsNothing) {
    view_->setPageNum(GetParam().page, false);
    tap(400, 250);
    settleFrames();
    EXPECT_EQ(view_->getPageNum(), GetParam().page);
    EXPECT_TRUE(posts_.all().empty());
    EXPECT_TRUE(view_->isTouchSwitchOn());
}

INSTANTIATE_TEST_SUITE_P(Pages, PagingAtRest, ::testing::Values(RestCase{"first", 1}, RestCase{"last", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagingTest, ATapOnAMiddlePageRepostsThatPageAfterASnapOfNoLength) {
    view_->setPageNum(2, false);
    tap(400, 250);
    ASSERT_EQ(posts_.of(927).size(), 1u);
    EXPECT_EQ(posts_.of(927)[0].value, 2);
    settleFrames();
    EXPECT_FLOAT_EQ(offsetX(), -600);
}

// A drag of dx points from page `from`, let go after heldMs: the page it settles on, and the
// time the glide there takes (0.6 s per 600 points of way left).
struct SwipeCase {
    const char* name;
    int from;
    float dx;
    uint64_t heldMs;
    int page;
    float glideSeconds;
};
class PagingSwipe : public PagingTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PagingSwipe, SettlesByTheThresholdOfTheSwipeTime) {
    const SwipeCase& c = GetParam();
    view_->setPageNum(c.from, false);
    drag(c.dx, c.heldMs);
    ASSERT_EQ(posts_.of(927).size(), 1u);
    EXPECT_EQ(posts_.of(927)[0].value, c.page);
    EXPECT_EQ(view_->getPageNum(), c.page);
    EXPECT_FALSE(view_->isTouchSwitchOn());
    // 5 ms before the glide's end it is still under way and touches are off; 5 ms after it the
    // content rests on the page and touches are on again.
    frame(c.glideSeconds - 0.005f);
    EXPECT_NE(offsetX(), (1 - c.page) * 600.0f);
    EXPECT_FALSE(view_->isTouchSwitchOn());
    frame(0.01f);
    EXPECT_FLOAT_EQ(offsetX(), (1 - c.page) * 600.0f);
    EXPECT_TRUE(view_->isTouchSwitchOn());
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, PagingSwipe,
    ::testing::Values(
        // W / 15 = 40 within 600 ms; the way left is 600 - 40 = 560 points, 0.56 s.
        SwipeCase{"quickFortyLeftTurnsToTheNextPage", 1, -40, 590, 2, 0.56f},
        SwipeCase{"quickFortyRightTurnsBack", 2, 40, 600, 1, 0.56f},
        SwipeCase{"quickThirtyNineStays", 1, -39, 100, 1, 0.039f},
        // W / 3 = 200 from 601 ms on; 40 points glide back in 0.04 s.
        SwipeCase{"slowFortyStays", 1, -40, 700, 1, 0.04f},
        SwipeCase{"slowTwoHundredTurns", 1, -200, 700, 2, 0.4f},
        SwipeCase{"heldOverTenSecondsJudgedAsSlow", 2, -40, 10001, 2, 0.04f},
        SwipeCase{"heldOverTenSecondsLongSwipeTurns", 2, -220, 12000, 3, 0.38f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagingTest, TouchesDuringTheSnapAreSwallowedUntilItsTimer) {
    drag(-40, 100);  // to page 2, a glide of 0.56 s
    ASSERT_EQ(posts_.of(927).size(), 1u);
    frames(10, 0.01f);
    const float during = offsetX();
    drag(-300, 100);  // swallowed: no move, no post
    EXPECT_EQ(posts_.of(927).size(), 1u);
    EXPECT_EQ(view_->getPageNum(), 2);
    frames(60, 0.01f);
    EXPECT_LT(offsetX(), during);
    EXPECT_FLOAT_EQ(offsetX(), -600);
    ASSERT_TRUE(view_->isTouchSwitchOn());
    drag(-40, 100);
    ASSERT_EQ(posts_.of(927).size(), 2u);
    EXPECT_EQ(posts_.of(927)[1].value, 3);
}

TEST_F(PagingTest, PulledPastAnEdgeSnapsBackAtOnceAndRepostsTheSamePage) {
    view_->setBounceable(true);
    drag(40, 100);  // right of page 1
    ASSERT_EQ(posts_.of(927).size(), 1u);
    EXPECT_EQ(posts_.of(927)[0].value, 1);
    EXPECT_TRUE(view_->isTouchSwitchOn());  // no glide, so touches stay on
    frame(0.01f);
    EXPECT_FLOAT_EQ(offsetX(), 0);

    view_->setPageNum(3, false);
    drag(-40, 100);  // left of the last page
    ASSERT_EQ(posts_.of(927).size(), 2u);
    EXPECT_EQ(posts_.of(927)[1].value, 3);
    frame(0.01f);
    EXPECT_FLOAT_EQ(offsetX(), -1200);
}

TEST_F(PagingTest, WithTheDragSwitchOffMovesDoNotScroll) {
    view_->setDragEnabled(false);
    drag(-300, 100);
    EXPECT_FLOAT_EQ(offsetX(), 0);
    EXPECT_TRUE(posts_.all().empty());
}

TEST_F(PagingTest, TheSwipeIsTimedOnTheInjectedClockAcrossItsWrap) {
    g_nowMs = 0xFFFFFFFFull - 100;  // the 32-bit press time wraps during the press
    drag(-40, 300);
    ASSERT_EQ(posts_.of(927).size(), 1u);
    EXPECT_EQ(posts_.of(927)[0].value, 2);
}

TEST_F(PagingTest, TheSettledPageShowsInTheView) {
    if (!drawing()) GTEST_SKIP() << "drawing is off";
    drag(-40, 100);
    settleFrames();
    ASSERT_TRUE(render());
    savePicture("paging_page2");
    EXPECT_TRUE(near(pixel(400, 250), 160, 0, 200));
    EXPECT_TRUE(near(pixel(50, 250), 0, 0, 0));  // outside the view: clipped
}

}  // namespace
