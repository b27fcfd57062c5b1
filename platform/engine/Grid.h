#pragma once
#include <vector>

#include "engine/Mat4.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace cocos2d {

class RenderTexture;

// A tile's four corners, in window points.
struct Quad3 {
    Vec3 bl, br, tl, tr;
};

// The picture a NodeGrid's children make, cut into gridSize.width columns by gridSize.height
// rows over the window and drawn tile by tile; tile (x, y) counts from the lower-left corner.
// A tile keeps the piece of the picture it was cut from wherever its corners go, so a squashed
// tile shows its piece squashed and a tile of no area shows nothing. beforeDraw and afterDraw
// run in the renderer's queue: the first points the drawing at the grid's own picture
// (cleared to transparent), the second puts the previous target back and draws the tiles on it.
class TiledGrid3D : public Ref {
public:
    // Autoreleased; null for a grid below 1 x 1 or a window below 1 x 1 point.
    static TiledGrid3D* create(const Size& gridSize, const Size& windowSize);
    ~TiledGrid3D() override;

    const Size& getGridSize() const { return gridSize_; }
    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    // Where the tile was cut from; a tile outside the grid is all zeros.
    Quad3 getOriginalTile(int x, int y) const;
    Quad3 getTile(int x, int y) const;
    void setTile(int x, int y, const Quad3& corners);

    void beforeDraw();
    void afterDraw();

private:
    bool init(const Size& gridSize, const Size& windowSize);
    int index(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_ ? y * columns_ + x : -1; }

    Size gridSize_;
    int columns_ = 0;
    int rows_ = 0;
    Size window_;
    std::vector<Quad3> tiles_;
    RenderTexture* target_ = nullptr;
    // The drawing target put back by afterDraw.
    int savedFrameBuffer_ = 0;
    int savedViewport_[4] = {};
    bool savedStencilTest_ = false;
    bool savedScissorTest_ = false;
};

}  // namespace cocos2d
