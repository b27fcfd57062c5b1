#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/DecodedImage.h"

namespace cocos2d {

bool isPngData(const unsigned char* data, size_t size);
// Any PNG colour type to RGBA; colours are premultiplied by alpha when the image has alpha.
bool decodePng(const unsigned char* data, size_t size, DecodedImage* out);
// Straight RGBA pixels to premultiplied, in place, rounded as every decoder here rounds them.
void premultiplyRow(std::uint8_t* rgba, size_t pixels);
// Writes RGBA (or RGB when `dropAlpha`) rows from the top into a PNG file.
bool encodePngFile(const std::string& path, const unsigned char* rgba, int width, int height, bool dropAlpha);

}  // namespace cocos2d
