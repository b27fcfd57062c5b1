/*
 * Plans the cell places of a bag as plain numbers and then applies the plan to the nodes.
 * planBagGrid works without any node; showBagGrid takes its result and sets the content size
 * before the offset.
 */
#include "modules/common/BagGrid.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

BagGrid planBagGrid(cocos2d::Size view, cocos2d::Size cell, float border, float gap, size_t items) {
    BagGrid grid;
    const float stepX = cell.width + gap, stepY = cell.height + gap;
    // n columns need only n - 1 gaps, so one gap is added before dividing: width 500, border 10,
    // cell 90 and gap 10 give 490 / 100, cut to 4.
    grid.columns = static_cast<int>((view.width - 2 * border + gap) / stepX);
    grid.shownRows = static_cast<int>(view.height / stepY);
    float x = 0, y = 0;
    int column = 0, row = 0;
    auto nextRow = [&] {
        y -= stepY;
        x = 0;
        column = 0;
        ++row;
    };
    for (size_t i = 0; i < items; ++i) {
        grid.places.emplace_back(x, y);
        if (column + 1 >= grid.columns) {
            nextRow();
        } else {
            x += stepX;
            ++column;
        }
    }
    // Goes on where the items stopped: 5 items with 4 columns and 3 shown rows get 3 empty cells
    // in the second row and 4 in the third.
    while (row < grid.shownRows) {
        for (; column < grid.columns; ++column, x += stepX) grid.places.emplace_back(x, y);
        nextRow();
    }
    const float depth = std::abs(y);
    grid.parentPosition = cocos2d::Vec2(border + cell.width / 2 + 20, depth + cell.height / 2);
    grid.contentSize = depth + cell.height < view.height ? view : cocos2d::Size(view.width, depth + cell.height);
    // Content taller than the view gets a negative y: height 390 in a view of 300 gives -90, which
    // brings its top to the view's top.
    grid.contentOffset = cocos2d::Vec2(view.width - grid.contentSize.width, view.height - grid.contentSize.height);
    return grid;
}

bool touchOnBagGrid(cocos2d::Vec2 at, cocos2d::Node* close, cocos2d::Node* sv) {
    return !pointInBox(close, at) && pointInBox(sv, at);
}

void showBagGrid(const BagGrid& grid, cocos2d::extension::ScrollView* sv, cocos2d::Node* cellsParent) {
    if (cellsParent != nullptr) cellsParent->setPosition(grid.parentPosition);
    if (sv == nullptr) return;
    sv->setContentSize(grid.contentSize);
    sv->setContentOffset(grid.contentOffset, false);
}

}  // namespace fightNS
