/*
 * Builds the phases that open the wing list from the character panel, buy the activation wing,
 * wear it and return to the city. Progress is judged from two sides: the buttons the wing list
 * shows, and the player's data or the drawn hero. As in a chain, each action touches a node of the
 * screen that the check before it found, so phases cannot be reordered or dropped freely. The
 * purchase is wrapped by PhasedRun::buying, with its price read from the wing list's own gold
 * label.
 */
#include "WingsRun.h"

#include <cstdio>

#include "CharacterPanelRun.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RunScene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/WingDataManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"

namespace {

constexpr unsigned kCity = 0, kPanel = 2;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::MainCityUIMediator* city() { return dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(kCity, false)); }
fightNS::PersonalEuipUIMediator* panel() {
    return dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(kPanel, false));
}
fightNS::WingShowUiMediator* wingList() {
    return dynamic_cast<fightNS::WingShowUiMediator*>(town()->getMediator(fightNS::WingShowUiMediator::kTownScreen, false));
}
fightNS::WingDataManage* wings() { return fightNS::GameServerData::getInstance()->getWingDataManage(); }
// This is the wing in the player's data; heroWing() reads the one on the city's figure, and the
// last phase compares the two.
int wornWing() { return static_cast<int>(fightNS::GameServerData::getInstance()->getPlayerMyself()->getWingId()); }
// The wing the city's hero is drawn with; -1 without a hero.
int heroWing() {
    fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
    fightNS::Entity* hero = manager != nullptr ? manager->getPlayer() : nullptr;
    // The judge is tested too, since a hero can be there without one.
    return hero != nullptr && hero->m_judge != nullptr ? hero->m_judge->m_wingId : -1;
}

}  // namespace

// The phases keep a reference to run, which must live as long as they do.
std::vector<PhasedRun::Phase> wingsPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            bagButtonMenuPhase(run, "wings"),
            {"the character panel",
             [&run] { return touchBagButton(run); },
             [] { return panel() != nullptr && panel()->isVisiable() && runscene::shown(panel()->node("m_Dress")); },
             600, 20, ""},
            {"the wing list on the activation wing",
             [&run] { return run.touch(panel()->node("m_Dress"), "the panel's wing cell"); },
             [] {
                 fightNS::WingShowUiMediator* w = wingList();
                 // A visible list is not enough: the activate button has to show, as the next
                 // phase touches it.
                 if (w == nullptr || !w->isVisiable() || !runscene::shown(w->node("makeLive"))) return false;
                 std::printf("game_client: wings: %s shown, activation for %s gold\n",
                             runscene::labelText(w->node("txtWingName")).c_str(),
                             runscene::labelText(w->node("activeGold")).c_str());
                 // The list must stand on the activation wing, or the next phase would buy, and
                 // price, a different one. The line above is printed before this test, so it can
                 // appear while the phase still waits.
                 return w->currentWingId() == w->activeWingId();
             },
             600, 20, "wings.png"},
            PhasedRun::buying({"the activation wing owned for its gold, not worn",
             [&run] { return run.touch(wingList()->node("makeLive"), "the activate button"); },
             [] {
                 fightNS::WingShowUiMediator* w = wingList();
                 // The wing data proves the purchase, and the shown "Wear" button that the list
                 // has caught up, ready for the next touch.
                 return wings()->isHaveThisWing(w->activeWingId()) && runscene::shown(w->node("Wear"));
             },
             600, 10, ""},
             nullptr, [] { return pursecheck::price("gold", pursecheck::amountShown(wingList()->node("activeGold"))); }),
            {"the wing worn",
             [&run] { return run.touch(wingList()->node("Wear"), "the wear button"); },
             [] {
                 fightNS::WingShowUiMediator* w = wingList();
                 // Both the list's "Xiexia" node and the player's data must have changed,
                 // whichever comes first.
                 if (!runscene::shown(w->node("Xiexia")) || wornWing() != w->activeWingId()) return false;
                 std::printf("game_client: wings: wing %d worn (fighting capacity %s)\n", wornWing(),
                             runscene::labelText(w->node("fight_num")).c_str());
                 return true;
             },
             600, 10, ""},
            {"the character panel again after the wing list's close box",
             [&run] { return run.touch(wingList()->node("close"), "the wing list's close box"); },
             [] { return wingList() == nullptr && panel() != nullptr && panel()->isVisiable(); },
             120, 10, ""},
            {"the city's hero wearing the wing",
             [&run] { return run.touch(panel()->node("close"), "the character panel's close"); },
             [] {
                 // A hidden panel counts as closed, like a removed one; the city screen has to be
                 // visible.
                 if ((panel() != nullptr && panel()->isVisiable()) || city() == nullptr || !city()->isVisiable()) return false;
                 // Without the test for 0, a player with no wing and a hero drawn with wing 0
                 // would match and pass. A missing hero gives -1, which does not equal a worn
                 // wing.
                 if (wornWing() == 0 || heroWing() != wornWing()) return false;
                 std::printf("game_client: wings: the city's hero wears wing %d\n", heroWing());
                 return true;
             },
             300, 20, "wings_worn.png"}};
}
