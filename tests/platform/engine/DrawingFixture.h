#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestImages.h"
#include "engine/FileUtils.h"
#include "engine/FrameCapture.h"
#include "engine/GLContext.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/VertexTypes.h"

// A 64 x 64 window (one point per pixel) with a running scene, a temporary directory on the
// search path for picture files, and pixel reads of the rendered frame (y from the bottom).
// Without a GL context the drawing tests fail, unless drawing was switched off on purpose
// (GAME_NO_DRAWING), when they are skipped.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!cocos2d::GLContext::getInstance()->isAvailable()) {
            if (std::getenv("GAME_NO_DRAWING")) GTEST_SKIP() << "drawing switched off";
            FAIL() << "no offscreen GL context";
        }
        cocos2d::SpriteFrameCache::destroyInstance();
        cocos2d::FileUtils::getInstance()->addSearchPath(dir_.path() + "/", true);
        view_ = cocos2d::GLView::createWithRect("test", cocos2d::Rect(0, 0, 64, 64));
        director()->setOpenGLView(view_);
        director()->setClearColor(cocos2d::Color4F(0, 0, 0, 1));
        scene_ = cocos2d::Scene::create();
        director()->runWithScene(scene_);
    }
    void TearDown() override {
        cocos2d::SpriteFrameCache::destroyInstance();
        cocos2d::FileUtils::destroyInstance();
        EngineTest::TearDown();
    }

    std::string file(const std::string& name, const testimages::Bytes& bytes) {
        testimages::writeFile(dir_.path() + "/" + name, bytes);
        return name;
    }

    // Renders one frame and keeps it for pixel().
    void render() {
        frames(1);
        frame_ = cocos2d::FrameCapture::captureFrame();
        ASSERT_NE(frame_, nullptr);
    }
    cocos2d::Color4B pixel(int x, int y) const {
        const unsigned char* p = frame_->pixelAt(x, frame_->getHeight() - 1 - y);
        return p ? cocos2d::Color4B(p[0], p[1], p[2], p[3]) : cocos2d::Color4B();
    }

    TempDir dir_;
    cocos2d::GLView* view_ = nullptr;
    cocos2d::Scene* scene_ = nullptr;
    cocos2d::Image* frame_ = nullptr;
};

// Channels within `tolerance` of the expected ones (alpha ignored).
inline ::testing::AssertionResult colorNear(const cocos2d::Color4B& actual, int r, int g, int b, int tolerance = 2) {
    if (std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
        std::abs(actual.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") expected (" << r << ", " << g << ", " << b << ")";
}
