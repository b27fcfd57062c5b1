/*
 * Builds the list of phases that PhasedRun works through for the treasure hunt: open the lottery
 * from the city, draw five prizes, follow the reveal past the henchman, draw again from the result
 * and close both screens. Phases pair an action, mostly a touch, with a condition that says when
 * the game has got there. The conditions read the live mediators and RewardManager afresh, so
 * nothing from a closed screen is kept. The one state shared between phases is the count of draw
 * answers, which tells the second result from the first.
 */
#include "TreasureHuntRun.h"

#include <cstdio>
#include <memory>

#include "RunScene.h"
#include "comm/TEventHandle.h"
#include "game/ServerTool.h"
#include "TownScreensRun.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailController.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"
#include "modules/tower/ui/randomAward/RewardManager.h"

namespace {

constexpr int kHuntFunction = 19;
constexpr unsigned kHenchmanDisplay = 89;
// Counted from 0, so the henchman is the third prize of the reveal and slot 3 holds the fourth.
constexpr int kHenchmanPlace = 2;
constexpr int kDrawn = 246;

// Counts the draw answers while it stands: the second draw's result is the one after the first's,
// where a drop that lost the again tap's request leaves the first's result standing.
class DrawAnswers {
public:
    // The handle points to this object, so copying is ruled out and the destructor has to
    // unregister it before the object goes.
    DrawAnswers() { ServerTool::getInstance()->listenMsg(kDrawn, m_handle); }
    ~DrawAnswers() { ServerTool::getInstance()->removeMsg(kDrawn, m_handle); }
    DrawAnswers(const DrawAnswers&) = delete;
    DrawAnswers& operator=(const DrawAnswers&) = delete;
    int count() const { return m_count; }

private:
    void onDrawn(TEvent*) { ++m_count; }
    int m_count = 0;
    TEventHandle<DrawAnswers> m_handle{this, &DrawAnswers::onDrawn};
};

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

cocos2d::Node* huntButton(bool& inMenu) { return cityFunctionButton(kHuntFunction, inMenu); }

fightNS::RandomAwardMediator* lottery() {
    return dynamic_cast<fightNS::RandomAwardMediator*>(town()->getMediator(fightNS::RandomAwardMediator::kTownScreen, false));
}
fightNS::RandomAwardDetailMediator* result() {
    return dynamic_cast<fightNS::RandomAwardDetailMediator*>(
        town()->getMediator(fightNS::RandomAwardDetailMediator::kTownScreen, false));
}
// Null once the result screen is closed, so conditions can ask on any frame without checking the
// screen first.
fightNS::RandomAwardDetailController* resultController() {
    fightNS::RandomAwardDetailMediator* r = result();
    return r != nullptr ? r->getRandomAwardDetailController() : nullptr;
}
bool henchmanShown() {
    CMediator* display = town()->getMediator(kHenchmanDisplay, false);
    return display != nullptr && display->isVisiable();
}

// The lottery stands with the server's state: the full lucky value makes the five free.
bool lotteryReady() {
    // The lucky value and the visible free_node are both required, so a lottery that is open but
    // does not yet show the free draw is not taken as ready.
    fightNS::RandomAwardMediator* l = lottery();
    if (l == nullptr || !l->isVisiable() || l->getLuckyValue() < 100 || !runscene::shown(l->node("free_node"))) return false;
    std::printf("game_client: treasure hunt: the lottery shows lucky %d, the five-prize draw free\n", l->getLuckyValue());
    return true;
}

// The reveal has reached the henchman: its display is up, or has already ended by itself.
bool atTheHenchman() {
    fightNS::RewardManager* reveal = fightNS::RewardManager::getInstance();
    if (result() == nullptr || reveal->getIndex() < kHenchmanPlace) return false;
    // The second half covers a display that ended between two looks: with the index already at 3,
    // waiting for it to be visible would never succeed.
    return (reveal->isPaused() && henchmanShown()) || reveal->getIndex() > kHenchmanPlace;
}

// The reveal has gone past the henchman, the fourth prize on its way.
bool pastTheHenchman() {
    fightNS::RewardManager* reveal = fightNS::RewardManager::getInstance();
    // Asks for slot 3 to be filled as well as for the display to be gone, since the display is
    // also absent before the henchman is reached. A guide that is ready means the reveal is over,
    // so this holds only while it still runs.
    return !henchmanShown() && reveal->getSlot(kHenchmanPlace + 1) != nullptr && resultController() != nullptr &&
           !resultController()->isGuideReady();
}

bool revealEnded() {
    fightNS::RandomAwardDetailController* c = resultController();
    // Five icons alone do not end the reveal: the again button must be enabled too, because the
    // next phase touches it.
    if (c == nullptr || !c->isGuideReady() || c->getIcons().size() != 5 || !c->isAgainEnabled()) return false;
    std::printf("game_client: treasure hunt: five prizes revealed:");
    for (cocos2d::Sprite* icon : c->getIcons()) std::printf(" %d", icon->getTag());
    std::printf("\n");
    return true;
}

// A tap on the henchman's display, which ends it.
bool dismissHenchman(PhasedRun& run) {
    // A display that has already ended by itself counts as dismissed. Tapping anyway would land in
    // the middle of the result screen.
    if (!henchmanShown()) return true;
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    run.touchAt(cocos2d::Vec2(size.width / 2, size.height / 2), "the henchman's display");
    return true;
}

}  // namespace

