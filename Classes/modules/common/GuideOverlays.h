#pragma once
#include "engine/Types.h"
#include "inc/HeldRef.h"

namespace fightNS {

class GuideLayer;
class GuideRectLayer;
struct GuiPareStruct;

// The two tutorial overlays a screen's guide hooks may put over the running scene (z 20): the
// round mask (a step with `circle`) and the rectangle layer. At most one of each; the scene and
// this pair both hold them, so a scene switch leaves the pair detached overlays, never freed ones.
struct GuideOverlays {
    GuideOverlays();
    ~GuideOverlays();
    GuideOverlays(const GuideOverlays&) = delete;
    GuideOverlays& operator=(const GuideOverlays&) = delete;

    // Frames `target` (moved by the step's offset) with the step's overlay and talk. Nothing for
    // a null step (true); false when the overlay of that kind is already up.
    bool frame(const GuiPareStruct* guide, cocos2d::Rect target);
    // Removes both; posts 918 once when there was one.
    void clearAndSendMsg();
    // A press on the highlighted control: removes the round mask when there is one, else the
    // rectangle layer, and posts 918 to the first listener only; nothing when neither is up.
    void closeOneAndSendMsg();
    // Forgets both without removing them (the tutorial removes them itself).
    void forget();

    HeldRef<GuideLayer> layer;
    HeldRef<GuideRectLayer> rectLayer;
};

}  // namespace fightNS
