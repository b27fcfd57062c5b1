// Where a bag grid's cells go in a 680 x 360 view with 5-point margins and gaps: the filled
// cells, the empty ones that fill the rows in view, the cells' parent and the content.
#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "modules/common/BagGrid.h"
#include "support/ScreenFixture.h"

namespace {

struct GridCase {
    const char* name;
    float cell;  // square
    size_t items;
    int columns, shownRows;
    size_t places;
    cocos2d::Vec2 lastPlace;
    cocos2d::Vec2 parent;
    float contentHeight;
};

class BagGridPlan : public ::testing::TestWithParam<GridCase> {};

TEST_P(BagGridPlan, FilledCellsThenEmptyRowsToTheViewsRows) {
    const GridCase& c = GetParam();
    const fightNS::BagGrid g = fightNS::planBagGrid(cocos2d::Size(680, 360), cocos2d::Size(c.cell, c.cell), 5, 5, c.items);
    EXPECT_EQ(g.columns, c.columns);
    EXPECT_EQ(g.shownRows, c.shownRows);
    ASSERT_EQ(g.places.size(), c.places);
    const float step = c.cell + 5;
    for (size_t i = 0; i < g.places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(g.places[i].x, step * static_cast<float>(i % static_cast<size_t>(c.columns)));
        EXPECT_FLOAT_EQ(g.places[i].y, -step * static_cast<float>(i / static_cast<size_t>(c.columns)));
    }
    EXPECT_FLOAT_EQ(g.places.back().x, c.lastPlace.x);
    EXPECT_FLOAT_EQ(g.places.back().y, c.lastPlace.y);
    EXPECT_FLOAT_EQ(g.parentPosition.x, c.parent.x);
    EXPECT_FLOAT_EQ(g.parentPosition.y, c.parent.y);
    EXPECT_FLOAT_EQ(g.contentSize.width, 680);
    EXPECT_FLOAT_EQ(g.contentSize.height, c.contentHeight);
    // The first row at the top of the view.
    EXPECT_FLOAT_EQ(g.contentOffset.x, 0);
    EXPECT_FLOAT_EQ(g.contentOffset.y, 360 - c.contentHeight);
}

// A 100-point cell: 675 / 105 gives 6 columns, 360 / 105 three rows; the rows end one step
// below the last, so three rows reach 315 and the content 415. An 80-point cell: 7 columns and
// four rows, 340 and 420.
INSTANTIATE_TEST_SUITE_P(Cells, BagGridPlan, ::testing::Values(
    GridCase{"sevenItems", 100, 7, 6, 3, 18, {525, -210}, {75, 365}, 415},
    GridCase{"empty", 100, 0, 6, 3, 18, {525, -210}, {75, 365}, 415},
    GridCase{"oneFullRow", 100, 6, 6, 3, 18, {525, -210}, {75, 365}, 415},
    GridCase{"aPartRowBeyondTheView", 100, 19, 6, 3, 19, {0, -315}, {75, 365}, 415},
    GridCase{"fourFullRows", 100, 24, 6, 3, 24, {525, -315}, {75, 470}, 520},
    GridCase{"eightyPointEmpty", 80, 0, 7, 4, 28, {510, -255}, {65, 380}, 420}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell wider than the view makes no column: each item takes a row of its own and no empty
// cell is added.
TEST(BagGridPlanEdges, ACellWiderThanTheViewStacksTheItems) {
    const fightNS::BagGrid g = fightNS::planBagGrid(cocos2d::Size(680, 360), cocos2d::Size(700, 50), 5, 5, 2);
    EXPECT_EQ(g.columns, 0);
    ASSERT_EQ(g.places.size(), 2u);
    EXPECT_FLOAT_EQ(g.places[1].y, -55);
}

// A view 417 high shows three rows of 105 and the last ends at 315 + 100 = 415, inside it: the
// content is the view.
TEST(BagGridPlanEdges, TheContentIsTheViewWhileTheRowsEndInsideIt) {
    const fightNS::BagGrid g = fightNS::planBagGrid(cocos2d::Size(680, 417), cocos2d::Size(100, 100), 5, 5, 0);
    EXPECT_EQ(g.shownRows, 3);
    EXPECT_FLOAT_EQ(g.contentSize.height, 417);
    EXPECT_FLOAT_EQ(g.contentOffset.y, 0);
}

// The touch on the grid: inside the view and off the close area.
class BagGridTouch : public ScreenTest {};

TEST_F(BagGridTouch, OnTheViewAndOffTheCloseArea) {
    cocos2d::Node* root = cocos2d::Node::create();
    scene_->addChild(root);
    cocos2d::Node* sv = cocos2d::Node::create();
    sv->setContentSize(cocos2d::Size(680, 360));
    sv->setPosition(cocos2d::Vec2(140, 130));
    root->addChild(sv);
    cocos2d::Node* close = cocos2d::Node::create();
    close->setContentSize(cocos2d::Size(60, 44));
    close->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    close->setPosition(cocos2d::Vec2(800, 470));  // overlapping the view's top right corner
    root->addChild(close);
    const std::pair<cocos2d::Vec2, bool> cases[] = {
        {{141, 131}, true}, {{819, 131}, true}, {{139, 300}, false}, {{500, 491}, false}, {{800, 470}, false}, {{775, 470}, false},
        {{765, 470}, true}};
    for (const auto& [at, onGrid] : cases) EXPECT_EQ(fightNS::touchOnBagGrid(at, close, sv), onGrid) << at.x << "," << at.y;
    EXPECT_FALSE(fightNS::touchOnBagGrid(cocos2d::Vec2(500, 300), close, nullptr));
    EXPECT_TRUE(fightNS::touchOnBagGrid(cocos2d::Vec2(500, 300), nullptr, sv));
}

}  // namespace
