/*
 * Builds the phases that walk from the city through the get-stronger guide to the henchmen main
 * screen, then through its bag, a chip's tip and the line-up's save, and back to the city. The way
 * in is a list of its own, so another run can start from it under its own name. Each check also
 * guards the touch that follows: later phases use the screen, the chip slot or the line-up without
 * a null test because an earlier check has seen them.
 */
#include "OldHenchmenRun.h"

#include <cstdio>
#include <string>

#include "RunScene.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "game/MercenaryManager.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryBagLayer.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryBagSlot.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryFightingMediator.h"
#include "modules/tower/ui/upFightNum/IwillBeStrongMVC.h"

namespace {

// Mediator numbers for the town's manager; each goes with the type its finder casts to, except the
// tips, which are used as a plain mediator.
constexpr unsigned kGuide = 54, kEntry = 78, kLineUp = 82, kTips = 74;
constexpr int kHenchmanInterface = 6;
// Both ends belong to the range: 78101 and 78299 count as chips, 78300 does not.
constexpr int kFirstChip = 78101, kLastChip = 78299;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
// Null when the guide is not up or number 54 holds another type. The last phase reads null as the
// guide being gone.
fightNS::IwillBeStrongMediator* guide() {
    return dynamic_cast<fightNS::IwillBeStrongMediator*>(town()->getMediator(kGuide, false));
}
fightNS::MercenaryEntryMediator* entry() {
    return dynamic_cast<fightNS::MercenaryEntryMediator*>(town()->getMediator(kEntry, false));
}
fightNS::MercenaryFightingMediator* lineUp() {
    return dynamic_cast<fightNS::MercenaryFightingMediator*>(town()->getMediator(kLineUp, false));
}

// The guide's row whose way leads to the henchmen, or -1; the guide opens on its first row.
int henchmanWay() {
    // The search stops at the shorter of the config table and the guide's own number of ways, so a
    // returned row is one the guide can show. A match in the third entry gives 2, which the guide
    // phase refuses, as it accepts only row 0.
    const ResMapTempete<tagIwillBeStrongSet>& ways = fightNS::GameConfigData::getInstance()->m_IwillBeStrongUiSet;
    for (int i = 0; i < ways.getCount() && i < fightNS::IwillBeStrongMediator::kWays; ++i)
        if (ways.getData()[i].uiId == kHenchmanInterface) return i;
    return -1;
}

// The first shown button of a suggestion row.
cocos2d::Node* goButton(cocos2d::Node* row) {
    return runscene::findShown(row, [](cocos2d::Node* n) { return dynamic_cast<cocos2d::MenuItem*>(n) != nullptr; });
}

fightNS::MercenaryEntryBagSlot* chipSlot() {
    // Null covers three cases: no main screen, no bag layer yet, or no chip in a visible slot. The
    // bag phase waits until this is not null, which lets the tip phase take the slot's icon
    // directly.
    fightNS::MercenaryEntryMediator* s = entry();
    fightNS::MercenaryBagLayer* bag = s != nullptr ? s->bagLayer() : nullptr;
    if (bag == nullptr) return nullptr;
    // The number range alone is not enough: an item numbered 78150 that is in this collection is
    // passed over, and the search goes on to the next slot.
    const auto& timed = fightNS::MercenaryManager::getInstance()->getTimeLimitItems();  // a chip's ids, but no chip
    for (fightNS::MercenaryEntryBagSlot* slot : bag->getSlotList())
        if (slot->isVisible() && slot->getItemId() >= kFirstChip && slot->getItemId() <= kLastChip &&
            timed.count(slot->getItemId()) == 0)
            return slot;
    return nullptr;
}

int bagItems() {
    fightNS::MercenaryEntryMediator* s = entry();
    fightNS::MercenaryBagLayer* bag = s != nullptr ? s->bagLayer() : nullptr;
    // Counts slots that are both visible and filled, so it is a count of occupied slots and not of
    // pieces in a stack. Without a bag it is 0.
    int n = 0;
    if (bag != nullptr)
        for (fightNS::MercenaryEntryBagSlot* slot : bag->getSlotList()) n += slot->isVisible() && !slot->isEmpty() ? 1 : 0;
    return n;
}

}  // namespace

