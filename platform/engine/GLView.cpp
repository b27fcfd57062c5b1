/*
 * Maps a design area in points onto a frame in pixels. Changing either size goes through
 * updateDesignResolution, which derives the scales and the viewport from the policy and passes the
 * design size to the director if this is its view. The visible size and origin are worked out from
 * those scales on request, and beginFrame hands the stored viewport to GL.
 */
#include "engine/GLView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/GLContext.h"

namespace cocos2d {

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0, 0, 960, 640));
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    // Only the size of the rectangle is used; its origin has no effect.
    auto* view = new GLView(viewName, rect.size);
    view->autorelease();
    return view;
}

GLView::GLView(const std::string& name, const Size& frame) : viewName_(name), frameSize_(frame), designSize_(frame) {
    viewPortRect_ = Rect(0, 0, frame.width, frame.height);
}

bool GLView::isOpenGLReady() const {
    return GLContext::getInstance()->isAvailable();
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    // Until a policy is chosen the design area follows the frame, which keeps both scales at 1.
    if (policy_ == ResolutionPolicy::UNKNOWN) designSize_ = frameSize_;
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    // Take a 960 x 640 frame and a 480 x 400 design, with scales 2 and 1.6. NO_BORDER uses 2,
    // SHOW_ALL 1.6; FIXED_HEIGHT uses 1.6 and widens the design to 600, FIXED_WIDTH uses 2 and
    // lowers it to 320.
    switch (policy_) {
        case ResolutionPolicy::NO_BORDER:
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::SHOW_ALL:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            designSize_.width = std::ceil(frameSize_.width / scaleX_);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            designSize_.height = std::ceil(frameSize_.height / scaleY_);
            break;
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
    }
    const float w = designSize_.width * scaleX_;
    const float h = designSize_.height * scaleY_;
    // Centres the area in the frame. In the same example NO_BORDER gives a height of 800 and a y
    // of -80, SHOW_ALL a width of 768 and an x of 96.
    viewPortRect_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
    Director* director = Director::getInstance();
    if (director->getOpenGLView() == this) director->setWinSize(designSize_);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        // Half of the cropped part lies below the visible area: a design height of 400 with 320
        // visible puts the origin at y = 40.
        return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

bool GLView::beginFrame() {
    GLContext* context = GLContext::getInstance();
    const int w = static_cast<int>(std::lround(frameSize_.width));
    const int h = static_cast<int>(std::lround(frameSize_.height));
    // The framebuffer is bound first, and without one the viewport is left untouched.
    if (!context->bindFrameBuffer(w, h)) return false;
    glViewport(static_cast<GLint>(std::lround(viewPortRect_.origin.x)),
               static_cast<GLint>(std::lround(viewPortRect_.origin.y)),
               static_cast<GLsizei>(std::lround(viewPortRect_.size.width)),
               static_cast<GLsizei>(std::lround(viewPortRect_.size.height)));
    return true;
}

}  // namespace cocos2d
