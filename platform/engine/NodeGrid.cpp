/*
 * Brackets the children's draw commands with two custom commands, so the grid's beforeDraw and
 * afterDraw run when the renderer reaches them in its queue, not during the visit. The node holds
 * one reference on its grid, swapped in setGrid and dropped in the destructor.
 */
#include "engine/NodeGrid.h"

#include "engine/Grid.h"
#include "engine/Renderer.h"

namespace cocos2d {

NodeGrid* NodeGrid::create() {
    auto* node = new NodeGrid();
    node->init();
    node->autorelease();
    return node;
}

NodeGrid::~NodeGrid() {
    if (grid_) grid_->release();
}

void NodeGrid::setGrid(TiledGrid3D* grid) {
    if (grid == grid_) return;
    // Retaining first keeps the new grid alive if releasing the old one drops its last reference.
    if (grid) grid->retain();
    if (grid_) grid_->release();
    grid_ = grid;
}

void NodeGrid::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!grid_) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The queue is drawn right after the visit, while the grid is still set.
    TiledGrid3D* grid = grid_;
    beforeVisit_.init(getGlobalZOrder());
    beforeVisit_.func = [grid]() { grid->beforeDraw(); };
    renderer->addCommand(&beforeVisit_);
    Node::visit(renderer, parentTransform, parentFlags);
    afterVisit_.init(getGlobalZOrder());
    afterVisit_.func = [grid]() { grid->afterDraw(); };
    renderer->addCommand(&afterVisit_);
}

}  // namespace cocos2d
