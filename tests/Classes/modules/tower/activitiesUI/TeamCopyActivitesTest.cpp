// The team copy screen (town 177) against the local game server: paging the copies, tries
// and level on the cards, the room rows, the entry gate, the requests it sends and what the
// create, join and purchase answers open.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RaidCreateRequest.pb.h"
#include "RaidRoomCountBuyRequest.pb.h"
#include "RaidRoomListExAnswer.pb.h"
#include "RaidRoomQuickJoinRequest.pb.h"
#include "comm/TMessage.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/ResetManager.h"
#include "modules/tower/ui/activitiesUI/BenefitTimeNotify.h"
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"
#include "modules/tower/ui/activitiesUI/RoomNode.h"
#include "modules/tower/ui/activitiesUI/TeamCopyActivitesMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyNode.h"
#include "support/BusLog.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"
#include "TeamCopyFixture.h"

namespace {

using fightNS::TeamCopyActivitesController;
using fightNS::TeamCopyActivitesMediator;
using namespace teamtest;

// Helpers shared by the screen tests. The lookups fetch the mediators again on every call instead
// of keeping a pointer, so a closed window shows up as null and not as a dangling pointer.
// controller(), node() and press() use the result unchecked, so they may only run after open() has
// returned a screen.
class TeamCopyScreenTest : public TeamCopyFixture {
protected:
    // Opens 177 on the scene and waits for the room list and the records.
    TeamCopyActivitesMediator* open() {
        // The log has to exist before the mediator is made, because opening the screen is what
        // asks for the room list (answer 663) and the records (answer 677). For the same reason a
        // test sets its copies and world before calling open(), unless it wants them unseen at
        // opening.
        WireLog log({663, 677});
        auto* screen = dynamic_cast<TeamCopyActivitesMediator*>(town()->getMediator(TeamCopyActivitesMediator::kScreen, true));
        EXPECT_NE(screen, nullptr);
        // gtest's ASSERT macros need a function returning void, so a failure here is recorded with
        // EXPECT and handed back as null; callers stop the test with ASSERT_NE(open(), nullptr).
        if (screen == nullptr) return nullptr;
        screen->registerTarget(scene_);
        EXPECT_TRUE(answered(log, 663));
        EXPECT_TRUE(answered(log, 677));
        frames(2);
        return screen;
    }
    // The false argument looks the screen up where open() passes true to have it made. The return
    // button's test depends on this lookup giving null once the screen is gone.
    TeamCopyActivitesMediator* screen() const {
        return dynamic_cast<TeamCopyActivitesMediator*>(town()->getMediator(TeamCopyActivitesMediator::kScreen, false));
    }
    TeamCopyActivitesController* controller() const { return screen()->controller(); }
    cocos2d::Node* node(const char* name) const { return screen()->node(name); }
    // Fires the button's selector straight through the view's dispatcher, so no touch position is
    // involved. Cards and room rows are reached by real taps instead, through cardAt() and
    // rowAt().
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    cocos2d::Vec2 cardAt(int k) const { return centreOf(controller()->card(k)); }
    // A point inside room row k's touch box.
    cocos2d::Vec2 rowAt(int k) const {
        // The row's position is relative to its parent, so it goes through the parent to world
        // space first. Rows lie 50 apart, so the 25 added upwards is half a row.
        cocos2d::Node* row = controller()->room(k);
        return row->getParent()->convertToWorldSpace(row->getPosition()) + cocos2d::Vec2(150, 25);
    }
    void tapAt(cocos2d::Vec2 p) { tap(p.x, p.y); }
    // The owner's name is built from ts, the value rows are sorted by, so a test can read the sort
    // order off the labels: ts 120 gives "owner120".
    static TeamWorld::Room room(uint32_t copy, uint32_t ts, uint64_t uuid, uint32_t members = 1, uint32_t locked = 0) {
        TeamWorld::Room r;
        r.copy = copy;
        r.ts = ts;
        r.uuid = uuid;
        r.members = members;
        r.locked = locked;
        r.leader = 7000 + uuid;
        r.name = "owner" + std::to_string(ts);
        return r;
    }
    // The waiting room is looked up in the common mediator manager, not in the town's. Null means
    // no room was opened, which the refusal tests count on.
    fightNS::MultiPlayerWaitingMediator* waitingRoom() const {
        return dynamic_cast<fightNS::MultiPlayerWaitingMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(0, false));
    }
    fightNS::BenefitTimeNotifyMediator* benefit() const {
        return dynamic_cast<fightNS::BenefitTimeNotifyMediator*>(town()->getMediator(191, false));
    }
    fightNS::CommonTipsWindowMediator* dialog() const {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    std::string dialogText(const char* name) const {
        fightNS::CommonTipsWindowMediator* d = dialog();
        return d != nullptr && d->getView() != nullptr ? textOf(d->getView()->getRegisterNodeByName(name)) : "<none>";
    }
    // Needs an open dialog, since the pointer is not checked; press the button that opens it
    // first.
    void certain() { dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick"); }
};

// ------------------------------------------------------------------ paging

struct PagingCase {
    const char* name;
    int copies;
    // Equals (copies - 1) / 5 in whole numbers: 5 copies give 0, 6 give 1 and 11 give 2.
    int lastPage;
};

class TeamCopyPaging : public TeamCopyScreenTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(TeamCopyPaging, PagesFiveCopiesAndStopsAtBothEnds) {
    const PagingCase& c = GetParam();
    setCopies(numbered(c.copies));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(controller()->getLastPage(), c.lastPage);
    // Already on page 0, so this press must change nothing.
    press("onLeftClick");
    EXPECT_EQ(controller()->getPage(), 0);
    // Five presses are more than any case has pages to turn, so the surplus ones test the stop at
    // the last page.
    for (int k = 0; k < 5; ++k) press("onRightClick");
    EXPECT_EQ(controller()->getPage(), c.lastPage);
    // The last page's first card is selected; cards past the catalogue stay empty.
    EXPECT_EQ(controller()->getSelected(), c.lastPage * 5);
    // Cards in use on the last page: 11 copies with last page 2 leave 11 - 10 = 1, so only card 0
    // is visible, while 5 copies on page 0 leave all five visible.
    const int onLast = c.copies - c.lastPage * 5;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(controller()->card(k)->node("node")->isVisible(), k < onLast);
    }
    EXPECT_EQ(textOf(node("bossName")), "copy" + std::to_string(c.lastPage * 5 + 1));
}

INSTANTIATE_TEST_SUITE_P(Copies, TeamCopyPaging,
                         ::testing::Values(PagingCase{"five", 5, 0}, PagingCase{"six", 6, 1}, PagingCase{"eleven", 11, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamCopyScreenTest, AnEmptyCatalogueHasOnePageOfClearedCards) {
    setCopies({});
    ASSERT_NE(open(), nullptr);
    // With no copies there is still page 0, and turning right must not leave it.
    press("onRightClick");
    EXPECT_EQ(controller()->getPage(), 0);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(controller()->card(k)->node("node")->isVisible());
    EXPECT_EQ(controller()->getRowsShown(), 0);
}

// ------------------------------------------------------------------ tries and level

TEST_F(TeamCopyScreenTest, RecordsAreMatchedByTheCopysOwnIdAndNoTriesLeftShowsARedZero) {
    // Ids that are not the catalogue's positions: the records name copies by id.
    setCopies({{21, 1, 2}, {34, 1, 2}});
    TeamWorld w;
    // Each record is the copy's id, tries used and tries bought. They are listed in the opposite
    // order to the catalogue, so matching by position would give copy 21 the three used tries of
    // copy 34 and fail below.
    w.records = {{34, 3, 1}, {21, 1, 0}};
    world(w);
    ASSERT_NE(open(), nullptr);
    const auto& catalogue = controller()->catalogue();
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[1].usedTimes, 3);
    EXPECT_EQ(catalogue[1].buyTimes, 1);
    EXPECT_EQ(catalogue[0].usedTimes, 1);
    // Copy 21: 0 + 2 - 1 = 1 left, in the stamina label's colour, with its mark.
    EXPECT_EQ(textOf(node("times")), "1次");
    EXPECT_EQ(node("times")->getColor(), node("phy")->getColor());
    fightNS::TeamCopyNode* first = controller()->card(0);
    EXPECT_TRUE(first->node("red")->isVisible());
    EXPECT_EQ(textOf(first->node("label1_2")), "1次");
    // Copy 34: 1 + 2 - 3 = 0 left.
    fightNS::TeamCopyNode* second = controller()->card(1);
    EXPECT_FALSE(second->node("red")->isVisible());
    EXPECT_EQ(textOf(second->node("label1_2")), "0次");
    EXPECT_EQ(second->node("label1_2")->getColor(), second->node("label1_3")->getColor());
    // The "times" label follows the selected copy, so copy 34 must be tapped before its zero can
    // be read there.
    tapAt(cardAt(1));
    EXPECT_EQ(controller()->getSelected(), 1);
    EXPECT_EQ(textOf(node("times")), "0次");
    EXPECT_EQ(node("times")->getColor(), cocos2d::Color3B(255, 0, 0));
}

TEST_F(TeamCopyScreenTest, TriesBelowZeroStillShowZero) {
    setCopies({{1, 1, 0}});
    TeamWorld w;
    // 1 bought + 0 free - 4 used = -3. The screen's own label stops at zero while the card's label
    // prints the plain result, so the two are checked separately.
    w.records = {{1, 4, 1}};
    world(w);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(textOf(node("times")), "0次");
    EXPECT_EQ(textOf(controller()->card(0)->node("label1_2")), "-3次");
}

TEST_F(TeamCopyScreenTest, ACopyAboveThePlayersLevelIsGreyAndRefusesEntry) {
    setCopies({{1, 30}});
    ASSERT_NE(open(), nullptr);
    fightNS::TeamCopyNode* card = controller()->card(0);
    EXPECT_EQ(card->node("icon1")->getChildrenCount(), 1);  // the grey copy
    EXPECT_TRUE(card->node("label1_3")->isVisible());
    EXPECT_EQ(textOf(card->node("label1_3")), "30级开启");
    EXPECT_FALSE(card->node("red")->isVisible());
    EXPECT_FALSE(card->node("label1_2")->isVisible());
    EXPECT_EQ(textOf(node("boss_lv")), "30");
    for (const char* button : {"onCreatClick", "onAddClick"}) {
        SCOPED_TRACE(button);
        // Clears the notice left by the previous button, otherwise the second pass could succeed
        // on the first one's text.
        hideNotice();
        press(button);
        EXPECT_EQ(notice(), "需要30级");
    }
    EXPECT_EQ(sentAfter(660), 0u);
    EXPECT_EQ(sent(664), 0u);
}

// ------------------------------------------------------------------ rooms

TEST_F(TeamCopyScreenTest, TwelveRoomsShowTheTenNewestAndTheHeightCountsTheWholeList) {
    TeamWorld w;
    // The rooms are added oldest first, with ts from 10 to 120, so the newest-first rows below can
    // only come from sorting.
    for (uint32_t ts = 1; ts <= 12; ++ts) w.rooms.push_back(room(1, ts * 10, ts));
    // This room has the newest ts of all but belongs to copy 2. If rows were not filtered by the
    // selected copy, it would take the top row.
    w.rooms.push_back(room(2, 999, 100));
    world(w);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(controller()->getRowsShown(), 10);
    // Newest first: 120, 110, ... 30.
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(textOf(controller()->room(k)->node("name1")), "owner" + std::to_string(120 - 10 * k));
        EXPECT_FLOAT_EQ(controller()->room(k)->getPositionY(), 500 - 50 * (k + 1));
    }
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    // Thirteen rooms at 50 each would make 650, but the height stops at ten rows: 10 * 50 = 500.
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, 500);
    // 230 - 500 = -270 brings the top of the content level with the top of a view 230 high, so the
    // newest room is in sight at once.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 230 - 500);
}

