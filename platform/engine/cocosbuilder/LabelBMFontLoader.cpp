/*
 * Creates an empty bitmap-font label and applies layout properties to it. Each property is tried
 * as a font file or text first, then as a shared look property, and finally goes to NodeLoader,
 * which logs what it does not know.
 */
#include "engine/cocosbuilder/LabelBMFontLoader.h"

#include "engine/Label.h"
#include "engine/cocosbuilder/CCBLookProperties.h"
#include "engine/cocosbuilder/CCBReader.h"

namespace cocosbuilder {

LabelBMFontLoader* LabelBMFontLoader::loader() {
    auto* l = new LabelBMFontLoader();
    l->autorelease();
    return l;
}

cocos2d::Node* LabelBMFontLoader::createNode(cocos2d::Node*, CCBReader*) {
    cocos2d::Label* label = cocos2d::Label::create();
    // Centres the label on its position until an "anchorPoint" property, handled by the base,
    // overrides it.
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    return label;
}

void LabelBMFontLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                         CCBReader* reader) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    if (label == nullptr) {
        NodeLoader::onHandleProperty(node, parent, p, reader);
        return;
    }
    if (p.name == "fntFile" && p.type == PropertyType::FntFile) {
        // A failed load only logs, so the layout's remaining properties still apply.
        if (!label->setBMFontFilePath(p.s[0])) skipProperty(p, reader);
    } else if (p.name == "string" && p.type == PropertyType::Text) {
        label->setString(p.s[0]);
    } else if (!applyLookProperty(node, p)) {
        NodeLoader::onHandleProperty(node, parent, p, reader);
    }
}

}  // namespace cocosbuilder
