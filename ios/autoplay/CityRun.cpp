#include "CityRun.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "BattleRun.h"
#include "PurseCheck.h"
#include "CharacterPanelRun.h"
#include "HenchmanDetailRun.h"
#include "HenchmenRun.h"
#include "HeroChallengeRun.h"
#include "OldHenchmenRun.h"
#include "WorkshopRun.h"
#include "GemsRun.h"
#include "ChatRun.h"
#include "CityNoticesRun.h"
#include "CityTourRun.h"
#include "CityWalkRun.h"
#include "DragonRun.h"
#include "FateStonesRun.h"
#include "GuildRun.h"
#include "FriendsRun.h"
#include "ActivitiesRun.h"
#include "CarnivalRun.h"
#include "DailyRewardsRun.h"
#include "MailRun.h"
#include "PetBossRun.h"
#include "PetsRun.h"
#include "StandingsRun.h"
#include "StoreRun.h"
#include "CityGiftsRun.h"
#include "TreasureHuntRun.h"
#include "TeamCopyRun.h"
#include "SkillsRun.h"
#include "WardrobeRun.h"
#include "WingsRun.h"
#include "TowerRun.h"
#include "ArenaRun.h"
#include "BossChallengeRun.h"
#include "DebtRun.h"
#include "RunScene.h"
#include "TownScreensRun.h"
#include "core/GameSceneManage.h"
#include "engine/FrameCapture.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/active/HongBaoMVC.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "inc/GUINode.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/LevelupUIMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityRedPoint.h"

