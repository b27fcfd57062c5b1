#pragma once
#include <vector>

#include "engine/Types.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/TouchHits.h"

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// The prize previews' touches. The close button answers within 130 by 35 of half sizes round
// it and before any icon; an icon answers within half its own size round it.
constexpr int kPreviewClose = 99999;
// What a press at `p` picks: kPreviewClose (the button then grows to 1.1), icon i as i + 1, the
// first icon holding `p`, or 0 for nothing.
int previewPressAt(cocos2d::Node* closeButton, const std::vector<cocos2d::Sprite*>& icons, const cocos2d::Vec2& p);
// Whether a release at `p` lands on what the press picked (`picked`, as previewPressAt gives it);
// false for 0 or an icon no longer in `icons`.
bool previewReleaseOn(int picked, cocos2d::Node* closeButton, const std::vector<cocos2d::Sprite*>& icons,
                      const cocos2d::Vec2& p);

}  // namespace fightNS
