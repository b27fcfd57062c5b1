#pragma once
#include <set>
#include <vector>

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace cocos2d {
namespace extension {

// A scroll view of rows (vertical) or columns (horizontal) from a data source. Only the rows
// that overlap the visible window have cells; a row that leaves it gives its cell back for
// reuse (dequeueCell). Vertically, rows are laid from the top down (row 0 at the top) or from
// the bottom up. A touch that begins on a row highlights it; one that ends inside the table
// without having dragged reports the row to the delegate as touched.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN = 0, BOTTOM_UP = 1 };

    static TableView* create(TableViewDataSource* dataSource, Size size);
    static TableView* create(TableViewDataSource* dataSource, Size size, Node* container);
    bool initWithViewSize(Size size, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) { tableViewDelegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return tableViewDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the source again for everything: sizes, count and the visible cells.
    void reloadData();
    // Asks the source again for one visible row's cell.
    void updateCellAtIndex(ssize_t idx);
    void insertCellAtIndex(ssize_t idx);
    void removeCellAtIndex(ssize_t idx);
    // A cell waiting for reuse (autoreleased), or null.
    TableViewCell* dequeueCell();
    // The live cell of a row, or null when the row has none.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Live cells, for checks.
    size_t getUsedCellCount() const { return cellsUsed_.size(); }
    size_t getFreeCellCount() const { return cellsFreed_.size(); }

    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    ~TableView() override;

protected:
    TableView() = default;
    void _updateCellPositions();
    void _updateContentSize();
    // The row under a point of the container, or INVALID_INDEX.
    ssize_t _indexFromOffset(Vec2 offset);
    Vec2 _offsetFromIndex(ssize_t index);
    void _moveCellOutOfSight(TableViewCell* cell);
    void _setIndexForCell(ssize_t index, TableViewCell* cell);
    void _addCellIfNecessary(TableViewCell* cell);

    // The cell a finger came down on, until it drags, lifts or the cell is reused.
    TableViewCell* _touchedCell = nullptr;

private:
    ssize_t rowCount() const;
    // Distance of a container point from where the rows start, along the direction.
    float distanceAlong(const Vec2& point) const;

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableViewDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BOTTOM_UP;
    Direction oldDirection_ = Direction::NONE;
    std::vector<float> cellsPositions_;       // start of each row, and the end of the last
    std::vector<TableViewCell*> cellsUsed_;   // retained
    std::vector<TableViewCell*> cellsFreed_;  // retained
    std::set<ssize_t> indices_;
};

}  // namespace extension
}  // namespace cocos2d