namespace {

using Step = CityRun::Step;
using Shared = CityRun::Shared;
using MakeStep = std::optional<Step> (*)(Shared&);

// A step that is one run object's start, per-frame work, end and verdict.
template <class Run>
Step runStep(std::string name, std::shared_ptr<Run> run, std::string failure) {
    return Step{std::move(name),
                [run] { run->start(); },
                [run] { run->eachFrame(); },
                [run] { return run->finished(); },
                [run] { return run->succeeded(); },
                std::move(failure)};
}

// A second and a half of the main city, then its picture.
std::optional<Step> cityPicture(Shared& shared) {
    constexpr int kCityFrames = 90;
    auto frames = std::make_shared<int>(0);
    const std::string path = shared.settings.pictureDir + "/login_city.png";
    return Step{"city picture",
                [] {},
                [frames, path] {
                    if (++*frames != kCityFrames) return;
                    runscene::checkShownTexts(path, "login play");
                    if (cocos2d::FrameCapture::saveFrameToFile(path))
                        std::printf("game_client: login play: main city, pictured in %s\n", path.c_str());
                },
                [frames] { return *frames >= kCityFrames; },
                [] { return true; },
                "the main city was not pictured"};
}

// The city's screens toured (quests, guide, settings, feedback).
std::optional<Step> townScreens(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    shared.tour = std::make_shared<TownScreensRun>(shared.settings.pictureDir);
    const std::shared_ptr<TownScreensRun> tour = shared.tour;
    return Step{"town screens",
                [tour] { tour->start(); },
                [tour] { tour->eachFrame(); },
                [tour] { return tour->toured() || tour->finished(); },
                [tour] { return tour->toured(); },
                "the tour of the city's screens did not complete"};
}

// The chat window opened, a world line sent and answered, the other player's view opened from
// the answering line, both closed.
std::optional<Step> cityChat(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    // The sample data keeps the chat function closed: every city of the run shows its strip.
    fightNS::GameServerData::getInstance()->chatButtonAlways = true;
    auto run = std::make_shared<PhasedRun>("chat", shared.settings.pictureDir);
    run->setPhases(chatPhases(*run));
    return runStep("chat", run, "the chat window did not send a line and open the answering player's view");
}

// The mail box opened by the city's mail button, its reward mail taken, then closed.
std::optional<Step> cityMail(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("mail", shared.settings.pictureDir);
    run->setPhases(mailPhases(*run));
    return runStep("mail", run, "the mail box did not list both mails and take the reward mail");
}

// The friend list opened by the city's friend button, a friend's gift taken, then closed.
std::optional<Step> cityFriends(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("friends", shared.settings.pictureDir);
    run->setPhases(friendsPhases(*run));
    return runStep("friends", run, "the friend list did not list the friends and take a gift");
}

// The activity window opened by the city's notice button, one tab touched, then closed.
std::optional<Step> cityActivities(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("activities", shared.settings.pictureDir);
    run->setPhases(activitiesPhases(*run));
    return runStep("activities", run, "the notice button did not open the activity window with its tabs, or a tab did not show");
}

// The carnival opened by the city's carnival button, one free draw with its pool hit, then closed.
std::optional<Step> cityCarnival(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("carnival", shared.settings.pictureDir);
    run->setPhases(carnivalPhases(*run));
    return runStep("carnival", run, "the carnival button did not open the carnival, or its draw did not show");
}

// The pop-out menu opened by the package button, today signed in the calendar, then closed.
std::optional<Step> cityDailyRewards(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("daily rewards", shared.settings.pictureDir);
    run->setPhases(dailyRewardsPhases(*run));
    return runStep("daily rewards", run, "the package button's menu did not open the calendar, or today was not signed");
}

// The store opened by the city's shop button, a gold good bought, then closed.
std::optional<Step> cityStore(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("store", shared.settings.pictureDir);
    run->setPhases(storePhases(*run));
    return runStep("store", run, "the shop button did not open the store with the server's goods, or a gold good was not bought");
}

// The first-recharge gift opened by the city's first-recharge button, pictured, and closed.
std::optional<Step> cityFirstRecharge(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("first recharge", shared.settings.pictureDir);
    run->setPhases(firstRechargePhases(*run));
    return runStep("first recharge", run, "the first-recharge button did not open the gift with its rewards, or its close did not close it");
}

// The level rewards opened by the interface's level-package button, pictured, and closed.
std::optional<Step> cityLevelRewards(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("level rewards", shared.settings.pictureDir);
    run->setPhases(levelRewardPhases(*run));
    return runStep("level rewards", run, "the level-package button did not open the next package with its reward, or its close did not close it");
}

// The lottery opened by the city's treasure-hunt button, a five-prize draw revealed with its
// henchman, drawn again, then closed.
std::optional<Step> cityTreasureHunt(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("treasure hunt", shared.settings.pictureDir);
    run->setPhases(treasureHuntPhases(*run));
    return runStep("treasure hunt", run,
                   "the treasure-hunt button did not open the lottery, or its five-prize draw was not revealed to its end");
}

// The boss challenge from the city's activities button through the hub and the helper choice,
// its battle entered and left for the city.
std::optional<Step> cityBossChallenge(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    const ServerNudge server(shared.settings.serverPid);
    auto run = std::make_shared<PhasedRun>("boss challenge", shared.settings.pictureDir);
    run->setPhases(bossChallengePhases(server, *run));
    return runStep("boss challenge", run,
                   "the activities button did not open the hub, or its boss entry did not open the boss challenge, or the "
                   "helper choice did not start the boss raid and lead to its battle and back");
}

// The town's other players pictured, then the hero walked by the joystick to the right
// portal, and the raid map pictured.
std::optional<Step> cityWalk(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    const auto walk = std::make_shared<CityWalkRun>(shared.settings.pictureDir);
    return runStep("city walk", walk,
                   "the city's other players and the walk to the raid map were not pictured");
}

// A step of the city tour's buttons: one part of CityTourRun.
std::optional<Step> tourPart(Shared& shared, CityTourRun::Part part, const char* name, const char* failure) {
    if (!shared.settings.cityTour) return std::nullopt;
    const auto run = std::make_shared<CityTourRun>(part, shared.settings.pictureDir);
    return runStep(name, run, failure);
}

// The quest tracker pressed: the hero walks to the main quest's character, pictured there.
std::optional<Step> questWalk(Shared& shared) {
    return tourPart(shared, CityTourRun::Part::QuestWalk, "quest tracker walk",
                    "the quest tracker did not walk the hero to its quest's character");
}

// The panel's left arrow pressed: the VIP screen on its privileges view, pictured.
std::optional<Step> leftArrow(Shared& shared) {
    return tourPart(shared, CityTourRun::Part::LeftArrow, "left arrow", "the panel's left arrow did not open the VIP screen");
}

// The world map from the city's left border: to the second city and back.
std::optional<Step> worldMap(Shared& shared) {
    return tourPart(shared, CityTourRun::Part::WorldMap, "world map",
                    "the world map did not take the hero to the second city and back");
}

// The world boss's waiting city entered over the game server, its countdown, and left.
std::optional<Step> waitingCity(Shared& shared) {
    return tourPart(shared, CityTourRun::Part::WaitingCity, "waiting city",
                    "the waiting city was not entered, counted down and left");
}

// The hero challenge from the quest screen's daily row, its first mission's stage started
// and left for the city.
std::optional<Step> heroChallenge(Shared& shared) {
    if (!shared.settings.cityTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("hero challenge", shared.settings.pictureDir);
    run->setPhases(heroChallengePhases(*run));
    return runStep("hero challenge", run,
                   "the quest screen's daily row did not open the hero challenge on the server's record, or its first "
                   "mission's stage did not start and lead back to the city");
}

// The sample elite stage played from the city, won, its reward shown, the next stage's detail
// opened from the result and the city back.
std::optional<Step> battle(Shared& shared) {
    const std::string& picture = shared.settings.battlePicture;
    if (picture.empty()) return std::nullopt;
    // "a/battle.png" gives "a/battle_result.png".
    const size_t slash = picture.find_last_of('/');
    const size_t dot = picture.find_last_of('.');
    const bool suffixed = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    shared.battle = std::make_shared<BattleRun>(picture, (suffixed ? picture.substr(0, dot) : picture) + "_result.png");
    const std::shared_ptr<BattleRun> run = shared.battle;
    return runStep("battle", run,
                   "the stage was not won, its reward shown, the next stage opened and the city back");
}

// Back to the city if elsewhere, then the log out from the settings; the run's last step.
std::optional<Step> logOut(Shared& shared) {
    if (!shared.tour) return std::nullopt;
    const std::shared_ptr<TownScreensRun> tour = shared.tour;
    return Step{"log out",
                [tour] { tour->logOut(); },
                [tour] { tour->eachFrame(); },
                [tour] { return tour->finished(); },
                [tour] { return tour->succeeded(); },
                "the log out from the city did not complete"};
}

// ---------------------------------------------------------------- the server's pushes

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

fightNS::MainCityUIMediator* cityInterface() {
    return dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
}

// A step of phases over the server's pushes; nothing without the server's process.
std::optional<Step> phased(Shared& shared, const char* name, const char* failure,
                           std::vector<PhasedRun::Phase> (*phases)(const ServerNudge&, PhasedRun&)) {
    if (shared.settings.serverPid <= 0) return std::nullopt;
    const ServerNudge server(shared.settings.serverPid);
    auto run = std::make_shared<PhasedRun>("city notices", shared.settings.pictureDir);
    // The phases touch through the run that holds them.
    run->setPhases(phases(server, *run));
    return runStep(name, run, failure);
}

// Lit as the interface lights a red point.
bool lit(cocos2d::Node* node) { return node != nullptr && runscene::shown(node) && node->getOpacity() == 255; }

// The server's red-point list (the package's type 0, the mail's 3 and the draw's 21): the
// three types set, the mail's point lit, and the package's and the draw's where the city
// placed those buttons.
std::vector<PhasedRun::Phase> redPointPhases(const ServerNudge& server, PhasedRun&) {
    return {{"the red points the server pushed",
             [server] { return server.ask(ServerNudge::Ask::RedPoints); },
             [] {
                 fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
                 fightNS::MainCityUIMediator* city = cityInterface();
                 fightNS::MainCityUIController* controls = city ? city->getMainCityControl() : nullptr;
                 fightNS::MainCityRedPoint* red = controls ? controls->getRedPoints() : nullptr;
                 if (red == nullptr) return false;
                 for (int type : {0, 3, 21})
                     if (!me->checkRedPointType(type)) return false;
                 // The package and the draw only where the city placed their buttons.
                 for (int function : {17, 19})
                     if (red->redNodeOf(function, 1) != nullptr && !lit(red->redNodeOf(function, 1))) return false;
                 return lit(red->nodeIn(1, "Email_red"));
             },
             300, 10, "city_red_points.png", true}};
}

std::optional<Step> cityRedPoints(Shared& shared) {
    return phased(shared, "red points", "the red points the server pushed did not light the city's buttons",
                  redPointPhases);
}

// The texts of the notice strip's labels, one after the other.
std::string stripText(cocos2d::Node* strip) {
    std::string text;
    if (strip == nullptr) return text;
    for (cocos2d::Node* label : strip->getChildren()) text += runscene::labelText(label);
    return text;
}

// The server's scrolling notice (row 1802 with "Ragnar") on the city's strip, pictured while
// it scrolls.
std::vector<PhasedRun::Phase> noticePhases(const ServerNudge& server, PhasedRun&) {
    return {{"the scrolling notice the server pushed",
             [server] { return server.ask(ServerNudge::Ask::ScrollingNotice); },
             [] {
                 fightNS::MainCityUIMediator* city = cityInterface();
                 cocos2d::Node* band = city ? city->node("ad_container") : nullptr;
                 return band != nullptr && runscene::shown(band) &&
                        stripText(city->node("ad")).find("Ragnar") != std::string::npos;
             },
             300, 90, "city_scroll_notice_run.png", true}};
}

std::optional<Step> cityScrollingNotice(Shared& shared) {
    return phased(shared, "scrolling notice", "the server's scrolling notice did not run on the city's strip",
                  noticePhases);
}

fightNS::LevelupUIMediator* levelUpWindow() {
    return dynamic_cast<fightNS::LevelupUIMediator*>(town()->getMediator(fightNS::LevelupUIMediator::kScreen, false));
}

// The server's level-up: the effect on the hero, then the level-up window with its stars once
// its opening has played; a tap closes it.
std::vector<PhasedRun::Phase> levelUpPhases(const ServerNudge& server, PhasedRun& run) {
    return {{"the level-up window after the server's level-up",
             [server] { return server.ask(ServerNudge::Ask::LevelUp); },
             [] {
                 fightNS::LevelupUIMediator* window = levelUpWindow();
                 GUILayer* view = window ? window->getView() : nullptr;
                 return view != nullptr && runscene::shown(view->getRegisterNodeByName("xingxing"));
             },
             900, 20, "city_level_up.png", true},
            {"the city after the level-up window closed",
             [&run] {
                 fightNS::LevelupUIMediator* window = levelUpWindow();
                 return window != nullptr && run.touch(window->getView(), "the level-up window");
             },
             [] { return levelUpWindow() == nullptr || !levelUpWindow()->isVisiable(); },
             120, 10, ""}};
}

constexpr const char* kLevelUpStep = "level-up";

std::optional<Step> cityLevelUp(Shared& shared) {
    return phased(shared, kLevelUpStep, "the server's level-up did not show its window in the city, or it did not close",
                  levelUpPhases);
}

fightNS::HongBaoMediator* redPacketBar() {
    return dynamic_cast<fightNS::HongBaoMediator*>(town()->getMediator(fightNS::HongBaoMediator::kTownScreen, false));
}
fightNS::GetHongBaoMediator* redPacketResult() {
    return dynamic_cast<fightNS::GetHongBaoMediator*>(
        town()->getMediator(fightNS::GetHongBaoMediator::kTownScreen, false));
}

// The server's red packet scrolls on the city's bar; its grab button is touched and the points
// won are pictured; a touch closes them.
std::vector<PhasedRun::Phase> redPacketPhases(const ServerNudge& server, PhasedRun& run) {
    PhasedRun::Phase grab{"the points won by the grab",
                          [&run] {
                              fightNS::HongBaoMediator* bar = redPacketBar();
                              return bar != nullptr && run.touch(bar->node("hongbaoBtn"), "the red packet's grab button");
                          },
                          [] {
                              fightNS::GetHongBaoMediator* result = redPacketResult();
                              return result != nullptr && runscene::shown(result->node("gongxi"));
                          },
                          300, 40, "city_red_packet.png"};
    // A drop reports the grab failed, and the bar scrolls away during a long re-login: the
    // packet is asked of the server again and grabbed anew, as a player would.
    grab.againFromAfterRelogin = 0;
    const auto barShown = [] {
        fightNS::HongBaoMediator* bar = redPacketBar();
        return bar != nullptr && bar->isVisiable() && runscene::shown(bar->node("hongbaoBtn"));
    };
    // Played again after a re-login, a packet still on the bar is grabbed rather than a second
    // one asked for.
    return {{"the red packet the server pushed",
             [server, barShown] { return barShown() || server.ask(ServerNudge::Ask::RedPacket); },
             barShown,
             300, 10, "", true},
            grab,
            {"the city after the points closed",
             [&run] {
                 fightNS::GetHongBaoMediator* result = redPacketResult();
                 return result != nullptr && run.touch(result->node("gongxi"), "the points won");
             },
             [] { return redPacketResult() == nullptr; },
             120, 10, ""}};
}

std::optional<Step> cityRedPacket(Shared& shared) {
    return phased(shared, "red packet", "the server's red packet did not show on the city's bar, or its grab did not show the points won",
                  redPacketPhases);
}

constexpr unsigned kReconnectDialog = 160, kConnecting = 67;

// The link dropped by the server: the city's reconnect dialog, pictured; its confirm touched;
// the re-login (308) ends with the city standing again, neither the dialog nor the connecting
// screen left, pictured.
std::vector<PhasedRun::Phase> reconnectPhases(const ServerNudge& server, PhasedRun& run) {
    auto relogins = std::make_shared<std::unique_ptr<ReloginCount>>();
    auto dialogView = [] {
        auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(kReconnectDialog, false));
        return dialog != nullptr ? dialog->getView() : nullptr;
    };
    return {{"the reconnect dialog after the server dropped the link",
             [server, relogins] {
                 *relogins = std::make_unique<ReloginCount>();
                 return server.ask(ServerNudge::Ask::CloseLink);
             },
             [dialogView] { return dialogView() != nullptr && runscene::shown(dialogView()); },
             600, 10, "city_reconnect_dialog.png"},
            {"the city again after the reconnect",
             [&run, dialogView] {
                 // Confirmed already when the player's stand-in was quicker.
                 GUILayer* view = dialogView();
                 return view == nullptr || run.touch(view->getRegisterNodeByName("sureBtn"), "sureBtn");
             },
             [relogins] {
                 return *relogins && (*relogins)->count() >= 1 &&
                        GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER && cityInterface() != nullptr &&
                        town()->getMediator(kReconnectDialog, false) == nullptr &&
                        town()->getMediator(kConnecting, false) == nullptr;
             },
             900, 30, "city_reconnected.png"}};
}

std::optional<Step> cityReconnect(Shared& shared) {
    std::optional<Step> step =
        phased(shared, "reconnect", "the dropped link did not come back through the city's reconnect dialog", reconnectPhases);
    if (step) step->throughRelogin = true;
    return step;
}

// ---------------------------------------------------------------- the city guide

constexpr unsigned kRoleScreen = 2;
constexpr int kCityGuide = 2;

fightNS::GuideLayer* guideMask() {
    fightNS::MainCityUIMediator* city = cityInterface();
    return city != nullptr ? city->guides().layer : nullptr;
}

// The guide of main quest 1002 waiting: the round mask over the bag button, pictured; a touch
// in its hole presses the bag (the role screen opens), the mask goes and the guide is saved
// (192); the city without the mask pictured; the character panel closed by its close, which
// shows the city again; the menu the guide closed opened again by its toggle.
std::vector<PhasedRun::Phase> guidePhases(PhasedRun& run) {
    return {{"the city guide's round mask over the bag button",
             [] { return true; },
             [] {
                 fightNS::GuideLayer* mask = guideMask();
                 return mask != nullptr && runscene::shown(mask) && cityInterface()->getButtonMenu() != nullptr &&
                        cityInterface()->getButtonMenu()->getRegisterNodeByName("button111") != nullptr;
             },
             900, 20, "city_guide_mask.png"},
            {"the city without the guide's mask after the bag was pressed through it",
             [&run] {
                 fightNS::GuideLayer* mask = guideMask();
                 cocos2d::Node* bag = cityInterface()->getButtonMenu()->getRegisterNodeByName("button111");
                 const cocos2d::Vec2 corner = bag->convertToWorldSpace(cocos2d::Vec2::ZERO);
                 if (mask->getObRect().origin.distance(corner) > 1.0f) {
                     std::fprintf(stderr, "game_client: city guide: the mask's hole is not on the bag button\n");
                     return false;
                 }
                 // Left of and above the hole's centre: the menu's toggle has its corner there.
                 run.touchAt(mask->getCentre() + cocos2d::Vec2(-15, 15), "the guide's hole");
                 return true;
             },
             [] {
                 return guideMask() == nullptr && town()->getMediator(kRoleScreen, false) != nullptr &&
                        fightNS::NewBieManager::getInstance()->isGuideFinished(kCityGuide) != 0 &&
                        !fightNS::NewBieManager::getInstance()->isAIRun();
             },
             300, 10, ""},
            {"the city after the guide, the character panel closed by its close",
             [&run] {
                 auto* panel = dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(kRoleScreen, false));
                 return panel != nullptr && run.touch(panel->node("close"), "the character panel's close");
             },
             [] {
                 CMediator* panel = town()->getMediator(kRoleScreen, false);
                 return panel != nullptr && !panel->isVisiable() && guideMask() == nullptr &&
                        runscene::shownNamed("hideBtn") != nullptr;
             },
             60, 10, "city_guide_done.png"},
            {"the city's menu open again by its toggle (the guide had closed it)",
             [&run] {
                 fightNS::MainCityUIController* controls = cityInterface()->getMainCityControl();
                 return controls->isButtonPanelOpen() ||
                        run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 return cityInterface()->getMainCityControl()->isButtonPanelOpen() &&
                        fightNS::MainCityAniManager::getInstance()->getCurrentAniState() == 0;
             },
             120, 10, ""}};
}

