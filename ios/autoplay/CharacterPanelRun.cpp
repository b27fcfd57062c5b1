/*
 * Builds two step lists. One opens the character panel, lets a bag weapon take over the worn
 * weapon's levels for gold and then visits the attribute page; the other asks the server for a
 * better piece and closes the recommendation that appears. Conditions compare what the labels show
 * with the player's and the bag's data, through finders that fetch the screens afresh on each
 * call. The price and the gold read before the confirmation reach its check in a shared record.
 * The two bag button helpers stand outside the unnamed namespace, so other code can use them.
 */
#include "CharacterPanelRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/EquipInheritTipMediator.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIMediator.h"

namespace {

constexpr int kBagFunction = 1;
constexpr unsigned kCity = 0, kPanel = 2, kInfo = 3, kBag = 4;
// The weapon the player has to wear when the steps begin; the inheriting step puts kRunBagWeapon
// in its place, so the list cannot be run twice on the same state.
constexpr unsigned kWornWeapon = 10002;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::BagItems* bags() { return fightNS::GameServerData::getInstance()->getBagItems(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// This finder and those after it do not look at visibility: a hidden screen still comes back, so
// callers test isVisiable wherever it matters.
fightNS::PersonalEuipUIMediator* panel() {
    return dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(kPanel, false));
}
fightNS::PersonalBagUIMediator* bag() {
    return dynamic_cast<fightNS::PersonalBagUIMediator*>(town()->getMediator(kBag, false));
}
fightNS::PersonalInfoUIMediator* info() {
    return dynamic_cast<fightNS::PersonalInfoUIMediator*>(town()->getMediator(kInfo, false));
}
fightNS::EquipInheritTipMediator* inheritTip() {
    return dynamic_cast<fightNS::EquipInheritTipMediator*>(
        town()->getMediator(fightNS::EquipInheritTipMediator::kScreen, false));
}
fightNS::EquipRecommendMediator* recommendation() {
    return dynamic_cast<fightNS::EquipRecommendMediator*>(
        town()->getMediator(fightNS::EquipRecommendMediator::kScreen, false));
}
fightNS::MainCityUIMediator* city() { return dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(kCity, false)); }

// Whether the button stands in the menu is dropped here, since bagButtonMenuPhase opens the menu
// in either case.
cocos2d::Node* bagButton() {
    bool inMenu = false;
    return cityFunctionButton(kBagFunction, inMenu);
}

bool panelShown() { return panel() != nullptr && panel()->isVisiable(); }

// The bag weapon's cell, once the equipment tab shows it; null before.
fightNS::Slot* weaponCell() {
    fightNS::PersonalBagUIMediator* b = bag();
    if (b == nullptr || !b->isVisiable() || b->tab() != fightNS::PersonalBagUIMediator::kTabEquip) return nullptr;
    const auto& list = bags()->getEquips();
    const auto& cells = b->cellsOf(3);
    // The equipment list and the cells run in parallel, so the weapon's index in the list picks
    // its cell. The loop stops at the shorter of the two, and a cell that is not shown gives null,
    // which keeps a touch from going to a place where the weapon cannot be seen.
    for (size_t i = 0; i < list.size() && i < cells.size(); ++i)
        if (list[i].id == kRunBagWeapon) return runscene::shown(cells[i]) ? cells[i] : nullptr;
    return nullptr;
}

// Entry 0 of the worn equipment is taken as the weapon. It is looked up on each call, so the same
// expression gives the old weapon before the inheriting and the new one after it.
const fightNS::EquipInfo& wornWeapon() { return bags()->getUsedEquips()[0]; }

// Empty while there is no panel, which can never equal the expected text, as that begins with a
// plus sign.
std::string wornLevelText() {
    fightNS::PersonalEuipUIMediator* p = panel();
    return p != nullptr ? runscene::labelText(p->node("qianghua_lv1")) : std::string();
}

// What the confirmation must lead to, read off the tip before it goes.
struct Inheriting {
    // Stands for a price not read yet; a real one is above 0, as the step before the confirmation
    // waits for that.
    int price = -1;
    uint32_t goldBefore = 0;
};

}  // namespace

// The step name is kept as a pointer for the error message, so the text has to outlive the phase,
// as a string literal does.
PhasedRun::Phase bagButtonMenuPhase(PhasedRun& run, const char* step) {
    return {"the city's button menu open for the bag button",
            [&run, step] {
                if (bagButton() == nullptr) {
                    std::fprintf(stderr, "game_client: %s: the city has no bag button\n", step);
                    return false;
                }
                // With the menu already open the action succeeds without a touch, because touching
                // the toggle then would close it.
                return cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
            },
            [] { return cityButtonMenuOpen() && runscene::shown(bagButton()); },
            300, 40, ""};
}

bool touchBagButton(PhasedRun& run) {
    // Left of and above its centre: the menu's toggle reaches over the button's middle.
    cocos2d::Node* button = bagButton();
    // Relies on the button being there, so this is called only after bagButtonMenuPhase has seen
    // it shown. For a button of 70 by 70 the touch goes to (20, 50) in its own space.
    const cocos2d::Size size = button->getContentSize();
    run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2 - 15, size.height / 2 + 15)), "the bag button");
    return true;
}

