// Frame animations on sprites and off-screen pictures read back.
#include <gtest/gtest.h>

#include <vector>

#include "DrawingFixture.h"
#include "engine/Animation.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace {

// Supplies one-point frames cut from a 4 x 1 texture. They differ only in x, from 0 to 3, which is
// enough to tell which one a sprite shows; the pixel content plays no part.
class AnimateTest : public EngineTest {
protected:
    cocos2d::SpriteFrame* frameAt(float x) {
        return cocos2d::SpriteFrame::createWithTexture(texture_, cocos2d::Rect(x, 0, 1, 1));
    }
    void SetUp() override {
        EngineTest::SetUp();
        texture_ = new cocos2d::Texture2D();
        static const unsigned char px[16] = {};
        texture_->initWithData(px, sizeof(px), cocos2d::Texture2D::PixelFormat::RGBA8888, 4, 1, cocos2d::Size(4, 1));
    }
    void TearDown() override {
        // Gives back the reference from `new` while the engine fixture is still set up.
        texture_->release();
        EngineTest::TearDown();
    }
    cocos2d::Texture2D* texture_ = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayLoopsAndRestores) {
    auto* scene = cocos2d::Scene::create();
    director()->runWithScene(scene);
    // A step of zero seconds enters the scene without moving time on.
    frames(1, 0);
    cocos2d::SpriteFrame* original = frameAt(3);
    std::vector<cocos2d::SpriteFrame*> shown = {frameAt(0), frameAt(1), frameAt(2)};
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(original);
    scene->addChild(sprite);
    // The frames outlive the frames of the test: the animation holds them, the original is kept.
    original->retain();
    cocos2d::Animation* animation = cocos2d::Animation::createWithSpriteFrames(shown, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    cocos2d::Animate* animate = cocos2d::Animate::create(animation);
    // Three frames of 0.1 s, played twice.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    // Steps of 0.07 s: 0.07, 0.14, 0.21 ... 0.56 s into the two loops.
    const int expected[] = {0, 1, 2, 2, 0, 1, 1, 2};
    int i = 0;
    // The fifth step, 0.35 s, is 0.05 s into the second loop and so back on frame 0. The seventh,
    // 0.49 s, is 0.19 s into it and still on frame 1.
    for (int step : expected) {
        frames(1, 0.07f);
        EXPECT_TRUE(sprite->isFrameDisplayed(shown[static_cast<size_t>(step)])) << step << " at step " << i;
        ++i;
    }
    // The ninth step reaches 0.63 s, past the end at 0.6 s, so the frame from before the animation
    // returns.
    frames(1, 0.07f);
    EXPECT_TRUE(sprite->isFrameDisplayed(original));
    original->release();
}

class RenderTextureTest : public DrawingTest {};

// The layers are visited by hand between begin and end, so the picture is complete without running
// a frame.
TEST_F(RenderTextureTest, DrawsAtOnceAndReadsBackTopRowFirst) {
    // A red lower half and a blue upper half of a 4 x 4 picture.
    auto* low = cocos2d::LayerColor::create(cocos2d::Color4B(255, 0, 0, 255), 4, 2);
    auto* high = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 255, 255), 4, 2);
    // Drawing counts y upwards, so y = 2 is the upper half, while row 0 of the image read back is
    // the top. Blue is therefore expected in row 0 and red in row 3.
    high->setPosition(0, 2);
    cocos2d::RenderTexture* rt = cocos2d::RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0, 0, 0, 0);
    low->visit(director()->getRenderer(), cocos2d::Mat4::IDENTITY, 0);
    high->visit(director()->getRenderer(), cocos2d::Mat4::IDENTITY, 0);
    rt->end();
    cocos2d::Image* image = rt->newImage(true);
    ASSERT_NE(image, nullptr);
    const unsigned char* top = image->pixelAt(1, 0);
    const unsigned char* bottom = image->pixelAt(1, 3);
    EXPECT_EQ(top[2], 255);
    EXPECT_EQ(top[0], 0);
    EXPECT_EQ(bottom[0], 255);
    EXPECT_EQ(bottom[3], 255);
    // The caller owns the image from newImage and must release it.
    image->release();
    // The window still draws its own scene afterwards.
    render();
    EXPECT_TRUE(colorNear(pixel(10, 10), 0, 0, 0));
}

}  // namespace