std::optional<Step> cityGuide(Shared& shared) {
    if (!shared.settings.cityGuide) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("city guide", shared.settings.pictureDir);
    run->setPhases(guidePhases(*run));
    return runStep("city guide", run,
                   "the city guide did not mask the bag button, take the touch through its hole and end saved");
}

// The character panel's bag, inherit tip and attribute page, with the town tour.
std::optional<Step> characterPanel(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("character panel", shared.settings.pictureDir);
    run->setPhases(characterPanelPhases(*run));
    return runStep("character panel", run,
                   "the bag did not lead through the inherit tip to the weapon worn, or the attribute page did not show");
}

// The recommendation the server's better-equipment notice brings up, with the town tour.
std::optional<Step> equipRecommendation(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    return phased(shared, "equipment recommendation",
                  "the server's better-equipment notice did not bring up the recommendation, or its close did not take it off",
                  recommendationPhases);
}

// The equipment workshop from the city's strengthen button, with the town tour.
std::optional<Step> workshopStep(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("workshop", shared.settings.pictureDir);
    run->setPhases(workshopPhases(*run));
    return runStep("workshop", run,
                   "the strengthen button did not open the workshop on the worn weapon, or its close did not take it off");
}

// The gem panel from the character panel, a hole opened with bought dust, with the town tour.
std::optional<Step> cityGems(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("gems", shared.settings.pictureDir);
    run->setPhases(gemsPhases(*run));
    return runStep("gems", run, "the gem button did not open the gem panel, or its hole was not opened with bought dust");
}

