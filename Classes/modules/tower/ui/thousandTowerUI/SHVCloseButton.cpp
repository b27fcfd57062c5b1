#include "modules/tower/ui/thousandTowerUI/SHVCloseButton.h"

#include "inc/GameMusicTool.h"
#include "modules/common/CloseBox.h"

namespace fightNS {
namespace {
constexpr int kCloseSound = 7;
// A press reaches further up and down than the release that closes.
constexpr CloseBox kPressBox{65, 45}, kReleaseBox{65, 35};
}  // namespace

bool SHVCloseButton::press(cocos2d::Touch* touch) {
    if (!kPressBox.press(m_sprite, touch)) return false;
    GameMusicTool::playEventByEnum(kCloseSound);
    return true;
}

bool SHVCloseButton::release(cocos2d::Touch* touch) { return kReleaseBox.release(m_sprite, touch); }

}  // namespace fightNS
