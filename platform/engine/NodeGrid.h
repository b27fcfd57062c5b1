#pragma once
#include "engine/CustomCommand.h"
#include "engine/Node.h"

namespace cocos2d {

class TiledGrid3D;

// Draws its children through a grid while one is set: they are drawn into the grid's own
// picture, which is then drawn as the grid's tiles; without a grid they are drawn as by any
// node. The grid actions set the grid when they start and take it away when they stop.
class NodeGrid : public Node {
public:
    static NodeGrid* create();
    ~NodeGrid() override;

    TiledGrid3D* getGrid() const { return grid_; }
    // Retained; null takes the grid away.
    void setGrid(TiledGrid3D* grid);

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

private:
    TiledGrid3D* grid_ = nullptr;
    CustomCommand beforeVisit_;
    CustomCommand afterVisit_;
};

}  // namespace cocos2d
