/*
 * Draws small generated pictures through the engine's sprites and reads the finished frame back,
 * with expected colours worked out from geometry and blending arithmetic. The usual path is to
 * write a picture with file(), create a sprite from it, hang it in scene_, call render() and probe
 * with pixel(), whose origin is the bottom left of a 64 x 64 frame. A change made after one
 * render() is followed by another before the pixels are read again. The second suite sets the
 * design resolution before it places sprites, because points and pixels then differ.
 */
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "engine/BlendFunc.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

using namespace cocos2d;

namespace {

class SpriteDrawTest : public DrawingTest {
protected:
    Sprite* redSprite() {
        Sprite* s = Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
        // EXPECT and not ASSERT: gtest's fatal assertions leave the function without a value, so
        // they do not compile in one that returns a pointer.
        EXPECT_NE(s, nullptr);
        return s;
    }
};

TEST_F(SpriteDrawTest, RedSquareLandsWhereItsPositionAnchorAndScaleSay) {
    Sprite* s = redSprite();
    s->setScale(4);  // 8 x 8 centred on (20, 30): x 16..23, y 26..33
    s->setPosition(20, 30);
    scene_->addChild(s);
    render();
    // Two opposite corners inside the square come first, then one pixel just beyond each of its
    // four edges, so a shift or a size error of a single pixel fails.
    EXPECT_TRUE(colorNear(pixel(16, 26), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(23, 33), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(15, 30), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(24, 30), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(20, 25), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(20, 34), 0, 0, 0));
}

TEST_F(SpriteDrawTest, HalfOpacityOverWhiteBlendsHalfWay) {
    // White below makes both halves of the blend visible: red stays 128 + 127 = 255, while green
    // and blue keep just the 127 let through from the background.
    director()->setClearColor(Color4F(1, 1, 1, 1));
    Sprite* s = redSprite();
    s->setScale(8);
    s->setPosition(32, 32);
    s->setOpacity(128);
    scene_->addChild(s);
    render();
    // Premultiplied: 128/255 of red plus 127/255 of the white below.
    EXPECT_TRUE(colorNear(pixel(32, 32), 255, 127, 127));
}

TEST_F(SpriteDrawTest, AdditiveBlendAddsToWhatIsBelow) {
    // The background is 100 in green and the sprite 100 in red, so their sum is (100, 100, 0).
    // Ordinary blending of this opaque sprite would hide the green and give (100, 0, 0).
    director()->setClearColor(Color4F(0, 100 / 255.0f, 0, 1));
    Sprite* s = Sprite::create(file("dim.png", testimages::solidPng(2, 2, 100, 0, 0, 255)));
    ASSERT_NE(s, nullptr);
    s->setBlendFunc(BlendFunc::ADDITIVE);
    s->setScale(8);
    s->setPosition(32, 32);
    scene_->addChild(s);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 100, 100, 0));
}

TEST_F(SpriteDrawTest, NegativeScaleXMirrorsTheTexture) {
    // Left column red, right column blue.
    const testimages::Bytes pixels = {255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255};
    Sprite* s = Sprite::create(file("rb.png", testimages::png(2, 2, 4, pixels)));
    ASSERT_NE(s, nullptr);
    s->setScale(8);
    s->setPosition(32, 32);  // x 24..39
    scene_->addChild(s);
    render();
    // The columns' texel centres lie at x 28 and 36. Probing outside them, at 26 and 37, keeps
    // clear of the stretch where filtering may mix red and blue.
    EXPECT_TRUE(colorNear(pixel(26, 32), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(37, 32), 0, 0, 255));
    // The anchor is the centre, so the mirrored sprite still covers x 24..39 and the same two
    // probes serve with their colours swapped.
    s->setScaleX(-8);
    render();
    EXPECT_TRUE(colorNear(pixel(26, 32), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(37, 32), 255, 0, 0));
}

TEST_F(SpriteDrawTest, ColourTintsAndCascadingOpacityReachesChildren) {
    Node* parent = Node::create();
    // A node does not pass its opacity on by default; without this the child would stay visible in
    // the first frame.
    parent->setCascadeOpacityEnabled(true);
    scene_->addChild(parent);
    Sprite* s = Sprite::create(file("white.png", testimages::solidPng(2, 2, 255, 255, 255, 255)));
    ASSERT_NE(s, nullptr);
    s->setScale(8);
    s->setPosition(32, 32);
    s->setColor(Color3B(0, 255, 0));
    parent->addChild(s);
    // Set after addChild, so the value has to travel down to a child that is already attached.
    parent->setOpacity(0);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 0, 0, 0));
    parent->setOpacity(255);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 0, 255, 0));
}

