/*
 * Builds the ordered steps that take the hero from the city's quest button through the daily
 * quests, the copy screen and a shared room into a team battle, then back to the city. Each check
 * looks its screen up anew and, where pictures or later touches depend on it, also waits for the
 * content. The quest step notes the city's scene id, and the last step compares with it to know
 * the hero is home. The battle step alone carries settings for a re-login, and the steps after it
 * succeed without a touch once the hero is out of battle.
 */
#include "TeamCopyRun.h"

#include <cstdio>
#include <memory>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyActivitesMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyNode.h"
#include "modules/tower/ui/task/TaskController.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/task/TaskNode.h"

namespace {

constexpr int kQuestFunction = 4;
// Serves twice: to find the row in the daily list, and to confirm that the touched row is the one
// selected.
constexpr int kTeamCopyDaily = 5003;
constexpr uint32_t kTeamStage = 3001;  // the first copy's stage in the sample data

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

fightNS::TaskMediator* quests() {
    return dynamic_cast<fightNS::TaskMediator*>(town()->getMediator(fightNS::TaskMediator::kTownScreen, false));
}

// Both the daily mark and the id must match, so a row of another kind with the same id is passed
// over. Null covers a closed screen, a missing controller and a list without the row; the daily
// step simply waits on it.
fightNS::TaskNode* dailyRow(int id) {
    fightNS::TaskMediator* q = quests();
    if (q == nullptr || q->getTaskController() == nullptr) return nullptr;
    for (fightNS::TaskNode* row : q->getTaskController()->getRows())
        if (row->isDaily() && row->getTaskId() == id) return row;
    return nullptr;
}

fightNS::TeamCopyActivitesMediator* copies() {
    return dynamic_cast<fightNS::TeamCopyActivitesMediator*>(town()->getMediator(fightNS::TeamCopyActivitesMediator::kScreen, false));
}

// Comes from the common manager, not the town's. Mediator 0 exists under both: here it is cast to
// the waiting room, while the town's mediator 0 is what the last step looks for on the way back.
fightNS::MultiPlayerWaitingMediator* room() {
    return dynamic_cast<fightNS::MultiPlayerWaitingMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(0, false));
}

// Counts cards that exist and whose inner node is visible; a missing card or node adds nothing.
// With four places, of which one has no card and one is hidden, the result is 2.
int shownCards(fightNS::TeamCopyActivitesController* c) {
    int n = 0;
    for (int k = 0; k < fightNS::TeamCopyActivitesController::kCards; ++k)
        if (fightNS::TeamCopyNode* card = c->card(k)) n += card->node("node") != nullptr && card->node("node")->isVisible() ? 1 : 0;
    return n;
}

// Decides for the two leaving steps whether there is still a battle to leave.
bool inBattle() { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }

}  // namespace

