/*
 * Builds text labels and turns layout properties into font, text, box and alignment settings.
 * Sizes are resolved to their final values first and range-checked after, so a rejected one is
 * logged and the label keeps its earlier setting. What is not a label property goes through
 * applyLookProperty and then to NodeLoader.
 */
#include "engine/cocosbuilder/LabelTTFLoader.h"

#include "engine/Label.h"
#include "engine/cocosbuilder/CCBLookProperties.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/CCBValueResolver.h"

namespace cocosbuilder {
namespace {

// Text is rasterised into one picture: sizes from a file beyond these would ask for one no
// device draws (or overflow the pixel arithmetic), so they are skipped.
constexpr float kMaxFontSize = 512;
// Limit for each side of the text box, checked separately for width and height.
constexpr float kMaxDimension = 4096;

// Both ends are inclusive, so zero passes: with a limit of 512, 0 and 512 are accepted while -1
// and 513 are not.
bool within(float v, float limit) {
    return v >= 0 && v <= limit;  // false for NaN too
}

}  // namespace

LabelTTFLoader* LabelTTFLoader::loader() {
    auto* l = new LabelTTFLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* LabelTTFLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::Label::create();
}

void LabelTTFLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                      CCBReader* reader) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    if (label == nullptr) {
        NodeLoader::onHandleProperty(node, parent, p, reader);
        return;
    }
    const std::string& name = p.name;
    if (name == "fontName" && p.type == PropertyType::FontTTF) {
        label->setSystemFontName(p.s[0]);
    } else if (name == "fontSize" && p.type == PropertyType::FloatScale) {
        const float size = resolveScale(p.f[0], p.kind);
        // The check runs on the resolved size, not the number in the file, because resolveScale
        // may change it according to p.kind.
        if (within(size, kMaxFontSize))
            label->setSystemFontSize(size);
        else
            skipProperty(p, reader);
    } else if (name == "string" && p.type == PropertyType::Text) {
        label->setString(p.s[0]);
    } else if (name == "dimensions" && p.type == PropertyType::Size) {
        const cocos2d::Size size = resolveSize(p, reader->containerSizeOf(parent));
        // One bad side rejects the pair: 5000 by 100 sets neither width nor height.
        if (within(size.width, kMaxDimension) && within(size.height, kMaxDimension))
            label->setDimensions(size.width, size.height);
        else
            skipProperty(p, reader);
    } else if (name == "horizontalAlignment" && p.type == PropertyType::IntegerLabeled) {
        const int a = p.i[0];
        // 1 is centre and 2 is right; 0 and any unexpected value, such as 7, fall back to left.
        label->setHorizontalAlignment(a == 1 ? cocos2d::TextHAlignment::CENTER
                                             : a == 2 ? cocos2d::TextHAlignment::RIGHT : cocos2d::TextHAlignment::LEFT);
    } else if (name == "verticalAlignment" && p.type == PropertyType::IntegerLabeled) {
        const int a = p.i[0];
        // Same coding on the vertical axis: 1 is centre, 2 is bottom, anything else top.
        label->setVerticalAlignment(a == 1 ? cocos2d::TextVAlignment::CENTER
                                           : a == 2 ? cocos2d::TextVAlignment::BOTTOM : cocos2d::TextVAlignment::TOP);
    } else if (!applyLookProperty(node, p)) {
        NodeLoader::onHandleProperty(node, parent, p, reader);
    }
}

}  // namespace cocosbuilder
