#pragma once
#include <cstddef>
#include <vector>

#include "engine/Types.h"

namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// Where the cells of a bag grid go in a scroll view. The filled cells come first, in list order,
// `columns` to a row from the top; empty cells then complete the rows until at least the rows
// the view shows are full. A last row beyond those keeps its empty places bare. `places` are in
// the cells' parent, which stands at `parentPosition` in the container; the content is at least
// the view's size and opens at the top (`contentOffset`).
struct BagGrid {
    int columns = 0;
    int shownRows = 0;
    std::vector<cocos2d::Vec2> places;  // the first `items` ones filled, the rest empty
    cocos2d::Vec2 parentPosition;
    cocos2d::Size contentSize;
    cocos2d::Vec2 contentOffset;
};

// The grid of `items` cells of size `cell` in a view of size `view`, with `border` at the sides
// and `gap` between cells.
BagGrid planBagGrid(cocos2d::Size view, cocos2d::Size cell, float border, float gap, size_t items);

// Gives `sv` the grid's content size and offset (without animation) and puts `cellsParent` in place.
void showBagGrid(const BagGrid& grid, cocos2d::extension::ScrollView* sv, cocos2d::Node* cellsParent);

// Whether a touch at world point `at` lies on the grid's scroll view `sv` and not on the close
// area `close` (each by its bounding box in its parent's space; a missing node holds nothing).
bool touchOnBagGrid(cocos2d::Vec2 at, cocos2d::Node* close, cocos2d::Node* sv);

// Lays the cells out by `grid`: cell i from `cellAt(i)` (which makes the next one when asked for
// it) is filled by `fill(cell, i)` for i below `items`, emptied beyond, placed and shown; every
// further cell of `made` is hidden and emptied. False when a cell could not be made.
template <class Slot, class CellAt, class Fill>
bool layOutBagCells(const BagGrid& grid, size_t items, const std::vector<Slot*>& made, CellAt cellAt, Fill fill) {
    for (size_t i = 0; i < grid.places.size(); ++i) {
        Slot* cell = cellAt(static_cast<int>(i));
        if (cell == nullptr) return false;
        if (i < items) fill(cell, i);
        else cell->setEmpty();
        cell->setPosition(grid.places[i]);
        cell->setVisible(true);
    }
    for (size_t k = grid.places.size(); k < made.size(); ++k) {
        made[k]->setVisible(false);
        made[k]->setEmpty();
    }
    return true;
}

}  // namespace fightNS
