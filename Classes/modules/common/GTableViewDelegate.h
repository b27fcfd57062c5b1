#pragma once
#include "engine/TableViewDelegate.h"

namespace cocos2d {
class Touch;
}

namespace fightNS {

// A table delegate that also gets the touch that ended on a row, so the row can find the part
// under the finger (an item icon and its tips).
class GTableViewDelegate : public cocos2d::extension::TableViewDelegate {
public:
    virtual void onCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell,
                               cocos2d::Touch* touch) = 0;
};

}  // namespace fightNS
