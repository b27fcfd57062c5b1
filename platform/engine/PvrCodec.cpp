/*
 * Unpacks zlib-compressed CCZ bodies and turns uncompressed PVR textures into tightly packed 8-bit
 * RGBA. The two are separate steps, and an inflated body can be passed on to decodePvr. That reads
 * the header of either version, maps its format to a Layout and leaves the size checks and the
 * pixel loop to unpack. Failures return false with a message for the caller.
 */
#include "engine/PvrCodec.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace cocos2d {
namespace {
// Limits the length a header may claim, checked before that much memory is allocated.
const size_t kMaxCczBody = 256u * 1024 * 1024;

// CCZ header numbers are big-endian and PVR ones little-endian. Building them from bytes works on
// any host and at any alignment.
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t le32(const unsigned char* p) {
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

// How one pixel is laid out: bytes per pixel and the channel order of the bytes, or a
// 16-bit packing with the first channel in the top bits.
enum class Layout { RGBA8888, BGRA8888, RGBA4444, RGB565, RGB888, A8, L8, LA88, Unknown };

int bytesPerPixel(Layout l) {
    switch (l) {
        case Layout::RGBA8888:
        case Layout::BGRA8888:
            return 4;
        case Layout::RGB888:
            return 3;
        case Layout::RGBA4444:
        case Layout::RGB565:
        case Layout::LA88:
            return 2;
        case Layout::A8:
        case Layout::L8:
            return 1;
        case Layout::Unknown:
            break;
    }
    return 0;
}

// Writes four bytes to px for every layout but Unknown, which unpack turns away first.
void convert(Layout l, const unsigned char* src, std::uint8_t* px) {
    switch (l) {
        case Layout::RGBA8888:
            std::memcpy(px, src, 4);
            break;
        case Layout::BGRA8888:
            px[0] = src[2];
            px[1] = src[1];
            px[2] = src[0];
            px[3] = src[3];
            break;
        case Layout::RGB888:
            std::memcpy(px, src, 3);
            px[3] = 255;
            break;
        case Layout::RGBA4444: {
            const unsigned v = src[0] | (unsigned(src[1]) << 8);
            // Takes four bits at a time from the top; times 17 maps 0..15 onto 0..255. The value
            // 0xF80C gives 255, 136, 0, 204.
            for (int c = 0; c < 4; ++c) px[c] = static_cast<std::uint8_t>(((v >> (12 - 4 * c)) & 0xF) * 17);
            break;
        }
        case Layout::RGB565: {
            const unsigned v = src[0] | (unsigned(src[1]) << 8);
            // Scaled by the channel's maximum so that full intensity stays full: 31 becomes 255,
            // and 16 becomes 131.
            px[0] = static_cast<std::uint8_t>(((v >> 11) & 31) * 255 / 31);
            px[1] = static_cast<std::uint8_t>(((v >> 5) & 63) * 255 / 63);
            px[2] = static_cast<std::uint8_t>((v & 31) * 255 / 31);
            px[3] = 255;
            break;
        }
        case Layout::LA88:
            px[0] = px[1] = px[2] = src[0];
            px[3] = src[1];
            break;
        case Layout::A8:
            px[0] = px[1] = px[2] = 255;
            px[3] = src[0];
            break;
        case Layout::L8:
            px[0] = px[1] = px[2] = src[0];
            px[3] = 255;
            break;
        case Layout::Unknown:
            break;
    }
}

bool hasAlphaChannel(Layout l) {
    return l == Layout::RGBA8888 || l == Layout::BGRA8888 || l == Layout::RGBA4444 || l == Layout::LA88 ||
           l == Layout::A8;
}

// Version 3: the low word names the channels, the high word their bit counts.
Layout layoutV3(std::uint32_t names, std::uint32_t bits) {
    struct Entry {
        const char* channels;
        std::uint32_t bits;
        Layout layout;
    };
    // Short names are padded with zeros because the loop below reads four bytes of each.
    static const Entry table[] = {
        {"rgba", 0x08080808u, Layout::RGBA8888}, {"bgra", 0x08080808u, Layout::BGRA8888},
        {"rgba", 0x04040404u, Layout::RGBA4444}, {"rgb\0", 0x00050605u, Layout::RGB565},
        {"rgb\0", 0x00080808u, Layout::RGB888},  {"a\0\0\0", 0x00000008u, Layout::A8},
        {"l\0\0\0", 0x00000008u, Layout::L8},    {"la\0\0", 0x00000808u, Layout::LA88},
    };
    for (const Entry& e : table) {
        const auto* c = reinterpret_cast<const unsigned char*>(e.channels);
        // Packed with the first letter in the lowest byte, as le32 reads the header word: "la"
        // becomes 0x616C. Both name and bit counts must match, which tells RGBA8888 from RGBA4444.
        const std::uint32_t n = c[0] | (std::uint32_t(c[1]) << 8) | (std::uint32_t(c[2]) << 16) |
                                (std::uint32_t(c[3]) << 24);
        if (n == names && e.bits == bits) return e.layout;
    }
    return Layout::Unknown;
}

Layout layoutV2(std::uint32_t format) {
    // Only the low byte selects the format; the upper bits are ignored here.
    switch (format & 0xFF) {
        case 0x10:
            return Layout::RGBA4444;
        case 0x12:
            return Layout::RGBA8888;
        case 0x13:
            return Layout::RGB565;
        case 0x15:
            return Layout::RGB888;
        case 0x16:
            return Layout::A8;
        case 0x17:
            return Layout::L8;
        case 0x18:
            return Layout::LA88;
        case 0x1A:
            return Layout::BGRA8888;
        default:
            return Layout::Unknown;
    }
}

bool unpack(Layout layout, std::uint32_t width, std::uint32_t height, const unsigned char* pixels, size_t available,
            bool premultiplied, DecodedImage* out) {
    // Must precede the division below, since an unknown layout has 0 bytes per pixel.
    if (layout == Layout::Unknown) {
        out->error = "pvr: compressed or unknown pixel format";
        return false;
    }
    if (!imageSizeAcceptable(width, height)) {
        out->error = "pvr: size out of range";
        return false;
    }
    const size_t bpp = static_cast<size_t>(bytesPerPixel(layout));
    const size_t count = static_cast<size_t>(width) * height;
    // Dividing the available bytes avoids a product that could overflow. A 4x4 RGB565 image needs
    // 16 pixels, so 31 bytes, which hold 15, are refused. Extra bytes, such as smaller mipmap
    // levels, are allowed and ignored.
    if (available / bpp < count) {
        out->error = "pvr: pixel data shorter than the header says";
        return false;
    }
    out->rgba.assign(count * 4, 0);
    for (size_t i = 0; i < count; ++i) convert(layout, pixels + i * bpp, &out->rgba[i * 4]);
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->hasAlpha = hasAlphaChannel(layout);
    // The flag is dropped for layouts without alpha, where there is nothing to multiply by.
    out->premultiplied = premultiplied && out->hasAlpha;
    return true;
}
}  // namespace

bool isCczData(const unsigned char* data, size_t size) {
    // Requiring the full 16-byte header here lets inflateCcz read its fields without further
    // checks.
    return data && size >= 16 && std::memcmp(data, "CCZ!", 4) == 0;
}

bool inflateCcz(const unsigned char* data, size_t size, std::vector<unsigned char>* body, std::string* error) {
    if (!isCczData(data, size)) {
        *error = "ccz: no CCZ header";
        return false;
    }
    const unsigned method = (unsigned(data[4]) << 8) | data[5];
    const unsigned version = (unsigned(data[6]) << 8) | data[7];
    const std::uint32_t length = be32(data + 12);
    if (method != 0 || version > 2) {
        *error = "ccz: unsupported method or version";
        return false;
    }
    if (length == 0 || length > kMaxCczBody) {
        *error = "ccz: body length out of range";
        return false;
    }
    body->assign(length, 0);
    // uncompress takes the buffer's capacity in this variable and leaves the number of bytes
    // written in it.
    uLongf produced = length;
    const int rc = uncompress(body->data(), &produced, data + 16, static_cast<uLong>(size - 16));
    // A stream too long for the buffer fails in zlib itself; one that ends early can succeed there
    // and is caught by the length comparison.
    if (rc != Z_OK || produced != length) {
        *error = "ccz: damaged zlib stream";
        // No partly filled body is left behind on failure.
        body->clear();
        return false;
    }
    return true;
}

bool isPvrData(const unsigned char* data, size_t size) {
    // Both header versions take 52 bytes, so a shorter input can be neither.
    if (!data || size < 52) return false;
    if (le32(data) == 0x03525650u) return true;   // "PVR\3"
    return std::memcmp(data + 44, "PVR!", 4) == 0;  // version 2 tag
}

bool decodePvr(const unsigned char* data, size_t size, DecodedImage* out) {
    if (!isPvrData(data, size)) {
        out->error = "pvr: no PVR header";
        return false;
    }
    if (le32(data) == 0x03525650u) {
        const std::uint32_t flags = le32(data + 4);
        const std::uint32_t names = le32(data + 8);
        const std::uint32_t bits = le32(data + 12);
        const std::uint32_t height = le32(data + 24);
        const std::uint32_t width = le32(data + 28);
        const std::uint32_t metaSize = le32(data + 48);
        // size is at least 52 after isPvrData, so the subtraction cannot wrap around. Comparing
        // this way also avoids adding to an unchecked metaSize.
        if (metaSize > size - 52) {
            out->error = "pvr: metadata runs past the end";
            return false;
        }
        // Pixels start after the metadata: with 15 bytes of it, at offset 67.
        const size_t offset = 52 + static_cast<size_t>(metaSize);
        // Bit 0x02 of the flags marks colours already multiplied by alpha.
        return unpack(layoutV3(names, bits), width, height, data + offset, size - offset, (flags & 0x02) != 0, out);
    }
    const std::uint32_t headerLength = le32(data);
    const std::uint32_t height = le32(data + 4);
    const std::uint32_t width = le32(data + 8);
    const std::uint32_t format = le32(data + 16);
    if (headerLength != 52) {
        out->error = "pvr: bad version 2 header length";
        return false;
    }
    // Version 2 images are always reported as not premultiplied.
    return unpack(layoutV2(format), width, height, data + 52, size - 52, false, out);
}

}  // namespace cocos2d
