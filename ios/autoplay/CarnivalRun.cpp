/*
 * Draws once in the carnival lottery and compares what the screens display with fixed expected
 * values. The finders search the running scene for the carnival, its jackpot display and the
 * temporary bag, while the checks return false until everything matches, then print a line and
 * return true. The step list pairs these checks with touches, noting the purse first and checking
 * it last. The order matters, because later touches use a screen that an earlier check has found
 * open.
 */
#include "CarnivalRun.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "RunScene.h"
#include "engine/Director.h"
#include "modules/active/ui/CrossServerNode.h"
#include "modules/active/ui/LocalServerNode.h"
#include "modules/active/ui/TempBagUI/TempBagLayer.h"
#include "modules/active/ui/TempBagUI/TempBagSlot.h"
#include "modules/active/ui/ZhuanzhuanLayer1.h"
#include "modules/active/ui/ZhuanzhuanWinningLayer.h"

namespace {

constexpr const char* kButton = "button_kuanghuan";
// The pool and the diamonds are kept as text because they are compared with the labels character
// by character: a label reading 123,456 would not match.
constexpr const char* kRunPool = "123456";  // the run's activity world holds this pool
constexpr const char* kRunHitDiamonds = "24691";  // and its one draw's pool hit wins this
constexpr ssize_t kRunJackpots = 3, kRunItemWins = 2;  // and these winners
// The draw's won items, which wait in the temporary bag: (id, count).
constexpr std::pair<int, int> kRunWon[] = {{70011, 2}, {70010, 5}};

using fightNS::ZhuanzhuanLayer1;
using fightNS::ZhuanzhuanWinningLayer;

// The screen is found by its type, not by a name or id. findShown hands back a plain node, hence
// the second cast, which passes a null result on as null.
ZhuanzhuanLayer1* carnival() {
    return dynamic_cast<ZhuanzhuanLayer1*>(
        runscene::findShown(runscene::scene(), [](cocos2d::Node* n) { return dynamic_cast<ZhuanzhuanLayer1*>(n) != nullptr; }));
}

// Looks only at the carnival's direct children. Null also comes back when the carnival itself is
// not shown, so the step that closes the display asks for carnival() too before it takes null as
// closed.
ZhuanzhuanWinningLayer* jackpot() {
    ZhuanzhuanLayer1* screen = carnival();
    if (screen == nullptr) return nullptr;
    for (cocos2d::Node* child : screen->getChildren())
        if (auto* display = dynamic_cast<ZhuanzhuanWinningLayer*>(child)) return display;
    return nullptr;
}

fightNS::TempBagLayer* tempBag() {
    return dynamic_cast<fightNS::TempBagLayer*>(
        runscene::findShown(runscene::scene(), [](cocos2d::Node* n) { return dynamic_cast<fightNS::TempBagLayer*>(n) != nullptr; }));
}

std::string text(cocos2d::Node* n) { return runscene::labelText(n); }

bool showsServerState() {
    ZhuanzhuanLayer1* screen = carnival();
    // Exactly one free draw is required here and none in showsDraw, so the two checks together
    // show that the draw used up the free one.
    if (screen == nullptr || text(screen->node("Dia_num")) != kRunPool || screen->freeDraws() != 1) return false;
    std::printf("game_client: carnival: pool %s, %d free draw, \"%s\"\n", kRunPool, screen->freeDraws(),
                text(screen->node("free")).c_str());
    return true;
}

bool showsDraw() {
    ZhuanzhuanLayer1* screen = carnival();
    ZhuanzhuanWinningLayer* display = jackpot();
    // The won item and the jackpot display are separate nodes, and both have to be there before
    // their labels are read.
    if (screen == nullptr || display == nullptr || !runscene::shown(screen->node("rewardItem"))) return false;
    if (text(display->node("coin_num")) != kRunHitDiamonds || screen->freeDraws() != 0) return false;
    std::printf("game_client: carnival: the draw won \"%s\" %s, the pool hit %s wins %s\n",
                text(screen->node("node1")->getChildByName("label1")).c_str(),
                text(screen->node("node1")->getChildByName("num1")).c_str(), text(display->node("percent")).c_str(),
                kRunHitDiamonds);
    return true;
}

// The lists under the screen with the server's winners.
bool showsRecords() {
    ZhuanzhuanLayer1* screen = carnival();
    cocos2d::Node* jackpots = screen != nullptr ? screen->node("csNode") : nullptr;
    cocos2d::Node* items = screen != nullptr ? screen->node("lsNode") : nullptr;
    // The two lists hang as children in containers of the screen, and an empty container means
    // that its list has not been built yet.
    if (jackpots == nullptr || items == nullptr || jackpots->getChildren().empty() || items->getChildren().empty()) return false;
    auto* cs = dynamic_cast<fightNS::CrossServerNode*>(jackpots->getChildren().front());
    auto* ls = dynamic_cast<fightNS::LocalServerNode*>(items->getChildren().front());
    // The counts are asked of the tables' data source and not taken from the cells drawn, so
    // winners scrolled out of view count too: 3 for the pool and 2 for items.
    if (cs == nullptr || ls == nullptr || cs->numberOfCellsInTableView(cs->table()) != kRunJackpots ||
        ls->numberOfCellsInTableView(ls->table()) != kRunItemWins)
        return false;
    std::printf("game_client: carnival: %zd jackpot winners and %zd item winners listed\n", kRunJackpots, kRunItemWins);
    return true;
}

// The bag's first slots hold the draw's items, in order.
bool showsBag() {
    fightNS::TempBagLayer* bag = tempBag();
    // The size test also keeps the index in the loop below within the slots.
    if (bag == nullptr || bag->slots().size() < std::size(kRunWon)) return false;
    for (size_t i = 0; i < std::size(kRunWon); ++i) {
        fightNS::TempBagSlot* slot = bag->slots()[i];
        // Id, count and place all have to match: slot 0 holds 2 of 70011 and slot 1 holds 5 of
        // 70010. The same items in the other order would fail.
        if (!slot->isVisible() || slot->getItemId() != kRunWon[i].first || slot->getNum() != kRunWon[i].second) return false;
    }
    // Counted for the printed line only; further visible slots after the won items do not fail the
    // check.
    size_t shown = 0;
    for (fightNS::TempBagSlot* slot : bag->slots()) shown += slot->isVisible() ? 1 : 0;
    std::printf("game_client: carnival: the temporary bag holds the draw's %zu items in %zu slots\n", std::size(kRunWon), shown);
    return true;
}

}  // namespace

