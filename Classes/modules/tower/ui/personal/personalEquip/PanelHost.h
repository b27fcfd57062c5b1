#pragma once
#include <string>

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The character panel (town screen 2) as the screens it hosts reach it: its view, and a named
// node of that view, falling back to the view itself when its layout has no such node. Null
// while the panel is not registered. Never creates the panel.
GUILayer* panelView();
cocos2d::Node* panelNode(const std::string& name);

}  // namespace fightNS
