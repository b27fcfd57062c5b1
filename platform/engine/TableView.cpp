/*
 * Gives cells only to the rows inside the visible window, so a long list needs few of them. Row
 * sizes are summed into cellsPositions_, which sizes the content, places cells and turns a point
 * back into a row. A scroll works out the visible range, moves cells outside it to the free list
 * and asks the data source for rows that have none; the source can take a freed cell through
 * dequeueCell. indices_ mirrors the row numbers in cellsUsed_, so the two change together. When
 * rows change, the positions must be rebuilt before the content size and the scroll pass use them.
 */
#include "engine/TableView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Touch.h"

namespace cocos2d {
namespace extension {

TableView* TableView::create(TableViewDataSource* dataSource, Size size) {
    return create(dataSource, size, nullptr);
}

TableView* TableView::create(TableViewDataSource* dataSource, Size size, Node* container) {
    auto* table = new TableView();
    if (!table->initWithViewSize(size, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    // Needs the data source set just above, and must come before the content size, which is read
    // from the last position.
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

TableView::~TableView() {
    // Each list owns one reference per cell, and a cell moves between the lists without a retain
    // or release.
    for (TableViewCell* cell : cellsUsed_) cell->release();
    for (TableViewCell* cell : cellsFreed_) cell->release();
}

bool TableView::initWithViewSize(Size size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container)) return false;
    ScrollView::setDelegate(this);
    oldDirection_ = Direction::NONE;
    return true;
}

ssize_t TableView::rowCount() const {
    if (!dataSource_) return 0;
    // A negative count from the source is treated as an empty table.
    return std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(const_cast<TableView*>(this)));
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    // Positions are distances from the starting edge and hold for either order, so only live cells
    // have to be laid out again.
    if (!cellsUsed_.empty()) reloadData();
}

// ---------------------------------------------------------------- layout

void TableView::_updateCellPositions() {
    const ssize_t n = rowCount();
    // One entry more than there are rows: three rows of 40 give 0, 40, 80, 120. An empty table
    // still gets a single 0, so back() is valid.
    cellsPositions_.assign(static_cast<size_t>(n) + 1, 0.0f);
    float at = 0;
    for (ssize_t i = 0; i < n; ++i) {
        cellsPositions_[static_cast<size_t>(i)] = at;
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        at += getDirection() == Direction::HORIZONTAL ? size.width : size.height;
    }
    cellsPositions_[static_cast<size_t>(n)] = at;
}

void TableView::_updateContentSize() {
    const float total = cellsPositions_.empty() ? 0.0f : cellsPositions_.back();
    const Size view = getViewSize();
    setContentSize(getDirection() == Direction::HORIZONTAL ? Size(total, view.height)
                                                           : Size(view.width, total));
    // The offset is reset only after a change of direction or a reload, which sets oldDirection_
    // to NONE. Inserting or removing a row skips this reset.
    if (oldDirection_ != getDirection()) {
        // A new layout starts at its first row: the left, or the top.
        if (getDirection() == Direction::HORIZONTAL)
            setContentOffset(Vec2::ZERO);
        else
            setContentOffset(Vec2(0, minContainerOffset().y));
        oldDirection_ = getDirection();
    }
}

float TableView::distanceAlong(const Vec2& point) const {
    if (getDirection() == Direction::HORIZONTAL) return point.x;
    // Node y grows upwards while top-down rows are counted from the top, so the distance is
    // measured from the container's upper edge.
    if (fillOrder_ == VerticalFillOrder::TOP_DOWN) return getContainer()->getContentSize().height - point.y;
    return point.y;
}

ssize_t TableView::_indexFromOffset(Vec2 offset) {
    const ssize_t n = rowCount();
    // A size mismatch means the source's count changed since the positions were built, so they
    // can't be trusted to find a row.
    if (n == 0 || cellsPositions_.size() != static_cast<size_t>(n) + 1) return TableViewCell::INVALID_INDEX;
    const float d = distanceAlong(offset);
    if (d < 0 || d > cellsPositions_.back()) return TableViewCell::INVALID_INDEX;
    // Finds the first start beyond d and steps back one. With 0, 40, 80, 120, d = 40 finds 80 and
    // gives row 1; d = 120 finds the end, and the clamp below gives row 2.
    auto it = std::upper_bound(cellsPositions_.begin(), cellsPositions_.end(), d);
    const ssize_t index = static_cast<ssize_t>(it - cellsPositions_.begin()) - 1;
    return std::min(index, n - 1);
}

Vec2 TableView::_offsetFromIndex(ssize_t index) {
    const float start = cellsPositions_[static_cast<size_t>(index)];
    if (getDirection() == Direction::HORIZONTAL) return Vec2(start, 0);
    if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
        const float height = cellsPositions_[static_cast<size_t>(index) + 1] - start;
        // Cells are anchored at their lower left corner, so the row's own height comes off too:
        // row 0 of 40 in a container 120 high sits at y = 80.
        return Vec2(0, getContainer()->getContentSize().height - start - height);
    }
    return Vec2(0, start);
}

// ---------------------------------------------------------------- cells

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    if (!indices_.count(idx)) return nullptr;
    for (TableViewCell* cell : cellsUsed_)
        if (cell->getIdx() == idx) return cell;
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty()) return nullptr;
    TableViewCell* cell = cellsFreed_.front();
    cellsFreed_.erase(cellsFreed_.begin());
    // Hands the free list's reference to the autorelease pool. The cell lives on only if someone
    // retains it, as _addCellIfNecessary does.
    cell->autorelease();
    return cell;
}

