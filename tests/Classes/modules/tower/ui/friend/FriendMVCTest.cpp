// The friend list (town 129) over the local game server: the rows by status and page, the
// counters, the stamina gifts one by one and all at once, the taken-stamina notice by card,
// deleting, the red points, taps on rows, the private chat and the add-friend tutorial hook.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FriendOperatorAnswer.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "GetRichangVipCardFlagAnswer.pb.h"
#include "comm/Network.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/friend/FriendMVC.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "FriendFixture.h"

namespace {

using namespace friendtest;
using fightNS::FriendMediator;

// Checks the friend list by opening it with a chosen set of friends, pressing its buttons or
// touching its rows, and reading labels, notices and sent requests. Most tests follow the same
// path: open() fills the list from the local server, press() calls a handler, and requests(287) or
// requests(289) shows which friends a give or a take was sent for. Answers such as a deletion or a
// taken gift are fed in directly with answer(), so their effect can be read at once. The first
// test needs no screen and calls the status function alone.
class FriendMVCTest : public FriendScreenTest {};

// A state of 0 is online; otherwise it is the second last seen and the age picks the unit, rounded
// down. 86399 seconds is 23 whole hours, 86400 is 1 day, and 359 days divided by 30 is 11 months.
// A value of -1 means the text takes no number.
TEST(FriendStatus, LastOnlineAgeChoosesTextAndNumber) {
    // Large enough that even 360 days, 31104000 seconds, can be subtracted without going below
    // zero, and small enough to fit the 32-bit state.
    const uint64_t now = 100000000;
    const struct {
        const char* what;
        uint32_t state;
        int text, value;
        bool online;
    } cases[] = {
        {"online", 0, 252, -1, true},
        {"59 minutes", static_cast<uint32_t>(now - 59 * 60), 367, 59, false},
        {"60 minutes", static_cast<uint32_t>(now - 60 * 60), 370, 1, false},
        {"23 h 59 min", static_cast<uint32_t>(now - 86399), 370, 23, false},
        {"24 hours", static_cast<uint32_t>(now - 86400), 369, 1, false},
        {"29 days", static_cast<uint32_t>(now - 29 * 86400), 369, 29, false},
        {"30 days", static_cast<uint32_t>(now - 30 * 86400), 389, 1, false},
        {"359 days", static_cast<uint32_t>(now - 359 * 86400), 389, 11, false},
        {"360 days", static_cast<uint32_t>(now - 360 * 86400), 368, -1, false},
        {"in the future", static_cast<uint32_t>(now + 50), 367, 0, false},
        {"30 seconds", static_cast<uint32_t>(now - 30), 367, 0, false},
    };
    for (const auto& c : cases) {
        const fightNS::FriendStatus s = fightNS::friendStatusOf(c.state, now);
        EXPECT_EQ(s.textId, c.text) << c.what;
        EXPECT_EQ(s.value, c.value) << c.what;
        EXPECT_EQ(s.online, c.online) << c.what;
    }
}

TEST_F(FriendMVCTest, RowsShowNameLevelStatusColourAndVipOnlyFromLevelOne) {
    const auto now = static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
    // Friend 7 is online with VIP 3. Friend 8 has VIP 0 and was last seen 100 seconds ahead of the
    // clock, which must read as 0 minutes rather than wrap to a huge age. The 2 and 3 are the
    // gifts given and taken today.
    FriendMediator* list = open({friendOf(7, 0, 0, 0, 3), friendOf(8, now + 100, 1, 1, 0)}, 2, 3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shownRows(list), 2u);
    EXPECT_EQ(labelOf(list->rowAt(0).name), "f7");
    EXPECT_EQ(labelOf(list->rowAt(0).level), "Lv 10");
    // The placeholder stays because the online status has no number to fill in.
    EXPECT_EQ(labelOf(list->rowAt(0).status), "t252 %d");
    EXPECT_EQ(list->rowAt(0).status->getTextColor(), cocos2d::Color4B(0, 255, 42, 255));
    EXPECT_TRUE(visible(list->rowAt(0).vipSign));
    EXPECT_EQ(labelOf(list->rowAt(0).vipNumber), "3");
    EXPECT_EQ(labelOf(list->rowAt(1).status), "t367 0");  // seen "later" than the clock
    EXPECT_EQ(list->rowAt(1).status->getTextColor(), cocos2d::Color4B(106, 104, 102, 255));
    EXPECT_FALSE(visible(list->rowAt(1).vipSign));
    EXPECT_FALSE(visible(list->rowAt(1).vipNumber));
    // Given to the second friend and its gift taken: both marks, neither button.
    EXPECT_TRUE(visible(list->node("gift_phy1")));
    // These node names count from 1, so the suffix 2 belongs to rowAt(1).
    EXPECT_FALSE(visible(list->node("gift_phy2")));
    EXPECT_TRUE(visible(list->node("already2")));
    EXPECT_TRUE(visible(list->node("already_rec2")));
    EXPECT_FALSE(visible(list->node("recive2")));
    EXPECT_EQ(labelOf(list->node("FriendsNum")), "2/25");
    // PhyNum1 counts gifts taken against the limit of 4, PhyNum2 gifts given against the limit of
    // 3; both limits come from giftRules().
    EXPECT_EQ(labelOf(list->node("PhyNum1")), "3/4");
    EXPECT_EQ(labelOf(list->node("PhyNum2")), "2/3");
    EXPECT_FALSE(visible(list->node("decNode")));
}

TEST_F(FriendMVCTest, ElevenFriendsPageTwoAndDeletingItsLastReturnsToPageOne) {
    FriendMediator* list = open(friendsOf(11));
    ASSERT_NE(list, nullptr);
    // Ten rows a page, so eleven friends need two pages. The label counts from 1 but getCurPage()
    // from 0: "2/2" is page 1.
    EXPECT_EQ(labelOf(list->node("pages")), "1/2");
    EXPECT_EQ(shownRows(list), 10u);
    press(list, "onRightClick");
    EXPECT_EQ(labelOf(list->node("pages")), "2/2");
    EXPECT_EQ(shownRows(list), 1u);
    EXPECT_FALSE(visible(list->node("decNode")));
    press(list, "onRightClick");  // already the last page
    EXPECT_EQ(list->model()->getCurPage(), 1);
    // Read before the answer, because the deletion removes this entry from the store. Taking the
    // store's last friend avoids fixing its id here.
    const uint64_t last = store()->getFriends().back().playerId;
    answer(283, 0, {last});
    EXPECT_EQ(towntest::notice(), "deleted [f" + std::to_string(last) + "]");
    // Ten friends fill one page, so page index 1 no longer exists and the screen has to step back,
    // or it would show an empty page.
    EXPECT_EQ(list->model()->getCurPage(), 0);
    EXPECT_EQ(labelOf(list->node("pages")), "1/1");
    EXPECT_EQ(shownRows(list), 10u);
    // Going left on the first page must not take the index below 0.
    press(list, "onLeftClick");
    EXPECT_EQ(list->model()->getCurPage(), 0);
}

TEST_F(FriendMVCTest, NoFriendsShowsTheEmptyNoteAndRefusesBothBatches) {
    FriendMediator* list = open({});
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(visible(list->node("decNode")));
    EXPECT_EQ(shownRows(list), 0u);
    // An empty list still counts as one page, not "1/0".
    EXPECT_EQ(labelOf(list->node("pages")), "1/1");
    EXPECT_EQ(labelOf(list->node("FriendsNum")), "0/25");
    // With nobody to take from or give to, each batch button answers with its own notice and no
    // empty request goes out.
    press(list, "onRecieveFriclick");
    EXPECT_EQ(towntest::notice(), "t264 %d");
    press(list, "onGiftFriclick");
    EXPECT_EQ(towntest::notice(), "t313 %d");
    EXPECT_TRUE(requests(287).empty());
    EXPECT_TRUE(requests(289).empty());
}

TEST_F(FriendMVCTest, GiftButtonsSendTheRightFriendsOrRefuseWithTheirNotice) {
    // Friends 1 and 3 have a gift waiting and have not been given one; friend 2 has been given one
    // and has nothing waiting. Both batches must therefore carry exactly 1 and 3.
    FriendMediator* list = open({friendOf(1, 0, 0, 2), friendOf(2, 0, 1, 0), friendOf(3, 0, 0, 2)});
    ASSERT_NE(list, nullptr);
    press(list, "onGiftFriclick");
    press(list, "onRecieveFriclick");
    EXPECT_EQ(requests(287), (std::vector<std::vector<uint64_t>>{{1, 3}}));
    EXPECT_EQ(requests(289), (std::vector<std::vector<uint64_t>>{{1, 3}}));
    // Stamina exactly full refuses a take; one below lets it go.
    me()->setAttr(kPower, 999);
    press(list, "onReciveClick", 2);
    EXPECT_EQ(towntest::notice(), "t382 %d");
    // Still the batch request alone: the refused take sent nothing.
    EXPECT_EQ(requests(289).size(), 1u);
    me()->setAttr(kPower, 998);
    press(list, "onReciveClick", 2);
    // press() skips the button's visibility, so row index 1 goes out as friend 2 even though that
    // friend is already marked as given to.
    press(list, "onGivePhy", 1);
    press(list, "onGivePhy", 7);  // beyond the list
    // Tag 2 is the third row, friend 3. The tag 7 press adds nothing to 287, which holds the batch
    // and the single gift.
    EXPECT_EQ(requests(289).back(), (std::vector<uint64_t>{3}));
    EXPECT_EQ(requests(287), (std::vector<std::vector<uint64_t>>{{1, 3}, {2}}));
}

TEST_F(FriendMVCTest, DailyLimitsReachedRefuseGivingAndTaking) {
    // Three given and four taken are exactly the limits of giftRules(). The friend has a gift
    // waiting, so the take is refused for the limit and not for lack of a gift.
    FriendMediator* list = open({friendOf(1, 0, 0, 2)}, 3, 4);
    ASSERT_NE(list, nullptr);
    const struct {
        const char* selector;
        int tag;
        const char* notice;
    } cases[] = {{"onGivePhy", 0, "t314 %d"}, {"onGiftFriclick", -1, "t314 %d"},
                 {"onReciveClick", 0, "t315 %d"}, {"onRecieveFriclick", -1, "t315 %d"}};
    // The single and the batch button must give the same notice for the same limit.
    for (const auto& c : cases) {
        press(list, c.selector, c.tag);
        EXPECT_EQ(towntest::notice(), c.notice) << c.selector;
    }
    EXPECT_TRUE(requests(287).empty());
    EXPECT_TRUE(requests(289).empty());
    // The gift waits but cannot be taken today: the take button stays, its red points do not.
    EXPECT_TRUE(visible(list->node("recive1")));
    EXPECT_FALSE(visible(list->node("red1")));
    EXPECT_FALSE(visible(list->node("redRec")));
}

TEST_F(FriendMVCTest, TakenStaminaNoticeFollowsTheVipCards) {
    FriendMediator* list = open({friendOf(1, 0, 0, 2), friendOf(2, 0, 0, 2)});
    ASSERT_NE(list, nullptr);
    const auto now = static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
    const struct {
        uint32_t deadline, lifetime;
        const char* notice;
    } cases[] = {{now + 100, 1, "both 30"}, {now + 100, 0, "month 20 x3"}, {now, 1, "life 10 x3"}, {0, 0, "none 10 x3"}};
    for (const auto& c : cases) {
        GetRichangVipCardFlagAnswer cards;
        cards.set_result(0);
        cards.set_monthrewardstate(0);
        cards.set_lifetimerewardstate(0);
        cards.set_monthdeadline(c.deadline);
        cards.set_lifetimeflag(c.lifetime);
        cards.set_amount(0);
        // The card state has to arrive before the taken answer, since the notice is worded from
        // it. Each case sets both card fields, so none depends on the one before.
        ServerTool::getInstance()->sendMsg(514, &cards);
        answer(290, 0, {1, 2});
        EXPECT_EQ(towntest::notice(), c.notice) << c.deadline << " " << c.lifetime;
    }
}

TEST_F(FriendMVCTest, RedPointsCountApplicationsAndMarkWaitingGifts) {
    FriendMediator* list = open({friendOf(1, 0, 0, 2), friendOf(2)}, 0, 0, {friendOf(50), friendOf(51)});
    ASSERT_NE(list, nullptr);
    // The applications may arrive after the friends that open() waits for, so the count gets its
    // own wait.
    ASSERT_TRUE(pump([&] { return labelOf(list->node("rednum")) == "2"; }, 30000));
    EXPECT_TRUE(visible(list->node("red1")));
    EXPECT_TRUE(visible(list->node("rednum")));
    EXPECT_TRUE(visible(list->node("redRec")));
    // Friend 2 has no gift waiting, so its row stays unmarked while the shared mark on the
    // take-all button shows.
    EXPECT_FALSE(visible(list->node("red2")));
}

TEST_F(FriendMVCTest, RowTapOpensThePlayerViewButAMovedTouchDoesNot) {
    FriendMediator* list = open({friendOf(1), friendOf(2)});
    ASSERT_NE(list, nullptr);
    // The bg names count from 0, unlike the gift buttons: bg1 is the second row, which is why
    // friend 2 is expected below.
    const cocos2d::Vec2 at = centreOf(list->node("bg1"));
    began(at.x, at.y);
    // Moving 11 points is enough to turn the touch into something other than a tap.
    moved(at.x + 11, at.y);
    ended(at.x + 11, at.y);
    EXPECT_TRUE(heard_.shown.empty());
    tap(at.x, at.y);
    // Exactly one entry also shows that the moved touch did not open the view late.
    ASSERT_EQ(heard_.shown, (std::vector<uint64_t>{2}));
    // Passing false looks a screen up without creating it, so a null result means the tap did not
    // open it.
    auto* view = dynamic_cast<fightNS::ViewPlayerMediator*>(town()->getMediator(97, false));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(visible(view->node("delete_fri")));
    EXPECT_EQ(view->getView()->getLocalZOrder(), 25);
}

TEST_F(FriendMVCTest, ChatOpensThePrivateChatOnTheFriendAndClosesTheList) {
    FriendMediator* list = open({friendOf(1), friendOf(2)});
    ASSERT_NE(list, nullptr);
    press(list, "onChatClick", 1);
    // The list is released by the press, so the list pointer must not be used from here on.
    EXPECT_EQ(town()->getMediator(129, false), nullptr);
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getPriavateId(), 2u);
}

