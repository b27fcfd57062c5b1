/*
 * Builds two phase sequences around the formation list: one fills a free slot and inspects the
 * henchman and the bag, the other levels up the henchman in the first slot by swallowing two
 * others. Both start with henchmanListPhases, which opens the list from the city, and both end by
 * closing it. The detail, the bag and the level-up are found as children of the list and the
 * swallow bag as a child of the level-up, so closing must go from the inside out. Touches rely on
 * the screen that the previous check confirmed, while baselines such as totals and levels travel
 * between phases in shared structs.
 */
#include "HenchmenRun.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/Label.h"
#include "game/MercenaryManagerEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryLevelUpEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryOverviewLayer.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"

namespace {

// Used both for the phase that waits for the button to be placed and for the lookup below; the two
// must name the same function.
constexpr int kHenchmanFunction = 6;

// The inMenu result is dropped, as the callers only test whether the button exists and whether it
// is shown.
cocos2d::Node* henchmanButton() {
    bool inMenu = false;
    return cityFunctionButton(kHenchmanFunction, inMenu);
}

// The most recently added instance counts as the open list. The empty test comes first because
// back() on an empty container is undefined.
fightNS::MercenaryListEx* list() {
    return fightNS::MercenaryListEx::Instance.empty() ? nullptr : fightNS::MercenaryListEx::Instance.back();
}

// The list with the served henchmen in their slots and a total drawn.
bool listFilled() {
    fightNS::MercenaryListEx* l = list();
    // The first slot must be filled, which the level-up run relies on when it takes its henchman
    // from slot 0.
    if (l == nullptr || l->helpNode(0).isEmpty() || l->fightNum() <= 0) return false;
    // Compares the drawn label with the list's own number: a total of 1200 under a label still
    // reading 0 is not ready yet.
    return runscene::labelText(l->node("Fight_num")) == std::to_string(l->fightNum());
}

// Looked up through its own instances rather than among the list's children, so it can be tested
// even when list() is null.
fightNS::MercenaryChooseEx* chooser() {
    return fightNS::MercenaryChooseEx::Instance.empty() ? nullptr : fightNS::MercenaryChooseEx::Instance.back();
}

// Searches the list's direct children only, and a missing list gives null too. The closing check
// therefore takes a list that has gone as a closed detail.
fightNS::MercenaryDetailEx* detail() {
    fightNS::MercenaryListEx* l = list();
    if (l == nullptr) return nullptr;
    for (cocos2d::Node* child : l->getChildren())
        if (auto* d = dynamic_cast<fightNS::MercenaryDetailEx*>(child)) return d;
    return nullptr;
}

// Finds only a bag that hangs directly on the list; the one opened from the level-up is a
// grandchild and is left to swallowBag().
fightNS::MercenaryOverviewLayer* bag() {
    fightNS::MercenaryListEx* l = list();
    if (l == nullptr) return nullptr;
    for (cocos2d::Node* child : l->getChildren())
        if (auto* b = dynamic_cast<fightNS::MercenaryOverviewLayer*>(child)) return b;
    return nullptr;
}

// The level-up is a child of the list and not of the detail, so both can be open together; the run
// closes the level-up first and the detail after it.
fightNS::MercenaryLevelUpEx* levelUp() {
    fightNS::MercenaryListEx* l = list();
    if (l == nullptr) return nullptr;
    for (cocos2d::Node* child : l->getChildren())
        if (auto* u = dynamic_cast<fightNS::MercenaryLevelUpEx*>(child)) return u;
    return nullptr;
}

// Same type as bag() but one level deeper. It gives null when the level-up is gone, so a null here
// doesn't by itself prove that only the bag was closed.
fightNS::MercenaryOverviewLayer* swallowBag() {
    fightNS::MercenaryLevelUpEx* u = levelUp();
    if (u == nullptr) return nullptr;
    for (cocos2d::Node* child : u->getChildren())
        if (auto* b = dynamic_cast<fightNS::MercenaryOverviewLayer*>(child)) return b;
    return nullptr;
}

// Shared by both sequences. The touch dereferences detail(), so this phase must follow one that
// leaves the detail open.
PhasedRun::Phase detailReturn(PhasedRun& run) {
    return {"the list again, the detail closed by its return",
            [&run] { return run.touch(detail()->node("closeBt"), "the detail's return"); },
            [] { return detail() == nullptr; },
            120, 10, ""};
}

// Comes last in both sequences, because the other screens are reached through list() and can't be
// found once it is gone.
PhasedRun::Phase listClose(PhasedRun& run) {
    return {"the city again, the list closed by its close",
            [&run] { return run.touch(list()->node("close"), "the formation list's close"); },
            [] { return list() == nullptr; },
            120, 10, ""};
}

// The first slot that is open and empty, or -1.
int freeSlot() {
    fightNS::MercenaryListEx* l = list();
    // The null test sits in the loop condition, so a missing list falls through to -1. With slots
    // 0 and 1 filled, 2 locked and 3 open and empty, the result is 3.
    for (int i = 0; l != nullptr && i < 5; ++i)
        if (!l->helpNode(i).isLocked() && l->helpNode(i).isEmpty()) return i;
    return -1;
}

}  // namespace

