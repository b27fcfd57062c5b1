#pragma once
#include "engine/cocosbuilder/CCBDocument.h"

namespace cocos2d {
class Node;
class SpriteFrame;
}  // namespace cocos2d

namespace cocosbuilder {

class CCBReader;

// The frame a SpriteFrame property names: a frame of the sheet (the sheet is loaded into the
// frame cache first), or the whole image when the sheet is empty. Null, with a log line, when
// neither can be found.
cocos2d::SpriteFrame* spriteFrameOf(const CCBProperty& property, CCBReader* reader);

// "color", "opacity" and "blendFunc" of nodes that draw; false for any other property.
bool applyLookProperty(cocos2d::Node* node, const CCBProperty& property);

}  // namespace cocosbuilder
