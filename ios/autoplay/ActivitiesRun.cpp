/*
 * Builds the scripted visit to the activity window: open it from the city, look at two text pages,
 * claim one gold purchase row, worship once at the wheel and close it. A phase pairs an action,
 * usually one touch, with a check that reads the screen and logs a line in several cases once it
 * holds. The helpers look up windows, tabs and rows again on each call instead of keeping
 * pointers, so a null result simply means that the thing is not there yet or is gone.
 */
#include "ActivitiesRun.h"

#include <cstdio>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "modules/active/ActivityConfig.h"
#include "modules/active/ui/ActTextLayer.h"
#include "inc/GUILayer.h"
#include "modules/active/ui/ActiveRewardCell.h"
#include "modules/active/ui/BuyGoldLayer.h"
#include "modules/active/ui/MammonLayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "engine/Label.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActiveNotifyTabNode.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"

namespace {

constexpr int kNoticeFunction = 27;
// the news page, the monthly card, the event page, the gold purchase, the god of wealth (the
// document's carnival has no dates of its own for the window and opens from the city instead)
constexpr size_t kRunTabs = 5;
// Rows count from 0, so these are the third, fourth and fifth of the kRunTabs tabs; the log line
// in showsPageOf() prints row + 1.
constexpr int kEventTab = 2, kGoldTab = 3, kMammonTab = 4;
// Used both ways: mammonReady() waits until the price equals it, wheelStopped() until the price
// has moved away from it.
constexpr int kFirstWorshipPrice = 10;  // the run's world prices the first worship so
constexpr unsigned kResultDialog = 42;
constexpr int kClaimableRow = 2;  // the run's activity world holds it claimable

using fightNS::ActivityAnnouncementContainerMediator;

cocos2d::Node* noticeButton(bool& inMenu) { return cityFunctionButton(kNoticeFunction, inMenu); }

ActivityAnnouncementContainerMediator* window() {
    // The dynamic_cast also turns a mediator of another class into null, so callers have one case
    // to test.
    return dynamic_cast<ActivityAnnouncementContainerMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(
        ActivityAnnouncementContainerMediator::kTownScreen, false));
}

// The window shown with the tab of row `row` selected and its text page in the tab area.
bool showsPageOf(int row) {
    // The tab count is checked before the title is read, which keeps the index in range for the
    // rows used here. The tab area must hold exactly one child, so an empty area or one holding
    // two pages does not pass. The line is printed only when everything holds.
    ActivityAnnouncementContainerMediator* w = window();
    if (w == nullptr || !w->isVisiable() || w->getValidConfigs().size() != kRunTabs || w->getSelectedIndex() != row)
        return false;
    cocos2d::Node* area = w->getTabArea();
    if (area == nullptr || area->getChildren().size() != 1) return false;
    auto* text = dynamic_cast<fightNS::ActTextLayer*>(area->getChildren().front());
    if (text == nullptr || text->getPage() == nullptr) return false;
    std::printf("game_client: activities: %zu tabs, tab %d shows \"%s\"\n", w->getValidConfigs().size(), row + 1,
                w->getValidConfigs()[static_cast<size_t>(row)]->title.c_str());
    return true;
}

// Null unless the tab area's single child is the gold purchase's layer, so this also tells whether
// that tab is the one showing.
fightNS::BuyGoldLayer* goldTab() {
    ActivityAnnouncementContainerMediator* w = window();
    cocos2d::Node* area = w != nullptr ? w->getTabArea() : nullptr;
    if (area == nullptr || area->getChildren().size() != 1) return nullptr;
    return dynamic_cast<fightNS::BuyGoldLayer*>(area->getChildren().front());
}

fightNS::ActiveRewardCell* goldRow(int id) {
    fightNS::BuyGoldLayer* tab = goldTab();
    // Looks through the first eight positions and matches the tag of the row's button, not the
    // position: goldRow(2) finds the row tagged 2 wherever the list has put it. Positions without
    // a row or a button are skipped.
    for (ssize_t i = 0; tab != nullptr && i < 8; ++i) {
        fightNS::ActiveRewardCell* row = tab->shownRow(i);
        if (row != nullptr && row->node("btn") != nullptr && row->node("btn")->getTag() == id) return row;
    }
    return nullptr;
}

fightNS::CommonRewardTipMediator* rewardPopup() {
    return dynamic_cast<fightNS::CommonRewardTipMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false));
}

