/*
 * Builds the phases that lead from the resting city through the character panel into the wardrobe,
 * put the robe on and come back to the city. Each phase pairs an action with a check of what must
 * then be seen. The actions use screens without testing for null, because the check of an earlier
 * phase has already found them, so the order of the phases matters. The small lookups ask the town
 * manager anew at each call, which is how a closed screen is noticed.
 */
#include "WardrobeRun.h"

#include <cstdio>

#include "AnimationGroup.h"
#include "CharacterPanelRun.h"
#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RunScene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/fashionDress/FashionDressUIMVC.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

namespace {

constexpr unsigned kCity = 0, kPanel = 2;
// The robe is compared with the skin in the player's data, the role with the figure the hero is
// drawn as.
constexpr int kRobe = 58001, kRobeRole = 3;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::MainCityUIMediator* city() { return dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(kCity, false)); }
fightNS::PersonalEuipUIMediator* panel() {
    return dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(kPanel, false));
}
fightNS::FashionDressUIMediator* wardrobe() {
    return dynamic_cast<fightNS::FashionDressUIMediator*>(town()->getMediator(fightNS::FashionDressUIMediator::kTownScreen, false));
}
int worn() { return static_cast<int>(fightNS::GameServerData::getInstance()->getPlayerMyself()->getSkin()); }
// The role the city's hero is drawn as; -1 without a hero.
int heroRole() {
    // Any link of this chain may be missing; the -1 that results differs from kRobeRole, so a
    // check keeps failing until the hero is drawn.
    fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
    fightNS::Entity* hero = manager != nullptr ? manager->getPlayer() : nullptr;
    fightNS::AnimationGroup* group = hero != nullptr ? hero->getAnimationGroup() : nullptr;
    return group != nullptr && group->m_roleData != nullptr ? static_cast<int>(group->m_roleData->roleid()) : -1;
}

}  // namespace

// The lambdas hold run by reference, so it must outlive the returned phases.
std::vector<PhasedRun::Phase> wardrobePhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            bagButtonMenuPhase(run, "wardrobe"),
            {"the character panel",
             [&run] { return touchBagButton(run); },
             [] { return panel() != nullptr && panel()->isVisiable(); },
             600, 20, ""},
            {"the wardrobe on the served robe",
             [] {
                 // Opened over the panel as an opener would, with the list it asks first.
                 auto* w = dynamic_cast<fightNS::FashionDressUIMediator*>(
                     town()->getMediator(fightNS::FashionDressUIMediator::kTownScreen, true));
                 if (w == nullptr) return false;
                 // A wardrobe that already has a target keeps it; a new one shares the panel's.
                 if (w->getTarget() == nullptr) w->registerTarget(panel()->getTarget());
                 // Hidden, not closed: the phase after the wardrobe's close expects this panel to
                 // be visible again.
                 panel()->setVisible(false);
                 fightNS::FashionDressUIModle::getFashionDressList();
                 return true;
             },
             [] {
                 fightNS::FashionDressUIMediator* w = wardrobe();
                 // The tests run left to right: slot 0 is read only once cell 0 exists. State 0 is
                 // the robe before wearing; the next phase waits for 1.
                 if (w == nullptr || !w->isVisiable() || w->cell(0) == nullptr || w->slots()[0].state != 0) return false;
                 // Waiting for the attribute texts as well keeps a half-filled screen out of the
                 // picture.
                 if (!runscene::shown(w->node("activateNode")) || w->attrContainer()->getChildrenCount() == 0) return false;
                 std::printf("game_client: wardrobe: %s at star %d, capacity %s, button %s\n",
                             runscene::labelText(w->node("name")).c_str(), w->slots()[0].star,
                             runscene::labelText(w->node("fightCap")).c_str(), runscene::labelText(w->node("btnDesc")).c_str());
                 return true;
             },
             600, 20, "wardrobe.png"},
            {"the robe worn",
             [&run] { return run.touch(wardrobe()->node("jihuoBtn"), "the wardrobe's wear button"); },
             [] {
                 fightNS::FashionDressUIMediator* w = wardrobe();
                 // The player's data, the wardrobe's slot and the drawn hero must agree: skin
                 // 58001, state 1, role 3. One alone could change before the others.
                 if (worn() != kRobe || w->slots()[0].state != 1 || heroRole() != kRobeRole) return false;
                 std::printf("game_client: wardrobe: robe %d worn, the city's hero is role %d\n", worn(), heroRole());
                 return runscene::labelText(w->node("btnDesc")) != "";
             },
             600, 10, ""},
            {"the character panel again after the wardrobe's close",
             [&run] { return run.touch(wardrobe()->node("returnBtn"), "the wardrobe's close"); },
             [] { return wardrobe() == nullptr && panel() != nullptr && panel()->isVisiable(); },
             120, 10, ""},
            {"the city's hero in the robe",
             [&run] { return run.touch(panel()->node("close"), "the character panel's close"); },
             [] {
                 // The panel may be gone or merely hidden, but the city screen must exist and be
                 // visible.
                 if ((panel() != nullptr && panel()->isVisiable()) || city() == nullptr || !city()->isVisiable()) return false;
                 return heroRole() == kRobeRole;
             },
             300, 20, "wardrobe_worn.png"}};
}
