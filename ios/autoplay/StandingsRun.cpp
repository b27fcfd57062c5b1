/*
 * Builds the steps that play the city's standings: an optional competition, from the pushed notice
 * through its detail and result to the claimed reward, then the champions' worship screen, its
 * reward and the leaderboard. The lookups at the top fetch the live screens by their ids, and the
 * predicates after them decide when a screen has not merely opened but been filled by the server.
 * The competition is started by asking the server, the rest by touches. Both parts begin and end
 * in the city, which is what lets the first be left out. Within a part the order is fixed, because
 * an action dereferences the screen that the condition before it found.
 */
#include "StandingsRun.h"

#include <cstdio>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/competitionFightCap/CompetitionDetailMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionNotifyMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionRewardMVC.h"
#include "modules/tower/ui/rankUI/RankMVC.h"
#include "modules/tower/ui/rankUI/RankWorshipLayers.h"
#include "modules/tower/ui/rankUI/RankWorshipMVC.h"

namespace {

constexpr int kRankingFunction = 14;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

cocos2d::Node* rankingButton() {
    bool inMenu = false;
    return cityFunctionButton(kRankingFunction, inMenu);
}
// This screen can stay registered while hidden: the closing phase at the end waits for it to be
// present but not visible, whereas the leaderboard counts as closed when its lookup gives null.
fightNS::RankWorshipMediator* worship() {
    return dynamic_cast<fightNS::RankWorshipMediator*>(town()->getMediator(fightNS::RankWorshipMediator::kScreen, false));
}
fightNS::RankMediator* board() {
    return dynamic_cast<fightNS::RankMediator*>(town()->getMediator(fightNS::RankMediator::kTownScreen, false));
}
// The champions have come: the first slot names its champion.
bool championsShown() {
    // A visible screen may still wait for its champions, so both a name and a player id other than
    // 0 are required of the first slot.
    fightNS::RankWorshipMediator* screen = worship();
    fightNS::RankWorshipNode* first = screen != nullptr ? screen->slot(0) : nullptr;
    return screen != nullptr && screen->isVisiable() && first != nullptr && !first->getName().empty() &&
           first->playerId() != 0;
}
// The reward is no screen of its own but a direct child of the worship screen's target, so it is
// searched for there. A layer that is already closing is passed over: the phase that closes it is
// done once the closing has begun. Null also covers the worship screen being absent.
fightNS::RankWorshipRewardLayer* rewardLayer() {
    fightNS::RankWorshipMediator* screen = worship();
    auto* target = screen != nullptr ? static_cast<cocos2d::Node*>(screen->getTarget()) : nullptr;
    if (target == nullptr) return nullptr;
    for (cocos2d::Node* child : target->getChildren())
        if (auto* layer = dynamic_cast<fightNS::RankWorshipRewardLayer*>(child); layer != nullptr && !layer->isClosing()) return layer;
    return nullptr;
}
fightNS::CompetitionNotifyMediator* notice() {
    return dynamic_cast<fightNS::CompetitionNotifyMediator*>(
        town()->getMediator(fightNS::CompetitionNotifyMediator::kScreen, false));
}
fightNS::CompetitionDetailMediator* detail() {
    return dynamic_cast<fightNS::CompetitionDetailMediator*>(
        town()->getMediator(fightNS::CompetitionDetailMediator::kScreen, false));
}
fightNS::CompetitionRewardMediator* result() {
    return dynamic_cast<fightNS::CompetitionRewardMediator*>(
        town()->getMediator(fightNS::CompetitionRewardMediator::kScreen, false));
}
// Found by its bare screen id; the cast gives null if that id holds another type of screen.
fightNS::CommonRewardTipMediator* rewardPopup() {
    return dynamic_cast<fightNS::CommonRewardTipMediator*>(town()->getMediator(75, false));
}
// The flag lives in the player's data, so it can be asked with no competition screen open.
bool pending() { return fightNS::GameServerData::getInstance()->getPlayerMyself()->m_competitionOn; }
// The city's rising capacity figure (its screens 45 up and 46 down) plays over every screen
// for a few seconds, as after a re-login's refresh; a screen is pictured once it has gone.
bool capacityFigureShown() {
    for (unsigned screen : {45u, 46u}) {
        CMediator* figure = town()->getMediator(screen, false);
        if (figure != nullptr && figure->isVisiable()) return true;
    }
    return false;
}
// The notice is up and its challenger's details (257, answered by 258) are in.
bool noticeFilled() {
    // The notice may be up before its details are. The head being visible and the name not empty
    // tell that they have arrived, and the capacity figure must be gone so that it is not in the
    // picture.
    fightNS::CompetitionNotifyMediator* n = notice();
    return !capacityFigureShown() && n != nullptr && n->isVisiable() && n->head() != nullptr && n->head()->isVisible() &&
           n->nameLabel() != nullptr && !n->nameLabel()->getString().empty();
}
// The detail shows the challenger's side.
bool detailFilled() {
    fightNS::CompetitionDetailMediator* d = detail();
    cocos2d::Node* head = d != nullptr ? d->node("head2") : nullptr;
    // The notice has to be gone as well, so a detail that opened while the notice still stood does
    // not pass yet.
    return notice() == nullptr && d != nullptr && d->isVisiable() && head != nullptr && head->isVisible();
}
// The screen being visible does not settle it: its controller must also report that it holds a
// result, and the detail must have closed. The controller is asked for only when the screen
// exists.
bool resultShown() {
    fightNS::CompetitionRewardMediator* r = result();
    auto* control = r != nullptr ? static_cast<fightNS::CompetitionRewardController*>(r->getControler()) : nullptr;
    return detail() == nullptr && control != nullptr && control->isResult() && r->isVisiable();
}

// The server handle is copied into the closures, but the run is held by reference and must outlive
// the phases. The server is asked for the competition twice: the first time brings up the notice,
// the second time the result, once the detail is open. The claim is complete when the result is
// gone, the reward is visible and the player's pending flag is off, so a reward shown with the
// flag still set keeps the step waiting.
std::vector<PhasedRun::Phase> competitionPhases(const ServerNudge& server, PhasedRun& run) {
    return {{"the competition notice the server pushed (355), its challenger from the server (257, answered by 258)",
             [server] { return server.ask(ServerNudge::Ask::Competition); }, noticeFilled, 600, 30, "competition_notice.png", true},
            {"the competition's detail from the notice's face (358 sent), both sides shown, the notice gone",
             [&run] { return run.touch(notice()->getView()->getRegisterNodeByName("face"), "the notice's face"); },
             detailFilled, 600, 30, "competition_detail.png"},
            {"the competition running (355 again, taken three seconds before its end): the count ran out into the result",
             [server] { return server.ask(ServerNudge::Ask::Competition); }, resultShown, 900, 30, "competition_result.png", true,
             [] { return detail() != nullptr && detail()->isVisiable(); }},
            PhasedRun::sayingPurse(PhasedRun::notingPurse({"the result's reward claimed (360, answered by 361): the reward shown, the competition no longer pending",
             [&run] { return run.touch(result()->node("confirm"), "the result's confirm"); },
             [] { return result() == nullptr && rewardPopup() != nullptr && rewardPopup()->isVisiable() && !pending(); },
             600, 30, "competition_reward.png"}),
             [] { return pursecheck::rewardTipSays(rewardPopup()); }),
            PhasedRun::checkingPurse({"the city again, the reward closed by its button",
             [&run] { return run.touch(rewardPopup()->getView()->getRegisterNodeByName("sureBtn"), "the reward's close"); },
             [] { return rewardPopup() == nullptr; }, 120, 10, ""})};
}

// Needs a visible board that takes touches and has at least one row, so an empty leaderboard does
// not count as shown.
bool boardRows() {
    fightNS::RankMediator* screen = board();
    if (screen == nullptr) return false;
    auto* controller = screen != nullptr ? static_cast<fightNS::RankController*>(screen->getControler()) : nullptr;
    return screen->isVisiable() && controller != nullptr && controller->touchesEnabled() && controller->getRowCount() > 0;
}

}  // namespace

