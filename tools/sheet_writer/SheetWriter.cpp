/*
 * Paints flat coloured frames, with an optional border and caption, into RGBA buffers and saves
 * them as pictures with plist frame lists. The parse functions turn JSON into frames or an atlas
 * description and change their output only on success. writeSheet lays frames out with layoutRows
 * and paints them in place. writeAtlas packs the frames of several sheets into one picture, and
 * runs layoutRows again to give each frame the surroundings it has in its sheet's own picture.
 * Failures come back as false with a message in error.
 */
#include "SheetWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <rapidjson/document.h>

#include "engine/FontFreeType.h"
#include "engine/Image.h"

namespace sheet {
namespace {

namespace fs = std::filesystem;
using Json = rapidjson::Value;

// A frame at the side limit still fits a row by itself, and with a ring pixel on both sides, 1026,
// it fits the atlas width.
constexpr int kMaxSide = 1024;
constexpr int kRowWidth = 1024;
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasMaxHeight = 4096;

// Reads four channel values starting at index first, and the array must end right after them: a
// border [2, 255, 0, 0, 255] is read with first = 1. A refusal can leave out partly filled, so the
// caller has to drop it, as parseDescription does with its frame.
bool readColor(const Json& j, size_t first, std::array<unsigned char, 4>& out) {
    if (!j.IsArray() || j.Size() != first + 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        if (!j[static_cast<rapidjson::SizeType>(first + i)].IsInt()) return false;
        const int v = j[static_cast<rapidjson::SizeType>(first + i)].GetInt();
        if (v < 0 || v > 255) return false;
        out[i] = static_cast<unsigned char>(v);
    }
    return true;
}

constexpr const char* kCaptionFont = "DroidSansFallback.ttf";
constexpr int kCaptionMargin = 2;

// The caption's face at the largest size from `largest` down at which every run of `text`
// that `fits` is asked about fits its width; null when the font cannot be opened (the face logs
// why) and the frame stays plain.
cocos2d::FontFreeType* captionFace(int largest, const std::function<bool(cocos2d::FontFreeType*)>& fits) {
    // A request below 6 still tries size 6, and that size is returned even when the text does not
    // fit; paintGlyph then cuts off what passes the frame.
    for (int size = std::max(6, largest); size >= 6; --size) {
        cocos2d::FontFreeType* face = cocos2d::FontFreeType::get(kCaptionFont, size);
        if (face == nullptr) return nullptr;
        if (fits(face) || size == 6) return face;
    }
    return nullptr;
}

// Sums the pen steps without drawing; paintCaption uses the result both to choose the size and to
// centre the word.
int advanceOf(cocos2d::FontFreeType* face, const std::u32string& text) {
    int width = 0;
    for (char32_t c : text) width += face->glyph(c, 0).advance;
    return width;
}

// Blends one letter over the painted frame from its pen position on the baseline.
void paintGlyph(std::vector<unsigned char>& pixels, int stride, int x0, int y0, const Frame& f,
                const cocos2d::FontFreeType::Glyph& g, int pen, int baseline) {
    for (int gy = 0; gy < g.height; ++gy)
        for (int gx = 0; gx < g.width; ++gx) {
            // top counts upwards from the baseline while rows count downwards: with baseline 27
            // and top 18 the letter starts in row 9.
            const int x = pen + g.left + gx, y = baseline - g.top + gy;
            // Clipping to the frame, not to the buffer, keeps an oversized letter off the
            // neighbouring frames.
            if (x < 0 || y < 0 || x >= f.width || y >= f.height) continue;
            const unsigned a = g.coverage[static_cast<size_t>(gy) * g.width + gx];
            unsigned char* p = &pixels[(static_cast<size_t>(y0 + y) * stride + (x0 + x)) * 4];
            // The 127 rounds to the nearest value: 200 under a caption value of 100 at coverage
            // 128 gives (25400 + 12800 + 127) / 255 = 150, where plain division would give 149.
            for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>((p[k] * (255 - a) + f.captionColor[k] * a + 127) / 255);
            // Alpha is raised but never lowered, so a letter shows on a clear frame and leaves an
            // opaque one opaque. The caption's own alpha counts here and not in the colour blend.
            p[3] = std::max<unsigned char>(p[3], static_cast<unsigned char>(a * f.captionColor[3] / 255));
        }
}

// Blends the caption over the painted frame, centred both ways: the whole word, or each letter
// in its cell. A word keeps inside the frame's border, which a button drawn smaller than its
// place may leave clear.
void paintCaption(std::vector<unsigned char>& pixels, int stride, int x0, int y0, const Frame& f) {
    const std::u32string text = cocos2d::utf8ToUtf32(f.caption);
    // Integer division: 100 pixels in 3 cells gives 33 each, and the last column on the right
    // belongs to no cell.
    const int cellWidth = f.cells > 0 ? f.width / f.cells : f.width;
    const int inset = kCaptionMargin + f.borderWidth;
    // A letter in a cell may take nearly the full height, a word half of what the border leaves.
    // In a 100 x 40 frame with border 2, a word starts at size (40 - 4) / 2 = 18 and may be 100 -
    // 2 * 4 = 92 wide.
    cocos2d::FontFreeType* face = captionFace(f.cells > 0 ? f.height - 2 * kCaptionMargin : (f.height - 2 * f.borderWidth) / 2,
                                              [&](cocos2d::FontFreeType* candidate) {
                                                  if (f.cells == 0) return advanceOf(candidate, text) <= f.width - 2 * inset;
                                                  for (char32_t c : text)
                                                      if (candidate->glyph(c, 0).advance > cellWidth - 2 * kCaptionMargin) return false;
                                                  return true;
                                              });
    if (face == nullptr) return;
    // Puts equal space above the ascender and below the descender, which counts as negative:
    // height 40, ascender 18 and descender -4 give baseline 27, so the text spans 9 to 31.
    const int baseline = (f.height + face->getAscender() + face->getDescender()) / 2;
    if (f.cells == 0) {
        // Turns negative when a word is too wide even at size 6, which then loses about as much at
        // both ends.
        int pen = (f.width - advanceOf(face, text)) / 2;
        for (char32_t c : text) {
            paintGlyph(pixels, stride, x0, y0, f, face->glyph(c, 0), pen, baseline);
            pen += face->glyph(c, 0).advance;
        }
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const cocos2d::FontFreeType::Glyph& g = face->glyph(text[i], 0);
        // With cells of 33 and an advance of 21, the second letter's pen stands at 33 + 6 = 39.
        paintGlyph(pixels, stride, x0, y0, f, g, static_cast<int>(i) * cellWidth + (cellWidth - g.advance) / 2, baseline);
    }
}

// Overwrites the buffer rather than blending, so a clear colour leaves clear pixels; the caption
// must come last because it blends with them. stride is the buffer's width in pixels, not the
// frame's.
void paint(std::vector<unsigned char>& pixels, int stride, int x0, int y0, const Frame& f) {
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            // A border of half the frame or more leaves no inside: in a 10 x 10 frame, width 5
            // already covers everything.
            const bool edge = x < f.borderWidth || y < f.borderWidth || x >= f.width - f.borderWidth ||
                              y >= f.height - f.borderWidth;
            const auto& c = edge ? f.borderColor : f.color;
            unsigned char* p = &pixels[(static_cast<size_t>(y0 + y) * stride + (x0 + x)) * 4];
            std::copy(c.begin(), c.end(), p);
        }
    }
    if (!f.caption.empty()) paintCaption(pixels, stride, x0, y0, f);
}

