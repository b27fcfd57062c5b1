#pragma once
#include "engine/cocosbuilder/LayerLoader.h"

namespace cocosbuilder {

// Push buttons ("CCControlButton"): adds per state ("|1" normal, "|2" highlighted, "|3" disabled,
// "|4" selected) "title", "titleTTF", "titleTTFSize", "titleColor" and "backgroundSpriteFrame";
// and "preferedSize", "zoomOnTouchDown", "labelAnchorPoint", "enabled" and "ccControl" (the
// selector with its event bits, resolved through the reader).
class ControlButtonLoader : public LayerLoader {
public:
    static ControlButtonLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
