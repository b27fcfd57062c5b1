/*
 * Turns pictures held in memory into a compressed texture with its frame list, or into a single
 * PNG. layoutSheet alone decides where frames go. The texture and the list each run it on the same
 * sheet, and they agree because its result depends on nothing but the frames. Pixels stay straight
 * RGBA through drawing and composing and are premultiplied only in the finished texture body, just
 * before compression.
 */
#include "SheetWriter.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/PngCodec.h"

namespace tooldata_writer {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The PVR body takes its numbers low byte first, while the .ccz head around it takes them high
// byte first, hence both kinds of writer.
void put32le(Bytes& b, uint32_t v) {
    for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(v >> s));
}
void put32be(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
void put16be(Bytes& b, unsigned v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

// The smallest power of two not below n: 33 gives 64, 32 stays 32, and 0 or less gives 1.
int powerOfTwo(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

// Coordinates are not checked, so callers keep them inside the picture. The index is widened to
// size_t before multiplying, so that a large picture does not overflow int.
void setPixel(Picture& p, int x, int y, uint32_t rgba) {
    uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    px[0] = static_cast<uint8_t>(rgba >> 24);
    px[1] = static_cast<uint8_t>(rgba >> 16);
    px[2] = static_cast<uint8_t>(rgba >> 8);
    px[3] = static_cast<uint8_t>(rgba);
}

// Negative sizes become 0, which gives an empty picture rather than a huge allocation. All pixels
// start as transparent black, and that is what the gaps between frames keep.
Picture blank(int width, int height) {
    Picture p;
    p.width = std::max(width, 0);
    p.height = std::max(height, 0);
    p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
    return p;
}

// The texture's pixels with every frame copied in; a rotated frame turned clockwise, so that
// its stored region is height wide and width high.
Picture compose(const Sheet& sheet, const SheetLayout& layout) {
    Picture texture = blank(layout.textureWidth, layout.textureHeight);
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const Picture& src = sheet.frames[i].picture;
        const SheetLayout::Placed& at = layout.frames[i];
        for (int y = 0; y < src.height; ++y) {
            for (int x = 0; x < src.width; ++x) {
                // For a rotated picture of 32 by 48, the top left pixel (0, 0) lands at column 47,
                // row 0 of the stored region, and the bottom left one (0, 47) at column 0, row 0.
                // The left edge thus becomes the top edge, a clockwise quarter turn. layoutSheet
                // reserves the matching 48 by 32 region.
                const int tx = at.rotated ? at.x + (src.height - 1 - y) : at.x + x;
                const int ty = at.rotated ? at.y + x : at.y + y;
                setPixel(texture, tx, ty, src.at(x, y));
            }
        }
    }
    return texture;
}

bool writeBytes(const fs::path& path, const void* data, size_t size, std::string& error) {
    // The result in `ec` is not looked at: if the folder could not be made, opening the file fails
    // and the check below reports it. That one check covers a failed open as well, since writing
    // to an unopened stream leaves it failed.
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::string braces(int a, int b) {
    return "{" + std::to_string(a) + "," + std::to_string(b) + "}";
}

}  // namespace

// The channels come out in the order setPixel takes them, so a colour survives the round trip. The
// 0 for a place outside cannot be told from a transparent black pixel.
uint32_t Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return uint32_t(px[0]) << 24 | uint32_t(px[1]) << 16 | uint32_t(px[2]) << 8 | px[3];
}

Picture solid(int width, int height, uint32_t rgba) {
    Picture p = blank(width, height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) setPixel(p, x, y, rgba);
    return p;
}

Picture disc(int width, int height, uint32_t rgba) {
    Picture p = blank(width, height);
    // A pixel is painted when its centre lies in the circle, hence the added 0.5. In a 4 by 4
    // picture the radius is 2: pixel (0, 0) is 1.5 off on both axes, 4.5 against 4, and stays
    // clear, while (1, 0) gives 2.5 and is painted.
    const float r = std::min(p.width, p.height) / 2.0f;
    const float cx = p.width / 2.0f, cy = p.height / 2.0f;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) setPixel(p, x, y, rgba);
        }
    }
    return p;
}

// Frames of 32 by 48 and 32 by 32 start at columns 0 and 33 and leave x at 66, so the texture is
// 128 by 64. The gap after the last frame counts too: a single frame 64 wide ends at 65 and needs
// 128. An empty sheet gives a texture of 1 by 1.
SheetLayout layoutSheet(const Sheet& sheet) {
    SheetLayout layout;
    int x = 0, height = 1;
    for (const SheetFrame& f : sheet.frames) {
        // The picture's own size is recorded even for a rotated frame, as the frame list wants it.
        // The swapped, stored size serves only to advance x and to find the height.
        SheetLayout::Placed placed{f.name, x, 0, f.picture.width, f.picture.height, f.rotated};
        const int storedWidth = f.rotated ? f.picture.height : f.picture.width;
        const int storedHeight = f.rotated ? f.picture.width : f.picture.height;
        layout.frames.push_back(placed);
        x += storedWidth + 1;
        height = std::max(height, storedHeight);
    }
    layout.textureWidth = powerOfTwo(std::max(x, 1));
    layout.textureHeight = powerOfTwo(height);
    return layout;
}

