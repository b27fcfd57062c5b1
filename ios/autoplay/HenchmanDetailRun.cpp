/*
 * Builds the ordered phases that open an owned henchman's detail, spend one potion on it and walk
 * back to the city. They are appended to the phases that henchmenMainScreenPhases returns, so the
 * main screen is already up when they start. A phase pairs a touch with a check that its result is
 * on screen, and the touches dereference screens that the check before them found, so the order
 * can't be changed freely. Screens and records are looked up anew on every use; the one value
 * carried between lambdas is the potion count taken before the purchase.
 */
#include "HenchmanDetailRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "OldHenchmenRun.h"
#include "RunScene.h"
#include "engine/Sprite.h"
#include "game/MercenaryManager.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryListNode.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryExpMixtureMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryListLayer.h"

namespace {

// These ids are paired with the casts below: an id that belongs to another mediator makes the
// dynamic_cast give null instead of a wrongly typed screen.
constexpr unsigned kEntry = 78, kDetail = 79, kPotions = 85;
// Taken from the mediator's own kind table, so the count read by potionsHeld() belongs to the same
// first kind as the tapped mixture(0).
constexpr int kFirstPotion = fightNS::MercenaryExpMixtureMediator::kKindIds[0];

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::MercenaryManager* manager() { return fightNS::MercenaryManager::getInstance(); }
fightNS::MercenaryEntryMediator* entry() {
    return dynamic_cast<fightNS::MercenaryEntryMediator*>(town()->getMediator(kEntry, false));
}
// The closing phase still asks this mediator for isVisiable() after its close, so it has to stay
// registered while hidden, unlike potions(), whose closing phase waits for null.
fightNS::MercenaryDetailMediator* detail() {
    return dynamic_cast<fightNS::MercenaryDetailMediator*>(town()->getMediator(kDetail, false));
}
fightNS::MercenaryExpMixtureMediator* potions() {
    return dynamic_cast<fightNS::MercenaryExpMixtureMediator*>(town()->getMediator(kPotions, false));
}

// The first shown card of an owned henchman in the list tab, or null.
fightNS::MercenaryEntryListNode* ownedCard() {
    // Gives null while the mediator, its list or the shown container is absent, so the list tab's
    // check can call this before the tab has opened.
    fightNS::MercenaryEntryMediator* s = entry();
    fightNS::MercenaryListLayer* list = s != nullptr ? s->listLayer() : nullptr;
    if (list == nullptr || !runscene::shown(s->listContainer())) return nullptr;
    // A card has to be recruited and also have a record in the manager; a card in the recruited
    // state alone is passed over.
    for (fightNS::MercenaryEntryListNode* card : list->getCardList())
        if (runscene::shown(card) && card->getState() == fightNS::MercenaryEntryListNode::recruited &&
            manager()->getMercenaryInfo(card->getMercenaryID()) != nullptr)
            return card;
    return nullptr;
}

// Follows the manager's current id instead of the id of the touched card, so callers test the
// result for null.
const fightNS::_MercenaryInfo* shownHenchman() { return manager()->getMercenaryInfoInAll(manager()->currentId()); }

// A kind without an entry counts as 0, and find() adds no entry as operator[] would. Both
// getMixtures() calls must refer to the same map, because the iterator of one is compared with the
// end of the other.
int potionsHeld() {
    auto it = manager()->getMixtures().find(kFirstPotion);
    return it == manager()->getMixtures().end() ? 0 : it->second;
}

// What the detail and the record say, once both are there.
bool detailShows(const char* when) {
    // Fails quietly until the screen is visible and the record exists, and prints only after all
    // tests have passed.
    fightNS::MercenaryDetailMediator* s = detail();
    const fightNS::_MercenaryInfo* h = shownHenchman();
    if (s == nullptr || !s->isVisiable() || h == nullptr) return false;
    const std::string name = runscene::labelText(s->node("name"));
    // The label only has to contain the record's name, so other text drawn around the name doesn't
    // fail the check.
    if (name.find(h->name) == std::string::npos) return false;
    std::printf("game_client: henchman detail: %s %s at %s, capacity %s, life %s, experience %s, %d potion(s)\n", when,
                name.c_str(), runscene::labelText(s->node("lv")).c_str(), runscene::labelText(s->node("fightCap")).c_str(),
                runscene::labelText(s->node("life")).c_str(), runscene::labelText(s->node("exp1")).c_str(), potionsHeld());
    return true;
}

}  // namespace

