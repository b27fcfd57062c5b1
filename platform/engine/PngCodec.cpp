#include "engine/PngCodec.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace cocos2d {

bool isPngData(const unsigned char* data, size_t size) {
    static const unsigned char magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return data && size >= 8 && std::memcmp(data, magic, 8) == 0;
}

bool decodePng(const unsigned char* data, size_t size, DecodedImage* out) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        out->error = std::string("png: ") + image.message;
        return false;
    }
    if (!imageSizeAcceptable(image.width, image.height)) {
        png_image_free(&image);
        out->error = "png: size out of range";
        return false;
    }
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        out->error = std::string("png: ") + image.message;
        png_image_free(&image);
        return false;
    }
    if (hasAlpha) {
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const unsigned a = pixels[i + 3];
            for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
        }
    }
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba.swap(pixels);
    out->hasAlpha = hasAlpha;
    out->premultiplied = hasAlpha;
    return true;
}

bool encodePngFile(const std::string& path, const unsigned char* rgba, int width, int height, bool dropAlpha) {
    if (!rgba || width <= 0 || height <= 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgb;
    const void* source = rgba;
    if (dropAlpha) {
        rgb.resize(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
            std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
        image.format = PNG_FORMAT_RGB;
        source = rgb.data();
    }
    return png_image_write_to_file(&image, path.c_str(), 0, source, 0, nullptr) != 0;
}

}  // namespace cocos2d
