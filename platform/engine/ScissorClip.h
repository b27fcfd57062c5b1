#pragma once
#include "engine/CustomCommand.h"
#include "engine/Types.h"

namespace cocos2d {

class Renderer;

// Clips what is drawn between begin() and end() to a rectangle in world points. Inside another
// clip only the overlap shows, and the outer box is put back afterwards; with no outer clip the
// scissor test is switched on for the span and off again after it. One clip per drawing node:
// its two commands wait in the renderer's queue until the frame is drawn.
class ScissorClip {
public:
    void begin(Renderer* renderer, const Rect& world, float globalZOrder);
    void end(Renderer* renderer, float globalZOrder);

private:
    CustomCommand before_;
    CustomCommand after_;
    bool parentScissor_ = false;
    int parentBox_[4] = {0, 0, 0, 0};
    // This frame's box in frame pixels: left, bottom, right, top.
    int box_[4] = {0, 0, 0, 0};
};

}  // namespace cocos2d
