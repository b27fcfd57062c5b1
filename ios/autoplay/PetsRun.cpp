/*
 * Walks the city's pet screens by touches, from the bar's button through detail, activation, bag
 * and follow setting back to the city. The small finders look up the open screen, cell or entity
 * afresh at each call, so no pointer is carried from one phase to the next, where a screen may
 * have closed. Each touch is paired with a condition that compares what is drawn with the pet and
 * player records. The phases depend on their order: the pet activated in the detail is the one the
 * follow setting must have selected and the one that walks beside the hero at the end.
 */
#include "PetsRun.h"

#include <cstdio>

#include "TownScreensRun.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RootInner.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetBagUI.h"
#include "modules/tower/ui/pet/PetConfigUIMediator.h"
#include "modules/tower/ui/pet/PetDetailUIMediator.h"
#include "modules/tower/ui/pet/PetMainUIMediator.h"
#include "modules/tower/ui/pet/PetNode.h"
#include "modules/common/PageScrollView.h"

namespace {

// The placing phase and the touch that opens the window share this id, so both mean the same
// button.
constexpr int kPetFunction = 54;
constexpr int kActivatedPet = 302;  // the sample's second pet, which the server activates for three bones

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// Null while the setting is not open; the last phase relies on that to tell that it has closed.
fightNS::PetConfigUIMediator* followSetting() {
    return dynamic_cast<fightNS::PetConfigUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::PetConfigUIMediator::kScreen, false));
}

fightNS::PetManage* pets() { return fightNS::GameServerData::getInstance()->getPetManage(); }

fightNS::PetMainUIMediator* window() {
    return dynamic_cast<fightNS::PetMainUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::PetMainUIMediator::kScreen, false));
}

// Hidden cells are left out, so the count can be held against the number of pets of the type.
// Without the window it is 0, which the opening phase refuses.
int shownCells() {
    int n = 0;
    if (fightNS::PetMainUIMediator* w = window())
        for (fightNS::PetNode* c : w->cells()) n += c->isVisible() ? 1 : 0;
    return n;
}

// The bag is a tagged child of the pet window's view, not a screen of its own, so it can be found
// only while the window is there. A missing child or one of another type gives null.
fightNS::PetBagLayer* bag() {
    fightNS::PetMainUIMediator* w = window();
    return w != nullptr ? dynamic_cast<fightNS::PetBagLayer*>(w->getView()->getChildByTag(fightNS::PetMainUIMediator::kBagTag))
                        : nullptr;
}

// A slot counts when it is both visible and filled: of five slots with three visible and one of
// those empty, the result is 2.
int filledBagCells() {
    int n = 0;
    if (fightNS::PetBagLayer* b = bag())
        for (fightNS::PetBagSlot* s : b->slots()) n += s->isVisible() && !s->isEmpty() ? 1 : 0;
    return n;
}

// A hidden cell is passed over even if it carries the id, so a touch never aims at a cell that is
// not drawn.
fightNS::PetNode* cellOf(int petId) {
    if (fightNS::PetMainUIMediator* w = window())
        for (fightNS::PetNode* c : w->cells())
            if (c->isVisible() && c->getPetId() == petId) return c;
    return nullptr;
}

fightNS::PetDetailUIMediator* detail() {
    return dynamic_cast<fightNS::PetDetailUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::PetDetailUIMediator::kScreen, false));
}

// `d` must not be null, so callers test it first. This reads the node's own visible flag, not that
// of its parents, which is why the detail's own visibility is checked separately.
bool shownNode(fightNS::PetDetailUIMediator* d, const char* name) {
    cocos2d::Node* n = d->node(name);
    return n != nullptr && n->isVisible();
}

// An absent node or one that is no label gives an empty string, so the log lines that use it still
// print.
std::string labelOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : "";
}

}  // namespace