std::vector<PhasedRun::Phase> characterPanelPhases(PhasedRun& run) {
    // Shared by pointer because the confirming step's action fills it and the same step's
    // condition, a separate lambda, reads it in later frames.
    auto inheriting = std::make_shared<Inheriting>();
    return {PhasedRun::cityPurseNoted(),
            PhasedRun::cityButtonPlaced("bag button", kBagFunction),
            bagButtonMenuPhase(run, "character panel"),
            {"the character panel on its bag, the bag weapon drawn",
             [&run] { return touchBagButton(run); },
             [] {
                 // The worn weapon needs at least one level, else there would be nothing for the
                 // bag weapon to take over and the later level check would prove nothing.
                 return panelShown() && wornWeapon().id == kWornWeapon && wornWeapon().strengthenLevel > 0 &&
                        weaponCell() != nullptr;
             },
             600, 20, "panel_bag.png"},
            {"the bag weapon's tip",
             [&run] { return run.touch(weaponCell(), "the bag weapon"); },
             [] { return panel()->currentTip() != nullptr && panel()->currentTip()->shownId == static_cast<int>(kRunBagWeapon); },
             120, 10, ""},
            PhasedRun::sayingPurse({"the inherit tip over the worn weapon, its gold price shown",
             [&run] {
                 const cocos2d::Rect wear = panel()->currentTip()->getTipBtnPositonByType(fightNS::TipBtnWear);
                 // A width of 0 or less is taken to mean that the tip has no wear button.
                 // Otherwise the touch goes to the middle of the rectangle: with its origin at
                 // (300, 200) and a size of 120 by 50, that is (360, 225).
                 if (wear.size.width <= 0) {
                     std::fprintf(stderr, "game_client: character panel: the bag weapon's tip has no wear button\n");
                     return false;
                 }
                 run.touchAt(wear.origin + cocos2d::Vec2(wear.size.width / 2, wear.size.height / 2), "the tip's wear button");
                 return true;
             },
             [] { return inheritTip() != nullptr && inheritTip()->isVisiable() && inheritTip()->getPrice() > 0; },
             120, 20, "panel_inherit_tip.png"},
             [] { return pursecheck::price("gold", inheritTip() ? pursecheck::amountShown(inheritTip()->node("coin_num")) : 0); }),
            {"the bag weapon worn with the levels it took over, the gold charged",
             [&run, inheriting] {
                 // Price and gold are both read before the touch: afterwards the tip goes away and
                 // the gold drops, so the amount before could no longer be told.
                 inheriting->price = inheritTip()->getPrice();
                 inheriting->goldBefore = me()->getGold();
                 std::printf("game_client: character panel: inheriting for %d gold of %u\n", inheriting->price,
                             inheriting->goldBefore);
                 return run.touch(inheritTip()->node("jichengBtn"), "jichengBtn");
             },
             [inheriting] {
                 // The tip has to be gone and the weapon exchanged before the level and the gold
                 // are compared; until then the step simply waits.
                 if (inheritTip() != nullptr || wornWeapon().id != kRunBagWeapon) return false;
                 const std::string shown = "+" + std::to_string(wornWeapon().strengthenLevel);
                 // The charge has to be exact: 5000 gold and a price of 1200 must leave 3800. The
                 // cast loses nothing, as the price was seen to be above 0.
                 const uint32_t expected = inheriting->goldBefore - static_cast<uint32_t>(inheriting->price);
                 // The label is checked against the data, so a weapon at level 7 has to read +7 on
                 // the panel; a panel not redrawn yet keeps the step waiting.
                 if (wornLevelText() != shown || me()->getGold() != expected) return false;
                 std::printf("game_client: character panel: the worn weapon shows %s, the gold went from %u to %u\n",
                             shown.c_str(), inheriting->goldBefore, me()->getGold());
                 return true;
             },
             600, 10, ""},
            PhasedRun::checkingPurse({"the city again, the panel closed by its close",
             [&run] { return run.touch(panel()->node("close"), "the character panel's close"); },
             [] { return !panelShown() && city() != nullptr && city()->isVisiable(); },
             120, 10, ""}),
            {"the attribute page from the city's head button",
             [&run] { return run.touch(city()->node("headIcon"), "the head button"); },
             [] { return panelShown() && info() != nullptr && info()->isVisiable() && (bag() == nullptr || !bag()->isVisiable()); },
             300, 20, "panel_attributes.png"},
            {"the city again after the panel's close",
             [&run] { return run.touch(panel()->node("close"), "the character panel's close"); },
             [] { return !panelShown() && city() != nullptr && city()->isVisiable(); },
             120, 10, ""}};
}

std::vector<PhasedRun::Phase> recommendationPhases(const ServerNudge& server, PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the recommendation of the server's better piece over the city",
             [server] { return server.ask(ServerNudge::Ask::BetterEquipment); },
             [] {
                 fightNS::EquipRecommendMediator* popup = recommendation();
                 // An item id of 0 counts as a popup without a piece, so the step waits on even
                 // though the popup is visible.
                 if (popup == nullptr || !popup->isVisiable() || popup->getcurItemId() == 0) return false;
                 const std::string name = runscene::labelText(popup->node("name"));
                 // Waits for the name to be filled in, so that the picture and the printed line
                 // show a named piece.
                 if (name.empty()) return false;
                 std::printf("game_client: equipment recommendation: %s (%llu) at bag position %d\n", name.c_str(),
                             popup->getcurItemId(), popup->getcurPos());
                 return true;
             },
             300, 20, "city_equip_recommend.png", true},
            {"the city again after the recommendation's close",
             [&run] { return run.touch(recommendation()->node("close"), "the recommendation's close"); },
             [] { return recommendation() == nullptr && city() != nullptr && city()->isVisiable(); },
             120, 10, ""}};
}
