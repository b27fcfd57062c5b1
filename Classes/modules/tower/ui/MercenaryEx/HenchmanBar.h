#pragma once
#include <algorithm>

#include "engine/Node.h"

namespace fightNS {

// A henchman screen's progress bar: scaled to p (clamped to 0..1) of its width from its left
// end, its moving tip shown at p while the bar is neither empty nor full.
inline void showHenchmanBar(cocos2d::Node* bar, cocos2d::Node* light, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    if (bar != nullptr) bar->setScaleX(p);
    if (light != nullptr) light->setVisible(p > 0.0f && p < 1.0f);
    if (bar != nullptr && light != nullptr) light->setPositionX(bar->getPositionX() + p * bar->getContentSize().width);
}

// have / need, or full when nothing is needed.
inline float henchmanBarShare(int have, int need) {
    return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f;
}

}  // namespace fightNS
