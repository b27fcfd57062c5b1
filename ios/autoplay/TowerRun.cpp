/*
 * Builds the ordered steps that open the tower's ranking, go on to its floors, pass floors for
 * gold, claim the week's award and return to the city. The helpers look each screen up anew, so a
 * null result serves as the sign that a screen has closed. Twice a group of steps follows the
 * purse: one notes it, one states the change the screens announce, and one checks it. The count of
 * one bag item travels with the purse under a shared name, so the pass's items and the award's are
 * followed along with it.
 */
#include "TowerRun.h"

#include "RunScene.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/tower/ui/thousandTowerUI/SHVAwardUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVMonsterNode.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVRapidPassUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepMediator.h"

namespace {

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Null after the start button has closed the ranking, which the next step waits for together with
// the drawn floors.
fightNS::SHVRankUIMediator* ranking() {
    return dynamic_cast<fightNS::SHVRankUIMediator*>(town()->getMediator(fightNS::SHVRankUIMediator::kScreen, false));
}

// Null while the town's mediator 0 is not the city's screen.
cocos2d::Node* towerButton() {
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
    return city != nullptr ? city->node("button_wujinzhita") : nullptr;
}

// Records show that the list's data is there, and slot 0 that a row was made from it; the step's
// picture needs both. The tests run from the screen inward, so nothing is asked of a screen that
// is null or hidden.
bool rowsDrawn() {
    fightNS::SHVRankUIMediator* screen = ranking();
    return screen != nullptr && screen->isVisiable() && !screen->controller()->records().empty() &&
           screen->controller()->slot(0) != nullptr;
}

fightNS::SHVMainUIMediator* floors() {
    return dynamic_cast<fightNS::SHVMainUIMediator*>(town()->getMediator(fightNS::SHVMainUIMediator::kScreen, false));
}

// The state has come (the start caption is set) and the first floor stands selected.
bool floorsDrawn() {
    fightNS::SHVMainUIMediator* screen = floors();
    if (screen == nullptr || !screen->isVisiable()) return false;
    auto* start = dynamic_cast<cocos2d::Label*>(screen->node("startLabel"));
    // Slot 0 must carry floor 1, so a list standing at floor 6 does not pass.
    fightNS::SHVMonsterNode* first = screen->controller()->slot(0);
    // The selection is read from the first floor's effect node, which must be fully opaque: an
    // opacity of 200 still waits. As every part is tested for null before use, the check can be
    // asked while the screen is still being built.
    return start != nullptr && !start->getString().empty() && first != nullptr && first->getSerialNum() == 1 &&
           first->node("effect") != nullptr && first->node("effect")->getOpacity() == 255;
}

fightNS::SHVRapidPassUIMediator* rapidPass() {
    return dynamic_cast<fightNS::SHVRapidPassUIMediator*>(town()->getMediator(fightNS::SHVRapidPassUIMediator::kScreen, false));
}

fightNS::SHVSweepMediator* sweep() {
    return dynamic_cast<fightNS::SHVSweepMediator*>(town()->getMediator(fightNS::SHVSweepMediator::kScreen, false));
}

// The item the sample tower's passes list on their odd floors, and the bag part it lies in.
constexpr int kSweepItem = 70010, kItemBag = 1;
// One name for the reader and for both stated changes. The figure read from the bag and the figure
// announced by the screens meet under this text, so it must be the same in all three places.
constexpr const char* kSweepItemFigure = "fragments in the bag";

// The purse shown with the bag's count of the passes' item.
pursecheck::Reader purseWithSweepItem() {
    // Extends the ordinary purse reading by one figure, read from the player's bag whenever the
    // reader runs. Both noting steps use it, so the item is followed through the pass and through
    // the award.
    return pursecheck::with(pursecheck::shown, kSweepItemFigure, [] {
        return std::optional<int64_t>(fightNS::GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(kSweepItem, kItemBag));
    });
}

// The pass's rows say its item's counts: x1 on floor 1, x3 on floor 3, and so on.
int64_t sweepItemListed() {
    // Adds up the item over all rows, since each passed floor has its own. Ids and counts run side
    // by side, so the same index serves both. For floors 1 to 3, with the item on 1 and 3, that is
    // 1 + 0 + 3 = 4. Without a sweep screen the sum is 0.
    int64_t listed = 0;
    if (fightNS::SHVSweepMediator* screen = sweep())
        for (const fightNS::SHVSweepData& r : screen->records())
            for (size_t k = 0; k < r.ids.size(); ++k) listed += r.ids[k] == kSweepItem ? r.counts[k] : 0;
    return listed;
}

fightNS::SHVAwardUIMediator* awards() {
    return dynamic_cast<fightNS::SHVAwardUIMediator*>(town()->getMediator(fightNS::SHVAwardUIMediator::kScreen, false));
}

// The popup is asked for by number, and the cast gives null if something else answers to it. Its
// absence is also how the closing step knows the reward is gone.
fightNS::CommonRewardTipMediator* rewardPopup() {
    return dynamic_cast<fightNS::CommonRewardTipMediator*>(town()->getMediator(75, false));
}

// The award's reward popup says its count of the passes' item.
int64_t sweepItemAwarded() {
    // Counts only cells that are on show and hold the item, so a hidden cell adds nothing whatever
    // id it has. The amount is read from the cell's label: two such cells showing 2 and 3 give 5,
    // and no popup gives 0.
    int64_t awarded = 0;
    if (fightNS::CommonRewardTipMediator* popup = rewardPopup())
        for (int cell = 0; cell < fightNS::CommonRewardTipMediator::kCells; ++cell)
            if (runscene::shown(popup->getRow(cell)) && popup->getItemId(cell) == kSweepItem)
                awarded += pursecheck::amountShown(popup->getCountLabel(cell));
    return awarded;
}

// The ranges are drawn and the previous place has come.
bool awardsDrawn() {
    // The place and the ranges are tested apart, so neither one alone ends the wait. The list is
    // tested for null before its container is asked for children, and at least one child must be
    // there.
    fightNS::SHVAwardUIMediator* screen = awards();
    return screen != nullptr && screen->isVisiable() && !screen->controller()->hasNoPlace() &&
           screen->getList() != nullptr && !screen->getList()->getContainer()->getChildren().empty();
}

}  // namespace

