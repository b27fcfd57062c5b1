/*
 * Decides what a touch on a prize preview picks and whether its release still lands on that pick,
 * passing the choice between the two calls as one int.
 */
#include "modules/tower/ui/randomAward/HandBoxes.h"

#include "engine/Sprite.h"
#include "modules/common/CloseBox.h"

namespace fightNS {
namespace {

constexpr CloseBox kCloseBox{130, 35};

bool onIcon(cocos2d::Node* icon, const cocos2d::Vec2& p) {
    // An icon of 80 by 60 is tested with half sizes 40 and 30 round its centre.
    const cocos2d::Size& s = icon->getContentSize();
    return nearCentre(icon, p, s.width / 2, s.height / 2);
}

}  // namespace

int previewPressAt(cocos2d::Node* closeButton, const std::vector<cocos2d::Sprite*>& icons, const cocos2d::Vec2& p) {
    if (kCloseBox.pressAt(closeButton, p)) return kPreviewClose;
    // Picks are numbered from 1 so that 0 can mean a miss.
    for (size_t i = 0; i < icons.size(); ++i)
        if (onIcon(icons[i], p)) return static_cast<int>(i + 1);
    return 0;
}

bool previewReleaseOn(int picked, cocos2d::Node* closeButton, const std::vector<cocos2d::Sprite*>& icons,
                      const cocos2d::Vec2& p) {
    if (picked == kPreviewClose) return kCloseBox.holdsPoint(closeButton, p);
    // The list may have shrunk between press and release, so the range is checked before indexing.
    if (picked < 1 || static_cast<size_t>(picked) > icons.size()) return false;
    return onIcon(icons[static_cast<size_t>(picked - 1)], p);
}

}  // namespace fightNS
