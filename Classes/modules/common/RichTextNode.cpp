/*
 * Turns markup into labels and sprites by walking the parsed tree. renderNode hands each sibling
 * to renderElement, and FONT comes back into renderNode for its children, so the font stack
 * follows the nesting of the tags. The current line's content size serves as the pen: its width is
 * where the next item goes. Lines get their final places only in layout, which renderHtml runs
 * last; whoever calls renderNode or addNewLine directly has to call layout afterwards.
 */
#include "modules/common/RichTextNode.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "modules/common/Created.h"
#include "modules/common/HexToColor.h"
#include "modules/common/IconManager.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr float kMinSize = 1;
constexpr float kMaxSize = 512;

std::string upper(const char* text) {
    std::string s = text ? text : "";
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The attribute of that name in any case, or null.
const char* attribute(const tinyxml2::XMLElement* element, const char* name) {
    // Only the attribute's own name is raised to upper case, so `name` must be passed in capitals.
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next())
        if (upper(a->Name()) == name) return a->Value();
    return nullptr;
}

// Values wrap instead of being clamped: "256" gives 0 and "-1" gives 255. Text that does not start
// with a number gives 0.
uint8_t lowByte(const char* value) { return static_cast<uint8_t>(std::strtol(value, nullptr, 10) & 0xFF); }

// Markup may come from a download: only a bare font file name that the search paths find.
bool acceptableFace(const std::string& face) {
    const std::string ext = ".ttf";
    // The length test comes first: it keeps the pointer arithmetic inside the string and refuses a
    // bare ".ttf".
    if (face.size() <= ext.size() || upper(face.c_str() + face.size() - ext.size()) != ".TTF") return false;
    if (face.find('/') != std::string::npos || face.find('\\') != std::string::npos ||
        face.find("..") != std::string::npos)
        return false;
    return cocos2d::FileUtils::getInstance()->isFileExist(face);
}

}  // namespace

RichTextNode* RichTextNode::create() { return createInited<RichTextNode>(); }

RichTextNode::RichTextNode() {
    // This base entry is what keeps back() valid; renderFont pops only what it has pushed.
    _FontInfo base;
    base.face = "DroidSansFallback.ttf";
    m_fontStack.push_back(base);
}

RichTextNode::~RichTextNode() {
    removeAllChildren();
    m_lines.clear();
    m_fontStack.clear();
}

bool RichTextNode::init() {
    // appendItem and widenLine use m_curLine unchecked, so a line has to exist before any
    // rendering.
    addNewLine();
    return true;
}

void RichTextNode::addNewLine() {
    cocos2d::Node* line = cocos2d::Node::create();
    line->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_lines.push_back(line);
    addChild(line);
    m_curLine = line;
}

void RichTextNode::renderHtml(const char* text, int length) {
    if (text && length > 0) {
        // Entities are decoded and runs of spaces inside text are kept, not collapsed.
        tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
        if (doc.Parse(text, static_cast<size_t>(length)) == tinyxml2::XML_SUCCESS)
            renderNode(doc.FirstChild());
        else
            GameDebugger::sendLog(kTag, 0, "rich text: markup refused (%s)", doc.ErrorName());
    }
    // Runs for empty or refused markup too, so the size always matches the lines present.
    layout();
}

void RichTextNode::renderNode(tinyxml2::XMLNode* node) {
    for (; node; node = node->NextSibling()) renderElement(node);
}

void RichTextNode::renderElement(tinyxml2::XMLNode* node) {
    if (const tinyxml2::XMLText* text = node->ToText()) {
        appendText(text->Value());
        return;
    }
    const tinyxml2::XMLElement* element = node->ToElement();
    if (!element) return;
    const std::string name = upper(element->Name());
    if (name == "FONT") {
        renderFont(node);
    } else if (name == "BR") {
        addNewLine();
    } else if (name == "BLANK") {
        const char* h = attribute(element, "HEIGTH");
        // The height can only raise the line. A line without items has height 0, so two BR in a
        // row open no gap unless a BLANK with a height stands between them.
        widenLine(1, h ? static_cast<float>(std::atof(h)) : 0);
    } else if (name == "IMG") {
        const char* src = attribute(element, "SRC");
        cocos2d::SpriteFrame* frame = src ? IconManager::getInstance()->getSpriteFrameByName(src) : nullptr;
        if (!frame) return;
        cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(frame);
        const char* opacity = attribute(element, "OPACITY");
        sprite->setOpacity(opacity ? lowByte(opacity) : 255);
        appendItem(sprite);
    }
}