// The actions keep run by reference, so it must outlive the steps. Within each purse group the
// order noting, saying, checking has to stay: the stated change is measured from the noted purse,
// and the check needs both. The second noting comes after the first check, so the award is
// measured apart from the pass.
std::vector<PhasedRun::Phase> towerPhases(PhasedRun& run) {
    // The screens lie over one another and are closed in reverse order. The sweep's close has to
    // take the rapid pass with it, so that step waits for both to be gone and the floors to be
    // drawn again before the award button is touched. The claim likewise needs both the visible
    // popup and the claimed mark, because either one alone would leave half of the result
    // unproved.
    return {PhasedRun::cityAtRest(),
            {"the tower ranking from the city's tower button, its rows from the server",
             [&run] { return run.touch(towerButton(), "the tower button"); },
             rowsDrawn,
             600, 20, "tower_ranking.png"},
            {"the tower's floors 1 to 5 from the ranking's start, floor 1 selected, the ranking closed",
             [&run] { return run.touch(ranking()->node("startBtn"), "the ranking's start"); },
             [] { return ranking() == nullptr && floorsDrawn(); },
             600, 20, "tower_floors.png"},
            PhasedRun::notingPurse({"the rapid pass from the next floor's rapid pass button",
                                    [&run] { return run.touch(floors()->node("rapicBtn"), "the floors' rapid pass"); },
                                    [] { return rapidPass() != nullptr && rapidPass()->isVisiable(); },
                                    60, 10, ""},
                                   purseWithSweepItem()),
            // The pass costs the gold its window shows; the floors' rows show no gold, and their
            // items go into the bag as listed.
            PhasedRun::sayingPurse({"the floors passed for gold up to the best floor (633, answered by 634), one row each",
                                    [&run] { return run.touch(rapidPass()->node("buy2Btn"), "the gold pass"); },
                                    [] { return sweep() != nullptr && !sweep()->records().empty() && sweep()->row(0) != nullptr; },
                                    600, 20, "tower_sweep.png"},
                                   [] {
                                       // The price is negated because it leaves the purse: a
                                       // window showing 500 with 4 items listed states 500 less
                                       // gold and 4 more of the item. If the window is gone the
                                       // gold part is 0. The price is read from the rapid pass and
                                       // the items from the sweep, which is why both are closed
                                       // only in the next step.
                                       return pursecheck::Purse(rapidPass() ? -pursecheck::amountShown(rapidPass()->node("Coin_num")) : 0, 0)
                                           .add(kSweepItemFigure, sweepItemListed());
                                   }),
            PhasedRun::checkingPurse({"the floors again, the sweep and the rapid pass closed by the sweep's close",
                                      [&run] { return run.touch(sweep()->node("close"), "the sweep's close"); },
                                      [] { return sweep() == nullptr && rapidPass() == nullptr && floorsDrawn(); },
                                      600, 10, ""}),
            PhasedRun::notingPurse({"the rank awards from the floors' award button, the ranges and last week's place from the server",
                                    [&run] { return run.touch(floors()->node("awardBtn"), "the floors' award button"); },
                                    awardsDrawn,
                                    600, 20, "tower_awards.png"},
                                   purseWithSweepItem()),
            PhasedRun::sayingPurse(
                {"the week's award claimed (635, answered by 636), its reward shown and the claim stamped",
                 [&run] { return run.touch(awards()->node("recBtn"), "the award's claim"); },
                 [] { return rewardPopup() != nullptr && rewardPopup()->isVisiable() && awards()->controller()->isClaimed(); },
                 600, 20, "tower_awards_claimed.png"},
                [] { return pursecheck::rewardTipSays(rewardPopup()).add(kSweepItemFigure, sweepItemAwarded()); }),
            PhasedRun::checkingPurse({"the awards again, the reward closed by its button",
                                      [&run] { return run.touch(rewardPopup()->getView()->getRegisterNodeByName("sureBtn"), "the reward's close"); },
                                      [] { return rewardPopup() == nullptr && awards() != nullptr; },
                                      60, 10, ""}),
            {"the floors again, the awards closed by their return button",
             [&run] { return run.touch(awards()->node("closeBtn"), "the awards' return"); },
             [] { return awards() == nullptr && floors() != nullptr; },
             60, 10, ""},
            {"the city again, the floors closed by their return button",
             [&run] { return run.touch(floors()->node("closeBtn"), "the floors' return"); },
             [] { return floors() == nullptr; },
             60, 10, ""}};
}
