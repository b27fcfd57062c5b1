#pragma once

namespace cocos2d {

// Which frames reach the GL driver. The director's logic runs every frame; a run in which
// nobody watches the frames between its pictures can thin the drawing to every Nth frame. A
// frame that is read back (FrameCapture) is drawn first when thinning skipped it, so a
// picture always shows the frame it is taken in. Main thread only.
void setDrawEveryNthFrame(unsigned n);  // 0 or 1: every frame (the default)
unsigned drawEveryNthFrame();

// Draws the current frame, as it stands, when thinning skipped it; otherwise does nothing.
void drawSkippedFrame();

// Ends a drawn frame as a device's buffer swap does: the frame is drawn to its end before the
// next one starts. Frames left queued in the software driver grow its memory without bound, and
// only flushed (not finished) it still holds several frames at once when its threads fall behind.
void endDrawnFrame();

}  // namespace cocos2d
