/*
 * Draws a rectangle of a texture as one quad of four coloured corners. The create functions lead
 * through an init function to initWithTexture, which sets the texture, then the shader program,
 * then the rectangle. Later changes to the texture, frame, flip or colour rewrite parts of quad_,
 * in the sprite's own space, and report it through quadChanged(). draw moves the corners into
 * world space, keeps that result while neither the quad nor the transform changes, and queues it
 * with the renderer.
 */
#include "engine/Sprite.h"

#include <cstring>

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace cocos2d {
namespace {
Texture2D* whiteTexture() {
    return Director::getInstance()->getTextureCache()->getWhiteTexture();
}

template <class T, class F>
T* make(F init) {
    // The object joins the autorelease pool only after its init succeeded. A failed one is deleted
    // here, so the caller gets nullptr and has nothing to release.
    auto* object = new T();
    if (init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}
}  // namespace

Sprite* Sprite::create() {
    return make<Sprite>([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return make<Sprite>([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return make<Sprite>([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return make<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame) {
    return make<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(spriteFrame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& spriteFrameName) {
    return make<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(spriteFrameName); });
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Gives back the reference that setTexture took.
    if (texture_) texture_->release();
}

// With no texture given, setTexture puts in the white one; the empty rectangle keeps draw from
// queueing anything until a real rectangle is set.
bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

// The other init functions end up here. A null texture is accepted and becomes the white one.
// setTexture must come first of the last three calls: updateGLProgram picks the program by the
// texture's pixel format, and setTextureRect divides by the texture's size.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    flippedX_ = flippedY_ = false;
    unflippedOffsetPositionFromCenter_ = Vec2::ZERO;
    const Color4B white(255, 255, 255, 255);
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = white;
    quadChanged();
    setTexture(texture);
    updateGLProgram();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame) {
    if (!spriteFrame) return false;
    if (!initWithTexture(spriteFrame->getTexture(), spriteFrame->getRect(), spriteFrame->isRotated())) return false;
    // initWithTexture has reset the offset to zero and used the trimmed size as content size; this
    // puts in the frame's own offset and original size.
    setSpriteFrame(spriteFrame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& spriteFrameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName);
    if (!frame) {
        log("Sprite: no sprite frame \"%s\"", spriteFrameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    if (!texture) {
        // A name may also be a frame of a loaded sheet.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(filename))
            return initWithSpriteFrame(frame);
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

// Unlike the form without a rectangle, this one does not try the name as a sprite frame: the
// rectangle refers to a picture file.
bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    if (!texture) return false;
    return initWithTexture(texture, rect, false);
}

// ETC textures get the program variant that reads alpha from a second texture, whose id draw
// passes along. This replaces whatever program state the sprite had.
void Sprite::updateGLProgram() {
    std::string name = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    if (texture_ && texture_->getPixelFormat() == Texture2D::PixelFormat::ETC) name += GLProgram::SHADER_FOR_ANDROID;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(name));
}

// If no texture comes back, the sprite shows the white texture, and the rectangle covers the whole
// of that.
void Sprite::setTexture(const std::string& filename) {
    setTexture(Director::getInstance()->getTextureCache()->addImage(filename));
    setTextureRect(Rect(Vec2::ZERO, texture_ ? texture_->getContentSize() : Size::ZERO));
}

// Leaves the rectangle and texture coordinates alone, so a caller changing to a texture of another
// size must set the rectangle afterwards.
void Sprite::setTexture(Texture2D* texture) {
    if (!texture) texture = whiteTexture();
    if (texture != texture_) {
        if (texture) texture->retain();
        if (texture_) texture_->release();
        texture_ = texture;
    }
    // Runs even when the texture is the same, so a blend function or opacityModifyRGB_ chosen by
    // hand is replaced by the texture's default.
    updateBlendFunc();
}

// Premultiplied blending adds the source colour without scaling it by alpha, so the vertex colour
// must carry the opacity itself; opacityModifyRGB_ makes updateColor do that.
void Sprite::updateBlendFunc() {
    const bool premultiplied = !texture_ || texture_->hasPremultipliedAlpha();
    blendFunc_ = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    opacityModifyRGB_ = premultiplied;
    updateColor();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// rect is the trimmed picture in the texture, untrimmedSize the full box that becomes the content
// size. The flag, the content size and rect_ must be set before the last two calls, which read
// them.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);
    updateVertices();
}

void Sprite::setVertexRect(const Rect& rect) {
    rect_ = rect;
}

// Centres the trimmed picture in the content box, then shifts it by the offset. With a 100 x 80
// box, a 60 x 40 rectangle and offset (5, -10), the left edge is 5 + 20 = 25 and the bottom -10 +
// 20 = 10. Flipped in x, the left edge is -5 + 20 = 15, the mirror image of the right edge at 85.
void Sprite::updateVertices() {
    Vec2 relativeOffset = unflippedOffsetPositionFromCenter_;
    if (flippedX_) relativeOffset.x = -relativeOffset.x;
    if (flippedY_) relativeOffset.y = -relativeOffset.y;
    const Size& size = getContentSize();
    offsetPosition_.x = relativeOffset.x + (size.width - rect_.size.width) / 2;
    offsetPosition_.y = relativeOffset.y + (size.height - rect_.size.height) / 2;
    const float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
    const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
    quad_.bl.vertices = Vec3(x1, y1, 0);
    quad_.br.vertices = Vec3(x2, y1, 0);
    quad_.tl.vertices = Vec3(x1, y2, 0);
    quad_.tr.vertices = Vec3(x2, y2, 0);
    quadChanged();
}

void Sprite::setTextureCoords(const Rect& rect) {
    if (!texture_) return;
    const float atlasWidth = static_cast<float>(texture_->getPixelsWide());
    const float atlasHeight = static_cast<float>(texture_->getPixelsHigh());
    float left, right, top, bottom;
    // A rotated frame lies on its side in the texture while rect.size keeps the upright size, so
    // height runs along the texture's x and width along its y. Rectangle (10, 20, 60, 40) in a 200
    // x 100 texture gives left 0.05, right 0.25, top 0.2, bottom 0.8. Moving right on the sprite
    // means moving down in the texture, hence a flip in x swaps top and bottom.
    if (rectRotated_) {
        left = rect.origin.x / atlasWidth;
        right = (rect.origin.x + rect.size.height) / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = (rect.origin.y + rect.size.width) / atlasHeight;
        if (flippedX_) std::swap(top, bottom);
        if (flippedY_) std::swap(left, right);
        quad_.bl.texCoords = Tex2F(left, top);
        quad_.br.texCoords = Tex2F(left, bottom);
        quad_.tl.texCoords = Tex2F(right, top);
        quad_.tr.texCoords = Tex2F(right, bottom);
    } else {
        left = rect.origin.x / atlasWidth;
        right = (rect.origin.x + rect.size.width) / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = (rect.origin.y + rect.size.height) / atlasHeight;
        if (flippedX_) std::swap(left, right);
        if (flippedY_) std::swap(top, bottom);
        quad_.bl.texCoords = Tex2F(left, bottom);
        quad_.br.texCoords = Tex2F(right, bottom);
        quad_.tl.texCoords = Tex2F(left, top);
        quad_.tr.texCoords = Tex2F(right, top);
    }
    quadChanged();
}

void Sprite::setSpriteFrame(const std::string& spriteFrameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName);
    if (!frame) {
        log("Sprite: no sprite frame \"%s\"", spriteFrameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

// Shows another frame, keeping flips and colour. A null frame changes nothing.
void Sprite::setSpriteFrame(SpriteFrame* newFrame) {
    if (!newFrame) return;
    Texture2D* previous = texture_;
    const bool hadTexture = previous != nullptr && previous != whiteTexture();
    // Read before setTexture, which may release the last reference to the old texture.
    const Texture2D::PixelFormat previousFormat =
        previous ? previous->getPixelFormat() : Texture2D::PixelFormat::NONE;
    unflippedOffsetPositionFromCenter_ = newFrame->getOffset();
    Texture2D* texture = newFrame->getTexture();
    // Skipped for frames of the same texture, so a blend function set by hand survives an
    // animation within one sheet.
    if (texture != texture_) setTexture(texture);
    rectRotated_ = newFrame->isRotated();
    setTextureRect(newFrame->getRect(), rectRotated_, newFrame->getOriginalSize());
    // The program is chosen again only for the first real texture or a new pixel format; otherwise
    // a program set by the caller stays.
    if (!hadTexture || (texture_ && texture_->getPixelFormat() != previousFormat)) updateGLProgram();
}

// Describes the current state as a frame rather than returning the object given to setSpriteFrame,
// so compare with isFrameDisplayed, not by pointer. Flips are not part of it.
SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, unflippedOffsetPositionFromCenter_,
                                          getContentSize());
}

// Compares texture and rectangle only; offset, rotation and original size are not looked at.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

void Sprite::setFlippedX(bool flippedX) {
    if (flippedX_ == flippedX) return;
    flippedX_ = flippedX;
    // Redoes both halves of a flip: the texture coordinates are swapped and the trim offset is
    // negated. Passing the current content size keeps the box unchanged.
    setTextureRect(rect_, rectRotated_, getContentSize());
}

void Sprite::setFlippedY(bool flippedY) {
    if (flippedY_ == flippedY) return;
    flippedY_ = flippedY;
    setTextureRect(rect_, rectRotated_, getContentSize());
}

void Sprite::setOpacityModifyRGB(bool modify) {
    if (opacityModifyRGB_ == modify) return;
    opacityModifyRGB_ = modify;
    updateColor();
}

// With opacityModifyRGB_ set, colour (200, 100, 50) at opacity 128 becomes (100, 50, 25) with
// alpha 128. The products are computed as int, so they do not overflow a byte; the division rounds
// down.
void Sprite::updateColor() {
    const GLubyte opacity = getDisplayedOpacity();
    const Color3B& c = getDisplayedColor();
    Color4B color(c, opacity);
    if (opacityModifyRGB_) {
        color.r = static_cast<GLubyte>(color.r * opacity / 255);
        color.g = static_cast<GLubyte>(color.g * opacity / 255);
        color.b = static_cast<GLubyte>(color.b * opacity / 255);
    }
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = color;
    quadChanged();
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!texture_ || !renderer || !getGLProgramState()) return;
    // A quad of no area draws no pixel; queued, it would only part the batches around it (a
    // sprite made without a picture has a white texture of its own and an empty rectangle).
    if (rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // The matrix is compared byte by byte, so a sprite that stays still skips the four corner
    // transforms.
    if (!worldQuadValid_ || std::memcmp(&worldQuadTransform_, &transform, sizeof(Mat4)) != 0) {
        // Copies the colours and texture coordinates too; only the positions are then replaced.
        worldQuad_ = quad_;
        worldQuad_.tl.vertices = transform.transformPoint(quad_.tl.vertices);
        worldQuad_.bl.vertices = transform.transformPoint(quad_.bl.vertices);
        worldQuad_.tr.vertices = transform.transformPoint(quad_.tr.vertices);
        worldQuad_.br.vertices = transform.transformPoint(quad_.br.vertices);
        worldQuadTransform_ = transform;
        worldQuadValid_ = true;
    }
    // In the world already, so the renderer copies it as it is.
    quadCommand_.init(getGlobalZOrder(), texture_->getName(), getGLProgramState(), blendFunc_, &worldQuad_, 1,
                      Mat4::IDENTITY);
    // Set on each draw, with 0 for a texture without separate alpha, so that no id from an earlier
    // texture stays in the reused command.
    quadCommand_.setAlphaTextureID(texture_->getAlphaTexture() ? texture_->getAlphaTexture()->getName() : 0);
    renderer->addCommand(&quadCommand_);
}

}  // namespace cocos2d
