#pragma once
#include "engine/cocosbuilder/NodeLoader.h"

namespace cocosbuilder {

// Text labels ("CCLabelTTF"): adds "fontName", "fontSize", "string", "dimensions",
// "horizontalAlignment", "verticalAlignment", "color", "opacity" and "blendFunc". A font size
// above 512 or dimensions above 4096 (or negative) are skipped with a log line.
class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
