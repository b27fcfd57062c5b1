/*
 * Builds the ordered steps that buy a good for gold, change diamonds for gold and buy stamina,
 * each by touching the city's own screens. A step pairs an action, which touches something or
 * returns false when it cannot, with a check that looks the screens up again and reads the
 * player's figures. The steps depend on their order: each action uses the screen that the check
 * before it found open. Two shared values carry the figures noted before a purchase to the check
 * after it, and the purchases also state the price and gain read from the screen's labels.
 */
#include "StoreRun.h"

#include <cstdio>
#include <memory>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/shop/DiamondToGoldMediator.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"
#include "modules/tower/ui/shop/StoreUIMediator.h"
#include "modules/tower/ui/shop/StrengthRechargeMediator.h"

namespace {

// Used both for the step that waits for the button's place and for the lookup, so the two speak of
// the same button.
constexpr int kShopFunction = 16;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Fills inMenu as well as returning the button: true means the button sits in the city's button
// menu, which has to be open before the button can be touched. Null when the city has no such
// button.
cocos2d::Node* shopButton(bool& inMenu) { return cityFunctionButton(kShopFunction, inMenu); }

// Looked up at each call and not kept, because the screen comes and goes between steps. Null is
// the sign of a closed store that the closing step waits for, so a pointer kept from an earlier
// step must not replace this.
fightNS::StoreUIMediator* store() {
    return dynamic_cast<fightNS::StoreUIMediator*>(town()->getMediator(fightNS::StoreUIMediator::kScreen, false));
}

// Null once the dialog is gone, which the purchase's check requires before it compares any
// figures.
fightNS::MysteryShopBuyMediator* buyDialog() {
    return dynamic_cast<fightNS::MysteryShopBuyMediator*>(town()->getMediator(fightNS::MysteryShopBuyMediator::kTownScreen, false));
}

fightNS::DiamondToGoldMediator* goldExchange() {
    return dynamic_cast<fightNS::DiamondToGoldMediator*>(town()->getMediator(fightNS::DiamondToGoldMediator::kTownScreen, false));
}

// Where the panel's gold plus takes a touch: below its sign, within its zone.
bool goldPlusAt(cocos2d::Vec2& at) {
    // The town's mediator 0 is cast to the city's screen; if the cast gives null, so does the
    // plus, and the function returns false with the point left untouched.
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
    cocos2d::Node* plus = city != nullptr ? city->node("plus1") : nullptr;
    if (plus == nullptr || plus->getParent() == nullptr) return false;
    // The plus's position is in its parent's space, so the parent does the conversion. The 40 then
    // comes off in world units, and y grows upward: a plus at (300, 600) is touched at (300, 560).
    at = plus->getParent()->convertToWorldSpace(plus->getPosition()) - cocos2d::Vec2(0, 40);
    return true;
}

fightNS::StrengthPotionMediator* potions() {
    return dynamic_cast<fightNS::StrengthPotionMediator*>(town()->getMediator(fightNS::StrengthPotionMediator::kTownScreen, false));
}

// A finished purchase leaves this screen present but hidden, so its callers ask for visibility as
// well as for a pointer.
fightNS::StrengthRechargeMediator* staminaPurchase() {
    return dynamic_cast<fightNS::StrengthRechargeMediator*>(town()->getMediator(fightNS::StrengthRechargeMediator::kTownScreen, false));
}

cocos2d::Node* staminaPlus() {
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
    return city != nullptr ? city->node("plus3") : nullptr;
}

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
uint32_t gold() { return me()->getGold(); }

// Takes null or a node that is no label and answers with an empty text, so a node lookup can be
// passed in directly. The stamina step reads an empty text as a price not yet filled in.
std::string labelText(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : "";
}

// The store stands on the gold tab with every tile of the server's list drawn.
bool goodsDrawn() {
    fightNS::StoreUIMediator* s = store();
    if (s == nullptr || !s->isVisiable() || s->getModle() == nullptr) return false;
    // One entry with id 0 is enough to keep the step waiting: ids 11, 12, 0 do not pass, while 11,
    // 12, 13 do.
    for (const fightNS::StoreItem& g : s->getModle()->goods)
        if (g.id == 0) return false;
    std::printf("game_client: store: the gold tab shows goods %d to %d, the first %d left\n", s->getModle()->goods.front().id,
                s->getModle()->goods.back().id, s->getModle()->goods.front().count);
    return true;
}

}  // namespace

