#pragma once
#include <cstddef>

#include "engine/DecodedImage.h"

namespace cocos2d {

bool isJpegData(const unsigned char* data, size_t size);
// Baseline or progressive JPEG to opaque RGBA. A stream the library has to patch up (cut
// short, bad markers) counts as corrupt.
bool decodeJpeg(const unsigned char* data, size_t size, DecodedImage* out);

}  // namespace cocos2d
