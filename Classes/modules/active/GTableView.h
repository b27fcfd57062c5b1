#pragma once
#include "engine/TableView.h"

namespace fightNS {

// The engine's table, which also hands the touch that picked a cell to a GTableViewDelegate.
// A hidden table ignores the end of a touch altogether.
class GTableView : public cocos2d::extension::TableView {
public:
    // Autoreleased, with the data source set and the cells laid out; null when it cannot start.
    // Direction, fill order, bounce, clipping, touch mode and the delegate are the caller's.
    static GTableView* create(cocos2d::extension::TableViewDataSource* dataSource, cocos2d::Size size);
    static GTableView* create(cocos2d::extension::TableViewDataSource* dataSource, cocos2d::Size size,
                              cocos2d::Node* container);

    ~GTableView() override;
    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;

protected:
    GTableView() = default;
};

}  // namespace fightNS
