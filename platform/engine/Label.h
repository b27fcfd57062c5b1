#pragma once
#include <string>

#include "engine/BlendProtocol.h"
#include "engine/Node.h"
#include "engine/TextAlignment.h"

namespace cocos2d {

class Sprite;

// A line or block of text drawn with FreeType. The text is rasterised into one texture in its
// text colour (and outline colour), whenever text, font, colour, outline or layout changes;
// the content size is the laid-out text: the widest line's pen advance by the lines' height,
// plus twice the outline, or the fixed dimensions when set. Lines break at "\n" and, with a
// maximum line width, before the word (or character) that would pass it. The node colour and
// opacity tint the whole texture.
class Label : public Node, public BlendProtocol {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    // A label of a bitmap font (a text ".fnt" description and its page picture); null when the
    // font does not load.
    static Label* createWithBMFont(const std::string& bmfontFilePath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    // Draws the text from that bitmap font from now on; false (and the label unchanged) when
    // the font does not load.
    bool setBMFontFilePath(const std::string& bmfontFilePath);
    const std::string& getBMFontFilePath() const { return bmFontPath_; }
    // A label of fixed-size glyphs cut from one picture, left to right then top to bottom,
    // the first being `startCharMap`; null when the picture does not load.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
    // Draws the text from that glyph strip from now on; false (and the label unchanged) when
    // the picture does not load or a glyph size is not positive.
    bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    Label();
    ~Label() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    int getStringLength() const;
    // False when the font cannot be opened.
    virtual bool setTTFConfig(const TTFConfig& ttfConfig);
    const TTFConfig& getTTFConfig() const { return config_; }
    void setSystemFontName(const std::string& font);
    void setSystemFontSize(float fontSize);

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // `outlineSize` in pixels; -1 keeps the current size (1 when none).
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    // 0 without an outline.
    int getOutlineSize() const { return outlineSize_; }
    const Color4B& getEffectColor() const { return outlineColor_; }
    void disableEffect();

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return maxLineWidth_; }
    // Wrapped lines break at the character that would pass the width, not before its word.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    bool isLineBreakWithoutSpace() const { return lineBreakWithoutSpace_; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(hAlignment_, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    int getLineCount() const { return lineCount_; }

    void setBlendFunc(const BlendFunc& blendFunc) override;
    const BlendFunc& getBlendFunc() const override;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    void updateColor() override;

private:
    void updateContent();
    void updateBMFontContent();
    void updateCharMapContent();
    void showCanvas(const std::vector<std::uint8_t>& canvas, int width, int height);

    std::string text_;
    TTFConfig config_;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 0;
    Size dimensions_;
    float maxLineWidth_ = 0;
    std::string bmFontPath_;  // set: the text is drawn from this bitmap font
    std::string charMapPath_;  // set: the text is drawn from this glyph strip
    int charWidth_ = 0;
    int charHeight_ = 0;
    int charStart_ = 0;
    bool lineBreakWithoutSpace_ = false;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    int lineCount_ = 0;
    Sprite* textSprite_ = nullptr;  // owned, not a child: draws the rasterised text
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace cocos2d
