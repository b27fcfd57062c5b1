#pragma once
#include <cstddef>
#include <vector>

#include "engine/DecodedImage.h"

namespace cocos2d {

bool isCczData(const unsigned char* data, size_t size);
// The body of a ".ccz" file: a 16-byte header ("CCZ!", zlib method, version, the body's
// length) and a zlib stream. False on any other method, a bad stream or a length mismatch.
bool inflateCcz(const unsigned char* data, size_t size, std::vector<unsigned char>* body, std::string* error);

bool isPvrData(const unsigned char* data, size_t size);
// A PVR texture of version 2 or 3 in one of the uncompressed formats (RGBA8888, BGRA8888,
// RGBA4444, RGB565, RGB888, A8, L8, LA88): the first surface's top level to RGBA.
bool decodePvr(const unsigned char* data, size_t size, DecodedImage* out);

}  // namespace cocos2d