TEST_F(TeamCopyScreenTest, RoomsOfOtherCopiesGiveNoRowButStillCountInTheHeight) {
    TeamWorld w;
    // Six rooms, none for the selected copy 1. The height is still 6 * 50 = 300, because it is
    // taken from the list before rows are filtered by copy.
    for (uint32_t k = 1; k <= 6; ++k) w.rooms.push_back(room(2, k, k));
    world(w);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(controller()->getRowsShown(), 0);
    EXPECT_FLOAT_EQ(screen()->getScroll()->getContentSize().height, 300);
}

TEST_F(TeamCopyScreenTest, ARoomRowShowsItsOwnerAndTheSeatsOpen) {
    TeamWorld w;
    // One member and one locked seat: of three seats 3 - 1 = 2 are open, hence "1/2" below.
    w.rooms = {room(1, 5, 41, 1, 1)};
    w.rooms[0].level = 33;
    world(w);
    ASSERT_NE(open(), nullptr);
    fightNS::RoomNode* row = controller()->room(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->node("lv1")), "33");
    EXPECT_EQ(textOf(row->node("num1")), "1/2");
    EXPECT_TRUE(row->node("job1")->isVisible());
    EXPECT_EQ(row->getRoom(), 41u);
}

TEST_F(TeamCopyScreenTest, ALongDragBetweenBeganAndEndedSelectsNothing) {
    ASSERT_NE(open(), nullptr);
    const cocos2d::Vec2 card = cardAt(1);
    began(card.x, card.y);
    // The touch wanders 60 away and ends where it began, so comparing only its first and last
    // points would take it for a tap. The plain tap on the same point afterwards shows that the
    // card itself can be selected.
    moved(card.x + 60, card.y);
    ended(card.x, card.y);
    EXPECT_EQ(controller()->getSelected(), 0);
    tapAt(card);
    EXPECT_EQ(controller()->getSelected(), 1);
}

