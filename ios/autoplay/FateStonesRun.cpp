/*
 * Hunts stones, picks one up from the field into the bag and drags a bag stone onto the body,
 * moving between two town screens. Progress is judged by the bag's data together with what the
 * screens show, so a phase does not end on a touch alone. A shared record takes the counts just
 * before a touch or drag, and the following condition waits for one more. Later phases need the
 * stones that earlier ones gained, and the end is judged by both screens being hidden, not by null
 * lookups.
 */
#include "FateStonesRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"

namespace {

constexpr int kHuntingFunction = 11;
// Stones with this id are passed over both when picking up from the field and when choosing one to
// wear.
constexpr uint32_t kJunk = 8001;

fightNS::BagItems* bag() { return fightNS::GameServerData::getInstance()->getBagItems(); }

cocos2d::Node* huntingButton(bool& inMenu) { return cityFunctionButton(kHuntingFunction, inMenu); }

fightNS::GetLifeGridUIMediator* hunting() {
    return dynamic_cast<fightNS::GetLifeGridUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::GetLifeGridUIMediator::kTownScreen, false));
}

bool huntingShown() {
    fightNS::GetLifeGridUIMediator* screen = hunting();
    // The first level must be lit, because the next phase touches it.
    return screen != nullptr && screen->isVisiable() && screen->levelLit[0];
}

// Counts the field slots that show something; an index of -1 marks an empty one, and a missing
// screen gives 0. The hunt phase compares this with the bag's hunted stones, so it waits until all
// of them are drawn.
int fieldIcons() {
    int n = 0;
    if (fightNS::GetLifeGridUIMediator* screen = hunting())
        for (fightNS::Slot* s : screen->getFieldSlots()) n += s->m_mediator->m_index != -1 ? 1 : 0;
    return n;
}

// The last field place holding a stone that is not junk (the sample's stone of a kind the
// capacity weighs); -1 for none.
int lastKeeper() {
    int found = -1;
    // Later matches overwrite earlier ones: with entries at 0, 1 and 2 in that order and only 1
    // not junk, the result is 1. The bound on pos keeps the result usable as an index into the
    // field slots.
    for (const auto& [pos, stone] : bag()->getHuntedMingges())
        if (stone.id != kJunk && pos < fightNS::GetLifeGridUIMediator::kFieldSlots) found = static_cast<int>(pos);
    return found;
}

fightNS::LifeGridUIMediator* lifeGrid() {
    return dynamic_cast<fightNS::LifeGridUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::LifeGridUIMediator::kTownScreen, false));
}

// Empty when the life grid or its label is missing.
std::string capacity() {
    fightNS::LifeGridUIMediator* grid = lifeGrid();
    auto* label = grid ? dynamic_cast<cocos2d::Label*>(grid->node("fight")) : nullptr;
    return label ? label->getString() : "";
}

size_t wornCount() {
    size_t n = 0;
    // The worn list also has entries for empty slots, with id 0, so its size would not tell how
    // many stones are worn.
    for (const auto& s : bag()->getUsedMingges()) n += s.id != 0 ? 1 : 0;
    return n;
}

cocos2d::Vec2 slotCentre(fightNS::Slot* slot) {
    cocos2d::Sprite* base = slot->m_mediator->m_baseNode;
    const cocos2d::Size& s = base->getContentSize();
    // The centre is given in the base node's own space and then converted, so the result does not
    // depend on where its parents stand.
    return base->convertToWorldSpace(cocos2d::Vec2(s.width / 2, s.height / 2));
}

// A bag stone of the page (not junk) that the grid counts better than what is worn (so its kind is not
// worn and the player may wear it), and the first open body slot the server holds empty; false
// when either is missing.
bool wearMove(fightNS::LifeGridUIMediator* grid, fightNS::Slot*& from, fightNS::Slot*& to) {
    // Both are cleared first, so a slot left from an earlier call cannot pass for a find.
    from = to = nullptr;
    // Pages count from 1 and bag positions from 0. If a page had 12 slots, page 2 would start at
    // 12, and the stone at position 15 would sit in slot 3.
    const int first = (grid->bagPage - 1) * fightNS::LifeGridUIMediator::kPageSlots;
    for (const auto& [pos, stone] : bag()->getMingges()) {
        const int index = static_cast<int>(pos) - first;
        // A stone on another page has no slot on the screen to drag from.
        if (index < 0 || index >= static_cast<int>(grid->getBagSlots().size())) continue;
        // Only a result of exactly 1 is accepted; the search ends at the first such stone, not at
        // the best one.
        if (stone.id == kJunk || grid->isBetterThenHaveEquip(static_cast<int>(stone.id), stone.level) != 1) continue;
        from = grid->getBagSlots()[static_cast<size_t>(index)];
        break;
    }
    const auto& worn = bag()->getUsedMingges();
    // Bounded by both lists, since b indexes the slots on the screen and the worn stones alike.
    for (size_t b = 0; b < grid->getBodySlots().size() && b < worn.size(); ++b) {
        // Lock nodes are named from 1, so slot 0 is covered by not_open1; a slot without a lock
        // node counts as open.
        cocos2d::Node* lock = grid->node(("not_open" + std::to_string(b + 1)).c_str());
        if (worn[b].id == 0 && (lock == nullptr || !lock->isVisible())) {
            to = grid->getBodySlots()[b];
            break;
        }
    }
    return from != nullptr && to != nullptr;
}

}  // namespace

