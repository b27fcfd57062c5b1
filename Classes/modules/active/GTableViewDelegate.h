#pragma once
#include "engine/TableViewDelegate.h"

namespace cocos2d {
class Touch;
}

namespace fightNS {

// A table delegate that also hears which touch picked a cell (GTableView hands it over).
// Holds no data; screens showing a GTableView derive from it and are the table's delegate.
class GTableViewDelegate : public cocos2d::extension::TableViewDelegate {
public:
    GTableViewDelegate() = default;
    ~GTableViewDelegate() override = default;

    void scrollViewDidScroll(cocos2d::extension::ScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::ScrollView*) override {}
    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override = 0;
    void tableCellHighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void tableCellUnhighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void tableCellWillRecycle(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    // After tableCellTouched, with the touch that ended on the cell.
    virtual void onCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell,
                               cocos2d::Touch* touch) = 0;
};

}  // namespace fightNS
