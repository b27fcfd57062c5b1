/*
 * Picks out looping timelines by name prefix and restarts the first in sequence order; without
 * one, nothing is run.
 */
#include "inc/ViewTimelines.h"

#include <cstring>

#include "engine/cocosbuilder/CCBAnimationManager.h"

bool isLoopTimeline(const char* name) {
    // Only the first 7 characters count, so "loopAni2" matches too.
    return name != nullptr && std::strncmp(name, "loopAni", 7) == 0;
}

void restartLoopTimeline(cocosbuilder::CCBAnimationManager* manager) {
    for (const cocosbuilder::CCBSequence& s : manager->getSequences()) {
        if (isLoopTimeline(s.getName())) {
            manager->runAnimationsForSequenceNamedTweenDuration(s.getName(), 0);
            return;
        }
    }
}
