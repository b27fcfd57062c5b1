#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cocos2d {

// Text laid out and rasterised with FreeType from a font file. Font names resolve through the
// file search paths; a name that no path holds (the system fonts, "DroidSansFallback.ttf")
// falls back to Debian's CJK fallback font, so every label can be drawn and measured. That
// font has no Latin letters, so characters a face lacks are taken from DejaVu Sans first and
// from the CJK font after it, as a phone's system font chain would.
class FontFreeType {
public:
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;  // from the pen to the bitmap's left edge
        int top = 0;   // from the baseline up to the bitmap's top edge
        int advance = 0;
        std::vector<std::uint8_t> coverage;
    };

    // The face of `fontName` at `pixelSize`, shared per file and size; null (with a log line)
    // when neither can be opened or the file is cut short (a table its directory lists runs
    // past its end); a file that failed is not opened again.
    static FontFreeType* get(const std::string& fontName, int pixelSize);
    // The file that `fontName` is read from ("" when none).
    static std::string resolveFontPath(const std::string& fontName);
    static const char* kFallbackFontPath;
    static const char* kLatinFontPath;

    int getPixelSize() const { return pixelSize_; }
    int getAscender() const { return ascender_; }
    int getDescender() const { return descender_; }  // negative: below the baseline
    int getLineHeight() const { return lineHeight_; }

    // A glyph's coverage; `outline` above 0 gives the glyph stroked by that many pixels.
    // Characters the font lacks give the font's missing-glyph box.
    const Glyph& glyph(char32_t code, int outline);

private:
    FontFreeType() = default;
    // get() without its memory of names: resolves the name and opens the face when new.
    static FontFreeType* findOrOpen(const std::string& fontName, int pixelSize);
    bool open(const std::string& path, int pixelSize);
    // The first face of the chain that has `code`; the first face when none has.
    void* faceFor(char32_t code) const;

    std::vector<void*> faces_;
    int pixelSize_ = 0;
    int ascender_ = 0;
    int descender_ = 0;
    int lineHeight_ = 0;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string utf8ToUtf32(const std::string& text);
// The same into `out`, which keeps its room.
void utf8ToUtf32(const std::string& text, std::u32string& out);

}  // namespace cocos2d
