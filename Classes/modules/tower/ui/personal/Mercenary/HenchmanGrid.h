#pragma once

class GUILayer;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// The scroll area the henchmen main screen's two tabs share: their layer, with "sv" made a
// vertical grid of 860 x 360 that holds `holder`. Touches pass on to the screen's controller,
// which finds the cell under the finger itself.

// Loads the layer into `owner` and returns its grid, or null (logged) when the layer has no
// "sv"; the holder then hangs on the owner. `view` is the loaded layer, held by the owner.
cocos2d::extension::ScrollView* openHenchmanGrid(cocos2d::Node* owner, GUILayer*& view, cocos2d::Node* holder);
// Shows the top of the content.
void showHenchmanGridTop(cocos2d::extension::ScrollView* grid);
// Whether the touch lies in the grid's box (in its parent's space).
bool touchInHenchmanGrid(const cocos2d::extension::ScrollView* grid, cocos2d::Touch* touch);

}  // namespace fightNS