// ------------------------------------------------------------------ the entry gate

TEST_F(TeamCopyScreenTest, CreateSendsTheCopysIdAndTheOwnIdAndOpensTheRoomOnItsAnswer) {
    // The second copy's id, 42, differs from its position, so a request carrying the index instead
    // of the id would be caught.
    setCopies({{1}, {42}});
    // The waiting room is expected on the city's target, so the city has to be registered on the
    // scene before the creation is answered.
    CMediator* city = town()->getMediator(0, true);
    city->registerTarget(scene_);
    ASSERT_NE(open(), nullptr);
    tapAt(cardAt(1));
    WireLog log({661});
    press("onCreatClick");
    ASSERT_TRUE(answered(log, 661));
    const auto requests = server_.receivedWithId(660);
    ASSERT_EQ(requests.size(), 1u);
    RaidCreateRequest r;
    ASSERT_TRUE(r.ParseFromString(requests[0].body));
    EXPECT_EQ(r.raidid(), 42u);
    EXPECT_EQ(r.playerid(), kOwnId);
    fightNS::MultiPlayerWaitingMediator* room = waitingRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getTarget(), city->getTarget());
    EXPECT_EQ(room->getView()->getLocalZOrder(), 25);
    EXPECT_TRUE(room->isVisiable());
    EXPECT_EQ(room->getTeamCopyId(), 42);
    EXPECT_EQ(textOf(room->node("bossName")), "copy42");
    // The creator in the first seat, owning the room, with the copy's tries left.
    EXPECT_EQ(room->seatPlayer(0), kOwnId);
    EXPECT_TRUE(room->isOwner());
    // No record was set for copy 42, so its tries are 0 bought + 2 free - 0 used = 2.
    EXPECT_EQ(textOf(room->node("timeLabel1")), "2");
    EXPECT_NE(screen(), nullptr);  // stays beneath
}

