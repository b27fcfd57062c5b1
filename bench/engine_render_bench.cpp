// Drawing cost of the engine stand-in on the offscreen GLES2 context (Mesa's software
// renderer): 2,000 sprites of one texture in one frame, batched into one draw call, beside
// the same sprites forced to one draw call each (each with a program state of its own), both
// also shrunk under a pixel (the calls without the fill) and with drawing off (the engine's
// own share); one frame of a 10,000-node scene graph
// visited with drawing off (transforms, ordering and command queueing only), also with its
// branches turning by actions and updated every frame; and a window-sized picture drawn
// through a 1 x 65 tile grid (its off-screen pass and 65 tiles) beside the same picture drawn
// plainly. Each iteration is one Director::mainLoop frame, finished with glFinish so the GPU
// work is inside the measurement. Counter "allocations_per_frame": the program's operator new
// is replaced by a counting one, and the calls made during the measured frames are divided by
// their number (the walks over an unchanged or moving tree should make none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/GLProgramState.h"
#include "engine/GLView.h"
#include "engine/GridActions.h"
#include "engine/Image.h"
#include "engine/NodeGrid.h"
#include "engine/PoolManager.h"
#include "engine/Repeat.h"
#include "engine/RotateActions.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

using namespace cocos2d;

namespace {

void resetEngine() {
    Director::destroyInstance();
    PoolManager::destroyInstance();
}

Texture2D* checkerTexture() {
    std::vector<unsigned char> pixels(16 * 16 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<unsigned char>(i % 255);
        pixels[i + 1] = 128;
        pixels[i + 2] = 64;
        pixels[i + 3] = 255;
    }
    auto* image = new Image();
    image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 16, 16, 8, true);
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(image, "bench-checker");
    image->release();
    return texture;
}

void spriteFrame(benchmark::State& state, bool ownProgramStates, bool drawing = true, float scale = 1.0f,
                 int sprites = 2000) {
    if (!GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    resetEngine();
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::createWithRect("bench", Rect(0, 0, 960, 640)));
    director->setDrawingEnabled(drawing);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    Texture2D* texture = checkerTexture();
    for (int i = 0; i < sprites; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(static_cast<float>((i * 37) % 960), static_cast<float>((i * 53) % 640));
        s->setRotation(static_cast<float>(i % 360));
        s->setScale(scale);
        if (ownProgramStates) {
            GLProgramState* own = GLProgramState::create(s->getGLProgram());
            own->setUniformFloat("unused", 0);  // a uniform of its own keeps the sprite out of any batch
            s->setGLProgramState(own);
        }
        scene->addChild(s);
    }
    director->mainLoop(1.0f / 60);
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        glFinish();
    }
    allocations.report(state);
    state.counters["draw_calls"] = static_cast<double>(director->getRenderer()->getDrawnBatches());
    state.counters["sprites"] = sprites;
    resetEngine();
}

void BM_TwoThousandSpritesBatched(benchmark::State& state) {
    spriteFrame(state, false);
}
BENCHMARK(BM_TwoThousandSpritesBatched)->Unit(benchmark::kMillisecond);

void BM_TwoThousandSpritesOneCallEach(benchmark::State& state) {
    spriteFrame(state, true);
}
BENCHMARK(BM_TwoThousandSpritesOneCallEach)->Unit(benchmark::kMillisecond);