std::vector<PhasedRun::Phase> fateStonePhases(PhasedRun& run) {
    struct Counts {
        // Used twice: first for the number of stones in the bag, before the pickup, then for the
        // number worn, before the drag.
        size_t bagBefore = 0;
        int picked = -1;
        std::string capacity;
    };
    // Shared because the lambdas that copy it run after this function has returned.
    auto counts = std::make_shared<Counts>();
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("hunting button", kHuntingFunction),
            {"the city's button menu open for the hunting button",
             [&run] {
                 bool inMenu = false;
                 if (huntingButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: fate stones: the city has no hunting button\n");
                     return false;
                 }
                 // A touch on the toggle is needed only when the button sits in a menu that is
                 // still closed.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 // inMenu is set by the lookup on the left, so that has to run first.
                 return runscene::shown(huntingButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the hunting screen from the city's hunting button, its lit levels from the server",
             [&run] {
                 bool inMenu = false;
                 cocos2d::Node* button = huntingButton(inMenu);
                 const cocos2d::Size size = button->getContentSize();
                 // Left of and above its centre: the menu's toggle reaches over the button's middle.
                 run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2 - 15, size.height / 2 + 15)),
                             "the hunting button");
                 return true;
             },
             huntingShown, 600, 30, "hunting.png"},
            PhasedRun::buying({"the server's stones on the field after a hunt at the first level, its price paid",
             [&run] { return run.touch(hunting()->node("m_level1"), "the first hunting level"); },
             [] { return !bag()->getHuntedMingges().empty() && fieldIcons() == static_cast<int>(bag()->getHuntedMingges().size()); },
             600, 20, "hunting_field.png"},
             nullptr, [] { return pursecheck::price("gold", pursecheck::amountShown(hunting()->node("money1"))); }),
            {"a field stone picked up, flying to the bag",
             [&run, counts] {
                 // Noted before the touch, so that the stone's arrival is measured against the old
                 // count.
                 counts->bagBefore = bag()->getMingges().size();
                 counts->picked = lastKeeper();
                 // A field of nothing but junk gives -1, which must not reach the slot index
                 // below.
                 if (counts->picked < 0) {
                     std::fprintf(stderr, "game_client: fate stones: no stone to pick up\n");
                     return false;
                 }
                 cocos2d::Node* base = hunting()->getFieldSlots()[counts->picked]->m_mediator->m_baseNode;
                 return run.touch(base, "a field stone");
             },
             [counts] {
                 // From 3 stones in the bag this waits for exactly 4.
                 if (bag()->getMingges().size() != counts->bagBefore + 1) return false;
                 std::printf("game_client: fate stones: the stone bag holds %zu stone(s), the field %zu\n",
                             bag()->getMingges().size(), bag()->getHuntedMingges().size());
                 return true;
             },
             600, 20, "hunting_pickup.png"},
            {"the life grid from the hunting screen's equip button, the picked stone in its bag",
             [&run] {
                 // The equip button has no name of its own in the layout: its place there.
                 GUILayer* view = hunting()->getView();
                 // The point is in the view's own coordinates and is converted to the world, so it
                 // follows the view; if the button moves within the layout, these numbers must
                 // move too.
                 run.touchAt(view->convertToWorldSpace(cocos2d::Vec2(860, 360)), "the equip button");
                 return true;
             },
             [] {
                 fightNS::LifeGridUIMediator* grid = lifeGrid();
                 fightNS::Slot* from = nullptr;
                 fightNS::Slot* to = nullptr;
                 // The two slots are dropped here: the call only proves that a drag is possible,
                 // so the next phase does not start before the bag and body slots are ready.
                 return grid != nullptr && grid->isVisiable() && !hunting()->isVisiable() && wearMove(grid, from, to);
             },
             600, 30, ""},
            {"a bag stone dragged onto an empty body slot: worn, the capacity grown",
             [&run, counts] {
                 fightNS::LifeGridUIMediator* grid = lifeGrid();
                 fightNS::Slot* from = nullptr;
                 fightNS::Slot* to = nullptr;
                 // Worked out anew from the present state, as the slots found while waiting were
                 // not kept.
                 if (!wearMove(grid, from, to)) return false;
                 counts->bagBefore = wornCount();
                 // Both the worn count and the capacity text must be read before the drag, or
                 // there would be no old value to compare with.
                 counts->capacity = capacity();
                 run.dragAt(slotCentre(from), slotCentre(to), "a bag stone");
                 return true;
             },
             [counts] {
                 // Wearing shows in the bag's data and in the label, and the phase waits for both.
                 // The capacity is compared as text, so the test is for a different reading.
                 if (wornCount() != counts->bagBefore + 1 || capacity() == counts->capacity) return false;
                 std::printf("game_client: fate stones: %zu stone(s) worn, capacity %s (was %s)\n", wornCount(),
                             capacity().c_str(), counts->capacity.c_str());
                 return true;
             },
             600, 20, "life_grid.png"},
            {"the city again, the life grid hidden by its close",
             [&run] { return run.touch(lifeGrid()->node("close"), "the life grid's close"); },
             [] { return !lifeGrid()->isVisiable() && !hunting()->isVisiable(); },
             60, 10, ""}};
}
