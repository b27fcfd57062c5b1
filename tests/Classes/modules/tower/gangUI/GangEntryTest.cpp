// The guild entry screen and its list tab against the local game server: opened by the current
// guild's answer, paged, filtered, slid in, closed and reopened; joining, in the order its checks
// run, and what a join's answers do.
#include <gtest/gtest.h>

#include "GangScreensFixture.h"
#include "modules/tower/TowerMediatorManager.h"

namespace {

using namespace gangtest;

// Gives the plain tests a suite of their own; the table-driven suites below derive from
// GangScreens separately because they also need a parameter interface.
class GangEntry : public GangScreens {};

TEST_F(GangEntry, WithoutAGuildTheGuildOpensOnTheListTab) {
    world_.guilds = guilds(3);
    serve();
    openEntry();
    fightNS::GangEntryMediator* screen = entry();
    EXPECT_EQ(screen->getTarget(), parent_);
    EXPECT_TRUE(named(screen->getView(), "list_node")->isVisible());
    EXPECT_FALSE(named(screen->getView(), "creat_node")->isVisible());
    EXPECT_FALSE(named(screen->getView(), "find_node")->isVisible());
    EXPECT_TRUE(named(screen->getView(), "list_h")->isVisible());
    EXPECT_FALSE(named(screen->getView(), "list_g")->isVisible());
    EXPECT_TRUE(named(screen->getView(), "creat_g")->isVisible());
    // Opening costs a single list request. The reopening test further down counts on the same
    // figure when it expects two after a second opening.
    EXPECT_EQ(sentCount(302), 1u);
    EXPECT_EQ(shownRows(), (std::vector<uint32_t>{1, 2, 3}));
    if (render()) savePicture("guild_entry_list");
}

// A run of page presses and what the tab must show after it. With 25 guilds and ten rows a page,
// the pages hold ids 1 to 10, 11 to 20 and 21 to 25, so the first id and the row count together
// identify the page.
struct PageCase {
    const char* name;
    std::vector<const char*> presses;  // "next" or "prev", each after the slide-in ended
    std::string page;
    size_t rows;
    uint32_t firstId;
};

class GangListPages : public GangScreens, public ::testing::WithParamInterface<PageCase> {};

TEST_P(GangListPages, ShowTenRowsAPage) {
    const PageCase& c = GetParam();
    world_.guilds = guilds(25);
    serve();
    openEntry();
    for (const char* press : c.presses) {
        fightNS::GangListLayer* tab = list();
        if (std::string(press) == "next")
            tab->onNextHandler(nullptr);
        else
            tab->onPrevHandler(nullptr);
        // The slide-in has to end before the next press, because a press made while the tab is not
        // idle is dropped. Without this wait two "next" presses would end on page 2.
        ASSERT_TRUE(pump([&] { return tab->isIdle(); }));
    }
    EXPECT_EQ(pagesLabel(), c.page);
    const std::vector<uint32_t> rows = shownRows();
    // Stops the test here on a wrong count, so that rows[0] below is not read from an empty
    // vector.
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows[0], c.firstId);
}

