#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "modules/active/GTableView.h"
#include "modules/active/GTableViewDelegate.h"
#include "support/ScreenFixture.h"

using cocos2d::extension::TableView;
using cocos2d::extension::TableViewCell;

namespace {

// Rows of 40 points; every call a delegate gets is journalled with its row.
struct Rows : cocos2d::extension::TableViewDataSource {
    cocos2d::Size tableCellSizeForIndex(TableView*, ssize_t) override { return cocos2d::Size(200, 40); }
    ssize_t numberOfCellsInTableView(TableView*) override { return 10; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t) override {
        TableViewCell* cell = table->dequeueCell();
        return cell != nullptr ? cell : TableViewCell::create();
    }
};

struct PlainDelegate : cocos2d::extension::TableViewDelegate {
    std::vector<std::string> calls;
    void tableCellTouched(TableView*, TableViewCell* c) override { calls.push_back("touched " + row(c)); }
    void tableCellUnhighlight(TableView*, TableViewCell* c) override { calls.push_back("unhighlight " + row(c)); }
    static std::string row(TableViewCell* c) { return std::to_string(c->getIdx()); }
};

struct TouchDelegate : fightNS::GTableViewDelegate {
    std::vector<std::string> calls;
    cocos2d::Vec2 where;
    void tableCellTouched(TableView*, TableViewCell* c) override { calls.push_back("touched " + row(c)); }
    void tableCellUnhighlight(TableView*, TableViewCell* c) override { calls.push_back("unhighlight " + row(c)); }
    void onCellTouched(TableView*, TableViewCell* c, cocos2d::Touch* touch) override {
        calls.push_back("onCellTouched " + row(c));
        where = touch->getLocation();
    }
    static std::string row(TableViewCell* c) { return std::to_string(c->getIdx()); }
};

// A 200 x 200 view at (100, 100), rows from the top: row 0 covers y 260..300.
class GTableViewReports : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        table_ = fightNS::GTableView::create(&rows_, cocos2d::Size(200, 200));
        ASSERT_NE(table_, nullptr);
        table_->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        table_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table_->setPosition(100, 100);
        scene_->addChild(table_);
        table_->reloadData();
        table_->setContentOffset(cocos2d::Vec2(0, table_->minContainerOffset().y));
        frame();
    }

    Rows rows_;
    fightNS::GTableView* table_ = nullptr;
};

TEST_F(GTableViewReports, ATouchDelegateAlsoGetsTheEndingTouchAfterTheRowReport) {
    TouchDelegate d;
    table_->setDelegate(&d);
    began(150, 290);
    ended(152, 288);
    EXPECT_EQ(d.calls, (std::vector<std::string>{"unhighlight 0", "touched 0", "onCellTouched 0"}));
    EXPECT_FLOAT_EQ(d.where.x, 152);
    EXPECT_FLOAT_EQ(d.where.y, 288) << "where the finger left";
}

TEST_F(GTableViewReports, APlainDelegateGetsTheRowReportOnly) {
    PlainDelegate d;
    table_->setDelegate(&d);
    tap(150, 250);
    EXPECT_EQ(d.calls, (std::vector<std::string>{"unhighlight 1", "touched 1"}));
}

TEST_F(GTableViewReports, ATouchEndingOutsideTheViewReportsNothingAndForgetsTheRow) {
    TouchDelegate d;
    table_->setDelegate(&d);
    began(150, 290);
    ended(350, 290);
    EXPECT_TRUE(d.calls.empty());
    // A later end without a new row picked reports nothing either.
    cocos2d::Touch touch;
    touch.setTouchInfo(0, 150, 640 - 290);
    table_->onTouchEnded(&touch, nullptr);
    EXPECT_TRUE(d.calls.empty());
}

TEST_F(GTableViewReports, AHiddenViewReportsNothing) {
    TouchDelegate d;
    table_->setDelegate(&d);
    began(150, 290);
    table_->setVisible(false);
    ended(150, 290);
    EXPECT_TRUE(d.calls.empty());
}

}  // namespace
