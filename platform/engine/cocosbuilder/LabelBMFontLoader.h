#pragma once
#include "engine/cocosbuilder/NodeLoader.h"

namespace cocosbuilder {

// Bitmap-font labels ("CCLabelBMFont"): adds "fntFile", "string", "color", "opacity" and
// "blendFunc". A font file that does not load is skipped with a log line; the label then draws
// nothing until a font is set.
class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
