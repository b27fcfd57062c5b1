/*
 * Draws a string into one RGBA canvas on the CPU and shows it through a single sprite the label
 * owns. The setters of text, font, colour and layout store their value and call updateContent,
 * which picks the source: glyph strip, then bitmap font, then FreeType. Each path sets the content
 * size and ends in showCanvas, or drops the sprite when there is nothing to draw. showCanvas
 * reuses the sprite's pixels if it can, else takes a place on a shared page from LabelPages or
 * makes a separate texture.
 */
#include "engine/Label.h"

#include "engine/BMFontConfiguration.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/DecodedImage.h"
#include "engine/FontFreeType.h"
#include "engine/Image.h"
#include "engine/LabelPages.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace cocos2d {
namespace {
struct Line {
    std::u32string text;
    int width = 0;
};

// Adds up the plain, unoutlined advances, the same ones the drawing loop moves its pen by, so
// measured and drawn widths agree.
int advanceOf(FontFreeType* font, const std::u32string& text) {
    int width = 0;
    for (char32_t c : text) width += font->glyph(c, 0).advance;
    return width;
}

bool isBreakable(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Breaks at "\n" and, with a width limit, before the word (or the character, in a run
// without spaces, or always with `anyCharacter`) that would pass it. The lines are the first
// ones of `lines`, as many as returned; the entries past them keep their room for later texts.
size_t layout(FontFreeType* font, const std::u32string& text, int maxWidth, bool anyCharacter, std::vector<Line>& lines) {
    // Entries in use. `lines` may be longer, left over from an earlier text, so its size says
    // nothing about this one.
    size_t used = 0;
    auto newLine = [&lines, &used]() -> Line& {
        if (used == lines.size()) lines.emplace_back();
        Line& line = lines[used++];
        line.text.clear();
        line.width = 0;
        return line;
    };
    // Opens the first line at once, so lines[used - 1] is valid in the loop and an empty text
    // still counts as one line.
    newLine();
    for (char32_t c : text) {
        if (c == U'\n') {
            newLine();
            continue;
        }
        const int advance = font->glyph(c, 0).advance;
        const Line& last = lines[used - 1];
        // An empty line never breaks, so a character wider than the limit gets a line to itself;
        // spaces may hang past the limit. With maxWidth 50 and advances of 10, "aaa bbb" fills
        // "aaa b" to exactly 50. The next b would make 60, so "aaa" (30) stays and "bb" (20)
        // starts the next line.
        if (maxWidth > 0 && !last.text.empty() && last.width + advance > maxWidth && !isBreakable(c)) {
            const size_t space = last.text.find_last_of(U" \t");
            Line& next = newLine();
            // Looked up again because newLine may grow the vector, which leaves `last` dangling;
            // `space` is found before that call for the same reason.
            Line& line = lines[used - 2];
            // A space at the very end has no word after it to carry over, so the line stays whole
            // and only c moves down. Otherwise the word moves and the space before it is dropped.
            if (!anyCharacter && space != std::u32string::npos && space + 1 < line.text.size()) {
                next.text.assign(line.text, space + 1, std::u32string::npos);
                line.text.erase(space);
            }
            // Characters may have changed lines, so both widths are measured afresh instead of
            // adjusted.
            line.width = advanceOf(font, line.text);
            next.text.push_back(c);
            next.width = advanceOf(font, next.text);
            continue;
        }
        Line& line = lines[used - 1];
        line.text.push_back(c);
        line.width += advance;
    }
    return used;
}

// New pixels of the size it has into the place it has: on its page, or in the texture the
// sprite alone holds, through one image kept for every label (main thread only); a text that
// changes every second made an image, a texture and a sprite each time. False (nothing
// changed) when the size differs or the texture is not the sprite's alone.
bool refill(Sprite* sprite, const std::vector<std::uint8_t>& canvas, int width, int height) {
    Texture2D* texture = sprite != nullptr ? sprite->getTexture() : nullptr;
    if (LabelPages::isPage(texture)) {
        const Size& size = sprite->getTextureRect().size;
        if (static_cast<int>(size.width) != width || static_cast<int>(size.height) != height) return false;
        LabelPages::refill(texture, sprite->getTextureRect(), canvas.data());
        return true;
    }
    // A count of 1 means the sprite is the only holder, so nobody else sees the pixels change.
    if (texture == nullptr || texture->getReferenceCount() != 1 || texture->getPixelsWide() != width ||
        texture->getPixelsHigh() != height || texture->getAlphaTexture() != nullptr ||
        texture->getPixelFormat() != Texture2D::PixelFormat::RGBA8888)
        return false;
    static Image* const image = new Image();
    return image->initWithRawData(canvas.data(), static_cast<ssize_t>(canvas.size()), width, height, 8, true) &&
           texture->initWithImage(image);
}

// Gives the sprite's place on its page back (when it has one), and the sprite.
void dropSprite(Sprite*& sprite) {
    if (sprite == nullptr) return;
    // The place is looked up by the sprite's texture and rectangle, so it has to go back before
    // the sprite is released.
    if (LabelPages::isPage(sprite->getTexture())) LabelPages::release(sprite->getTexture(), sprite->getTextureRect());
    sprite->release();
    sprite = nullptr;
}

// Premultiplied "over" of one colour with coverage onto the canvas.
void blendOver(std::vector<std::uint8_t>& canvas, int canvasWidth, int canvasHeight, int x, int y,
               const FontFreeType::Glyph& glyph, const Color4B& color) {
    for (int gy = 0; gy < glyph.height; ++gy)
        for (int gx = 0; gx < glyph.width; ++gx) {
            const int px = x + gx, py = y + gy;
            // Clipping here lets the caller pass positions outside the canvas, as when the text is
            // larger than the fixed dimensions.
            if (px < 0 || py < 0 || px >= canvasWidth || py >= canvasHeight) continue;
            const unsigned a = glyph.coverage[static_cast<size_t>(gy) * glyph.width + gx] * color.a / 255;
            if (a == 0) continue;
            std::uint8_t* d = &canvas[(static_cast<size_t>(py) * canvasWidth + px) * 4];
            const unsigned src[4] = {color.r * a / 255, color.g * a / 255, color.b * a / 255, a};
            // The sum cannot pass 255: src is at most a, and the scaled old value at most 255 - a.
            // White at coverage 128 over opaque white gives 128 + 255 * 127 / 255 = 255.
            for (int c = 0; c < 4; ++c) d[c] = static_cast<std::uint8_t>(src[c] + d[c] * (255 - a) / 255);
        }
}
}  // namespace

Label* Label::create() {
    auto* label = new Label();
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    // The fields are set directly, not through the setters, so the text is laid out once, when
    // setTTFConfig runs.
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->text_ = text;
    // A font file that does not open (named once by the font reader) leaves the label on the
    // fallback font, as a missing one does: callers are never handed null.
    if (!label->setTTFConfig(TTFConfig(fontFilePath.c_str(), fontSize))) {
        // The failed setTTFConfig stored nothing, so config_ still has the fallback path from the
        // constructor and needs only the size.
        label->config_.fontSize = fontSize;
        label->updateContent();
    }
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
    auto* label = new Label();
    label->hAlignment_ = hAlignment;
    label->maxLineWidth_ = static_cast<float>(maxLineWidth);
    label->text_ = text;
    if (!label->setTTFConfig(ttfConfig)) {  // on the fallback font, as above
        label->config_.fontSize = ttfConfig.fontSize;
        label->updateContent();
    }
    label->autorelease();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithTTF(text, font, fontSize, dimensions, hAlignment, vAlignment);
}

Label::Label() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    config_.fontFilePath = FontFreeType::kFallbackFontPath;
}

Label::~Label() {
    dropSprite(textSprite_);
}

int Label::getStringLength() const {
    // Counts code points, not bytes: "é" as one code point takes two bytes in UTF-8 and counts as
    // 1.
    return static_cast<int>(utf8ToUtf32(text_).size());
}

void Label::setString(const std::string& text) {
    // Unchanged text returns before any layout, drawing or upload, so callers may set it every
    // frame.
    if (text == text_) return;
    text_ = text;
    updateContent();
}

bool Label::setTTFConfig(const TTFConfig& ttfConfig) {
    // The font is opened before anything is stored, so a failure keeps the old configuration. The
    // size is rounded as in updateContent, so both ask for the same font: 23.5 becomes 24.
    if (!FontFreeType::get(ttfConfig.fontFilePath, static_cast<int>(std::lround(ttfConfig.fontSize)))) return false;
    config_ = ttfConfig;
    // A config without an outline keeps the one set earlier; disableEffect is what removes it.
    if (ttfConfig.outlineSize > 0) outlineSize_ = ttfConfig.outlineSize;
    updateContent();
    return true;
}

void Label::setSystemFontName(const std::string& font) {
    // Edits a copy, so config_ changes only when setTTFConfig can open the font.
    TTFConfig config = config_;
    config.fontFilePath = font;
    setTTFConfig(config);
}

void Label::setSystemFontSize(float fontSize) {
    TTFConfig config = config_;
    config.fontSize = fontSize;
    setTTFConfig(config);
}

void Label::setTextColor(const Color4B& color) {
    if (color == textColor_) return;
    textColor_ = color;
    updateContent();
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
    outlineColor_ = outlineColor;
    // With the default of -1 an outline of 3 stays 3, while a label without one, or after
    // disableEffect, gets 1.
    if (outlineSize > 0)
        outlineSize_ = outlineSize;
    else if (outlineSize_ <= 0)
        outlineSize_ = 1;
    updateContent();
}

void Label::disableEffect() {
    outlineSize_ = 0;
    updateContent();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    updateContent();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    if (lineBreakWithoutSpace_ == breakWithoutSpace) return;
    lineBreakWithoutSpace_ = breakWithoutSpace;
    updateContent();
}

void Label::setMaxLineWidth(float maxLineWidth) {
    maxLineWidth_ = maxLineWidth;
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, vAlignment_);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    updateContent();
}

