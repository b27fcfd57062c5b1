/*
 * Unpacks ETC1 texture data into RGBA bytes. decodePkm checks the header, then passes each 8-byte
 * block to decodeEtc1Block and copies the 4x4 result into the image, leaving out pixels that lie
 * in the padding. A block holds two base colours, one for each half, and every pixel adds one
 * brightness step from kModifiers to its half's colour. A failed decodePkm returns false with only
 * the error text set.
 */
#include "engine/EtcCodec.h"

#include <cstring>

namespace cocos2d {
namespace {
// The row comes from a block's 3-bit table number, the column from a pixel's two index bits, high
// bit first: index 2 in row 0 gives -2.
const int kModifiers[8][4] = {
    {2, 8, -2, -8},     {5, 17, -5, -17},   {9, 29, -9, -29},     {13, 42, -13, -42},
    {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183},
};

unsigned be16(const unsigned char* p) {
    return (static_cast<unsigned>(p[0]) << 8) | p[1];
}

std::uint8_t clampByte(int v) {
    return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Repeats the bits so that the full byte range is reached: 10 becomes 170 and 15 becomes 255.
int expand4(int v) {
    return (v << 4) | v;
}

int expand5(int v) {
    return (v << 3) | (v >> 2);
}

// Sign-extends a 3-bit two's-complement delta.
int delta3(int v) {
    return v >= 4 ? v - 8 : v;
}
}  // namespace

bool isPkmData(const unsigned char* data, size_t size) {
    return data && size >= 16 && std::memcmp(data, "PKM ", 4) == 0;
}

void decodeEtc1Block(const unsigned char* block, std::uint8_t* out) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | block[i];
    // Takes count bits, the topmost being bit high, where bit 63 is the top of block[0]; field(63,
    // 5) shifts right by 59.
    auto field = [bits](int high, int count) { return static_cast<int>((bits >> (high - count + 1)) & ((1u << count) - 1)); };
    const bool differential = field(33, 1) != 0;
    const bool flip = field(32, 1) != 0;
    int base[2][3];
    if (differential) {
        const int r = field(63, 5), g = field(55, 5), b = field(47, 5);
        // The second colour is the first plus a signed delta from -4 to 3: r = 20 with delta bits
        // 6 gives 18.
        const int r2 = r + delta3(field(58, 3)), g2 = g + delta3(field(50, 3)), b2 = b + delta3(field(42, 3));
        base[0][0] = expand5(r);
        base[0][1] = expand5(g);
        base[0][2] = expand5(b);
        // An out-of-range sum is invalid data; keep it within five bits rather than read garbage.
        base[1][0] = expand5(r2 & 31);
        base[1][1] = expand5(g2 & 31);
        base[1][2] = expand5(b2 & 31);
    } else {
        base[0][0] = expand4(field(63, 4));
        base[1][0] = expand4(field(59, 4));
        base[0][1] = expand4(field(55, 4));
        base[1][1] = expand4(field(51, 4));
        base[0][2] = expand4(field(47, 4));
        base[1][2] = expand4(field(43, 4));
    }
    const int table[2] = {field(39, 3), field(36, 3)};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            // Pixel indices run down the columns while the output runs along the rows: x = 2, y =
            // 1 is index 9, has its bits at 25 and 9, and lands at byte 24.
            const int index = x * 4 + y;
            const int msb = static_cast<int>((bits >> (16 + index)) & 1);
            const int lsb = static_cast<int>((bits >> index) & 1);
            // With flip the halves are top and bottom, without it left and right.
            const int sub = flip ? (y >= 2) : (x >= 2);
            const int modifier = kModifiers[table[sub]][(msb << 1) | lsb];
            std::uint8_t* px = out + (y * 4 + x) * 4;
            for (int c = 0; c < 3; ++c) px[c] = clampByte(base[sub][c] + modifier);
            px[3] = 255;
        }
}

bool decodePkm(const unsigned char* data, size_t size, DecodedImage* out) {
    if (!isPkmData(data, size)) {
        out->error = "pkm: no PKM header";
        return false;
    }
    if (data[4] != '1' || data[5] != '0' || be16(data + 6) != 0) {
        out->error = "pkm: only version 10 ETC1 RGB is read";
        return false;
    }
    const int extWidth = static_cast<int>(be16(data + 8));
    const int extHeight = static_cast<int>(be16(data + 10));
    const int width = static_cast<int>(be16(data + 12));
    const int height = static_cast<int>(be16(data + 14));
    if (!imageSizeAcceptable(width, height) || extWidth < width || extHeight < height || extWidth % 4 ||
        extHeight % 4) {
        out->error = "pkm: bad size in header";
        return false;
    }
    const size_t blocksWide = static_cast<size_t>(extWidth) / 4;
    const size_t blocksHigh = static_cast<size_t>(extHeight) / 4;
    // isPkmData has ensured at least 16 bytes, so this subtraction cannot wrap.
    if (size - 16 < blocksWide * blocksHigh * 8) {
        out->error = "pkm: data shorter than its header says";
        return false;
    }
    out->rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    std::uint8_t pixels[64];
    for (size_t by = 0; by < blocksHigh; ++by)
        for (size_t bx = 0; bx < blocksWide; ++bx) {
            decodeEtc1Block(data + 16 + (by * blocksWide + bx) * 8, pixels);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    const size_t px = bx * 4 + static_cast<size_t>(x), py = by * 4 + static_cast<size_t>(y);
                    // A width of 5 stored as 8 takes two blocks across, and only column 4 of the
                    // second is kept.
                    if (px >= static_cast<size_t>(width) || py >= static_cast<size_t>(height)) continue;
                    std::memcpy(&out->rgba[(py * width + px) * 4], &pixels[(y * 4 + x) * 4], 4);
                }
        }
    out->width = width;
    out->height = height;
    out->hasAlpha = false;
    out->premultiplied = false;
    return true;
}

}  // namespace cocos2d
