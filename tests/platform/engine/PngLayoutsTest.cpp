// The PNG reader against files libpng's own writer made, one colour layout each: every pixel
// must come out as premultiplied RGBA, worked out by hand.
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/PngCodec.h"

namespace {

using Bytes = std::vector<unsigned char>;

// One picture described the way libpng's writer takes it. An empty palette or transparency list
// means that chunk is not written.
struct Layout {
    int width;
    int height;
    int depth;
    int colour;
    bool interlaced;
    Bytes rows;  // packed rows as the file holds them, no filter byte
    std::vector<png_color> palette;
    Bytes transparency;  // palette alphas
};

// libpng hands the file over in pieces, so each call adds to the end. The io pointer is the vector
// that written() registered.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Encodes the layout into memory and returns the file's bytes, or an empty vector when libpng
// reports an error.
Bytes written(const Layout& l) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng signals errors by jumping back here, where setjmp then returns non-zero. The jump
    // point must be set before the first call that can fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Bytes();
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, l.width, l.height, l.depth, l.colour,
                 l.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes the chunks that
    // precede the pixels.
    if (!l.palette.empty()) png_set_PLTE(png, info, l.palette.data(), static_cast<int>(l.palette.size()));
    if (!l.transparency.empty())
        png_set_tRNS(png, info, l.transparency.data(), static_cast<int>(l.transparency.size()), nullptr);
    png_write_info(png, info);
    // All rows have equal length, so the total must divide evenly by the height: the 9 x 9 RGB
    // picture has 243 bytes, 27 a row. Three 4-bit pixels take 2 bytes, the last nibble being
    // padding.
    const size_t stride = l.rows.size() / l.height;
    std::vector<png_bytep> rows;
    for (int y = 0; y < l.height; ++y) rows.push_back(const_cast<png_bytep>(l.rows.data() + y * stride));
    // png_write_image runs all the interlace passes itself, so the rows are given once, in plain
    // order.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

struct PngCase {
    const char* name;
    Layout layout;
    Bytes rgba;  // every pixel, premultiplied
    bool hasAlpha;
};

// A 9 x 9 picture of distinct colours, written interlaced: each of the seven passes puts its own
// pixels in place.
Layout interlacedRgb() {
    // The third channel, x * 9 + y, runs from 0 to 80 and differs for every pixel, so a pixel put
    // in the wrong place cannot go unnoticed. The largest value, 8 * 28 = 224, still fits a byte.
    Layout l{9, 9, 8, PNG_COLOR_TYPE_RGB, true, {}, {}, {}};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) l.rows.insert(l.rows.end(), {Bytes::value_type(x * 28), Bytes::value_type(y * 28),
                                                                 Bytes::value_type(x * 9 + y)});
    return l;
}

// Same formulas as the source rows, plus alpha 255. Full alpha leaves the colours unchanged when
// premultiplied.
Bytes interlacedRgba() {
    Bytes out;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            out.insert(out.end(),
                       {Bytes::value_type(x * 28), Bytes::value_type(y * 28), Bytes::value_type(x * 9 + y), 255});
    return out;
}

class PngLayouts : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngLayouts, EveryPixelComesOutAsPremultipliedRgba) {
    const PngCase& c = GetParam();
    const Bytes file = written(c.layout);
    ASSERT_FALSE(file.empty());
    cocos2d::DecodedImage decoded;
    ASSERT_TRUE(cocos2d::decodePng(file.data(), file.size(), &decoded)) << decoded.error;
    EXPECT_EQ(decoded.width, c.layout.width);
    EXPECT_EQ(decoded.height, c.layout.height);
    EXPECT_EQ(decoded.hasAlpha, c.hasAlpha);
    // Opaque layouts are expected to be reported as not premultiplied, though their pixels would
    // be the same either way.
    EXPECT_EQ(decoded.premultiplied, c.hasAlpha);
    // Stops here on a size mismatch, since the loop below indexes both vectors by one length.
    ASSERT_EQ(decoded.rgba.size(), c.rgba.size());
    for (size_t i = 0; i < c.rgba.size(); ++i)
        EXPECT_EQ(int(decoded.rgba[i]), int(c.rgba[i])) << "pixel " << i / 4 << " channel " << i % 4;
}

// In the 4-bit palette case, red at alpha 128 becomes (128, 0, 0, 128) and blue at alpha 0
// vanishes. The opaque palette case lists index 1 first, so its pixels come out in the reverse of
// palette order. In the 16-bit case each channel takes two bytes, and 0xFFFF comes down to 255.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PngLayouts,
    ::testing::Values(
        PngCase{"grey8", {2, 1, 8, PNG_COLOR_TYPE_GRAY, false, {0, 200}, {}, {}},
                {0, 0, 0, 255, 200, 200, 200, 255}, false},
        // Bits 1 0 1 from the top of the byte.
        PngCase{"grey1", {3, 1, 1, PNG_COLOR_TYPE_GRAY, false, {0xA0}, {}, {}},
                {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}, false},
        // 200 at alpha 128: 25,727 / 255 = 100; nothing shows through alpha 0.
        PngCase{"greyAlpha", {2, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, false, {200, 128, 50, 0}, {}, {}},
                {100, 100, 100, 128, 0, 0, 0, 0}, true},
        // Indices 0, 1, 2 in nibbles; the first two entries have alphas, the third none (opaque).
        PngCase{"palette4WithTransparency",
                {3, 1, 4, PNG_COLOR_TYPE_PALETTE, false, {0x01, 0x20}, {{255, 0, 0}, {0, 0, 255}, {10, 20, 30}},
                 {128, 0}},
                {128, 0, 0, 128, 0, 0, 0, 0, 10, 20, 30, 255}, true},
        PngCase{"paletteOpaque",
                {2, 1, 8, PNG_COLOR_TYPE_PALETTE, false, {1, 0}, {{1, 2, 3}, {250, 251, 252}}, {}},
                {250, 251, 252, 255, 1, 2, 3, 255}, false},
        PngCase{"rgb16",
                {2, 1, 16, PNG_COLOR_TYPE_RGB, false, {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}, {}, {}},
                {255, 0, 255, 255, 0, 255, 0, 255}, false},
        PngCase{"interlaced", interlacedRgb(), interlacedRgba(), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
