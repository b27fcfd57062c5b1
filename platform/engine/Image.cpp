/*
 * Turns encoded bytes into RGBA pixels. initWithImageFile finds and loads the file, then hands its
 * bytes to initWithImageData, which picks a decoder by the content and not by the file name.
 * Failures in the init methods go through fail, which logs the reason and empties the picture;
 * pixelAt and saveToFile work on whatever the last init left.
 */
#include "engine/Image.h"

#include <cctype>

#include "engine/DecodedImage.h"
#include "engine/EtcCodec.h"
#include "engine/FileUtils.h"
#include "engine/JpegCodec.h"
#include "engine/Log.h"
#include "engine/PngCodec.h"
#include "engine/PvrCodec.h"

namespace cocos2d {

bool Image::fail(const std::string& why) {
    log("Image: cannot read \"%s\": %s", filePath_.empty() ? "<memory>" : filePath_.c_str(), why.c_str());
    data_.clear();
    width_ = height_ = 0;
    return false;
}

bool Image::initWithImageFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    filePath_ = files->fullPathForFilename(path);
    if (filePath_.empty()) {
        // The requested name is kept so that the log line can show it instead of the empty search
        // result.
        filePath_ = path;
        return fail("no such file");
    }
    Data data = files->getDataFromFile(filePath_);
    if (data.isNull()) return fail("empty or unreadable file");
    return initWithImageData(data.getBytes(), data.getSize());
}

bool Image::initWithImageData(const unsigned char* data, ssize_t dataLen) {
    if (!data || dataLen <= 0) return fail("no data");
    const size_t size = static_cast<size_t>(dataLen);
    // Decoding goes into a separate object, and the members take its pixels and size only after
    // success.
    DecodedImage decoded;
    bool ok = false;
    renderFormat_ = Texture2D::PixelFormat::RGBA8888;
    if (isPngData(data, size)) {
        fileType_ = Format::PNG;
        ok = decodePng(data, size, &decoded);
    } else if (isJpegData(data, size)) {
        fileType_ = Format::JPG;
        ok = decodeJpeg(data, size, &decoded);
    } else if (isPkmData(data, size)) {
        fileType_ = Format::ETC;
        // This records only the source format; the decoded pixels are handed over as RGBA like the
        // others.
        renderFormat_ = Texture2D::PixelFormat::ETC;
        ok = decodePkm(data, size, &decoded);
    } else if (isCczData(data, size)) {
        fileType_ = Format::PVR;
        std::vector<unsigned char> body;
        // The container is unpacked first, and the body is parsed only if that worked. Both steps
        // report into the same error text.
        ok = inflateCcz(data, size, &body, &decoded.error) && decodePvr(body.data(), body.size(), &decoded);
    } else if (isPvrData(data, size)) {
        fileType_ = Format::PVR;
        ok = decodePvr(data, size, &decoded);
    } else {
        fileType_ = Format::UNKOWN;
        decoded.error = "unknown image format";
    }
    if (!ok) return fail(decoded.error);
    data_.swap(decoded.rgba);
    width_ = decoded.width;
    height_ = decoded.height;
    hasAlpha_ = decoded.hasAlpha;
    premultiplied_ = decoded.premultiplied;
    return true;
}

bool Image::initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height, int bitsPerComponent,
                            bool preMulti) {
    fileType_ = Format::RAW_DATA;
    renderFormat_ = Texture2D::PixelFormat::RGBA8888;
    if (!data || bitsPerComponent != 8 || !imageSizeAcceptable(width, height)) return fail("bad raw image parameters");
    // Four bytes a pixel, so a 2 x 3 picture needs 24. Longer data is accepted and the surplus
    // ignored. The cast comes first so that the product is not computed in int.
    const size_t needed = static_cast<size_t>(width) * height * 4;
    if (dataLen < 0 || static_cast<size_t>(dataLen) < needed) return fail("raw data shorter than its size");
    data_.assign(data, data + needed);
    width_ = width;
    height_ = height;
    // Raw data is marked as having alpha without looking at its pixels.
    hasAlpha_ = true;
    premultiplied_ = preMulti;
    return true;
}

const unsigned char* Image::pixelAt(int x, int y) const {
    // An empty picture has width and height 0, so every position is refused before data_ is
    // indexed.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
    // In a picture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return &data_[(static_cast<size_t>(y) * width_ + x) * 4];
}

bool Image::saveToFile(const std::string& filename, bool isToRGB) const {
    const size_t dot = filename.rfind('.');
    std::string ext = dot == std::string::npos ? "" : filename.substr(dot);
    // The ending is compared in lower case, so ".PNG" passes too. The cast matters because tolower
    // is undefined for negative char values.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png") {
        log("Image: cannot save \"%s\": only PNG files are written", filename.c_str());
        return false;
    }
    if (!encodePngFile(filename, getData(), width_, height_, isToRGB)) {
        log("Image: cannot write \"%s\"", filename.c_str());
        return false;
    }
    return true;
}

}  // namespace cocos2d
