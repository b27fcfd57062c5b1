// The friend applications window over the local game server: the add-friend tab (131) with
// its rows, agreeing and refusing one or all against the friend cap, the agree answers, the
// search on both tabs, the sent-applications tab (130) and its badges, and guide kind 96.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FriendSearchRequest.pb.h"
#include "engine/EditBox.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/ui/friend/FriendApplyMVC.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "FriendFixture.h"

namespace {

using namespace friendtest;
using fightNS::AddFriendMediator;
using fightNS::ApplyFriendListMediator;

// Keeps the list's order, so a comparison with a request's ids also checks the order in which they
// were sent.
std::vector<uint64_t> idsOf(const std::vector<Friend>& list) {
    std::vector<uint64_t> out;
    for (const Friend& f : list) out.push_back(f.id);
    return out;
}
// Gives consecutive ids from the first one, and a second value alternating 0, 1, 0, 1. Row 0 is
// therefore 500 with value 0 and row 1 is 501 with value 1, which lets one list cover both status
// texts.
std::vector<Friend> applicants(int n, uint64_t first = 500) {
    std::vector<Friend> out;
    for (int i = 0; i < n; ++i) out.push_back(friendOf(first + static_cast<uint64_t>(i), i % 2));
    return out;
}

class FriendApplyTest : public FriendScreenTest {
protected:
    // The add-friend tab over the open friend list, once its incoming list is drawn.
    AddFriendMediator* openTab(const std::vector<Friend>& friends, const std::vector<Friend>& incoming) {
        // A test may open the tab more than once, so requests are counted from here. Two more of
        // 293 must go out before the store's size is trusted: an empty list, or an earlier one of
        // the same length, would match at once.
        const size_t before = sent(293);
        if (open(friends, 0, 0, incoming) == nullptr) return nullptr;
        // The tab is reached through the friend list's own button, so mediator 129 has to be open
        // first.
        press(town()->getMediator(129, false), "onAddFriclick");
        auto* tab = dynamic_cast<AddFriendMediator*>(town()->getMediator(131, false));
        if (tab == nullptr) return nullptr;
        EXPECT_TRUE(pump([&] { return sent(293) >= before + 2 && store()->getApplications().size() == incoming.size(); }, 30000));
        flushed();
        frames(5);
        return tab;
    }
    // The tag carries the row number for buttons that belong to a row; -1 is for the others. The
    // two casts cover the friend list and the row tabs, which each have their own getView. A
    // screen of another kind, or null, fails the check.
    void press(CMediator* screen, const char* selector, int tag = -1) {
        GUILayer* view = nullptr;
        if (auto* list = dynamic_cast<fightNS::FriendMediator*>(screen)) view = list->getView();
        if (auto* rows = dynamic_cast<fightNS::FriendRowsMediator*>(screen)) view = rows->getView();
        ASSERT_NE(view, nullptr);
        cocos2d::Node* item = cocos2d::Node::create();
        item->setTag(tag);
        // The dispatcher is handed the address of this pointer, not the node. It has to be a
        // variable of type Ref* because the receiver reads a Ref* through that address; the
        // address of the Node* would have the wrong type.
        cocos2d::Ref* ref = item;
        view->getDispatcher()->dispatchEventWith(selector, &ref);
    }
    // Flushes first, so a search just pressed is included, and returns the names in the order the
    // server got them.
    std::vector<std::string> searched() {
        flushed();
        std::vector<std::string> out;
        for (const auto& r : server_.receivedWithId(295)) {
            FriendSearchRequest q;
            if (q.ParseFromString(r.body)) out.push_back(q.name());
        }
        return out;
    }
    // The tab has a fixed set of rows and hides the ones it does not need, so the rows in use are
    // counted by visibility.
    static size_t rowsShown(fightNS::FriendRowsMediator* tab) {
        size_t n = 0;
        for (int i = 0; i < fightNS::FriendRowsMediator::kRows; ++i) n += visible(tab->rowAt(i).root) ? 1 : 0;
        return n;
    }
};

TEST_F(FriendApplyTest, TwelveApplicationsShowTenAndAgreeAllSendsAllTwelveInOneRequest) {
    const std::vector<Friend> incoming = applicants(12);
    AddFriendMediator* tab = openTab(friendsOf(2), incoming);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(rowsShown(tab), 10u);
    EXPECT_EQ(labelOf(tab->rowAt(0).name), "f500");
    // Row 1 was made with value 1 and shows text 253 in grey; row 0, with value 0, shows text 252.
    EXPECT_EQ(labelOf(tab->rowAt(1).status), "t253");
    EXPECT_EQ(tab->rowAt(1).status->getTextColor(), cocos2d::Color4B(106, 104, 102, 255));
    EXPECT_EQ(labelOf(tab->rowAt(0).status), "t252 %d");
    // Two selectors differ by a swapped letter: "onArgeeClick" agrees to all and "onAgreeClick" to
    // the row in the tag. The request holds all twelve ids, so it is built from the stored
    // applications and not from the ten visible rows.
    press(tab, "onArgeeClick");
    EXPECT_EQ(requests(278), (std::vector<std::vector<uint64_t>>{idsOf(incoming)}));
}

TEST_F(FriendApplyTest, AgreeingStopsAtTheFriendCap) {
    const struct {
        // The number of friends held now decides. With 25 both buttons are refused; with 24 both
        // go, even agreeing to three at once, although 24 and 3 make 27.
        int friends;
        bool goes;
    } cases[] = {{25, false}, {24, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friends);
        AddFriendMediator* tab = openTab(friendsOf(c.friends), applicants(3));
        ASSERT_NE(tab, nullptr);
        // Requests of the first case are still on the server's record, so each case looks only at
        // what came after this count.
        const size_t before = requests(278).size();
        press(tab, "onAgreeClick", 1);
        press(tab, "onArgeeClick");
        const auto sentNow = requests(278);
        if (c.goes) {
            ASSERT_EQ(sentNow.size(), before + 2);
            EXPECT_EQ(sentNow[before], (std::vector<uint64_t>{501}));
            EXPECT_EQ(sentNow[before + 1], (std::vector<uint64_t>{500, 501, 502}));
        } else {
            EXPECT_EQ(sentNow.size(), before);
            EXPECT_EQ(towntest::notice(), "t353");
        }
        // Closes the screens so that the next case opens its own with another number of friends.
        town()->releaseAll();
    }
}

TEST_F(FriendApplyTest, AgreeAnswersNameOneApplicantCountManyAndExplainRefusals) {
    AddFriendMediator* tab = openTab(friendsOf(1), applicants(6));
    ASSERT_NE(tab, nullptr);
    // Opening the screen has already asked for the friend list, so the refreshes are counted from
    // here.
    const size_t listRequests = sent(274);
    // Applicants 500 to 505 are waiting. One agreed applicant is named in the notice, while three
    // at once get the general text 366. Afterwards 504 and 505 are left.
    answer(279, 0, {500});
    EXPECT_EQ(towntest::notice(), "agreed f500");
    answer(279, 0, {501, 502, 503});
    EXPECT_EQ(towntest::notice(), "t366");
    EXPECT_EQ(store()->getApplications().size(), 2u);
    EXPECT_EQ(rowsShown(tab), 2u);
    flushed();
    // Each successful answer asks for the friend list once, however many applicants it names: two
    // answers, two requests.
    EXPECT_EQ(sent(274), listRequests + 2);
    const struct {
        uint32_t result;
        const char* notice;
        // Results 30 and 31 leave the applicant in the list, 37 removes it. It has to come last,
        // because all three answers name 504.
        size_t left;
    } refusals[] = {{30, "t256", 2}, {31, "t257", 2}, {37, "t478", 1}};
    for (const auto& r : refusals) {
        answer(279, r.result, {504});
        EXPECT_EQ(towntest::notice(), r.notice) << r.result;
        EXPECT_EQ(store()->getApplications().size(), r.left) << r.result;
    }
    flushed();
    // No refusal asks for the friend list again, as the friends have not changed.
    EXPECT_EQ(sent(274), listRequests + 2);
}

TEST_F(FriendApplyTest, RefusingOneOrAllAndNoneLeft) {
    AddFriendMediator* tab = openTab(friendsOf(1), applicants(2));
    ASSERT_NE(tab, nullptr);
    // Tag 1 is the second applicant, 501. Tag 5 matches no row of the two and sends nothing.
    press(tab, "onRerfuseClick", 1);
    press(tab, "onRerfuseClick", 5);  // beyond the list
    press(tab, "onRefuseClick");
    // The second request names 501 again: an applicant leaves the list when answer 281 arrives,
    // not when the request is sent.
    EXPECT_EQ(requests(280), (std::vector<std::vector<uint64_t>>{{501}, {500, 501}}));
    answer(281, 0, {500, 501});
    EXPECT_EQ(rowsShown(tab), 0u);
    press(tab, "onRefuseClick");
    EXPECT_EQ(towntest::notice(), "t378");
    press(tab, "onArgeeClick");
    EXPECT_EQ(towntest::notice(), "t378");
    // With nobody left both buttons show text 378, and the refusals sent stay at the two from
    // before.
    EXPECT_EQ(requests(280).size(), 2u);
}

TEST_F(FriendApplyTest, SearchRefusesOwnAndEmptyNamesAndOpensThePlayerViewWithTheRightButton) {
    me()->setName("Hero");
    AddFriendMediator* tab = openTab(friendsOf(1), {});
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getEditBox(), nullptr);
    const struct {
        // Both names are refused in the client, as the empty record below shows. The player's own
        // name is compared with its case: "Hero" is refused, while "hero" is sent further down.
        const char* typed;
        const char* notice;
    } refused[] = {{"Hero", "t249"}, {"", "t379"}};
    for (const auto& r : refused) {
        tab->getEditBox()->setText(r.typed);
        press(tab, "onSearchClick");
        EXPECT_EQ(towntest::notice(), r.notice) << r.typed;
    }
    EXPECT_TRUE(searched().empty());
    const struct {
        uint64_t found;
        // The button depends on whether the player found is a friend: 100 gets the delete button,
        // 777 the add button.
        const char* button;
    } found[] = {{100, "delete_fri"}, {777, "add_fri"}};
    for (const auto& f : found) {
        SocialWorld w = server_.social().world();
        w.searchFound = f.found;
        server_.social().setWorld(w);
        tab->getEditBox()->setText("hero");
        // Cleared before the press, so the wait below ends with this search's player and not the
        // one before.
        heard_.shown.clear();
        press(tab, "onSearchClick");
        ASSERT_TRUE(pump([&] { return !heard_.shown.empty(); }, 30000));
        EXPECT_EQ(heard_.shown, (std::vector<uint64_t>{f.found}));
        auto* view = dynamic_cast<fightNS::ViewPlayerMediator*>(town()->getMediator(97, false));
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(visible(view->node(f.button))) << f.button;
    }
    EXPECT_EQ(searched(), (std::vector<std::string>{"hero", "hero"}));
    SocialWorld w = server_.social().world();
    // A search that the server refuses with 32 ends in a notice. The wait is needed because the
    // notice comes with the answer.
    w.searchResult = 32;
    server_.social().setWorld(w);
    press(tab, "onSearchClick");
    ASSERT_TRUE(pump([&] { return towntest::notice() == "t262"; }, 30000));
    // The player is not part of this fixture, so the name is put back for the tests that follow.
    me()->setName("");
}

