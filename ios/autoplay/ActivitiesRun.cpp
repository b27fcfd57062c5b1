#include "ActivitiesRun.h"

#include <cstdio>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "modules/active/ActivityConfig.h"
#include "modules/active/ui/ActTextLayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActiveNotifyTabNode.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"

namespace {

constexpr int kNoticeFunction = 27;
constexpr size_t kRunTabs = 3;  // the news page, the monthly card, the event page
constexpr int kEventTab = 2;

using fightNS::ActivityAnnouncementContainerMediator;

cocos2d::Node* noticeButton(bool& inMenu) { return cityFunctionButton(kNoticeFunction, inMenu); }

ActivityAnnouncementContainerMediator* window() {
    return dynamic_cast<ActivityAnnouncementContainerMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(
        ActivityAnnouncementContainerMediator::kTownScreen, false));
}

// The window shown with the tab of row `row` selected and its text page in the tab area.
bool showsPageOf(int row) {
    ActivityAnnouncementContainerMediator* w = window();
    if (w == nullptr || !w->isVisiable() || w->getValidConfigs().size() != kRunTabs || w->getSelectedIndex() != row)
        return false;
    cocos2d::Node* area = w->getTabArea();
    if (area == nullptr || area->getChildren().size() != 1) return false;
    auto* text = dynamic_cast<fightNS::ActTextLayer*>(area->getChildren().front());
    if (text == nullptr || text->getPage() == nullptr) return false;
    std::printf("game_client: activities: %zu tabs, tab %d shows \"%s\"\n", w->getValidConfigs().size(), row + 1,
                w->getValidConfigs()[static_cast<size_t>(row)]->title.c_str());
    return true;
}

}  // namespace

std::vector<PhasedRun::Phase> activitiesPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the city's button menu open for the notice button",
             [&run] {
                 bool inMenu = false;
                 if (noticeButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: activities: the city has no notice button\n");
                     return false;
                 }
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 return runscene::shown(noticeButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the activity window opened by the notice button, its tabs listed and the news page shown",
             [&run] {
                 bool inMenu = false;
                 return run.touch(noticeButton(inMenu), "the notice button");
             },
             [] { return showsPageOf(0); }, 900, 30, "city_activities.png"},
            {"the event page's tab touched and its page shown",
             [&run] {
                 fightNS::ActiveNotifyTabNode* tab = window()->tabAt(kEventTab);
                 if (tab == nullptr) return false;
                 // The tab's picture is centred on its node.
                 run.touchAt(tab->convertToWorldSpace(cocos2d::Vec2::ZERO), "the event page's tab");
                 return true;
             },
             [] { return showsPageOf(kEventTab); }, 300, 20, "city_activities_tab.png"},
            {"the activity window closed by its close",
             [&run] { return run.touch(window()->node("close"), "the activity window's close"); },
             [] { return window() != nullptr && !window()->isVisiable(); }, 120, 10, ""}};
}
