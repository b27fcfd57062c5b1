#pragma once
#include "engine/TableView.h"

namespace fightNS {

// The engine's table view that, when a touch that picked a row ends inside the view, hands a
// `GTableViewDelegate` the ending touch as well (after unhighlight and touched, once each).
// A hidden view reports nothing.
class GTableView : public cocos2d::extension::TableView {
public:
    static GTableView* create(cocos2d::extension::TableViewDataSource* dataSource, cocos2d::Size size);
    static GTableView* create(cocos2d::extension::TableViewDataSource* dataSource, cocos2d::Size size,
                              cocos2d::Node* container);
    ~GTableView() override;

    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;

protected:
    GTableView() = default;
};

}  // namespace fightNS
