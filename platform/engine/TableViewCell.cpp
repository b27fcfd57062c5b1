/*
 * Makes a cell that the autorelease pool frees unless someone retains it.
 */
#include "engine/TableViewCell.h"

namespace cocos2d {
namespace extension {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell();
    cell->autorelease();
    return cell;
}

}  // namespace extension
}  // namespace cocos2d