std::vector<PhasedRun::Phase> henchmanDetailPhases(PhasedRun& run) {
    // Shared because two lambdas use the count after this function has returned: one writes it
    // before the tap, the other compares against it.
    auto potionsBefore = std::make_shared<int>(0);
    std::vector<PhasedRun::Phase> phases = henchmenMainScreenPhases(run, "henchman detail");
    std::vector<PhasedRun::Phase> rest = {
        {"the list tab with the served henchmen's cards",
         [&run] { return run.touch(entry()->node("listTab"), "the list tab"); },
         [] { return ownedCard() != nullptr; },
         300, 30, ""},
        {"the first owned henchman's detail from its card",
         [&run] {
             const int id = ownedCard()->getMercenaryID();
             std::printf("game_client: henchman detail: the card of henchman %d\n", id);
             return run.touch(ownedCard(), "the first owned henchman's card");
         },
         [] { return !entry()->isVisiable() && detailShows("the detail shows"); },
         300, 30, "henchman_detail.png"},
        {"the potions from the detail's experience button",
         [&run] { return run.touch(detail()->node("ExpBtn"), "the experience button"); },
         [] { return potions() != nullptr && potions()->isVisiable() && runscene::shown(potions()->mixture(0)); },
         300, 30, ""},
        PhasedRun::buying({"a potion used on the server's yes: one fewer held and its experience gained",
         [&run, potionsBefore] {
             *potionsBefore = potionsHeld();
             // The count above is stored before the touch; taken afterwards it could already
             // include the spent potion. A missing record only turns the printed values into 0.
             const fightNS::_MercenaryInfo* h = shownHenchman();
             std::printf("game_client: henchman detail: %d potion(s) held, level %d, experience %d\n", *potionsBefore,
                         h != nullptr ? h->level : 0, h != nullptr ? h->exp : 0);
             return run.touch(potions()->mixture(0), "the first potion");
         },
         [potionsBefore] {
             const fightNS::_MercenaryInfo* h = shownHenchman();
             // Exactly one potion must be gone: with 5 held before, only 4 passes. Starting from 0
             // would call for -1, which a missing entry, read as 0, can't give.
             if (potionsHeld() != *potionsBefore - 1 || h == nullptr) return false;
             std::printf("game_client: henchman detail: %d potion(s) left, level %d, experience %d of %d, the potions read %s\n",
                         potionsHeld(), h->level, h->exp, h->expToNext,
                         runscene::labelText(potions()->node("expNum")).c_str());
             return true;
         },
         600, 30, "henchman_raise.png"},
         // The potions' own count of the first kind: a tap uses one.
         pursecheck::only("first potions held", [] { return pursecheck::amountIn(potions()->node("count1")); }),
         [] { return pursecheck::price("first potions held", 1); }),
        {"the potions released by a touch outside them",
         [&run] {
             // A fixed point near the corner of the world's origin. The touch reports success
             // regardless, and the check for a null potions() decides whether it worked.
             run.touchAt(cocos2d::Vec2(30, 30), "outside the potions");
             return true;
         },
         [] { return potions() == nullptr; },
         120, 10, ""},
        {"the main screen again from the detail's close",
         [&run] { return run.touch(detail()->node("close"), "the detail's close"); },
         [] { return !detail()->isVisiable() && entry()->isVisiable(); },
         300, 20, ""},
        {"the city again from the main screen's close",
         [&run] { return run.touch(entry()->closeButton(), "the main screen's close"); },
         [] { return !entry()->isVisiable(); },
         120, 20, ""}};
    // The steps above go behind the opening phases, since the first of them already dereferences
    // entry().
    phases.insert(phases.end(), rest.begin(), rest.end());
    return phases;
}
