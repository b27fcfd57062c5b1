/*
 * Builds the phases that walk through the equipment workshop: open it from the city, strengthen
 * the weapon once, open and close the material origin popup, send a run of ten, show the compose
 * list and leave. The checks mostly read the labels on the screen, so they confirm what a player
 * would see. One small record, shared by the phases, carries the level and gold from before the
 * first strengthen, and later whether the run of ten was seen going. Actions rely on the screen
 * the previous check found.
 */
#include "WorkshopRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "inc/GUINode.h"

namespace {

constexpr int kStrengthenFunction = 7;
constexpr unsigned kCity = 0;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::EquipStrengthenUIMediator* workshop() {
    return dynamic_cast<fightNS::EquipStrengthenUIMediator*>(
        town()->getMediator(fightNS::EquipStrengthenUIMediator::kScreen, false));
}
fightNS::MainCityUIMediator* city() { return dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(kCity, false)); }

// inMenu is filled in by the lookup and tells the caller whether the button menu must be open
// before the button can be touched.
cocos2d::Node* strengthenButton(bool& inMenu) { return cityFunctionButton(kStrengthenFunction, inMenu); }

fightNS::MaterialOriginUIMediator* origin() {
    return dynamic_cast<fightNS::MaterialOriginUIMediator*>(town()->getMediator(fightNS::MaterialOriginUIMediator::kScreen, false));
}
// The gold label, away from the popup: a touch there only closes the popup.
cocos2d::Node* outsideOrigin() {
    fightNS::EquipStrengthenUIMediator* w = workshop();
    fightNS::MaterialOriginUIMediator* o = origin();
    if (w == nullptr || o == nullptr) return nullptr;
    // The gold label is tried first, the diamond label when the popup covers it.
    for (const char* name : {"goldNum", "diamondNum"}) {
        cocos2d::Node* n = w->node(name);
        // A node's position is relative to its parent, so the parent converts it to the world
        // point that the popup's rectangle is tested against.
        if (n != nullptr && n->getParent() != nullptr &&
            !o->isInRect(n->getParent()->convertToWorldSpace(n->getPosition())))
            return n;
    }
    // Both labels are missing or covered, so there is nothing to touch.
    return nullptr;
}

fightNS::StrengthenEquipUIMediator* panel() {
    return dynamic_cast<fightNS::StrengthenEquipUIMediator*>(town()->getMediator(fightNS::StrengthenEquipUIMediator::kScreen, false));
}
// Null while the panel is not there, so callers need no test of their own.
cocos2d::Node* panelNode(const char* name) { return panel() != nullptr ? panel()->node(name) : nullptr; }
int shownGold() {
    fightNS::EquipStrengthenUIMediator* w = workshop();
    std::string digits;
    // Everything but digits is dropped, so a label "12,345" reads as 12345. Without a workshop the
    // text is empty.
    for (char c : w != nullptr ? runscene::labelText(w->node("goldNum")) : std::string())
        if (c >= '0' && c <= '9') digits += c;
    // With no digits the answer is -1, as std::stoi throws on an empty string.
    return digits.empty() ? -1 : std::stoi(digits);
}

// What the first strengthen starts from, and whether the run of ten was seen going.
struct Before {
    std::string level;
    // If no gold could be read, this stays below any real amount, and the check for a lower label
    // cannot pass.
    int gold = -1;
    // Set once the run is seen going and not cleared again.
    bool running = false;
};

}  // namespace

