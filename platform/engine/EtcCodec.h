#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/DecodedImage.h"

namespace cocos2d {

bool isPkmData(const unsigned char* data, size_t size);
// One 8-byte ETC1 block into 4x4 RGBA pixels, rows from the top (out[(y * 4 + x) * 4]).
void decodeEtc1Block(const unsigned char* block, std::uint8_t* out);
// A ".pkm" file (16-byte header, ETC1 blocks) to opaque RGBA of the original size.
bool decodePkm(const unsigned char* data, size_t size, DecodedImage* out);

}  // namespace cocos2d