// The henchmen's formation list from the city's button, with the town tour.
std::optional<Step> cityHenchmen(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("henchmen", shared.settings.pictureDir);
    run->setPhases(henchmenPhases(*run));
    return runStep("henchmen", run, "the henchman button did not open the formation list with the served henchmen placed");
}

// A henchman levelled up by swallowing two others, with the town tour.
std::optional<Step> cityHenchmanLevelUp(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("henchman level-up", shared.settings.pictureDir);
    run->setPhases(henchmanLevelUpPhases(*run));
    return runStep("henchman level-up", run, "the level-up did not swallow two henchmen picked in the swallow bag");
}

// The skill screen from the city's skill button and one upgrade, with the town tour.
std::optional<Step> citySkills(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("skills", shared.settings.pictureDir);
    run->setPhases(skillsPhases(*run));
    return runStep("skills", run, "the skill button did not open the skill screen, or the upgrade did not show");
}

// The wing list from the character panel: the activation wing bought and worn, with the town tour.
std::optional<Step> cityWings(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("wings", shared.settings.pictureDir);
    run->setPhases(wingsPhases(*run));
    return runStep("wings", run, "the panel's wing cell did not open the wing list, or the activated wing was not worn in the city");
}

// The wardrobe over the character panel: the served robe worn, with the town tour.
std::optional<Step> cityWardrobe(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("wardrobe", shared.settings.pictureDir);
    run->setPhases(wardrobePhases(*run));
    return runStep("wardrobe", run, "the wardrobe did not show the served robe, or wearing it did not dress the city's hero");
}

