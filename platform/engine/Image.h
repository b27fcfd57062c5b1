#pragma once
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace cocos2d {

// Decoded pixels of one picture, always RGBA with 8 bits a channel, rows from the top.
// Reads PNG (libpng), JPEG (libjpeg), ETC1 ".pkm" (decoded here), PVR (uncompressed formats,
// plain or inside a ".ccz" zlib container) and raw RGBA. A file that is cut short or damaged
// gives false and one log line naming the file and the reason; nothing is half-read.
class Image : public Ref {
public:
    enum class Format { JPG, PNG, PVR, ETC, RAW_DATA, UNKOWN };

    Image() = default;

    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, ssize_t dataLen);
    // `bitsPerComponent` must be 8; the data is `width` x `height` RGBA.
    bool initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height, int bitsPerComponent,
                         bool preMulti = false);

    unsigned char* getData() { return data_.empty() ? nullptr : data_.data(); }
    const unsigned char* getData() const { return data_.empty() ? nullptr : data_.data(); }
    ssize_t getDataLen() const { return static_cast<ssize_t>(data_.size()); }
    Format getFileType() const { return fileType_; }
    // ETC for ".pkm" pictures (their source format), RGBA8888 for every other.
    Texture2D::PixelFormat getRenderFormat() const { return renderFormat_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    bool hasAlpha() const { return hasAlpha_; }
    const std::string& getFilePath() const { return filePath_; }
    // The RGBA bytes of pixel (x, y), y counted from the top.
    const unsigned char* pixelAt(int x, int y) const;

    // PNG only (by the name's ending); `isToRGB` drops the alpha channel.
    bool saveToFile(const std::string& filename, bool isToRGB = true) const;

private:
    bool fail(const std::string& why);

    std::vector<std::uint8_t> data_;
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    bool premultiplied_ = false;
    Format fileType_ = Format::UNKOWN;
    Texture2D::PixelFormat renderFormat_ = Texture2D::PixelFormat::RGBA8888;
    std::string filePath_;
};

}  // namespace cocos2d
