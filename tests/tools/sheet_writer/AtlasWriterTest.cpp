/*
 * Checks the sheet writer by its output: files are written into a temporary folder, decoded again
 * with the engine's own image and plist readers, and compared pixel by pixel. One fixture packs
 * two small sheets into a shared atlas and keeps the places the writer reports, indexed by sheet
 * and then by frame in the order given. Its tests hold the atlas against expected colours and
 * against each sheet written alone. The remaining tests cover the JSON descriptions, which are
 * read or refused with a reason, and the captions drawn into frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// The tool-data writer has a header of the same name.
#include "../tools/sheet_writer/SheetWriter.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "platform/engine/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Rgba = std::array<int, 4>;

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kRed{220, 0, 0, 255};
constexpr Rgba kGreen{0, 200, 0, 255};
// Also the colour of D's border, so the pixels beside D's outer edges are expected in this blue
// and not in its yellow.
constexpr Rgba kBlue{0, 0, 230, 255};
constexpr Rgba kYellow{240, 240, 0, 255};

sheet::Frame solid(const char* name, int w, int h, Rgba c) {
    sheet::Frame f;
    f.name = name;
    f.width = w;
    f.height = h;
    // The components are ints so that they compare directly with decoded pixels; they must lie
    // within 0 to 255 to survive the narrowing.
    for (int i = 0; i < 4; ++i) f.color[static_cast<size_t>(i)] = static_cast<unsigned char>(c[static_cast<size_t>(i)]);
    return f;
}

// A decoded picture (every pixel of these is opaque or clear, so premultiplying changes none).
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    Rgba at(int x, int y) const {
        // Rows follow each other without padding, four bytes a pixel: in a picture 9 wide, (4, 1)
        // starts at byte (1 * 9 + 4) * 4 = 52. There is no range check, so callers stay inside the
        // picture.
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

Picture read(const std::string& path) {
    cocos2d::Image image;
    Picture p;
    // A file that cannot be decoded gives a picture of width 0 with no pixels, so callers check
    // the size before they use at().
    if (!image.initWithImageFile(path)) return p;
    p.width = image.getWidth();
    p.height = image.getHeight();
    p.rgba.assign(image.getData(), image.getData() + image.getDataLen());
    return p;
}

struct Rect {
    // The position starts at -1, which no valid frame has, so a rectangle that was not parsed
    // fails the checks for a place of at least 1.
    int x = -1, y = -1, w = 0, h = 0;
};

struct FrameList {
    std::string picture;
    std::map<std::string, Rect> frames;
};

// A list without "metadata" or "frames" leaves that part empty for the test to notice; a missing
// key inside either of them throws from at().
FrameList readList(const std::string& path) {
    FrameList list;
    const cocos2d::ValueMap plist = cocos2d::FileUtils::getInstance()->getValueMapFromFile(path);
    const auto meta = plist.find("metadata");
    if (meta != plist.end()) list.picture = meta->second.asValueMap().at("textureFileName").asString();
    const auto frames = plist.find("frames");
    if (frames == plist.end()) return list;
    for (const auto& [name, value] : frames->second.asValueMap()) {
        Rect r;
        // Reads text such as "{{1,1},{4,4}}" into x, y, width and height. Scanning stops at the
        // first mismatch, and the fields after it keep their defaults.
        std::sscanf(value.asValueMap().at("frame").asString().c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h);
        list.frames[name] = r;
    }
    return list;
}

// A bilinear sample at (u, v) in texels, the picture's edge pixels read past its edge, each
// channel rounded: what the GL's linear filter with clamping to the edge reads.
Rgba bilinear(const Picture& p, int ox, int oy, double u, double v) {
    // Pixel centres lie at half texels. At u = 0.5 the sample is pixel 0 alone; at u = 0 it is x =
    // -0.5, half of pixel -1 and half of pixel 0.
    const double x = ox + u - 0.5, y = oy + v - 0.5;
    // Floor and not a plain cast, which rounds towards zero: -0.5 must give pixel -1 with a
    // fraction of 0.5, not pixel 0 with a fraction of -0.5.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const auto px = [&](int cx, int cy) {
        // Clamping repeats the picture's edge pixels, so a sample just outside the picture reads
        // the edge's own colour.
        return p.at(std::min(std::max(cx, 0), p.width - 1), std::min(std::max(cy, 0), p.height - 1));
    };
    Rgba out{};
    for (size_t c = 0; c < 4; ++c) {
        const double top = px(x0, y0)[c] * (1 - fx) + px(x0 + 1, y0)[c] * fx;
        const double bottom = px(x0, y0 + 1)[c] * (1 - fx) + px(x0 + 1, y0 + 1)[c] * fx;
        out[c] = static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
    }
    return out;
}

class AtlasWriterTest : public ::testing::Test {
protected:
    // "first": A (4 x 4) and B (4 x 4) side by side, its picture 9 x 4; "second": C (3 x 2)
    // alone, and D (5 x 6) with a border one pixel wide.
    void SetUp() override {
        sheet::Frame d = solid("D.png", 5, 6, kYellow);
        d.borderWidth = 1;
        d.borderColor = {0, 0, 230, 255};
        // The order here sets the indexes of places_: [0][1] is B and [1][1] is D.
        sheets_ = {{"first", {solid("A.png", 4, 4, kRed), solid("B.png", 4, 4, kGreen)}},
                   {"second", {solid("C.png", 3, 2, kBlue), d}}};
        // One call writes the picture and a frame list for each sheet into the same folder, and
        // fills places_, which the tests below rely on.
        ASSERT_TRUE(sheet::writeAtlas(sheets_, at("Atlas.png"), dir_.path(), places_, error_)) << error_;
        atlas_ = read(at("Atlas.png"));
        ASSERT_GT(atlas_.width, 0);
    }
    std::string at(const std::string& name) const { return dir_.path() + "/" + name; }
    // Reads a pixel by its offset from the frame's top left corner, so -1 is the ring's left
    // column or top row, and the frame's width or height its right column or bottom row.
    Rgba ring(size_t sheetIndex, size_t frame, int lx, int ly) const {
        const sheet::AtlasPlace& p = places_[sheetIndex][frame];
        return atlas_.at(p.x + lx, p.y + ly);
    }

    TempDir dir_;
    std::vector<sheet::AtlasSheet> sheets_;
    std::vector<std::vector<sheet::AtlasPlace>> places_;
    Picture atlas_;
    std::string error_;
};

TEST_F(AtlasWriterTest, EachSheetsFrameListNamesTheAtlasAndFindsItsFramesPixels) {
    struct Case {
        const char* list;
        const char* frame;
        int w, h;
        Rgba inside;
    };
    const Case cases[] = {{"first.plist", "A.png", 4, 4, kRed},
                          {"first.plist", "B.png", 4, 4, kGreen},
                          {"second.plist", "C.png", 3, 2, kBlue},
                          {"second.plist", "D.png", 5, 6, kYellow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const FrameList list = readList(at(c.list));
        EXPECT_EQ(list.picture, "Atlas.png");
        ASSERT_EQ(list.frames.count(c.frame), 1u);
        const Rect r = list.frames.at(c.frame);
        EXPECT_EQ(r.w, c.w);
        EXPECT_EQ(r.h, c.h);
        // From here on, the frame must leave a pixel free on all four sides for its ring: one 4
        // wide at x = 1 needs an atlas at least 6 wide.
        ASSERT_GE(r.x, 1);
        ASSERT_GE(r.y, 1);
        ASSERT_LE(r.x + r.w + 1, atlas_.width);
        ASSERT_LE(r.y + r.h + 1, atlas_.height);
        const bool bordered = std::string(c.frame) == "D.png";
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                // In D, 5 x 6 with a border of one pixel, 18 pixels are edge and blue, and the
                // inner 3 x 4 are yellow.
                const bool edge = x == 0 || y == 0 || x == r.w - 1 || y == r.h - 1;
                EXPECT_EQ(atlas_.at(r.x + x, r.y + y), bordered && edge ? kBlue : c.inside) << x << "," << y;
            }
    }
    // The list holds its own sheet's two frames, not all four that share the atlas.
    EXPECT_EQ(readList(at("first.plist")).frames.size(), 2u);
}

// In "first", A began the picture (its left, top and bottom edges were the picture's) and B
// ended it (its right, top and bottom): there the ring repeats the edge; between them was the
// clear gap, which the ring keeps. C and D shared the picture's top, C ended above D's bottom.
TEST_F(AtlasWriterTest, TheRingHoldsWhatTheSheetsOwnPictureHadBesideEachEdge) {
    struct Case {
        const char* name;
        size_t sheetIndex, frame;
        int lx, ly;
        Rgba expected;
    };
    // Read each offset as a place in the sheet's own picture, clamped to its edge. A right of (4,
    // 1) is the gap column 4 of the 9 x 4 picture, so clear. A top-right of (4, -1) is clamped up
    // into that same column and is clear too. B bottom-right is clamped to B's own corner, so
    // green. C bottom is clear because the picture goes on below C.
    const Case cases[] = {
        {"A left", 0, 0, -1, 2, kRed},     {"A top", 0, 0, 1, -1, kRed},     {"A bottom", 0, 0, 2, 4, kRed},
        {"A right", 0, 0, 4, 1, kClear},   {"A top-right", 0, 0, 4, -1, kClear},
        {"A top-left", 0, 0, -1, -1, kRed}, {"B left", 0, 1, -1, 1, kClear}, {"B right", 0, 1, 4, 2, kGreen},
        {"B bottom-right", 0, 1, 4, 4, kGreen}, {"C left", 1, 0, -1, 0, kBlue}, {"C right", 1, 0, 3, 1, kClear},
        {"C bottom", 1, 0, 1, 2, kClear},  {"C top", 1, 0, 1, -1, kBlue},     {"D left", 1, 1, -1, 3, kClear},
        {"D right", 1, 1, 5, 3, kBlue},    {"D bottom", 1, 1, 2, 6, kBlue},   {"D top", 1, 1, 2, -1, kBlue},
    };
    for (const Case& c : cases) EXPECT_EQ(ring(c.sheetIndex, c.frame, c.lx, c.ly), c.expected) << c.name;
}

// Whatever a bilinear sample within half a texel of a frame reads in the sheet's own picture,
// it reads in the atlas: a picture drawn scaled or between pixels stays the same.
TEST_F(AtlasWriterTest, ABilinearSampleBesideAFrameReadsAsInItsOwnSheet) {
    for (size_t s = 0; s < sheets_.size(); ++s) {
        const std::string own = at(sheets_[s].name + "-own.png");
        // Writes the sheet by itself, giving the picture that the atlas has to match.
        ASSERT_TRUE(sheet::writeSheet(sheets_[s].frames, own, at(sheets_[s].name + "-own.plist"), error_)) << error_;
        const Picture alone = read(own);
        const FrameList ownList = readList(at(sheets_[s].name + "-own.plist"));
        for (size_t f = 0; f < sheets_[s].frames.size(); ++f) {
            const sheet::Frame& frame = sheets_[s].frames[f];
            const Rect r = ownList.frames.at(frame.name);
            // At -0.5 the sample falls exactly on the pixel before the frame, and at height + 0.5
            // exactly on the one after it, with no weight on a pixel further out; a ring one pixel
            // wide is therefore enough. Steps of 0.25 are exact in binary, so the last value is
            // reached.
            for (double v = -0.5; v <= frame.height + 0.5; v += 0.25)
                for (double u = -0.5; u <= frame.width + 0.5; u += 0.25)
                    ASSERT_EQ(bilinear(atlas_, places_[s][f].x, places_[s][f].y, u, v), bilinear(alone, r.x, r.y, u, v))
                        << frame.name << " at " << u << ", " << v;
        }
    }
}

TEST_F(AtlasWriterTest, NoFrameWithItsRingOverlapsAnother) {
    std::vector<Rect> cells;
    for (size_t s = 0; s < sheets_.size(); ++s)
        for (size_t f = 0; f < sheets_[s].frames.size(); ++f)
            cells.push_back({places_[s][f].x - 1, places_[s][f].y - 1, sheets_[s].frames[f].width + 2,
                             sheets_[s].frames[f].height + 2});
    // Compares each pair once, six pairs for the four frames.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) {
            const Rect& a = cells[i];
            const Rect& b = cells[j];
            // Two cells are apart when one ends at or before the other's start on either axis.
            // Touching is allowed, so rings may lie side by side but not share a pixel.
            EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y) << i << " " << j;
        }
}

TEST_F(AtlasWriterTest, ALinkedSheetsPictureIsALinkToTheAtlas) {
    ASSERT_TRUE(sheet::linkPictures({"first"}, dir_.path(), "Atlas.png", error_)) << error_;
    // The link holds the bare file name, not a full path, so it still resolves when the whole
    // folder is moved.
    EXPECT_EQ(fs::read_symlink(at("first.png")), fs::path("Atlas.png"));
    EXPECT_TRUE(fs::equivalent(at("first.png"), at("Atlas.png")));
    // The second call finds the link already there. Creating a symbolic link over an existing name
    // fails by itself, so the writer has to cope with a repeated build.
    ASSERT_TRUE(sheet::linkPictures({"first"}, dir_.path(), "Atlas.png", error_)) << error_;  // written again
    EXPECT_TRUE(fs::equivalent(at("first.png"), at("Atlas.png")));
}

TEST(AtlasWriter, AnAtlasPastItsHeightIsRefused) {
    TempDir dir;
    std::vector<sheet::AtlasSheet> sheets{{"tall", {}}};
    // Stacked, the five frames are 5000 pixels high before their rings are added.
    for (int i = 0; i < 5; ++i)
        sheets[0].frames.push_back(solid(("f" + std::to_string(i)).c_str(), 1024, 1000, kRed));
    std::vector<std::vector<sheet::AtlasPlace>> places;
    std::string error;
    EXPECT_FALSE(sheet::writeAtlas(sheets, dir.path() + "/Tall.png", dir.path(), places, error));
    EXPECT_NE(error.find("pixels high"), std::string::npos) << error;
    // A refusal leaves no picture behind that a later step could take for a finished atlas.
    EXPECT_FALSE(fs::exists(dir.path() + "/Tall.png"));
}

struct DescriptionCase {
    const char* name;
    const char* json;
    bool ok;
    // A part of the expected error text, used when ok is false.
    const char* reason;
};

class AtlasDescriptions : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(AtlasDescriptions, AreReadOrRefusedWithTheirReason) {
    const DescriptionCase& c = GetParam();
    sheet::AtlasDescription d;
    // Filled beforehand, so the test can tell that an accepted description replaces the content
    // and a refused one leaves it untouched.
    d.sheets = {"kept"};
    std::string error;
    EXPECT_EQ(sheet::parseAtlasDescription(c.json, d, error), c.ok);
    if (c.ok) {
        EXPECT_EQ(d.sheets, (std::vector<std::string>{"CityPic", "8110"}));
        // The case named "linked" is the one accepted case that lists a linked sheet; the other
        // must leave that list empty.
        EXPECT_EQ(d.linked.size(), std::string(c.name) == "linked" ? 1u : 0u);
    } else {
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(d.sheets, std::vector<std::string>{"kept"});
    }
}

// The last argument turns a case's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Atlas, AtlasDescriptions,
    ::testing::Values(DescriptionCase{"plain", R"({"sheets": ["CityPic", "8110"]})", true, ""},
                      DescriptionCase{"linked", R"({"sheets": ["CityPic", "8110"], "linked": ["8110"]})", true, ""},
                      DescriptionCase{"notJson", "sheets", false, "not an object"},
                      DescriptionCase{"noSheets", R"({"linked": []})", false, "not an object"},
                      DescriptionCase{"nameNotText", R"({"sheets": [1]})", false, "not an object"},
                      DescriptionCase{"twice", R"({"sheets": ["a", "a"]})", false, "named twice"},
                      DescriptionCase{"linkedNotPacked", R"({"sheets": ["a"], "linked": ["b"]})", false,
                                      "linked sheet b is not packed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A captioned frame: its word in white over its colour in the middle, the colour alone at its
// edges; the same frame without a caption holds no white.
struct CaptionCase {
    const char* name;
    const char* caption;
    int width, height;
};

// GoogleTest finds this by the type's namespace and prints the case's name. Without it the struct
// would be printed as raw bytes, pointers included, which can change from run to run.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class FrameCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(FrameCaptions, AreWrittenInWhiteAcrossTheFramesMiddle) {
    const CaptionCase& c = GetParam();
    TempDir dir;
    std::string error;
    // The caption is put between the quotes as it is, so a case must not use a quote or a
    // backslash in it.
    const std::string json = std::string(R"({"frames": [{"name": "Go.png", "size": [)") + std::to_string(c.width) + ", " +
                             std::to_string(c.height) + R"(], "color": [240, 110, 40, 255], "caption": ")" + c.caption + "\"}]}";
    std::vector<sheet::Frame> frames;
    ASSERT_TRUE(sheet::parseDescription(json, frames, error)) << error;
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].caption, c.caption);
    ASSERT_TRUE(sheet::writeImage(frames[0], dir.path() + "/Go.png", error)) << error;
    // The same frame with its caption emptied shows that the white pixels come from the word and
    // not from the ground.
    sheet::Frame plain = frames[0];
    plain.caption.clear();
    ASSERT_TRUE(sheet::writeImage(plain, dir.path() + "/Plain.png", error)) << error;
    const Picture captioned = read(dir.path() + "/Go.png"), bare = read(dir.path() + "/Plain.png");
    ASSERT_EQ(captioned.width, c.width);
    ASSERT_EQ(captioned.height, c.height);
    // Green above 200 comes only from the white of the word over this orange.
    auto whiteIn = [](const Picture& p, int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += p.at(x, y)[1] > 200 ? 1 : 0;
        return n;
    };
    EXPECT_GT(whiteIn(captioned, 0, c.width, 0, c.height), 20);
    // The outer two rows on both sides must stay free, so a word that is too tall for the frame
    // fails here.
    EXPECT_EQ(whiteIn(captioned, 0, c.width, 0, 2) + whiteIn(captioned, 0, c.width, c.height - 2, c.height), 0)
        << "top and bottom rows";
    // The eight letters of the long word have 80 pixels. With two columns kept free on both sides
    // 76 remain, at most 9.5 a letter, so the word must be shrunk to pass.
    EXPECT_EQ(whiteIn(captioned, 0, 2, 0, c.height) + whiteIn(captioned, c.width - 2, c.width, 0, c.height), 0)
        << "left and right columns";
    // White in both halves shows a word spread across the middle, not one pushed to a side or cut
    // off.
    EXPECT_GT(whiteIn(captioned, 0, c.width / 2, 0, c.height), 0) << "the word's left half";
    EXPECT_GT(whiteIn(captioned, c.width / 2, c.width, 0, c.height), 0) << "the word's right half";
    EXPECT_EQ(whiteIn(bare, 0, c.width, 0, c.height), 0);
    EXPECT_EQ(captioned.at(0, 0), (Rgba{240, 110, 40, 255}));
}

// The two cases share the height of 44 and differ in what limits the letters: the short word has
// width to spare, the long one does not.
INSTANTIATE_TEST_SUITE_P(
    Sheets, FrameCaptions,
    ::testing::Values(CaptionCase{"shortWord", "前往", 140, 44}, CaptionCase{"longWordShrinksToTheWidth", "接受任务接受任务", 80, 44}),
    [](const auto& info) { return std::string(info.param.name); });

// A button drawn smaller than its place: the clear border around it stays clear of its word,
// which shrinks to the drawn part's width.
TEST(FrameCaptions, AWordKeepsInsideAClearBorder) {
    TempDir dir;
    std::string error;
    std::vector<sheet::Frame> frames;
    // The border takes 18 pixels from each side and is clear, so the drawn part is 60 x 34 within
    // the 96 x 70 picture.
    ASSERT_TRUE(sheet::parseDescription(R"({"frames": [{"name": "Icon.png", "size": [96, 70], "color": [240, 110, 40, 255],
        "border": [18, 0, 0, 0, 0], "caption": "交易所"}]})",
                                        frames, error))
        << error;
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_TRUE(sheet::writeImage(frames[0], dir.path() + "/Icon.png", error)) << error;
    const Picture icon = read(dir.path() + "/Icon.png");
    ASSERT_EQ(icon.width, 96);
    ASSERT_EQ(icon.height, 70);
    int inBorder = 0, white = 0, whiteLeft = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 96; ++x) {
            // The drawn part covers x 18 to 77 and y 18 to 51, as 96 - 18 = 78 and 70 - 18 = 52.
            const bool border = x < 18 || y < 18 || x >= 78 || y >= 52;
            const Rgba p = icon.at(x, y);
            // Even a faint trace counts, since the border must be fully clear; the caption's soft
            // letter edges may not reach into it either.
            if (border) inBorder += p[3] > 0 ? 1 : 0;
            if (!border && p[1] > 200) {
                ++white;
                // Column 48 is the middle of the picture and of the drawn part alike, so the two
                // halves can be compared.
                whiteLeft += x < 48 ? 1 : 0;
            }
        }
    EXPECT_EQ(inBorder, 0) << "letters drawn in the clear border";
    EXPECT_GT(white, 20);
    EXPECT_GT(whiteLeft, 0) << "the word's left half";
    // Fewer on the left than in total means that some white lies in the right half.
    EXPECT_LT(whiteLeft, white) << "the word's right half";
}

// A digit strip read as a char map of ten 28-point cells: each digit is drawn inside its own
// cell, in the middle of it, in the caption's colour on the clear ground.
TEST(FrameCaptions, ADigitStripHasEachDigitInTheMiddleOfItsCell) {
    TempDir dir;
    std::string error;
    std::vector<sheet::Frame> frames;
    // Ten cells over a width of 280 make 28 pixels each, the step the loops below use.
    ASSERT_TRUE(sheet::parseDescription(R"({"frames": [{"name": "Digits.png", "size": [280, 36], "color": [0, 0, 0, 0],
        "caption": "0123456789", "cells": 10, "captionColor": [250, 230, 60, 255]}]})",
                                        frames, error))
        << error;
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_TRUE(sheet::writeImage(frames[0], dir.path() + "/Digits.png", error)) << error;
    const Picture strip = read(dir.path() + "/Digits.png");
    ASSERT_EQ(strip.width, 280);
    for (int cell = 0; cell < 10; ++cell) {
        SCOPED_TRACE(cell);
        long inked = 0, sumX = 0;
        bool yellow = false;
        for (int y = 0; y < 36; ++y)
            for (int x = cell * 28; x < cell * 28 + 28; ++x) {
                const Rgba p = strip.at(x, y);
                // Faint pixels at a digit's soft edges are left out, so they neither count as ink
                // nor shift the mean.
                if (p[3] < 128) continue;
                ++inked;
                sumX += x;
                // One pixel close to the caption's colour (250, 230, 60) is enough; blended edge
                // pixels may differ from it.
                yellow = yellow || (p[0] > 200 && p[1] > 180 && p[2] < 120);
            }
        ASSERT_GT(inked, 10) << "no digit in the cell";
        // Half of the cell's 1008 pixels is 504; a filled cell would pass the lower bound but not
        // this one.
        EXPECT_LT(inked, 28 * 36 / 2) << "a block, not a digit";
        // The mean column of the ink stands for the digit's middle. Cell 3 covers columns 84 to
        // 111, so its mean must lie within 4 of 98.
        EXPECT_NEAR(static_cast<double>(sumX) / inked, cell * 28 + 14, 4) << "the digit's middle";
        EXPECT_TRUE(yellow);
        // A free first column keeps the digits apart: ink there would join the digit of the cell
        // before when a cell is cut out.
        for (int y = 0; y < 36; ++y) EXPECT_LT(strip.at(cell * 28, y)[3], 128) << "the cell's left edge, row " << y;
    }
}

TEST(FrameCaptions, CellsThatAreNotOneALetterAreRefused) {
    std::vector<sheet::Frame> frames;
    std::string error;
    // Three letters cannot fill ten cells one by one, and the refusal names the frame so that it
    // can be found in a long description.
    EXPECT_FALSE(sheet::parseDescription(R"({"frames": [{"name": "D.png", "size": [280, 36], "caption": "012", "cells": 10}]})",
                                         frames, error));
    EXPECT_NE(error.find("D.png has cells that are not one a letter of its caption"), std::string::npos) << error;
}

TEST(FrameCaptions, ACaptionThatIsNotTextIsRefused) {
    std::vector<sheet::Frame> frames;
    std::string error;
    EXPECT_FALSE(sheet::parseDescription(R"({"frames": [{"name": "Go.png", "size": [140, 44], "caption": 5}]})", frames, error));
    EXPECT_NE(error.find("Go.png has a caption that is not text"), std::string::npos) << error;
    // The refused frame is not handed over half read.
    EXPECT_TRUE(frames.empty());
}

}  // namespace
