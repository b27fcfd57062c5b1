/*
 * Holds the description of a texture and, when GL is drawing, uploads its pixels. Image input
 * passes through initWithImage, which picks the format to report and then relies on initWithData
 * for the checks, the fields and the upload. The GL name is made at the first upload and reused by
 * later ones. Sampling parameters live only in GL, so they have to be set after the upload.
 */
#include "engine/Texture2D.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace cocos2d {

namespace {
Texture2D::PixelFormat g_defaultAlphaPixelFormat = Texture2D::PixelFormat::RGBA8888;
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
    g_defaultAlphaPixelFormat = format;
}

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() {
    return g_defaultAlphaPixelFormat;
}

Texture2D::~Texture2D() {
    if (alphaTexture_) alphaTexture_->release();
    GL::deleteTexture(name_);
}

bool Texture2D::initWithImage(Image* image) {
    return initWithImage(image, PixelFormat::AUTO);
}

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    if (!image || !image->getData()) {
        log("Texture2D: no image to make a texture of");
        return false;
    }
    const PixelFormat own = image->getRenderFormat();
    // ETC is reported whatever the caller asks for, and AUTO reports the image's own format.
    // Otherwise RGBA8888 is reported, even if the request was RGB565.
    const PixelFormat reported = (format == PixelFormat::AUTO || own == PixelFormat::ETC) ? own : PixelFormat::RGBA8888;
    if (!initWithData(image->getData(), image->getDataLen(), reported, image->getWidth(), image->getHeight(),
                      Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()))))
        return false;
    // Must follow initWithData, which clears the flag.
    premultiplied_ = image->hasPremultipliedAlpha();
    return true;
}

bool Texture2D::initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat, int pixelsWide,
                             int pixelsHigh, const Size& contentSize) {
    // Four bytes per pixel are required, so 64 x 64 needs at least 16384; extra bytes are
    // accepted. A failure here leaves the earlier fields and texture untouched.
    if (!data || pixelsWide <= 0 || pixelsHigh <= 0 ||
        dataLen < static_cast<ssize_t>(pixelsWide) * pixelsHigh * 4) {
        log("Texture2D: bad texture data (%dx%d, %zd bytes)", pixelsWide, pixelsHigh, dataLen);
        return false;
    }
    pixelFormat_ = pixelFormat == PixelFormat::AUTO ? PixelFormat::RGBA8888 : pixelFormat;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    contentSize_ = contentSize;
    premultiplied_ = false;
    // Without drawing this still counts as success, with the fields filled in.
    if (!GL::isDrawing()) return true;
    if (!name_) glGenTextures(1, &name_);
    GL::bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's default minifying filter expects mipmaps, and none are uploaded. OpenGL ES 2.0 also
    // requires clamped edges for sizes that aren't powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    return true;
}

Size Texture2D::getContentSize() const {
    const float scale = Director::getInstance()->getContentScaleFactor();
    // The factor is read at each call: 200 pixels at a factor of 2 are 100 points.
    return Size(contentSize_.width / scale, contentSize_.height / scale);
}

void Texture2D::setAlphaTexture(Texture2D* texture) {
    // Retained before the old one is released, so passing the current texture again can't destroy
    // it.
    if (texture) texture->retain();
    if (alphaTexture_) alphaTexture_->release();
    alphaTexture_ = texture;
}

void Texture2D::setTexParameters(const TexParams& params) {
    // Parameters given before a GL name exists are dropped, not remembered, and a later
    // initWithData sets linear filtering and clamping again.
    if (!GL::isDrawing() || !name_) return;
    GL::bindTexture2D(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params.wrapT));
}

void Texture2D::setAntiAliasTexParameters() {
    setTexParameters({GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

void Texture2D::setAliasTexParameters() {
    // Nearest sampling keeps texel edges hard when the texture is scaled, where the linear variant
    // blends neighbours.
    setTexParameters({GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

std::string Texture2D::getDescription() const {
    // With 32-bit integers the longest text is 72 characters, so it fits.
    char text[96];
    std::snprintf(text, sizeof(text), "<Texture2D | Name = %u | Dimensions = %d x %d>", name_, pixelsWide_,
                  pixelsHigh_);
    return text;
}

}  // namespace cocos2d
