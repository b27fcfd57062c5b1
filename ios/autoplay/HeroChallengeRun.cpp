/*
 * Builds the steps that play the hero challenge, from the city's quest button through the first
 * mission's battle and back to the city. The steps written out here pair an action that touches
 * the screen with a test of the game's state, and their order matters because a step touches what
 * the one before it brought up. The lookups in the unnamed namespace keep no state: they find
 * their screen, row or button afresh at each call and give null while it is absent, which the
 * tests read as not yet. The pause dialog and city checks stand outside that namespace because
 * other runs share them.
 */
#include "HeroChallengeRun.h"

#include "RunScene.h"
#include "TownScreensRun.h"
#include "core/GameSceneManage.h"
#include "engine/ControlButton.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/heroChallengeUI/HeroChallengeMVC.h"
#include "modules/tower/ui/task/TaskController.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/task/TaskNode.h"

namespace {

constexpr int kQuestFunction = 4;
// A number in the battle's mediator manager, while kQuestScreen below is one in the town's.
constexpr unsigned kPauseDialog = 10;
constexpr unsigned kQuestScreen = 38;
constexpr int kHeroDaily = 5009;   // the sample's daily quest of the hero challenge (kind 9, 2)
constexpr uint32_t kStage = 3002;  // the stage the local server's record keeps drawn

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Null unless the quest screen exists, is visible and has its controller, so a caller that has
// checked the result can use getTaskController() without a check of its own.
fightNS::TaskMediator* quests() {
    auto* s = dynamic_cast<fightNS::TaskMediator*>(town()->getMediator(kQuestScreen, false));
    return s != nullptr && s->isVisiable() && s->getTaskController() != nullptr ? s : nullptr;
}

// Matches by task id and not by position, so the order of the rows does not matter. Null means
// either that the quest screen is not up or that its present rows do not include the quest.
fightNS::TaskNode* heroRow() {
    fightNS::TaskMediator* screen = quests();
    if (screen == nullptr) return nullptr;
    for (fightNS::TaskNode* row : screen->getTaskController()->getRows())
        if (row->getTaskId() == kHeroDaily) return row;
    return nullptr;
}

fightNS::HeroChallengeUIMediator* challenge() {
    auto* s = dynamic_cast<fightNS::HeroChallengeUIMediator*>(town()->getMediator(fightNS::HeroChallengeUIMediator::kTownScreen, false));
    return s != nullptr && s->isVisiable() ? s : nullptr;
}

// inMenu is an output: it tells whether the button found stands inside the button menu, which then
// has to be open before the button can be touched.
cocos2d::Node* questButton(bool& inMenu) { return cityFunctionButton(kQuestFunction, inMenu); }

// The start panel's own start button (the layout gives it no name).
cocos2d::Node* startButton() {
    fightNS::HeroChallengeUIMediator* s = challenge();
    cocos2d::Node* panel = s != nullptr ? s->node("Tips2") : nullptr;
    if (panel == nullptr) return nullptr;
    // Only the panel's direct children are looked at, in their order, and the first ControlButton
    // wins: another one placed before it in the layout would be touched instead.
    for (cocos2d::Node* child : panel->getChildren())
        if (dynamic_cast<cocos2d::extension::ControlButton*>(child) != nullptr) return child;
    return nullptr;
}

}  // namespace

// Does not check that the button is visible; the step that waits for the dialog passes the result
// through runscene::shown for that.
cocos2d::Node* battlePauseQuit() {
    auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(kPauseDialog, false));
    GUILayer* view = box != nullptr ? box->getView() : nullptr;
    return view != nullptr ? view->getRegisterNodeByName("cancelBtn") : nullptr;
}

// The scene id alone is not enough: the town's mediator 0 must exist and the interface node must
// be shown as well, so that a following step finds something to touch.
bool backInCity() {
    return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER && town()->getMediator(0, false) != nullptr &&
           runscene::shownNamed("visaul_hub") != nullptr;
}

// The actions hold run by reference, so it has to outlive the returned steps.
std::vector<PhasedRun::Phase> heroChallengePhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("quest button", kQuestFunction),
            {"the city's button menu open where the quest button stands",
             [&run] {
                 bool inMenu = false;
                 // True without a touch when the button stands outside the menu or the menu is
                 // already open; hideBtn is touched only for a closed menu that holds the button.
                 if (questButton(inMenu) == nullptr) return false;
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 // Beyond the open menu this waits for the city's animation state to be 0, so the
                 // next step does not touch the button while that state is still another.
                 return questButton(inMenu) != nullptr && (!inMenu || cityButtonMenuOpen()) &&
                        fightNS::MainCityAniManager::getInstance()->getCurrentAniState() == 0;
             },
             300, 40, ""},
            {"the quest screen from the city's quest button",
             [&run] {
                 // Needed only as the lookup's output; the step before has already dealt with the
                 // menu.
                 bool inMenu = false;
                 return run.touch(questButton(inMenu), "the quest button");
             },
             [] { return quests() != nullptr && !quests()->getTaskController()->getRows().empty(); },
             600, 30, ""},
            {"the daily quests with the hero challenge's row",
             [&run] { return run.touch(runscene::shownNamed("menuDaily"), "menuDaily"); },
             [] { return heroRow() != nullptr; },
             300, 10, ""},
            {"the hero challenge's daily row chosen",
             [&run] { return run.touch(heroRow(), "the hero challenge's row"); },
             [] { return quests() != nullptr && quests()->getTaskController()->getSelectedTaskId() == kHeroDaily; },
             120, 10, ""},
            {"the hero challenge from the row's go button: the chain of the server's record (64 {6, 0}, 65)",
             [&run] { return run.touch(runscene::shownNamed("finishBtn1"), "the row's go button"); },
             [] {
                 fightNS::HeroChallengeUIMediator* s = challenge();
                 // The quest screen has to be gone and the first mission's button both shown and
                 // enabled, since the next step touches that button.
                 return s != nullptr && quests() == nullptr && runscene::shown(s->mission(1)) && s->mission(1)->isEnabled();
             },
             600, 30, "hero_challenge.png"},
            {"the first mission's start panel with its stage",
             [&run] { return run.touch(challenge()->mission(1), "the first mission"); },
             [] { return challenge() != nullptr && runscene::shown(challenge()->node("Tips2")); },
             120, 20, ""},
            {"the mission's stage started (51, answered by 52 and 77): its battle",
             [&run] { return run.touch(startButton(), "the panel's start button"); },
             [] {
                 fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
                 // Arriving in the battle takes several signs together: the battle scene current
                 // and loaded, the player recorded in stage 3002 and not another, a living hero,
                 // and the pause button that the next step touches.
                 return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE && hub->sceneLoaded &&
                        hub->getPlayerMyself()->getSceneId() == kStage && runscene::alive(runscene::hero()) &&
                        runscene::shownNamed("pauseBtn") != nullptr;
             },
             1200, 30, "hero_challenge_battle.png"},
            {"the battle's pause dialog",
             [&run] { return run.touch(runscene::shownNamed("pauseBtn"), "pauseBtn"); },
             [] { return runscene::shown(battlePauseQuit()); },
             120, 10, ""},
            {"the city again, the stage left by the pause dialog's quit (78, 79)",
             [&run] { return run.touch(battlePauseQuit(), "the pause dialog's quit"); },
             backInCity,
             1200, 60, ""}};
}
