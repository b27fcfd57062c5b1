/*
 * Ties a tile grid's life to an action: starting creates and installs the grid, each update
 * rewrites its tiles, and stopping removes it. grid_ stays null when the target or size is
 * unsuitable, and update then returns at once.
 */
#include "engine/GridActions.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Grid.h"
#include "engine/Log.h"
#include "engine/NodeGrid.h"

namespace cocos2d {

TiledGrid3DAction::~TiledGrid3DAction() {
    if (grid_) grid_->release();
}

bool TiledGrid3DAction::initWithDuration(float duration, const Size& gridSize) {
    gridSize_ = gridSize;
    return ActionInterval::initWithDuration(duration);
}

void TiledGrid3DAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A second start without a stop would otherwise leak the reference to the earlier grid.
    if (grid_) grid_->release();
    grid_ = nullptr;
    gridNode_ = dynamic_cast<NodeGrid*>(target);
    if (!gridNode_) {
        log("TiledGrid3DAction: the target is not a NodeGrid; nothing moves");
        return;
    }
    grid_ = TiledGrid3D::create(gridSize_, Director::getInstance()->getWinSize());
    if (!grid_) {
        log("TiledGrid3DAction: no grid of %g x %g over the window; nothing moves", gridSize_.width,
            gridSize_.height);
        return;
    }
    grid_->retain();
    gridNode_->setGrid(grid_);
}

void TiledGrid3DAction::stop() {
    // The node's grid is cleared only if it is still this action's own, so a grid installed later
    // by another action stays.
    if (gridNode_ && grid_ && gridNode_->getGrid() == grid_) gridNode_->setGrid(nullptr);
    if (grid_) grid_->release();
    grid_ = nullptr;
    gridNode_ = nullptr;
    ActionInterval::stop();
}

FadeOutUpTiles* FadeOutUpTiles::create(float duration, const Size& gridSize) {
    auto* action = new FadeOutUpTiles();
    action->initWithDuration(duration, gridSize);
    action->autorelease();
    return action;
}

void FadeOutUpTiles::update(float t) {
    if (!grid_) return;
    const int rows = grid_->getRows();
    // With 10 rows at t = 0.5 the line is 0.5 * 14 - 4 = 3. Row 2 gets a share of 0, row 4 gets (5
    // - 3) / 4 = 0.5 and row 6 gets 1.
    const float line = t * (static_cast<float>(rows) + kBandRows) - kBandRows;
    for (int y = 0; y < rows; ++y) {
        const float share = std::clamp((static_cast<float>(y) + 1 - line) / kBandRows, 0.0f, 1.0f);
        for (int x = 0; x < grid_->getColumns(); ++x) {
            // Starts from the original corners each time, so shares do not multiply from one
            // update to the next.
            Quad3 q = grid_->getOriginalTile(x, y);
            const float middle = (q.bl.y + q.tl.y) / 2;
            const float half = (q.tl.y - q.bl.y) * share / 2;
            q.bl.y = q.br.y = middle - half;
            q.tl.y = q.tr.y = middle + half;
            grid_->setTile(x, y, q);
        }
    }
}

ReverseTime* FadeOutUpTiles::reverse() const {
    return ReverseTime::create(FadeOutUpTiles::create(duration_, gridSize_));
}

}  // namespace cocos2d