TEST_F(TeamCopyScreenTest, QuickJoinAsksForAnyRoomWhenARowShowsAndCreatesOtherwise) {
    TeamWorld w;
    // The only room belongs to copy 2. With copy 1 selected no row shows, and the same button
    // sends a creation; selecting the second card brings the row up and turns it into a join.
    w.rooms = {room(2, 5, 77)};
    world(w);
    ASSERT_NE(open(), nullptr);
    press("onAddClick");
    EXPECT_EQ(sentAfter(660), 1u);
    EXPECT_EQ(sent(664), 0u);
    tapAt(cardAt(1));
    ASSERT_EQ(controller()->getRowsShown(), 1);
    press("onAddClick");
    flushed();
    const auto joins = server_.receivedWithId(664);
    ASSERT_EQ(joins.size(), 1u);
    RaidRoomQuickJoinRequest j;
    ASSERT_TRUE(j.ParseFromString(joins[0].body));
    EXPECT_EQ(j.id(), 2u);
    // A uuid of zero leaves the choice of room open. A tap on a row sends that room's own uuid
    // instead.
    EXPECT_EQ(j.uuid(), 0u);
}

// A creation or a join spends a try: a second press of either before its answer sends nothing;
// a refusal, or its report after a drop, lets it go again.
TEST_F(TeamCopyScreenTest, ASecondCreateOrJoinBeforeItsAnswerSendsNothing) {
    TeamWorld w;
    w.rooms = {room(1, 5, 12)};
    // Both results are refusals, so an answered press opens no waiting room and the screen stays
    // usable for the next case.
    w.createResult = 9;
    w.joinResult = 53;
    world(w);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(controller()->getRowsShown(), 1);
    struct Way {
        const char* name;
        const char* selector;
        uint16_t request, answer;
    };
    for (const Way& way : {Way{"create", "onCreatClick", 660, 661}, Way{"quick join", "onAddClick", 664, 665}}) {
        SCOPED_TRACE(way.name);
        for (const SecondTapCase& c : kSecondTapCases) {
            SCOPED_TRACE(c.name);
            server_.teams().setMode(way.request, firstTapMode(c.after));
            WireLog log({way.answer});
            // Requests pile up on the server over all the cases, so each case counts from the
            // number already there.
            const size_t before = server_.receivedWithId(way.request).size();
            press(way.selector);
            // The first request must have reached the server before the second press, so that the
            // final count tells only what the second press did.
            ASSERT_TRUE(pump([&] { return server_.receivedWithId(way.request).size() == before + 1; }));
            // A refusal frees the button only once its answer has arrived, so the second press
            // waits for it. In the other cases no answer is awaited.
            if (c.after == SecondTapAfter::Refusal) {
                ASSERT_TRUE(answered(log, way.answer));
            }
            reportIfDropped(c.after, way.request);
            press(way.selector);
            flushed();
            EXPECT_EQ(server_.receivedWithId(way.request).size(), before + c.sentAfterTwo);
            if (c.after == SecondTapAfter::Refusal) {
                // The press after a refusal is sent and refused as well. Its answer is awaited
                // here so that it cannot arrive during the next case.
                ASSERT_TRUE(answered(log, way.answer, 2));
            }
            reportNoAnswer(way.request, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
        // The mode set for this request would otherwise outlast the loop.
        server_.teams().setMode(way.request, AnswerMode::Normal);
    }
}

// The link drops before a room's creation is answered and the re-login completes: nothing makes
// the team raid anew, so the player is told and the creation takes the next press.
TEST_F(TeamCopyScreenTest, ACreationCutByADropIsGivenBackWithTheLostLinksText) {
    TeamWorld w;
    w.rooms = {room(1, 5, 12)};
    world(w);
    // The creation must still be unanswered when the link goes, so its answer is held back.
    server_.teams().setMode(660, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    // The shared check is given three callables: one to wait, with a long limit because a re-login
    // has to finish, one to press the button, and one to count the creations that reached the
    // server.
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done, 30000); }, [this] { press("onCreatClick"); },
        [this] { return server_.receivedWithId(660).size(); });
}

