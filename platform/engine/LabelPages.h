#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/Types.h"

namespace cocos2d {

class Texture2D;

// Shared page textures that labels' rasterised texts are packed into, so that labels of one
// blend draw from one texture and can share a draw call. Each canvas gets a place on a page in
// shelves (rows of one height) with a ring of one pixel around it repeating its edge pixels: a
// bilinear sample at its edge reads what it read from a texture of its own, never a neighbour.
// Headless the pages keep their places and no pixel is uploaded, as a texture keeps its size.
// Main thread only.
namespace LabelPages {

// The side of a page in pixels; a canvas that does not fit one with its ring gets no place.
constexpr int kPageSide = 1024;

// Places a premultiplied RGBA canvas of width x height pixels on a page for `owner`: the page
// (retained by the pages, not for the caller) and the rectangle of the canvas's own pixels on
// it, or null when it is too large for a page.
Texture2D* place(const std::uint8_t* canvas, int width, int height, const void* owner, Rect& rect);
// Whether the texture is one of the pages.
bool isPage(const Texture2D* texture);
// New pixels of the place's size into a place that is in use.
void refill(Texture2D* page, const Rect& rect, const std::uint8_t* canvas);
// Gives a place back; a page left with no place is kept for the next ones while no more than
// three pages are empty, freed otherwise.
void release(Texture2D* page, const Rect& rect);

// The page and place `owner` holds, or null; and how many pages and places there are.
Texture2D* find(const void* owner, Rect& rect);
size_t pageCount();
size_t placeCount();

}  // namespace LabelPages
}  // namespace cocos2d