// The gold tab shows its record: the run's claimable row waits with its button enabled.
bool goldRowClaimable() {
    // A row found here means that goldTab() was not null, which the print below relies on.
    fightNS::ActiveRewardCell* row = goldRow(kClaimableRow);
    if (row == nullptr || row->getRecvState() != fightNS::ActiveRewardCell::Claimable) return false;
    std::printf("game_client: activities: the gold purchase's tab lists %zd rows, row %d claimable\n",
                goldTab()->numberOfCellsInTableView(goldTab()->getTable()), kClaimableRow);
    return true;
}

bool goldRowClaimed() {
    fightNS::ActiveRewardCell* row = goldRow(kClaimableRow);
    fightNS::CommonRewardTipMediator* popup = rewardPopup();
    // The row's new state alone is not enough: the reward popup must be visible, since the next
    // phase touches its button, and the tab must have no pending row left.
    if (row == nullptr || row->getRecvState() != fightNS::ActiveRewardCell::Claimed || popup == nullptr ||
        !popup->isVisiable() || goldTab()->getPendingRow() != nullptr)
        return false;
    std::printf("game_client: activities: row %d claimed, the reward popup shows item %d first\n", kClaimableRow,
                popup->getItemId(0));
    return true;
}

// Works as goldTab() does, for the wheel's layer: null while another page fills the tab area.
fightNS::MammonLayer* mammonTab() {
    ActivityAnnouncementContainerMediator* w = window();
    cocos2d::Node* area = w != nullptr ? w->getTabArea() : nullptr;
    if (area == nullptr || area->getChildren().size() != 1) return nullptr;
    return dynamic_cast<fightNS::MammonLayer*>(area->getChildren().front());
}

std::string labelOf(fightNS::MammonLayer* tab, const char* name) {
    // A missing tab, a missing node and a node that is not a label all give an empty string, so
    // the result can go straight into a log line.
    auto* l = tab != nullptr ? dynamic_cast<cocos2d::Label*>(tab->node(name)) : nullptr;
    return l != nullptr ? l->getString() : std::string();
}

// The tab has the server's count: the first worship priced and its button on.
bool mammonReady() {
    fightNS::MammonLayer* tab = mammonTab();
    if (tab == nullptr || tab->price() != kFirstWorshipPrice) return false;
    std::printf("game_client: activities: the god of wealth's first worship costs %d diamonds, %s chances\n", tab->price(),
                labelOf(tab, "chance").c_str());
    return true;
}

fightNS::CommonTipsWindowMediator* resultDialog() {
    return dynamic_cast<fightNS::CommonTipsWindowMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(kResultDialog, false));
}

// The result's "spent %d diamonds, won %d diamonds": the price, then the winnings.
pursecheck::Purse worshipSays() {
    fightNS::CommonTipsWindowMediator* dialog = resultDialog();
    const std::string text = dialog != nullptr ? runscene::labelText(dialog->getView()->getRegisterNodeByName("desc")) : "";
    std::vector<int64_t> amounts;
    // Collects each unbroken run of digits. From "spent 10 diamonds, won 25 diamonds" it takes 10
    // and then 25, and the purse change is 25 - 10 = 15. When a number ends the text, at is set to
    // the text's size, which ends the loop.
    for (size_t at = 0; at < text.size();) {
        const size_t digit = text.find_first_of("0123456789", at);
        if (digit == std::string::npos) break;
        const size_t end = text.find_first_not_of("0123456789", digit);
        amounts.push_back(pursecheck::amountOf(text.substr(digit, end - digit)).value_or(0));
        at = end == std::string::npos ? text.size() : end;
    }
    // Any count of numbers other than two, as with no dialog and so no text, gives a change of 0.
    // The order matters: the price must come before the winnings.
    return pursecheck::Purse(0, amounts.size() == 2 ? amounts[1] - amounts[0] : 0);
}

// The wheel has stopped on its sector and the result tells the price and the winnings.
bool wheelStopped() {
    fightNS::MammonLayer* tab = mammonTab();
    fightNS::CommonTipsWindowMediator* dialog = resultDialog();
    // A wheel without running actions may also be one that has not started, so its rotation must
    // differ from 0 as well. The changed price shows that the tab has taken in the worship's
    // outcome, and the visible dialog is what worshipSays() reads.
    if (tab == nullptr || tab->wheel() == nullptr || tab->wheel()->getNumberOfRunningActions() != 0 ||
        tab->wheel()->getRotation() == 0.0f || dialog == nullptr || !dialog->isVisiable() || tab->price() == kFirstWorshipPrice)
        return false;
    auto* desc = dynamic_cast<cocos2d::Label*>(dialog->getView()->getRegisterNodeByName("desc"));
    std::printf("game_client: activities: the wheel stopped at %.0f degrees, \"%s\", the next worship costs %d\n",
                static_cast<double>(tab->wheel()->getRotation()), desc != nullptr ? desc->getString().c_str() : "",
                tab->price());
    return true;
}

