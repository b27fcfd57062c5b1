/*
 * Builds the phases that open the city's first-recharge gift by touches, wait for it to be drawn
 * and close it again. The city button is looked up afresh for each step, because whether it sits
 * in the button menu decides if that menu must be opened first. The gift is read through the
 * town's mediator manager and counts as closed once its mediator is no longer found there. The
 * phases depend on their order: the touch on the button needs the menu phase before it.
 */
#include "FirstRechargeRun.h"

#include <cstdio>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/FirstTopUp.h"

namespace {

constexpr int kFirstRechargeFunction = 32;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

cocos2d::Node* firstRechargeButton(bool& inMenu) { return cityFunctionButton(kFirstRechargeFunction, inMenu); }

fightNS::FirstTopUpMediator* gift() {
    return dynamic_cast<fightNS::FirstTopUpMediator*>(town()->getMediator(fightNS::FirstTopUpMediator::kScreen, false));
}

// The gift stands with its rewards in their cells and the recharge caption.
bool giftShown() {
    fightNS::FirstTopUpMediator* g = gift();
    // The reward list must be non-empty before front() is read for the printed line below.
    if (g == nullptr || !g->isVisiable() || g->rewardIds().empty() || !runscene::shown(g->node("text_rechage"))) return false;
    // An icon sprite without a parent is not in the scene yet, so the first cell counts as filled
    // once its sprite is attached.
    fightNS::Slot* first = g->cell(0);
    if (first == nullptr || first->m_mediator->m_iconSprite == nullptr || first->m_mediator->m_iconSprite->getParent() == nullptr)
        return false;
    std::printf("game_client: first recharge: %zu rewards, the first %d x%d\n", g->rewardIds().size(), g->rewardIds().front(),
                g->rewardCounts().front());
    return true;
}

}  // namespace

std::vector<PhasedRun::Phase> firstRechargePhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the city's button menu open for the first-recharge button",
             [&run] {
                 bool inMenu = false;
                 if (firstRechargeButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: first recharge: the city has no first-recharge button\n");
                     return false;
                 }
                 // No touch is made when the button stands outside the menu or the menu is already
                 // open; touching hideBtn then could close it.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 // The lookup in the left operand fills inMenu, so it must stay before the test of
                 // inMenu; swapped, the test would read the initial false.
                 bool inMenu = false;
                 return runscene::shown(firstRechargeButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the first-recharge gift opened by its button: the sample's rewards, the recharge caption",
             [&run] {
                 bool inMenu = false;
                 return run.touch(firstRechargeButton(inMenu), "the first-recharge button");
             },
             giftShown, 300, 30, "city_first_recharge.png"},
            {"the gift closed by a touch on its close area",
             [&run] { return gift() != nullptr && run.touch(gift()->node("close"), "the gift's close"); },
             [] { return gift() == nullptr; }, 120, 10, ""}};
}
