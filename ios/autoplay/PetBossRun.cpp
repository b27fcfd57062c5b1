/*
 * Builds the phases of a whole pet boss round: open the pet window, enter the boss's first mode,
 * let the hero script beat the dealer, read the result, return to the city and claim the beaten
 * boss's reward. The pet window and boss tab are visited twice, through the same two helpers,
 * first for the living boss and then for the dead one. The purse is noted before the first visit
 * and checked back in the city before the claim, so the claim's reward lies outside that
 * comparison. Screens are looked up afresh at each use, because the change to battle and back
 * replaces them.
 */
#include "PetBossRun.h"

#include <cstdio>
#include <memory>

#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "HeroInputScript.h"
#include "IBattleInterface.h"
#include "RunScene.h"
#include "TownScreensRun.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/TouchInjector.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/PetSettlementMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetBattleReadyUIMediator.h"
#include "modules/tower/ui/pet/PetBossNode.h"
#include "modules/tower/ui/pet/PetBossUIMediator.h"
#include "modules/tower/ui/pet/PetMainUIMediator.h"

namespace {

// The city's function number of the pet button; the wait for the button to be placed and the
// search for it must use the same one.
constexpr int kPetFunction = 54;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::PetManage* pets() { return fightNS::GameServerData::getInstance()->getPetManage(); }

fightNS::PetMainUIMediator* window() {
    return dynamic_cast<fightNS::PetMainUIMediator*>(town()->getMediator(fightNS::PetMainUIMediator::kScreen, false));
}
fightNS::PetBossUIMediator* bosses() {
    return dynamic_cast<fightNS::PetBossUIMediator*>(town()->getMediator(fightNS::PetBossUIMediator::kScreen, false));
}
fightNS::PetBattleReadyUIMediator* ready() {
    return dynamic_cast<fightNS::PetBattleReadyUIMediator*>(town()->getMediator(fightNS::PetBattleReadyUIMediator::kScreen, false));
}
// The result belongs to the battle's mediator manager, not the town's, so it is looked for there.
// Null until the fight has ended and the screen is up.
fightNS::PetSettlementMediator* result() {
    return dynamic_cast<fightNS::PetSettlementMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::PetSettlementMediator::kScreenId, false));
}

// The bounty dialog a claim opens while the bounty still counts.
fightNS::CommonTipsWindowMediator* bountyDialog() {
    // A hidden dialog is returned as null, so the closing phase can treat hidden and gone alike.
    auto* d = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    return d != nullptr && d->isVisiable() ? d : nullptr;
}

bool inBattle() { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }

fightNS::Entity* dealer() { return runscene::stageBoss(); }

// A null node or one that is not a label gives an empty text, so callers can compare or print the
// result without testing the node first.
std::string labelOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : "";
}

// What the fight keeps from one check to the next. `touches` must stay declared before `script`,
// which is built on it and has to be destroyed first.
struct DealerFight {
    cocos2d::TouchInjector touches;
    HeroTouchScript script{touches};
    int frames = 0;
};

PhasedRun::Phase openWindow(PhasedRun& run) {
    return {"the pet window from the city's pet button",
            [&run] {
                // Set by the lookup when the button sits inside the menu and not on the bar. Such
                // a button is refused as if it were missing, since this phase makes a single touch
                // and does not open the menu.
                bool inMenu = false;
                cocos2d::Node* button = cityFunctionButton(kPetFunction, inMenu);
                if (button == nullptr || inMenu) {
                    std::fprintf(stderr, "game_client: pet boss: the city's bar has no pet button\n");
                    return false;
                }
                return run.touch(button, "the pet button");
            },
            [] { return window() != nullptr && window()->isVisiable(); },
            600, 10, ""};
}

// The second tab, once the boss list has come and bound the first node.
PhasedRun::Phase bossTab(PhasedRun& run, bool dead, const char* picture) {
    // `dead` chooses both the wording and the state waited for: false for the visit before the
    // fight, true for the one after it.
    return {dead ? "the pet boss screen again, the beaten boss lying dead with its reward mark"
                 : "the pet boss screen from the window's second tab, the server's boss with its health and escape",
            [&run] { return run.touch(window()->node("tab2"), "the pet boss tab"); },
            [dead] {
                fightNS::PetBossUIMediator* b = bosses();
                // The list is tested before the first node is used, because the screen can be
                // visible before the server's bosses have arrived.
                if (b == nullptr || !b->isVisiable() || pets()->getBosses().empty()) return false;
                fightNS::PetBossNode* first = b->bossNode(0);
                // The kill state must equal `dead`. A boss already beaten on the first visit, or
                // still alive on the second, keeps the phase waiting until its time is up.
                if (!first->isVisible() || first->isKill() != dead) return false;
                std::printf("game_client: pet boss: boss %d (uid %u) at %s, %s, action value %s\n", first->getRaidId(),
                            first->getUUID(), labelOf(first->node("lv1")).c_str(), labelOf(first->node("av1")).c_str(),
                            labelOf(b->node("phy")).c_str());
                return true;
            },
            600, 20, picture};
}

}  // namespace