void Label::setBlendFunc(const BlendFunc& blendFunc) {
    // Stored as well as applied, because showCanvas gives it to sprites made later. The canvas
    // does not depend on it, so nothing is redrawn.
    blendFunc_ = blendFunc;
    if (textSprite_) textSprite_->setBlendFunc(blendFunc);
}

const BlendFunc& Label::getBlendFunc() const {
    return blendFunc_;
}

void Label::updateContent() {
    // The first path that is set wins, so the methods that switch to a strip or a bitmap font
    // clear the other path.
    if (!charMapPath_.empty()) {
        updateCharMapContent();
        return;
    }
    if (!bmFontPath_.empty()) {
        updateBMFontContent();
        return;
    }
    FontFreeType* font = FontFreeType::get(config_.fontFilePath, static_cast<int>(std::lround(config_.fontSize)));
    lineCount_ = 0;
    if (!font || text_.empty()) {
        dropSprite(textSprite_);
        // Fixed dimensions still count for an empty text; an unset one gives 0.
        setContentSize(Size(dimensions_.width, dimensions_.height));
        return;
    }
    // Kept between labels (main thread only), with the canvas below: laying out and drawing a
    // new text takes nothing from the heap once they have the room.
    static std::u32string glyphs;
    // Only the first lineTotal entries belong to this text. The next label overwrites them, so no
    // pointer into them may be kept after this call.
    static std::vector<Line> laid;
    utf8ToUtf32(text_, glyphs);
    const int outline = outlineSize_;
    // A fixed width takes precedence over the maximum line width. The outline's room on both sides
    // comes off before wrapping: 200 with an outline of 2 leaves 196 for the advances.
    const int wrap = static_cast<int>(dimensions_.width > 0 ? dimensions_.width : maxLineWidth_);
    const size_t lineTotal = layout(font, glyphs, wrap > 0 ? wrap - 2 * outline : 0, lineBreakWithoutSpace_, laid);
    const Line* const lines = laid.data();
    lineCount_ = static_cast<int>(lineTotal);
    int textWidth = 0;
    for (size_t i = 0; i < lineTotal; ++i) textWidth = std::max(textWidth, lines[i].width);
    const int lineHeight = font->getLineHeight();
    const int textHeight = lineHeight * lineCount_;
    // Without fixed dimensions the outline is added on each side: a widest line of 100, two lines
    // of 30 and an outline of 2 give 104 by 64.
    const int width = dimensions_.width > 0 ? static_cast<int>(dimensions_.width) : textWidth + 2 * outline;
    const int height = dimensions_.height > 0 ? static_cast<int>(dimensions_.height) : textHeight + 2 * outline;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    // The content size is already set, so a label that cannot be drawn still takes up its room in
    // a layout.
    if (width <= 0 || height <= 0 || !imageSizeAcceptable(width, height)) {
        dropSprite(textSprite_);
        return;
    }

    static std::vector<std::uint8_t> canvas;
    // Clears the whole canvas as well as sizing it; the buffer still has the pixels of the label
    // drawn before.
    canvas.assign(static_cast<size_t>(width) * height * 4, 0);
    int top = outline;
    // With height 100, text height 60 and an outline of 2, top is 2 for TOP, 20 for CENTER and 38
    // for BOTTOM. Text taller than the box can make it negative, and blendOver then cuts off the
    // rows above the canvas.
    if (vAlignment_ == TextVAlignment::CENTER) top = (height - textHeight) / 2;
    if (vAlignment_ == TextVAlignment::BOTTOM) top = height - textHeight - outline;
    // The outline pass goes under the text pass.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        const Color4B& color = pass == 0 ? outlineColor_ : textColor_;
        for (size_t i = 0; i < lineTotal; ++i) {
            int pen = outline;
            if (hAlignment_ == TextHAlignment::CENTER) pen = (width - lines[i].width) / 2;
            if (hAlignment_ == TextHAlignment::RIGHT) pen = width - lines[i].width - outline;
            const int baseline = top + static_cast<int>(i) * lineHeight + font->getAscender();
            for (char32_t c : lines[i].text) {
                const FontFreeType::Glyph& g = font->glyph(c, pass == 0 ? outline : 0);
                // Canvas rows count downwards while g.top counts up from the baseline, hence the
                // subtraction.
                blendOver(canvas, width, height, pen + g.left, baseline - g.top, g, color);
                // Both passes move by the plain advance, so each letter lands on its own outline.
                pen += font->glyph(c, 0).advance;
            }
        }
    }
    showCanvas(canvas, width, height);
}