std::vector<PhasedRun::Phase> henchmenMainScreenPhases(PhasedRun& run, const char* who) {
    // The phases keep a reference to `run` and the bare pointer `who`, so both must outlive the
    // returned list; a string literal does.
    return {PhasedRun::cityAtRest(),
            {"the get-stronger guide from the city's button",
             [&run] {
                 // The city's own mediator is number 0. If it is absent, a null node goes to
                 // touch() in place of a button.
                 auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
                 return run.touch(city != nullptr ? city->node("strongBtn") : nullptr, "strongBtn");
             },
             [] { return guide() != nullptr && guide()->isVisiable(); },
             300, 30, ""},
            {"the guide on its henchman way, with the way's suggestion",
             [who] {
                 // This phase touches nothing, because the guide opens on its first row. It only
                 // confirms that this row is the henchmen's, and otherwise names the calling step
                 // in the log and reports failure.
                 if (henchmanWay() == 0) return true;
                 std::fprintf(stderr, "game_client: %s: the guide's first way is not the henchmen's\n", who);
                 return false;
             },
             [] { return guide()->getSelected() == 0 && runscene::shown(goButton(guide()->rightNode("node", 0))); },
             120, 10, ""},
            {"the henchmen main screen from the henchman suggestion",
             [&run] { return run.touch(goButton(guide()->rightNode("node", 0)), "the henchman suggestion"); },
             [] {
                 // Being visible is not enough: the view must also take touches, or the first
                 // touch of the next phase could be lost.
                 fightNS::MercenaryEntryMediator* s = entry();
                 return s != nullptr && s->isVisiable() && s->getView()->isTouchEnabled();
             },
             600, 30, ""}};
}

std::vector<PhasedRun::Phase> oldHenchmenPhases(PhasedRun& run) {
    std::vector<PhasedRun::Phase> phases = henchmenMainScreenPhases(run, "old henchmen");
    // These phases rely on the main screen that the first list leaves open. They run from the bag
    // inward and back out: the tip must be closed before the line-up button is pressed, and the
    // line-up must be gone before the main screen's close.
    std::vector<PhasedRun::Phase> rest = {
            {"the main screen's bag tab with the served bag",
             [&run] { return run.touch(entry()->node("bagTab"), "the bag tab"); },
             [] {
                 fightNS::MercenaryEntryMediator* s = entry();
                 // The bag has to exist, be on show and hold a chip; a bag without one never
                 // passes, since the next phase needs a chip to touch.
                 if (s->bagLayer() == nullptr || !runscene::shown(s->bagContainer()) || chipSlot() == nullptr) return false;
                 std::printf("game_client: old henchmen: the bag shows %d items, the support capacity %s\n", bagItems(),
                             runscene::labelText(s->node("fightCap")).c_str());
                 return true;
             },
             300, 30, "henchmen_old.png"},
            {"a chip's tip from its slot",
             [&run] { return run.touch(chipSlot()->icon(), "a chip's slot"); },
             [] { return chipSlot() != nullptr && chipSlot()->isSelected() && town()->getMediator(kTips, false) != nullptr; },
             300, 20, "henchmen_old_chip.png"},
            {"the tip closed by a touch beside it",
             [&run] {
                 // A bare point is touched here, not a node, so there is no button to miss and the
                 // action always reports success. Whether the touch worked is left to the check
                 // below.
                 run.touchAt(cocos2d::Vec2(480, 120), "beside the tip");
                 return true;
             },
             [] {
                 // A tip that is hidden but still registered counts as closed, whereas the line-up
                 // further down must be gone altogether.
                 CMediator* tips = town()->getMediator(kTips, false);
                 return tips == nullptr || !tips->isVisiable();
             },
             120, 10, ""},
            {"the line-up from its button",
             [&run] { return run.touch(entry()->node("fightBtn"), "the line-up button"); },
             [] { return lineUp() != nullptr && lineUp()->isVisiable(); },
             300, 20, ""},
            {"the line-up saved: five ids sent and the screen released on the server's yes",
             [&run] {
                 // The five ids are read before the touch, while the line-up is still open, so the
                 // log holds what was about to be sent even if the save is never answered.
                 const int32_t* s = fightNS::MercenaryManager::getInstance()->m_support;
                 std::printf("game_client: old henchmen: saving the line-up %d %d %d %d %d\n", s[0], s[1], s[2], s[3], s[4]);
                 return run.touch(lineUp()->saveButton(), "the line-up's save");
             },
             [] { return lineUp() == nullptr; },
             600, 10, ""},
            {"the city again, the main screen closed by its close (the guide went with its suggestion)",
             [&run] { return run.touch(entry()->closeButton(), "the main screen's close"); },
             [] { return !entry()->isVisiable() && guide() == nullptr; },
             120, 20, ""}};
    // The order is kept: the way in first, then the steps on the main screen.
    phases.insert(phases.end(), rest.begin(), rest.end());
    return phases;
}
