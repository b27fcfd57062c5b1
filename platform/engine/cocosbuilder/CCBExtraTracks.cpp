#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/cocosbuilder/CCBLookProperties.h"
#include "engine/cocosbuilder/CCBValueResolver.h"

namespace cocosbuilder {

// A "displayFrame" keyframe names the frame a sprite shows from then on. A sprite's frame
// before the timeline cannot be named again, so it has no base value to return to.
void applyExtraTrackValue(cocos2d::Node* node, const CCBProperty& value) {
    if (value.name != "displayFrame" || value.s[1].empty()) return;
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (sprite == nullptr) return;
    if (cocos2d::SpriteFrame* frame = spriteFrameOf(value, nullptr)) sprite->setSpriteFrame(frame);
}

void captureExtraTrackValue(cocos2d::Node*, CCBProperty& value) {
    value.s[0].clear();
    value.s[1].clear();
}

}  // namespace cocosbuilder
