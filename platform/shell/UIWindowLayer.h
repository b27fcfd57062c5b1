#pragma once
#include "engine/Types.h"

class UIView;
namespace cocos2d {
class Node;
}

// The key window's views on the engine's screen: each frame they are drawn with the engine's
// renderer above the running scene, and each finger goes to them before the game. A view that
// takes the finger (a button, a field, a backdrop that keeps touches) keeps it from the game.
// The window's points map onto the design size, so a 960 x 640 window over a 960 x 640 design
// is one point per unit. A window made key installs this; main thread only.
class UIWindowLayer {
public:
    static void install();
    // The frame's nodes for the key window's visible views; null without a key window.
    static cocos2d::Node* frameNode();
    // Offers a finger at a design point (origin top left) to the key window's views.
    static bool takeTouch(const cocos2d::Vec2& location);
    // The shell's views alone, while the game has not started (the splash).
    static void drawAlone();
    // The GL point (y up) where the centre of `view`, a view of the key window, is drawn now;
    // a touch there reaches it as a finger on the screen would.
    static cocos2d::Vec2 locationOf(const UIView* view);
};
