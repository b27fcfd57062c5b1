#include "engine/cocosbuilder/CCBValueResolver.h"

#include "engine/Node.h"

namespace cocosbuilder {

void applyExtraTrackValue(cocos2d::Node*, const CCBProperty&) {}

void captureExtraTrackValue(cocos2d::Node*, CCBProperty&) {}

}  // namespace cocosbuilder
