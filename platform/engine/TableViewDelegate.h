#pragma once
#include "engine/ScrollViewDelegate.h"

namespace cocos2d {
namespace extension {

class TableView;
class TableViewCell;

// Told which row a finger picked and when a cell is about to be reused.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

}  // namespace extension
}  // namespace cocos2d
