// The table that hands its picking touch to the delegate: the order of the delegate's calls,
// the touch it gets, and a hidden table or a drag that picks nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "modules/active/GTableView.h"
#include "modules/active/GTableViewDelegate.h"
#include "support/ScreenFixture.h"

namespace {

using cocos2d::extension::TableView;
using cocos2d::extension::TableViewCell;

// Three rows of 40 points; records every delegate call by name with the row.
struct Rows : public fightNS::GTableViewDelegate, public cocos2d::extension::TableViewDataSource {
    cocos2d::Size cellSizeForTable(TableView*) override { return cocos2d::Size(200, 40); }
    ssize_t numberOfCellsInTableView(TableView*) override { return 3; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t) override {
        TableViewCell* cell = table->dequeueCell();
        return cell != nullptr ? cell : TableViewCell::create();
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { calls.push_back("unhighlight " + row(cell)); }
    void tableCellTouched(TableView*, TableViewCell* cell) override { calls.push_back("touched " + row(cell)); }
    void onCellTouched(TableView*, TableViewCell* cell, cocos2d::Touch* touch) override {
        calls.push_back("onCellTouched " + row(cell));
        at = touch->getLocation();
    }
    static std::string row(TableViewCell* cell) { return std::to_string(cell->getIdx()); }
    std::vector<std::string> calls;
    cocos2d::Vec2 at;
};

class GTableViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        table_ = fightNS::GTableView::create(&rows_, cocos2d::Size(200, 120));
        ASSERT_NE(table_, nullptr);
        table_->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        table_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table_->setDelegate(&rows_);
        table_->setTouchEnabled(true);
        table_->setPosition(cocos2d::Vec2(100, 100));
        scene_->addChild(table_);
        table_->reloadData();
        frame();
    }
    Rows rows_;
    fightNS::GTableView* table_ = nullptr;
};

}  // namespace

TEST_F(GTableViewTest, APickedRowIsUnhighlightedTouchedAndThenHandedTheTouch) {
    tap(150, 200);  // 20 points below the top: row 0
    EXPECT_EQ(rows_.calls, (std::vector<std::string>{"unhighlight 0", "touched 0", "onCellTouched 0"}));
    EXPECT_FLOAT_EQ(rows_.at.x, 150.0f);
    EXPECT_FLOAT_EQ(rows_.at.y, 200.0f);
    rows_.calls.clear();
    tap(150, 120);  // row 2
    EXPECT_EQ(rows_.calls.back(), "onCellTouched 2");
}

TEST_F(GTableViewTest, AHiddenTableAndATouchEndingOutsidePickNothing) {
    table_->setVisible(false);
    tap(150, 200);
    EXPECT_TRUE(rows_.calls.empty());
    table_->setVisible(true);
    began(150, 200);
    ended(400, 500);
    EXPECT_TRUE(rows_.calls.empty());
}
