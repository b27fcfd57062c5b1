#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cocos2d {

// Pixels as the decoders hand them out: RGBA, 8 bits a channel, rows from the top.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool hasAlpha = false;
    bool premultiplied = false;
    std::string error;  // why decoding failed
};

// Sizes beyond these are refused before anything is allocated.
const int kMaxImageSide = 16384;
const long long kMaxImagePixels = 64LL * 1024 * 1024;

inline bool imageSizeAcceptable(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

}  // namespace cocos2d