bool savePicture(const std::vector<unsigned char>& pixels, int w, int h, const std::string& path, std::string& error) {
    std::error_code ec;
    // The result is not checked, since a bare file name has an empty parent path and may report an
    // error here. A directory that is really missing shows up as a failed save.
    fs::create_directories(fs::path(path).parent_path(), ec);
    cocos2d::Image image;
    if (!image.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8) ||
        !image.saveToFile(path, false)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Gives the nested form of the list's frame entry, such as {{601,0},{400,40}}.
std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

std::string sizeText(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

struct Place {
    int x, y;
};

// A sheet's own picture: rows of at most 1024 pixels, frames one clear pixel apart.
struct Layout {
    // In the order of the frames given to layoutRows; callers match the two by index.
    std::vector<Place> places;
    // Starting at 1 gives an empty list of frames a valid 1 x 1 picture.
    int width = 1, height = 1;
};

// Frames of 600 x 50, 400 x 40 and 100 x 30 land at (0,0), (601,0) and (0,51): the third would end
// at 1102, so it opens a new row. The picture becomes 1001 x 81, with no gap after the last column
// or row.
Layout layoutRows(const std::vector<Frame>& frames) {
    Layout layout;
    int x = 0, y = 0, rowHeight = 0;
    for (const Frame& f : frames) {
        // Without x > 0, a frame wider than the row would first leave an empty row behind.
        if (x > 0 && x + f.width > kRowWidth) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        layout.places.push_back({x, y});
        layout.width = std::max(layout.width, x + f.width);
        layout.height = std::max(layout.height, y + f.height);
        rowHeight = std::max(rowHeight, f.height);
        x += f.width + 1;
    }
    return layout;
}

// The frame's pixels at `to` in the atlas, and the ring around them: each ring pixel is what its
// place read in the sheet's own picture, where a sample past the picture's edge reads the edge.
void copyWithRing(const Frame& f, const Layout& own, const Place& from, std::vector<unsigned char>& atlas,
                  int atlasWidth, const AtlasPlace& to) {
    // The loops below reach one pixel past the frame on each side, so the place in the atlas needs
    // that margin; writeAtlas provides it.
    std::vector<unsigned char> alone(static_cast<size_t>(f.width) * f.height * 4, 0);
    paint(alone, f.width, 0, 0, f);
    for (int ly = -1; ly <= f.height; ++ly) {
        for (int lx = -1; lx <= f.width; ++lx) {
            // For a frame at x 0, lx = -1 clamps to column 0 and repeats the frame's edge. For one
            // at x 601 it gives sx = -1, the gap between frames, and the ring pixel is clear.
            const int sx = std::clamp(from.x + lx, 0, own.width - 1) - from.x;
            const int sy = std::clamp(from.y + ly, 0, own.height - 1) - from.y;
            unsigned char* p = &atlas[(static_cast<size_t>(to.y + ly) * atlasWidth + (to.x + lx)) * 4];
            if (sx < 0 || sy < 0 || sx >= f.width || sy >= f.height) {
                std::fill(p, p + 4, 0);
            } else {
                const unsigned char* q = &alone[(static_cast<size_t>(sy) * f.width + sx) * 4];
                std::copy(q, q + 4, p);
            }
        }
    }
}

// places must match frames by index. Frames are neither trimmed nor turned, hence the zero offset,
// rotated false and a sourceSize equal to the frame size.
bool writeList(const std::vector<Frame>& frames, const std::vector<Place>& places, const std::string& picture,
               int width, int height, const std::string& plistPath, std::string& error) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        text += "    <key>" + f.name + "</key>\n    <dict>\n";
        text += "      <key>frame</key><string>" + rectText(places[i].x, places[i].y, f.width, f.height) + "</string>\n";
        text += "      <key>offset</key><string>{0,0}</string>\n      <key>rotated</key><false/>\n";
        text += "      <key>sourceSize</key><string>" + sizeText(f.width, f.height) + "</string>\n    </dict>\n";
    }
    text += "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n";
    text += "    <key>textureFileName</key><string>" + picture + "</string>\n";
    text += "    <key>size</key><string>" + sizeText(width, height) + "</string>\n  </dict>\n</dict>\n</plist>\n";
    std::error_code ec;
    fs::create_directories(fs::path(plistPath).parent_path(), ec);
    std::ofstream out(plistPath, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        error = "cannot write " + plistPath;
        return false;
    }
    return true;
}

}  // namespace