TEST_F(FriendApplyTest, SentTabBadgeOpensThatPlayersViewWithTheDeleteButton) {
    ASSERT_NE(open(friendsOf(1)), nullptr);
    SocialWorld w = server_.social().world();
    w.sentApplications.players = {friendOf(600), friendOf(601)};
    // The sent applications are in place before the tab that asks for them is opened.
    server_.social().setWorld(w);
    press(town()->getMediator(129, false), "onAddFriclick");
    auto* add = dynamic_cast<AddFriendMediator*>(town()->getMediator(131, false));
    ASSERT_NE(add, nullptr);
    GUILayer* addView = add->getView();
    // The tab's mediator is gone right after the press, while its view goes on shrinking. Without
    // a reference of its own the test could be left with a dangling pointer; the release further
    // down balances it.
    addView->retain();  // to look at it after the tab has gone
    press(add, "onApplyClick");
    EXPECT_EQ(town()->getMediator(131, false), nullptr);
    EXPECT_NE(addView->getParent(), nullptr) << "the add tab shrinks away before it leaves";
    auto* tab = dynamic_cast<ApplyFriendListMediator*>(town()->getMediator(130, false));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(pump([&] { return rowsShown(tab) == 2; }, 30000));
    frames(30);  // the open effect of the tab under it has settled
    EXPECT_EQ(addView->getParent(), nullptr);
    addView->release();
    // Badge names count from 1, so "vocation2" is the second row, player 601. The tap is a real
    // touch, which is why the open effect had to settle before the position was read.
    const cocos2d::Vec2 badge = centreOf(tab->node("vocation2"));
    tap(badge.x, badge.y);
    ASSERT_EQ(heard_.shown, (std::vector<uint64_t>{601}));
    auto* view = dynamic_cast<fightNS::ViewPlayerMediator*>(town()->getMediator(97, false));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(visible(view->node("delete_fri")));
}

TEST_F(FriendApplyTest, NearButtonTutorialUsesTheFriendListsOverlayAndTheNearButtonEndsIt) {
    AddFriendMediator* tab = openTab(friendsOf(1), {});
    ASSERT_NE(tab, nullptr);
    auto* list = dynamic_cast<fightNS::FriendMediator*>(town()->getMediator(129, false));
    ASSERT_NE(list, nullptr);
    fightNS::GuidePosition* row = fightNS::findGuidePosition(96);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->call, nullptr);
    fightNS::GuiPareStruct guide;
    // The tutorial step is given the add-friend tab but draws its overlay through the friend list
    // behind it, so both have to be open.
    EXPECT_TRUE(row->call(tab, guide, 96));
    EXPECT_NE(list->overlays().rectLayer.get(), nullptr);
    // The near button clears the overlay, reports the guide's end once and opens mediator 132,
    // with the add-friend tab still there.
    press(tab, "onNearClick");
    EXPECT_EQ(list->overlays().rectLayer.get(), nullptr);
    EXPECT_EQ(heard_.guideEnds, 1);
    EXPECT_NE(town()->getMediator(132, false), nullptr);
    EXPECT_NE(town()->getMediator(131, false), nullptr);
}

}  // namespace
