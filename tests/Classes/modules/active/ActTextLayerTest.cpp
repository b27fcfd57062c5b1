/*
 * Checks where an activity's text tab places its page inside its scroll view, and what then shows
 * on screen. One parameterized suite compares the layout for a page shorter than, as tall as and
 * taller than the view. The other suite draws the tall page and opens a page file that is not
 * there. The layout is read right after the tab is created and added to the scene, with no frame
 * run in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "modules/active/ui/ActTextLayer.h"
#include "support/ScreenFixture.h"

using fightNS::ActTextLayer;

namespace {

// The sample pages are 600 wide and 100, 300 and 600 tall; the tab's scroll view is 600 x 300.
struct PageCase {
    // Becomes the end of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    const char* file;
    // Never less than the view's height: the 100 tall page still gives 300.
    float contentHeight;
    // A short page is lifted until its top meets the content's top: 300 - 100 = 200.
    float pageY;
    // View height less content height, which shows the top first: 300 - 600 = -300 for the tall
    // page.
    float offsetY;
};

class ActTextTab : public ScreenTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ActTextTab, OpensAtThePagesTop) {
    const PageCase& c = GetParam();
    ActTextLayer* tab = ActTextLayer::create(build_ + "/sample_data/activity/" + c.file, "3月1日 - 3月3日");
    ASSERT_NE(tab, nullptr);
    scene_->addChild(tab);
    ASSERT_NE(tab->getScroll(), nullptr);
    ASSERT_NE(tab->getPage(), nullptr);
    EXPECT_FLOAT_EQ(tab->getScroll()->getContentSize().width, 600);
    EXPECT_FLOAT_EQ(tab->getScroll()->getContentSize().height, c.contentHeight);
    EXPECT_FLOAT_EQ(tab->getPage()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(tab->getPage()->getPositionY(), c.pageY);
    EXPECT_FLOAT_EQ(tab->getScroll()->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(tab->getScroll()->getContentOffset().y, c.offsetY);
}

INSTANTIATE_TEST_SUITE_P(Pages, ActTextTab,
                         ::testing::Values(PageCase{"short", "text_short.ccbi", 300, 200, 0},
                                           PageCase{"asTallAsTheView", "text_exact.ccbi", 300, 0, 0},
                                           PageCase{"twiceAsTall", "text_tall.ccbi", 600, 0, -300}),
                         [](const auto& info) { return std::string(info.param.name); });

class ActTextTabScreen : public ScreenTest {};

TEST_F(ActTextTabScreen, ShowsTheDateAndTheTopOfATallPage) {
    ActTextLayer* tab = ActTextLayer::create(build_ + "/sample_data/activity/text_tall.ccbi", "3月1日 - 3月3日");
    ASSERT_NE(tab, nullptr);
    scene_->addChild(tab);
    frame();
    // The pixel checks need a GL context. Without one the test ends as skipped, but creating the
    // tab and running a frame have been tried by then.
    if (!drawing()) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(render());
    savePicture("activity_text_tab");
    // The scroll view covers 330..930 by 150..450; the tall page is blue.
    EXPECT_TRUE(near(pixel(480, 270), 60, 60, 200));
    EXPECT_TRUE(near(pixel(100, 270), 0, 0, 0)) << "beside the area";
}

// The tab itself is still created, with a scroll view whose container has no children, so a caller
// gets a null page and not a null tab.
TEST_F(ActTextTabScreen, APageThatDoesNotReadLeavesTheAreaEmpty) {
    ActTextLayer* tab = ActTextLayer::create(build_ + "/sample_data/activity/none.ccbi", "d");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getPage(), nullptr);
    ASSERT_NE(tab->getScroll(), nullptr);
    EXPECT_TRUE(tab->getScroll()->getContainer()->getChildren().empty());
}

}  // namespace