// Touches the activity window's tab of `row`; false while the window lists none there. The tab's
// picture is centred on its node.
bool touchTab(PhasedRun& run, int row, const char* what) {
    // Needs the window to exist: the phases calling this come after the one whose check,
    // showsPageOf(0), found it open. True means that the touch was sent, not that the tab has
    // changed; the phase's own check tells that.
    fightNS::ActiveNotifyTabNode* tab = window()->tabAt(row);
    if (tab == nullptr) return false;
    run.touchAt(tab->convertToWorldSpace(cocos2d::Vec2::ZERO), what);
    return true;
}

}  // namespace

// The lambdas hold run by reference, so it must outlive the returned phases. Their order is a
// precondition: the actions use goldRow(), rewardPopup(), mammonTab() and resultDialog() without a
// null test, each relying on the check of the phase before it. The claim and the worship each take
// three phases: notingPurse before the touch, sayingPurse with a function that reads the amounts
// off the dialog, and checkingPurse once that dialog is closed.
std::vector<PhasedRun::Phase> activitiesPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("notice button", kNoticeFunction),
            {"the city's button menu open for the notice button",
             [&run] {
                 bool inMenu = false;
                 // The call comes before inMenu is read, because noticeButton() takes it by
                 // reference to report where the button sits.
                 if (noticeButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: activities: the city has no notice button\n");
                     return false;
                 }
                 // The terms are tried from left to right, so hideBtn is touched only when the
                 // notice button sits in the menu and the menu is not open; otherwise the action
                 // succeeds without a touch.
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 // shown() has to stay on the left: its argument's call sets inMenu before the
                 // right side reads it.
                 return runscene::shown(noticeButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the activity window opened by the notice button, its tabs listed and the news page shown",
             [&run] {
                 // Only the button is wanted here; inMenu is there because the call requires it,
                 // and the phase before has already opened the menu if needed.
                 bool inMenu = false;
                 return run.touch(noticeButton(inMenu), "the notice button");
             },
             [] { return showsPageOf(0); }, 900, 30, "city_activities.png"},
            {"the event page's tab touched and its page shown",
             [&run] { return touchTab(run, kEventTab, "the event page's tab"); },
             [] { return showsPageOf(kEventTab); }, 300, 20, "city_activities_tab.png"},
            PhasedRun::notingPurse({"the gold purchase's tab touched, its rows shown with the record of the server",
                                    [&run] { return touchTab(run, kGoldTab, "the gold purchase's tab"); },
                                    [] { return goldRowClaimable(); }, 600, 20, ""}),
            PhasedRun::sayingPurse({"the claimable row claimed by its button (565, answered by 566), the reward shown",
                                    [&run] { return run.touch(goldRow(kClaimableRow)->node("btn"), "the row's claim"); },
                                    [] { return goldRowClaimed(); }, 600, 20, "city_activity_claim.png"},
                                   [] { return pursecheck::rewardTipSays(rewardPopup()); }),
            PhasedRun::checkingPurse({"the tab again, the reward closed by its button",
                                      [&run] { return run.touch(rewardPopup()->getView()->getRegisterNodeByName("sureBtn"), "the reward's close"); },
                                      [] { return rewardPopup() == nullptr && goldTab() != nullptr; }, 60, 10, ""}),
            PhasedRun::notingPurse({"the god of wealth's tab touched, the wheel shown with the first worship's price",
                                    [&run] { return touchTab(run, kMammonTab, "the god of wealth's tab"); },
                                    [] { return mammonReady(); }, 600, 20, ""}),
            PhasedRun::sayingPurse({"one worship by its button (420, answered by 421 and 422), the wheel stopped, the result shown",
                                    [&run] { return run.touch(mammonTab()->node("btn"), "the worship button"); },
                                    [] { return wheelStopped(); }, 900, 20, "city_activity_worship.png"},
                                   worshipSays),
            PhasedRun::checkingPurse({"the result closed by its button, the wheel stopped on its sector and the next price shown",
                                      [&run] { return run.touch(resultDialog()->getView()->getRegisterNodeByName("sureBtn"), "the result's close"); },
                                      [] { return resultDialog() == nullptr && mammonTab() != nullptr; }, 60, 10, "city_activity_wheel.png"}),
            {"the activity window closed by its close",
             [&run] { return run.touch(window()->node("close"), "the activity window's close"); },
             [] { return window() != nullptr && !window()->isVisiable(); }, 120, 10, ""}};
}
