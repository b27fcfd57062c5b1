#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cocos2d {

class Image;

// A bitmap font: the text ".fnt" description (its "common" line height, one "page" picture
// beside the file and a "char" rectangle, offset and advance per character) and the page's
// pixels. Kept per path for the process. A description without a page or a line height, or a
// page that does not decode or whose name leaves the data folders, gives no font (null); it is
// named once, not read again, and counted among the refused data files.
class BMFontConfiguration {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0;
    };

    static const BMFontConfiguration* get(const std::string& fntPath);

    // Draws `text` (one line; unknown characters are skipped) into an RGBA canvas of its
    // advance by the line height; false for an empty result.
    bool render(const std::string& text, std::vector<std::uint8_t>& canvas, int& width, int& height) const;
    int lineHeight() const { return lineHeight_; }
    const Glyph* glyph(uint32_t c) const;

private:
    bool load(const std::string& fntPath);

    int lineHeight_ = 0;
    std::map<uint32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> page_;  // RGBA, rows from the top
    int pageWidth_ = 0, pageHeight_ = 0;
};

}  // namespace cocos2d
