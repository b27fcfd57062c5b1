/*
 * Builds the list of phases that take the daily rewards one after another: the sign-in, the first
 * login day, a finished achievement and a gift code. A phase pairs an action, mostly one touch,
 * with a condition that tells when its result is on screen, and the next phase's touch relies on
 * that condition. Nothing is touched while the list is built: the lambdas look their screens up
 * when they are called, as these come and go during the run. Claims that open a reward popup are
 * tied to the purse, which is compared with the popup's contents when it or its screen is closed.
 */
#include "DailyRewardsRun.h"

#include <cstdio>

#include "RunScene.h"
#include "modules/common/Slot.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/TableView.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/CommonRewardTip.h"
#include "engine/EditBox.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/Achievement/AchievementUIMVC.h"
#include "modules/tower/ui/ActivateGift/ActivateGiftMVC.h"
#include "modules/tower/ui/SignIn/OnlineRewardMVC.h"
#include "modules/tower/ui/SignIn/SignInMVC.h"
#include "modules/tower/ui/SignIn/SignInRewardMVC.h"
#include "modules/tower/ui/mainCityUI/IconMenus.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace {

constexpr unsigned kPackageMenu = 68, kRewardPopup = 75;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Null while screen 0 is absent or is not the main city's.
cocos2d::Node* packageButton() {
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
    return city != nullptr ? city->node("packageBtn") : nullptr;
}

fightNS::HideMenuMediator* packageMenu() {
    return dynamic_cast<fightNS::HideMenuMediator*>(town()->getMediator(kPackageMenu, false));
}

fightNS::SignInMediator* calendar() {
    return dynamic_cast<fightNS::SignInMediator*>(town()->getMediator(fightNS::SignInMediator::kScreen, false));
}

fightNS::SignInRewardMediator* rewardWindow() {
    return dynamic_cast<fightNS::SignInRewardMediator*>(town()->getMediator(fightNS::SignInRewardMediator::kScreen, false));
}

fightNS::CommonRewardTipMediator* rewardPopup() {
    return dynamic_cast<fightNS::CommonRewardTipMediator*>(town()->getMediator(kRewardPopup, false));
}

// Today's slot: the one after the signed days.
cocos2d::Node* todaysSlot() {
    // With two days signed this asks for slot 3. It names today's slot only before the signing;
    // once the signed count has grown, the same call points at the following day.
    fightNS::SignInMediator* c = calendar();
    return c != nullptr ? c->dayNode("frame%02d", c->controller()->signedCount() + 1) : nullptr;
}

fightNS::ActivateGiftMediator* giftWindow() {
    return dynamic_cast<fightNS::ActivateGiftMediator*>(town()->getMediator(fightNS::ActivateGiftMediator::kScreen, false));
}

fightNS::OnlineRewardMediator* loginDays() {
    return dynamic_cast<fightNS::OnlineRewardMediator*>(town()->getMediator(fightNS::OnlineRewardMediator::kScreen, false));
}

bool loginDaysFilled(int claimed) {
    fightNS::OnlineRewardMediator* s = loginDays();
    // A visible screen without icons is not filled yet, so the wait goes on.
    if (s == nullptr || !s->isVisiable() || s->controller()->icons().empty()) return false;
    // The exact count lets one check serve both sides of the claim: 0 before the button is
    // touched, 1 once the claim has come through.
    if (s->controller()->claimedCount() != claimed) return false;
    std::printf("game_client: daily rewards: the login days show page %d, %d claimed, today %s\n",
                s->controller()->page() + 1, claimed, s->controller()->canClaim() ? "open" : "claimed");
    return true;
}

fightNS::AchievementUIMediator* achievements() {
    return dynamic_cast<fightNS::AchievementUIMediator*>(town()->getMediator(fightNS::AchievementUIMediator::kScreen, false));
}