void TableView::_moveCellOutOfSight(TableViewCell* cell) {
    // The delegate is told first, while the cell still knows its row and is still in the
    // container.
    if (tableViewDelegate_) tableViewDelegate_->tableCellWillRecycle(this, cell);
    if (cell == _touchedCell) _touchedCell = nullptr;
    cellsFreed_.push_back(cell);  // takes over the used list's reference
    cellsUsed_.erase(std::find(cellsUsed_.begin(), cellsUsed_.end(), cell));
    // Must precede reset(), which overwrites the row number needed here.
    indices_.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::_setIndexForCell(ssize_t index, TableViewCell* cell) {
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

void TableView::_addCellIfNecessary(TableViewCell* cell) {
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    if (std::find(cellsUsed_.begin(), cellsUsed_.end(), cell) == cellsUsed_.end()) {
        // The used list's own reference, besides the one the container may hold.
        cell->retain();
        // Keeps the list sorted by row, which is why _setIndexForCell has to run before this
        // method.
        auto at = std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), cell->getIdx(),
                                   [](const TableViewCell* c, ssize_t idx) { return c->getIdx() < idx; });
        cellsUsed_.insert(at, cell);
    }
    indices_.insert(cell->getIdx());
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= rowCount() || !dataSource_) return;
    // The old cell is freed before the source is asked, so the source can dequeue that same cell
    // for the row.
    if (TableViewCell* old = cellAtIndex(idx)) _moveCellOutOfSight(old);
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    // The row stays out of indices_, so the next scroll pass that covers it asks the source again.
    if (!cell) {
        log("TableView: the data source gave no cell for row %ld", static_cast<long>(idx));
        return;
    }
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

void TableView::reloadData() {
    oldDirection_ = Direction::NONE;
    std::vector<TableViewCell*> used;
    // Emptying the member first means a delegate callback in the loop finds no cell in the used
    // list.
    used.swap(cellsUsed_);
    for (TableViewCell* cell : used) {
        if (tableViewDelegate_) tableViewDelegate_->tableCellWillRecycle(this, cell);
        cellsFreed_.push_back(cell);
        cell->reset();
        if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    }
    indices_.clear();
    _touchedCell = nullptr;
    _updateCellPositions();
    _updateContentSize();
    if (rowCount() > 0) scrollViewDidScroll(this);
}

namespace {
// Renumbers the live cells after a row was inserted (+1) or removed (-1) at `idx`.
void shiftRows(std::vector<TableViewCell*>& cells, std::set<ssize_t>& indices, ssize_t idx, int by) {
    // Rebuilt from the cells instead of edited in place. With rows 3, 4, 5 live, an insertion at 4
    // gives 3, 5, 6, and the gap at 4 makes the scroll pass fetch the new row.
    indices.clear();
    for (TableViewCell* cell : cells) {
        if (cell->getIdx() >= idx) cell->setIdx(cell->getIdx() + by);
        indices.insert(cell->getIdx());
    }
}
}  // namespace

void TableView::insertCellAtIndex(ssize_t idx) {
    // The source must already count the new row, so the last valid index is rowCount() - 1.
    if (idx < 0 || idx >= rowCount()) return;
    shiftRows(cellsUsed_, indices_, idx, +1);
    _updateCellPositions();
    _updateContentSize();
    // Cells that kept their number move too, because a change in content height shifts top-down
    // rows.
    for (TableViewCell* cell : cellsUsed_) _setIndexForCell(cell->getIdx(), cell);
    scrollViewDidScroll(this);
}