TEST_F(FriendMVCTest, AddFriendTutorialMasksTheButtonOnceAndTheButtonEndsIt) {
    FriendMediator* list = open({friendOf(1)});
    ASSERT_NE(list, nullptr);
    fightNS::GuidePosition* row = fightNS::findGuidePosition(95);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->call, nullptr);
    fightNS::GuiPareStruct guide;
    guide.circle = true;
    // Runs the position table's hook for step 95 directly, without playing the tutorial up to it.
    EXPECT_TRUE(row->call(list, guide, 95));
    fightNS::GuideLayer* mask = list->overlays().layer.get();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getLocalZOrder(), 20);
    // A second call for the same step must keep the first mask; a second layer would stay behind
    // when the button removes one.
    row->call(list, guide, 95);
    EXPECT_EQ(list->overlays().layer.get(), mask);
    press(list, "onAddFriclick");
    // The cast gives nullptr the layer's pointer type, so the macro compares two pointers of the
    // same type.
    EXPECT_EQ(list->overlays().layer.get(), static_cast<fightNS::GuideLayer*>(nullptr));
    EXPECT_EQ(heard_.guideEnds, 1);
    // After the tutorial stops the step, the button removes nothing.
    row->call(list, guide, 95);
    TMessage::getInstance()->sendMsg(369, nullptr);
    press(list, "onAddFriclick");
    EXPECT_EQ(heard_.guideEnds, 1);
}

}  // namespace