void RichTextNode::renderFont(tinyxml2::XMLNode* node) {
    // The stack also holds the base font, so a size of 33 means 32 FONT tags are open; the next
    // one is dropped with its children, which bounds the recursion as well.
    if (static_cast<int>(m_fontStack.size()) > kMaxFontDepth) {
        GameDebugger::sendLog(kTag, 0, "rich text: FONT nested deeper than %d skipped", kMaxFontDepth);
        return;
    }
    const tinyxml2::XMLElement* element = node->ToElement();
    // Starting from a copy lets an absent or refused attribute keep the enclosing font's value.
    _FontInfo font = m_fontStack.back();
    if (const char* face = attribute(element, "FACE")) {
        if (acceptableFace(face))
            font.face = face;
        else
            GameDebugger::sendLog(kTag, 0, "rich text: font face refused");
    }
    if (const char* color = attribute(element, "COLOR")) font.color = hexCharToColor3B(color);
    if (const char* size = attribute(element, "SIZE")) {
        const long points = std::strtol(size, nullptr, 10);
        // Trailing text is ignored, so "32px" gives 32, while a word gives 0 and is refused.
        if (points >= kMinSize && points <= kMaxSize)
            font.size = static_cast<float>(points);
        else
            GameDebugger::sendLog(kTag, 0, "rich text: font size %ld refused", points);
    }
    if (const char* opacity = attribute(element, "OPACITY")) font.opacity = lowByte(opacity);
    m_fontStack.push_back(font);
    renderNode(node->FirstChild());
    m_fontStack.pop_back();
}

void RichTextNode::appendText(const char* text) {
    std::string s = text ? text : "";
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\n' || c == '\r'; }), s.end());
    const _FontInfo& font = m_fontStack.back();
    cocos2d::Label* label = cocos2d::Label::createWithTTF(s, font.face, font.size, cocos2d::Size::ZERO,
                                                          cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
    if (!label) return;
    // The node colour multiplies the text colour, so white leaves the font's colour unchanged.
    label->setColor(cocos2d::Color3B(255, 255, 255));
    label->setTextColor(cocos2d::Color4B(font.color.r, font.color.g, font.color.b, font.opacity));
    appendItem(label);
}

void RichTextNode::appendItem(cocos2d::Node* item) {
    // Items stand on the line's bottom edge, so a small label beside a tall sprite is aligned at
    // the foot.
    item->setAnchorPoint(cocos2d::Vec2(0, 0));
    item->setPosition(m_curLine->getContentSize().width, 0);
    m_curLine->addChild(item);
    const cocos2d::Size& size = item->getContentSize();
    widenLine(size.width, size.height);
}

void RichTextNode::widenLine(float width, float height) {
    const cocos2d::Size& line = m_curLine->getContentSize();
    m_curLine->setContentSize(cocos2d::Size(line.width + width, std::max(line.height, height)));
}

void RichTextNode::layout() {
    setAnchorPoint(cocos2d::Vec2(0, 0));
    float y = 0, widest = 0;
    // Goes from the bottom line up. Heights of 20, 30 and 24 from the top put the last line at 0,
    // the middle one at 24 and the first at 54, with a total of 74.
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
        (*it)->setPosition(0, y);
        y += (*it)->getContentSize().height;
        widest = std::max(widest, (*it)->getContentSize().width);
    }
    setContentSize(cocos2d::Size(widest, y));
}

}  // namespace fightNS
