#pragma once
#include <string>

#include "engine/Types.h"
#include "inc/HeldRef.h"
#include "modules/common/CloseBox.h"

namespace cocos2d {
class Label;
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// The fashion panels' scrolling attribute text: lines of "DroidSansFallback.ttf" 22 anchored at
// their upper left, and the container laid out in its scroll view as far down as the cursor went.

// A line under `parent` at (x, y) in that colour; null when no label could be made.
cocos2d::Label* addFashionLine(cocos2d::Node* parent, const std::string& text, float x, float y,
                               const cocos2d::Color3B& colour);
// The x just right of a label (0 without one).
float rightOfLabel(const cocos2d::Label* label);
// The container at y |cursorY| (the view's height when the text is shorter), the content at least
// the view, the offset at the top.
void layOutFashionText(cocos2d::extension::ScrollView* scroll, cocos2d::Node* container, int cursorY);
// The fashion panels' touch test: the point lies in a width x height box centred on the node's
// world position (false without the node or its parent).
bool fashionTouchInBox(cocos2d::Vec2 point, cocos2d::Node* node, float width, float height);
// Hangs a fresh holder for item tips on `view` and a fresh text container in `scrollNode` when it
// is a scroll view; returns that scroll view, or null.
cocos2d::extension::ScrollView* attachFashionText(cocos2d::Node* view, cocos2d::Node* scrollNode,
                                                  HeldRef<cocos2d::Node>& tipsHolder, HeldRef<cocos2d::Node>& container);
// The close button of the upgrade and piece panels: 130 by 90 about its world position.
constexpr CloseBox kFashionCloseBox{65, 45};

}  // namespace fightNS
