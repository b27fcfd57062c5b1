/*
 * Connects the engine's life-cycle calls to the game's start-up and to its pause and resume.
 * Start-up makes sure the director has a GL view, sets the frame rate from the player's settings
 * and hands over to GameApp::init. Going to the background and coming back are a matched pair: the
 * director's animation, GameApp and the EnterFrameManager are stopped and restarted together.
 */
#include "core/AppDelegate.h"

#include "comm/EnterFrameManager.h"
#include "core/GameApp.h"
#include "engine/Director.h"
#include "engine/GLViewImpl.h"
#include "game/GameSetting.h"

double AppDelegate::frameIntervalFor(int smoothMode) { return smoothMode == 1 ? 1.0 / 30.0 : 1.0 / 60.0; }

void AppDelegate::initGLContextAttrs() {
    cocos2d::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::GLView* view = director->getOpenGLView();
    if (view == nullptr) {
        view = cocos2d::GLViewImpl::create("My Game");
        director->setOpenGLView(view);
    }
    // The settings are loaded first because the next line picks the frame interval from them.
    fightNS::GameSetting::getInstance()->loadData();
    GameApp::setPlayRate(frameIntervalFor(fightNS::GameSetting::getInstance()->isSmoothMode() ? 1 : 0));
    GameApp::setViewSize(view);
    GameApp::init(director);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    cocos2d::Director::getInstance()->stopAnimation();
    GameApp::gameEnterBackground();
    EnterFrameManager::pause();
}

void AppDelegate::applicationWillEnterForeground() {
    cocos2d::Director::getInstance()->startAnimation();
    GameApp::gameEnterEnterForeground();
    EnterFrameManager::start();
}
