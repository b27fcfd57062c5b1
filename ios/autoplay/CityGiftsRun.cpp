/*
 * Builds two phase lists that each open a reward window from the city, wait until its contents are
 * on screen and close it again. A window counts as open once its mediator is visible and its
 * rewards or labels are filled, and as closed once the mediator lookup gives null. The
 * first-recharge list has extra phases ahead of the touch, because its button may sit inside the
 * city's button menu.
 */
#include "CityGiftsRun.h"

#include <cstdio>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "engine/Label.h"
#include "modules/tower/ui/mainCityUI/FirstTopUp.h"
#include "modules/tower/ui/shop/LevelRwardMediator.h"

namespace {

constexpr int kFirstRechargeFunction = 32;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// `inMenu` is an output that tells whether the button sits in the button menu; the result is null
// while the city has no such button.
cocos2d::Node* firstRechargeButton(bool& inMenu) { return cityFunctionButton(kFirstRechargeFunction, inMenu); }

fightNS::FirstTopUpMediator* gift() {
    return dynamic_cast<fightNS::FirstTopUpMediator*>(town()->getMediator(fightNS::FirstTopUpMediator::kScreen, false));
}

// The gift stands with its rewards in their cells and the recharge caption.
bool giftShown() {
    fightNS::FirstTopUpMediator* g = gift();
    if (g == nullptr || !g->isVisiable() || g->rewardIds().empty() || !runscene::shown(g->node("text_rechage"))) return false;
    // A sprite may exist before it is added to the scene, so the icon counts only once it has a
    // parent.
    fightNS::Slot* first = g->cell(0);
    if (first == nullptr || first->m_mediator->m_iconSprite == nullptr || first->m_mediator->m_iconSprite->getParent() == nullptr)
        return false;
    // Printed once per opening: eachFrame() stops asking a phase's condition after its first true,
    // unless the phase checks the purse or sets holdsWhenPictured, which this one does not.
    std::printf("game_client: first recharge: %zu rewards, the first %d x%d\n", g->rewardIds().size(), g->rewardIds().front(),
                g->rewardCounts().front());
    return true;
}

fightNS::LevelRwardMediator* rewards() {
    return dynamic_cast<fightNS::LevelRwardMediator*>(town()->getMediator(fightNS::LevelRwardMediator::kScreen, false));
}

// The level rewards stand on a package with its name and its featured count, close offered.
bool rewardsShown() {
    fightNS::LevelRwardMediator* r = rewards();
    if (r == nullptr || !r->isVisiable() || !runscene::shown(r->node("close"))) return false;
    // A label must exist and hold some text; the text itself is not compared with an expected
    // value.
    auto* name = dynamic_cast<cocos2d::Label*>(r->node("label"));
    auto* count = dynamic_cast<cocos2d::Label*>(r->node("num1"));
    if (name == nullptr || name->getString().empty() || count == nullptr || count->getString().empty()) return false;
    std::printf("game_client: level rewards: package %d, \"%s\" %s\n", r->getShownId(), name->getString().c_str(),
                count->getString().c_str());
    return true;
}

}  // namespace

std::vector<PhasedRun::Phase> levelRewardPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the level rewards opened by the level-package button: the next package and its featured reward",
             [&run] { return run.touch(runscene::shownNamed("levelPackageBtn"), "the level-package button"); },
             rewardsShown, 300, 30, "city_level_rewards.png"},
            {"the level rewards closed by a touch on their close area",
             [&run] { return rewards() != nullptr && run.touch(rewards()->node("close"), "the level rewards' close"); },
             [] { return rewards() == nullptr; }, 120, 10, ""}};
}

std::vector<PhasedRun::Phase> firstRechargePhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("first-recharge button", kFirstRechargeFunction),
            {"the city's button menu open for the first-recharge button",
             [&run] {
                 bool inMenu = false;
                 // The phase before has already waited for the button to be placed, so null here
                 // is not a matter of being early, and false ends the run at once.
                 if (firstRechargeButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: first recharge: the city has no first-recharge button\n");
                     return false;
                 }
                 // A button outside the menu, or in a menu already open, needs no touch and the
                 // action just succeeds. Only a button in a closed menu leads to the touch on
                 // hideBtn; touching it in the other cases could change a menu that is already
                 // right.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 return runscene::shown(firstRechargeButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the first-recharge gift opened by its button: the sample's rewards, the recharge caption",
             [&run] {
                 // The flag is needed only for the call: the phase before saw to it that the menu
                 // is open if the button is in it.
                 bool inMenu = false;
                 return run.touch(firstRechargeButton(inMenu), "the first-recharge button");
             },
             giftShown, 300, 30, "city_first_recharge.png"},
            {"the gift closed by a touch on its close area",
             [&run] { return gift() != nullptr && run.touch(gift()->node("close"), "the gift's close"); },
             [] { return gift() == nullptr; }, 120, 10, ""}};
}
