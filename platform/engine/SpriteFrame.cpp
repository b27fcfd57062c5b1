/*
 * Builds reference-counted descriptions of texture regions, either around a texture already at
 * hand or around a file name whose texture is fetched on the first getTexture call. Both kinds
 * come back autoreleased, so a caller that keeps one has to retain it.
 */
#include "engine/SpriteFrame.h"

#include "engine/Director.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace cocos2d {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->textureFilename_ = filename;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->setTexture(texture);
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

Texture2D* SpriteFrame::getTexture() {
    // A failed load leaves texture_ null, so the next call asks the texture cache again.
    if (!texture_ && !textureFilename_.empty())
        setTexture(Director::getInstance()->getTextureCache()->addImage(textureFilename_));
    return texture_;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // Retaining first keeps a new texture alive even if the old one held its last reference.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    // A frame whose texture is not loaded yet is copied by name, so cloning loads nothing.
    SpriteFrame* copy = texture_ ? createWithTexture(texture_, rect_, rotated_, offset_, originalSize_)
                                 : create(textureFilename_, rect_, rotated_, offset_, originalSize_);
    // createWithTexture leaves the file name unset, so it is carried over here.
    copy->textureFilename_ = textureFilename_;
    return copy;
}

}  // namespace cocos2d