// Between the noted and the checked purse only the draw step reports a change: the gain in
// diamonds, read from the display's own label while it is open. The won items are left to
// showsBag.
std::vector<PhasedRun::Phase> carnivalPhases(PhasedRun& run) {
    return {PhasedRun::cityPurseNoted(),
            {"the carnival opened by the city's carnival button, the server's pool and free draw shown",
             [&run] {
                 if (runscene::shownNamed(kButton) == nullptr) {
                     std::fprintf(stderr, "game_client: carnival: the city shows no carnival button\n");
                     return false;
                 }
                 return run.touch(runscene::shownNamed(kButton), "the carnival button");
             },
             [] { return showsServerState(); }, 600, 30, "city_carnival.png"},
            PhasedRun::sayingPurse({"one free draw by the one-draw button, the won items and the jackpot display shown",
             [&run] { return run.touch(carnival()->node("oneBtn"), "the one-draw button"); },
             [] { return showsDraw(); }, 600, 30, "city_carnival_draw.png"},
             // The pool's hit is won in diamonds; the won items wait in the temporary bag.
             [] { return pursecheck::gain("diamonds", jackpot() ? pursecheck::amountShown(jackpot()->node("coin_num")) : 0); }),
            {"the jackpot display past its first 3 seconds",
             [] { return true; },
             [] { return jackpot() != nullptr && jackpot()->closeDelay() <= 0.0f; }, 600, 1, ""},
            {"the jackpot display closed by a touch",
             [&run] {
                 // The middle of the visible area needs its origin added, as that area need not
                 // start at zero: with an origin of (0, 40) and a size of 960 by 560 the touch
                 // goes to (480, 320). The step before has waited for closeDelay to run out.
                 const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
                 run.touchAt(cocos2d::Director::getInstance()->getVisibleOrigin() +
                                 cocos2d::Vec2(visible.width / 2, visible.height / 2),
                             "the jackpot display");
                 return true;
             },
             [] { return carnival() != nullptr && jackpot() == nullptr; }, 300, 10, ""},
            {"the winners of the pool and of items listed under the carnival",
             [] { return true; },
             [] { return showsRecords(); }, 300, 10, "city_carnival_records.png"},
            {"the temporary bag opened by the carnival's bag button, the draw's items in it",
             [&run] { return run.touch(carnival()->node("bagBtn"), "the carnival's bag button"); },
             [] { return showsBag(); }, 300, 10, "city_carnival_bag.png"},
            {"the temporary bag closed by a touch on its close",
             [&run] { return run.touch(tempBag()->node("close"), "the temporary bag's close"); },
             [] { return tempBag() == nullptr; }, 300, 10, ""},
            {"the carnival closed by its close",
             [&run] { return run.touch(carnival()->node("close"), "the carnival's close"); },
             [] { return carnival() == nullptr; }, 300, 10, ""},
            PhasedRun::cityPurseChecked()};
}
