#pragma once
#include <string>
#include <vector>

namespace cocos2d {
class Node;
class Rect;
}

namespace fightNS {

// The node of the scene the scene manager runs, the parent of guide overlays and of the
// waiting indicator; the director's running scene while the manager has built none.
cocos2d::Node* currentSceneNode();

// A node's box in world space from its position, anchor and size (its own position when it has
// no parent; empty for none), for hit tests against a touch's location.
cocos2d::Rect worldBox(cocos2d::Node* node);

}  // namespace fightNS

class GUILayer;

namespace fightNS {

// Places a full-window layout view so that its centre sits at the centre of the visible area,
// in its parent's space.
void centreView(GUILayer* view, cocos2d::Node* parent);

// A table text filled by `fillPattern` (never used as a format, since it comes from a data
// file): its first conversion takes `value`, the ones beyond stay as they stand.
std::string formatTableText(const char* text, const std::string& value);
// The same with each conversion in turn taking the next value; the ones beyond stay.
std::string formatTableText(const char* text, const std::vector<std::string>& values);
// The text of a row of the text table; empty when the row is missing.
std::string tableText(int id);
// The float of a formula row cut to a whole number; 0 without the row or for a value no int holds.
int formulaWhole(int id);

}  // namespace fightNS
