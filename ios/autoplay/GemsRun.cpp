/*
 * Builds the phases that open a gem hole by touches, including the purchase of the dust it lacks.
 * The way leads from the city through the character panel to the gem panel, then to the activation
 * dialog and the purchase window on top of it. The activation dialog stays up behind the purchase,
 * so its confirm button is touched twice: first to learn that dust is short, then to open the
 * hole. One shared record carries the attribute totals from before the opening and the count of
 * purchase notices between the phases' checks.
 */
#include "GemsRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "CharacterPanelRun.h"
#include "RunScene.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "inc/GUINode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/personalEquip/GemUiMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

namespace {

constexpr unsigned kCity = 0, kPanel = 2, kDialog = 42;
// Used as an index into the panel's holes; the printed lines add 1, so index 1 is reported as hole
// 2.
constexpr int kRunHole = 1;      // second in the list, hole number 2 on the server
constexpr int kDust = 84100;     // what it takes
constexpr int kBoughtText = 124;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::MainCityUIMediator* city() { return dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(kCity, false)); }
fightNS::PersonalEuipUIMediator* panel() {
    return dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(kPanel, false));
}
// Null once the panel is closed, which the closing phase waits for. The steps that call through it
// directly rely on the earlier phase having found the panel.
fightNS::GemUiMediator* gems() {
    return dynamic_cast<fightNS::GemUiMediator*>(town()->getMediator(fightNS::GemUiMediator::kScreen, false));
}
fightNS::CommonTipsWindowMediator* dialog() {
    return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(kDialog, false));
}
// Serves both the activation dialog and the purchase window, as both are the same kind of mediator
// with a "sureBtn". A missing dialog or view gives null.
cocos2d::Node* sureOf(fightNS::CommonTipsWindowMediator* d) {
    return d != nullptr && d->getView() != nullptr ? d->getView()->getRegisterNodeByName("sureBtn") : nullptr;
}
// Joins the texts of the numbered total labels in a fixed order, each followed by a space, so
// labels reading 5 and 0 give "5 0 ". The result is compared as text to see a change, not added
// up. The gem panel must be open.
std::string totals() {
    std::string all;
    for (int k = 1; k <= fightNS::GemUiMediator::kHoles; ++k) {
        const std::string n = "shuxingNum" + std::to_string(k);
        all += runscene::labelText(gems()->node(n.c_str())) + " ";
    }
    return all;
}
// Empty when no text notice is up, so that it compares unequal to the purchase text.
std::string noticeShown() {
    GUINode* n = runscene::shownTextNotice();
    return n != nullptr ? runscene::labelText(n->getRegisterNodeByName("desc")) : std::string();
}

// Lives across the repeated checks of several phases: totals is written when the gem panel is
// first found ready, the other two follow the purchase notice.
struct Seen {
    std::string totals;
    int notices = 0;
    bool noticeUp = false;
};

}  // namespace

std::vector<PhasedRun::Phase> gemsPhases(PhasedRun& run) {
    auto seen = std::make_shared<Seen>();
    return {PhasedRun::cityAtRest(),
            bagButtonMenuPhase(run, "gems"),
            {"the character panel",
             [&run] { return touchBagButton(run); },
             [] { return panel() != nullptr && panel()->isVisiable() && runscene::shown(panel()->node("Baoshi")); },
             600, 20, ""},
            {"the gem panel on the first position, its second hole not opened",
             [&run] { return run.touch(panel()->node("Baoshi"), "the panel's gem button"); },
             [seen] {
                 fightNS::GemUiMediator* g = gems();
                 // The plus on the second hole is what shows that it is not opened yet, and it is
                 // the node the next phase touches.
                 if (g == nullptr || !g->isVisiable() || !runscene::shown(g->hole(kRunHole).plus)) return false;
                 // Must be taken before the hole is opened; the opening is later recognised by
                 // totals that differ from these.
                 seen->totals = totals();
                 std::printf("game_client: gems: position %d, hole %d can be opened; totals %s\n", g->selectedPosition(),
                             kRunHole + 1, seen->totals.c_str());
                 return true;
             },
             600, 20, "gems.png"},
            {"the activation dialog of the second hole",
             [&run] { return run.touch(gems()->hole(kRunHole).plus, "the second hole's plus"); },
             [] { return dialog() != nullptr && runscene::shown(sureOf(dialog())); },
             300, 20, ""},
            {"the purchase window for the missing dust",
             [&run] { return run.touch(sureOf(dialog()), "the dialog's confirm"); },
             [] { return gems()->purchaseWindow() != nullptr && runscene::shown(sureOf(gems()->purchaseWindow())); },
             300, 20, ""},
            PhasedRun::buying({"the dust bought for the diamonds its window asks, one notice",
             [&run] { return run.touch(sureOf(gems()->purchaseWindow()), "the purchase window's confirm"); },
             [seen] {
                 // Counts the notice's appearances, not the checks that see it: readings of no,
                 // yes, yes, no make one notice, and a further yes makes two. The count never goes
                 // down, so a second appearance before the phase is done keeps it from finishing.
                 const bool up = noticeShown() == fightNS::tableText(kBoughtText);
                 if (up && !seen->noticeUp) ++seen->notices;
                 seen->noticeUp = up;
                 fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
                 // The purchase is complete when its window is gone, exactly one notice has
                 // appeared and the bag holds at least 3 dust.
                 if (gems()->purchaseWindow() != nullptr || seen->notices != 1 || b->getNumByTypeAndID(kDust, 1) < 3)
                     return false;
                 std::printf("game_client: gems: bought %d dust, notice \"%s\"\n", b->getNumByTypeAndID(kDust, 1),
                             noticeShown().c_str());
                 return true;
             },
             300, 20, ""},
             nullptr,
             [] {
                 // Its second line: the price.
                 GUILayer* window = gems()->purchaseWindow()->getView();
                 // Has to run while the purchase window is still up, since the window is gone once
                 // the dust is bought.
                 return pursecheck::price("diamonds", pursecheck::amountShown(window->getRegisterNodeByName("text2")));
             }),
            {"the second hole opened by its number, the totals changed",
             [&run] { return run.touch(sureOf(dialog()), "the dialog's confirm"); },
             [seen] {
                 fightNS::GemUiMediator* g = gems();
                 // The dialog must be gone, the hole drawn with its background and the totals
                 // changed; the drawn hole alone would not show that the attributes were updated
                 // too.
                 if (dialog() != nullptr || !runscene::shown(g->hole(kRunHole).gembg) || totals() == seen->totals) return false;
                 std::printf("game_client: gems: hole %d open, totals %s\n", kRunHole + 1, totals().c_str());
                 return true;
             },
             600, 20, "gems_activated.png"},
            {"the character panel again after the gem panel's close",
             [&run] { return run.touch(gems()->node("close"), "the gem panel's close"); },
             [] { return gems() == nullptr && panel() != nullptr; },
             120, 10, ""},
            {"the city again after the character panel's close",
             [&run] { return run.touch(panel()->node("close"), "the character panel's close"); },
             [] { return (panel() == nullptr || !panel()->isVisiable()) && city() != nullptr && city()->isVisiable(); },
             120, 10, ""}};
}