// The first-generation henchmen from the get-stronger guide, with the town tour.
std::optional<Step> cityOldHenchmen(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("old henchmen", shared.settings.pictureDir);
    run->setPhases(oldHenchmenPhases(*run));
    return runStep("old henchmen", run,
                   "the guide's henchman way did not open the henchmen main screen with the served bag, or the line-up was not saved");
}

// The first-generation henchman detail from a card of the henchmen main screen, a potion
// used, with the town tour.
std::optional<Step> cityHenchmanDetail(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("henchman detail", shared.settings.pictureDir);
    run->setPhases(henchmanDetailPhases(*run));
    return runStep("henchman detail", run,
                   "a card of the henchmen main screen did not open the served henchman's detail, or its potion was not used "
                   "on the server's yes");
}

// The guild made through the entry screen, with the town tour.
std::optional<Step> cityGuild(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("guild", shared.settings.pictureDir);
    run->setPhases(guildPhases(*run));
    return runStep("guild", run, "the guild button did not lead through the entry screen to a guild created");
}

// The guild boss's places, chapters and storage from the guild, with the town tour.
std::optional<Step> cityGuildBoss(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("guild boss", shared.settings.pictureDir);
    run->setPhases(guildBossPhases(*run));
    return runStep("guild boss", run, "the guild's hall did not lead through a boss place to its chapters and the storage");
}

