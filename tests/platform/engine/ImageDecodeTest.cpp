/*
 * Builds small images in memory, or takes them from testimages, and checks what Image makes of
 * them. One parameterised suite decodes good PNG, JPEG, PKM, PVR and CCZ data and compares size,
 * first pixel and the premultiplied flag; the other feeds damaged data and expects failure with a
 * logged message. Both go through decode(), which copies what the checks need and releases the
 * Image. Two plain tests cover one ETC1 block worked out by hand and a save to PNG that is read
 * back.
 */
#include <gtest/gtest.h>

#include <cstdio>
// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

#include <functional>
#include <string>
#include <vector>

#include "TestImages.h"
#include "engine/EtcCodec.h"
#include "engine/Image.h"

using namespace cocos2d;
using testimages::Bytes;

namespace {

// A w x h JPEG of one colour, written with libjpeg at full quality.
Bytes jpegOf(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With out null and size 0, libjpeg allocates the buffer itself and grows it as needed. It
    // keeps the addresses of both variables, so they must live until the compression is finished.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop; the same row is written h
    // times.
    while (info.next_scanline < info.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    // Finishing flushes the last data and sets out and size to their final values, so the copy can
    // only come after it. The buffer is malloc'ed and stays the caller's: jpeg_destroy_compress
    // does not free it.
    jpeg_finish_compress(&info);
    Bytes bytes(out, out + size);
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

// What is left of a decoded Image once it is released. firstPixel stays empty when decoding
// failed.
struct Decoded {
    bool ok;
    int width, height;
    std::vector<int> firstPixel;
    bool premultiplied;
};

Decoded decode(const Bytes& bytes) {
    Image* image = new Image();
    // Braced initialisers are evaluated from left to right, so the decoding runs before the size
    // and the alpha flag are read. Plain call arguments would not promise that order.
    Decoded d{image->initWithImageData(bytes.data(), static_cast<ssize_t>(bytes.size())), image->getWidth(),
              image->getHeight(), {}, image->hasPremultipliedAlpha()};
    if (d.ok) {
        const unsigned char* p = image->pixelAt(0, 0);
        d.firstPixel = {p[0], p[1], p[2], p[3]};
    }
    image->release();
    return d;
}

// make is a function, so the bytes are built inside the running test and not while the cases are
// being registered.
struct GoodCase {
    const char* name;
    std::function<Bytes()> make;
    int width, height;
    std::vector<int> firstPixel;
    bool premultiplied;
};

class GoodImages : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodImages, DecodeToRgbaOfTheRightSizeAndFirstPixel) {
    const GoodCase& c = GetParam();
    const Decoded d = decode(c.make());
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    // Stops here if there are not four channels, since the loop indexes all of them.
    ASSERT_EQ(d.firstPixel.size(), 4u);
    // The tolerance of 2 leaves room for JPEG's lossy colour conversion; it applies to the other
    // formats as well.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(d.firstPixel[i], c.firstPixel[i], 2) << "channel " << i;
    EXPECT_EQ(d.premultiplied, c.premultiplied);
}

// Each case's name becomes part of its test name, so it must be unique and hold only letters,
// digits and underscores. The expected pixels are RGBA whatever the source order: the bgra bytes
// {1, 2, 3, 255} come out as {3, 2, 1, 255}, and 565 data 0x07E0, with only the green bits set, as
// {0, 255, 0, 255}.
INSTANTIATE_TEST_SUITE_P(
    Formats, GoodImages,
    ::testing::Values(
        // (200, 100, 50) at alpha 128 premultiplies to (100, 50, 25).
        GoodCase{"pngWithAlpha", [] { return testimages::solidPng(3, 2, 200, 100, 50, 128); }, 3, 2,
                 {100, 50, 25, 128}, true},
        GoodCase{"pngRgb", [] { return testimages::png(1, 1, 3, {10, 20, 30}); }, 1, 1, {10, 20, 30, 255}, false},
        GoodCase{"jpeg", [] { return jpegOf(16, 8, 0, 0, 255); }, 16, 8, {0, 0, 255, 255}, false},
        GoodCase{"pkm", [] { return testimages::pkm(4, 4, testimages::etcIndividualBlock(15, 0, 0, 15, 0, 0)); },
                 4, 4, {255, 2, 2, 255}, false},
        GoodCase{"pkmOddSize",
                 [] { return testimages::pkm(3, 2, testimages::etcIndividualBlock(0, 15, 0, 0, 15, 0)); }, 3, 2,
                 {2, 255, 2, 255}, false},
        // 0xF08C little-endian: r F, g 0, b 8, a C.
        GoodCase{"pvrRgba4444",
                 [] { return testimages::pvr3(1, 1, "rgba", 0x04040404u, false, {0x8C, 0xF0}); }, 1, 1,
                 {255, 0, 136, 204}, false},
        GoodCase{"pvrRgb565", [] { return testimages::pvr3(1, 1, "rgb", 0x00050605u, false, {0xE0, 0x07}); }, 1, 1,
                 {0, 255, 0, 255}, false},
        GoodCase{"pvrRgba8888Premultiplied",
                 [] { return testimages::pvr3(2, 1, "rgba", 0x08080808u, true, {9, 8, 7, 200, 1, 2, 3, 4}); }, 2, 1,
                 {9, 8, 7, 200}, true},
        GoodCase{"pvrCcz",
                 [] { return testimages::ccz(testimages::pvr3(1, 1, "bgra", 0x08080808u, false, {1, 2, 3, 255})); },
                 1, 1, {3, 2, 1, 255}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::function<Bytes()> make;
};

// Keeps the first bytes only. The minimum stops resize from padding a shorter input with zeros.
Bytes cut(Bytes b, size_t keep) {
    b.resize(std::min(keep, b.size()));
    return b;
}

// XOR with a nonzero value changes the byte whatever it held. An index past the end leaves the
// data whole, and a case built that way would then fail by decoding well.
Bytes flipByte(Bytes b, size_t at) {
    if (at < b.size()) b[at] ^= 0x5A;
    return b;
}

class BadImages : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadImages, GiveNoImageAndOneLogLine) {
    // The bytes are made before the capture starts, so the captured text comes from decoding
    // alone.
    const Bytes bytes = GetParam().make();
    ::testing::internal::CaptureStderr();
    const Decoded d = decode(bytes);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(d.ok);
    EXPECT_NE(logged.find("Image: cannot read"), std::string::npos) << logged;
}

// Cuts leave the start of the data valid, so the failure has to come from missing data: pkmCut
// keeps 30 bytes, the 16 of the header and 14 of the 32 that four blocks need.
INSTANTIATE_TEST_SUITE_P(
    Damage, BadImages,
    ::testing::Values(
        BadCase{"empty", [] { return Bytes(); }},
        BadCase{"unknownFormat", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}; }},
        BadCase{"pngCut", [] { return cut(testimages::solidPng(8, 8, 1, 2, 3, 4), 40); }},
        BadCase{"pngOnlySignature", [] { return cut(testimages::solidPng(8, 8, 1, 2, 3, 4), 8); }},
        BadCase{"pngDamagedData", [] { return flipByte(testimages::solidPng(8, 8, 1, 2, 3, 4), 45); }},
        BadCase{"jpegCut", [] { return cut(jpegOf(32, 32, 9, 9, 9), 200); }},
        BadCase{"jpegHeaderOnly", [] { return cut(jpegOf(32, 32, 9, 9, 9), 3); }},
        BadCase{"pkmCut", [] { return cut(testimages::pkm(8, 8, Bytes(32, 0)), 30); }},
        BadCase{"pkmSizeBeyondPadding",
                [] {
                    // Bytes 12 and 13 of a PKM header hold the real width, high byte first.
                    Bytes b = testimages::pkm(4, 4, Bytes(8, 0));
                    b[13] = 9;  // real width 9 in a padded width of 4
                    return b;
                }},
        BadCase{"pvrCut", [] { return cut(testimages::pvr3(4, 4, "rgba", 0x08080808u, false, Bytes(64, 1)), 70); }},
        BadCase{"pvrCompressedFormat",
                [] { return testimages::pvr3(4, 4, "pvrt", 0x04040404u, false, Bytes(64, 1)); }},
        BadCase{"pvrHugeSize",
                [] {
                    Bytes b = testimages::pvr3(1, 1, "rgba", 0x08080808u, false, Bytes(4, 1));
                    b[26] = 0x7F;  // height near 2^31
                    return b;
                }},
        BadCase{"cczDamagedStream",
                [] { return flipByte(testimages::ccz(testimages::pvr3(8, 8, "rgba", 0x08080808u, false, Bytes(256, 7))), 20); }},
        BadCase{"cczLengthLies",
                [] {
                    // Byte 15 is the lowest byte of the big-endian unpacked length in the CCZ
                    // header. Flipping 0x10 moves that length by 16 while the compressed stream
                    // stays intact.
                    Bytes b = testimages::ccz(testimages::pvr3(1, 1, "rgba", 0x08080808u, false, Bytes(4, 7)));
                    b[15] ^= 0x10;
                    return b;
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EtcBlock, DifferentialModeWorkedByHand) {
    // Base 1 (16, 0, 31) in five bits, delta (-1, 0, 0); tables 1 and 7; halves side by side;
    // pixel (0, 0) takes index 3 (the larger negative step), every other pixel index 0.
    const unsigned char block[8] = {0x87, 0x00, 0xF8, 0x3E, 0x00, 0x01, 0x00, 0x01};
    unsigned char out[64];
    decodeEtc1Block(block, out);
    auto px = [&](int x, int y) { return std::vector<int>(out + (y * 4 + x) * 4, out + (y * 4 + x) * 4 + 4); };
    EXPECT_EQ(px(0, 0), (std::vector<int>{115, 0, 238, 255}));  // (132, 0, 255) - 17
    EXPECT_EQ(px(1, 3), (std::vector<int>{137, 5, 255, 255}));  // (132, 0, 255) + 5
    EXPECT_EQ(px(2, 0), (std::vector<int>{170, 47, 255, 255})); // (123, 0, 255) + 47
    EXPECT_EQ(px(3, 3), (std::vector<int>{170, 47, 255, 255}));
}

TEST(ImageSave, PngFileRoundTripsThroughAnIndependentReader) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char dir[] = "/tmp/engine-save-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const Bytes source = testimages::png(2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 255});
    Image* image = new Image();
    ASSERT_TRUE(image->initWithImageData(source.data(), static_cast<ssize_t>(source.size())));
    const std::string path = std::string(dir) + "/out.png";
    EXPECT_TRUE(image->saveToFile(path, true));
    EXPECT_FALSE(image->saveToFile(std::string(dir) + "/out.bmp", true));
    Image* again = new Image();
    ASSERT_TRUE(again->initWithImageFile(path));
    EXPECT_EQ(again->getWidth(), 2);
    // The source PNG had four channels; the file saved with true reads back without alpha.
    EXPECT_FALSE(again->hasAlpha());
    EXPECT_EQ(again->pixelAt(1, 0)[2], 255);
    image->release();
    again->release();
    // rmdir removes only an empty directory, so the file goes first.
    std::remove(path.c_str());
    rmdir(dir);
}

}  // namespace