std::vector<PhasedRun::Phase> treasureHuntPhases(PhasedRun& run) {
    // Held by shared pointers because the lambdas run long after this function has returned. The
    // counter therefore stays registered with ServerTool for as long as one of the phases holding
    // it exists.
    auto draws = std::make_shared<DrawAnswers>();
    auto drawsBefore = std::make_shared<int>(0);
    // The again tap a drop took away is tapped again on the first's result after the re-login.
    constexpr int kAgainPhase = 7;
    PhasedRun::Phase again{"the same draw again by the result's again button, its own result at the henchman once more",
                           [&run, draws, drawsBefore] {
                               *drawsBefore = draws->count();
                               return result() != nullptr && run.touch(result()->node("buyBtn"), "the again button");
                           },
                           [draws, drawsBefore] { return draws->count() > *drawsBefore && atTheHenchman(); }, 900, 20, ""};
    again.againFromAfterRelogin = kAgainPhase;
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("treasure-hunt button", kHuntFunction),
            {"the city's button menu open for the treasure-hunt button",
             [&run] {
                 bool inMenu = false;
                 // Called for both results: whether the button exists, and through `inMenu`
                 // whether the menu has to be opened for it.
                 if (huntButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: treasure hunt: the city has no treasure-hunt button\n");
                     return false;
                 }
                 // Nothing is touched when the button is on the main layer or the menu already
                 // stands open, as the action has then nothing left to do.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 // huntButton() has to come first in this condition, since it fills in the
                 // `inMenu` that the second half reads.
                 return runscene::shown(huntButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the lottery opened by the treasure-hunt button with the server's state (243, answered by 244)",
             [&run] {
                 bool inMenu = false;
                 return run.touch(huntButton(inMenu), "the treasure-hunt button");
             },
             lotteryReady, 600, 40, "city_treasure_hunt.png"},
            {"the five-prize diamond draw (245, answered by 246): the result open, the reveal at the henchman's display",
             [&run] { return run.touch(lottery()->node("diamondBuy10Btn"), "the five-prize diamond button"); },
             atTheHenchman, 900, 20, ""},
            {"the henchman's display dismissed by a tap, the reveal going on",
             [&run] { return dismissHenchman(run); }, pastTheHenchman, 600, 0, "city_treasure_reveal.png"},
            {"the reveal at its end, the again price shown", [] { return true; }, revealEnded, 900, 20,
             "city_treasure_result.png"},
            again,
            {"the second reveal at its end after the henchman's display", [&run] { return dismissHenchman(run); }, revealEnded,
             900, 20, ""},
            {"the lottery again, the result closed by its confirm button",
             [&run] { return run.touch(result()->node("confirmBtn"), "the confirm button"); },
             [] { return result() == nullptr && lottery() != nullptr && lottery()->isVisiable(); }, 120, 20, ""},
            {"the city again, the lottery closed by its close", [&run] { return run.touch(lottery()->node("close"), "the lottery's close"); },
             [] { return lottery() == nullptr; }, 120, 20, ""}};
}