// The debt collection from the PvP menu's escort entry, over the guild made before, with the
// town tour.
std::optional<Step> cityDebt(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("debt collection", shared.settings.pictureDir);
    run->setPhases(debtPhases(*run));
    return runStep("debt collection", run,
                   "the escort entry did not open the debt collection over its walking henchmen, or a henchman's tap did not "
                   "open its target panel, or they did not close");
}

// The fate-stone hunt from the city's hunting button, with the town tour.
std::optional<Step> cityFateStones(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("fate stones", shared.settings.pictureDir);
    run->setPhases(fateStonePhases(*run));
    return runStep("fate stones", run, "the hunting button did not open the hunting screen, hunt and pick up a stone");
}

// The dragon pattern from the city's dragon button, one point lit, with the town tour.
std::optional<Step> cityDragon(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("dragon pattern", shared.settings.pictureDir);
    run->setPhases(dragonPhases(*run));
    return runStep("dragon pattern", run, "the dragon button did not open the dragon pattern, or its first point was not lit");
}

// The pet window and its bag from the city's pet button, with the town tour.
std::optional<Step> cityPets(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("pets", shared.settings.pictureDir);
    run->setPhases(petPhases(*run));
    return runStep("pets", run, "the pet button did not open the pet window with the served pets, or its bag with the pieces");
}