// The lambdas hold `run` by reference, so it must outlive the returned phases. The activation goes
// through PhasedRun::buying with a price read from the detail's own coin label: a label of 1,200
// becomes a purse change of gold -1200.
std::vector<PhasedRun::Phase> petPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("pet button", kPetFunction),
            {"the pet window from the city's pet button, the server's pets on the first page",
             [&run] {
                 bool inMenu = false;
                 cocos2d::Node* button = cityFunctionButton(kPetFunction, inMenu);
                 // A button that sits in the menu is refused as well as a missing one, because
                 // this phase is to touch it on the bar itself.
                 if (button == nullptr || inMenu) {
                     std::fprintf(stderr, "game_client: pets: the city's bar has no pet button\n");
                     return false;
                 }
                 return run.touch(button, "the pet button");
             },
             [] {
                 fightNS::PetMainUIMediator* w = window();
                 // Waiting for the pieces matters later too: with an empty list, the bag phase
                 // would compare 0 filled cells with 0 pieces and pass without having shown
                 // anything.
                 if (w == nullptr || !w->isVisiable() || pets()->getPieces().empty()) return false;
                 const int type = w->controller()->getCurType();
                 // The second test is needed because 0 shown cells would equal 0 known pets before
                 // the list has come.
                 if (shownCells() != pets()->getPetNumByType(type) || shownCells() == 0) return false;
                 std::printf("game_client: pets: %d pet(s) of type %d on %d page(s), %d owned, capacity %s\n", shownCells(),
                             type, w->getPageView()->getPageSize(), pets()->getOwnPetNumByType(type),
                             labelOf(w->node("fightCap")).c_str());
                 return true;
             },
             600, 20, "pets.png"},
            {"the second pet's detail from its cell, its activation cost (three bones) held",
             [&run] {
                 fightNS::PetNode* cell = cellOf(kActivatedPet);
                 if (cell == nullptr) {
                     std::fprintf(stderr, "game_client: pets: no cell of pet %d\n", kActivatedPet);
                     return false;
                 }
                 // A node's position is in its parent's coordinates, so the parent converts it to
                 // the world point to be touched.
                 run.touchAt(cell->getParent()->convertToWorldSpace(cell->getPosition()), "the second pet's cell");
                 return true;
             },
             [] {
                 fightNS::PetDetailUIMediator* d = detail();
                 // The pet id is compared so that a detail open on another pet does not pass.
                 // "viewNode" marks the state before activation; the next phase waits for
                 // "activateNode" instead.
                 return d != nullptr && d->isVisiable() && d->getPetId() == kActivatedPet && shownNode(d, "viewNode");
             },
             300, 20, "pets_detail.png"},
            PhasedRun::buying({"the pet activated by the detail's button (727, 728) for its gold, the pet list asked again and shown",
             [&run] { return run.touch(detail()->node("actBtn"), "the activation button"); },
             [] {
                 fightNS::PetDetailUIMediator* d = detail();
                 const fightNS::PetInfo* pet = pets()->getPetById(kActivatedPet);
                 // Both sides must agree: the pet record says owned, and the detail has switched
                 // to its activated part. Either one alone could be ahead of the other.
                 if (d == nullptr || pet == nullptr || pet->owned != 1 || !shownNode(d, "activateNode")) return false;
                 std::printf("game_client: pets: pet %d activated at degree %d, %s\n", kActivatedPet, pet->degree,
                             labelOf(d->node("jieshu1")).c_str());
                 return true;
             },
             600, 20, "pets_activated.png"},
             nullptr, [] { return pursecheck::price("gold", pursecheck::amountShown(detail()->node("coin_num"))); }),
            {"the detail closed by its return, the pet's cell unlocked",
             [&run] { return run.touch(detail()->node("returnBtn"), "the detail's return"); },
             [] {
                 fightNS::PetNode* cell = cellOf(kActivatedPet);
                 // The detail must be gone first, then the cell behind it must have lost its lock,
                 // which shows that the window was redrawn and not just uncovered.
                 return detail() == nullptr && cell != nullptr && !cell->node("lock")->isVisible();
             },
             120, 10, ""},
            {"the pet bag from the window's bag button, the server's pet pieces in it",
             [&run] { return run.touch(window()->node("bagBtn"), "the pet bag button"); },
             [] {
                 fightNS::PetBagLayer* b = bag();
                 // Finding the layer is not enough, since the bag's open or closed state is told
                 // by its view's visibility; the closing phase waits for that same flag to drop.
                 if (b == nullptr || !b->getView()->isVisible()) return false;
                 // One filled cell is expected for each entry in the piece list, whatever its
                 // amount: three entries need three cells.
                 if (filledBagCells() != static_cast<int>(pets()->getPieces().size())) return false;
                 std::printf("game_client: pets: the pet bag holds %d kind(s) of piece\n", filledBagCells());
                 return true;
             },
             300, 20, "pets_bag.png"},
            {"the pet bag closed by its close",
             [&run] { return run.touch(bag()->getView()->getRegisterNodeByName("close"), "the pet bag's close"); },
             [] { return !bag()->getView()->isVisible(); }, 120, 5, ""},
            {"the follow setting from the window's fifth tab, the activated pet selected with its model",
             [&run] { return run.touch(window()->node("tab5"), "the follow tab"); },
             [] {
                 fightNS::PetConfigUIMediator* f = followSetting();
                 // The screen may be visible with another pet chosen or with no model yet, so the
                 // selection and the model are both waited for.
                 return f != nullptr && f->isVisiable() && f->controller()->getSelectedPet() == kActivatedPet &&
                        f->controller()->model() != nullptr;
             },
             300, 20, "pets_follow_setting.png"},
            {"the pet following after the follow button (781, 782, 381), the stop button shown",
             [&run] { return run.touch(followSetting()->node("Gensui"), "the follow button"); },
             [] {
                 fightNS::PetConfigUIMediator* f = followSetting();
                 // The entity id must be set as well as the pet id, because the next phase looks
                 // the walking pet up by it.
                 return me()->getPet() == static_cast<uint32_t>(kActivatedPet) && me()->m_petEntityId != 0 &&
                        f->node("Cancel")->isVisible();
             },
             600, 10, ""},
            {"the city again, the pet window closed, the pet walking beside the hero",
             [&run] { return run.touch(followSetting()->node("returnBtn"), "the follow setting's return"); },
             [] {
                 // One touch on the return has to close both screens, so either one still open
                 // means the city is not back yet.
                 if (window() != nullptr || followSetting() != nullptr) return false;
                 fightNS::EntityManager* entities = fightNS::IBattleInterface::entityManager;
                 fightNS::Entity* pet = entities != nullptr ? entities->getEntityById(me()->m_petEntityId) : nullptr;
                 fightNS::Entity* hero = entities != nullptr ? entities->getPlayer() : nullptr;
                 // A known entity id does not prove that the pet is drawn: the entity must exist
                 // and its holder must be visible, with the hero present too.
                 if (pet == nullptr || hero == nullptr || pet->getHolder() == nullptr || !pet->getHolder()->isVisible()) return false;
                 std::printf("game_client: pets: pet %u follows, entity %llu\n", me()->getPet(),
                             static_cast<unsigned long long>(me()->m_petEntityId));
                 return true;
             },
             300, 30, "pets_follow.png"}};
}
