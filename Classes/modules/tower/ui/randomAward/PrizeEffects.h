#pragma once
#include <vector>

#include "engine/Types.h"

namespace cocos2d {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

namespace fightNS {

// What the treasure hunt's prize cells share: the quality grades of prize ids, and the
// effects of a valuable prize and of a fate stone. Main thread only.

// The quality grade of items (70000-89999, 91000-91999), equipment, fate stones (their level-1
// row), henchman equipment (adding its sheet first) and henchmen; 0 for a missing row and for
// any other id.
int prizeGradeById(int id);

// The seven shine frames "shilc_01.png" to "shilc_07.png" of the lottery's sheet, which is
// added to the frame cache; a frame no sheet holds is left out.
std::vector<cocos2d::SpriteFrame*> shineFrames();
// A new sprite under `parent` at `at` that plays the frames once, 0.09 s each, and keeps the last.
cocos2d::Sprite* addShine(cocos2d::Node* parent, cocos2d::Vec2 at, const std::vector<cocos2d::SpriteFrame*>& frames);
// Turns `node` by 360 degrees every 6 s for ever.
void turnForever(cocos2d::Node* node);
// The looping twelve-frame animation of the fate stone whose id is the icon's tag, on a new
// sprite at the icon's centre; nothing without the stone's level-1 row.
void playStoneAnimation(cocos2d::Sprite* icon);

}  // namespace fightNS