// The team copy from the quest screen's daily row: a room the server's member fills, its
// battle and back, with the town tour.
std::optional<Step> cityTeamCopy(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("team copy", shared.settings.pictureDir);
    run->setPhases(teamCopyPhases(*run));
    return runStep("team copy", run,
                   "the team copy's daily row did not open the team copy screen, or its room did not fill, start and lead to "
                   "the battle and back");
}

// The pet boss from the pet window's second tab, fought and its reward claimed, with the town tour.
std::optional<Step> cityPetBoss(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("pet boss", shared.settings.pictureDir);
    run->setPhases(petBossPhases(*run));
    return runStep("pet boss", run,
                   "the pet window's second tab did not show the served boss, or its fight did not reach the result, or the beaten "
                   "boss's reward was not claimed");
}

std::optional<Step> cityTower(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("tower", shared.settings.pictureDir);
    run->setPhases(towerPhases(*run));
    return runStep("tower", run, "the tower button did not open the tower ranking with its rows, or it did not close");
}

// The arena from the city's PvP menu, one challenge fought and the arena again in the battle
// scene, with the town tour.
std::optional<Step> cityArena(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    auto run = std::make_shared<PhasedRun>("arena", shared.settings.pictureDir);
    run->setPhases(arenaPhases(*run));
    return runStep("arena", run,
                   "the PvP menu did not open the arena with its opponents, or the challenge's fight did not lead back to the "
                   "arena and the city");
}

// The competition the server pushes, answered and claimed, then the worship screen and the
// leaderboard from the city's ranking button, with the town tour.
std::optional<Step> cityStandings(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    const ServerNudge server(shared.settings.serverPid);
    auto run = std::make_shared<PhasedRun>("standings", shared.settings.pictureDir);
    run->setPhases(standingsPhases(server, *run));
    return runStep("standings", run,
                   "the competition was not answered and claimed, or the ranking button did not open the worship screen on its "
                   "champions, or its leaderboard did not show");
}