// The first cell's drawn content, when the table has placed it.
cocos2d::Node* firstAchievement() {
    // Null until the table has placed cell 0. The content is the cell's child with tag 1, and it
    // is also what the collecting tap aims at.
    fightNS::AchievementUIMediator* s = achievements();
    cocos2d::extension::TableViewCell* cell = s != nullptr && s->getTable() != nullptr ? s->getTable()->cellAtIndex(0) : nullptr;
    return cell != nullptr ? cell->getChildByTag(1) : nullptr;
}

bool achievementsListed(bool firstCollectable) {
    fightNS::AchievementUIMediator* s = achievements();
    // The first cell must be drawn as well as listed, since the next phase touches it.
    if (s == nullptr || !s->isVisiable() || s->shownList().empty() || firstAchievement() == nullptr) return false;
    // Asked with true before the collecting and with false after it: the second is met only when
    // the finished achievement no longer heads the list.
    if (s->shownList().front().collectable != firstCollectable) return false;
    std::printf("game_client: daily rewards: the achievements list %zu, the first %d %s\n", s->shownList().size(),
                s->shownList().front().id, firstCollectable ? "finished" : "under way");
    return true;
}

constexpr const char* kGiftCode = "RUN-2027";

bool calendarFilled(bool signedToday) {
    fightNS::SignInMediator* c = calendar();
    if (c == nullptr || !c->isVisiable() || c->controller()->dayFrames().empty()) return false;
    fightNS::SignInController* control = c->controller();
    // The two flags are opposites, so equal values mean the calendar is not there yet. With
    // signedToday false it waits until canSign() is true; with signedToday true, until it is
    // false.
    if (control->canSign() == signedToday) return false;
    std::printf("game_client: daily rewards: the calendar shows %zu days, %d signed, today %s\n",
                control->dayFrames().size(), control->signedCount(), control->canSign() ? "open" : "signed");
    return true;
}

// The main layer's package button pressed; the pop-out menu shows with `entry`.
std::vector<PhasedRun::Phase> packageMenuPhases(PhasedRun& run, const char* entry) {
    // The condition asks for the entry as well as the menu, because the phase that follows touches
    // that entry. The lambda keeps only the pointer to the name, so callers must pass a string
    // that outlives the phases, as the literals here do.
    return {PhasedRun::cityAtRest(),
            {"the pop-out menu from the city's package button",
             [&run] {
                 // The achievements open over the menu and leave it open.
                 if (packageMenu() != nullptr && packageMenu()->isVisiable()) return true;
                 return run.touch(packageButton(), "the package button");
             },
             [entry] { return packageMenu() != nullptr && packageMenu()->isVisiable() && packageMenu()->isShown(entry); },
             300, 20, ""}};
}

// What the collected achievement's popup lists: its cells' items and counts.
pursecheck::Purse achievementSays() {
    // Starts from an empty purse and adds up the popup's three cells. A cell whose slot or count
    // is hidden adds nothing, so a reward that fills two cells gives the sum of those two; without
    // the achievements screen the result stays empty.
    pursecheck::Purse says(0, 0);
    fightNS::AchievementUIMediator* s = achievements();
    for (int k = 0; s != nullptr && k < 3; ++k) {
        fightNS::Slot* slot = s->popupSlot(k);
        if (slot == nullptr || !runscene::shown(slot) || !runscene::shown(s->popupCount(k))) continue;
        says = says + pursecheck::iconSays(slot->m_mediator->m_iconSprite, pursecheck::amountShown(s->popupCount(k)));
    }
    return says;
}

// The reward popup closed by its button, the purse checked against what it listed.
PhasedRun::Phase rewardClosed(PhasedRun& run) {
    // Must follow a phase that has seen the popup open, since the action reads its view directly.
    // Either a released popup or a hidden one counts as closed.
    return PhasedRun::checkingPurse(
        {"the reward popup closed by its button, the purse moved by what it listed",
         [&run] { return run.touch(rewardPopup()->getView()->getRegisterNodeByName("sureBtn"), "the reward's close"); },
         [] { return rewardPopup() == nullptr || !rewardPopup()->isVisiable(); }, 120, 10, ""});
}

}  // namespace

