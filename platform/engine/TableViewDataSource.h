#pragma once
#include <sys/types.h>

#include "engine/Types.h"

namespace cocos2d {
namespace extension {

class TableView;
class TableViewCell;

// What a TableView shows: how many rows, how big each is, and the cell of a row. A source
// builds a cell by reusing table->dequeueCell() when it gives one.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView*) { return Size::ZERO; }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace extension
}  // namespace cocos2d