// Between frames one thing changes at a time; each frame shows it (a sprite keeps its quad in
// the world from one frame to the next, so any change must reach that copy).
TEST_F(SpriteDrawTest, EachChangeBetweenFramesShowsInTheNextFrame) {
    // Left column red, right column blue.
    const testimages::Bytes pixels = {255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255};
    // Two different columns let one pair of probes tell a move, a tint and a flip apart.
    Sprite* s = Sprite::create(file("rb.png", testimages::png(2, 2, 4, pixels)));
    ASSERT_NE(s, nullptr);
    Node* parent = Node::create();
    scene_->addChild(parent);
    s->setScale(8);
    s->setPosition(20, 20);  // x 12..27, y 12..27
    parent->addChild(s);
    render();
    EXPECT_TRUE(colorNear(pixel(14, 20), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(25, 20), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(40, 40), 0, 0, 0));

    // The sprite itself is not touched here. Its own position 20 plus the parent's 20 puts its
    // centre at 40, and the probe at the old place checks that nothing is left there.
    parent->setPosition(20, 20);  // now x 32..47, y 32..47
    render();
    EXPECT_TRUE(colorNear(pixel(14, 20), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(34, 40), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(45, 40), 0, 0, 255));

    s->setColor(Color3B(0, 255, 0));  // red and blue both times green: black
    render();
    EXPECT_TRUE(colorNear(pixel(34, 40), 0, 0, 0));
    // Back to white, which leaves texture colours as they are, so that the flip below is the one
    // difference from the frame before the tint.
    s->setColor(Color3B(255, 255, 255));

    s->setFlippedX(true);
    render();
    EXPECT_TRUE(colorNear(pixel(34, 40), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(45, 40), 255, 0, 0));

    s->setFlippedX(false);
    // The red column alone, 8 wide: x 36..43; its right half samples towards the blue texel.
    s->setTextureRect(Rect(0, 0, 1, 2));
    render();
    // The single column's texel centre is at x 40, so 37 and 39 lie on its far side from the blue
    // texel and stay pure red. The last two probes, 34 and 45, were covered by the wider sprite
    // and must now be clear.
    EXPECT_TRUE(colorNear(pixel(37, 40), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(39, 40), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(34, 40), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(45, 40), 0, 0, 0));
}

TEST_F(SpriteDrawTest, SpritesOfOneTextureShareOneDrawCall) {
    // The picture is written once and its name reused, so all 50 sprites refer to the same
    // texture, which is what allows them to be joined.
    const std::string name = file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255));
    for (int i = 0; i < 50; ++i) {
        Sprite* s = Sprite::create(name);
        // Centres run from x 0 to 49, so each sprite overlaps the frame and has to be drawn: 50
        // quads of 4 vertices make the 200 expected below.
        s->setPosition(static_cast<float>(i), 10);
        scene_->addChild(s);
    }
    render();
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 1u);
    EXPECT_EQ(director()->getRenderer()->getDrawnVertices(), 200u);
}

TEST_F(SpriteDrawTest, FrameSavedAsPngReadsBackTheSamePixels) {
    Sprite* s = redSprite();
    s->setScale(8);
    s->setPosition(32, 32);
    scene_->addChild(s);
    render();
    const std::string path = dir_.path() + "/frame.png";
    ASSERT_TRUE(FrameCapture::saveFrameToFile(path));
    // Made with new, so the test itself owns the reference that release() gives up at the end.
    Image* saved = new Image();
    ASSERT_TRUE(saved->initWithImageFile(path));
    EXPECT_EQ(saved->getWidth(), 64);
    // The 16 x 16 square covers rows 24..39 whether rows are counted from the top or from the
    // bottom, so row 31 is inside it.
    const unsigned char* centre = saved->pixelAt(32, 31);
    EXPECT_TRUE(colorNear(Color4B(centre[0], centre[1], centre[2], 255), 255, 0, 0));
    const unsigned char* corner = saved->pixelAt(0, 0);
    EXPECT_TRUE(colorNear(Color4B(corner[0], corner[1], corner[2], 255), 0, 0, 0));
    saved->release();
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the tests with a changed design resolution a suite name of
// their own.
class ScaledViewDrawTest : public DrawingTest {};

TEST_F(ScaledViewDrawTest, DesignPointsMapOntoFramePixelsByThePolicy) {
    // A 32 x 32 design on the 64 x 64 frame: every point is 2 x 2 pixels.
    view_->setDesignResolutionSize(32, 32, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director()->getWinSize(), Size(32, 32));
    Sprite* s = Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
    // With the anchor at the bottom-left corner the position names the first point covered, which
    // keeps the conversion to pixels simple: 8 * 2 = 16.
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(8, 8);  // points 8..9, pixels 16..19
    scene_->addChild(s);
    render();
    EXPECT_TRUE(colorNear(pixel(16, 16), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(19, 19), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(15, 17), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(20, 17), 0, 0, 0));
}

TEST_F(ScaledViewDrawTest, NoBorderCropsTheOverflowEvenly) {
    // Design 64 x 32 on 64 x 64: the height scale 2 wins, 16 design points are cut each side.
    view_->setDesignResolutionSize(64, 32, ResolutionPolicy::NO_BORDER);
    // The width would fit at scale 64 / 64 = 1 and the height at 64 / 32 = 2. At the larger scale
    // the frame shows 64 / 2 = 32 points each way, and the visible part starts at (64 - 32) / 2 =
    // 16.
    EXPECT_EQ(director()->getVisibleSize(), Size(32, 32));
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2(16, 0));
    Sprite* s = Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(16, 0);  // the visible bottom-left corner: pixels 0..3
    scene_->addChild(s);
    render();
    // Pixel x is (16 - 16) * 2 = 0, and the sprite's 2 points become 4 pixels, so 3 is the last
    // one covered and 4 the first one clear.
    EXPECT_TRUE(colorNear(pixel(0, 0), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(3, 3), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(4, 4), 0, 0, 0));
}

}  // namespace