// An FNV-1a hash of the name's bytes, so a name gets the same opaque colour on each run; two names
// may share one. The 32-bit wraparound is part of the hash. An empty name gives 197, 157, 28.
std::array<unsigned char, 4> colorForName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return {static_cast<unsigned char>(h), static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h >> 16), 255};
}

bool parseDescription(const std::string& json, std::vector<Frame>& out, std::string& error) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    // The order matters: HasMember may be called only on an object, and the list is read only once
    // it is known to exist.
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("frames") || !d["frames"].IsArray()) {
        error = "not an object with a list of frames";
        return false;
    }
    std::vector<Frame> frames;
    std::set<std::string> names;
    for (const Json& j : d["frames"].GetArray()) {
        Frame f;
        if (!j.IsObject() || !j.HasMember("name") || !j["name"].IsString()) {
            error = "a frame without a name";
            return false;
        }
        f.name = j["name"].GetString();
        const Json* size = j.HasMember("size") ? &j["size"] : nullptr;
        if (!size || !size->IsArray() || size->Size() != 2 || !(*size)[0].IsInt() || !(*size)[1].IsInt()) {
            error = "frame " + f.name + " has no size";
            return false;
        }
        f.width = (*size)[0].GetInt();
        f.height = (*size)[1].GetInt();
        if (f.width < 1 || f.height < 1 || f.width > kMaxSide || f.height > kMaxSide) {
            error = "frame " + f.name + " has a size outside 1 to 1024";
            return false;
        }
        // Set before the optional key is read, so a frame without "color" keeps the colour of its
        // name.
        f.color = colorForName(f.name);
        if (j.HasMember("color") && !readColor(j["color"], 0, f.color)) {
            error = "frame " + f.name + " has a colour that is not four values of 0 to 255";
            return false;
        }
        if (j.HasMember("border")) {
            const Json& b = j["border"];
            if (!b.IsArray() || b.Size() != 5 || !b[0].IsInt() || !readColor(b, 1, f.borderColor)) {
                error = "frame " + f.name + " has a border that is not [width, r, g, b, a]";
                return false;
            }
            // A negative width counts as no border instead of being refused.
            f.borderWidth = std::max(0, b[0].GetInt());
        }
        if (j.HasMember("caption")) {
            if (!j["caption"].IsString()) {
                error = "frame " + f.name + " has a caption that is not text";
                return false;
            }
            f.caption = j["caption"].GetString();
        }
        if (j.HasMember("captionColor") && !readColor(j["captionColor"], 0, f.captionColor)) {
            error = "frame " + f.name + " has a caption colour that is not four values of 0 to 255";
            return false;
        }
        if (j.HasMember("cells")) {
            // The caption has to be read before this check. Letters are counted as code points,
            // not bytes, so a two-letter caption needs 2 cells even if its UTF-8 form takes 3
            // bytes.
            if (!j["cells"].IsInt() || j["cells"].GetInt() < 1 ||
                static_cast<size_t>(j["cells"].GetInt()) != cocos2d::utf8ToUtf32(f.caption).size()) {
                error = "frame " + f.name + " has cells that are not one a letter of its caption";
                return false;
            }
            f.cells = j["cells"].GetInt();
        }
        // Names become the keys of the plist dictionary, where a repeated one would be ambiguous.
        if (!names.insert(f.name).second) {
            error = "two frames named " + f.name;
            return false;
        }
        frames.push_back(f);
    }
    out = std::move(frames);
    return true;
}