// The last two cases press past either end: the page number stays where it was and the same rows
// slide in again.
INSTANTIATE_TEST_SUITE_P(Pages, GangListPages, ::testing::Values(
    PageCase{"first", {}, "1", 10, 1},
    PageCase{"second", {"next"}, "2", 10, 11},
    PageCase{"last", {"next", "next"}, "3", 5, 21},
    PageCase{"nextOnTheLastRedrawsIt", {"next", "next", "next"}, "3", 5, 21},
    PageCase{"prevOnTheFirstRedrawsIt", {"prev"}, "1", 10, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangEntry, PressesDuringTheSlideInDoNothingAndTheRowsComeOneAfterAnother) {
    world_.guilds = guilds(25);
    serve();
    openEntry();
    fightNS::GangListLayer* tab = list();
    tab->onNextHandler(nullptr);  // page 2, sliding in
    ASSERT_FALSE(tab->isIdle());
    cocos2d::Node* first = tab->row(0).root;
    cocos2d::Node* second = tab->row(1).root;
    // The two rows rest 90 apart. A row still on its way is below its place, so its y is the
    // smaller number.
    const float firstEnd = -45, secondEnd = -135;  // the layout's row places
    frames(5, 0.05f);  // the first row's move ends in its third frame; the second's starts in the fourth
    // One press each way would cancel out in the page number, so the label alone could not show
    // that they were dropped. The first row still standing at its end right afterwards does show
    // it: neither press restarted the slide.
    tab->onNextHandler(nullptr);
    tab->onPrevHandler(nullptr);
    EXPECT_FLOAT_EQ(first->getPositionY(), firstEnd);
    EXPECT_LT(second->getPositionY(), secondEnd);
    ASSERT_TRUE(pump([&] { return tab->isIdle(); }));
    EXPECT_EQ(pagesLabel(), "2");
    EXPECT_FLOAT_EQ(second->getPositionY(), secondEnd);
}

TEST_F(GangEntry, AListArrivingDuringTheSlideInIsDrawnWhenItEnds) {
    world_.guilds = guilds(3);
    serve();
    openEntry();
    fightNS::GangListLayer* tab = list();
    // Three guilds fill one page, so this press redraws page 1, which is enough to start a
    // slide-in.
    tab->onNextHandler(nullptr);
    ASSERT_FALSE(tab->isIdle());
    // The server's list shrinks to two while three rows are on screen, so the rows tell which of
    // the two lists the tab has drawn.
    world_.guilds = guilds(2);
    serve();
    const size_t before = lists_.of(1503).size();
    hub()->sendGetGangListRequest();
    // Frames of no time: the answer comes in while the rows stand still.
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(302).size() >= 2; }, 30000));
    // Frames of zero length let the hub take the answer without moving the slide on. The bound of
    // 15000 rounds with 2 ms of sleep is at least 30 seconds, after which the ASSERT below reports
    // the missing message.
    for (int i = 0; i < 15000 && lists_.of(1503).size() == before; ++i) {
        frame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GT(lists_.of(1503).size(), before);
    // The list message has been posted, yet the tab is still sliding and keeps the old three rows;
    // the new list waits until the tab is idle.
    EXPECT_FALSE(tab->isIdle());
    EXPECT_EQ(shownRows(), (std::vector<uint32_t>{1, 2, 3}));
    ASSERT_TRUE(pump([&] { return tab->isIdle(); }));
    EXPECT_EQ(shownRows(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(GangEntry, AnEmptyListShowsItsTextInTheMiddle) {
    openEntry();
    fightNS::GangListLayer* tab = list();
    cocos2d::Node* empty = tab->getContent()->getChildByTag(fightNS::GangListLayer::kEmptyLabelTag);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(labelText(empty), "t219");
    const cocos2d::Size view = tab->getScrollView()->getViewSize();
    // The label is a child of the scrolled content, whose origin need not be the view's, so its
    // position goes through world space before it is compared with the middle of the view.
    const cocos2d::Vec2 inView = tab->getScrollView()->convertToNodeSpace(empty->getParent()->convertToWorldSpace(empty->getPosition()));
    EXPECT_FLOAT_EQ(inView.x, view.width / 2);
    EXPECT_FLOAT_EQ(inView.y, view.height / 2);
    EXPECT_EQ(pagesLabel(), "1");
    EXPECT_TRUE(shownRows().empty());
}

// Page one is cut before the filter is applied: of ids 1 to 10 the filter drops 2 and 5, which
// leaves eight rows, and guilds 11 and 12 do not move up to fill the gap.
TEST_F(GangEntry, TheFilterSkipsClosedAndTooHighGuildsWithoutPullingTheNextPage) {
    world_.guilds = guilds(12);
    // The ids start at 1, so index 1 is guild 2 and index 4 is guild 5.
    world_.guilds[1].needapply = 2;     // closed
    world_.guilds[4].levellimit = 31;   // above the player's 30
    world_.guilds[6].needapply = 1;     // by application: kept
    world_.guilds[7].levellimit = 30;   // at the player's level: kept
    serve();
    openEntry();
    // Counted before the click, so that the wait is for the list this click brings and not for the
    // one drawn at opening.
    const size_t before = lists_.of(1503).size();
    list()->onFilterOpenHandler(nullptr);
    waitListDrawn(before);
    EXPECT_EQ(shownRows(), (std::vector<uint32_t>{1, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(static_cast<cocos2d::MenuItem*>(named(list()->getView(), "openBtn"))->isSelected());
    const size_t again = lists_.of(1503).size();
    list()->onFilterCloseHandler(nullptr);
    waitListDrawn(again);
    EXPECT_EQ(shownRows().size(), 10u);
}

TEST_F(GangEntry, CloseReleasedOutsideStaysAndInsideHides) {
    openEntry();
    cocos2d::Node* close = entry()->getCloseButton();
    const cocos2d::Vec2 c = centreOf(close);
    began(c.x, c.y);
    // The button grows to 1.1 while it is held and goes back to 1 on release, even when the
    // release is off the button and closes nothing.
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    ended(c.x - 200, c.y - 200);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    EXPECT_TRUE(entry()->isVisiable());
    began(c.x, c.y);
    ended(c.x, c.y);
    ASSERT_NE(entry(), nullptr);  // hidden, not released
    EXPECT_FALSE(entry()->isVisiable());
    // Hiding also takes the parent back from the hub. A guild answer that finds a parent set opens
    // a screen on it, which must not happen once this screen is closed.
    EXPECT_EQ(hub()->getLayerParent(), nullptr);
}

// A press released off the close button is over: a later touch that begins elsewhere and ends
// on the button does not close the screen.
TEST_F(GangEntry, ATouchBegunOffTheCloseDoesNotCloseWhereAnEarlierPressWasReleasedOff) {
    openEntry();
    cocos2d::Node* close = entry()->getCloseButton();
    const cocos2d::Vec2 c = centreOf(close);
    began(c.x, c.y);
    ended(c.x - 200, c.y - 200);
    // This touch begins 200 off in both directions, so it does not press the button. If the first
    // press were still remembered, the release on the button would close the screen.
    began(c.x - 200, c.y - 200);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    ended(c.x, c.y);
    ASSERT_NE(entry(), nullptr);
    EXPECT_TRUE(entry()->isVisiable());
}

TEST_F(GangEntry, ReopeningShowsPageOneOfAFreshListAndTheCreationTabKeepsItsIconNotItsName) {
    world_.guilds = guilds(25);
    serve();
    openEntry();
    list()->onNextHandler(nullptr);
    ASSERT_TRUE(pump([&] { return list()->isIdle(); }));
    entry()->switchToLayer(fightNS::kGangCreateTab);
    fightNS::GangCreateLayer* create = createTab();
    ASSERT_NE(create, nullptr);
    typeName(create, "Oaks");
    int fifth = 5;
    // The message carries the address of a choice counted from 1, so 5 selects kIconIds[4]. The
    // icon is read with no frame in between: the tab takes the message while it is being posted.
    TMessage::getInstance()->sendMsg(1511, &fifth);
    const int icon = create->getIconId();
    ASSERT_EQ(icon, kIconIds[4]);
    entry()->setVisible(false);
    openEntry();
    EXPECT_EQ(pagesLabel(), "1");
    EXPECT_EQ(sentCount(302), 2u);  // opening and reopening; the creation tab asks none
    entry()->switchToLayer(fightNS::kGangCreateTab);
    EXPECT_EQ(createTab(), create);  // the same layer again
    // The same layer object came back, so an empty name box means that it was cleared, not that
    // the layer was built anew. The chosen icon is left as it was.
    EXPECT_EQ(create->getNameBox()->getText(), "");
    EXPECT_EQ(create->getIconId(), icon);
}

// ---------------------------------------------------------------- joining

struct JoinCase {
    const char* name;
    // needapply is 0 for joining at once, 1 for joining by application and 2 for closed.
    // levelLimit is held against the player's level of 30, and a guild with cur equal to max is
    // full.
    uint32_t needapply, levelLimit, cur, max;
    bool inAGuild, cooldown;
    std::string notice;  // "" when the join goes out
};

class GangListJoin : public GangScreens, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(GangListJoin, ChecksRunInOrderBeforeTheRequest) {
    const JoinCase& c = GetParam();
    world_.guilds = {guild(12, c.needapply, c.levelLimit, c.cur, c.max)};
    serve();
    openEntry();
    if (c.inAGuild) {
        // The own guild 40 is handed straight to the answer's handler, without a trip through the
        // server. The hub's parent is cleared first, because a guild answer with a parent set
        // would open the main screen over the list.
        GuildListNumberAnswer a;
        a.set_result(0);
        a.mutable_extra()->set_id(40);
        hub()->setLayerParent(nullptr);
        ServerTool::getInstance()->sendMsg(305, &a);
    }
    if (c.cooldown) {
        // A real refusal starts the cooldown: result 22 answers a join of guild 99. The results
        // are cleared afterwards, so a later join that is stopped was stopped by the client's own
        // check.
        world_.results[311] = 22;
        serve();
        hub()->sendJoinRequest(0, 99);
        ASSERT_TRUE(pump([&] { return hub()->isJoinCooldownRunning(); }));
        world_.results.clear();
        serve();
    }
    // Taken after the set-up, because the cooldown case has already sent one 310 of its own.
    const size_t before = sentCount(310);
    list()->onJoinClick(nullptr);  // no button: nothing at all
    cocos2d::Ref* button = list()->row(0).joinButton;
    TEvent event;
    // The event carries the address of a Ref* variable, not the button itself, so that variable
    // has to live until the click is handled.
    event.data = &button;
    list()->onJoinClick(&event);
    flushed();
    EXPECT_EQ(towntest::notice(), c.notice);
    if (c.notice.empty()) {
        ASSERT_EQ(sentCount(310), before + 1);
        EXPECT_EQ(sentAt<GuildAddRequest>(310, before).id(), 12u);
    } else {
        EXPECT_EQ(sentCount(310), before);
    }
}

// Each refused case also breaks the checks that come after its own, so its notice proves the
// order. The first is on cooldown, closed, above the level, full and in a guild at once, and must
// report the cooldown; the next ones drop one obstacle at a time. A limit of 30 passes at level
// 30, while 31 is refused and named in the notice.
INSTANTIATE_TEST_SUITE_P(Checks, GangListJoin, ::testing::Values(
    JoinCase{"cooldownFirst", 2, 99, 20, 20, true, true, "t266"},
    JoinCase{"closedBeforeLevel", 2, 99, 20, 20, true, false, "t248"},
    JoinCase{"levelWithTheLimit", 0, 31, 20, 20, true, false, "t247 31"},
    JoinCase{"fullBeforeTheOwnGuild", 0, 30, 20, 20, true, false, "t463"},
    JoinCase{"inAGuild", 1, 0, 3, 20, true, false, "t803"},
    JoinCase{"sent", 1, 0, 3, 20, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangEntry, ARowScrolledOutOfSightTurnsThePage) {
    world_.guilds = guilds(15);
    serve();
    openEntry();
    fightNS::GangListLayer* tab = list();
    cocos2d::extension::ScrollView* sv = tab->getScrollView();
    sv->setContentOffset(sv->getContentOffset() + cocos2d::Vec2(0, 300), false);  // the first rows above the view
    cocos2d::Ref* button = tab->row(0).joinButton;
    TEvent event;
    event.data = &button;
    // The button belongs to a row that is now above the view. The click is taken as a press for
    // the next page: page 2 of the fifteen guilds slides in and no join goes out.
    tab->onJoinClick(&event);
    ASSERT_TRUE(pump([&] { return tab->isIdle(); }));
    EXPECT_EQ(pagesLabel(), "2");
    flushed();
    EXPECT_EQ(sentCount(310), 0u);
}

TEST_F(GangEntry, AFreeJoinReleasesTheEntryAndOpensTheMainScreen) {
    world_.guilds = {guild(12, 0)};
    serve();
    openEntry();
    tapNode(list()->row(0).joinButton);
    ASSERT_TRUE(pump([&] { return townScreens()->getMediator(102, false) != nullptr; }));
    // A null entry means that the screen was released, unlike the close button, which hides it and
    // leaves it in place.
    EXPECT_EQ(entry(), nullptr);
    EXPECT_EQ(townScreens()->getMediator(102, false)->getTarget(), parent_);
    ASSERT_NE(hub()->getCurrentGang(), nullptr);
    EXPECT_EQ(hub()->getCurrentGang()->GangId, 12u);
}

TEST_F(GangEntry, AnApplicationHidesTheButtonsAndIsRecorded) {
    world_.guilds = {guild(12, 1)};
    serve();
    openEntry();
    LocalPosts joins({1509});
    tapNode(list()->row(0).joinButton);
    ASSERT_TRUE(pump([&] { return !joins.all().empty(); }));
    EXPECT_EQ(towntest::notice(), "t221");
    // The row changes where it stands and the screen stays open, since an application does not
    // make the player a member yet.
    EXPECT_FALSE(list()->row(0).joinButton->isVisible());
    EXPECT_FALSE(list()->row(0).applyCaption->isVisible());
    EXPECT_TRUE(hub()->isGangApplyed(hub()->searchGang(12)));
    EXPECT_NE(entry(), nullptr);
}

TEST_F(GangEntry, ARefusedJoinBlocksJoiningFor120WallSeconds) {
    world_.guilds = {guild(12, 1)};
    world_.results[311] = 22;
    serve();
    openEntry();
    LocalPosts refusals({1535});
    cocos2d::Ref* button = list()->row(0).joinButton;
    TEvent event;
    event.data = &button;
    list()->onJoinClick(&event);
    ASSERT_TRUE(pump([&] { return !refusals.all().empty(); }));
    EXPECT_EQ(towntest::notice(), "t266");
    // Rounded down to a whole second, as the cooldown counts whole seconds: 5400 ms becomes 5000.
    const uint64_t refusedAt = clock_.now() / 1000 * 1000;
    world_.results.clear();
    serve();
    // Exactly 120 seconds later the block still holds; it ends once more than 120 have passed,
    // here at 121. The server would already accept, so the count staying at 1 is the client's
    // doing.
    clock_.set(refusedAt + 120000);
    list()->onJoinClick(&event);
    flushed();
    EXPECT_EQ(sentCount(310), 1u);
    clock_.set(refusedAt + 121000);
    list()->onJoinClick(&event);
    flushed();
    EXPECT_EQ(sentCount(310), 2u);
}

// ownIsSystem gives the player's guild the president 10086, the id that marks a system guild;
// listedPresident decides the same for guild 12, the one whose button is checked.
struct MainScreenCase {
    const char* name;
    bool ownIsSystem;
    uint64_t listedPresident;
    bool enabled;
};

class GangListFromMainScreen : public GangScreens, public ::testing::WithParamInterface<MainScreenCase> {};

TEST_P(GangListFromMainScreen, OnlyASystemGuildsMemberJoinsAnOrdinaryGuild) {
    const MainScreenCase& c = GetParam();
    world_.guilds = {guild(40, 0, 0, 1, 20, c.ownIsSystem ? 10086 : 7000), guild(12, 0, 0, 1, 20, c.listedPresident)};
    world_.guilds[0].level = 1;
    world_.guilds[1].level = 9;
    world_.myGuild = 40;
    world_.members = {};
    GuildWorld::Member president;
    // The member record repeats the president id of the guild's list entry, so that the list and
    // the current guild agree on whether it is a system guild.
    president.playerid = c.ownIsSystem ? 10086 : 7000;
    president.office = 1;
    world_.members.push_back(president);
    serve();
    LocalPosts shown({1502});
    hub()->sendGetCurrentGangInfo();
    ASSERT_TRUE(pump([&] { return hub()->getCurrentGang() != nullptr; }));
    // The main screen's guild-list button: its own target, the flag, 1500, shown.
    auto* screen = dynamic_cast<fightNS::GangEntryMediator*>(townScreens()->getMediator(101, true));
    screen->registerTarget(parent_);
    screen->setFromMainUI(true);
    const size_t before = lists_.of(1503).size();
    TMessage::getInstance()->sendMsg(1500);
    screen->setVisible(true);
    waitListDrawn(before);
    // Looked up by guild id, because the player's own guild is in the list too and system guilds
    // are sorted ahead of higher levels.
    const fightNS::GangListItemNode* row = rowOf(12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->joinButton->isEnabled(), c.enabled);
    if (!c.enabled) return;
    // An enabled button joins: the system guild does not count as a guild the player is in.
    const size_t sent = sentCount(310);
    cocos2d::Ref* button = row->joinButton;
    TEvent event;
    event.data = &button;
    list()->onJoinClick(&event);
    flushed();
    EXPECT_EQ(towntest::notice(), "");
    ASSERT_EQ(sentCount(310), sent + 1);
    EXPECT_EQ(sentAt<GuildAddRequest>(310, sent).id(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Members, GangListFromMainScreen, ::testing::Values(
    MainScreenCase{"systemMemberOrdinaryGuild", true, 7001, true},
    MainScreenCase{"systemMemberSystemGuild", true, 10086, false},
    MainScreenCase{"ordinaryMember", false, 7001, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