// The same two frames with every sprite shrunk to a sixteenth, under one pixel: the same
// calls, vertices and state changes, but almost nothing to fill. The software renderer fills
// on the CPU what a device's GPU fills on its own, and that fill, the same batched or not,
// hides what the calls themselves cost.
void BM_TwoThousandSpritesBatchedUnfilled(benchmark::State& state) {
    spriteFrame(state, false, true, 1.0f / 16);
}
BENCHMARK(BM_TwoThousandSpritesBatchedUnfilled)->Unit(benchmark::kMicrosecond);
void BM_TwoThousandSpritesOneCallEachUnfilled(benchmark::State& state) {
    spriteFrame(state, true, true, 1.0f / 16);
}
BENCHMARK(BM_TwoThousandSpritesOneCallEachUnfilled)->Unit(benchmark::kMicrosecond);
// The frame around them: the window cleared and finished with no sprite. Taken from both
// sides, what is left is what the sprites cost.
void BM_EmptyFrame(benchmark::State& state) {
    spriteFrame(state, false, true, 1.0f, 0);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// The engine's own share of the two frames above: the same sprites visited, queued and
// batched (calls counted), with no GL call. Most of a drawn frame's CPU time is the software
// GL driver's; this is the part the engine decides.
void BM_TwoThousandSpritesBatchedDrawingOff(benchmark::State& state) {
    spriteFrame(state, false, false);
}
BENCHMARK(BM_TwoThousandSpritesBatchedDrawingOff)->Unit(benchmark::kMicrosecond);

void BM_TwoThousandSpritesOneCallEachDrawingOff(benchmark::State& state) {
    spriteFrame(state, true, false);
}
BENCHMARK(BM_TwoThousandSpritesOneCallEachDrawingOff)->Unit(benchmark::kMicrosecond);

// `moving`: each branch also turns for ever by an action and has an update scheduled, so
// the frame runs the scheduler's and the action manager's walks (its leaves' matrices are
// rebuilt every frame; the counter still shows what the walks allocate).
void nodeGraph(benchmark::State& state, bool moving) {
    resetEngine();
    Director* director = Director::getInstance();
    director->setDrawingEnabled(false);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // 100 branches of 99 leaves: 10,000 nodes with the branches, some scaled and turned.
    for (int b = 0; b < 100; ++b) {
        Node* branch = Node::create();
        branch->setPosition(static_cast<float>(b * 9), 10);
        branch->setRotation(static_cast<float>(b));
        scene->addChild(branch, b % 7 - 3);
        for (int l = 0; l < 99; ++l) {
            Node* leaf = Node::create();
            leaf->setPosition(static_cast<float>(l), static_cast<float>(l * 2));
            leaf->setScale(1.0f + l % 3);
            branch->addChild(leaf, l % 5);
        }
        if (moving) {
            branch->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
            branch->scheduleUpdate();
        }
    }
    director->mainLoop(1.0f / 60);
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) director->mainLoop(1.0f / 60);
    allocations.report(state);
    state.counters["nodes"] = 10000;
    resetEngine();
}

void BM_TenThousandNodeGraphVisitedWithoutDrawing(benchmark::State& state) {
    nodeGraph(state, false);
}
BENCHMARK(BM_TenThousandNodeGraphVisitedWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_TenThousandNodeGraphTurningBranchesWithoutDrawing(benchmark::State& state) {
    nodeGraph(state, true);
}
BENCHMARK(BM_TenThousandNodeGraphTurningBranchesWithoutDrawing)->Unit(benchmark::kMicrosecond);

void windowPicture(benchmark::State& state, bool throughGrid) {
    if (!GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    resetEngine();
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::createWithRect("bench", Rect(0, 0, 960, 640)));
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    NodeGrid* grid = NodeGrid::create();
    Sprite* picture = Sprite::createWithTexture(checkerTexture());
    picture->setScaleX(960.0f / 16);
    picture->setScaleY(640.0f / 16);
    picture->setPosition(480, 320);
    grid->addChild(picture);
    scene->addChild(grid);
    director->mainLoop(1.0f / 60);
    // Long enough never to end within the measurement: the grid stays on, half built.
    if (throughGrid) grid->runAction(FadeOutUpTiles::create(1e6f, Size(1, 65)));
    director->mainLoop(5e5f);
    for (auto _ : state) {
        director->mainLoop(0);
        glFinish();
    }
    state.counters["grid"] = grid->getGrid() != nullptr ? 1 : 0;
    resetEngine();
}

void BM_WindowPicturePlain(benchmark::State& state) {
    windowPicture(state, false);
}
BENCHMARK(BM_WindowPicturePlain)->Unit(benchmark::kMillisecond);

void BM_WindowPictureThroughTileGrid(benchmark::State& state) {
    windowPicture(state, true);
}
BENCHMARK(BM_WindowPictureThroughTileGrid)->Unit(benchmark::kMillisecond);

}  // namespace