// The list is written after the picture is saved, so a failed save leaves any earlier list
// untouched.
bool writeSheet(const std::vector<Frame>& frames, const std::string& pngPath, const std::string& plistPath,
                std::string& error) {
    const Layout layout = layoutRows(frames);
    std::vector<unsigned char> pixels(static_cast<size_t>(layout.width) * layout.height * 4, 0);
    for (size_t i = 0; i < frames.size(); ++i) paint(pixels, layout.width, layout.places[i].x, layout.places[i].y, frames[i]);
    if (!savePicture(pixels, layout.width, layout.height, pngPath, error)) return false;
    return writeList(frames, layout.places, fs::path(pngPath).filename().string(), layout.width, layout.height,
                     plistPath, error);
}

bool parseAtlasDescription(const std::string& json, AtlasDescription& out, std::string& error) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    const auto names = [&](const char* key, std::vector<std::string>& to) {
        // A missing key counts as an empty list, which makes "linked" optional; "sheets" is
        // required by the separate test below.
        if (!d.HasMember(key)) return true;
        if (!d[key].IsArray()) return false;
        for (const Json& j : d[key].GetArray()) {
            if (!j.IsString() || j.GetStringLength() == 0) return false;
            to.push_back(j.GetString());
        }
        return true;
    };
    AtlasDescription atlas;
    // names calls HasMember, so it must run after the parse and object checks.
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("sheets") || !names("sheets", atlas.sheets) ||
        !names("linked", atlas.linked)) {
        error = "not an object with a list of sheet names";
        return false;
    }
    // The set drops repeats, so a smaller size than the list's reveals a sheet named twice. It
    // then serves to check the linked names.
    const std::set<std::string> packed(atlas.sheets.begin(), atlas.sheets.end());
    if (packed.size() != atlas.sheets.size()) {
        error = "a sheet is named twice";
        return false;
    }
    for (const std::string& name : atlas.linked) {
        if (!packed.count(name)) {
            error = "linked sheet " + name + " is not packed";
            return false;
        }
    }
    out = std::move(atlas);
    return true;
}