std::vector<uint8_t> sheetTextureBytes(const Sheet& sheet) {
    const SheetLayout layout = layoutSheet(sheet);
    const Picture texture = compose(sheet, layout);
    // PVR version 3: flags, pixel format (channel names "rgba", 8 bits each), colour space,
    // channel type, height, width, depth, surfaces, faces, mip levels, metadata size.
    Bytes pvr;
    // Stored low byte first, this number reads as the letters "PVR" followed by 3.
    put32le(pvr, 0x03525650u);
    put32le(pvr, 0x02);  // premultiplied, as the engine's pictures are: one blend for all
    // The pixel format is one 64-bit field: the channel names are its low half and the bits per
    // channel its high half, so these two words must stay together in this order.
    put32le(pvr, uint32_t('r') | uint32_t('g') << 8 | uint32_t('b') << 16 | uint32_t('a') << 24);
    put32le(pvr, 0x08080808u);
    put32le(pvr, 0);
    put32le(pvr, 0);
    // Height goes before width in this head.
    put32le(pvr, static_cast<uint32_t>(texture.height));
    put32le(pvr, static_cast<uint32_t>(texture.width));
    for (uint32_t one : {1u, 1u, 1u, 1u}) put32le(pvr, one);
    put32le(pvr, 0);
    // The head is 52 bytes here, and premultiplying starts behind it so that only pixels are
    // touched. The frames' own pictures are not changed, because the texture is a copy.
    const size_t body = pvr.size();
    pvr.insert(pvr.end(), texture.rgba.begin(), texture.rgba.end());
    cocos2d::premultiplyRow(pvr.data() + body, texture.rgba.size() / 4);

    // ".ccz": "CCZ!", method 0 (zlib), version 2, reserved, body length, zlib stream.
    Bytes out = {'C', 'C', 'Z', '!'};
    put16be(out, 0);
    put16be(out, 2);
    put32be(out, 0);
    // This is the length before compression, which tells a reader how much room to make. A texture
    // of 128 by 64 gives 32768 pixel bytes and, with the head, 32820.
    put32be(out, static_cast<uint32_t>(pvr.size()));
    // compressBound gives the worst case to allocate. compress then replaces packedSize with the
    // length really used, and only that many bytes are appended.
    uLongf packedSize = compressBound(static_cast<uLong>(pvr.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, pvr.data(), static_cast<uLong>(pvr.size()));
    out.insert(out.end(), packed.begin(), packed.begin() + static_cast<long>(packedSize));
    return out;
}

// Frame names and the texture's name go into the XML as they are, so they must not hold characters
// such as & or <.
std::string sheetFrameList(const Sheet& sheet, const std::string& textureFileName) {
    const SheetLayout layout = layoutSheet(sheet);
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const SheetLayout::Placed& f : layout.frames) {
        text += "    <key>" + f.name + "</key>\n    <dict>\n";
        // The nested braces form one rectangle, for instance {{33,0},{32,32}}. For a rotated frame
        // the size is still the unrotated one, and the "rotated" mark tells the reader to swap the
        // sides in the texture.
        text += "      <key>frame</key>\n      <string>{" + braces(f.x, f.y) + "," + braces(f.width, f.height) +
                "}</string>\n";
        text += "      <key>offset</key>\n      <string>{0,0}</string>\n";
        text += std::string("      <key>rotated</key>\n      <") + (f.rotated ? "true" : "false") + "/>\n";
        text += "      <key>sourceColorRect</key>\n      <string>{{0,0}," + braces(f.width, f.height) + "}</string>\n";
        text += "      <key>sourceSize</key>\n      <string>" + braces(f.width, f.height) + "</string>\n";
        text += "    </dict>\n";
    }
    text += "  </dict>\n  <key>metadata</key>\n  <dict>\n";
    text += "    <key>format</key>\n    <integer>2</integer>\n";
    text += "    <key>size</key>\n    <string>" + braces(layout.textureWidth, layout.textureHeight) + "</string>\n";
    text += "    <key>textureFileName</key>\n    <string>" + textureFileName + "</string>\n";
    text += "  </dict>\n</dict>\n</plist>\n";
    return text;
}

bool writeSheet(const std::string& base, const Sheet& sheet, std::string& error) {
    const Bytes texture = sheetTextureBytes(sheet);
    // The list gets only the file name: the base "role/hero1/hero1" yields "hero1.pvr.ccz", which
    // lies beside the list. If the texture cannot be written, the list is not attempted.
    const std::string textureName = fs::path(base + ".pvr.ccz").filename().string();
    const std::string list = sheetFrameList(sheet, textureName);
    return writeBytes(base + ".pvr.ccz", texture.data(), texture.size(), error) &&
           writeBytes(base + ".plist", list.data(), list.size(), error);
}

bool writePng(const std::string& path, const Picture& picture, std::string& error) {
    std::error_code ec;
    const fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // An empty picture is refused before the encoder sees it and reported with the same message as
    // a failed write.
    if (picture.width <= 0 || picture.height <= 0 ||
        !cocos2d::encodePngFile(path, picture.rgba.data(), picture.width, picture.height, false)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tooldata_writer
