/*
 * Draws one chat line as a node and, without drawing it, works out the height that node will have.
 * Both ways add up the widths of caption, VIP mark and name to find where the content starts, then
 * break the same trimmed content with chatLineBreaks(), so a change to one has to be made in the
 * other or rows get the wrong height. Widths used for breaking come from the glyph cache of
 * GameApp, while label widths and line heights found for measuring are kept in static maps here.
 * Both also rewrite the line's isMine before its name is worded.
 */
#include "modules/tower/ui/chat/ChatLineNode.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "core/GameApp.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/ChatDataBase.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/common/KitScene.h"

namespace fightNS {
namespace {

constexpr const char* kFont = "DroidSansFallback.ttf";
constexpr float kNameFontSize = 25;
constexpr float kBreakMargin = 5;
// ASCII bytes stop at 127, so entry 128 is free to hold the one width shared by all other
// characters.
constexpr int kWideKey = 128;
constexpr int kOwnPrivateBefore = 56, kOwnPrivateAfter = 57, kReceivedPrivate = 58;

const cocos2d::Color3B kWorldColour(0, 255, 42), kPrivateColour(246, 0, 255), kNoticeColour(255, 255, 0),
    kTeamColour(0, 246, 255), kNoticeNameColour(255, 120, 0), kVipColour(255, 255, 0);

// A missing entry counts 0 instead of failing, so with an empty cache and enough room the whole
// content stays one line.
float cachedWidth(int key) {
    const auto it = GameApp::fontWidthCache.find(static_cast<unsigned char>(key));
    return it != GameApp::fontWidthCache.end() ? it->second : 0.0f;
}

// The byte length of the UTF-8 character that starts with this byte; a stray byte counts one.
size_t utf8Length(unsigned char lead) {
    // Tested from the highest range down: 0xE4 fails the first test and gives 3, 0xC3 gives 2, and
    // a continuation byte such as 0x9F falls through to 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The anchor (0, 1) makes x and y the label's top-left corner. Null means that no label could be
// made; callers then add no width or height for it.
cocos2d::Label* topLeftLabel(cocos2d::Node* holder, const std::string& text, float size, float x, float y) {
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, kFont, size);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(cocos2d::Vec2(0, 1));
    label->setPosition(cocos2d::Vec2(x, y));
    holder->addChild(label);
    return label;
}

// Reads isMine for private lines, so markOwn() has to run first. A notice's name gets no colon.
std::string nameText(ChatDataBase& line) {
    if (line.chatType == 3) return line.senderName;
    if (line.chatType != 2) return line.senderName + ":";
    if (line.isMine) return tableText(kOwnPrivateBefore) + line.senderName + tableText(kOwnPrivateAfter) + ":";
    return line.senderName + tableText(kReceivedPrivate) + ":";
}

// A label's width, measured once per text and size: captions, VIP levels and names repeat.
float measuredWidth(const std::string& text, float size) {
    static std::map<std::pair<std::string, float>, float> widths;
    const auto key = std::make_pair(text, size);
    const auto it = widths.find(key);
    if (it != widths.end()) return it->second;
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, kFont, size);
    if (label == nullptr) return 0;  // no font yet: not remembered
    // Names come from every sender seen: the cache is bounded.
    if (widths.size() >= 1024) widths.clear();
    return widths[key] = label->getContentSize().width;
}

// The height of one line of a label in the chat's font.
float lineHeightOf(float size) {
    static std::map<float, float> heights;
    const auto it = heights.find(size);
    if (it != heights.end()) return it->second;
    cocos2d::Label* label = cocos2d::Label::createWithTTF("A", kFont, size);
    if (label == nullptr) return 0;
    return heights[size] = label->getContentSize().height;
}

std::string vipText(int level) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d ", level);
    return text;
}

cocos2d::Sprite* vipMark() {
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ChatVip.png");
    return frame != nullptr ? cocos2d::Sprite::createWithSpriteFrame(frame) : cocos2d::Sprite::create();
}

// The content as its lines show it: leading blanks dropped, all blanks kept as one.
std::string shownContent(const std::string& content) {
    const size_t first = content.find_first_not_of(' ');
    // Two blanks and "hi" give "hi", three blanks alone give one blank. That one blank still makes
    // a line, whereas empty content gives none.
    if (content.empty()) return content;
    return first == std::string::npos ? std::string(" ") : content.substr(first);
}

void markOwn(ChatDataBase& line) {
    line.isMine = line.senderId == GameServerData::getInstance()->getPlayerMyself()->getId();
}

}  // namespace

std::string getStrForChannel(int type) {
    switch (type) {
        case 1: return tableText(55);
        case 2: return tableText(54);
        case 3: return tableText(59);
        case 4: return tableText(630);
        default: return tableText(53);
    }
}