// Puts the common start first, then the competition, then the ranking steps. The ranking steps can
// follow either, since the competition ends in the city with its reward closed.
std::vector<PhasedRun::Phase> standingsPhases(const ServerNudge& server, PhasedRun& run) {
    std::vector<PhasedRun::Phase> phases{PhasedRun::cityAtRest(),
                                         PhasedRun::cityButtonPlaced("ranking button", kRankingFunction)};
    // Without a known server nothing could push the notice, so the competition is left out and the
    // ranking steps follow at once. The temporary list lives until the loop ends, which lets its
    // phases be moved out.
    if (server.known())
        for (auto& p : competitionPhases(server, run)) phases.push_back(std::move(p));
    std::vector<PhasedRun::Phase> rest{
            {"the city's ranking button shown (the button menu opened when it is there)",
             [&run] {
                 bool inMenu = false;
                 if (cityFunctionButton(kRankingFunction, inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: standings: the city has no ranking button\n");
                     return false;
                 }
                 // Three cases: a button outside the menu needs nothing opened, an open menu is
                 // left as it is, and a closed menu that holds the button is opened by a touch.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 // This call must come before the return, as it also sets inMenu, which the return
                 // reads.
                 cocos2d::Node* button = cityFunctionButton(kRankingFunction, inMenu);
                 return runscene::shown(button) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the worship screen from the city's ranking button, its champions from the server (654, answered by 655)",
             [&run] { return run.touch(rankingButton(), "the ranking button"); },
             championsShown, 600, 30, "worship.png"},
            PhasedRun::sayingPurse(PhasedRun::notingPurse({"the first champion worshipped (656, answered by 657): the reward shown, the slot cooling down",
             [&run] { return run.touch(worship()->slot(0)->node("mb"), "the first champion's worship"); },
             [] {
                 // The layer is tested first for a reason: it can be found only under an existing
                 // worship screen, so the second test may use that screen without a check of its
                 // own.
                 return rewardLayer() != nullptr &&
                        worship()->slot(0)->getWorshipState() == fightNS::WorshipStatu::kCooling;
             },
             600, 30, "worship_reward.png"}),
             [] {
                 // The diamonds won, and a month card's extra when it shows.
                 fightNS::RankWorshipRewardLayer* layer = rewardLayer();
                 // The extra counts as 0 when its label gives no amount: 50 with an extra of 20 is
                 // a gain of 70, and 50 without one stays 50.
                 return pursecheck::gain("diamonds", pursecheck::amountShown(layer->node("Lable7")) +
                                                         pursecheck::amountIn(layer->node("extraDiaNum")).value_or(0));
             }),
            PhasedRun::checkingPurse({"the worship screen again, the reward closed by its button",
             [&run] { return run.touch(rewardLayer()->node("certain"), "the reward's confirm"); },
             [] { return rewardLayer() == nullptr; }, 120, 30, ""}),
            {"the leaderboard from the first champion's ranking button, its rows from the server (137, answered by 138)",
             [&run] { return run.touch(worship()->slot(0)->node("l"), "the first champion's ranking button"); },
             boardRows, 600, 30, "leaderboard.png"},
            {"the worship screen again, the leaderboard closed by its return button",
             [&run] { return run.touch(board()->named("returnBtn"), "the leaderboard's return"); },
             [] { return board() == nullptr; }, 120, 10, ""},
            {"the city again, the worship screen closed by its return button",
             [&run] { return run.touch(worship()->node("closeBtn"), "the worship screen's return"); },
             [] { return worship() != nullptr && !worship()->isVisiable(); }, 120, 20, ""}};
    // The list is local and not used again, so its phases are moved rather than copied.
    for (auto& p : rest) phases.push_back(std::move(p));
    return phases;
}