std::vector<PhasedRun::Phase> petBossPhases(PhasedRun& run) {
    // Shared ownership keeps the fight's state alive for as long as a phase that captured it
    // exists; a plain local would be gone once this function returns.
    auto fight = std::make_shared<DealerFight>();
    // The purse is noted in a city that stands whole, its buttons laid out.
    return {PhasedRun::cityButtonPlaced("pet button", kPetFunction),
            PhasedRun::notingPurse(PhasedRun::cityAtRest()),
            openWindow(run),
            bossTab(run, false, "pet_boss.png"),
            {"the battle preparation from the fight button, the boss's rewards and the three modes",
             [&run] { return run.touch(bosses()->node("fightBtn"), "the fight button"); },
             [] {
                 // The reward icons are filled in separately from the screen's showing, so an
                 // empty list means the preparation is not complete yet.
                 fightNS::PetBattleReadyUIMediator* r = ready();
                 return r != nullptr && r->isVisiable() && !r->icons().empty();
             },
             300, 20, "pet_boss_ready.png"},
            {"the first mode's fight (735, 736, 51, 77): the dealer on its stage with the server's numbers",
             [&run] { return run.touch(ready()->node("mode1"), "the first attack mode"); },
             [] {
                 // The scene number changes before the stage is ready, so the loaded flag, a
                 // living dealer and the hero are all required as well. Only then may the dealer's
                 // health be read and the hero script start.
                 fightNS::Entity* boss = dealer();
                 if (!inBattle() || !fightNS::GameServerData::getInstance()->sceneLoaded || !runscene::alive(boss) ||
                     runscene::hero() == nullptr)
                     return false;
                 std::printf("game_client: pet boss: mode %d, the dealer at %.0f of %.0f HP\n", pets()->getBattleMode(),
                             boss->m_judge->m_hp, boss->m_judge->m_maxHp);
                 return true;
             },
             1200, 30, "pet_boss_battle.png"},
            PhasedRun::sayingPurse({"the dealer beaten by the hero script: the pet boss's result screen",
             nullptr,
             [fight] {
                 // This phase has no touch of its own: its check plays the fight. Each call first
                 // looks for the result and, failing that, steers the hero once more and answers
                 // false, so the fight advances only while the check is being asked. The text must
                 // begin with a plus sign: "+120" passes, while "120" or an empty label does not.
                 fightNS::PetSettlementMediator* screen = result();
                 // Shown with the answer; its experience then counts up to the server's.
                 if (screen != nullptr && screen->isVisiable() && labelOf(screen->values[0]).rfind('+', 0) == 0) {
                     // Nothing steers the script after this point, so it is released before the
                     // phase ends and the result's back button is touched.
                     fight->script.release();
                     std::printf("game_client: pet boss: the result shows experience \"%s\", first drop shown: %s\n",
                                 labelOf(screen->values[0]).c_str(),
                                 runscene::shown(screen->getView()->getRegisterNodeByName("icon1")) ? "yes" : "no");
                     return true;
                 }
                 // The dealer is looked up on each call and not remembered, so the steering never
                 // holds on to an entity that has left the stage.
                 runscene::steerAt(fight->script, fight->frames, dealer(), "pet boss");
                 return false;
             },
             7200, 90, "pet_boss_result.png"},
             // The result's gold, once counted up.
             [] { return pursecheck::Purse(result() != nullptr ? pursecheck::amountShown(result()->values[1]) : 0, 0); }),
            {"the city again by the result's back button",
             [&run] { return run.touch(result()->getView()->getRegisterNodeByName("backBtn"), "the result's back button"); },
             [] {
                 // The scene number, the city's mediator and its visible hub are all needed: the
                 // number alone would pass while the city is still being built.
                 return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER && town()->getMediator(0, false) != nullptr &&
                        runscene::shownNamed("visaul_hub") != nullptr;
             },
             1200, 30, ""},
            PhasedRun::checkingPurse(PhasedRun::cityAtRest()),
            openWindow(run),
            bossTab(run, true, ""),
            {"the beaten boss's reward claimed by a touch (742): the bounty dialog, the list holds it no more",
             [&run] {
                 // The node's position is relative to its parent, so the parent converts it. With
                 // an unscaled parent at (100, 50) and the node at (30, 20), the touch lands on
                 // (130, 70); converting through the node itself would add its own offset twice.
                 fightNS::PetBossNode* first = bosses()->bossNode(0);
                 run.touchAt(first->getParent()->convertToWorldSpace(first->getPosition()), "the beaten boss");
                 return true;
             },
             [] {
                 // The claim counts as done when the dialog is up, the boss list is empty and the
                 // boss screen shows its tip text. A second boss in the list would keep the phase
                 // waiting. The dialog is left open for the next phase, which presses its sure
                 // button before the boss screen's return is touched.
                 fightNS::PetBossUIMediator* b = bosses();
                 fightNS::CommonTipsWindowMediator* d = bountyDialog();
                 if (b == nullptr || d == nullptr || !pets()->getBosses().empty() || !runscene::shown(b->node("textTips")))
                     return false;
                 std::printf("game_client: pet boss: the bounty dialog, %s kills left, experience %s\n",
                             labelOf(d->getView()->getRegisterNodeByName("times")).c_str(),
                             labelOf(d->getView()->getRegisterNodeByName("label3")).c_str());
                 return true;
             },
             600, 20, "pet_boss_claimed.png"},
            {"the bounty dialog closed by its sure button",
             [&run] { return run.touch(bountyDialog()->getView()->getRegisterNodeByName("sureBtn"), "the bounty's sure button"); },
             [] { return bountyDialog() == nullptr; },
             120, 10, ""},
            {"the pet window closed by the boss screen's return",
             [&run] { return run.touch(bosses()->node("returnBtn"), "the boss screen's return"); },
             [] { return window() == nullptr && bosses() == nullptr; },
             120, 10, ""}};
}