std::vector<PhasedRun::Phase> workshopPhases(PhasedRun& run) {
    // Shared by pointer, because the lambdas are copied and run after this function has returned;
    // all copies must see the same record.
    auto before = std::make_shared<Before>();
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("strengthen button", kStrengthenFunction),
            {"the city's button menu open for the strengthen button",
             [&run] {
                 bool inMenu = false;
                 if (strengthenButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: workshop: the city has no strengthen button\n");
                     return false;
                 }
                 // A button outside the menu, or a menu already open, needs no touch, and the
                 // action succeeds at once.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 cocos2d::Node* button = strengthenButton(inMenu);
                 // The menu being open does not suffice; the button itself must show before the
                 // next phase touches it.
                 return (!inMenu || cityButtonMenuOpen()) && runscene::shown(button);
             },
             300, 40, ""},
            {"the workshop on the worn side, the worn weapon selected",
             [&run] {
                 bool inMenu = false;
                 return run.touch(strengthenButton(inMenu), "the strengthen button");
             },
             [] {
                 fightNS::EquipStrengthenUIMediator* w = workshop();
                 // Index 0 is the worn position this phase expects to be selected; until then it
                 // waits.
                 if (w == nullptr || !w->isVisiable() || w->getCurIndex() != 0) return false;
                 std::printf("game_client: workshop: worn position %d selected, tool %d, gold shown %s\n",
                             w->getCurIndex(), w->getStrengthenType(), runscene::labelText(w->node("goldNum")).c_str());
                 return true;
             },
             300, 20, "workshop.png"},
            PhasedRun::buying({"one strengthen: the worn weapon one level up, the gold label lower by its price",
             [&run, before] {
                 // Level and gold are noted before the touch, since afterwards the labels may
                 // already have changed.
                 before->level = runscene::labelText(panelNode("equip_level"));
                 before->gold = shownGold();
                 return run.touch(panelNode("strengthBtn"), "the strengthen button");
             },
             [before] {
                 const std::string level = runscene::labelText(panelNode("equip_level"));
                 // The level label is one leading character and then the number. A shorter text
                 // has no number to parse, so the check waits.
                 if (level.size() < 2 || before->level.size() < 2) return false;
                 // With the leading character cut off, a label holding 12 before the touch must
                 // hold 13 now; an unchanged level or a jump of two does not pass.
                 if (std::stoi(level.substr(1)) != std::stoi(before->level.substr(1)) + 1) return false;
                 const int gold = shownGold();
                 // The gold label may follow later than the level. An unreadable label gives -1
                 // and also means waiting.
                 if (gold < 0 || gold >= before->gold) return false;
                 std::printf("game_client: workshop: strengthened %s -> %s, gold %d -> %d\n", before->level.c_str(),
                             level.c_str(), before->gold, gold);
                 return true;
             },
             300, 20, "workshop_strengthened.png"},
             nullptr, [] { return pursecheck::price("gold", pursecheck::amountShown(panelNode("money"))); }),
            {"the material origin of the strengthening stone, beside its cell",
             [&run] { return run.touch(panelNode("materialSp"), "the strengthening stone"); },
             [] {
                 fightNS::MaterialOriginUIMediator* o = origin();
                 fightNS::EquipStrengthenUIMediator* w = workshop();
                 // The popup has to hang under the workshop's own tip node, which tells that it
                 // was opened from here.
                 if (o == nullptr || w == nullptr || !o->isVisiable() || o->getView()->getParent() != w->node("tipNode"))
                     return false;
                 std::printf("game_client: workshop: material origin of %d: %d raids, name %s\n", o->getcurItemId(),
                             static_cast<int>(o->numberOfCellsInTableView(o->table())),
                             runscene::labelText(o->node("label1")).c_str());
                 // An item id of 0 means no material is set yet, so the phase goes on waiting.
                 return o->getcurItemId() != 0;
             },
             300, 20, "material_origin.png"},
            {"the material origin closed by a touch beside it",
             [&run] { return run.touch(outsideOrigin(), "the workshop's gold label"); },
             [] { return origin() == nullptr && workshop() != nullptr && !workshop()->isMaterialTipOpen(); },
             120, 10, ""},
            {"a run of ten strengthen requests sent",
             [&run] { return run.touch(panelNode("strengthen10Btn"), "the run-of-ten button"); },
             [before] {
                 fightNS::StrengthenEquipUIMediator* p = panel();
                 if (p == nullptr) return false;
                 // The run has to be seen going first: right after the touch it may not have
                 // started, and "not repeating, no steps left" would look just like a finished
                 // run.
                 if (p->isRepeating()) before->running = true;
                 // Seen over frames: idle before the start fails on the flag, repeating fails on
                 // the second test, and idle again with no steps left passes.
                 if (!before->running || p->isRepeating() || p->stepsLeft() != 0) return false;
                 std::printf("game_client: workshop: a run of %d strengthen requests sent, now %s\n",
                             fightNS::StrengthenEquipUIMediator::kRunLength,
                             runscene::labelText(panelNode("equip_level")).c_str());
                 return true;
             },
             300, 20, ""},
            {"the compose list on its tab, one row a recipe",
             [&run] { return run.touch(workshop()->node("m_he"), "the compose tab"); },
             [] {
                 fightNS::EquipStrengthenUIMediator* w = workshop();
                 // The tab can show before its recipes are there, so an empty list keeps the phase
                 // waiting and the row labels are read only once there is a recipe.
                 if (w == nullptr || !w->isComposeShown() || w->m_composeList.empty()) return false;
                 std::printf("game_client: workshop: compose list of %zu recipes, first %s of %s\n", w->m_composeList.size(),
                             runscene::labelText(w->node("have1")).c_str(), runscene::labelText(w->node("coin_num1")).c_str());
                 return true;
             },
             300, 20, "equip_compose.png"},
            {"the city again after the workshop's close",
             [&run] { return run.touch(workshop()->node("close"), "the workshop's close"); },
             [] { return workshop() == nullptr && city() != nullptr && city()->isVisiable(); },
             120, 10, ""}};
}