TEST_F(TeamCopyScreenTest, AFullRowRefusesAndAsksForTheListAgain) {
    TeamWorld w;
    // Both rooms have two members. Room 61 has a locked seat, so 2 of 2 are taken; room 62 has
    // none, so one of three is free. The higher ts puts room 61 in row 0.
    w.rooms = {room(1, 5, 61, 2, 1), room(1, 4, 62, 2, 0)};
    world(w);
    ASSERT_NE(open(), nullptr);
    // Opening the screen has already asked for the list, so the refusal's request is counted from
    // here.
    const size_t lists = sentAfter(662);
    ASSERT_EQ(controller()->getRowsShown(), 2);
    tapAt(rowAt(0));  // 2 of 3 - 1 seats
    EXPECT_EQ(notice(), "房间已满");
    EXPECT_EQ(sentAfter(662), lists + 1);
    EXPECT_EQ(sent(664), 0u);
    tapAt(rowAt(1));
    flushed();
    const auto joins = server_.receivedWithId(664);
    ASSERT_EQ(joins.size(), 1u);
    RaidRoomQuickJoinRequest j;
    ASSERT_TRUE(j.ParseFromString(joins[0].body));
    EXPECT_EQ(j.uuid(), 62u);
    EXPECT_EQ(controller()->getSelectedRoom(), 62u);
}

// Each case leaves at least one check failing, so no create or join request may go out in any of
// them.
struct GateCase {
    const char* name;
    uint32_t stamina;
    bool triesLeft;
    int level;  // the copy's
    const char* button;
    // Whether the stamina dialog is expected.
    bool dialog;
    const char* benefit;  // the notice's setData, "" when it stays shut
    const char* notice;
};

class TeamCopyGate : public TeamCopyScreenTest, public ::testing::WithParamInterface<GateCase> {};

