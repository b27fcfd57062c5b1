/*
 * Runs the game one frame at a time and manages the stack of scenes. Stack calls only record what
 * should run; setNextScene carries out the change later in mainLoop, after the scheduler and
 * actions and before the visit. The stack and the running scene each hold their own reference, so
 * a scene taken off the stack stays alive until its exit callbacks have run. Frames can be thinned
 * out: they are still visited, but not rendered, and drawSkippedFrame can draw the last one
 * afterwards.
 */
#include "engine/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/EventDispatcher.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PlatformOverlay.h"
#include "engine/PoolManager.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"

namespace cocos2d {
namespace {
Director* g_director = nullptr;
// Outlives destroyInstance, which is how getInstance tells a rebuilt director from the first.
bool g_madeBefore = false;

unsigned g_drawEvery = 1;
// The last frame was visited but, thinned out, not drawn.
bool g_frameSkipped = false;

// The running scene and the platform's overlay visited into the renderer, and drawn when
// `draw` and a view and a context allow it; without them the batches are still counted.
void visitAndDraw(Director* director, bool draw) {
    const Size& win = director->getWinSize();
    // Set again for each frame because off-screen drawing may have left its own projection behind.
    director->setProjectionMatrix(Mat4::orthographic(0, win.width, 0, win.height, -1024, 1024));
    GLView* view = director->getOpenGLView();
    Renderer* renderer = director->getRenderer();
    // beginFrame comes last, so it is called only when the other conditions allow drawing.
    const bool drawing = draw && director->isDrawingEnabled() && view && GL::isDrawing() && view->beginFrame();
    if (drawing) renderer->clear();
    if (Scene* running = director->getRunningScene()) running->visit(renderer, Mat4::IDENTITY, 0);
    // Visited after the scene, whose commands are therefore queued first.
    if (Node* overlay = platformOverlayNode()) overlay->visit(renderer, Mat4::IDENTITY, 0);
    if (drawing) {
        renderer->render();
        endDrawnFrame();
    } else {
        renderer->countWithoutDrawing();
    }
}

// A static inside the function is built on first use, so listeners can be added even during static
// initialisation.
std::vector<void (*)()>& rebuildListeners() {
    static std::vector<void (*)()> listeners;
    return listeners;
}
}  // namespace

Director* Director::getInstance() {
    if (!g_director) {
        g_director = new Director();
        if (g_madeBefore) {
            // g_director is already set, so a callback that asks for the instance gets this one
            // instead of making another.
            for (void (*callback)() : rebuildListeners()) callback();
        }
        g_madeBefore = true;
    }
    return g_director;
}

void Director::addRebuildListener(void (*callback)()) {
    std::vector<void (*)()>& listeners = rebuildListeners();
    if (callback != nullptr && std::find(listeners.begin(), listeners.end(), callback) == listeners.end())
        listeners.push_back(callback);
}

// The order matters: scenes exit while the scheduler, action manager and dispatcher still exist,
// and the pool is drained before the director goes, as destructors may still ask for it.
void Director::destroyInstance() {
    if (!g_director) return;
    Director* director = g_director;
    director->scheduler_->removeAllFunctionsToBePerformedInCocosThread();
    if (Scene* running = director->runningScene_) {
        director->runningScene_ = nullptr;
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        running->release();
    }
    std::vector<Scene*> scenes;
    // Moved to a local list so that code run by a release finds the stack already empty.
    scenes.swap(director->scenes_);
    for (Scene* scene : scenes) scene->release();
    director->nextScene_ = nullptr;
    PoolManager::getInstance()->getCurrentPool()->clear();
    // Actions still running hold their nodes, and each node its action manager: with the
    // director gone nothing would end them, so they end here.
    director->actionManager_->removeAllActions();
    director->renderer_->clean();
    g_director = nullptr;
    delete director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      renderer_(new Renderer()),
      textureCache_(new TextureCache()) {
    projection_ = Mat4::orthographic(0, winSize_.width, 0, winSize_.height, -1024, 1024);
}

Director::~Director() {
    // Nodes still alive hold their own references to these.
    eventDispatcher_->release();
    actionManager_->release();
    scheduler_->release();
    textureCache_->release();
    if (openGLView_) openGLView_->release();
    delete renderer_;
}

void Director::setOpenGLView(GLView* view) {
    if (view == openGLView_) return;
    // The new view is retained before the old one is released. Passing null keeps the last window
    // size.
    if (view) view->retain();
    if (openGLView_) openGLView_->release();
    openGLView_ = view;
    if (view) setWinSize(view->getDesignResolutionSize());
}

Size Director::getVisibleSize() const {
    return openGLView_ ? openGLView_->getVisibleSize() : winSize_;
}

Vec2 Director::getVisibleOrigin() const {
    return openGLView_ ? openGLView_->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setClearColor(const Color4F& color) {
    renderer_->setClearColor(color);
}

void Director::drawScene() {
    // With g_drawEvery at 3, frames 1 and 2 are only visited and frame 3 is drawn, since 3 % 3 is
    // 0.
    const bool thinnedOut = g_drawEvery > 1 && totalFrames_ % g_drawEvery != 0;
    visitAndDraw(this, !thinnedOut);
    g_frameSkipped = thinnedOut;
}

void setDrawEveryNthFrame(unsigned n) {
    g_drawEvery = n == 0 ? 1 : n;
}

unsigned drawEveryNthFrame() {
    return g_drawEvery;
}

void drawSkippedFrame() {
    if (!g_frameSkipped) return;
    // Cleared first, so a second call does nothing until another frame is skipped.
    g_frameSkipped = false;
    // What the visit autoreleases goes with the next frame's drain: the caller may still
    // hold objects of its own in this frame's pool.
    visitAndDraw(Director::getInstance(), true);
}

void endDrawnFrame() {
    // glFinish blocks until the queued GL work is complete, so the frame's pixels are ready on
    // return.
    if (GL::isDrawing()) glFinish();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!scenes_.empty()) {
        log("Director::runWithScene: a scene is already running; use replaceScene");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (scenes_.empty()) {
        pushScene(scene);
        return;
    }
    // Retaining first keeps the scene alive even if it replaces itself. The running scene survives
    // the release below through the reference held for runningScene_.
    scene->retain();
    scenes_.back()->release();
    scenes_.back() = scene;
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    scenes_.push_back(scene);
    nextScene_ = scene;
}

void Director::popScene() {
    if (scenes_.empty()) return;
    scenes_.back()->release();
    scenes_.pop_back();
    nextScene_ = scenes_.empty() ? nullptr : scenes_.back();
    // Popping to nothing still ends the running scene at the next frame.
    if (scenes_.empty()) switchToNothing_ = true;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) animationInterval_ = seconds;
}

// The target is the top of the stack, so several requests in one frame collapse into the last
// state. Pushing B over A and popping it again leaves A on top, equal to runningScene_, and
// neither scene gets an exit or enter call.
void Director::setNextScene() {
    Scene* next = scenes_.empty() ? nullptr : scenes_.back();
    if (!nextScene_ && !switchToNothing_) return;
    // Both marks are cleared before the callbacks below, so a change requested from onEnter or
    // onExit is kept for the next frame.
    nextScene_ = nullptr;
    switchToNothing_ = false;
    if (next == runningScene_) return;
    if (Scene* old = runningScene_) {
        // A scene still on the stack is only suspended; one that left it is finished.
        const bool finished = std::find(scenes_.begin(), scenes_.end(), old) == scenes_.end();
        old->onExitTransitionDidStart();
        old->onExit();
        if (finished) old->cleanup();
        runningScene_ = nullptr;
        old->release();
    }
    // Set before onEnter, so the entering scene already sees itself as the running one.
    runningScene_ = next;
    if (next) {
        next->retain();
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt) {
    if (!animating_) return;
    // A negative step counts as a frame of zero seconds, so the clock does not run backwards.
    if (dt < 0) dt = 0;
    deltaTime_ = dt;
    totalTime_ += dt;
    ++totalFrames_;
    scheduler_->update(dt);
    actionManager_->update(dt);
    setNextScene();
    drawScene();
    // Drained last, so objects autoreleased during the frame last through its visit and render.
    PoolManager::getInstance()->getCurrentPool()->clear();
}

void Director::mainLoop() {
    mainLoop(static_cast<float>(animationInterval_));
}

}  // namespace cocos2d
