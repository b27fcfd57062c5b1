/*
 * Leads from the city through the activity hub, the gold activity and the boss helper choice into
 * a battle and out again, as an ordered list of steps. Most steps pair a touch, or a request to
 * the server, with a condition read back from the game's own screens and data. The finders at the
 * top look screens and nodes up afresh on each call, so the steps hold no screen pointer from one
 * frame to the next. Later steps lean on what earlier conditions proved, such as the hub being
 * open, so the order matters. The count of raid starts is shared between the action and the
 * condition of one step.
 */
#include "BossChallengeRun.h"

#include <memory>

#include "RunScene.h"
#include "HeroChallengeRun.h"
#include "TownScreensRun.h"
#include "comm/TEventHandle.h"
#include "core/GameSceneManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesIndex/ActivitiesIndexMVC.h"
#include "modules/tower/ui/activitiesIndex/ChallengeBossMVC.h"
#include "modules/tower/ui/bossHelper/ChallengeBossHelperMVC.h"
#include "modules/tower/ui/goldActivity/GoldActivityMVC.h"

namespace {

constexpr int kActivitiesFunction = 2;
// One numbering serves three places: the keys of the player's tries left, the tags on the hub's
// entries and the picked activity its controller reports.
constexpr int kGoldActivity = 1, kBossActivity = 4;
constexpr int kBossRaid = 4101;  // the sample's playable boss raid

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Gives null when there is no such mediator, when it is of another type and also when it exists
// but is hidden. A null therefore does not prove that the screen is closed, which is why the step
// closing the gold activity asks getMediator for 98 itself as well.
template <class Screen>
Screen* shownScreen(unsigned id) {
    auto* s = dynamic_cast<Screen*>(town()->getMediator(id, false));
    return s != nullptr && s->isVisiable() ? s : nullptr;
}
// Each id has to go with the type beside it: with a wrong pair the cast yields null and the screen
// looks closed for good.
fightNS::ActivitiesIndexMediator* hub() { return shownScreen<fightNS::ActivitiesIndexMediator>(28); }
fightNS::ChallengeBossMediator* bosses() { return shownScreen<fightNS::ChallengeBossMediator>(29); }
fightNS::GoldActivityMediator* goldActivity() { return shownScreen<fightNS::GoldActivityMediator>(98); }
fightNS::ChallengeBossHelperMediator* helpers() { return shownScreen<fightNS::ChallengeBossHelperMediator>(30); }

// Sets inMenu for the caller: when it comes back true, the button can be touched only while the
// city's button menu is open.
cocos2d::Node* activitiesButton(bool& inMenu) { return cityFunctionButton(kActivitiesFunction, inMenu); }

// The hub's entry background of the boss challenge.
cocos2d::Node* bossEntry() {
    fightNS::ActivitiesIndexMediator* s = hub();
    if (s == nullptr) return nullptr;
    for (int n = 1; n <= fightNS::ActivitiesIndexController::kEntries; ++n) {
        // The entries' nodes are named from 1 (sel1, sel2 and so on), and the boss entry is known
        // by its tag, so it may stand at any place in the list.
        cocos2d::Node* bg = s->node(("sel" + std::to_string(n)).c_str());
        // The visibility asked for is the parent's, because the background itself is hidden until
        // its entry is picked; testing the background would miss the entry just when it has to be
        // touched.
        if (bg != nullptr && bg->getTag() == kBossActivity && bg->getParent() != nullptr && bg->getParent()->isVisible()) return bg;
    }
    return nullptr;
}

// Null while the boss screen is not shown or no card carries the raid's tag, so the same call
// serves as the condition that the boss is listed and as the target of the touch.
cocos2d::Node* bossCard() {
    fightNS::ChallengeBossMediator* s = bosses();
    if (s == nullptr) return nullptr;
    for (cocos2d::Node* frame : s->controller()->cardFrames())
        if (frame->getTag() == kBossRaid) return frame;
    return nullptr;
}

// The robot's card: its helper id is the player's job.
cocos2d::Node* robotCard() {
    fightNS::ChallengeBossHelperMediator* s = helpers();
    if (s == nullptr) return nullptr;
    const uint64_t job = fightNS::GameServerData::getInstance()->getPlayerMyself()->getJob();
    for (int k = 0; k < fightNS::ChallengeBossHelperMediator::kCards; ++k) {
        fightNS::FriendHelperNode* card = s->card(k);
        // The search ends at the first missing card, so the cards have to be filled from index 0
        // without a gap for the robot's card to be found.
        if (card == nullptr) break;
        if (card->getFriendId() == job) return card->node("bg");
    }
    return nullptr;
}

// Counts the raid starts (77) the client hears while the step runs.
class StartCount {
public:
    // Listening lasts exactly as long as the object: the constructor registers the handle and the
    // destructor removes the same one. The handle is bound to this object's address, so the object
    // has to stay where it is and is shared by pointer.
    StartCount() { ServerTool::getInstance()->listenMsg(77, m_handle); }
    ~StartCount() { ServerTool::getInstance()->removeMsg(77, m_handle); }
    void onStart(TEvent*) { ++count; }
    int count = 0;

private:
    TEventHandle<StartCount> m_handle{this, &StartCount::onStart};
};

}  // namespace

