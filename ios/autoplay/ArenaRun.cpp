/*
 * Builds the phase lists that take the run from the city through the PvP menu to an arena fight
 * and back to the city. A phase pairs an action, mostly a touch, with a condition that tells when
 * its effect has shown. The lambdas look their screens up anew on each call, since screens come
 * and go between the town's and the battle's managers. The purse is noted around the challenge,
 * told what the result screen says, and checked once the arena shows again.
 */
#include "ArenaRun.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "PurseCheck.h"
#include "RunScene.h"
#include "TownScreensRun.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/ArenaSettlementMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/arena/ArenaUIMVC.h"
#include "modules/tower/ui/mainCityUI/IconMenus.h"

namespace {

constexpr int kPvpFunction = 36, kPvpMenu = 69;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

cocos2d::Node* pvpButton(bool& inMenu) { return cityFunctionButton(kPvpFunction, inMenu); }

// The cast gives null for a missing screen as well as for one of another type, so one null test
// covers both.
fightNS::HideMenu2Mediator* pvpMenu() { return dynamic_cast<fightNS::HideMenu2Mediator*>(town()->getMediator(kPvpMenu, false)); }

fightNS::ArenaUIMediator* cityArena() {
    return dynamic_cast<fightNS::ArenaUIMediator*>(town()->getMediator(fightNS::ArenaUIMediator::kTownScreen, false));
}

// The same mediator class as cityArena(), but under another id and held by the battle's manager;
// the two are separate lookups and neither finds the other's screen.
fightNS::ArenaUIMediator* battleArena() {
    return dynamic_cast<fightNS::ArenaUIMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::ArenaUIMediator::kBattleScreen, false));
}

fightNS::ArenaSettlementMediator* result() {
    return dynamic_cast<fightNS::ArenaSettlementMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::ArenaSettlementMediator::kScreenId, false));
}

// Shown with three opponents, each with its figure.
bool opponentsDrawn(fightNS::ArenaUIMediator* screen) {
    // The order matters: the controller is asked only once the screen is known to exist, and the
    // figures only once there are three opponents to ask for.
    if (screen == nullptr || !screen->isVisiable() || screen->controller()->getOpponentCount() < 3) return false;
    for (int i = 0; i < 3; ++i)
        if (screen->controller()->figure(i) == nullptr) return false;
    return true;
}

bool inScene(ScnenNameEnum scene) { return GameSceneManage::getInstance()->getCurrentSceneId() == scene; }

cocos2d::Vec2 middle() {
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    return cocos2d::Vec2(size.width / 2, size.height / 2);
}

}  // namespace