// The city's steps, in the order they run.
constexpr MakeStep kCitySteps[] = {
    cityGuide,  // first: its mask holds every other touch
    cityPicture,
    cityRedPoints,
    cityScrollingNotice,
    cityLevelUp,
    cityRedPacket,
    cityReconnect,
    townScreens,
    characterPanel,
    equipRecommendation,
    workshopStep,
    cityGems,
    cityHenchmen,
    cityHenchmanLevelUp,
    citySkills,
    cityWings,
    cityWardrobe,
    cityOldHenchmen,
    cityHenchmanDetail,
    cityGuild,
    cityGuildBoss,
    cityDebt,
    cityFateStones,
    cityDragon,
    cityPets,
    cityPetBoss,
    cityTeamCopy,
    questWalk,
    leftArrow,
    worldMap,
    waitingCity,
    heroChallenge,
    cityChat,
    cityMail,
    cityFriends,
    cityActivities,
    cityCarnival,
    cityDailyRewards,
    cityStore,
    cityFirstRecharge,
    cityLevelRewards,
    cityTreasureHunt,
    cityBossChallenge,
    cityWalk,
    cityTower,
    cityArena,
    cityStandings,  // the last before the battle leaves the city
    battle,
    logOut,  // last
};

// The town is built and its interface stands with its buttons laid out.
bool cityBuilt() {
    return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER &&
           fightNS::GameServerData::getInstance()->sceneLoaded && cityInterface() != nullptr;
}

}  // namespace

CityRun::CityRun(CityRunSettings settings) : m_shared(std::make_shared<Shared>()) {
    pursecheck::forgetMismatches();
    m_shared->settings = std::move(settings);
    for (MakeStep make : kCitySteps)
        if (std::optional<Step> step = make(*m_shared)) {
            m_steps.push_back(std::move(*step));
            m_makers.push_back(make);
        }
}

CityRun::CityRun(std::vector<Step> steps) : m_steps(std::move(steps)) { pursecheck::forgetMismatches(); }

CityRun::~CityRun() {
    // The drivers stop listening before the shared settings go.
    m_steps.clear();
}

void CityRun::eachFrame(bool mayStart, bool reloginOverdue) {
    if (finished()) return;
    Step& step = m_steps[m_current];
    if (!m_running) {
        if (!mayStart) return;
        if (m_awaitCity && !cityBuilt()) return;
        m_awaitCity = false;
        m_running = true;
        std::printf("game_client: city step %zu of %zu: %s\n", m_current + 1, m_steps.size(), step.name.c_str());
        step.start();
    }
    if (!step.throughRelogin && !reloginOverdue && runscene::reloggingIn()) return;
    if (levelUpWindowHolds(step)) return;
    step.eachFrame();
    if (!step.finished()) return;
    m_running = false;
    if (!step.succeeded()) {
        m_failed = true;
        return;
    }
    ++m_current;
}

void CityRun::restartCurrent() {
    if (finished()) return;
    m_running = false;
    m_awaitCity = true;
    if (m_current >= m_makers.size()) return;
    if (std::optional<Step> step = m_makers[m_current](*m_shared)) m_steps[m_current] = std::move(*step);
}

bool CityRun::levelUpWindowHolds(const Step& step) {
    fightNS::LevelupUIMediator* window = step.name == kLevelUpStep ? nullptr : levelUpWindow();
    if (window == nullptr || !window->isVisiable()) {
        m_levelUpTapped = false;
        return false;
    }
    // Its stars show once its opening has played; a tap before then is not taken.
    GUILayer* view = window->getView();
    if (!m_levelUpTapped && view != nullptr && runscene::shown(view->getRegisterNodeByName("xingxing")))
        m_levelUpTapped = runscene::touch(m_touches, view, "a level-up window a reward earned", "city");
    return true;
}

bool CityRun::finished() const { return m_failed || m_current >= m_steps.size(); }

bool CityRun::succeeded() const {
    if (!m_failed && m_current >= m_steps.size()) {
        for (const std::string& what : pursecheck::mismatches())
            std::fprintf(stderr, "game_client: the purse check failed at %s\n", what.c_str());
        return pursecheck::mismatches().empty();
    }
    if (m_current < m_steps.size())
        std::fprintf(stderr, "game_client: city step %s: %s\n", m_steps[m_current].name.c_str(),
                     m_steps[m_current].failure.c_str());
    return false;
}

std::vector<std::string> CityRun::names() const {
    std::vector<std::string> out;
    for (const Step& step : m_steps) out.push_back(step.name);
    return out;
}
