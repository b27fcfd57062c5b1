#pragma once
#include "engine/Types.h"

namespace fightNS {

class GuideLayer;
class GuideRectLayer;
struct GuiPareStruct;

// The two tutorial overlays a screen's guide hooks may put over the running scene (z 20): the
// round mask (a step with `circle`) and the rectangle layer. At most one of each; the scene owns
// them, this pair only points at them.
struct GuideOverlays {
    // Frames `target` (moved by the step's offset) with the step's overlay and talk. Nothing for
    // a null step (true); false when the overlay of that kind is already up.
    bool frame(const GuiPareStruct* guide, cocos2d::Rect target);
    // Removes both; posts 918 once when there was one.
    void clearAndSendMsg();
    // A press on the highlighted control: removes the round mask when there is one, else the
    // rectangle layer, and posts 918 to the first listener only; nothing when neither is up.
    void closeOneAndSendMsg();
    // Forgets both without removing them (the tutorial removes them itself).
    void forget() {
        layer = nullptr;
        rectLayer = nullptr;
    }

    GuideLayer* layer = nullptr;
    GuideRectLayer* rectLayer = nullptr;
};

}  // namespace fightNS
