#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FrameCapture.h"
#include "engine/GLContext.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchInjector.h"
#include "framework/comm/FakeClock.h"

// The screen tests' one fixture: a 960 x 640 window (one point per pixel) over the sample data
// of the build folder, a running scene, the transparent "/cc_2x2_Opacity_image" frame the
// start-up registers, the device clock on a fake that every frame() moves with the director's
// clock, touches through TouchInjector in GL points, pixel probes of the last rendered frame
// (y from the bottom), node lookup by name and the frame saved as a PNG under
// <build>/pictures so a person can look at it. Drawing tests fail without a GL context unless
// drawing is switched off on purpose (GAME_NO_DRAWING), when they are skipped.
class ScreenTest : public ::testing::Test {
public:
    static constexpr const char* kBlank = "/cc_2x2_Opacity_image";

protected:
    void SetUp() override {
        reset();
        const char* build = std::getenv("GAME_BINARY_DIR");
        ASSERT_NE(build, nullptr);
        build_ = build;
        cocos2d::FileUtils::getInstance()->addSearchPath(build_ + "/sample_data/", true);
        if (cocos2d::GLContext::getInstance()->isAvailable()) {
            view_ = cocos2d::GLView::createWithRect("screen", cocos2d::Rect(0, 0, 960, 640));
            director()->setOpenGLView(view_);
        } else if (!std::getenv("GAME_NO_DRAWING")) {
            FAIL() << "no offscreen GL context";
        }
        director()->setClearColor(cocos2d::Color4F(0, 0, 0, 1));
        scene_ = cocos2d::Scene::create();
        director()->runWithScene(scene_);
        static const unsigned char kClear[16] = {};
        auto* image = new cocos2d::Image();
        image->initWithRawData(kClear, sizeof(kClear), 2, 2, 8);
        cocos2d::Texture2D* blank = director()->getTextureCache()->addImage(image, kBlank);
        image->release();
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(
            cocos2d::SpriteFrame::createWithTexture(blank, cocos2d::Rect(0, 0, 2, 2)), kBlank);
        frame(0);
    }
    void TearDown() override {
        if (scene_) scene_->removeAllChildren();
        frame(0);
        frame(0);
        if (frame_) frame_->release();
        frame_ = nullptr;
        reset();
    }
    static void reset() {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::SpriteFrameCache::destroyInstance();
        cocos2d::FileUtils::destroyInstance();
    }

    static cocos2d::Director* director() { return cocos2d::Director::getInstance(); }
    // One frame of dt seconds; the device clock moves with it.
    void frame(float dt = 1.0f / 60.0f) {
        clock_.advance(static_cast<int64_t>(dt * 1000.0f + 0.5f));
        director()->mainLoop(dt);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    bool drawing() const { return view_ != nullptr; }

    // Touches at GL points.
    void tap(float x, float y) {
        began(x, y);
        ended(x, y);
    }
    void began(float x, float y) {
        const cocos2d::Vec2 w = touches_.windowPointFor(cocos2d::Vec2(x, y));
        touches_.began(0, w.x, w.y);
    }
    void moved(float x, float y) {
        const cocos2d::Vec2 w = touches_.windowPointFor(cocos2d::Vec2(x, y));
        touches_.moved(0, w.x, w.y);
    }
    void ended(float x, float y) {
        const cocos2d::Vec2 w = touches_.windowPointFor(cocos2d::Vec2(x, y));
        touches_.ended(0, w.x, w.y);
    }

    // Renders one frame (of no time) and keeps it for pixel(); false without drawing.
    bool render() {
        if (!drawing()) return false;
        director()->mainLoop(0);
        if (frame_) frame_->release();
        frame_ = cocos2d::FrameCapture::captureFrame();
        if (frame_) frame_->retain();
        return frame_ != nullptr;
    }
    cocos2d::Color4B pixel(int x, int y) const {
        if (!frame_) return cocos2d::Color4B();
        const unsigned char* p = frame_->pixelAt(x, frame_->getHeight() - 1 - y);
        return p ? cocos2d::Color4B(p[0], p[1], p[2], p[3]) : cocos2d::Color4B();
    }
    // Writes the last rendered frame to <build>/pictures/<name>.png.
    void savePicture(const std::string& name) {
        if (!frame_) return;
        std::error_code ec;
        std::filesystem::create_directories(build_ + "/pictures", ec);
        frame_->saveToFile(build_ + "/pictures/" + name + ".png", false);
    }

    // The first node of that name below `root` (depth first), or null.
    static cocos2d::Node* findByName(cocos2d::Node* root, const std::string& name) {
        if (!root) return nullptr;
        for (cocos2d::Node* child : root->getChildren()) {
            if (child->getName() == name) return child;
            if (cocos2d::Node* found = findByName(child, name)) return found;
        }
        return nullptr;
    }
    // World point of a node's centre.
    static cocos2d::Vec2 centreOf(cocos2d::Node* node) {
        const cocos2d::Size& s = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::Vec2(s.width / 2, s.height / 2));
    }

    FakeClock clock_{1000000};
    cocos2d::TouchInjector touches_;
    std::string build_;
    cocos2d::GLView* view_ = nullptr;
    cocos2d::Scene* scene_ = nullptr;
    cocos2d::Image* frame_ = nullptr;
};

// Channels within `tolerance` of the expected ones (alpha ignored).
inline ::testing::AssertionResult near(const cocos2d::Color4B& actual, int r, int g, int b, int tolerance = 3) {
    if (std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
        std::abs(actual.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") expected (" << r << ", " << g << ", " << b << ")";
}
