/*
 * Reads a text font description and its page picture, keeps loaded fonts by path, and draws text
 * by copying glyph rectangles from the page to a canvas. A request tries the cache, then the
 * refused files, and only then loads. Loading fills the line height, glyph table and page pixels
 * that rendering reads, and its size limits keep the rendering loops bounded.
 */
#include "engine/BMFontConfiguration.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/DataFiles.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace cocos2d {
namespace {

// Bounds glyph sizes, offsets and advances, the line height and the width of a rendered text, all
// in pixels.
constexpr int kMaxSide = 4096;

// The value of `key=` on a description line (quotes dropped), or "".
std::string field(const std::string& line, const std::string& key) {
    // The leading space makes the key match only as a whole word; the line gets one too, so a key
    // at its very start is found.
    const std::string k = " " + key + "=";
    const size_t at = (" " + line).find(k);
    if (at == std::string::npos) return "";
    // The position counts the added space, hence the -1. In "common lineHeight=32" the match is at
    // 7 and the pattern has 12 characters, so the value starts at 18.
    size_t from = at + k.size() - 1;
    if (from < line.size() && line[from] == '"') {
        const size_t end = line.find('"', from + 1);
        return line.substr(from + 1, end == std::string::npos ? std::string::npos : end - from - 1);
    }
    const size_t end = line.find_first_of(" \t\r", from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// A missing or non-numeric value gives 0, and one outside the int range is clamped to its nearest
// end.
int number(const std::string& line, const std::string& key) {
    const std::string v = field(line, key);
    if (v.empty()) return 0;
    const long n = std::strtol(v.c_str(), nullptr, 10);
    return n > INT32_MAX ? INT32_MAX : n < INT32_MIN ? INT32_MIN : static_cast<int>(n);
}

bool withinSide(int v) {
    return v >= 0 && v <= kMaxSide;
}

bool withinOffset(int v) {
    return v >= -kMaxSide && v <= kMaxSide;
}

}  // namespace

const BMFontConfiguration* BMFontConfiguration::get(const std::string& fntPath) {
    static std::map<std::string, std::unique_ptr<BMFontConfiguration>> fonts;
    auto it = fonts.find(fntPath);
    if (it != fonts.end()) return it->second.get();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fntPath);
    // A path that does not resolve is still noted as refused, under the name it was asked for.
    const std::string& file = fullPath.empty() ? fntPath : fullPath;
    // Labels ask for their font on every change of text: a font that failed is not read again.
    if (isRefusedData(file)) return nullptr;
    auto font = std::make_unique<BMFontConfiguration>();
    if (!font->load(fntPath)) {
        noteDataFault(file);
        return nullptr;
    }
    // The map owns the font through a pointer, so the returned address stays valid as other fonts
    // are added.
    return fonts.emplace(fntPath, std::move(font)).first->second.get();
}

bool BMFontConfiguration::load(const std::string& fntPath) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(fntPath);
    std::istringstream in(text);
    std::string line, pageFile;
    while (std::getline(in, line)) {
        if (line.rfind("common ", 0) == 0) {
            lineHeight_ = number(line, "lineHeight");
        } else if (line.rfind("page ", 0) == 0) {
            pageFile = field(line, "file");
        } else if (line.rfind("char ", 0) == 0) {
            Glyph g{number(line, "x"),       number(line, "y"),       number(line, "width"),   number(line, "height"),
                    number(line, "xoffset"), number(line, "yoffset"), number(line, "xadvance")};
            // A rectangle or advance no page holds would make the drawing loop or the width sum run away.
            if (!withinSide(g.width) || !withinSide(g.height) || !withinSide(g.xadvance) ||
                !withinOffset(g.xoffset) || !withinOffset(g.yoffset)) {
                log("BMFont: %s: character %d out of range; skipped", fntPath.c_str(), number(line, "id"));
                continue;
            }
            // A repeated id replaces the earlier glyph.
            glyphs_[static_cast<uint32_t>(number(line, "id"))] = g;
        }
    }
    if (lineHeight_ <= 0 || lineHeight_ > kMaxSide || pageFile.empty()) {
        log("BMFont: %s: no line height or page; refused", fntPath.c_str());
        return false;
    }
    if (!acceptDataName(fntPath, pageFile)) return false;
    const size_t slash = fntPath.find_last_of('/');
    // The page name is relative to the description: "fonts/a.fnt" with page "a.png" gives
    // "fonts/a.png".
    const std::string pagePath = (slash == std::string::npos ? "" : fntPath.substr(0, slash + 1)) + pageFile;
    Image image;
    if (!image.initWithImageFile(FileUtils::getInstance()->fullPathForFilename(pagePath)) || !image.getData()) {
        log("BMFont: %s: page %s does not load; refused", fntPath.c_str(), pagePath.c_str());
        return false;
    }
    pageWidth_ = image.getWidth();
    pageHeight_ = image.getHeight();
    // Copied because the image is gone when this function returns.
    page_.assign(image.getData(), image.getData() + image.getDataLen());
    return true;
}

const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(uint32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

bool BMFontConfiguration::render(const std::string& text, std::vector<std::uint8_t>& canvas, int& width,
                                 int& height) const {
    // Summed in a wide type, so a long text cannot overflow before the limit is checked.
    long long advance = 0;
    // The bytes are taken as unsigned, so those from 128 up do not turn into huge codes when
    // widened.
    for (unsigned char c : text)
        if (const Glyph* g = glyph(c)) advance += g->xadvance;
    width = 0;
    height = lineHeight_;
    // With an advance of 20, 204 characters make 4080 and pass, while 205 make 4100 and are
    // refused; width is then 0 and the canvas is left untouched.
    if (advance <= 0 || advance > kMaxSide) return false;
    width = static_cast<int>(advance);
    canvas.assign(static_cast<size_t>(width) * height * 4, 0);
    int pen = 0;
    for (unsigned char c : text) {
        const Glyph* g = glyph(c);
        if (!g) continue;
        for (int gy = 0; gy < g->height; ++gy)
            for (int gx = 0; gx < g->width; ++gx) {
                const int sx = g->x + gx, sy = g->y + gy, dx = pen + g->xoffset + gx, dy = g->yoffset + gy;
                if (sx < 0 || sy < 0 || sx >= pageWidth_ || sy >= pageHeight_) continue;
                // An offset can push a glyph over the canvas edge: at pen 0 an xoffset of -2 loses
                // its first two columns.
                if (dx < 0 || dy < 0 || dx >= width || dy >= height) continue;
                const std::uint8_t* s = &page_[(static_cast<size_t>(sy) * pageWidth_ + sx) * 4];
                std::uint8_t* d = &canvas[(static_cast<size_t>(dy) * width + dx) * 4];
                // Pixels are replaced, not blended: where glyph rectangles overlap, the later one
                // wins, transparent pixels included.
                for (int k = 0; k < 4; ++k) d[k] = s[k];
            }
        pen += g->xadvance;
    }
    return true;
}

}  // namespace cocos2d
