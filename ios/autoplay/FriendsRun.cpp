/*
 * Builds the phases that walk through the friend list by touches: open it, take the first friend's
 * stamina gift, accept the one application and close both screens. Progress is judged from the
 * server data and the drawn nodes together, so a reply that has arrived but is not drawn yet does
 * not end the gift's phase. The gift's stamina is read from the notice it raises and handed to the
 * purse check, which spans the run from the noted purse at the start to the check at the end. The
 * steps use the screens opened by the steps before them.
 */
#include "FriendsRun.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/friend/FriendApplyMVC.h"
#include "modules/tower/ui/friend/FriendMVC.h"

namespace {

constexpr int kFriendFunction = 12;
// Also the base for the later count: after the application is agreed to, the list must hold 3 + 1
// = 4 friends.
constexpr size_t kRunFriends = 3;

cocos2d::Node* friendButton() {
    bool inMenu = false;
    return cityFunctionButton(kFriendFunction, inMenu);
}
// Null while the tab is not open; the closing phase waits for exactly that.
fightNS::AddFriendMediator* addTab() {
    return dynamic_cast<fightNS::AddFriendMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::AddFriendMediator::kTownScreen, false));
}
const std::vector<fightNS::FrendData>& applications() {
    return fightNS::GameServerData::getInstance()->getFriendDataManage()->getApplications();
}
fightNS::FriendMediator* friendList() {
    return dynamic_cast<fightNS::FriendMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::FriendMediator::kTownScreen, false));
}
const std::vector<fightNS::FrendData>& friends() {
    return fightNS::GameServerData::getInstance()->getFriendDataManage()->getFriends();
}
// The count must be exactly three and the last row, index 3 - 1 = 2, must be drawn. Rows are
// indexed from 0 while the node names count from 1, so "recive1" belongs to row 0; it must show
// because the next phase touches it.
bool listed() {
    fightNS::FriendMediator* list = friendList();
    return list != nullptr && list->isVisiable() && friends().size() == kRunFriends &&
           runscene::shown(list->rowAt(static_cast<int>(kRunFriends) - 1).root) && runscene::shown(list->node("recive1"));
}

}  // namespace

std::vector<PhasedRun::Phase> friendsPhases(PhasedRun& run) {
    // The gift's notice as it showed while the row turned taken: it says the stamina given. A
    // notice of an earlier step still fading is not the gift's.
    struct Notice {
        std::string earlier, gift;
    };
    // The phases outlive this call, and three of their functions work on the same notice, so it is
    // held by a shared pointer captured by value.
    auto notice = std::make_shared<Notice>();
    return {PhasedRun::cityPurseNoted(pursecheck::shownWithStamina),
            PhasedRun::cityButtonPlaced("friend button", kFriendFunction),
            {"the city's button menu open for the friend button",
             [&run] {
                 // A missing button fails the step at once with a message, before the menu is
                 // touched.
                 if (friendButton() == nullptr) {
                     std::fprintf(stderr, "game_client: friends: the city has no friend button\n");
                     return false;
                 }
                 return cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] { return cityButtonMenuOpen() && runscene::shown(friendButton()); },
             300, 40, ""},
            {"the friend list opened by the city's friend button, three friends listed",
             [&run] { return run.touch(friendButton(), "the friend button"); }, listed, 300, 30, "city_friends.png"},
            PhasedRun::sayingPurse({"the first friend's stamina gift taken: the row marked taken, the stamina given noticed",
             [&run, notice] {
                 // Noted before the touch: read afterwards, the gift's own notice could be
                 // mistaken for the earlier one and be ignored.
                 notice->earlier = pursecheck::noticeText();
                 return run.touch(friendList()->node("recive1"), "the first row's take button");
             },
             [notice] {
                 // The notice is collected on each check, before the row is judged, so its text is
                 // kept even if it has vanished by the time the row turns taken. A text equal to
                 // the earlier one is not counted as the gift's.
                 const std::string shown = pursecheck::noticeText();
                 if (!shown.empty() && shown != notice->earlier) notice->gift = shown;
                 fightNS::FriendMediator* list = friendList();
                 // The emptiness test guards the read of the first friend. The data flag and both
                 // row marks must agree, so the picture shows the row already redrawn.
                 const bool taken = list != nullptr && !friends().empty() && friends()[0].powerRecv == 1 &&
                                    runscene::shown(list->node("already_rec1")) && !runscene::shown(list->node("recive1"));
                 if (taken) std::printf("game_client: friends: the first friend's gift was taken\n");
                 return taken;
             },
             600, 20, "city_friends_taken.png"},
             [notice] {
                 // A notice without an amount is reported as a mismatch, and the gain is then
                 // stated as 0 so that the run still has a figure to work with.
                 const std::optional<int64_t> stamina = pursecheck::amountOf(notice->gift);
                 if (!stamina) pursecheck::mismatch("friends: the gift's notice names no stamina given (\"" + notice->gift + "\")");
                 return pursecheck::gain("stamina", stamina.value_or(0));
             }),
            {"the add-friend tab opened by the list's add button, one application listed",
             [&run] { return run.touch(friendList()->node("addFriendBtn"), "the add-friend button"); },
             [] { return addTab() != nullptr && addTab()->isVisiable() && applications().size() == 1 &&
                         runscene::shown(addTab()->rowAt(0).root); },
             300, 30, "city_friends_applications.png"},
            {"the application agreed to: the applicant is a friend",
             [&run] { return run.touch(addTab()->node("agree1"), "the first application's agree button"); },
             [] {
                 // Both lists must have changed: the application gone and the friends up from 3 to
                 // 4. Either one alone would leave the phase waiting.
                 const bool agreed = applications().empty() && friends().size() == kRunFriends + 1;
                 if (agreed) std::printf("game_client: friends: the application was agreed to\n");
                 return agreed;
             },
             600, 20, ""},
            {"the add-friend tab closed by its close area",
             [&run] { return run.touch(addTab()->node("close"), "the add-friend tab's close"); },
             [] { return addTab() == nullptr; }, 120, 20, ""},
            {"the friend list closed by its close area",
             [&run] { return run.touch(friendList()->node("close"), "the friend list's close"); },
             [] { return friendList() == nullptr; }, 120, 10, ""},
            PhasedRun::cityPurseChecked()};
}
