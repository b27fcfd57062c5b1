#pragma once
#include <initializer_list>
#include <string>

class GUILayer;
namespace cocos2d {
class Node;
}  // namespace cocos2d

namespace fightNS {

// The layouts of the henchman screens, each a child of its screen's node.

// `layout` loaded with root class `root` under `owner` at the window's size; the owner holds it.
GUILayer* loadHenchmanView(cocos2d::Node* owner, const char* layout, const char* root);
// The layout's node of that name; null for none or without a layout.
cocos2d::Node* henchmanNode(GUILayer* view, const std::string& name);
// Purges the layout (nothing without one) and forgets it.
void purgeHenchmanView(GUILayer*& view);
// One of a screen's two tabs chosen: the first tab's nodes shown and the second's hidden (or the
// other way round), then tab button "mi1" selected and "mi2" not (or the other way round).
void showHenchmanTab(GUILayer* view, bool first, std::initializer_list<const char*> firstNodes,
                     std::initializer_list<const char*> secondNodes);

}  // namespace fightNS
