#include "DebtRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "AnimationGroup.h"
#include "ArenaRun.h"
#include "RootInner.h"
#include "EntityMonster.h"
#include "RunScene.h"
#include "engine/Director.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "core/GameSceneManage.h"
#include "modules/common/ChoseMercenaryMediator.h"
#include "modules/common/ChoseMercenaryNode.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHiajckMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCSetMercenaryMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCInfo.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"

namespace {

constexpr size_t kOwnGuildWalkers = 3;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

fightNS::MCMainMediator* mainScreen() {
    return dynamic_cast<fightNS::MCMainMediator*>(town()->getMediator(fightNS::MCMainMediator::kScreen, false));
}

fightNS::MCHijackMVC_V2Mediator* targetPanel() {
    return dynamic_cast<fightNS::MCHijackMVC_V2Mediator*>(town()->getMediator(fightNS::MCHijackMVC_V2Mediator::kScreen, false));
}

fightNS::MCSetMercenaru_V2Mediator* selection() {
    return dynamic_cast<fightNS::MCSetMercenaru_V2Mediator*>(town()->getMediator(fightNS::MCSetMercenaru_V2Mediator::kScreen, false));
}

fightNS::ChoseMercenaryMediator* chooser() {
    return dynamic_cast<fightNS::ChoseMercenaryMediator*>(town()->getMediator(150, false));
}

fightNS::MCHijackSuccessMediator* wonPanel() {
    return dynamic_cast<fightNS::MCHijackSuccessMediator*>(town()->getMediator(fightNS::MCHijackSuccessMediator::kScreen, false));
}

bool shown(cocos2d::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool inPlunderFight() {
    return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_ZHUIZHAI &&
           fightNS::ZhuizhaiManager::getInstance()->isFighting();
}

// Where a walking henchman's feet stand on the screen and how tall its figure is; false for
// one not (yet) standing on the map.
bool walkerFeet(const fightNS::MCEntityAction& w, cocos2d::Vec2& feet, float& height) {
    cocos2d::Node* holder = w.entity != nullptr ? w.entity->getHolder() : nullptr;
    fightNS::AnimationGroup* role = w.entity != nullptr ? w.entity->getAnimationGroup() : nullptr;
    if (holder == nullptr || holder->getParent() == nullptr || role == nullptr || role->m_config.roleheight <= 20 ||
        role->m_config.rolewidth <= 0)
        return false;
    feet = holder->getParent()->convertToWorldSpace(holder->getPosition());
    height = static_cast<float>(role->m_config.roleheight);
    return true;
}

// The screen's open ground: clear of the own panel below (its plus reaches up to 110), the
// list switch and the close at the sides, and the middle of the top.
constexpr float kGroundBottom = 115;
constexpr float kSideMargin = 120;

bool inOpenGround(const cocos2d::Vec2& p) {
    const cocos2d::Size screen = cocos2d::Director::getInstance()->getVisibleSize();
    return p.y >= kGroundBottom && p.y <= screen.height - 100 && p.x >= kSideMargin && p.x <= screen.width - kSideMargin &&
           (p.x < 480 || p.x > 580);
}

// A point on a walking henchman's figure in the open ground: just above its feet, or, for one
// standing low behind the panel, the part of its figure above the panel; false when none stands so.
bool walkerPoint(cocos2d::Vec2& at) {
    fightNS::MCMainMediator* s = mainScreen();
    if (s == nullptr) return false;
    for (const fightNS::MCEntityAction& w : s->walkers()) {
        cocos2d::Vec2 feet;
        float height = 0;
        if (!walkerFeet(w, feet, height)) continue;
        const cocos2d::Vec2 p(feet.x, std::max(feet.y + 10, kGroundBottom));
        if (p.y > feet.y + height - 10 || !inOpenGround(p)) continue;
        at = p;
        return true;
    }
    return false;
}

// The map is wider than the screen and the henchmen walk all of it: with none in the open
// ground, a player drags the map toward the nearest one beside the screen. The drag starts on
// open ground above the road; the screen keeps the map within its edges.
void dragTowardAWalker(PhasedRun& run) {
    fightNS::MCMainMediator* s = mainScreen();
    if (s == nullptr || !s->isVisiable()) return;
    const cocos2d::Size screen = cocos2d::Director::getInstance()->getVisibleSize();
    const float middle = screen.width / 2;
    bool found = false;
    float nearest = 0;
    for (const fightNS::MCEntityAction& w : s->walkers()) {
        cocos2d::Vec2 feet;
        float height = 0;
        if (!walkerFeet(w, feet, height)) continue;
        if (feet.x >= kSideMargin && feet.x <= screen.width - kSideMargin) continue;  // in sight already
        const float by = feet.x - middle;
        if (!found || std::abs(by) < std::abs(nearest)) nearest = by;
        found = true;
    }
    if (!found) return;
    const float reach = std::min(std::abs(nearest), 520.0f);
    const cocos2d::Vec2 from(middle, 250);
    run.dragAt(from, cocos2d::Vec2(nearest > 0 ? middle - reach : middle + reach, 250), "the map toward a henchman beside the screen",
               4);
}

// Taps a walking henchman in the open ground. One seen there a frame ago may have walked out
// of it (behind the panel, past a side): then the tap waits for the next one, which tapAgain
// gives, dragging the map toward one beside the screen meanwhile.
bool tapWalker(PhasedRun& run, cocos2d::Vec2& at, const char* what) {
    if (walkerPoint(at)) {
        run.touchAt(at, what);
    } else {
        std::printf("game_client: debt collection: no henchman in the open ground just now; %s is tapped when one walks in\n",
                    what);
    }
    return true;
}

// A tap on a walking henchman can miss it (it walked on under a slow frame): a player taps
// again, and so does the run after 100 frames without the panel, saying so; with none in the
// open ground the map is dragged toward one beside the screen.
void tapAgain(PhasedRun& run, cocos2d::Vec2& at, int waited, const char* what) {
    if (waited % 100 != 0 || (targetPanel() != nullptr && targetPanel()->isVisiable())) return;
    if (!walkerPoint(at)) {
        if (waited % 200 == 0) dragTowardAWalker(run);
        return;
    }
    std::printf("game_client: debt collection: no target panel yet; %s tapped once more\n", what);
    run.touchAt(at, what);
}

// What the plunder-won panel's shown cells say: the gold cell's count among them.
pursecheck::Purse wonPanelSays() {
    pursecheck::Purse says(0, 0);
    fightNS::MCHijackSuccessMediator* p = wonPanel();
    if (p == nullptr) return says;
    for (size_t k = 0; k < p->items().size(); ++k) {
        fightNS::DebtRewardPanel::Item* cell = p->items()[k];
        if (cell == nullptr || !runscene::shown(cell->root())) continue;
        says = says + pursecheck::itemSays(cell->id(), pursecheck::amountShown(p->node(("num" + std::to_string(k + 1) + "_1").c_str())));
    }
    return says;
}

}  // namespace

std::vector<PhasedRun::Phase> debtPhases(PhasedRun& run) {
    auto at = std::make_shared<cocos2d::Vec2>();
    std::vector<PhasedRun::Phase> phases = {PhasedRun::cityPurseNoted()};
    std::vector<PhasedRun::Phase> menu = pvpMenuPhases(run, "debt collection");
    phases.insert(phases.end(), menu.begin(), menu.end());
    std::vector<PhasedRun::Phase> debt = {
        {"the collection's main screen from the menu's escort entry, the own guild's henchmen walking (302, 366, 368)",
         [&run] { return run.touch(pvpMenuNode("button311"), "the escort entry"); },
         [] {
             fightNS::MCMainMediator* s = mainScreen();
             if (s == nullptr || !s->isVisiable() || s->walkers().size() < kOwnGuildWalkers) return false;
             std::printf("game_client: debt collection: %zu henchmen walking on %s\n", s->walkers().size(),
                         s->currentMap().c_str());
             return true;
         },
         600, 30, "city_debt.png"},
        {"a walking henchman in the screen's open ground",
         nullptr,
         [&run, at, waited = 0]() mutable {
             if (walkerPoint(*at)) return true;
             if (++waited % 240 == 0) dragTowardAWalker(run);
             return false;
         },
         3600, 0, ""},
        {"the target panel from a tap on the henchman",
         [&run, at] { return tapWalker(run, *at, "a walking henchman"); },
         [&run, at, waited = 0]() mutable {
             if (targetPanel() != nullptr && targetPanel()->isVisiable()) return true;
             tapAgain(run, *at, ++waited, "a walking henchman");
             return false;
         },
         600, 30, "city_debt_target.png"},
        {"the target panel closed by its close",
         [&run] { return run.touch(targetPanel()->node("close"), "the panel's close"); },
         [] { return targetPanel() == nullptr; },
         300, 10, ""},
        {"the quick-plunder list: other guilds' plunderable collectors (368 for every guild)",
         [&run] { return run.touch(mainScreen()->node("quickBtn"), "the quick plunder"); },
         [&run, at, waited = 0]() mutable {
             if (fightNS::isInQuick && walkerPoint(*at)) return true;
             ++waited;
             // Still not on the quick list (another guild's list came last): a player taps once
             // more, and so does the run, saying so.
             if (waited % 600 == 0 && !fightNS::isInQuick && mainScreen() != nullptr) {
                 std::printf("game_client: debt collection: not on the quick-plunder list yet; the quick plunder once more\n");
                 run.touch(mainScreen()->node("quickBtn"), "the quick plunder");
             } else if (waited % 240 == 0 && fightNS::isInQuick) {
                 dragTowardAWalker(run);
             }
             return false;
         },
         3600, 0, ""},
        {"the target panel of a plunderable collector, its plunder button shown",
         [&run, at] { return tapWalker(run, *at, "a plunderable henchman"); },
         [&run, at, waited = 0]() mutable {
             if (targetPanel() != nullptr && targetPanel()->isVisiable() && shown(targetPanel()->node("jielueBtn")))
                 return true;
             tapAgain(run, *at, ++waited, "a plunderable henchman");
             return false;
         },
         600, 30, ""},
        {"the henchman selection for a plunder from the panel's plunder",
         [&run] { return run.touch(targetPanel()->node("jielueBtn"), "the plunder button"); },
         [] { return selection() != nullptr && selection()->isVisiable() && shown(selection()->node("check_node")); },
         300, 30, ""},
        {"the chooser from the selection's slot, the player's henchmen in it",
         [&run] { return run.touch(selection()->node("mFrame"), "the henchman slot"); },
         [] { return chooser() != nullptr && chooser()->shownCards() > 0; },
         300, 20, ""},
        {"a henchman chosen from the chooser's first card",
         [&run] { return run.touch(chooser()->cards().front(), "the first card"); },
         [] { return chooser() == nullptr && selection() != nullptr && shown(selection()->node("node1")); },
         300, 20, ""},
        {"the selection with the henchman chosen and the fight not skipped",
         [&run] { return run.touch(selection()->node("checkFrame"), "the skip-fight box"); },
         [] { return selection() != nullptr && !selection()->passAnim(); },
         300, 30, "city_debt_choose.png"},
        {"the plunder fight (scene 1006) from go (384, 385): the two camps fighting",
         [&run] {
             std::printf("game_client: debt collection: plundering with henchman %s\n",
                         runscene::labelText(selection()->node("name1")).c_str());
             return run.touch(selection()->node("goBtn"), "go");
         },
         [] { return inPlunderFight(); },
         1800, 90, "debt_fight.png"},
        PhasedRun::sayingPurse({"the city after the won fight, the plunder-won panel over it",
         nullptr,
         [] {
             fightNS::MCHijackSuccessMediator* p = wonPanel();
             if (GameSceneManage::getInstance()->getCurrentSceneId() != SCENE_TOWER || p == nullptr ||
                 !p->isVisiable() || p->isPlaying())
                 return false;
             std::printf("game_client: debt collection: plunder won, %s with henchman %d\n",
                         runscene::labelText(p->node("num1_1")).c_str(), p->mercenaryId());
             return true;
         },
         7200, 30, "city_debt_won.png"},
         wonPanelSays),
        {"the city again by the panel's close",
         [&run] { return run.touch(wonPanel()->node("close"), "the panel's close"); },
         [] { return wonPanel() == nullptr && runscene::shownNamed("visaul_hub") != nullptr; },
         600, 20, ""},
        PhasedRun::cityPurseChecked()};
    phases.insert(phases.end(), debt.begin(), debt.end());
    return phases;
}
