/*
 * Scrolls and reloads a table of 40-point rows in a 200-point window and checks which cells are
 * live, where they sit and what they show. Rows acts as data source and delegate at once: it
 * supplies cells, counts those it had to create and records the rows that were touched. Tests
 * change rows_ or the content offset, and expectCellsRight() then compares the container's
 * children with expectedRows(), which works from geometry without asking the table. Each test runs
 * for both fill orders.
 */
#include <gtest/gtest.h>

#include <set>

#include "TouchFixture.h"
#include "engine/TableView.h"

using namespace cocos2d;
using namespace cocos2d::extension;
using Fill = TableView::VerticalFillOrder;

namespace {

// Rows of 40 points; each cell is named after the data it shows ("<version>:<row>").
struct Rows : TableViewDataSource, TableViewDelegate {
    ssize_t count = 100;
    std::string version = "a";
    // Counts just the cells made because dequeueCell() had none to offer, so it measures how well
    // cells are reused.
    int created = 0;
    std::vector<ssize_t> touched;

    Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(200, 40); }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        // Done for reused cells as well, since they still bear the name of the row they showed
        // before. The index is not set here; that is left to the table.
        cell->setName(version + ":" + std::to_string(idx));
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
};

// Rows that overlap the window, worked out from the geometry alone.
std::set<ssize_t> expectedRows(ssize_t count, float offsetY, Fill fill) {
    // With 100 rows and offset -3800 the window is 3800..4000. Filled from the top, row 0 spans
    // 3960..4000 and row 4 spans 3800..3840, so rows 0 to 4 are expected.
    const float height = 40.0f * count, low = -offsetY, high = low + 200;
    std::set<ssize_t> rows;
    for (ssize_t i = 0; i < count; ++i) {
        const float bottom = fill == Fill::TOP_DOWN ? height - 40.0f * (i + 1) : 40.0f * i;
        // Strict on both sides: a row that merely touches the window's edge does not count, so an
        // aligned window holds five rows and any other position inside the content six.
        if (bottom < high && bottom + 40 > low) rows.insert(i);
    }
    return rows;
}

class TableViewFill : public TouchTest, public ::testing::WithParamInterface<Fill> {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        table_ = TableView::create(&rows_, Size(200, 200));
        table_->setDirection(ScrollView::Direction::VERTICAL);
        table_->setVerticalFillOrder(GetParam());
        table_->setDelegate(&rows_);
        table_->setPosition(100, 100);
        scene_->addChild(table_);
        // Comes last, so that the cells are built with the direction and fill order set above.
        table_->reloadData();
    }
    // Every live cell is the right row, in the right place, showing the current data.
    void expectCellsRight() {
        const Fill fill = GetParam();
        const float height = 40.0f * rows_.count;
        std::set<ssize_t> live;
        for (Node* child : table_->getContainer()->getChildren()) {
            auto* cell = dynamic_cast<TableViewCell*>(child);
            // A fatal failure leaves this helper alone; the calling test goes on.
            ASSERT_NE(cell, nullptr);
            const ssize_t i = cell->getIdx();
            live.insert(i);
            EXPECT_EQ(cell->getName(), rows_.version + ":" + std::to_string(i));
            EXPECT_EQ(cell->getPositionY(), fill == Fill::TOP_DOWN ? height - 40.0f * (i + 1) : 40.0f * i);
            // Also catches two children with the same index, which the set would merge into one
            // entry: the table can return just one of them.
            EXPECT_EQ(table_->cellAtIndex(i), cell);
        }
        EXPECT_EQ(live, expectedRows(rows_.count, table_->getContentOffset().y, fill));
    }

    Rows rows_;
    // Not owned here; the scene keeps the table alive.
    TableView* table_ = nullptr;
};

TEST_P(TableViewFill, HundredRowsInAViewOfFiveUseAtMostSevenCellsWhileScrolling) {
    expectCellsRight();
    // The least offset is 200 - 4000 = -3800, where the top of the content is in view.
    const float min = table_->minContainerOffset().y;
    // Steps of 13, and 29 on the way back, do not divide the row height of 40, so the window stops
    // at many different partial rows.
    for (float y = min; y <= 0; y += 13) {
        table_->setContentOffset(Vec2(0, y));
        expectCellsRight();
    }
    for (float y = 0; y >= min; y -= 29) {
        table_->setContentOffset(Vec2(0, y));
        expectCellsRight();
    }
    EXPECT_LE(rows_.created, 7);
    EXPECT_LE(table_->getUsedCellCount(), 6u);
}

TEST_P(TableViewFill, ReloadDataGivesRightIndicesForNewCountAndData) {
    table_->setContentOffset(Vec2(0, -1000));
    rows_.count = 30;
    rows_.version = "b";
    table_->reloadData();
    table_->setContentOffset(Vec2(0, -500));
    expectCellsRight();
    rows_.count = 3;  // shorter than the view
    table_->reloadData();
    // Sets the offset it already has, so the scrolling code runs on a table shorter than its
    // window without moving it.
    table_->setContentOffset(table_->getContentOffset());
    expectCellsRight();
    // Counted over the whole test. The first two loads show at least five rows each, so cells have
    // to be reused across a reload to stay within 7.
    EXPECT_LE(rows_.created, 7);
}

TEST_P(TableViewFill, TopDownStartsAtRowZeroShown) {
    rows_.count = 100;
    table_->setContentOffset(Vec2(0, table_->minContainerOffset().y));
    // A row outside the window has no cell, so a null result means that it is not shown.
    const bool rowZeroShown = table_->cellAtIndex(0) != nullptr;
    EXPECT_EQ(rowZeroShown, GetParam() == Fill::TOP_DOWN);
}

TEST_P(TableViewFill, TapOnARowReportsItAndADragReportsNothing) {
    // Window (100..300, 100..300) at the least offset: the top of the content is shown, which
    // holds row 0 when filled from the top and the last row when filled from the bottom.
    table_->setContentOffset(Vec2(0, table_->minContainerOffset().y));
    // Comes before the drag, while the offset is known: window height 190 plus 3800 is content
    // height 3990, inside the topmost row.
    tap(150, 290);
    down(150, 250);
    for (float y = 240; y >= 160; y -= 10) move(150, y);
    up(150, 160);
    // Leaves time for anything still pending after the release, so that a late report would be
    // counted too.
    frames(60);
    ASSERT_EQ(rows_.touched.size(), 1u);
    EXPECT_EQ(rows_.touched[0], GetParam() == Fill::TOP_DOWN ? 0 : 99);
}

INSTANTIATE_TEST_SUITE_P(TableView, TableViewFill, ::testing::Values(Fill::TOP_DOWN, Fill::BOTTOM_UP),
                         [](const auto& info) {
                             return info.param == Fill::TOP_DOWN ? "topDown" : "bottomUp";
                         });

}  // namespace
