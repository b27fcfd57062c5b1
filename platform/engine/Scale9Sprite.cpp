/*
 * Draws one sprite frame at any size as up to nine textured quads. The factories lead through
 * initWithFile or initWithSpriteFrame to setSpriteFrame, which retains the frame, derives the four
 * insets and takes the picture's own size as content size. A later change of frame, insets or size
 * rebuilds quads_ at once through updateQuads, which ends in updateColor, so draw only hands the
 * stored quads to the renderer.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace cocos2d {
namespace ui {
namespace {
// Deletes the sprite when init returns false, so a factory yields null or an autoreleased sprite
// that the caller must retain or add to a parent.
template <class F>
Scale9Sprite* make(F init) {
    auto* s = new Scale9Sprite();
    if (!init(s)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    return make([](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, Rect::ZERO, Rect::ZERO); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, Rect::ZERO, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(spriteFrame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& spriteFrameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName);
    if (!frame) {
        log("Scale9Sprite: no sprite frame \"%s\"", spriteFrameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite::~Scale9Sprite() {
    if (frame_) frame_->release();
}

// Leaves the sprite without a frame: until setSpriteFrame succeeds, updateQuads makes no quads and
// draw returns early.
bool Scale9Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

// A name that gives no texture is tried as a sprite frame name, and then rect is ignored. A rect
// without area selects the whole texture.
bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(file);
    if (!texture) {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file))
            return initWithSpriteFrame(frame, capInsets);
        return false;
    }
    const Rect area = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect(Vec2::ZERO, texture->getContentSize());
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, area), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
    if (!spriteFrame || !spriteFrame->getTexture()) return false;
    init();
    return setSpriteFrame(spriteFrame, capInsets);
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
    if (!spriteFrame || !spriteFrame->getTexture()) return false;
    // Retained before the old frame is released, because both may be the same object.
    spriteFrame->retain();
    if (frame_) frame_->release();
    frame_ = spriteFrame;
    originalSize_ = spriteFrame->getRect().size;
    // Follows the texture and so replaces a blend function set earlier; updateColor depends on it.
    blendFunc_ = frame_->getTexture()->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                              : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    capInsets_ = capInsets;
    updateInsets();
    // The base method is called so that the quads are built once, below. A preferred size set
    // earlier is lost here.
    Node::setContentSize(originalSize_);
    updateQuads();
    return true;
}

Texture2D* Scale9Sprite::getTexture() const {
    return frame_ ? frame_->getTexture() : nullptr;
}

// The cap rectangle counts y from the top, so its y is the top inset and the bottom inset is what
// remains below it. In a 90 by 60 picture, the rectangle (20, 10, 50, 30) gives left 20, top 10,
// right 20 and bottom 20.
void Scale9Sprite::updateInsets() {
    Rect c = capInsets_;
    if (c.size.width <= 0 || c.size.height <= 0)
        c = Rect(originalSize_.width / 3, originalSize_.height / 3, originalSize_.width / 3, originalSize_.height / 3);
    insetLeft_ = std::max(0.0f, c.origin.x);
    insetTop_ = std::max(0.0f, c.origin.y);
    insetRight_ = std::max(0.0f, originalSize_.width - c.origin.x - c.size.width);
    insetBottom_ = std::max(0.0f, originalSize_.height - c.origin.y - c.size.height);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    updateInsets();
    updateQuads();
}

// Rebuilds the cap rectangle so that the other three insets stay: in a picture 90 wide with a
// right inset of 20, a left inset of 30 makes the centre 40 wide. The centre must keep some width
// and height, or updateInsets takes the middle third.
void Scale9Sprite::setInsetLeft(float inset) {
    setCapInsets(Rect(inset, insetTop_, originalSize_.width - inset - insetRight_,
                      originalSize_.height - insetTop_ - insetBottom_));
}

void Scale9Sprite::setInsetTop(float inset) {
    setCapInsets(Rect(insetLeft_, inset, originalSize_.width - insetLeft_ - insetRight_,
                      originalSize_.height - inset - insetBottom_));
}

void Scale9Sprite::setInsetRight(float inset) {
    setCapInsets(Rect(insetLeft_, insetTop_, originalSize_.width - insetLeft_ - inset,
                      originalSize_.height - insetTop_ - insetBottom_));
}

void Scale9Sprite::setInsetBottom(float inset) {
    setCapInsets(Rect(insetLeft_, insetTop_, originalSize_.width - insetLeft_ - insetRight_,
                      originalSize_.height - insetTop_ - inset));
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    setContentSize(size);
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(Size(std::max(0.0f, size.width), std::max(0.0f, size.height)));
    updateQuads();
}

// Needs frame_. The picture's y runs up and the texture's runs down, hence the subtraction from
// the height. For an unrotated 90 by 60 region at (10, 20) in a 100 by 100 texture, (0, 0) maps to
// (0.1, 0.8) and (90, 60) to (1.0, 0.2).
Tex2F Scale9Sprite::texAt(float x, float y) const {
    Texture2D* texture = frame_->getTexture();
    const Rect& r = frame_->getRect();
    const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    // A rotated region stores the picture turned clockwise: its bottom edge runs down the atlas.
    if (frame_->isRotated()) return Tex2F((r.origin.x + y) / w, (r.origin.y + x) / h);
    return Tex2F((r.origin.x + x) / w, (r.origin.y + r.size.height - y) / h);
}

void Scale9Sprite::updateQuads() {
    quadCount_ = 0;
    if (!frame_) return;
    const Size& size = getContentSize();
    const float ow = originalSize_.width, oh = originalSize_.height;
    float left = insetLeft_, right = insetRight_, bottom = insetBottom_, top = insetTop_;
    // Opposite insets too wide for the size shrink by one factor: 30 and 30 in a width of 40
    // become 20 and 20, which leaves the middle column empty.
    if (left + right > size.width && left + right > 0) {
        const float k = size.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > size.height && bottom + top > 0) {
        const float k = size.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {0, left, size.width - right, size.width};
    const float ys[4] = {0, bottom, size.height - top, size.height};
    // Taken from the unscaled insets, so a shrunk corner still shows its whole picture. At width
    // 200 with insets of 30 in a picture 90 wide, xs is 0, 30, 170, 200 and us is 0, 30, 60, 90.
    const float us[4] = {0, insetLeft_, ow - insetRight_, ow};
    const float vs[4] = {0, insetBottom_, oh - insetTop_, oh};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Empty cells are skipped and the rest packed from the front, so the first quadCount_
            // entries are the ones to draw.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            V3F_C4B_T2F_Quad& q = quads_[quadCount_++];
            q.bl.vertices = Vec3(xs[col], ys[row], 0);
            q.br.vertices = Vec3(xs[col + 1], ys[row], 0);
            q.tl.vertices = Vec3(xs[col], ys[row + 1], 0);
            q.tr.vertices = Vec3(xs[col + 1], ys[row + 1], 0);
            q.bl.texCoords = texAt(us[col], vs[row]);
            q.br.texCoords = texAt(us[col + 1], vs[row]);
            q.tl.texCoords = texAt(us[col], vs[row + 1]);
            q.tr.texCoords = texAt(us[col + 1], vs[row + 1]);
        }
    // Slots may still hold the colours of an earlier layout.
    updateColor();
}

void Scale9Sprite::updateColor() {
    const GLubyte opacity = getDisplayedOpacity();
    Color4B color(getDisplayedColor(), opacity);
    // Premultiplied blending expects the colour already scaled by opacity: red 200 at opacity 128
    // becomes 100.
    if (blendFunc_ == BlendFunc::ALPHA_PREMULTIPLIED) {
        color.r = static_cast<GLubyte>(color.r * opacity / 255);
        color.g = static_cast<GLubyte>(color.g * opacity / 255);
        color.b = static_cast<GLubyte>(color.b * opacity / 255);
    }
    for (size_t i = 0; i < quadCount_; ++i) quads_[i].tl.colors = quads_[i].bl.colors = quads_[i].tr.colors = quads_[i].br.colors = color;
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    Texture2D* texture = getTexture();
    if (!texture || quadCount_ == 0 || !renderer || !getGLProgramState()) return;
    // The renderer is given the address of command_, so it has to outlive this call.
    command_.init(getGlobalZOrder(), texture->getName(), getGLProgramState(), blendFunc_, quads_,
                  static_cast<ssize_t>(quadCount_), transform);
    command_.setAlphaTextureID(texture->getAlphaTexture() ? texture->getAlphaTexture()->getName() : 0);
    renderer->addCommand(&command_);
}

}  // namespace ui
}  // namespace cocos2d
