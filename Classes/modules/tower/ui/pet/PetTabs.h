#pragma once
#include "inc/CMediator.h"
#include "modules/tower/TowerMediatorManager.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

// The pet window's tab bar, shared by its screens: the renown and pet-boss tabs open once the
// role has lived the days UI row 54 asks for.

// Whether the gated tabs are open; when they are not (and the row exists), the notice of the day
// they open shows. False without the row.
bool petTabsOpen();
// The tabs' three red points: pets always, the pet boss and renown ones only once open (left
// as they are without the row).
void showPetTabRedPoints(cocos2d::Node* pets, cocos2d::Node* boss, cocos2d::Node* renown);
// The same on the screens behind the gated tabs, which are open already: no day gate.
void showOpenPetTabRedPoints(cocos2d::Node* pets, cocos2d::Node* boss, cocos2d::Node* renown);

// A tab's screen: fetched, made and given `target` when new, then shown.
template <class Screen>
Screen* showPetTab(unsigned number, void* target) {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    CMediator* screen = town->getMediator(number, false);
    if (screen == nullptr) {
        screen = town->getMediator(number, true);
        if (screen != nullptr && screen->getTarget() == nullptr) screen->registerTarget(static_cast<cocos2d::Node*>(target));
    }
    auto* tab = dynamic_cast<Screen*>(screen);
    if (tab != nullptr) tab->setVisible(true);
    return tab;
}

// Shows the tab's screen for a pet screen that leaves for it: the window (198) again, or 200, 201
// and 202 made on the window's target when new, or 204 made on `from`'s.
void showPetWindowTab(unsigned number, CMediator* from);

// Releases the pet window's screens but the detail (199) and the battle preparation (203).
void closePetWindow();

}  // namespace fightNS