// The phases keep a reference to the run, so it must outlive them.
std::vector<PhasedRun::Phase> dailyRewardsPhases(PhasedRun& run) {
    std::vector<PhasedRun::Phase> phases = packageMenuPhases(run, "button312");
    // The closing phases differ in what they accept: the calendar has to be still held but hidden,
    // while the reward window has to be gone altogether before the signing counts as done.
    std::vector<PhasedRun::Phase> signIn = {
            {"the sign-in calendar from the menu's sign-in entry (210, 211): two days signed, today open",
             [&run] { return run.touch(packageMenu()->node("button312"), "the sign-in entry"); },
             [] { return calendarFilled(false); }, 600, 30, "city_sign_in.png"},
            {"the reward window from today's slot",
             [&run] { return run.touch(todaysSlot(), "today's slot"); },
             [] { return rewardWindow() != nullptr && rewardWindow()->isVisiable(); }, 300, 20, ""},
            PhasedRun::sayingPurse(PhasedRun::notingPurse({"today signed by the window's confirm (212, 213): the slot covered, the reward shown",
             [&run] { return run.touch(rewardWindow()->node("sureBtn"), "the reward window's confirm"); },
             [] {
                 fightNS::CommonRewardTipMediator* popup = rewardPopup();
                 if (rewardWindow() != nullptr || popup == nullptr || !popup->isVisiable()) return false;
                 // Tested after the popup because it prints a line when it succeeds; the other way
                 // round, that line would come out on each check made while the popup is still
                 // missing.
                 if (!calendarFilled(true)) return false;
                 std::printf("game_client: daily rewards: the reward popup shows item %d\n", popup->getItemId(0));
                 return true;
             },
             600, 30, "city_sign_in_reward.png"}),
             [] { return pursecheck::rewardTipSays(rewardPopup()); }),
            rewardClosed(run),
            {"the calendar closed by its close",
             [&run] { return run.touch(calendar()->node("close"), "the calendar's close"); },
             [] { return calendar() != nullptr && !calendar()->isVisiable(); }, 120, 10, ""}};
    // Same course as the sign-in, but the claim button sits in the row itself, so no window stands
    // between the touch and the reward popup.
    std::vector<PhasedRun::Phase> online = {
        {"the login-day rewards from the menu's login-day entry (210, 211): none claimed, day 1 open",
         [&run] { return run.touch(packageMenu()->node("button311"), "the login-day entry"); },
         [] { return loginDaysFilled(0); }, 600, 30, ""},
        PhasedRun::sayingPurse(PhasedRun::notingPurse({"day 1 claimed by its button (214, 215): the row stamped, the reward shown",
         [&run] { return run.touch(loginDays()->rowNode("rec_btn%d", 1), "day 1's claim button"); },
         [] {
             fightNS::CommonRewardTipMediator* popup = rewardPopup();
             // The popup alone is not enough: the claimed count must also have gone from 0 to 1.
             if (popup == nullptr || !popup->isVisiable() || !loginDaysFilled(1)) return false;
             std::printf("game_client: daily rewards: the reward popup shows item %d first\n", popup->getItemId(0));
             return true;
         },
         600, 30, "city_online.png"}),
         [] { return pursecheck::rewardTipSays(rewardPopup()); }),
        rewardClosed(run),
        {"the login days closed by their close",
         [&run] { return run.touch(loginDays()->node("close"), "the login days' close"); },
         [] { return loginDays() != nullptr && !loginDays()->isVisiable(); }, 120, 10, ""}};
    // No rewardClosed() here: this reward popup is part of the achievements screen, not the common
    // one, so the purse is checked when the whole screen closes.
    std::vector<PhasedRun::Phase> achieved = {
        {"the achievements from the menu's achievement entry (216, 217): the finished one first",
         [&run] { return run.touch(packageMenu()->node("button313"), "the achievement entry"); },
         [] { return achievementsListed(true); }, 600, 30, ""},
        PhasedRun::sayingPurse(PhasedRun::notingPurse({"the finished one collected by a tap on its cell (218, 219): the reward popup, the list rebuilt",
         [&run] { return run.touch(firstAchievement(), "the first achievement"); },
         [] {
             fightNS::AchievementUIMediator* s = achievements();
             // The popup and the rebuilt list are both needed, as either may come first.
             if (s == nullptr || !s->node("AnimNode2")->isVisible() || !achievementsListed(false)) return false;
             std::printf("game_client: daily rewards: the reward popup names \"%s\"\n",
                         static_cast<cocos2d::Label*>(s->node("AnimTitle"))->getString().c_str());
             return true;
         },
         600, 30, "city_achievements.png"}),
         achievementSays),
        PhasedRun::checkingPurse({"the achievements closed by their close, the purse moved by what the popup listed",
         [&run] { return run.touch(achievements()->node("close"), "the achievements' close"); },
         [] { return achievements() != nullptr && !achievements()->isVisiable(); }, 120, 10, ""})};
    // These phases leave the purse alone; success is read from the notice.
    std::vector<PhasedRun::Phase> gift = {
        {"the gift-code window from the menu's gift entry",
         [&run] { return run.touch(packageMenu()->node("button314"), "the gift-code entry"); },
         [] { return giftWindow() != nullptr && giftWindow()->isVisiable() && giftWindow()->getEditBox() != nullptr; },
         300, 20, ""},
        {"the code box's keyboard opened by a tap",
         [&run] { return run.touch(giftWindow()->getEditBox(), "the code box"); },
         [] { return giftWindow()->getEditBox()->isEditing(); }, 60, 5, ""},
        {"a code typed and exchanged at the gift-code service (its answer 0): notice 410 shown, the window closed",
         [&run] {
             // The phase before has waited for the box to be in editing, so the text goes into an
             // open keyboard, which is closed before the exchange button is touched.
             cocos2d::ui::EditBox* box = giftWindow()->getEditBox();
             box->insertText(kGiftCode);
             box->closeKeyboard();
             std::printf("game_client: daily rewards: typed the gift code \"%s\"\n", kGiftCode);
             return run.touch(giftWindow()->node("exBtn"), "the exchange button");
         },
         [] {
             GUINode* notice = runscene::shownTextNotice();
             // Both signs are needed: a notice while the window still stands does not end the
             // phase, nor does a closed window without a notice.
             if (giftWindow() != nullptr || notice == nullptr) return false;
             std::printf("game_client: daily rewards: the notice \"%s\"\n",
                         runscene::labelText(notice->getRegisterNodeByName("desc")).c_str());
             return true;
         },
         900, 5, "city_gift_code.png"}};
    phases.insert(phases.end(), signIn.begin(), signIn.end());
    // Each group gets menu phases of its own, naming the entry it is about to touch.
    std::vector<PhasedRun::Phase> days = packageMenuPhases(run, "button311");
    phases.insert(phases.end(), days.begin(), days.end());
    phases.insert(phases.end(), online.begin(), online.end());
    std::vector<PhasedRun::Phase> list = packageMenuPhases(run, "button313");
    phases.insert(phases.end(), list.begin(), list.end());
    phases.insert(phases.end(), achieved.begin(), achieved.end());
    // When the achievements have left the menu up, this action succeeds without a press, and what
    // remains is the check that button314 is shown.
    std::vector<PhasedRun::Phase> again = packageMenuPhases(run, "button314");
    phases.insert(phases.end(), again.begin(), again.end());
    // The finished list holds 23 phases: four times two for the menu, then five for the sign-in,
    // four for the login days, three for the achievements and three for the gift code.
    phases.insert(phases.end(), gift.begin(), gift.end());
    return phases;
}
