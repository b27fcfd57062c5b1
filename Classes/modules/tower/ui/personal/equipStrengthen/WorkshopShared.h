#pragma once
#include "engine/Types.h"

namespace cocos2d {
class Node;
}  // namespace cocos2d

namespace fightNS {

// What the workshop's pages do alike.

// Plays the frames named `format` with the numbers 1 to `count` (from the sprite-frame cache)
// once, 0.1 s each, on a new sprite in `holder` at the world point, which then removes itself.
// Nothing, and a log line, when the cache has none of them.
void playFrameEffect(cocos2d::Node* holder, const char* format, int count, cocos2d::Vec2 point);
// The not-enough-gold prompt (town screen 95) with text `textId`, registered on `target` when it
// has no place yet, shown.
void openGoldPrompt(int textId, void* target);

}  // namespace fightNS