Label* Label::createWithBMFont(const std::string& bmfontFilePath, const std::string& text, TextHAlignment hAlignment,
                              int maxLineWidth) {
    // Tested before the label is made, so a font that does not load leaves nothing to release.
    if (!BMFontConfiguration::get(bmfontFilePath)) return nullptr;
    auto* label = new Label();
    label->bmFontPath_ = bmfontFilePath;
    label->hAlignment_ = hAlignment;
    label->maxLineWidth_ = static_cast<float>(maxLineWidth);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setString(text);
    label->autorelease();
    return label;
}

bool Label::setBMFontFilePath(const std::string& bmfontFilePath) {
    if (!BMFontConfiguration::get(bmfontFilePath)) {
        log("Label: bitmap font %s does not load; the label keeps its font", bmfontFilePath.c_str());
        return false;
    }
    bmFontPath_ = bmfontFilePath;
    // updateContent looks at the strip first, so a path left here would hide the new bitmap font.
    charMapPath_.clear();
    updateContent();
    return true;
}

// The glyphs are copied from the font's page as they are: the node colour tints them.
void Label::updateBMFontContent() {
    const BMFontConfiguration* font = BMFontConfiguration::get(bmFontPath_);
    std::vector<std::uint8_t> canvas;
    int width = 0, height = 0;
    lineCount_ = text_.empty() ? 0 : 1;
    if (!font || !font->render(text_, canvas, width, height)) {
        dropSprite(textSprite_);
        // Keeps the font's line height at zero width, so a label with nothing rendered still has
        // the height of a line.
        setContentSize(Size(0, font ? static_cast<float>(font->lineHeight()) : 0));
        return;
    }
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    showCanvas(canvas, width, height);
}

