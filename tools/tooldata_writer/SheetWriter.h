#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Pictures drawn in code and written as the sheets and images the battle reads.
//
// A sprite sheet is a texture "BASE.pvr.ccz" (a PVR version 3 body, RGBA8888, premultiplied,
// wrapped in a zlib ".ccz") and a frame list "BASE.plist" (property list of format 2). The battle
// finds the sheet of "role/hero1/attack_01.png" at the base "role/hero1/hero1": write the sheet of
// every image folder under BASE = folder + "/" + last folder name, and name its frames by the
// images' file names:
//
//     tooldata_writer::Sheet sheet;
//     sheet.frames.push_back({"attack_01.png", tooldata_writer::solid(32, 48, 0xff0000ff)});
//     sheet.frames.push_back({"attack_02.png", tooldata_writer::disc(32, 32, 0x00ff00ff), true});
//     tooldata_writer::writeSheet(root + "/role/hero1/hero1", sheet, error);
//
// Give every frame its own colour, so that a picture test tells frames apart by one pixel.
namespace tooldata_writer {

// Straight (not premultiplied) RGBA pixels, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // 0xRRGGBBAA of the pixel at column x, row y from the top; 0 outside the picture.
    uint32_t at(int x, int y) const;
};

// Every pixel the colour 0xRRGGBBAA.
Picture solid(int width, int height, uint32_t rgba);
// A filled disc in the colour, centred, touching the shorter side; clear outside.
Picture disc(int width, int height, uint32_t rgba);

struct SheetFrame {
    std::string name;     // the frame's name in the list, normally an image file name
    Picture picture;
    bool rotated = false;  // stored turned by 90 degrees clockwise, marked "rotated" in the list
};

struct Sheet {
    std::vector<SheetFrame> frames;
};

// Where each frame went: its rectangle in the texture as the list gives it (the picture's own,
// unrotated size) and the texture's size.
struct SheetLayout {
    struct Placed {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        bool rotated = false;
    };
    std::vector<Placed> frames;
    int textureWidth = 0;
    int textureHeight = 0;
};

// Packs the frames left to right in one row (1 pixel apart) into a power-of-two texture.
SheetLayout layoutSheet(const Sheet& sheet);

// Writes BASE.pvr.ccz and BASE.plist (folders created). False with `error` naming the file.
bool writeSheet(const std::string& base, const Sheet& sheet, std::string& error);

// The two parts of a sheet as bytes and text, for tests that damage them.
std::vector<uint8_t> sheetTextureBytes(const Sheet& sheet);
std::string sheetFrameList(const Sheet& sheet, const std::string& textureFileName);

// One picture as a PNG file (folders created).
bool writePng(const std::string& path, const Picture& picture, std::string& error);

}  // namespace tooldata_writer