// The actions keep run by reference, so it must outlive the steps.
std::vector<PhasedRun::Phase> teamCopyPhases(PhasedRun& run) {
    // The town the battle is left for, kept when the step starts.
    auto town0 = std::make_shared<uint32_t>(0);
    // Built apart from the list because two of its fields are set afterwards.
    PhasedRun::Phase battle{"the start (669, 670, 77) entering the team stage's battle",
                            [&run] { return run.touch(room()->node("startBtn"), "the start button"); },
                            [] {
                                fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
                                // Being in the battle scene is not enough: the scene must be
                                // loaded and the player's own scene id must be the team stage, so
                                // another battle does not pass.
                                if (!inBattle() || !hub->sceneLoaded || me()->getSceneId() != kTeamStage) return false;
                                // The hero must be alive and the pause button up; the next step
                                // touches that button to leave.
                                if (!runscene::alive(runscene::hero()) || runscene::shownNamed("pauseBtn") == nullptr) return false;
                                std::printf("game_client: team copy: in the team stage's battle (map %u)\n", me()->getSceneId());
                                return true;
                            },
                            900, 60, "team_battle.png"};
    // Its picture shows the battle: a re-login while it settles leaves the team copy for the city
    // (the server makes no team fight anew), and the team copy is played again from the city.
    battle.holdsWhenPictured = true;
    // 0 is the place of the first step in the list below, the city at rest. Going back that far
    // also makes the quest step note the city's scene id again. Both fields have to be set before
    // the list is built, since the list takes a copy of this step.
    battle.againFromAfterRelogin = 0;
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("quest button", kQuestFunction),
            {"the quest screen from the city's quest button",
             [&run, town0] {
                 *town0 = me()->getSceneId();
                 bool inMenu = false;
                 cocos2d::Node* button = cityFunctionButton(kQuestFunction, inMenu);
                 // A button inside the menu is refused just like a missing one: this step has no
                 // touch that opens the menu, so the quest button has to stand on the bar itself.
                 if (button == nullptr || inMenu) {
                     std::fprintf(stderr, "game_client: team copy: the city's bar has no quest button\n");
                     return false;
                 }
                 return run.touch(button, "the quest button");
             },
             [] { return quests() != nullptr && quests()->isVisiable() && !quests()->getTaskController()->getRows().empty(); },
             300, 30, ""},
            {"the daily quests with the team copy's row",
             [&run] { return run.touch(runscene::shownNamed("menuDaily"), "the daily tab"); },
             [] { return dailyRow(kTeamCopyDaily) != nullptr; }, 300, 10, ""},
            {"the team copy's daily row selected, its go button shown",
             [&run] { return run.touch(dailyRow(kTeamCopyDaily)->getView()->getRegisterNodeByName("frame1"), "the team copy's row"); },
             [] {
                 fightNS::TaskMediator* q = quests();
                 // The selection and the shown go button are both needed, as the next step touches
                 // that button and must open this row's copy. The screen is used without a null
                 // test because the step before found a row in it.
                 return q->getTaskController()->getSelectedTaskId() == kTeamCopyDaily && runscene::shown(q->node("finishBtn1"));
             },
             120, 10, ""},
            {"the team copy screen from the row's go button, the copies on their first page",
             [&run] { return run.touch(quests()->node("finishBtn1"), "the row's go button"); },
             [] {
                 fightNS::TeamCopyActivitesMediator* s = copies();
                 if (s == nullptr || !s->isVisiable()) return false;
                 fightNS::TeamCopyActivitesController* c = s->controller();
                 // A non-empty list is not enough: every place on the page must show a card, so a
                 // page with one place still empty keeps waiting.
                 if (c->catalogue().empty() || shownCards(c) != fightNS::TeamCopyActivitesController::kCards) return false;
                 // The last page counts from 0, hence the 1 added: a last page of 2 prints as 3
                 // pages.
                 std::printf("game_client: team copy: %zu copies on %d pages, %s: %s tries, %d room(s)\n", c->catalogue().size(),
                             c->getLastPage() + 1, runscene::labelText(s->node("bossName")).c_str(),
                             runscene::labelText(s->node("times")).c_str(), c->getRowsShown());
                 return true;
             },
             600, 30, "team_copies.png"},
            {"a room created by the create button (660, 661), the server's member seated (11)",
             [&run] { return run.touch(copies()->node("creatBtn"), "the create button"); },
             [] {
                 fightNS::MultiPlayerWaitingMediator* r = room();
                 // The first seat must hold this player and the second anyone at all, with 0
                 // meaning empty. For a player with id 17, seats 17 and 23 pass, while 17 and 0
                 // wait for the member to join.
                 if (r == nullptr || !r->isVisiable() || r->seatPlayer(0) != me()->getId() || r->seatPlayer(1) == 0) return false;
                 std::printf("game_client: team copy: room of %s, %s beside %s\n", runscene::labelText(r->node("bossName")).c_str(),
                             runscene::labelText(r->node("label2")).c_str(), runscene::labelText(r->node("label1")).c_str());
                 return true;
             },
             600, 30, "team_room.png"},
            {"the first start refused for a member not ready (670), who gets ready (680)",
             [&run] { return run.touch(room()->node("startBtn"), "the start button"); },
             [] { return runscene::shown(room()->node("ready2")); }, 600, 30, "team_room_ready.png"},
            battle,
            // A re-login leaves the team copy for the city (the server makes no team fight anew):
            // nothing is left to quit then.
            {"the battle's leave button, its pause dialog",
             [&run] { return !inBattle() || run.touch(runscene::shownNamed("pauseBtn"), "the leave button"); },
             [] { return !inBattle() || runscene::shownNamed("quitRaid") != nullptr; }, 300, 10, ""},
            {"the city again after the dialog's quit (678, 679)",
             [&run] { return !inBattle() || run.touch(runscene::shownNamed("quitRaid"), "the quit button"); },
             [town0] {
                 // The tower scene alone could be reached before its screens are up, so the check
                 // also wants the scene id noted at the start, the town's mediator 0 and the
                 // city's hub on show.
                 const bool back = GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER &&
                                   me()->getSceneId() == *town0 && town()->getMediator(0, false) != nullptr &&
                                   runscene::shownNamed("visaul_hub") != nullptr;
                 if (back) std::printf("game_client: team copy: back in the city (scene %u)\n", me()->getSceneId());
                 return back;
             },
             900, 30, ""}};
}