// A canvas that fits a page goes to a place on one; the sprite stays while the new text can be
// drawn into the place it has, or its texture of its own.
void Label::showCanvas(const std::vector<std::uint8_t>& canvas, int width, int height) {
    // The cheapest path: the sprite, its place and its blend function stay, and only the pixels
    // and the tint are renewed.
    if (refill(textSprite_, canvas, width, height)) {
        updateColor();
        return;
    }
    // Given back before asking for a new place, so the freed room can be used for this very
    // canvas. It also has to precede setTexture and setTextureRect, which overwrite the values
    // that identify the old place.
    if (textSprite_ && LabelPages::isPage(textSprite_->getTexture()))
        LabelPages::release(textSprite_->getTexture(), textSprite_->getTextureRect());
    Rect rect;
    if (Texture2D* page = LabelPages::place(canvas.data(), width, height, this, rect)) {
        if (textSprite_) {
            textSprite_->setTexture(page);
            textSprite_->setTextureRect(rect);
        } else {
            textSprite_ = Sprite::createWithTexture(page, rect);
            // createWithTexture returns an autoreleased sprite; this reference is the label's own,
            // dropped in dropSprite or below.
            textSprite_->retain();
            textSprite_->setAnchorPoint(Vec2::ZERO);
        }
        textSprite_->setBlendFunc(blendFunc_);
        updateColor();
        return;
    }
    // Too large for a page: a texture of its own.
    if (textSprite_) {
        // A place on a page was already given back above, so a plain release is enough here.
        textSprite_->release();
        textSprite_ = nullptr;
    }
    auto* image = new Image();
    if (image->initWithRawData(canvas.data(), static_cast<ssize_t>(canvas.size()), width, height, 8, true)) {
        auto* texture = new Texture2D();
        if (texture->initWithImage(image)) {
            textSprite_ = Sprite::createWithTexture(texture);
            textSprite_->retain();
            textSprite_->setAnchorPoint(Vec2::ZERO);
            textSprite_->setBlendFunc(blendFunc_);
        }
        // Drops the creating reference, so the sprite is left as the only holder, which is what
        // refill tests for when the text next changes.
        texture->release();
    }
    image->release();
    updateColor();
}

