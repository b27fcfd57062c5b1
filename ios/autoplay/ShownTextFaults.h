#pragma once
#include <string>
#include <vector>

#include "engine/Types.h"

namespace cocos2d {
class Node;
}

// What a picture would show wrong about its texts, read from the node tree that was drawn:
// a shown label whose box crosses another shown label's, or that a picture or panel of its own
// screen drawn after it covers in part, or that leaves the screen or the rectangle its clipping
// node or scroll view draws in, or whose letters are hardly told from what they are drawn on in
// the last rendered frame (the colour most pixels of its box show; none without a frame). A
// screen is the root's child a node lies under and the outermost layout view in it, if any: the
// world, the interface over it, a window, a tip. The player's own figure stands where play has
// put it and the interface is laid out round it: what the interface draws over its texts
// covers them.
// Only what is drawn counts: a node and all above it visible, its own opacity above 0, a label
// with text, a box inside its clip. A label wholly under something drawn later and not played
// over it is hidden, and a still window or picture of another screen or layer lies over a
// screen's texts as it was opened (the interface over the world's): neither is a fault. So does
// a window of its own screen (a tip, a popup, a result panel): a node whose first drawn node is
// an opaque picture holding its texts and the middle of its other pictures.
// What moves apart from a text passes it: a text that moves itself (a walker's name, a rising
// number) passes what stands, a figure walking in the world passes the world's texts, and in
// the world the names of two figures meet where play has them stand. What an action plays in
// place over a still text of a screen (a stamp, a banner, a floating notice of the layer over
// every screen while it fades) covers or crosses it, wholly or in part. Two labels do not cross
// where something drawn between them hides the lower one, nor when they are one caption twice
// in one place (a tab's lit and dimmed state); a line through a text is drawn on purpose. The
// world (what lies under no layout view) pans with the camera, so its texts pass the screen's
// sides, as a moving text (a walker's name) does; a scroll view's rows pass its edges along the
// way they scroll (a page turned in a pager passes the pager's sides, though its own list scrolls
// the other way), and a text running across its clip enters and leaves it, at the screen's side
// too. Boxes are world boxes without rotation; where a turned node's box crosses another's, the
// two are compared again in the space of the nearest node above both (a wheel's sector and its
// picture). Edges that touch within `kTouchSlack` do not count.
namespace showntext {

constexpr float kTouchSlack = 1;
// A picture no thicker than this across a text is a line through it, drawn on purpose.
constexpr float kLineWidth = 3;
// Letters and their ground of a lesser luminance contrast than this are nearly one light, hard
// to read (white on cream is about 1.1, white on a bright yellow about 1.3).
constexpr double kLeastContrast = 1.25;

struct Fault {
    std::string what;   // "crosses", "is covered by", "leaves the screen", "leaves its clip", "is hard to read on"
    std::string label;  // the label's path of names and its text
    cocos2d::Rect labelBox;
    std::string other;  // the other node, or the screen or clip
    cocos2d::Rect otherBox;
};

// `ownFigure`, when given, is the node of the player's own figure in the world (its name).
std::vector<Fault> faults(const cocos2d::Node* root, const cocos2d::Rect& screen, const cocos2d::Node* ownFigure = nullptr);
// One line: the label, its box, the fault and the other's box.
std::string describe(const Fault& fault);

}  // namespace showntext
