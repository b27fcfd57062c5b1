#include "DebtRun.h"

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

// A point on a walking henchman's figure, clear of the screen's buttons (the own panel below,
// the list switch and the close at the sides); false when no henchman stands so.
bool walkerPoint(cocos2d::Vec2& at) {
    fightNS::MCMainMediator* s = mainScreen();
    if (s == nullptr) return false;
    const cocos2d::Size screen = cocos2d::Director::getInstance()->getVisibleSize();
    for (const fightNS::MCEntityAction& w : s->walkers()) {
        cocos2d::Node* holder = w.entity != nullptr ? w.entity->getHolder() : nullptr;
        fightNS::AnimationGroup* role = w.entity != nullptr ? w.entity->getAnimationGroup() : nullptr;
        if (holder == nullptr || holder->getParent() == nullptr || role == nullptr || role->m_config.roleheight <= 20 ||
            role->m_config.rolewidth <= 0)
            continue;
        const cocos2d::Vec2 p = holder->getParent()->convertToWorldSpace(holder->getPosition() + cocos2d::Vec2(0, 10));
        const bool clear = p.y >= 100 && p.y <= screen.height - 100 && p.x >= 120 && p.x <= screen.width - 120 &&
                           (p.x < 480 || p.x > 580);
        if (!clear) continue;
        at = p;
        return true;
    }
    return false;
}

}  // namespace

std::vector<PhasedRun::Phase> debtPhases(PhasedRun& run) {
    auto at = std::make_shared<cocos2d::Vec2>();
    std::vector<PhasedRun::Phase> phases = pvpMenuPhases(run, "debt collection");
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
         [at] { return walkerPoint(*at); },
         3600, 0, ""},
        {"the target panel from a tap on the henchman",
         [&run, at] {
             if (!walkerPoint(*at)) return false;
             run.touchAt(*at, "a walking henchman");
             return true;
         },
         [] { return targetPanel() != nullptr && targetPanel()->isVisiable(); },
         300, 30, "city_debt_target.png"},
        {"the target panel closed by its close",
         [&run] { return run.touch(targetPanel()->node("close"), "the panel's close"); },
         [] { return targetPanel() == nullptr; },
         300, 10, ""},
        {"the quick-plunder list: other guilds' plunderable collectors (368 for every guild)",
         [&run] { return run.touch(mainScreen()->node("quickBtn"), "the quick plunder"); },
         [&run, at, waited = 0]() mutable {
             if (fightNS::isInQuick && walkerPoint(*at)) return true;
             // Still not on the quick list (another guild's list came last): a player taps once
             // more, and so does the run, saying so.
             if (++waited % 600 == 0 && !fightNS::isInQuick && mainScreen() != nullptr) {
                 std::printf("game_client: debt collection: not on the quick-plunder list yet; the quick plunder once more\n");
                 run.touch(mainScreen()->node("quickBtn"), "the quick plunder");
             }
             return false;
         },
         3600, 0, ""},
        {"the target panel of a plunderable collector, its plunder button shown",
         [&run, at] {
             if (!walkerPoint(*at)) return false;
             run.touchAt(*at, "a plunderable henchman");
             return true;
         },
         [] { return targetPanel() != nullptr && targetPanel()->isVisiable() && shown(targetPanel()->node("jielueBtn")); },
         300, 30, ""},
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
        {"the city after the won fight, the plunder-won panel over it",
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
        {"the city again by the panel's close",
         [&run] { return run.touch(wonPanel()->node("close"), "the panel's close"); },
         [] { return wonPanel() == nullptr && runscene::shownNamed("visaul_hub") != nullptr; },
         600, 20, ""}};
    phases.insert(phases.end(), debt.begin(), debt.end());
    return phases;
}
