#include "HenchmenRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/Label.h"
#include "game/MercenaryManagerEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryOverviewLayer.h"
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

fightNS::MercenaryChooseEx* chooser() {
    return fightNS::MercenaryChooseEx::Instance.empty() ? nullptr : fightNS::MercenaryChooseEx::Instance.back();
}

fightNS::MercenaryDetailEx* detail() {
    fightNS::MercenaryListEx* l = list();
    if (l == nullptr) return nullptr;
    for (cocos2d::Node* child : l->getChildren())
        if (auto* d = dynamic_cast<fightNS::MercenaryDetailEx*>(child)) return d;
    return nullptr;
}

fightNS::MercenaryOverviewLayer* bag() {
    fightNS::MercenaryListEx* l = list();
    if (l == nullptr) return nullptr;
    for (cocos2d::Node* child : l->getChildren())
        if (auto* b = dynamic_cast<fightNS::MercenaryOverviewLayer*>(child)) return b;
    return nullptr;
}

// The first slot that is open and empty, or -1.
int freeSlot() {
    fightNS::MercenaryListEx* l = list();
    for (int i = 0; l != nullptr && i < 5; ++i)
        if (!l->helpNode(i).isLocked() && l->helpNode(i).isEmpty()) return i;
    return -1;
}

}  // namespace

std::vector<PhasedRun::Phase> henchmenPhases(PhasedRun& run) {
    struct Placed {
        int slot = -1;
        int totalBefore = 0;
    };
    auto placed = std::make_shared<Placed>();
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
            {"the chooser from the first open empty slot, with a served henchman's card",
             [&run, placed] {
                 const int slot = freeSlot();
                 if (slot < 0) {
                     std::fprintf(stderr, "game_client: henchmen: no open empty slot\n");
                     return false;
                 }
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
                 if (chooser() != nullptr || l == nullptr || slot < 0 || l->helpNode(slot).isEmpty()) return false;
                 if (l->fightNum() <= placed->totalBefore) return false;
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
                 if (d == nullptr || r == nullptr || d->mercenary() != r) return false;
                 if (runscene::labelText(d->node("fightCap")) != std::to_string(r->fc)) return false;
                 std::printf("game_client: henchmen: the detail shows %s at Lv.%d with a capacity of %d\n",
                             runscene::labelText(d->node("name")).c_str(), r->lv, r->fc);
                 return true;
             },
             300, 30, "henchmen_detail.png"},
            {"the list again, the detail closed by its return",
             [&run] { return run.touch(detail()->node("closeBt"), "the detail's return"); },
             [] { return detail() == nullptr; },
             120, 10, ""},
            {"the henchman bag of the first dan with every served henchman's card",
             [&run] { return run.touch(list()->node("myBtn"), "the list's henchmen button"); },
             [] {
                 fightNS::MercenaryOverviewLayer* b = bag();
                 if (b == nullptr || !b->loaded() || b->shown().empty()) return false;
                 if (b->shown().size() != fightNS::MercenaryManagerEx::getInstance()->getMercenaryInfoList(1).size()) return false;
                 std::printf("game_client: henchmen: the bag shows %zu henchmen in %u columns\n", b->shown().size(), b->columns());
                 return true;
             },
             300, 30, "henchmen_bag.png"},
            {"the list again, the bag closed by its close",
             [&run] { return run.touch(bag()->node("close"), "the bag's close"); },
             [] { return bag() == nullptr; },
             120, 10, ""},
            {"the city again, the list closed by its close",
             [&run] { return run.touch(list()->node("close"), "the formation list's close"); },
             [] { return list() == nullptr; },
             120, 10, ""}};
}