// Stamina first, then tries, then level; each stops what follows.
TEST_P(TeamCopyGate, ChecksStaminaTriesAndLevelInThatOrder) {
    const GateCase& c = GetParam();
    setCopies({{1, c.level, 2}});
    TeamWorld w;
    w.rooms = {room(1, 5, 88)};
    // 1 bought + 2 free - 3 used = 0 tries. Without a record the copy has 0 + 2 - 0 = 2 left.
    if (!c.triesLeft) w.records = {{1, 3, 1}};
    world(w);
    me()->setAttr(fightNS::ATTR_POWER, c.stamina);
    ASSERT_NE(open(), nullptr);
    // "row" is not a selector: a room row is tapped by position, the buttons are pressed by name.
    if (std::string(c.button) == "row") tapAt(rowAt(0));
    else press(c.button);
    EXPECT_EQ(sentAfter(660) + sent(664), 0u);
    EXPECT_EQ(dialogText("desc") == "体力不足", c.dialog);
    // This local hides the fixture's notice() of the same name, which is why the last check goes
    // through this->.
    fightNS::BenefitTimeNotifyMediator* notice = benefit();
    const std::string opened = notice == nullptr ? ""
                                                 : "setData(" + std::to_string(notice->getMode()) + ", " +
                                                       std::to_string(notice->getBought()) + ", " +
                                                       std::to_string(notice->getTeamCopyId()) + ", " +
                                                       std::to_string(notice->getRoomId()) + ", " +
                                                       std::to_string(notice->getRooms()) + ")";
    EXPECT_EQ(opened, c.benefit);
    EXPECT_EQ(this->notice(), c.notice);
}

