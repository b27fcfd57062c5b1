#pragma once
#include <cstddef>
#include <vector>

#include "engine/Mat4.h"
#include "engine/Types.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class TextureCache;
class Scene;
class Scheduler;

// The headless director: owns the scheduler and the action manager, keeps the scene stack and
// advances the world one frame per mainLoop call. A frame of dt seconds runs, in order: the
// functions queued for the main thread and the scheduler's updates (Scheduler::update), the
// actions, the switch to a scene asked for since the last frame, the visit of the running
// scene (queueing its drawing on the renderer), the render into the GL view's framebuffer
// when there is a view and a GL context, and the drain of the autorelease pool. Main thread only.
class Director {
public:
    static Director* getInstance();
    // Ends the scenes and frees the director, its scheduler and action manager (tests, exit).
    static void destroyInstance();
    // `callback` runs each time a director is made after the first, once it is the instance:
    // long-lived services that schedule themselves follow a rebuilt director (tests rebuild it).
    static void addRebuildListener(void (*callback)());

    // The first scene; it enters at the next frame.
    void runWithScene(Scene* scene);
    // The running scene is cleaned up and left for `scene` at the next frame.
    void replaceScene(Scene* scene);
    // The running scene is suspended under `scene`.
    void pushScene(Scene* scene);
    // Back to the scene below; popping the last scene leaves none running.
    void popScene();
    Scene* getRunningScene() const { return runningScene_; }
    // The scene that becomes the running one at the next frame, if any.
    Scene* getNextScene() const { return nextScene_; }
    size_t getSceneCount() const { return scenes_.size(); }

    const Size& getWinSize() const { return winSize_; }
    void setWinSize(const Size& size) { winSize_ = size; }
    // The view's visible area under its resolution policy; the window without a view.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Retained; the window size becomes the view's design resolution.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return openGLView_; }
    Renderer* getRenderer() const { return renderer_; }
    TextureCache* getTextureCache() const { return textureCache_; }
    float getContentScaleFactor() const { return 1.0f; }
    // Orthographic over the window size, origin bottom-left.
    const Mat4& getProjectionMatrix() const { return projection_; }
    // Off-screen drawing (RenderTexture) sets its own for the time it draws; frames reset it.
    void setProjectionMatrix(const Mat4& projection) { projection_ = projection; }
    // Off: frames visit the scene (and count the batches) but issue no GL calls.
    void setDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }
    bool isDrawingEnabled() const { return drawingEnabled_; }
    void setClearColor(const Color4F& color);

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // While stopped, mainLoop advances nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // The director's clock: seconds and frames advanced by mainLoop, settable for tests.
    double getTotalTime() const { return totalTime_; }
    void setTotalTime(double seconds) { totalTime_ = seconds; }
    unsigned int getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // One frame of `dt` seconds.
    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();

private:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void setNextScene();
    void drawScene();

    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    EventDispatcher* eventDispatcher_ = nullptr;
    std::vector<Scene*> scenes_;  // retained; the back is the running or next scene
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool switchToNothing_ = false;
    Size winSize_{960, 640};
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    double totalTime_ = 0;
    unsigned int totalFrames_ = 0;
    float deltaTime_ = 0;
    GLView* openGLView_ = nullptr;
    Renderer* renderer_ = nullptr;
    TextureCache* textureCache_ = nullptr;
    Mat4 projection_;
    bool drawingEnabled_ = true;
};

}  // namespace cocos2d