// Shared opening of both sequences; the picture name goes to the last phase only, so each caller
// chooses its own.
std::vector<PhasedRun::Phase> henchmanListPhases(PhasedRun& run, const std::string& picture) {
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("henchman button", kHenchmanFunction),
            {"the city's button menu open for the henchman button",
             [&run] {
                 // Ends the step with a message when the button doesn't exist at all, before the
                 // menu is touched for nothing.
                 if (henchmanButton() == nullptr) {
                     std::fprintf(stderr, "game_client: henchmen: the city has no henchman button\n");
                     return false;
                 }
                 // An open menu is left alone: hideBtn toggles, so touching it then would close
                 // the menu and hide the button.
                 return cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] { return cityButtonMenuOpen() && runscene::shown(henchmanButton()); },
             300, 40, ""},
            {"the formation list with the served henchmen placed and their total",
             [&run] {
                 // Left of and above its centre: the menu's toggle reaches over the button's middle.
                 cocos2d::Node* button = henchmanButton();
                 // The offsets apply in the button's own space, before the conversion to world
                 // space: on an 80 by 80 button the touch lands at (25, 55) instead of (40, 40).
                 const cocos2d::Size size = button->getContentSize();
                 run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2 - 15, size.height / 2 + 15)),
                             "the henchman button");
                 return true;
             },
             [] {
                 // The total is printed only once the list is filled, so the line reports the
                 // number that was drawn.
                 if (!listFilled()) return false;
                 std::printf("game_client: henchmen: the formation list shows a total of %d with %zu tie(s)\n",
                             list()->fightNum(), list()->ties().size());
                 return true;
             },
             600, 30, picture}};
}