// Stamina 9 is stopped and 10 passes, so the limit is inclusive. The first four cases also fail
// tries and level, so what opens shows which check came first. In setData the first number is 2
// for creating and 1 for either join, the fourth is 88 only when that room's row was tapped, and
// the last is 1 for both joins and 0 for creating.
INSTANTIATE_TEST_SUITE_P(
    Gate, TeamCopyGate,
    ::testing::Values(GateCase{"staminaFirst", 9, false, 30, "onCreatClick", true, "", ""},
                      GateCase{"staminaEqualPasses", 10, false, 30, "onCreatClick", false, "setData(2, 1, 1, 0, 0)", ""},
                      GateCase{"triesForQuickJoin", 50, false, 30, "onAddClick", false, "setData(1, 1, 1, 0, 1)", ""},
                      GateCase{"triesForARow", 50, false, 30, "row", false, "setData(1, 1, 1, 88, 1)", ""},
                      GateCase{"levelLast", 50, true, 30, "row", false, "", "需要30级"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamCopyScreenTest, ConfirmingTheStaminaDialogOpensThePotionsOrThePurchase) {
    CMediator* city = town()->getMediator(0, true);
    city->registerTarget(scene_);
    me()->setAttr(fightNS::ATTR_POWER, 1);
    ASSERT_NE(open(), nullptr);
    // Both messages are logged, so the test shows that exactly one of the two ways was taken.
    BusLog bus({913, 914});
    press("onCreatClick");
    ASSERT_EQ(dialogText("desc"), "体力不足");
    certain();
    EXPECT_EQ(bus.count(913), 1);  // no potion held
    EXPECT_EQ(bus.count(914), 0);
    // A dialog that has been removed and one that is only hidden both count as closed.
    EXPECT_FALSE(dialog() != nullptr && dialog()->isVisiable());
}

// ------------------------------------------------------------------ join answers

TEST_F(TeamCopyScreenTest, JoinRefusalsShowTheirNoticeAndAskForTheListAgain) {
    TeamWorld w;
    w.rooms = {room(1, 5, 12)};
    world(w);
    ASSERT_NE(open(), nullptr);
    for (const auto& [result, text] : std::vector<std::pair<uint32_t, std::string>>{{54, "房间不存在"}, {53, "房间已满"}}) {
        SCOPED_TRACE(result);
        // Starts from the current world and changes only the join's result, so the room stays
        // listed and its row can be tapped again in the second pass.
        TeamWorld refusing = world();
        refusing.joinResult = result;
        world(refusing);
        hideNotice();
        const size_t lists = sentAfter(662);
        // Both answers are logged before the tap, because the refusal (665) makes the screen ask
        // for the list, whose answer (663) follows. Waiting for that list also lets the rows
        // settle before the next pass.
        WireLog log({665, 663});
        tapAt(rowAt(0));
        ASSERT_TRUE(answered(log, 665));
        EXPECT_EQ(notice(), text);
        ASSERT_TRUE(answered(log, 663));
        EXPECT_EQ(sent(662), lists + 1);
        EXPECT_EQ(waitingRoom(), nullptr);
    }
}

TEST_F(TeamCopyScreenTest, AJoinedRoomIsBuiltAnewWithOneSeatPerEntry) {
    CMediator* city = town()->getMediator(0, true);
    city->registerTarget(scene_);
    TeamWorld w;
    w.rooms = {room(1, 5, 12)};
    TeamWorld::Seat owner;
    owner.player = 9001;
    owner.name = "Astrid";
    owner.level = 31;
    owner.avatar = 2;
    owner.used = 1;
    owner.bought = 2;
    owner.fc = 5000;
    owner.captain = 1;
    TeamWorld::Seat locked;
    // Seat positions count from zero and the node names from one, so pos 2 is the seat shown by
    // LockNode3 and read by seatPlayer(2).
    locked.pos = 2;
    locked.lock = 1;
    w.seats = {owner, locked};
    world(w);
    ASSERT_NE(open(), nullptr);
    WireLog log({665});
    tapAt(rowAt(0));
    ASSERT_TRUE(answered(log, 665));
    fightNS::MultiPlayerWaitingMediator* room = waitingRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getTeamCopyId(), 1);
    EXPECT_EQ(room->seatPlayer(0), 9001u);
    EXPECT_EQ(textOf(room->node("label1")), "Astrid");
    EXPECT_EQ(textOf(room->node("lv1")), "Lv.31");
    EXPECT_EQ(textOf(room->node("timeLabel1")), "3");  // 2 bought + 2 free - 1 used
    EXPECT_TRUE(room->node("OpenNode1")->isVisible());
    EXPECT_FALSE(room->node("OpenNode3")->isVisible());
    EXPECT_TRUE(room->node("LockNode3")->isVisible());
    EXPECT_EQ(room->seatPlayer(2), 0u);
    // The captain is player 9001, not the player running the test, so joining does not make them
    // the owner.
    EXPECT_FALSE(room->isOwner());
}

TEST_F(TeamCopyScreenTest, AJoinAnswerThisScreenDidNotAskForIsNotItsOwn) {
    // The city is there, so an accepted join taken as this screen's would build the room.
    CMediator* city = town()->getMediator(0, true);
    city->registerTarget(scene_);
    ASSERT_NE(open(), nullptr);
    // The room is added only after the screen has loaded its list, and the join goes out directly
    // below, so the screen has no join of its own waiting.
    TeamWorld w = world();
    w.rooms = {room(1, 5, 12)};
    TeamWorld::Seat owner;
    owner.player = 9001;
    owner.captain = 1;
    w.seats = {owner};
    world(w);
    // The invitation popup's join: the answer arrives with no join of this screen out.
    RaidRoomQuickJoinRequest request;
    request.set_id(1);
    request.set_uuid(12);
    WireLog log({665});
    ServerTool::getInstance()->send(664, request);
    ASSERT_TRUE(answered(log, 665));
    EXPECT_EQ(waitingRoom(), nullptr);
}

// ------------------------------------------------------------------ purchases

TEST_F(TeamCopyScreenTest, ThePurchaseDialogShowsWhatIsLeftToBuyAndItsPrice) {
    TeamWorld w;
    w.records = {{1, 0, 2}};
    world(w);
    ASSERT_NE(open(), nullptr);
    press("onPlus02Click");
    EXPECT_EQ(dialogText("label1"), "购买次数");
    EXPECT_EQ(dialogText("label2"), "可购买 3");  // limit 5 - 2 bought
    EXPECT_EQ(dialogText("label3"), "价格 60");    // the third purchase
    EXPECT_EQ(dialog()->getView()->getLocalZOrder(), 1002);
    // Made after opening, so the 677 awaited below is the one that follows the purchase and not
    // the one from opening the screen.
    WireLog log({677});
    certain();
    flushed();
    const auto buys = server_.receivedWithId(690);
    ASSERT_EQ(buys.size(), 1u);
    RaidRoomCountBuyRequest b;
    ASSERT_TRUE(b.ParseFromString(buys[0].body));
    EXPECT_EQ(b.id(), 1u);
    // 691 asks for the records again, which now count the purchase.
    ASSERT_TRUE(answered(log, 677));
    EXPECT_EQ(controller()->catalogue()[0].buyTimes, 3);
}

// A purchase spends diamonds: a second confirm before the answer buys nothing more.
TEST_F(TeamCopyScreenTest, ASecondConfirmBeforeTheAnswerBuysNoSecondTries) {
    TeamWorld w;
    w.records = {{1, 0, 2}};
    world(w);
    ASSERT_NE(open(), nullptr);
    // From here purchases go unanswered, so the first one stays pending through the second tap.
    server_.setSilentFrom(690);
    for (int tap = 0; tap < 2; ++tap) {
        // The dialog is opened again for the second tap, so a closed dialog is not what stops the
        // second purchase; the pending request has to.
        press("onPlus02Click");
        ASSERT_NE(dialog(), nullptr) << "tap " << tap;
        certain();
    }
    flushed();
    EXPECT_EQ(server_.receivedWithId(690).size(), 1u);
}

// A purchase that cannot be made ends in one of two ways: the recharge screen or the VIP tip.
struct PurchaseCase {
    const char* name;
    uint32_t bought;
    uint32_t diamonds;
    const char* limitLine;
    const char* priceLine;
    bool recharge;  // else the VIP tip
};

class TeamCopyPurchase : public TeamCopyScreenTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(TeamCopyPurchase, SendsNothingWhenItCannotBuy) {
    const PurchaseCase& c = GetParam();
    TeamWorld w;
    w.records = {{1, 0, c.bought}};
    world(w);
    me()->setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    ASSERT_NE(open(), nullptr);
    press("onPlus02Click");
    EXPECT_EQ(dialogText("label2"), c.limitLine);
    EXPECT_EQ(dialogText("label3"), c.priceLine);
    // Sets the tip type to 0 beforehand. A 17 at the end can then only come from this purchase,
    // and a 0 shows that the recharge case left the tips alone.
    fightNS::ResetManager::getInstance()->initVipTips(0, scene_);  // a tip of another kind first
    press("onPlus02Click");
    certain();
    EXPECT_EQ(sentAfter(690), 0u);
    CMediator* recharge = town()->getMediator(94, false);
    EXPECT_EQ(recharge != nullptr, c.recharge);
    EXPECT_EQ(fightNS::ResetManager::getInstance()->getType(), c.recharge ? 0 : 17);
}

// 19 diamonds are one short of the first price, 20. Five bought leaves 5 - 5 = 0 to buy. Three
// bought leaves 2, but there is no price for the fourth purchase, so the price reads 0 and the VIP
// tip comes up even with 1000 diamonds.
INSTANTIATE_TEST_SUITE_P(Purchases, TeamCopyPurchase,
                         ::testing::Values(PurchaseCase{"fewDiamonds", 0, 19, "可购买 5", "价格 20", true},
                                           PurchaseCase{"atTheLimit", 5, 1000, "可购买 0", "价格 0", false},
                                           PurchaseCase{"noPriceRow", 3, 1000, "可购买 2", "价格 0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ bad input

TEST_F(TeamCopyScreenTest, AListOfThousandsOfRoomsWithShortColumnsBuildsRowsOnlyFromWhatExists) {
    // Opened first, so the server's own list has already been handled and cannot replace the one
    // fed in below.
    ASSERT_NE(open(), nullptr);
    RaidRoomListExAnswer a;
    a.set_result(0);
    // 5000 ids against a single name, ts and uuid: reading the other columns by the id's index
    // would run past their end from the second room on.
    for (uint32_t k = 0; k < 5000; ++k) a.add_id(1);
    a.add_name("only");
    // Above 2147483647, so it would turn negative if held in a signed 32-bit value.
    a.add_ts(4000000000u);
    a.add_uuid(5);
    // Passed to the client's own handling without the server; the rows are checked straight after
    // the call, with no frames pumped in between.
    ServerTool::getInstance()->sendMsg(663, &a);
    EXPECT_EQ(controller()->getRowsShown(), 10);
    EXPECT_EQ(textOf(controller()->room(0)->node("name1")), "only");
    EXPECT_EQ(controller()->room(0)->getRoom(), 5u);
    // A room without a name still gets its row, with an empty label.
    EXPECT_EQ(textOf(controller()->room(1)->node("name1")), "");
    EXPECT_FLOAT_EQ(screen()->getScroll()->getContentSize().height, 500);
}

TEST_F(TeamCopyScreenTest, TheSweepButtonOnlyTellsItIsNotOpen) {
    ASSERT_NE(open(), nullptr);
    press("onSweepClick");
    EXPECT_EQ(notice(), "暂未开放");
    EXPECT_EQ(sentAfter(660) + sent(664) + sent(690), 0u);
}

TEST_F(TeamCopyScreenTest, ReturnReleasesTheScreen) {
    ASSERT_NE(open(), nullptr);
    press("onReturnClick");
    // The lookup does not create the screen, so null here means that it was really taken out of
    // the town's mediators.
    EXPECT_EQ(screen(), nullptr);
}

}  // namespace
