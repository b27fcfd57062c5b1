/*
 * Lights one point of the dragon pattern in the town, as a list of phases that pair an action with
 * a condition to wait for. The order matters: the opening phase's condition notes the point, the
 * lit count and the purse texts in a shared record, and the lighting phase compares the screen
 * against that record. The screen and its map are looked up afresh at each use instead of being
 * kept, so a null lookup is how the last phase knows that both are gone.
 */
#include "DragonRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIModle.h"
#include "modules/tower/ui/dragonDesign/DragonPointMapMediator.h"

namespace {

// The button lookup and the placing phase must get the same id, or the run would prepare one
// button and touch another.
constexpr int kDragonFunction = 10;

// inMenu is filled by the call, so callers read it afterwards to learn whether the button menu
// must be open before a touch.
cocos2d::Node* dragonButton(bool& inMenu) { return cityFunctionButton(kDragonFunction, inMenu); }

// Null stands both for no such screen and for a mediator of another type.
fightNS::DragonDesignUIMediator* dragon() {
    return dynamic_cast<fightNS::DragonDesignUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::DragonDesignUIMediator::kScreen, false));
}

fightNS::DragonPointMapMediator* pointMap() {
    return dynamic_cast<fightNS::DragonPointMapMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::DragonPointMapMediator::kScreen, false));
}

// A null node or one that is not a Label reads as an empty text. Two such readings are equal,
// which the lighting phase takes as a purse that has not changed yet.
std::string labelText(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "";
}

// Shown on its first map with a point selected, after the server's list.
bool dragonShown() {
    fightNS::DragonDesignUIMediator* screen = dragon();
    // The null tests must stay ahead of the reads. A selected point of 0 or less counts as none,
    // while maps count from 0, so map 0 is the first.
    return screen != nullptr && screen->isVisiable() && pointMap() != nullptr && pointMap()->isVisiable() &&
           screen->m_selectedPoint > 0 && screen->getModel() != nullptr && screen->getModel()->m_currentMap == 0;
}

}  // namespace

std::vector<PhasedRun::Phase> dragonPhases(PhasedRun& run) {
    struct Seen {
        int point = 0;
        size_t lit = 0;
        std::string gold, soul, hp;
    };
    // The phases outlive this function, so the record is held by a shared pointer that their
    // lambdas copy; run is held by reference and must outlive them.
    auto seen = std::make_shared<Seen>();
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("dragon button", kDragonFunction),
            {"the city's button menu open for the dragon button",
             [&run] {
                 bool inMenu = false;
                 if (dragonButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: dragon pattern: the city has no dragon button\n");
                     return false;
                 }
                 // The toggle is touched only for a button inside a closed menu; with the menu
                 // already open, or the button outside it, there is nothing to do.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 // The lookup on the left of && sets inMenu before the right side reads it, so the
                 // two tests cannot be swapped.
                 return runscene::shown(dragonButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the dragon pattern from the city's dragon button, on its first map with a point selected",
             [&run] {
                 bool inMenu = false;
                 cocos2d::Node* button = dragonButton(inMenu);
                 if (!inMenu) return run.touch(button, "the dragon button");
                 // Node coordinates start at the lower left corner, so a button of 80 by 80 is
                 // touched at (25, 55) instead of (40, 40).
                 const cocos2d::Size size = button->getContentSize();
                 // Left of and above its centre: the menu's toggle reaches over the button's middle.
                 run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2 - 15, size.height / 2 + 15)),
                             "the dragon button");
                 return true;
             },
             [seen] {
                 if (!dragonShown()) return false;
                 fightNS::DragonDesignUIMediator* screen = dragon();
                 seen->point = screen->m_selectedPoint;
                 // Taken before the purchase, as the base for the count that must grow by one.
                 seen->lit = screen->getModel()->m_litPoints.size();
                 seen->gold = labelText(screen->node("goldNum"));
                 seen->soul = labelText(screen->node("dragonNum"));
                 seen->hp = labelText(screen->m_totalValueLabels[0]);
                 std::printf("game_client: dragon pattern: map \"%s\", point %d selected, %zu lit, gold %s, soul %s\n",
                             labelText(screen->node("m_infoSprite")).c_str(), seen->point, seen->lit, seen->gold.c_str(),
                             seen->soul.c_str());
                 return true;
             },
             600, 20, "dragon.png"},
            PhasedRun::buying({"the selected point lit by the light button: its marker, the totals and the server's purse",
             [&run] { return run.touch(dragon()->node("btnBg"), "the light button"); },
             [seen] {
                 fightNS::DragonDesignUIMediator* screen = dragon();
                 fightNS::DragonPointMapMediator* map = pointMap();
                 // With 4 points lit before, this waits for exactly 5.
                 if (screen == nullptr || map == nullptr || screen->getModel()->m_litPoints.size() != seen->lit + 1) return false;
                 const std::string gold = labelText(screen->node("goldNum")), soul = labelText(screen->node("dragonNum"));
                 // Both texts must differ from the noted ones; one that still reads the same keeps
                 // the phase waiting.
                 if (gold == seen->gold || soul == seen->soul) return false;  // the purse (48) follows the list
                 bool marked = false;
                 for (int i = 0; i < fightNS::DragonPointMapMediator::kMaxPoints; ++i) {
                     cocos2d::Node* mark = map->litMark(i);
                     // A marker is matched by its tag, which carries the point's number, so its
                     // place in the loop does not matter; a hidden marker with the right tag does
                     // not count.
                     marked = marked || (mark != nullptr && mark->isVisible() && mark->getTag() == seen->point);
                 }
                 if (!marked) return false;
                 std::printf("game_client: dragon pattern: point %d lit, HP total %s (was %s), capacity %s, gold %s, soul %s\n",
                             seen->point, labelText(screen->m_totalValueLabels[0]).c_str(), seen->hp.c_str(),
                             labelText(screen->node("txtScore")).c_str(), gold.c_str(), soul.c_str());
                 return true;
             },
             900, 30, "dragon_lit.png"},
             pursecheck::with(pursecheck::shown, "dragon soul", [] { return pursecheck::amountIn(dragon()->node("dragonNum")); }),
             [] {
                 // The two names are easily swapped: the label ending in 1 holds the gold price,
                 // the one without a digit the dragon soul price.
                 return pursecheck::price("gold", pursecheck::amountShown(dragon()->node("txtGoldCoin1"))) +
                        pursecheck::price("dragon soul", pursecheck::amountShown(dragon()->node("txtGoldCoin")));
             }),
            {"the city again, the dragon pattern closed",
             [&run] { return run.touch(dragon()->node("close"), "the dragon pattern's close"); },
             [] { return dragon() == nullptr && pointMap() == nullptr; },
             60, 10, ""}};
}
