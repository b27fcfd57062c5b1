#pragma once
#include "engine/ActionInterval.h"
#include "engine/Types.h"

namespace cocos2d {

class NodeGrid;
class TiledGrid3D;

// An action on the tiles of a NodeGrid. When it starts it gives the node a fresh grid of its
// grid size over the window (the director's size); its update moves the tiles; when it stops
// (run to its end or removed) the grid is taken away again and the children are drawn plainly.
// On a node that is not a NodeGrid it does nothing but say so in the log.
class TiledGrid3DAction : public ActionInterval {
public:
    ~TiledGrid3DAction() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    const Size& getGridSize() const { return gridSize_; }
    // While running.
    TiledGrid3D* getGrid() const { return grid_; }

protected:
    bool initWithDuration(float duration, const Size& gridSize);

    Size gridSize_;
    NodeGrid* gridNode_ = nullptr;
    TiledGrid3D* grid_ = nullptr;  // retained while running
};

// Fades the picture out upwards, row by row. With R rows and the course t from 0 to 1, a line
// rises from B = 4 rows below the bottom edge (t = 0) to the top edge (t = 1): it stands
// h = t * (R + B) - B rows above the bottom. Row j (0 the bottom) keeps
//     s = clamp((j + 1 - h) / B, 0, 1)
// of its height, squashed about its middle, over its whole width: a row whose top is at least
// B rows above the line stands whole, one whose top is at or below the line is gone, the rows in
// between shrink as the line nears. At t = 0 every row stands, at t = 1 none. Played reversed
// the picture builds up from the top row down and stands whole at the end.
class FadeOutUpTiles : public TiledGrid3DAction {
public:
    static constexpr float kBandRows = 4;
    // Autoreleased.
    static FadeOutUpTiles* create(float duration, const Size& gridSize);
    void update(float t) override;
    // A new fade of the same duration and grid, played backwards (autoreleased).
    ReverseTime* reverse() const;
};

}  // namespace cocos2d