// The actions hold run by reference, so run must outlive the returned steps. The noted figures are
// shared pointers captured by value, because the steps are used after this function has returned.
std::vector<PhasedRun::Phase> storePhases(PhasedRun& run) {
    // Holds the gold before the good is bought, then the gold before the exchange, then the
    // diamonds before the stamina. Each action writes it anew before its touch, so no check
    // compares with an older purchase.
    auto before = std::make_shared<uint32_t>(0);
    // Holds the first good's remaining count for the store, and later the stamina before its
    // purchase.
    auto left = std::make_shared<int>(0);
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("shop button", kShopFunction),
            {"the city's button menu open for the shop button",
             [&run] {
                 bool inMenu = false;
                 if (shopButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: store: the city has no shop button\n");
                     return false;
                 }
                 // Three ways to succeed, tried in order: the button is not in the menu, the menu
                 // is open already, or the menu's button takes a touch. Only a closed menu that
                 // holds the shop button is touched.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 // The lookup has to stand first: it fills inMenu, which the right side of the &&
                 // reads.
                 return runscene::shown(shopButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the store opened by the shop button on the gold tab, the server's six goods drawn",
             [&run] {
                 bool inMenu = false;
                 cocos2d::Node* button = shopButton(inMenu);
                 if (!runscene::shown(button)) return false;
                 // Its upper part: the player panel's reward cell lies over its lower edge.
                 const cocos2d::Size size = button->getContentSize();
                 // The point is in the button's own space, measured from its lower left corner:
                 // for a button of 100 by 80 it is (50, 64), converted to world space for the
                 // touch.
                 run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height * 0.8f)), "the shop button");
                 return true;
             },
             goodsDrawn, 900, 30, "city_store.png"},
            {"the buy dialog opened by the first tile",
             [&run, left] {
                 *left = store()->getModle()->goods.front().count;
                 // The count is noted before anything is bought, because the purchase's check
                 // wants exactly one fewer.
                 return run.touch(store()->tileNode("btnGoods", 0, 0), "the first tile");
             },
             [] { return buyDialog() != nullptr && buyDialog()->isVisiable(); }, 120, 20, ""},
            PhasedRun::buying({"the good bought for gold by the dialog's buy button (208, answered by 209 and 48): one fewer left, the gold lowered by its price",
             [&run, before] {
                 *before = gold();
                 // The gold has to be noted before the touch; read afterwards, it could already be
                 // the lowered figure and the check would never see a drop.
                 return run.touch(buyDialog()->getView()->getRegisterNodeByName("sureBtn"), "the buy button");
             },
             [before, left] {
                 fightNS::StoreUIMediator* s = store();
                 // The dialog must be gone, the gold below the noted figure and the count down by
                 // exactly one. With 1000 gold and 5 left, 900 gold and 4 left passes, while 900
                 // gold and 5 left still waits. This only asks that the gold fell; the amount
                 // comes from the price stated at the end of the step.
                 if (buyDialog() != nullptr || s == nullptr || gold() >= *before || s->getModle()->goods.front().count != *left - 1)
                     return false;
                 std::printf("game_client: store: bought, %d left, gold %u -> %u (shown \"%s\")\n", *left - 1, *before, gold(),
                             labelText(s->node("goldNum")).c_str());
                 return true;
             },
             900, 30, "city_store_bought.png"},
             nullptr,
             [] { return pursecheck::price("gold", pursecheck::amountShown(buyDialog()->getView()->getRegisterNodeByName("txtCoin"))); }),
            {"the city again, the store closed by its close",
             [&run] { return run.touch(store()->node("close"), "the store's close"); }, [] { return store() == nullptr; }, 120, 10,
             ""},
            {"the gold exchange opened by the panel's gold plus, today's count from the server (249, answered by 250)",
             [&run] {
                 cocos2d::Vec2 at;
                 if (!goldPlusAt(at)) {
                     std::fprintf(stderr, "game_client: store: the city panel has no gold plus\n");
                     return false;
                 }
                 // A point is touched here and not the plus itself, since the spot that takes the
                 // touch lies below the sign.
                 run.touchAt(at, "the panel's gold plus");
                 return true;
             },
             [] { return goldExchange() != nullptr && goldExchange()->isVisiable(); }, 600, 30, ""},
            PhasedRun::buying({"one exchange by the buy-once button (251, answered by 252 and 48): the result listed, the gold raised as offered",
             [&run, before] {
                 *before = gold();
                 // Overwrites the gold noted for the store's purchase, which by now is out of
                 // date.
                 return run.touch(goldExchange()->node("useBtn"), "the buy-once button");
             },
             [before] {
                 fightNS::DiamondToGoldMediator* g = goldExchange();
                 // The result's detail and the raised gold can come at different times, so the
                 // check waits until both are there.
                 if (g == nullptr || !g->node("detail")->isVisible() || gold() <= *before) return false;
                 std::printf("game_client: store: gold exchanged, %s, gold %u -> %u\n",
                             labelText(g->node("label1")).c_str(), *before, gold());
                 return true;
             },
             900, 30, "city_gold_bought.png"},
             nullptr,
             [] {
                 // The offer: diamonds for gold.
                 return pursecheck::price("diamonds", pursecheck::amountShown(goldExchange()->node("label5"))) +
                        pursecheck::gain("gold", pursecheck::amountShown(goldExchange()->node("label7")));
             }),
            {"the city again, the gold exchange closed by its close",
             [&run] { return run.touch(goldExchange()->node("close"), "the gold exchange's close"); },
             [] { return goldExchange() == nullptr; }, 120, 10, ""},
            {"the panel's stamina plus: the potions first while the bag holds some, else the stamina purchase",
             [&run] { return run.touch(staminaPlus(), "the panel's stamina plus"); },
             [] {
                 // Either screen ends this step, since the bag's contents decide which one opens.
                 // The next step tells them apart.
                 return (potions() != nullptr && potions()->isVisiable()) ||
                        (staminaPurchase() != nullptr && staminaPurchase()->isVisiable());
             },
             300, 20, ""},
            {"the stamina purchase (913) with the day's purchases and the next price",
             [&run] {
                 // When the plus led straight to the purchase there is nothing to touch. Otherwise
                 // the potions are open, as the check before this allowed only these two, and
                 // their buy button leads on.
                 if (staminaPurchase() != nullptr && staminaPurchase()->isVisiable()) return true;
                 return run.touch(potions()->getView()->getRegisterNodeByName("buyBtn"), "the potions' buy button");
             },
             [] {
                 fightNS::StrengthRechargeMediator* p = staminaPurchase();
                 // A visible prompt is not enough: its price label must hold a text, because the
                 // buying step reads the cost from it.
                 if (p == nullptr || !p->isVisiable() || labelText(p->node("diamond")).empty()) return false;
                 std::printf("game_client: store: stamina purchase, bought %s today, next for %s diamonds\n",
                             labelText(p->node("desc1")).c_str(), labelText(p->node("diamond")).c_str());
                 return true;
             },
             300, 30, "city_stamina.png"},
            PhasedRun::buying({"stamina bought by its buy button (196, answered by 195, 197 and 48): the prompt hidden, diamonds lowered, stamina raised as offered",
             [&run, before, left] {
                 *before = me()->getDiamond();
                 *left = static_cast<int>(me()->getPower());
                 // The two shared values change meaning here, to diamonds and stamina, and are set
                 // before the touch.
                 return run.touch(staminaPurchase()->node("buyBtn"), "the stamina purchase's buy button");
             },
             [before, left] {
                 fightNS::StrengthRechargeMediator* p = staminaPurchase();
                 // Unlike the store, this prompt has to be hidden but still present, so null
                 // counts as not done. From 50 diamonds and 20 stamina, the check needs fewer than
                 // 50 and more than 20.
                 if (p == nullptr || p->isVisiable() || me()->getDiamond() >= *before || static_cast<int>(me()->getPower()) <= *left)
                     return false;
                 std::printf("game_client: store: stamina bought, %d -> %u, diamonds %u -> %u\n", *left, me()->getPower(), *before,
                             me()->getDiamond());
                 return true;
             },
             900, 30, "city_stamina_bought.png"},
             pursecheck::shownWithStamina,
             [] {
                 // Both figures come from the prompt's labels: a price of 50 and an offer of 120
                 // are stated as 50 diamonds paid and 120 stamina gained.
                 return pursecheck::price("diamonds", pursecheck::amountShown(staminaPurchase()->node("diamond"))) +
                        pursecheck::gain("stamina", pursecheck::amountShown(staminaPurchase()->node("textDesc")));
             }),
            {"the potions closed by their close, if they were open",
             [&run] {
                 // If the plus opened the purchase directly, no potions are up; the action
                 // succeeds without a touch and the check holds at once.
                 if (potions() == nullptr || !potions()->isVisiable()) return true;
                 return run.touch(potions()->getClose(), "the potions' close");
             },
             [] { return potions() == nullptr || !potions()->isVisiable(); }, 120, 10, ""}};
}