void Label::updateColor() {
    // Reached with no sprite too, for example after an image or texture could not be made.
    if (!textSprite_) return;
    // The sprite is not a child, so the node's colour and opacity reach it only through this call.
    textSprite_->setColor(getDisplayedColor());
    textSprite_->setOpacity(getDisplayedOpacity());
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!textSprite_) return;
    // Not being a child, the sprite is drawn by hand with the label's own transform and z order;
    // its zero anchor puts the canvas on the content box.
    textSprite_->setGlobalZOrder(getGlobalZOrder());
    textSprite_->draw(renderer, transform, flags);
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    Image probe;
    // The picture is loaded only to learn whether it can be; updateCharMapContent loads it again.
    // Positive glyph sizes are required because that method divides by the width.
    if (itemWidth <= 0 || itemHeight <= 0 || !probe.initWithImageFile(charMapFile)) return nullptr;
    auto* label = new Label();
    label->charMapPath_ = charMapFile;
    label->charWidth_ = itemWidth;
    label->charHeight_ = itemHeight;
    label->charStart_ = startCharMap;
    label->setAnchorPoint(Vec2::ZERO);
    label->setString("");
    label->autorelease();
    return label;
}

bool Label::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    Image probe;
    if (itemWidth <= 0 || itemHeight <= 0 || !probe.initWithImageFile(charMapFile)) {
        log("Label: glyph strip %s does not load; the label keeps its font", charMapFile.c_str());
        return false;
    }
    // Nothing is stored until the checks pass, so a failed call leaves the label as it was.
    charMapPath_ = charMapFile;
    charWidth_ = itemWidth;
    charHeight_ = itemHeight;
    charStart_ = startCharMap;
    bmFontPath_.clear();
    updateContent();
    return true;
}

void Label::updateCharMapContent() {
    lineCount_ = text_.empty() ? 0 : 1;
    // One cell for each byte of the text, not for each code point, and all in a single row.
    const int width = charWidth_ * static_cast<int>(text_.size());
    setContentSize(Size(static_cast<float>(width), static_cast<float>(charHeight_)));
    Image strip;
    // Whole glyphs in a row of the picture: a width of 45 with glyphs of 10 gives 4. An empty
    // text, a failed load or a picture narrower than one glyph gives 0, which must leave before
    // the division by `columns` below.
    const int columns = !text_.empty() && strip.initWithImageFile(charMapPath_) ? strip.getWidth() / charWidth_ : 0;
    if (columns <= 0) {
        dropSprite(textSprite_);
        return;
    }
    std::vector<std::uint8_t> canvas(static_cast<size_t>(width) * charHeight_ * 4, 0);
    for (size_t i = 0; i < text_.size(); ++i) {
        // The cast keeps bytes from 128 up positive. With charStart_ 48, the byte 53 has index 5;
        // at 4 columns and cells of 10 by 12 that is column 1, row 1, so its pixels start at (10,
        // 12).
        const int index = static_cast<unsigned char>(text_[i]) - charStart_;
        // A byte before the first glyph leaves its cell transparent but still takes up its width.
        if (index < 0) continue;
        const int sx = (index % columns) * charWidth_;
        const int sy = (index / columns) * charHeight_;
        for (int y = 0; y < charHeight_; ++y)
            for (int x = 0; x < charWidth_; ++x) {
                const unsigned char* p = strip.pixelAt(sx + x, sy + y);
                // Where the picture gives no pixel, the canvas keeps its transparent zero.
                if (p == nullptr) continue;
                std::uint8_t* q = &canvas[(static_cast<size_t>(y) * width + i * charWidth_ + x) * 4];
                for (int k = 0; k < 4; ++k) q[k] = p[k];
            }
    }
    showCanvas(canvas, width, charHeight_);
}

}  // namespace cocos2d
