#pragma once
#include "engine/cocosbuilder/LayerLoader.h"

namespace cocosbuilder {

// Scroll views ("CCScrollView"): "contentSize" is the view size; adds "direction",
// "clipsToBounds", "bounces", "scale" (the zoom) and "childIsContainer" (the first child
// becomes the container, as a nested content layout does).
class ScrollViewLoader : public LayerLoader {
public:
    static ScrollViewLoader* loader();

    void onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& property,
                          CCBReader* reader) override;

protected:
    cocos2d::Node* createNode(cocos2d::Node* parent, CCBReader* reader) override;
};

}  // namespace cocosbuilder
