#pragma once
#include <string>
#include <sys/types.h>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace cocos2d {

class Image;

// A GL texture made from an image or raw pixels: its pixel format, size in pixels and points,
// whether its colours are premultiplied by alpha, and an optional second texture whose red
// channel gives the alpha of an ETC texture. Pixels are uploaded as RGBA8888 whatever the
// format reported; an ETC texture (from a ".pkm" file) is decoded on load, so its alpha
// texture is what makes it transparent. Headless, no GL name is made (getName() is 0) and
// everything else is kept.
class Texture2D : public Ref {
public:
    enum class PixelFormat {
        AUTO,
        BGRA8888,
        RGBA8888,
        RGB888,
        RGB565,
        A8,
        I8,
        AI88,
        RGBA4444,
        RGB5A1,
        PVRTC4,
        PVRTC4A,
        PVRTC2,
        PVRTC2A,
        ETC,
        S3TC_DXT1,
        S3TC_DXT3,
        S3TC_DXT5,
        ATC_RGB,
        ATC_EXPLICIT_ALPHA,
        ATC_INTERPOLATED_ALPHA,
        DEFAULT = AUTO,
        NONE = -1
    };

    struct TexParams {
        unsigned int minFilter;
        unsigned int magFilter;
        unsigned int wrapS;
        unsigned int wrapT;
    };

    // Kept for callers that set and restore it; every texture is uploaded as RGBA8888 anyway.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

    Texture2D() = default;
    ~Texture2D() override;

    bool initWithImage(Image* image);
    // AUTO keeps the image's own format.
    bool initWithImage(Image* image, PixelFormat format);
    // `data` is RGBA8888 of pixelsWide x pixelsHigh.
    bool initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);

    unsigned int getName() const { return name_; }
    PixelFormat getPixelFormat() const { return pixelFormat_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    // Points: pixels over the director's content scale factor.
    Size getContentSize() const;
    const Size& getContentSizeInPixels() const { return contentSize_; }
    float getMaxS() const { return 1; }
    float getMaxT() const { return 1; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }

    // Retains `texture` (null allowed) and releases the one before.
    void setAlphaTexture(Texture2D* texture);
    Texture2D* getAlphaTexture() const { return alphaTexture_; }

    void setTexParameters(const TexParams& params);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    std::string getDescription() const;

private:
    unsigned int name_ = 0;
    PixelFormat pixelFormat_ = PixelFormat::NONE;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    Size contentSize_;
    bool premultiplied_ = false;
    Texture2D* alphaTexture_ = nullptr;
};

}  // namespace cocos2d