std::vector<PhasedRun::Phase> pvpMenuPhases(PhasedRun& run, const char* step) {
    // Copied into a string because the lambda below keeps it and runs after this call has
    // returned, when the caller's pointer may no longer hold.
    const std::string who = step;
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("PvP button", kPvpFunction),
            {"the city's button menu open for the PvP button",
             [&run, who] {
                 // Filled in by the lookup: whether the button lies in the folding button menu,
                 // which then has to be open before the button can be touched.
                 bool inMenu = false;
                 if (pvpButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: %s: the city has no PvP button\n", who.c_str());
                     return false;
                 }
                 // hideBtn is touched only when the button lies in the menu and the menu is
                 // closed; in the other cases the phase has nothing to do and its action succeeds
                 // at once.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 // Asks again instead of trusting the touch: the button itself must be shown, and
                 // the menu open if it holds the button.
                 return runscene::shown(pvpButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the PvP menu from the city's PvP button",
             [&run] {
                 bool inMenu = false;
                 return run.touch(pvpButton(inMenu), "the PvP button");
             },
             [] { return pvpMenu() != nullptr && pvpMenu()->isVisiable(); },
             300, 20, ""}};
}

cocos2d::Node* pvpMenuNode(const char* name) {
    // The menu can exist before its view does, so both are tested before a node is looked up.
    return pvpMenu() != nullptr && pvpMenu()->getView() != nullptr ? pvpMenu()->getView()->getRegisterNodeByName(name) : nullptr;
}

// The arena's screens show its coins in their gold label.
const pursecheck::Reader kArenaCoins = pursecheck::only("arena coins", [] {
    // Without a purse on screen the reader gives no figure at all, which is not the same as a
    // figure of zero.
    const std::optional<pursecheck::Purse> shown = pursecheck::shown();
    return shown ? shown->figure("gold") : std::nullopt;
});

std::vector<PhasedRun::Phase> arenaPhases(PhasedRun& run) {
    // The pause's frame counter. The phases are copied into the returned list, and a shared
    // pointer lets the copies of the lambda count on one number; the condition first holds on its
    // 76th call.
    auto waited = std::make_shared<int>(0);
    std::vector<PhasedRun::Phase> phases = pvpMenuPhases(run, "arena");
    std::vector<PhasedRun::Phase> arena = {
            {"the arena from the menu's arena entry: the place, the tries and three opponents with their figures (64, 220)",
             [&run] { return run.touch(pvpMenuNode("button312"), "the arena entry"); },
             [] {
                 // Tested first, because the lines after it use cityArena() and its first opponent
                 // without a further check; it also keeps the line below from being printed before
                 // the arena is drawn.
                 if (!opponentsDrawn(cityArena())) return false;
                 fightNS::ArenaUIController* c = cityArena()->controller();
                 std::printf("game_client: arena: %d opponents, %d tries left, the first %llu\n", c->getOpponentCount(),
                             c->getRestTimes(), static_cast<unsigned long long>(c->opponentId(0)));
                 return true;
             },
             600, 30, "arena.png"},
            // The purse check reads the arena's own purse: its coins where other screens show gold.
            PhasedRun::notingPurse({"the first opponent challenged (222, 223): the arena fight on an arena map",
             [&run] { return run.touch(cityArena()->node("challenge1"), "the first challenge"); },
             [] {
                 // The arena draws its fight from every arena-kind map, the hero duel's among them.
                 const uint32_t id = fightNS::GameServerData::getInstance()->getPlayerMyself()->getSceneId();
                 // The player's scene id may have no row in the map table, so the pointer is
                 // tested below before the map's type is read.
                 const tagMapSet* map = fightNS::GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(id));
                 return inScene(SCENE_BATTLE) && fightNS::GameServerData::getInstance()->sceneLoaded && runscene::hero() != nullptr &&
                        map != nullptr && map->type == 4;
             },
             1200, 30, ""}, kArenaCoins),
            {"the arena result when the fight ends (224, 238)",
             nullptr,
             [] { return result() != nullptr && result()->isVisiable(); },
             3600, 30, "arena_result.png"},
            PhasedRun::sayingPurse({"the result's animation run to its end by a touch",
             [&run] {
                 // The touch counts as done whatever it hits; the phase's condition decides
                 // whether the animation has ended.
                 run.touchAt(middle(), "the arena result");
                 return true;
             },
             [] {
                 auto* c = result() != nullptr ? static_cast<fightNS::ArenaSettlementController*>(result()->getControler()) : nullptr;
                 return c != nullptr && c->isAniFinished();
             },
             120, 10, ""},
             [] {
                 // A win shows the whole coins, a loss its share.
                 fightNS::ArenaSettlementMediator* shown = result();
                 // The lambda asks for the screen itself, so a result that is gone gives an empty
                 // purse instead of a null access.
                 if (shown == nullptr) return pursecheck::Purse{};
                 return pursecheck::gain("arena coins",
                                         pursecheck::amountShown(shown->getResult() == 1 ? shown->coin_num2 : shown->coin_num1));
             }),
            {"a second's pause before the result hands over",
             nullptr,
             [waited] { return ++*waited > 75; },
             200, 0, ""},
            PhasedRun::checkingPurse({"the arena in the battle scene from the result's touch, with fresh opponents (338)",
             [&run] {
                 run.touchAt(middle(), "the arena result");
                 return true;
             },
             [] { return opponentsDrawn(battleArena()); },
             600, 30, "arena_battle.png"}),
            {"the city again by the arena's close in the battle scene (78, 79)",
             [&run] { return run.touch(battleArena()->node("close"), "the arena's close"); },
             [] {
                 // The scene's id alone is not enough: the town's screen 0 must exist and the hub
                 // node be shown, so the city is drawn and not merely current.
                 return inScene(SCENE_TOWER) && town()->getMediator(0, false) != nullptr && runscene::shownNamed("visaul_hub") != nullptr;
             },
             1200, 30, ""}};
    // The menu's phases stay in front, since the first arena phase touches an entry of the menu
    // they open.
    phases.insert(phases.end(), arena.begin(), arena.end());
    return phases;
}
