/*
 * Opens font files with FreeType, renders characters to coverage bitmaps and decodes UTF-8 into
 * code points. A request passes from get, which remembers fonts by name and size, to findOrOpen,
 * which looks them up by resolved path and size and opens the file only when it is new. Each font
 * holds a chain of faces; glyph takes the first that has the character, renders it once and keeps
 * the result. The FreeType handle and both lookups are static state shared by all fonts and used
 * without locks.
 */
#include "engine/FontFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace cocos2d {
namespace {
FT_Library g_library = nullptr;

// Starts FreeType on first need. A failed start leaves the handle null, so callers must check it,
// and the next call tries again.
FT_Library library() {
    if (!g_library && FT_Init_FreeType(&g_library) != 0) {
        log("FontFreeType: FreeType cannot start");
        g_library = nullptr;
    }
    return g_library;
}

// Owns the opened fonts. Entries are added by findOrOpen and not removed, which keeps the raw
// pointers given out by get valid.
std::map<std::pair<std::string, int>, std::unique_ptr<FontFreeType>>& faces() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<FontFreeType>> all;
    return all;
}

// Labels ask for their face at every change of text: the face a name and size gave is kept
// while the search paths stay as they were, so a change of text neither walks the paths nor
// builds a path.
struct KnownNames {
    // The search paths under which faceOf was filled; once they differ from the current ones, a
    // name may lead to another file and get clears the map.
    std::vector<std::string> searchPaths;
    // Name, then pixel size, to a font owned by faces(). Two names that resolve to the same file
    // share one pointer.
    std::map<std::string, std::map<int, FontFreeType*>, std::less<>> faceOf;
};

KnownNames& knownNames() {
    static KnownNames known;
    return known;
}

void copyBitmap(const FT_Bitmap& bitmap, FontFreeType::Glyph* out) {
    out->width = static_cast<int>(bitmap.width);
    out->height = static_cast<int>(bitmap.rows);
    out->coverage.assign(static_cast<size_t>(out->width) * out->height, 0);
    for (int y = 0; y < out->height; ++y)
        for (int x = 0; x < out->width; ++x) {
            // Source rows lie pitch bytes apart, which can be more than the width because of
            // padding; the output is packed by width.
            const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
            std::uint8_t v = 0;
            // Gray bitmaps hold a coverage byte per pixel. Mono ones pack eight pixels in a byte,
            // highest bit first: x 10 reads byte 1 with mask 0x80 >> 2, which is 0x20. Other modes
            // leave 0.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                v = row[x];
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            out->coverage[static_cast<size_t>(y) * out->width + x] = v;
        }
}
}  // namespace

