#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace tinyxml2 {
class XMLNode;
}

namespace fightNS {

// One font of the rich-text stack: a font file name, its size in points, colour and opacity.
struct _FontInfo {
    std::string face;
    float size = 24;
    cocos2d::Color3B color{0, 0, 0};
    uint8_t opacity = 255;
};

// A block of labels and sprites made from a small markup, laid out line by line from the top.
// Text goes on the current line in the font on top of the stack; FONT (FACE, COLOR, SIZE,
// OPACITY) pushes a changed copy for its children, BR starts a line, BLANK (HEIGTH) is a 1-wide
// spacer, IMG (SRC, OPACITY) a sprite from the common sheets; tag and attribute names are
// read in any case, other tags are skipped with their children, line feeds in text are
// dropped. Lines stack downwards: the first is the top one, the last sits at y = 0, and the
// content size is (widest line, sum of line heights). renderHtml never clears: a second
// call appends to the current line. Markup often comes from outside, so a FACE is taken only
// as a bare ".ttf" name found through the search paths, FONT nests at most 32 deep and a SIZE
// outside 1 to 512 keeps the current size. Markup that does not parse renders nothing.
class RichTextNode : public cocos2d::Node {
public:
    static constexpr int kMaxFontDepth = 32;

    // With the default font ("DroidSansFallback.ttf", 24, black, opaque) and one empty line.
    static RichTextNode* create();
    RichTextNode();
    ~RichTextNode() override;
    bool init() override;

    // Parses `length` bytes of markup, renders it after what is there and lays out again.
    virtual void renderHtml(const char* text, int length);
    // Renders `node` and every sibling after it.
    virtual void renderNode(tinyxml2::XMLNode* node);

    void addNewLine();
    void layout();

    const std::vector<cocos2d::Node*>& lines() const { return m_lines; }
    const _FontInfo& currentFont() const { return m_fontStack.back(); }

private:
    void renderElement(tinyxml2::XMLNode* node);
    void renderFont(tinyxml2::XMLNode* node);
    void appendText(const char* text);
    void appendItem(cocos2d::Node* item);
    void widenLine(float width, float height);

    std::vector<_FontInfo> m_fontStack;  // never empty
    std::vector<cocos2d::Node*> m_lines;  // children, top line first
    cocos2d::Node* m_curLine = nullptr;
};

}  // namespace fightNS
