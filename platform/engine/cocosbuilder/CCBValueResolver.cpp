/*
 * Converts stored positions, sizes and scales into values for a node, using the stored kind and
 * the parent's size; unknown kinds return the numbers unchanged.
 */
#include "engine/cocosbuilder/CCBValueResolver.h"

namespace cocosbuilder {

cocos2d::Vec2 resolvePosition(const CCBProperty& p, const cocos2d::Size& parent) {
    const float x = p.f[0], y = p.f[1];
    // In a 480 by 320 parent, the point (10, 20) gives (10, 300) for kind 1, (470, 300) for kind 2
    // and (470, 20) for kind 3. Kind 4 takes percentages: (50, 25) gives (240, 80).
    switch (p.kind) {
        case 1: return cocos2d::Vec2(x, parent.height - y);
        case 2: return cocos2d::Vec2(parent.width - x, parent.height - y);
        case 3: return cocos2d::Vec2(parent.width - x, y);
        case 4: return cocos2d::Vec2(x / 100.0f * parent.width, y / 100.0f * parent.height);
        case 5: return cocos2d::Vec2(x * kResolutionScale, y * kResolutionScale);
        default: return cocos2d::Vec2(x, y);
    }
}

cocos2d::Size resolveSize(const CCBProperty& p, const cocos2d::Size& parent) {
    const float w = p.f[0], h = p.f[1];
    switch (p.kind) {
        case 1: return cocos2d::Size(w / 100.0f * parent.width, h / 100.0f * parent.height);
        // The stored numbers are what is left free: (20, 40) in a 480 by 320 parent gives 460 by
        // 280.
        case 2: return cocos2d::Size(parent.width - w, parent.height - h);
        case 3: return cocos2d::Size(w / 100.0f * parent.width, h);
        case 4: return cocos2d::Size(w, h / 100.0f * parent.height);
        case 5: return cocos2d::Size(w * kResolutionScale, h * kResolutionScale);
        default: return cocos2d::Size(w, h);
    }
}

float resolveScale(float value, int kind) {
    return kind == 1 ? value * kResolutionScale : value;
}

}  // namespace cocosbuilder
