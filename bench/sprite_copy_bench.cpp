// A grey copy of a 64 x 64 icon (draw it off screen, read the picture back, change the pixels,
// build a texture and a sprite from them) beside the plain work of showing the icon: creating
// its sprite and drawing it in one frame. Both on the offscreen GLES2 context (Mesa's software
// renderer), finished with glFinish so the GPU work is inside the measurement.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "modules/common/SpriteImageEffects.h"

using namespace cocos2d;

namespace {

Texture2D* iconTexture() {
    std::vector<unsigned char> pixels(64 * 64 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<unsigned char>(i % 251);
        pixels[i + 1] = static_cast<unsigned char>((i / 4) % 64 * 4);
        pixels[i + 2] = 90;
        pixels[i + 3] = 255;
    }
    auto* image = new Image();
    image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 64, 64, 8, true);
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(image, "bench-icon");
    image->release();
    return texture;
}

// A fresh director with a window and a running scene; null without a GL context.
Scene* setUp(benchmark::State& state) {
    if (!GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return nullptr;
    }
    Director::destroyInstance();
    PoolManager::destroyInstance();
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::createWithRect("bench", Rect(0, 0, 960, 640)));
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    return scene;
}

void BM_CreateAndDrawIcon(benchmark::State& state) {
    Scene* scene = setUp(state);
    if (!scene) return;
    Texture2D* texture = iconTexture();
    for (auto _ : state) {
        Sprite* icon = Sprite::createWithTexture(texture);
        icon->setPosition(100, 100);
        scene->addChild(icon);
        Director::getInstance()->mainLoop(0);
        glFinish();
        icon->removeFromParent();
    }
}

void BM_GreyCopyOfIcon(benchmark::State& state) {
    Scene* scene = setUp(state);
    if (!scene) return;
    Texture2D* texture = iconTexture();
    Sprite* icon = Sprite::createWithTexture(texture);
    icon->setPosition(100, 100);
    scene->addChild(icon);
    for (auto _ : state) {
        Sprite* grey = fightNS::MakeSpiteGray(icon);
        benchmark::DoNotOptimize(grey);
        glFinish();
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

}  // namespace

BENCHMARK(BM_CreateAndDrawIcon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GreyCopyOfIcon)->Unit(benchmark::kMicrosecond);
