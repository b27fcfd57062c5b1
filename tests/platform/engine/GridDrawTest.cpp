// The tile grid as drawn: a NodeGrid's children go through the grid's picture and come out as
// its tiles; the fade squashes the rows below its rising line, reversed it builds the picture
// up from the top; the grid goes when the action stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingFixture.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/FrameCapture.h"
#include "engine/Grid.h"
#include "engine/GridActions.h"
#include "engine/LayerColor.h"
#include "engine/NodeGrid.h"

using namespace cocos2d;

namespace {

// A probe of the column x = 32: the colour of pixel row y, or black (the clear colour).
struct Probe {
    int y;
    int r, g, b;
};
Probe blue(int y) { return {y, 0, 0, 255}; }
Probe red(int y) { return {y, 255, 0, 0}; }
Probe black(int y) { return {y, 0, 0, 0}; }

// The picture: the lower half of the window blue, the upper half red.
class GridDrawTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        grid_ = NodeGrid::create();
        LayerColor* lower = LayerColor::create(Color4B(0, 0, 255, 255), 64, 32);
        LayerColor* upper = LayerColor::create(Color4B(255, 0, 0, 255), 64, 32);
        upper->setPosition(0, 32);
        grid_->addChild(lower);
        grid_->addChild(upper);
        scene_->addChild(grid_);
        frames(1);
    }
    // One frame of dt seconds, kept for pixel().
    void renderAfter(float dt) {
        director()->mainLoop(dt);
        frame_ = FrameCapture::captureFrame();
        ASSERT_NE(frame_, nullptr);
    }
    void expectColumn(const std::vector<Probe>& probes) {
        for (const Probe& p : probes) {
            SCOPED_TRACE("y " + std::to_string(p.y));
            EXPECT_TRUE(colorNear(pixel(32, p.y), p.r, p.g, p.b));
        }
    }

    NodeGrid* grid_ = nullptr;
};

// Four rows of 16 pixels, half way: the line stands at the bottom edge (0.5 * (4 + 4) - 4), so
// rows 0 to 3 keep 1/4, 2/4, 3/4 and all of their height about their middles (8, 24, 40, 56),
// each showing the colour of the piece it was cut from.
TEST_F(GridDrawTest, TheFadeSquashesTheRowsBelowItsRisingLine) {
    grid_->runAction(FadeOutUpTiles::create(1, Size(1, 4)));
    renderAfter(0.5f);
    ASSERT_NE(grid_->getGrid(), nullptr);
    expectColumn({
        black(5), blue(6), blue(9), black(10),     // row 0: 6 to 10
        black(19), blue(20), blue(27), black(28),  // row 1: 20 to 28
        black(33), red(34), red(45), black(46),    // row 2: 34 to 46
        red(48), red(63),                          // row 3 whole
    });
}

// 65 rows of 64/65 pixel over 1.5 s, played backwards: the fade's course is 1 - t. Row k spans
// k * 0.985 to (k + 1) * 0.985. Fade course u: line h = u * 69 - 4; rows with k + 1 <= h are
// gone, rows with k + 1 >= h + 4 whole.
TEST_F(GridDrawTest, TheReversedFadeBuildsThePictureFromTheTopDown) {
    const struct {
        const char* name;
        float dt;
        bool gridSet;
        std::vector<Probe> probes;
    } steps[] = {
        // u = 1, h = 65: no row stands.
        {"start", 0, true, {black(0), black(20), black(40), black(63)}},
        // 0.375 s, u = 0.75, h = 47.75: rows 0..46 gone (pixels up to 45), rows 51.. whole.
        {"quarter", 0.375f, true, {black(10), black(40), black(45), red(52), red(63)}},
        // 0.75 s, u = 0.5, h = 30.5: rows 0..29 gone (pixels up to 29), rows 34.. whole.
        {"half", 0.375f, true, {black(0), black(15), black(28), red(34), red(50), red(63)}},
        // 1.125 s, u = 0.25, h = 13.25: rows 0..12 gone (pixels up to 12), rows 17.. whole.
        {"three quarters", 0.375f, true, {black(2), black(11), blue(18), blue(31), red(32), red(63)}},
        // 1.5 s: the whole picture, and the grid is gone with the action.
        {"end", 0.375f, false, {blue(0), blue(31), red(32), red(63)}},
    };
    grid_->runAction(FadeOutUpTiles::create(1.5f, Size(1, 65))->reverse());
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        renderAfter(s.dt);
        EXPECT_EQ(grid_->getGrid() != nullptr, s.gridSet);
        expectColumn(s.probes);
    }
    EXPECT_EQ(grid_->getNumberOfRunningActions(), 0u);
    renderAfter(0.5f);
    expectColumn({blue(0), blue(31), red(32), red(63)});
}

TEST_F(GridDrawTest, AStoppedFadeTakesItsGridAway) {
    Action* fade = grid_->runAction(FadeOutUpTiles::create(1, Size(1, 4)));
    renderAfter(0.5f);
    expectColumn({black(5), black(28)});
    grid_->stopAction(fade);
    EXPECT_EQ(grid_->getGrid(), nullptr);
    renderAfter(0.1f);
    expectColumn({blue(5), blue(28), red(46)});
}

// Only a NodeGrid has a grid; on any other node the fade leaves the drawing alone.
TEST_F(GridDrawTest, TheFadeOnAPlainNodeDrawsItAsItIs) {
    Node* plain = Node::create();
    LayerColor* layer = LayerColor::create(Color4B(0, 255, 0, 255), 64, 64);
    plain->addChild(layer);
    scene_->removeAllChildren();
    scene_->addChild(plain);
    frames(1);
    auto* fade = FadeOutUpTiles::create(1, Size(1, 4));
    plain->runAction(fade);
    renderAfter(0.5f);
    EXPECT_EQ(fade->getGrid(), nullptr);
    expectColumn({{5, 0, 255, 0}, {28, 0, 255, 0}, {63, 0, 255, 0}});
}

// The tiles' corners: 4 rows of 16 over the 64 x 64 window.
TEST_F(GridDrawTest, TheTilesFollowTheLine) {
    const struct {
        float t;
        float bottom[4], top[4];
    } cases[] = {
        {0, {0, 16, 32, 48}, {16, 32, 48, 64}},
        // h = 2: rows 0 and 1 gone, row 2 keeps 1/4 (about 40), row 3 2/4 (about 56).
        {0.75f, {8, 24, 38, 52}, {8, 24, 42, 60}},
        {1, {8, 24, 40, 56}, {8, 24, 40, 56}},
    };
    auto* fade = FadeOutUpTiles::create(1, Size(1, 4));
    fade->startWithTarget(grid_);
    ASSERT_NE(fade->getGrid(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        fade->update(c.t);
        for (int row = 0; row < 4; ++row) {
            const Quad3 q = fade->getGrid()->getTile(0, row);
            EXPECT_FLOAT_EQ(q.bl.y, c.bottom[row]);
            EXPECT_FLOAT_EQ(q.br.y, c.bottom[row]);
            EXPECT_FLOAT_EQ(q.tl.y, c.top[row]);
            EXPECT_FLOAT_EQ(q.tr.y, c.top[row]);
            EXPECT_FLOAT_EQ(q.bl.x, 0);
            EXPECT_FLOAT_EQ(q.tr.x, 64);
        }
    }
    fade->stop();
    EXPECT_EQ(grid_->getGrid(), nullptr);
}

}  // namespace
