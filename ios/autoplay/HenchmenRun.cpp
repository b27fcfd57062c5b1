#include "HenchmenRun.h"

#include <cstdio>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/Label.h"
#include "game/MercenaryManagerEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"

namespace {

constexpr int kHenchmanFunction = 6;

cocos2d::Node* henchmanButton() {
    bool inMenu = false;
    return cityFunctionButton(kHenchmanFunction, inMenu);
}

fightNS::MercenaryListEx* list() {
    return fightNS::MercenaryListEx::Instance.empty() ? nullptr : fightNS::MercenaryListEx::Instance.back();
}

// The list with the served henchmen in their slots and a total drawn.
bool listFilled() {
    fightNS::MercenaryListEx* l = list();
    if (l == nullptr || l->helpNode(0).isEmpty() || l->fightNum() <= 0) return false;
    return runscene::labelText(l->node("Fight_num")) == std::to_string(l->fightNum());
}

}  // namespace

std::vector<PhasedRun::Phase> henchmenPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the city's button menu open for the henchman button",
             [&run] {
                 if (henchmanButton() == nullptr) {
                     std::fprintf(stderr, "game_client: henchmen: the city has no henchman button\n");
                     return false;
                 }
                 return cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] { return cityButtonMenuOpen() && runscene::shown(henchmanButton()); },
             300, 40, ""},
            {"the formation list with the served henchmen placed and their total",
             [&run] {
                 // Left of and above its centre: the menu's toggle reaches over the button's middle.
                 cocos2d::Node* button = henchmanButton();
                 const cocos2d::Size size = button->getContentSize();
                 run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2 - 15, size.height / 2 + 15)),
                             "the henchman button");
                 return true;
             },
             [] {
                 if (!listFilled()) return false;
                 std::printf("game_client: henchmen: the formation list shows a total of %d with %zu tie(s)\n",
                             list()->fightNum(), list()->ties().size());
                 return true;
             },
             600, 30, "henchmen_list.png"},
            {"the city again, the list closed by its close",
             [&run] { return run.touch(list()->node("close"), "the formation list's close"); },
             [] { return list() == nullptr; },
             120, 10, ""}};
}
