#pragma once

namespace cocosbuilder {
class CCBAnimationManager;
}

// A timeline whose name begins with "loopAni" plays for ever: whenever a timeline of the view
// ends, the first such timeline starts again, and its own ends are not reported.
bool isLoopTimeline(const char* name);
void restartLoopTimeline(cocosbuilder::CCBAnimationManager* manager);
