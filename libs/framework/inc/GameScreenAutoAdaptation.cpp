/*
 * Fits a design size to the screen and gives anchor points in the resulting units. The constructor
 * takes the screen size, setLsSize derives the scale from it, and the point getters compute from
 * both on each call. setLsSize must therefore run before the points are of use.
 */
#include "inc/GameScreenAutoAdaptation.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/GLView.h"

GameScreenAutoAdaptation* GameScreenAutoAdaptation::getInstance() {
    return SingletonHolder<GameScreenAutoAdaptation>::Instance();
}

GameScreenAutoAdaptation::GameScreenAutoAdaptation() {
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    // Without a view there is no frame to measure, so the director's window size stands in for the
    // screen.
    screenSize_ = view != nullptr ? view->getFrameSize() : cocos2d::Director::getInstance()->getWinSize();
}

void GameScreenAutoAdaptation::setLsSize(unsigned int width, unsigned int height) {
    if (width == 0 || height == 0) return;  // nothing to fit; keeps the getters at 0
    designSize_ = cocos2d::Size(static_cast<float>(width), static_cast<float>(height));
    const float sx = screenSize_.width / designSize_.width;
    const float sy = screenSize_.height / designSize_.height;
    // How far the two axis ratios differ, at least 1. A 1920x1080 screen with a 960x640 design
    // gives sx = 2 and sy = 1.6875, so scale_ is about 1.185.
    scale_ = std::max(sx, sy) / std::min(sx, sy);

    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (cocos2d::GLView* view = director->getOpenGLView()) {
        // Enlarging the design by scale_ makes NO_BORDER, which takes the larger axis ratio,
        // settle on the smaller of sx and sy. In the example it becomes about 1138x758.5, and 1920
        // / 1138 gives 1.6875, so the whole 960x640 design fits on screen.
        view->setDesignResolutionSize(scale_ * designSize_.width, scale_ * designSize_.height,
                                      cocos2d::ResolutionPolicy::NO_BORDER);
        visibleSize_ = view->getVisibleSize();
    } else {
        // Without a view the window is the design resolution and shows all of it.
        director->setWinSize(cocos2d::Size(scale_ * designSize_.width, scale_ * designSize_.height));
        visibleSize_ = director->getVisibleSize();
    }
    // Read after the resolution is set, because the visible origin depends on it.
    origin_ = director->getVisibleOrigin();
    scaleX_ = scaleY_ = std::min(sx, sy);
}

float GameScreenAutoAdaptation::visibleWidth() const {
    // The screen width in design units: 1920 / 1.6875 is about 1138, wider than the 960 asked for,
    // while the height comes out at exactly 640. The test avoids dividing by zero before a size is
    // set.
    return scaleX_ > 0 ? screenSize_.width / scaleX_ : 0;
}
float GameScreenAutoAdaptation::visibleHeight() const {
    return scaleY_ > 0 ? screenSize_.height / scaleY_ : 0;
}

// Measures from the top right corner inwards: with 1138x640 visible, (100, 40) gives (1038, 600).
cocos2d::Vec2 GameScreenAutoAdaptation::getRelativeCCP(float x, float y) {
    return cocos2d::Vec2(visibleWidth() - x, visibleHeight() - y);
}
// Keeps a point's share of the design size: (480, 320) in a 960x640 design is the middle, and
// gives about (569, 320) when 1138x640 is visible.
cocos2d::Vec2 GameScreenAutoAdaptation::getAbsulateCCP(float x, float y) {
    if (designSize_.width <= 0 || designSize_.height <= 0) return cocos2d::Vec2::ZERO;
    return cocos2d::Vec2(x / designSize_.width * visibleWidth(), y / designSize_.height * visibleHeight());
}
cocos2d::Vec2 GameScreenAutoAdaptation::getCenterCCP() {
    return cocos2d::Vec2(visibleWidth() / 2, visibleHeight() / 2);
}
// In these points y grows upwards from (0, 0) at the bottom left, so the top edge is
// visibleHeight(). origin_ is not added.
cocos2d::Vec2 GameScreenAutoAdaptation::getLeftTopCCP() {
    return cocos2d::Vec2(0, visibleHeight());
}
cocos2d::Vec2 GameScreenAutoAdaptation::getLeftBottomCCP() {
    return cocos2d::Vec2(0, 0);
}
cocos2d::Vec2 GameScreenAutoAdaptation::getLeftCenterCCP() {
    return cocos2d::Vec2(0, visibleHeight() / 2);
}
cocos2d::Vec2 GameScreenAutoAdaptation::getRightTopCCP() {
    return cocos2d::Vec2(visibleWidth(), visibleHeight());
}
cocos2d::Vec2 GameScreenAutoAdaptation::getRightBottomCCP() {
    return cocos2d::Vec2(visibleWidth(), 0);
}
cocos2d::Vec2 GameScreenAutoAdaptation::getRightCenterCCP() {
    return cocos2d::Vec2(visibleWidth(), visibleHeight() / 2);
}
cocos2d::Vec2 GameScreenAutoAdaptation::getCenterTopCCP() {
    return cocos2d::Vec2(visibleWidth() / 2, visibleHeight());
}
// Follows the visible width, not the design width, so it stays centred on wider screens.
cocos2d::Vec2 GameScreenAutoAdaptation::getCenterBottomCCP() {
    return cocos2d::Vec2(visibleWidth() / 2, 0);
}