bool linkPictures(const std::vector<std::string>& names, const std::string& dir, const std::string& target,
                  std::string& error) {
    for (const std::string& name : names) {
        const fs::path link = fs::path(dir) / (name + ".png");
        std::error_code ec;
        // Creating a link fails where something already stands, so the old entry goes first. Its
        // error is overwritten by the next call, which fails in turn if the entry is still there.
        fs::remove(link, ec);
        // A relative target is stored as given and resolved from the link's directory, not from
        // the working directory. Links made before a failure stay.
        fs::create_symlink(target, link, ec);
        if (ec) {
            error = "cannot link " + link.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

bool writeAtlas(const std::vector<AtlasSheet>& sheets, const std::string& pngPath, const std::string& listDir,
                std::vector<std::vector<AtlasPlace>>& places, std::string& error) {
    struct Item {
        size_t sheet, frame;
    };
    std::vector<Item> items;
    for (size_t s = 0; s < sheets.size(); ++s)
        for (size_t f = 0; f < sheets[s].frames.size(); ++f) items.push_back({s, f});
    const auto frameOf = [&](const Item& i) -> const Frame& { return sheets[i.sheet].frames[i.frame]; };
    // Tallest first, so the first frame on a shelf sets its height and little space is lost.
    // Stable sorting keeps equal heights in sheet and frame order, which makes the packing
    // repeatable.
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return frameOf(a).height > frameOf(b).height; });

    places.assign(sheets.size(), {});
    // Sized up front because the sorted loop fills the places out of order; the indices remain
    // those of the input sheets and frames.
    for (size_t s = 0; s < sheets.size(); ++s) places[s].resize(sheets[s].frames.size());
    // Shelves of frames with their rings, each ring cell (w + 2) x (h + 2).
    int x = 0, y = 0, shelf = 0, width = 1, height = 1;
    for (const Item& i : items) {
        const Frame& f = frameOf(i);
        // Cells of 102 fit 20 to a shelf, 2040 pixels; the 21st would end at 2142 and opens the
        // next.
        if (x > 0 && x + f.width + 2 > kAtlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // The place is that of the frame itself, inside its ring, so the lists do not include ring
        // pixels.
        places[i.sheet][i.frame] = {x + 1, y + 1};
        x += f.width + 2;
        shelf = std::max(shelf, f.height + 2);
        width = std::max(width, x);
        height = std::max(height, y + shelf);
    }
    // Checked before the buffer is allocated. places is already filled by then, so it means
    // nothing to the caller after a failure.
    if (height > kAtlasMaxHeight) {
        error = "the atlas " + pngPath + " would be " + std::to_string(height) + " pixels high";
        return false;
    }

    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (size_t s = 0; s < sheets.size(); ++s) {
        // Must be the same layout as writeSheet uses, because a frame's position there decides
        // which ring pixels repeat its edge and which are clear.
        const Layout own = layoutRows(sheets[s].frames);
        for (size_t f = 0; f < sheets[s].frames.size(); ++f)
            copyWithRing(sheets[s].frames[f], own, own.places[f], pixels, width, places[s][f]);
    }
    if (!savePicture(pixels, width, height, pngPath, error)) return false;
    const std::string picture = fs::path(pngPath).filename().string();
    for (size_t s = 0; s < sheets.size(); ++s) {
        std::vector<Place> at;
        for (const AtlasPlace& p : places[s]) at.push_back({p.x, p.y});
        const std::string list = (fs::path(listDir) / (sheets[s].name + ".plist")).string();
        // All lists name the one picture and carry the atlas size. A failure here leaves the
        // picture and the lists written before it on disk.
        if (!writeList(sheets[s].frames, at, picture, width, height, list, error)) return false;
    }
    return true;
}

// The buffer is exactly the frame, so the stride is its width and no plist is needed to find it.
bool writeImage(const Frame& frame, const std::string& pngPath, std::string& error) {
    std::vector<unsigned char> pixels(static_cast<size_t>(frame.width) * frame.height * 4, 0);
    paint(pixels, frame.width, 0, 0, frame);
    return savePicture(pixels, frame.width, frame.height, pngPath, error);
}

}  // namespace sheet
