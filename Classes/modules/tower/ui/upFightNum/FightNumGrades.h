#pragma once

class GUILayer;
namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d
struct tagFightNumLevel;

namespace fightNS {

// What the evaluation screen and the get-stronger guide share: a score's grade and its bar,
// the hit test and the way to the henchmen.
// The grade is the first tagFightNumLevel row, in table order, whose range holds the score, else
// the last row; null without rows.
const tagFightNumLevel* getCurlevelByNum(int score);
// The bar gets the full width times score / 100 (at most the full width) and the full height;
// the tip moves to the bar's x plus that width.
void setLongExp(cocos2d::Node* bar, cocos2d::Node* tip, float fullWidth, float fullHeight, int score);
// The grade's picture ("<icon>.png") on the icon, when such a frame is loaded.
void showGrade(cocos2d::Sprite* icon, int score);
// True when the touch lies in the node's rectangle: its world position (whole points) less its
// anchor times `size`, with that size.
bool hitsNode(cocos2d::Node* node, float x, float y, float width, float height);
// The henchman entry (town 78) registered on `parent` as entered from the main city, and the
// henchman data made ready for the henchman screens.
void openHenchmanEntry(cocos2d::Node* parent);

}  // namespace fightNS