void TableView::removeCellAtIndex(ssize_t idx) {
    // The source has already dropped the row, so idx may equal rowCount(): that was the last row.
    if (idx < 0 || idx > rowCount()) return;
    if (TableViewCell* cell = cellAtIndex(idx)) _moveCellOutOfSight(cell);
    // The removed row's cell is already gone, so moving later rows down by one can't produce a
    // duplicate number.
    shiftRows(cellsUsed_, indices_, idx + 1, -1);
    _updateCellPositions();
    _updateContentSize();
    for (TableViewCell* cell : cellsUsed_) _setIndexForCell(cell->getIdx(), cell);
    scrollViewDidScroll(this);
}

// ---------------------------------------------------------------- scrolling

void TableView::scrollViewDidScroll(ScrollView*) {
    const ssize_t n = rowCount();
    if (n > 0 && cellsPositions_.size() == static_cast<size_t>(n) + 1) {
        const Vec2 offset = getContentOffset();
        const float scale = getZoomScale();
        const Size view = getViewSize();
        // The visible window in container space, as distances from where the rows start.
        const Vec2 low(-offset.x / scale, -offset.y / scale);
        const Vec2 high = low + Vec2(view.width / scale, view.height / scale);
        float from = distanceAlong(low), to = distanceAlong(high);
        // Top-down distances shrink as y grows, so the window's lower edge is the farther one.
        if (from > to) std::swap(from, to);
        // With starts 0, 40, 80, 120 and a window from 40 to 100, this finds 80 and the next
        // search finds 120, giving rows 1 to 2. A row that only touches the window's far edge is
        // left out, as lower_bound stops at its start.
        auto first = std::upper_bound(cellsPositions_.begin(), cellsPositions_.end(), from);
        auto last = std::lower_bound(cellsPositions_.begin(), cellsPositions_.end(), to);
        const ssize_t start =
            std::max<ssize_t>(0, std::min(n - 1, static_cast<ssize_t>(first - cellsPositions_.begin()) - 1));
        // Both ends are clamped to real rows, so a window dragged past the content still keeps one
        // row.
        const ssize_t end = std::max<ssize_t>(
            start, std::min(n - 1, static_cast<ssize_t>(last - cellsPositions_.begin()) - 1));

        // A copy, because _moveCellOutOfSight erases from cellsUsed_ during the loop. Recycling
        // comes before fetching so that the freed cells can serve the new rows.
        const std::vector<TableViewCell*> used = cellsUsed_;
        for (TableViewCell* cell : used)
            if (cell->getIdx() < start || cell->getIdx() > end) _moveCellOutOfSight(cell);
        for (ssize_t i = start; i <= end; ++i)
            if (!indices_.count(i)) updateCellAtIndex(i);
    }
    if (tableViewDelegate_) tableViewDelegate_->scrollViewDidScroll(this);
}

void TableView::scrollViewDidZoom(ScrollView*) {
    if (tableViewDelegate_) tableViewDelegate_->scrollViewDidZoom(this);
}

// ---------------------------------------------------------------- touches

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    // A hidden ancestor hides the table too, so the whole parent chain is checked.
    for (Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const bool taken = ScrollView::onTouchBegan(touch, event);
    // Only a single finger can pick a row; a second one ends the highlight in the branch below.
    if (taken && heldTouchCount() == 1) {
        const ssize_t index = _indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation()));
        TableViewCell* cell = index == TableViewCell::INVALID_INDEX ? nullptr : cellAtIndex(index);
        if (cell) {
            if (tableViewDelegate_) tableViewDelegate_->tableCellHighlight(this, cell);
            _touchedCell = cell;
        }
    } else if (_touchedCell) {
        if (tableViewDelegate_) tableViewDelegate_->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
    return taken;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Asked after the base class has handled the move; once it counts as a drag, lifting the
    // finger no longer picks the row.
    if (_touchedCell && isTouchMoved()) {
        if (tableViewDelegate_) tableViewDelegate_->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isVisible()) return;
    // The delegate may drop the table or reload it.
    retain();
    if (TableViewCell* cell = _touchedCell) {
        // Cleared before the callbacks, so a reload made from one of them finds no touched cell.
        _touchedCell = nullptr;
        Rect box = getBoundingBox();
        // The bounding box is in the parent's space, while the touch location is in world space.
        if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
        if (box.containsPoint(touch->getLocation()) && tableViewDelegate_) {
            // Keeps the cell alive for the second callback if the first one lets go of it.
            cell->retain();
            tableViewDelegate_->tableCellUnhighlight(this, cell);
            tableViewDelegate_->tableCellTouched(this, cell);
            cell->release();
        }
    }
    ScrollView::onTouchEnded(touch, event);
    release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    if (_touchedCell) {
        if (tableViewDelegate_) tableViewDelegate_->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

}  // namespace extension
}  // namespace cocos2d
