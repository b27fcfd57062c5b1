/*
 * Builds a ready laid-out table and replaces the engine's end-of-touch handling, so that a
 * delegate can also receive the touch itself.
 */
#include "modules/active/GTableView.h"

#include "engine/Touch.h"
#include "modules/active/GTableViewDelegate.h"

namespace fightNS {

GTableView::~GTableView() = default;

GTableView* GTableView::create(cocos2d::extension::TableViewDataSource* dataSource, cocos2d::Size size) {
    return create(dataSource, size, nullptr);
}

GTableView* GTableView::create(cocos2d::extension::TableViewDataSource* dataSource, cocos2d::Size size,
                               cocos2d::Node* container) {
    auto* table = new GTableView();
    if (!table->initWithViewSize(size, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    // The source must be set before the two updates below, which ask it for the cells.
    table->setDataSource(dataSource);
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

void GTableView::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) {
    if (!isVisible()) return;
    // The delegate may drop the table or reload it.
    retain();
    if (cocos2d::extension::TableViewCell* cell = _touchedCell) {
        // Cleared before the delegate runs, so a callback that re-enters the table finds no
        // touched cell.
        _touchedCell = nullptr;
        cocos2d::Rect box = getBoundingBox();
        // The bounding box is in the parent's space and the touch in world space, so the origin is
        // converted first.
        if (getParent() != nullptr) box.origin = getParent()->convertToWorldSpace(box.origin);
        cocos2d::extension::TableViewDelegate* delegate = getDelegate();
        if (box.containsPoint(touch->getLocation()) && delegate != nullptr) {
            // Held across the three calls, since a reload in one could free the cell.
            cell->retain();
            delegate->tableCellUnhighlight(this, cell);
            delegate->tableCellTouched(this, cell);
            if (auto* own = dynamic_cast<GTableViewDelegate*>(delegate)) own->onCellTouched(this, cell, touch);
            cell->release();
        }
    }
    // Calls ScrollView directly, because TableView's own version would handle the touched cell
    // itself.
    cocos2d::extension::ScrollView::onTouchEnded(touch, event);
    release();
}

}  // namespace fightNS
