#pragma once
#include <array>
#include <string>
#include <vector>

// Packs named solid-colour frames into one picture and writes the frame list beside it (a
// property list of format 2, frames unrotated and untrimmed), or writes one frame alone as a
// plain picture. The readable description, in JSON:
//
//   { "frames": [ { "name": "FrameGreen.png", "size": [20, 20], "color": [0, 200, 40, 255] },
//                 { "name": "dot.png", "size": [4, 4] } ] }
//
// A frame without "color" gets one from its name (a hash), so two frames rarely share one;
// frames that pictures are probed on give theirs. "border": [width, r, g, b, a] paints a
// frame's edge in another colour. "caption": "前往" writes that word in white across the
// frame's middle, for a button whose picture is its only word; it shrinks to fit the width
// inside the border.
// "cells": 10 lays the caption's letters one to each of that many equal cells across the frame,
// each in its cell's middle, as large as the cells let them (a digit strip, "0123456789", read
// as a char map); "captionColor": [r, g, b, a] paints the letters in that colour for white.
// Frames are laid in rows of at most 1024 pixels, one transparent pixel apart, in the order
// given.
namespace sheet {

struct Frame {
    std::string name;
    int width = 0;
    int height = 0;
    std::array<unsigned char, 4> color{};
    int borderWidth = 0;
    std::array<unsigned char, 4> borderColor{};
    std::string caption;  // UTF-8; "" for none
    int cells = 0;        // 0: the caption as one word; else one letter a cell
    std::array<unsigned char, 4> captionColor{255, 255, 255, 255};
};

// False with a reason when the text is not such a description (unknown shape, a frame
// without a name or a size of 1 to 1024 on each side, a caption that is not text, cells that
// are not one a letter of the caption, two frames of one name).
bool parseDescription(const std::string& json, std::vector<Frame>& out, std::string& error);

// The colour a frame without one gets.
std::array<unsigned char, 4> colorForName(const std::string& name);

// Writes the sheet's picture and its frame list; the list names the picture by its file
// name. False with a reason when a file cannot be written.
bool writeSheet(const std::vector<Frame>& frames, const std::string& pngPath, const std::string& plistPath,
                std::string& error);
// Writes the only frame as a picture of its own.
bool writeImage(const Frame& frame, const std::string& pngPath, std::string& error);

// One sheet of an atlas: its frames and the name its frame list goes by ("CityPic" gives
// CityPic.plist).
struct AtlasSheet {
    std::string name;
    std::vector<Frame> frames;
};

// Where a frame went in an atlas picture (its own pixels, the ring around it not counted).
struct AtlasPlace {
    int x = 0, y = 0;
};

// Packs the frames of several sheets into one picture, so that whatever is drawn from them can
// share one texture, and writes each sheet's frame list into `listDir`, naming that picture.
// Each frame keeps a ring of one pixel holding what a bilinear sample beside its edge read in
// the sheet's own picture: its edge pixels where that picture ended, clear where the gap to the
// next frame was. A picture drawn from the atlas is then the one drawn from its own sheet, and
// no frame reads its neighbour's pixels. `places[s][f]` is frame f of sheet s; rows of at most
// 2048 pixels, tallest frames first. False with a reason when a file cannot be written or the
// picture would pass 4096 pixels in height.
// An atlas's description, in JSON: { "sheets": ["CityPic", "8110"], "linked": ["ItemAttr"] }:
// the sheets packed (each described in <name>.json of one folder), and those of them whose own
// picture ("ItemAttr.png") the game also asks for by name, which become links to the atlas's
// picture so that the texture cache finds one texture under every name. False with a reason
// when the text is not such a description (a linked sheet that is not packed, a sheet twice).
struct AtlasDescription {
    std::vector<std::string> sheets;
    std::vector<std::string> linked;
};
bool parseAtlasDescription(const std::string& json, AtlasDescription& out, std::string& error);

bool writeAtlas(const std::vector<AtlasSheet>& sheets, const std::string& pngPath, const std::string& listDir,
                std::vector<std::vector<AtlasPlace>>& places, std::string& error);
// <dir>/<name>.png for each name, a link to the picture `target` of the same folder.
bool linkPictures(const std::vector<std::string>& names, const std::string& dir, const std::string& target,
                  std::string& error);

}  // namespace sheet
