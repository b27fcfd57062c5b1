/*
 * Draws shapes, progress bars, nine-part panels and sprite batches into a small window and checks
 * chosen pixels. Probe points sit just inside and just outside an expected edge, so a wrong size
 * or position shows up as a wrong colour. Some tests also check how many quads or draw batches
 * were used. In these coordinates y grows upwards.
 */
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/ProgressTimer.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

using namespace cocos2d;

namespace {

class ShapeDrawTest : public DrawingTest {
protected:
    std::string red() { return file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)); }
    std::string white() { return file("white.png", testimages::solidPng(4, 4, 255, 255, 255, 255)); }
};

TEST_F(ShapeDrawTest, DrawNodeFillsRectanglesAndRoundDots) {
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidRect(Vec2(4, 4), Vec2(20, 20), Color4F(0, 1, 0, 1));
    shapes->drawDot(Vec2(44, 44), 10, Color4F(0, 0, 1, 1));
    scene_->addChild(shapes);
    render();
    EXPECT_TRUE(colorNear(pixel(12, 12), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(22, 12), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(44, 44), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(51, 44), 0, 0, 255));  // inside the radius
    // This point is 8 away from the centre on both axes, about 11.3 in all, so it is beyond the
    // radius of 10 yet within the square 34..54.
    EXPECT_TRUE(colorNear(pixel(52, 52), 0, 0, 0));    // the square's corner lies outside the disc
    shapes->clear();
    render();
    EXPECT_TRUE(colorNear(pixel(12, 12), 0, 0, 0));
}

TEST_F(ShapeDrawTest, DrawNodeHalfAlphaBlendsOverWhatIsBelow) {
    director()->setClearColor(Color4F(1, 1, 1, 1));
    DrawNode* shapes = DrawNode::create();
    shapes->drawTriangle(Vec2(0, 0), Vec2(64, 0), Vec2(0, 64), Color4F(1, 0, 0, 0.5f));
    scene_->addChild(shapes);
    render();
    // Half of the white below remains in green and blue, 127.5 of 255. The tolerance of 3 leaves
    // room for rounding.
    EXPECT_TRUE(colorNear(pixel(10, 10), 255, 128, 128, 3));
    // The slanted side runs where x + y = 64, so (60, 60) is outside the triangle.
    EXPECT_TRUE(colorNear(pixel(60, 60), 255, 255, 255));
}

TEST_F(ShapeDrawTest, BarProgressShowsTheLeftPartOfItsSprite) {
    Sprite* s = Sprite::create(white());
    s->setColor(Color3B(255, 0, 0));
    ProgressTimer* bar = ProgressTimer::create(s);
    bar->setType(ProgressTimer::Type::BAR);
    // The bar grows from the left edge, and the change rate below lets only its width follow the
    // percentage. The height stays full, which the probe at (28, 20) confirms.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setScale(8);  // 32 x 32 at x 16..47: the left half is x 16..31
    bar->setPosition(32, 32);
    scene_->addChild(bar);
    render();
    EXPECT_TRUE(colorNear(pixel(20, 32), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(28, 20), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(36, 32), 0, 0, 0));
    EXPECT_EQ(bar->getQuadCount(), 1u);
}

TEST_F(ShapeDrawTest, RadialProgressSweepsClockwiseFromTwelve) {
    Sprite* s = Sprite::create(white());
    ProgressTimer* radial = ProgressTimer::create(s);
    radial->setType(ProgressTimer::Type::RADIAL);
    radial->setPercentage(25);  // the top-right quarter
    radial->setScale(8);        // x 16..47, y 16..47, centre (32, 32)
    radial->setPosition(32, 32);
    scene_->addChild(radial);
    render();
    // With a quarter swept only the top-right probe is lit. At 75 percent the bottom right and
    // bottom left follow, and the top left stays empty.
    EXPECT_TRUE(colorNear(pixel(40, 40), 255, 255, 255));
    EXPECT_TRUE(colorNear(pixel(24, 40), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(40, 24), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(24, 24), 0, 0, 0));
    radial->setPercentage(75);
    render();
    EXPECT_TRUE(colorNear(pixel(40, 24), 255, 255, 255));
    EXPECT_TRUE(colorNear(pixel(24, 24), 255, 255, 255));
    EXPECT_TRUE(colorNear(pixel(24, 40), 0, 0, 0));
}

TEST_F(ShapeDrawTest, NinePartSpriteKeepsItsCornersAndStretchesItsCentre) {
    // 6 x 6: a 2-pixel blue frame around a 2 x 2 green centre; insets (2, 2, 2, 2).
    testimages::Bytes pixels;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool centre = x >= 2 && x < 4 && y >= 2 && y < 4;
            // Four bytes per pixel in the order red, green, blue, alpha. The casts are needed
            // because a braced list does not accept an int that is not constant as an unsigned
            // char.
            pixels.insert(pixels.end(), {0, static_cast<unsigned char>(centre ? 255 : 0),
                                         static_cast<unsigned char>(centre ? 0 : 255), 255});
        }
    ui::Scale9Sprite* panel = ui::Scale9Sprite::create(file("panel.png", testimages::png(6, 6, 4, pixels)),
                                                        Rect(0, 0, 6, 6), Rect(2, 2, 2, 2));
    ASSERT_NE(panel, nullptr);
    panel->setPreferredSize(Size(40, 30));
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPosition(10, 10);  // x 10..49, y 10..39
    scene_->addChild(panel);
    render();
    EXPECT_EQ(panel->getContentSize(), Size(40, 30));
    // Three columns by three rows.
    EXPECT_EQ(panel->getQuadCount(), 9u);
    EXPECT_TRUE(colorNear(pixel(30, 25), 0, 255, 0, 4));  // centre stretched
    // Stretching the whole image evenly would start the right frame at 10 + 40 * 4 / 6, about x
    // 36.7, and make this pixel blue. Green here shows that only the centre was stretched.
    EXPECT_TRUE(colorNear(pixel(38, 25), 0, 255, 0, 4));  // still centre
    EXPECT_TRUE(colorNear(pixel(48, 25), 0, 0, 255, 4));  // the right cap keeps its 2 pixels
    EXPECT_TRUE(colorNear(pixel(10, 10), 0, 0, 255, 4));  // corner
    EXPECT_TRUE(colorNear(pixel(49, 39), 0, 0, 255, 4));
    EXPECT_TRUE(colorNear(pixel(30, 10), 0, 0, 255, 4));  // bottom edge
    EXPECT_TRUE(colorNear(pixel(30, 9), 0, 0, 0));
}

TEST_F(ShapeDrawTest, BatchNodeDrawsItsSpritesInOneCall) {
    SpriteBatchNode* batch = SpriteBatchNode::create(red());
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 4; ++i) {
        // The sprites share the batch's own texture, which lets them go out in a single draw.
        Sprite* s = Sprite::createWithTexture(batch->getTexture());
        // The 2 x 2 image becomes 8 x 8. With centres 16 apart this leaves gaps 8 wide, and the
        // last check looks into the gap at x 16.
        s->setScale(4);
        s->setPosition(8.0f + 16 * i, 32);
        batch->addChild(s);
    }
    batch->addChild(Node::create());  // refused: not a sprite
    scene_->addChild(batch);
    render();
    EXPECT_EQ(batch->getChildrenCount(), 4u);
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 1u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(colorNear(pixel(8 + 16 * i, 32), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(16, 32), 0, 0, 0));
}

}  // namespace