const char* FontFreeType::kFallbackFontPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const char* FontFreeType::kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {
FT_Face openFace(const std::string& path, int pixelSize) {
    FT_Library lib = library();
    FT_Face face = nullptr;
    if (!lib || path.empty() || FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
    // Characters are looked up by code point, so a face without a Unicode charmap is of no use and
    // is closed again.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}
// Sfnt numbers are stored high byte first. Each byte is widened to unsigned before its shift, so a
// high top byte cannot run into the sign bit of an int.
uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Whether every table the sfnt table directory of `path` lists lies inside the file; "" or the
// reason. FreeType reads tables only when it needs them, so a cut file opens and then draws
// with glyphs missing. Files that are not sfnt fonts are left to FreeType.
std::string tablesOutsideFile(const std::string& path) {
    // Opened at its end so that tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "";
    const uint64_t size = static_cast<uint64_t>(in.tellg());
    // Reads only what lies wholly inside the file. The sums are 64-bit, so 32-bit offsets taken
    // from the file cannot wrap them.
    auto readAt = [&](uint64_t offset, unsigned char* out, size_t n) {
        if (offset + n > size) return false;
        in.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
    };
    unsigned char header[16];
    if (!readAt(0, header, 4)) return "shorter than a font header";
    uint64_t directory = 0;  // of the first face, the one opened
    const uint32_t tag = bigEndian32(header);
    if (tag == 0x74746366) {  // "ttcf": a collection names its faces' directories
        // The tag, version and face count take 12 bytes; the next four hold the directory offset
        // of face 0, the index that openFace passes.
        if (!readAt(12, header, 4)) return "collection header cut short";
        directory = bigEndian32(header);
    } else if (tag != 0x00010000 && tag != 0x74727565 && tag != 0x4F54544F) {  // 1.0, "true", "OTTO"
        return "";
    }
    if (!readAt(directory, header, 12)) return "table directory cut short";
    // The table count is at bytes 4 and 5. Records of 16 bytes follow the 12-byte directory
    // header, so record 2 starts at directory + 44.
    const unsigned tables = static_cast<unsigned>(header[4]) << 8 | header[5];
    for (unsigned k = 0; k < tables; ++k) {
        if (!readAt(directory + 12 + uint64_t{k} * 16, header, 16)) return "table directory cut short";
        // A record holds tag, checksum, offset and length. Offset 900 with length 100 just fits a
        // file of 1000 bytes; length 101 does not.
        const uint64_t offset = bigEndian32(header + 8), length = bigEndian32(header + 12);
        if (offset + length > size)
            return "table \"" + std::string(reinterpret_cast<const char*>(header), 4) + "\" runs past the end of the " +
                   std::to_string(size) + " bytes";
    }
    return "";
}
}  // namespace

std::string FontFreeType::resolveFontPath(const std::string& fontName) {
    std::string path = fontName.empty() ? "" : FileUtils::getInstance()->fullPathForFilename(fontName);
    if (path.empty()) path = FileUtils::getInstance()->fullPathForFilename(kFallbackFontPath);
    return path;
}

FontFreeType* FontFreeType::get(const std::string& fontName, int pixelSize) {
    // Clamped before any lookup, so sizes 0 and -3 share the font of size 1, and 600 shares that
    // of 512.
    if (pixelSize <= 0) pixelSize = 1;
    if (pixelSize > 512) pixelSize = 512;
    KnownNames& known = knownNames();
    const std::vector<std::string>& searchPaths = FileUtils::getInstance()->getSearchPaths();
    if (known.searchPaths != searchPaths) {
        known.searchPaths = searchPaths;
        known.faceOf.clear();
    }
    if (auto named = known.faceOf.find(fontName); named != known.faceOf.end()) {
        if (auto sized = named->second.find(pixelSize); sized != named->second.end()) return sized->second;
    }
    FontFreeType* face = findOrOpen(fontName, pixelSize);
    if (face != nullptr) known.faceOf[fontName][pixelSize] = face;
    return face;
}

FontFreeType* FontFreeType::findOrOpen(const std::string& fontName, int pixelSize) {
    std::string resolved = resolveFontPath(fontName);
    if (resolved.empty()) {
        log("FontFreeType: no font \"%s\" and no fallback font", fontName.c_str());
        return nullptr;
    }
    // The key takes the path itself: labels ask for their face at every change of text.
    auto key = std::make_pair(std::move(resolved), pixelSize);
    // Refers into key because resolved has been moved from.
    const std::string& path = key.first;
    auto& all = faces();
    auto it = all.find(key);
    if (it != all.end()) return it->second.get();
    // A font file that did not open is named once and not read again at any size: labels ask
    // for their font on every change of text.
    if (isRefusedData(path)) return nullptr;
    std::unique_ptr<FontFreeType> font(new FontFreeType());
    if (!font->open(path, pixelSize)) {
        noteDataFault(path);
        return nullptr;
    }
    FontFreeType* raw = font.get();
    all[key] = std::move(font);
    return raw;
}

bool FontFreeType::open(const std::string& path, int pixelSize) {
    const std::string cut = tablesOutsideFile(path);
    if (!cut.empty()) {
        log("FontFreeType: font \"%s\" is damaged: %s; refused", path.c_str(), cut.c_str());
        return false;
    }
    FT_Face face = openFace(path, pixelSize);
    if (!face) {
        log("FontFreeType: cannot open font \"%s\" at size %d", path.c_str(), pixelSize);
        return false;
    }
    faces_.push_back(face);
    for (const char* extra : {kLatinFontPath, kFallbackFontPath}) {
        // The requested file stays first, so its own glyphs and metrics are preferred. An extra
        // font that does not open only shortens the chain.
        if (path == extra) continue;
        if (FT_Face more = openFace(extra, pixelSize)) faces_.push_back(more);
    }
    pixelSize_ = pixelSize;
    // FreeType gives these in 1/64 pixel, so the shift by 6 leaves whole pixels, rounded down: a
    // descender of -250 becomes -4.
    ascender_ = static_cast<int>(face->size->metrics.ascender >> 6);
    descender_ = static_cast<int>(face->size->metrics.descender >> 6);
    lineHeight_ = static_cast<int>(face->size->metrics.height >> 6);
    if (lineHeight_ <= 0) lineHeight_ = ascender_ - descender_;
    return true;
}

// Glyph index 0 means the face lacks the character. faces_ has at least one entry in any font that
// get returns, since open adds the main face before it can succeed.
void* FontFreeType::faceFor(char32_t code) const {
    for (void* f : faces_)
        if (FT_Get_Char_Index(static_cast<FT_Face>(f), code) != 0) return f;
    return faces_.front();
}

const FontFreeType::Glyph& FontFreeType::glyph(char32_t code, int outline) {
    auto key = std::make_pair(code, outline);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // Inserted before rendering, so a glyph that fails to load stays as an empty one and is not
    // tried again. Map elements do not move, so the returned reference survives later inserts.
    Glyph& out = glyphs_[key];
    auto face = static_cast<FT_Face>(faceFor(code));
    if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) != 0) return out;
    // Taken from the plain glyph, so an outline does not widen the pen step.
    out.advance = static_cast<int>(face->glyph->advance.x >> 6);
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(face->glyph, &g) != 0) return out;
    if (outline > 0 && g->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library(), &stroker) == 0) {
            // The radius is in 1/64 pixel: an outline of 2 is passed as 128.
            FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The arguments 0 and 1 ask for the outside border and for the plain glyph to be
            // freed, g then being the stroked one.
            FT_Glyph_StrokeBorder(&g, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
    }
    // The last argument frees the source glyph on success and puts the bitmap glyph in g, so the
    // one FT_Done_Glyph below releases whichever g holds.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(g);
        copyBitmap(bitmapGlyph->bitmap, &out);
        out.left = bitmapGlyph->left;
        out.top = bitmapGlyph->top;
    }
    FT_Done_Glyph(g);
    return out;
}

std::u32string utf8ToUtf32(const std::string& text) {
    std::u32string out;
    utf8ToUtf32(text, out);
    return out;
}

void utf8ToUtf32(const std::string& text, std::u32string& out) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        // The lead byte's high bits tell how many bytes follow: 0 gives none, 110 one, 1110 two,
        // 11110 three. Anything else, such as a stray continuation byte, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The second test catches a sequence that the end of the text cuts off. Only one byte is
        // skipped, so decoding picks up again at the next one.
        if (extra < 0 || end - p <= extra) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        // The mask keeps the lead byte's payload. For C3 A9, C3 & 1F is 3, and 3 shifted by 6
        // joined with 29 gives E9.
        char32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            code = (code << 6) | (p[i] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        out.push_back(code);
        p += extra + 1;
    }
}

}  // namespace cocos2d
