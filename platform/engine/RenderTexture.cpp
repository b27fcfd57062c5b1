/*
 * Renders queued drawing into a texture of its own, which a sprite shows. begin swaps in a
 * projection of the texture's size and, when GL can draw, binds the framebuffer; end renders what
 * was queued since and puts the projection back. The two must be paired and not nested on one
 * object, as there is a single saved projection. Without a framebuffer the calls still work but
 * draw nothing.
 */
#include "engine/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <vector>

#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace cocos2d {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat) {
    auto* rt = new RenderTexture();
    if (!rt->initWithSize(width, height)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

bool RenderTexture::initWithSize(int width, int height) {
    // On failure the object may be half built; create deletes it, and the destructor frees
    // whichever parts exist.
    if (width < 1 || height < 1 || !Node::init()) return false;
    width_ = width;
    height_ = height;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    // All zeros, so the texture starts out fully transparent.
    std::vector<unsigned char> clear(static_cast<size_t>(width) * height * 4, 0);
    texture_ = new Texture2D();
    if (!texture_->initWithData(clear.data(), static_cast<ssize_t>(clear.size()), Texture2D::PixelFormat::RGBA8888, width,
                                height, Size(static_cast<float>(width), static_cast<float>(height))))
        return false;
    sprite_ = Sprite::createWithTexture(texture_);
    // This reference is the one the destructor gives up.
    sprite_->retain();
    // Still a success: frameBuffer_ stays 0, which makes begin skip the GL work and newImage
    // return null.
    if (!GL::isDrawing() || !texture_->getName()) return true;
    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    // One buffer holds both depth and stencil, so it is attached at both points below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        log("RenderTexture: framebuffer %dx%d is incomplete; nothing is drawn", width, height);
        glDeleteFramebuffers(1, &frameBuffer_);
        // Zero marks the target as undrawable for begin and newImage. The depth-stencil buffer
        // stays until the destructor.
        frameBuffer_ = 0;
    }
    return true;
}

RenderTexture::~RenderTexture() {
    if (frameBuffer_) glDeleteFramebuffers(1, &frameBuffer_);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    if (sprite_) sprite_->release();
    if (texture_) texture_->release();
}

void RenderTexture::begin() {
    Director* director = Director::getInstance();
    // What was queued before belongs to the window.
    director->getRenderer()->clean();
    savedProjection_ = director->getProjectionMatrix();
    // One unit per pixel with the origin at the lower left: a 200x100 target covers x 0..200 and y
    // 0..100.
    director->setProjectionMatrix(
        Mat4::orthographic(0, static_cast<float>(width_), 0, static_cast<float>(height_), -1024, 1024));
    // Decided once per pass, so that end undoes exactly what begin did.
    drawing_ = frameBuffer_ != 0 && GL::isDrawing();
    if (!drawing_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glViewport(0, 0, width_, height_);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // Must come before the clear, which acts on whichever framebuffer is bound.
    begin();
    if (!drawing_) return;
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTexture::end() {
    Director* director = Director::getInstance();
    if (drawing_)
        director->getRenderer()->render();
    else
        director->getRenderer()->countWithoutDrawing();
    // Restored whether or not anything was drawn, since begin replaces it in both cases.
    director->setProjectionMatrix(savedProjection_);
    if (drawing_) {
        // The window's frame buffer is bound again at the start of the next frame.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Makes later drawing set its GL state afresh instead of relying on what the cache
        // remembers from this pass.
        GL::invalidateStateCache();
    }
    drawing_ = false;
}

Image* RenderTexture::newImage(bool flipImage) {
    // The image returned below is not autoreleased: the caller owns its one reference and must
    // release it.
    if (!frameBuffer_ || !GL::isDrawing()) return nullptr;
    std::vector<unsigned char> pixels(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (flipImage) {
        // GL returns the bottom row first, so flipping puts the top row first. With height 4, row
        // 0 goes to row 3 and row 1 to row 2.
        std::vector<unsigned char> flipped(pixels.size());
        const size_t row = static_cast<size_t>(width_) * 4;
        for (int y = 0; y < height_; ++y)
            std::copy(pixels.begin() + static_cast<long>(y * row), pixels.begin() + static_cast<long>((y + 1) * row),
                      flipped.begin() + static_cast<long>((height_ - 1 - y) * row));
        pixels.swap(flipped);
    }
    auto* image = new Image();
    if (!image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), width_, height_, 8, false)) {
        // Drops the only reference, which deletes the image.
        image->release();
        return nullptr;
    }
    return image;
}

}  // namespace cocos2d
