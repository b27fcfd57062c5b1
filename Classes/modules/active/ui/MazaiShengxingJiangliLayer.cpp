/*
 * Feeds the shared reward tab with this list's settings, a titled row per entry and the go
 * button's action, reading the plain or DTD settings from ActivityHelper again on each call.
 */
#include "modules/active/ui/MazaiShengxingJiangliLayer.h"

#include "engine/Director.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUILayer.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"

namespace fightNS {
namespace {
constexpr int kFunction = 6;
}  // namespace

// Qualities 4 and 5 share text 512. A negative value passed in wraps to a large unsigned one and
// so gives 0, as 6 does.
int g_getColorByQuality(unsigned quality) {
    static constexpr int kTexts[] = {508, 509, 510, 511, 512, 512};
    return quality < std::size(kTexts) ? kTexts[quality] : 0;
}

const HuodesuipianSetAnswer& MazaiShengxingJiangliLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getMCStarUpRewardData_DTD() : helper->getMCStarUpRewardData();
}

// The local `quality` holds a text id, not a quality: pieces id 2 gives 510, whose text goes into
// the title. At 0 the table is not read and the title gets an empty name.
MazaiShengxingJiangliLayer::Row MazaiShengxingJiangliLayer::rowAt(size_t position) const {
    const HuodesuipianSetEntry& e = config().data(static_cast<int>(position));
    const int quality = g_getColorByQuality(e.piecesid());
    return rowOf(e, fragmentRowTitle(e, quality != 0 ? tableText(quality) : std::string()));
}

void MazaiShengxingJiangliLayer::goTo() {
    if (!functionOpen(kFunction)) return;
    MercenaryManagerEx::getInstance()->updateDatas();
    auto* window = dynamic_cast<ActivityAnnouncementContainerMediator*>(
        TowerMediatorManager::getInstance()->getMediator(ActivityAnnouncementContainerMediator::kTownScreen, false));
    // The formation is added to this window's view, so without one nothing is created.
    if (window == nullptr || window->getView() == nullptr) return;
    MercenaryListEx* formation = MercenaryListEx::create();
    if (formation == nullptr) return;
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    formation->setPosition(cocos2d::Vec2(visible.width / 2, visible.height / 2));
    window->getView()->addChild(formation);
}

}  // namespace fightNS
