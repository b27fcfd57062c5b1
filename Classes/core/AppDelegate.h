#pragma once
#include "engine/Application.h"

// The engine application of the game: start-up, and what the game does when the phone sends
// it to the background and back. One instance for the whole process.
class AppDelegate : public cocos2d::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    // GL view if missing, settings, frame interval (1/30 s in smooth mode 1, else 1/60 s),
    // then GameApp::init.
    bool applicationDidFinishLaunching() override;
    // Stops the animation and the music, posts 915 and pauses the per-frame callbacks
    // (all but the force-run ones).
    void applicationDidEnterBackground() override;
    // The same steps reversed, with 916.
    void applicationWillEnterForeground() override;
    // RGBA 8 bits, depth 24, stencil 8.
    void initGLContextAttrs() override;

    // The frame interval for a smooth-mode setting.
    static double frameIntervalFor(int smoothMode);
};