std::vector<PhasedRun::Phase> henchmenPhases(PhasedRun& run) {
    // Carries the chosen slot and the old total from the touch that opens the chooser to the later
    // checks; -1 means that no slot has been chosen.
    struct Placed {
        int slot = -1;
        int totalBefore = 0;
    };
    // The lambdas hold shared ownership, since they run after this function has returned.
    auto placed = std::make_shared<Placed>();
    std::vector<PhasedRun::Phase> phases = henchmanListPhases(run, "henchmen_list.png");
    std::vector<PhasedRun::Phase> rest = {
            {"the chooser from the first open empty slot, with a served henchman's card",
             [&run, placed] {
                 const int slot = freeSlot();
                 // Without a free slot the step reports failure and leaves the struct untouched.
                 if (slot < 0) {
                     std::fprintf(stderr, "game_client: henchmen: no open empty slot\n");
                     return false;
                 }
                 // The slot is remembered because freeSlot() would name a different one, or -1,
                 // once this slot is filled. The total is stored before anything is placed so that
                 // growth can be measured.
                 placed->slot = slot;
                 placed->totalBefore = list()->fightNum();
                 return run.touch(list()->helpNode(slot).bg, "an empty support slot");
             },
             [] { return chooser() != nullptr && chooser()->card(0) != nullptr && runscene::shown(chooser()->card(0)->node("btn")); },
             300, 20, ""},
            {"the picked henchman in the slot, the chooser closed by the server's yes and the total grown",
             [&run] { return run.touch(chooser()->card(0)->node("btn"), "the first card's button"); },
             [placed] {
                 fightNS::MercenaryListEx* l = list();
                 const int slot = placed->slot;
                 // The chooser must have closed and the slot must hold a henchman; the slot test
                 // also keeps -1 from being used as an index.
                 if (chooser() != nullptr || l == nullptr || slot < 0 || l->helpNode(slot).isEmpty()) return false;
                 // Waits for the total to move as well: from 5000, a filled slot with the total
                 // still at 5000 is not enough, 5001 is.
                 if (l->fightNum() <= placed->totalBefore) return false;
                 // Slots count from 0 in the code and from 1 in the printed line, so slot 2 reads
                 // as 3.
                 std::printf("game_client: henchmen: slot %d filled, the total %d -> %d\n", slot + 1,
                             placed->totalBefore, l->fightNum());
                 return true;
             },
             600, 30, "henchmen_placed.png"},
            {"the placed henchman's detail from its slot",
             [&run, placed] { return run.touch(list()->helpNode(placed->slot).bg, "the filled support slot"); },
             [placed] {
                 fightNS::MercenaryDetailEx* d = detail();
                 const MercenaryInfoEx* r = list()->helpNode(placed->slot).mercenary;
                 // Compares pointers, not ids: the detail must show the very record that sits in
                 // the slot, not another henchman with the same id.
                 if (d == nullptr || r == nullptr || d->mercenary() != r) return false;
                 // Matching the drawn capacity as well makes sure the labels have been filled
                 // before the picture is taken.
                 if (runscene::labelText(d->node("fightCap")) != std::to_string(r->fc)) return false;
                 std::printf("game_client: henchmen: the detail shows %s at Lv.%d with a capacity of %d\n",
                             runscene::labelText(d->node("name")).c_str(), r->lv, r->fc);
                 return true;
             },
             300, 30, "henchmen_detail.png"},
            detailReturn(run),
            {"the henchman bag of the first dan with every served henchman's card",
             [&run] { return run.touch(list()->node("myBtn"), "the list's henchmen button"); },
             [] {
                 fightNS::MercenaryOverviewLayer* b = bag();
                 // An empty bag is refused here; otherwise 0 cards against 0 records would pass
                 // the size comparison that follows.
                 if (b == nullptr || !b->loaded() || b->shown().empty()) return false;
                 // The bag is complete when it shows as many cards as the manager has records in
                 // list 1: 10 cards for 12 records keeps the phase waiting.
                 if (b->shown().size() != fightNS::MercenaryManagerEx::getInstance()->getMercenaryInfoList(1).size()) return false;
                 std::printf("game_client: henchmen: the bag shows %zu henchmen in %u columns\n", b->shown().size(), b->columns());
                 return true;
             },
             300, 30, "henchmen_bag.png"},
            {"the list again, the bag closed by its close",
             [&run] { return run.touch(bag()->node("close"), "the bag's close"); },
             [] { return bag() == nullptr; },
             120, 10, ""},
            listClose(run)};
    // Appended behind the opening phases, because the first step here already reads list().
    phases.insert(phases.end(), rest.begin(), rest.end());
    return phases;
}