void setChatTypeLableState(cocos2d::Label* label, int type) {
    if (label == nullptr) return;
    switch (type) {
        case 0:
        case 1: label->setColor(kWorldColour); break;
        case 2: label->setColor(kPrivateColour); break;
        case 3: label->setColor(kNoticeColour); break;
        case 4: label->setColor(kTeamColour); break;
        default: break;
    }
}

void setPlayNameTypeLableState(cocos2d::Label* label, int type) {
    if (label != nullptr && type == 3) label->setColor(kNoticeNameColour);
}

// With every glyph 10 wide, firstRoom 45 and room 65, the limits are 40 and 60: eleven characters
// break after the 4th and the 10th, giving 4, 6 and 1. A newline in the content does not end a
// line here; it is measured like any other byte.
std::vector<size_t> chatLineBreaks(const std::string& content, float firstRoom, float room) {
    std::vector<size_t> lines;
    size_t start = 0;
    float sum = 0;
    float limit = firstRoom - kBreakMargin;
    for (size_t i = 0; i < content.size();) {
        const auto lead = static_cast<unsigned char>(content[i]);
        const size_t step = std::min(utf8Length(lead), content.size() - i);
        sum += lead < kWideKey ? cachedWidth(lead) : cachedWidth(kWideKey);
        i += step;
        // The sum is tested after adding, so a line holds at least one character even when the
        // name leaves no room and the limit is 0 or less.
        if (sum >= limit) {
            lines.push_back(i - start);
            start = i;
            sum = 0;
            limit = room - kBreakMargin;
        }
    }
    if (start < content.size()) lines.push_back(content.size() - start);
    return lines;
}

cocos2d::Node* createChatNode(int fontSize, float width, ChatDataBase* line) {
    cocos2d::Node* node = cocos2d::Node::create();
    if (line == nullptr) return node;
    const auto size = static_cast<float>(fontSize);
    float x = 0;

    if (cocos2d::Label* caption = topLeftLabel(node, getStrForChannel(line->chatType), size, 0, 0)) {
        setChatTypeLableState(caption, line->chatType);
        x = caption->getContentSize().width;
    }
    if (line->vipLevel >= 1) {
        cocos2d::Sprite* mark = vipMark();
        mark->setAnchorPoint(cocos2d::Vec2(0, 1));
        mark->setPosition(cocos2d::Vec2(x, 0));
        node->addChild(mark);
        x += mark->getContentSize().width;
        if (cocos2d::Label* vip = topLeftLabel(node, vipText(line->vipLevel), size, x, 0)) {
            vip->setColor(kVipColour);
            x += vip->getContentSize().width;
        }
    }
    markOwn(*line);
    if (cocos2d::Label* name = topLeftLabel(node, nameText(*line), kNameFontSize, x, 0)) {
        setPlayNameTypeLableState(name, line->chatType);
        x += name->getContentSize().width;
    }

    const std::string content = shownContent(line->content);
    float height = 0;
    float startX = x;
    size_t start = 0;
    // The first piece starts beside the name, the others at x 0, and each hangs below the height
    // used so far: with pieces 30 high the tops lie at 0, -30 and -60.
    for (size_t length : chatLineBreaks(content, width - x, width)) {
        if (cocos2d::Label* piece = topLeftLabel(node, content.substr(start, length), size, startX, -height)) {
            setChatTypeLableState(piece, line->chatType);
            height += piece->getContentSize().height;
        }
        // Advances even when no label was made, so the later pieces keep their own text.
        start += length;
        startX = 0;
    }
    node->setContentSize(cocos2d::Size(width, height));
    return node;
}

float chatNodeHeight(int fontSize, float width, ChatDataBase* line) {
    if (line == nullptr) return 0;
    const auto size = static_cast<float>(fontSize);
    // Must add the same parts at the same sizes as createChatNode(): a different x could move the
    // breaks and change the number of lines.
    float x = measuredWidth(getStrForChannel(line->chatType), size);
    if (line->vipLevel >= 1) x += vipMark()->getContentSize().width + measuredWidth(vipText(line->vipLevel), size);
    markOwn(*line);
    x += measuredWidth(nameText(*line), kNameFontSize);
    const std::string content = shownContent(line->content);
    float height = 0;
    size_t start = 0;
    for (size_t length : chatLineBreaks(content, width - x, width)) {
        // A label draws each newline inside its piece as a further line, so a piece with one
        // newline and a line height of 30 counts 60.
        const auto breaks = std::count(content.begin() + static_cast<std::ptrdiff_t>(start),
                                       content.begin() + static_cast<std::ptrdiff_t>(start + length), '\n');
        height += lineHeightOf(size) * static_cast<float>(1 + breaks);
        start += length;
    }
    return height;
}

}  // namespace fightNS