// The lambdas copy server but refer to run, so run has to outlive the returned list.
std::vector<PhasedRun::Phase> bossChallengePhases(const ServerNudge& server, PhasedRun& run) {
    // Listens from here on, before a step has run, and goes on until the last copy of the raid
    // step's lambdas, which own it together, is destroyed.
    auto starts = std::make_shared<StartCount>();
    return {PhasedRun::cityAtRest(),
            {"the activities' tries from the game server (264)",
             [server] { return server.ask(ServerNudge::Ask::ActivityTries); },
             [] {
                 // The tries are pushed by the server some time after the request. A missing entry
                 // and a count of 0 are treated alike, and the step is met only once the boss has
                 // at least one try.
                 const auto& left = fightNS::GameServerData::getInstance()->getPlayerMyself()->m_activityEntriesLeft;
                 auto boss = left.find(kBossActivity);
                 return boss != left.end() && boss->second > 0;
             },
             300, 5, "", true},
            PhasedRun::cityButtonPlaced("activities button", kActivitiesFunction),
            {"the city's button menu open where the activities button stands",
             [&run] {
                 bool inMenu = false;
                 if (activitiesButton(inMenu) == nullptr) return false;
                 // hideBtn toggles the menu, so it is touched only when the button stands in the
                 // menu and the menu is still closed; a touch on an open menu would close it
                 // again.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 return runscene::shown(activitiesButton(inMenu)) && (!inMenu || cityButtonMenuOpen()) &&
                        fightNS::MainCityAniManager::getInstance()->getCurrentAniState() == 0;
             },
             300, 40, ""},
            {"the activity hub from the city's activities button, its boss entry listed",
             [&run] {
                 bool inMenu = false;
                 cocos2d::Node* button = activitiesButton(inMenu);
                 if (button == nullptr) return false;
                 // The touch point is worked out in the button's own space and then converted: for
                 // a button of 80 by 80 it is (25, 55), with y counting upwards.
                 const cocos2d::Size size = button->getContentSize();
                 // Left of and above its centre: the menu's toggle reaches over the button's middle.
                 run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2 - 15, size.height / 2 + 15)),
                             "the activities button");
                 return true;
             },
             [] { return bossEntry() != nullptr; },
             600, 30, "city_activity_hub.png"},
            {"the gold activity from the hub's enter button on its first entry, its raids from the game server (64, answered by 65)",
             [&run] {
                 // The enter button opens whichever entry is picked. Nothing here picks the gold
                 // activity, so the hub has to open with it picked, else the action reports
                 // failure instead of entering another screen.
                 if (hub() == nullptr || hub()->controller()->getPickedActivity() != kGoldActivity) return false;
                 return run.touch(hub()->node("enterBtn"), "the enter button");
             },
             [] {
                 fightNS::GoldActivityMediator* s = goldActivity();
                 // A visible screen is not enough: the raid count stays in the condition so that
                 // the server's answer has arrived, and frame1 so that a raid is drawn before the
                 // picture is taken.
                 return s != nullptr && s->controller()->getActivity() == kGoldActivity && s->controller()->getRaidCount() > 0 &&
                        runscene::shown(s->node("frame1"));
             },
             300, 30, "city_gold_activity.png"},
            {"the hub again, the gold activity closed by its return button",
             [&run] {
                 // The return button has no name of its own: its place in the layout.
                 run.touchAt(cocos2d::Vec2(910, 590), "the gold activity's return button");
                 // The touch goes to a fixed spot and looks for no node, so a miss shows only in
                 // the condition that follows.
                 return true;
             },
             [] { return goldActivity() == nullptr && town()->getMediator(98, false) == nullptr && bossEntry() != nullptr; },
             120, 10, ""},
            {"the boss entry picked",
             [&run] {
                 // The entry's background shows only while it is picked: the tap goes to its middle.
                 cocos2d::Node* bg = bossEntry();
                 if (bg == nullptr) return false;
                 const cocos2d::Size size = bg->getContentSize();
                 // The background's position is taken as its lower left corner, in its parent's
                 // space. At (100, 40) with a size of 200 by 120, the touch goes to (200, 100)
                 // there, converted to world coordinates.
                 run.touchAt(bg->getParent()->convertToWorldSpace(bg->getPosition() + cocos2d::Vec2(size.width / 2, size.height / 2)),
                             "the boss entry");
                 return true;
             },
             [] { return hub() != nullptr && hub()->controller()->getPickedActivity() == kBossActivity; },
             120, 10, ""},
            {"the boss challenge from the hub's enter button, its playable boss on a card",
             [&run] { return run.touch(hub()->node("enterBtn"), "the enter button"); },
             [] { return bossCard() != nullptr; },
             300, 30, "city_boss_challenge.png"},
            {"the playable boss picked",
             [&run] { return run.touch(bossCard(), "the boss card"); },
             [] { return bosses() != nullptr && bosses()->controller()->getPickedRaid() == kBossRaid; },
             120, 10, ""},
            {"the helper choice from the challenge button, its cards from the friend list and their cool-downs (274, 388)",
             [&run] { return run.touch(bosses()->node("challengeBtn"), "the challenge button"); },
             [] { return robotCard() != nullptr && helpers()->getRaidId() == kBossRaid; },
             600, 30, "city_boss_helper.png"},
            {"the helper list dragged to its last card, the robot's",
             [&run] {
                 // The finger moves up by 325, from y 170 to y 495, which pulls the list up and
                 // brings the cards below into view.
                 run.dragAt(cocos2d::Vec2(480, 170), cocos2d::Vec2(480, 495), "the helper list", 8);
                 return true;
             },
             [] {
                 cocos2d::Node* bg = robotCard();
                 if (bg == nullptr || bg->getParent() == nullptr) return false;
                 const float y = bg->getParent()->convertToWorldSpace(bg->getPosition()).y;
                 // Both bounds count: after too short a drag the card still lies below 155, after
                 // too long a one above 390. At 300 it passes, and the next step can touch it.
                 return y >= 155 && y <= 390;
             },
             300, 40, ""},
            {"the robot's card picked",
             [&run] {
                 cocos2d::Node* bg = robotCard();
                 if (bg == nullptr || bg->getParent() == nullptr) return false;
                 const cocos2d::Size size = bg->getContentSize();
                 run.touchAt(bg->getParent()->convertToWorldSpace(bg->getPosition() + cocos2d::Vec2(size.width / 2, size.height / 2)),
                             "the robot's card");
                 return true;
             },
             [] {
                 fightNS::ChallengeBossHelperMediator* s = helpers();
                 // The robot's helper id equals the player's job, the same match robotCard makes,
                 // so the selection is compared with the job and not with a card index.
                 return s != nullptr && s->controller()->getSelectedHelper() ==
                                            fightNS::GameServerData::getInstance()->getPlayerMyself()->getJob();
             },
             120, 10, ""},
            {"the boss raid started with the robot (51, answered by 52 and 77): the town left once for its battle",
             [&run, starts] {
                 // Counted from the touch on: the earlier steps' raids started too.
                 starts->count = 0;
                 return run.touch(helpers()->node("startBtn"), "the start button");
             },
             [starts] {
                 fightNS::GameServerData* data = fightNS::GameServerData::getInstance();
                 // The count has to be exactly 1. At 0 the raid has not started, and after a
                 // second start the condition can no longer be met, since the count is reset only
                 // by the action. The pause button is required as well because the next step
                 // touches it.
                 return starts->count == 1 && GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE &&
                        data->sceneLoaded && data->getPlayerMyself()->getSceneId() == kBossRaid &&
                        runscene::alive(runscene::hero()) && runscene::shownNamed("pauseBtn") != nullptr;
             },
             1200, 30, "boss_challenge_battle.png"},
            {"the battle's pause dialog",
             [&run] { return run.touch(runscene::shownNamed("pauseBtn"), "pauseBtn"); },
             [] { return runscene::shown(battlePauseQuit()); },
             120, 10, ""},
            {"the city again, the boss battle left by the pause dialog's quit (78, 79)",
             [&run] { return run.touch(battlePauseQuit(), "the pause dialog's quit"); },
             backInCity,
             1200, 60, ""}};
}