std::vector<PhasedRun::Phase> henchmanLevelUpPhases(PhasedRun& run) {
    // State of one level-up: the henchman being raised, its level and capacity before the merge,
    // and the identities of the two that are swallowed.
    struct Levelled {
        // Not owned here. The record is read again after the merge, so the check depends on it
        // being updated in place rather than replaced.
        MercenaryInfoEx* henchman = nullptr;
        int lv = 0, fc = 0;
        std::vector<std::pair<int, int>> swallowed;  // id, pos
    };
    auto levelled = std::make_shared<Levelled>();
    // Makes the touch for one card. The index is copied into the inner lambda and the bag is
    // looked up when the step runs, since it doesn't exist while the phases are being built. Index
    // 1 needs a pool of at least two cards; a smaller pool fails the step.
    auto pickCard = [&run](size_t index) {
        return [&run, index] {
            fightNS::MercenaryOverviewLayer* b = swallowBag();
            if (b == nullptr || b->pool().size() <= index) return false;
            return run.touch(b->pool()[index], "a henchman card of the swallow bag");
        };
    };
    std::vector<PhasedRun::Phase> phases = henchmanListPhases(run, "");
    std::vector<PhasedRun::Phase> rest = {
        {"the first placed henchman's detail from its slot",
         [&run, levelled] {
             // Slot 0 is known to be filled from the opening phases; the null test still stops the
             // touch if its record is missing.
             levelled->henchman = list()->helpNode(0).mercenary;
             return levelled->henchman != nullptr && run.touch(list()->helpNode(0).bg, "the first support slot");
         },
         [levelled] { return detail() != nullptr && detail()->mercenary() == levelled->henchman; },
         300, 30, ""},
        {"the henchman's level-up from the detail's button",
         [&run, levelled] {
             // Baselines are read before the merge, because it changes this same record and the
             // old values would be lost.
             levelled->lv = levelled->henchman->lv;
             levelled->fc = levelled->henchman->fc;
             return run.touch(detail()->node("levelUpBt"), "the detail's level-up");
         },
         [levelled] { return levelUp() != nullptr && levelUp()->mercenary() == levelled->henchman; },
         300, 30, ""},
        {"the henchman bag in swallow usage from the level-up's first slot",
         [&run] { return run.touch(levelUp()->node("icon_frame1"), "the first swallow slot"); },
         [] {
             fightNS::MercenaryOverviewLayer* b = swallowBag();
             // At least two cards are needed, as the next two phases pick index 0 and index 1.
             if (b == nullptr || !b->loaded() || b->shown().size() < 2) return false;
             std::printf("game_client: henchman level-up: the swallow bag offers %zu free henchmen\n", b->shown().size());
             return b->usage() == fightNS::MercenaryOverviewLayer::kSwallow;
         },
         300, 30, "henchman_bag.png"},
        {"the first card picked", pickCard(0), [] { return swallowBag()->picked().size() == 1; }, 120, 5, ""},
        {"the second card picked", pickCard(1), [] { return swallowBag()->picked().size() == 2; }, 120, 5, ""},
        {"the level-up with the two picked, the bag closed by its close",
         [&run, levelled] {
             // Copies id and position as plain numbers while the bag is still open; the cards
             // belong to the bag, which this step closes, so keeping pointers to them would not
             // do.
             for (const auto* card : swallowBag()->picked())
                 levelled->swallowed.emplace_back(card->getData()->id, card->getData()->pos);
             return run.touch(swallowBag()->node("close"), "the swallow bag's close");
         },
         [] { return swallowBag() == nullptr && levelUp()->pick().size() == 2; },
         120, 10, ""},
        {"the henchman levelled up by the merge, the two swallowed gone",
         [&run] { return run.touch(levelUp()->node("levelUpBt"), "the level-up's swallow button"); },
         [levelled] {
             const MercenaryInfoEx* r = levelled->henchman;
             // Both signs of a finished merge are needed: a higher level on the record and an
             // emptied pick in the level-up screen.
             if (r->lv <= levelled->lv || !levelUp()->pick().empty()) return false;
             // The capacity the tables' formula gives at the new level, and more than the served one before.
             fightNS::MercenaryManagerEx* henchmen = fightNS::MercenaryManagerEx::getInstance();
             // The cast drops any fraction, so a result of 1520.7 is compared as 1520.
             const int formula = static_cast<int>(henchmen->getHelper()->getFightCapacityEx(r->id, r->lv, r->star_lv));
             // Two separate conditions: the capacity must agree with the formula, and it must
             // exceed the old one. A value that fits the formula but hasn't grown is refused.
             if (r->fc != formula || r->fc <= levelled->fc) return false;
             // A swallowed henchman is recognised by id and position together. If (12, 3) was
             // swallowed, a remaining (12, 5) is a different henchman with the same id and doesn't
             // fail the check. The search covers the list of the raised henchman's dan.
             for (const MercenaryInfoEx* left : fightNS::MercenaryManagerEx::getInstance()->getMercenaryInfoList(r->dan))
                 for (const auto& [id, pos] : levelled->swallowed)
                     if (left->id == id && left->pos == pos) return false;
             std::printf("game_client: henchman level-up: Lv.%d -> Lv.%d, capacity %d -> %d, %zu swallowed\n", levelled->lv, r->lv,
                         levelled->fc, r->fc, levelled->swallowed.size());
             return true;
         },
         600, 30, "henchman_levelled.png"},
        {"the detail again, the level-up closed by its close",
         [&run] { return run.touch(levelUp()->node("closeBt"), "the level-up's close"); },
         [] { return levelUp() == nullptr; },
         120, 10, ""},
        detailReturn(run), listClose(run)};
    // Keeps the closing order: the level-up, then the detail, then the list, after the opening
    // phases at the front.
    phases.insert(phases.end(), rest.begin(), rest.end());
    return phases;
}
