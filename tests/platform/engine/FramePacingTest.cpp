#include <gtest/gtest.h>

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (GCC ships no header declaring it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "DrawingFixture.h"
#include "engine/Director.h"
#include "engine/FramePacing.h"
#include "engine/Sprite.h"

using namespace cocos2d;

namespace {

// The memory in use now, in megabytes: the resident set (not its peak), or under the address
// sanitizer, whose quarantine keeps freed blocks resident, the heap's live bytes.
long memoryInUseMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / (1024 * 1024));
#else
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return -1;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) / (1024 * 1024) : -1;
#endif
}

class FramePacingTest : public DrawingTest {
protected:
    void TearDown() override {
        setDrawEveryNthFrame(1);
        DrawingTest::TearDown();
    }
    // Moving sprites on a small frame (the driver's queue grows with the frame count, not its size).
    void fillScene(int count) {
        view_->setFrameSize(120, 80);
        view_->setDesignResolutionSize(960, 640, ResolutionPolicy::EXACT_FIT);
        const std::string tile = file("tile.png", testimages::solidPng(32, 32, 0, 200, 0, 255));
        for (int i = 0; i < count; ++i) {
            Sprite* s = Sprite::create(tile);
            ASSERT_NE(s, nullptr);
                        s->setPosition(static_cast<float>(i * 37 % 960), static_cast<float>(i * 53 % 640));
            scene_->addChild(s);
            sprites_.push_back(s);
        }
    }
    void moveSprites(int frame) {
        for (size_t i = 0; i < sprites_.size(); ++i)
            sprites_[i]->setPosition(static_cast<float>((i * 37 + frame) % 960), static_cast<float>(i * 53 % 640));
    }
    // What the framebuffer holds, read without the capture's own drawing.
    static Color4B framebufferPixel(int x, int y) {
        GLContext* context = GLContext::getInstance();
        unsigned char p[4] = {};
        if (!context->bindFrameBuffer(context->getFrameWidth(), context->getFrameHeight())) return Color4B();
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return Color4B(p[0], p[1], p[2], p[3]);
    }
    std::vector<Sprite*> sprites_;
};

// Nothing ends a frame on the offscreen context but the director: without it the driver keeps
// queueing frames, and a client left idle grew to gigabytes.
TEST_F(FramePacingTest, ThousandsOfDrawnFramesKeepTheMemoryWhereItWas) {
    fillScene(20);
    for (int i = 0; i < 100; ++i) {
        moveSprites(i);
        frames(1);
    }
    const long before = memoryInUseMegabytes();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 3000; ++i) {
        moveSprites(i);
        frames(1);
    }
    EXPECT_LT(memoryInUseMegabytes() - before, 32) << "in use before: " << before << " MB";
}

// Thinned frames leave the framebuffer as the last drawn frame left it; a picture taken in a
// skipped frame draws that frame first, so it shows where things are now.
TEST_F(FramePacingTest, SkippedFramesAreNotDrawnAndAPictureDrawsTheFrameItIsTakenIn) {
    setDrawEveryNthFrame(4);
    Sprite* s = Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
    ASSERT_NE(s, nullptr);
    s->setScale(8);
    s->setPosition(16, 16);
    scene_->addChild(s);
    frames(4);  // the 4th frame is drawn
    s->setPosition(48, 48);
    frames(1);  // the 5th is not
    EXPECT_TRUE(colorNear(framebufferPixel(16, 16), 255, 0, 0));
    EXPECT_TRUE(colorNear(framebufferPixel(48, 48), 0, 0, 0));
    frame_ = FrameCapture::captureFrame();
    ASSERT_NE(frame_, nullptr);
    EXPECT_TRUE(colorNear(pixel(48, 48), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(16, 16), 0, 0, 0));
}

}  // namespace
