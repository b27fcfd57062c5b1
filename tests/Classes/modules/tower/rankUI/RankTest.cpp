// The leaderboard (town screen 31): its tabs, the rows of a rank answer or of the guild hub's
// list, the own place, the first entry's figure and the taps, over the local game server.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../gangUI/GangMainFixture.h"
#include "EntityJudge.h"
#include "FigureEntities.h"
#include "RankListRequest.pb.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/TouchEventData.h"
#include "engine/ScrollView.h"
#include "modules/tower/ui/rankUI/RankMVC.h"
#include "modules/tower/ui/rankUI/RankNodes.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace gangtest {
namespace {

// Builds a small world of ranks, tables and guilds, opens the leaderboard on it and compares what
// its tabs, labels and rows show. A test edits ranks_, hands it over with serveRanks(), calls
// open() with a ranking and then waitRows(), which returns once the board takes touches again; a
// row read before that could still be the previous ranking's. The screen is looked up afresh for
// each read, so the reading helpers need it to stand. Taps go through injected touches or, where
// the exact distance counts, through finger().
tagRankSet kind(int id, const char* menu, int inMenu, int showWing = 0) {
    tagRankSet r = tableRow<tagRankSet>(id);
    std::strncpy(r.menuName, menu, sizeof(r.menuName) - 1);
    std::snprintf(r.column1, sizeof r.column1, "c1-%d", id);
    std::snprintf(r.column2, sizeof r.column2, "c2-%d", id);
    std::strncpy(r.badgeIcon, "rank_title.png", sizeof(r.badgeIcon) - 1);
    r.inMenu = inMenu;
    r.showWing = showWing;
    return r;
}

// Name and guild name come from the place, so place 5 is "p5" of "g5" and a check can tell which
// entry landed in a row. Score and level are given apart, so that a column showing the wrong one
// of them is noticed.
RankWorld::Entry rankEntry(uint32_t place, uint64_t player, uint32_t score, uint32_t level = 9) {
    RankWorld::Entry e;
    e.num = place;
    e.playerid = player;
    e.score = score;
    e.level = level;
    e.name = "p" + std::to_string(place);
    e.guildname = "g" + std::to_string(place);
    e.job = 1;
    return e;
}

class Leaderboard : public GangMainScreens {
protected:
    void SetUp() override {
        GangMainScreens::SetUp();
        // Table order 1, 2 (off the menu), 6, 5.
        setRows(tables().m_RankSet, {kind(1, "power", 1, 1), kind(2, "hidden", 0), kind(6, "levels", 1), kind(5, "guilds", 1)});
        ranks_.answers = true;
        // One entry more than the board shows. Scores run from 999 down to 969 and levels from 21
        // up to 51, so the first row reads 999 in a score ranking and 21 in the level ranking.
        for (uint32_t place = 1; place <= 31; ++place) ranks_.entries.push_back(rankEntry(place, 9000 + place, 1000 - place, place + 20));
        // The own place is a value of its own in the answer and need not match an entry of the
        // list.
        ranks_.ownPlace = 12;
        serveRanks();
    }
    // The screens are released, and a frame runs, while figures_ still exists, because the board
    // may hold a figure built on it. The base fixture is torn down last.
    void TearDown() override {
        townScreens()->releaseAll();
        frame(0);
        figures_.reset();
        GangMainScreens::TearDown();
    }
    // Has to be called again after each edit of ranks_ that the next answer should reflect.
    void serveRanks() { server_.ranks().setWorld(ranks_); }
    // Passing false only looks the screen up: the result is null before open() and again after the
    // screen was released.
    static fightNS::RankMediator* board() {
        return dynamic_cast<fightNS::RankMediator*>(townScreens()->getMediator(31, false));
    }
    // Null without a board, so that waitRows() can poll it.
    static fightNS::RankController* controller() {
        return board() ? static_cast<fightNS::RankController*>(board()->getControler()) : nullptr;
    }
    // As the arena or the worship screen open it: the screen made on a target, then 330.
    void open(int type) {
        CMediator* s = townScreens()->getMediator(31, true);
        ASSERT_NE(s, nullptr);
        // A test may open several rankings on the same screen; only the first call gives it a
        // target.
        if (s->getTarget() == nullptr) s->registerTarget(parent_);
        // The message carries the address of the parameter, which lives until open() returns. The
        // board acts on it within sendMsg: its touches are already off when the call is back.
        TMessage::getInstance()->sendMsg(330, &type);
    }
    // The board turns its touches off when it asks and on again when the answer is in, even a
    // refused one, so that switch is the sign to wait for. The five frames after it let the new
    // rows settle before a test reads or taps them.
    void waitRows() {
        ASSERT_TRUE(pump([] { return controller() != nullptr && controller()->touchesEnabled(); })) << "no rows shown";
        frames(5);
    }
    static std::string text(const char* name) { return labelText(board()->named(name)); }
    static std::string rowText(int i, const char* name) { return labelText(controller()->row(i)->named(name)); }
    static bool rowShows(int i, const char* name) { return controller()->row(i)->named(name)->isVisible(); }

    // One finger straight to the screen's own touch handlers, at exact GL points: down at the
    // first, through the others, up at the last. The list under it does not move.
    static void finger(const std::vector<cocos2d::Vec2>& path) {
        cocos2d::Touch touch;
        // Touch positions count from the top of the window, GL points from the bottom. With a
        // height of 640, y = 200 goes in as 440 and getLocation() turns it back into 200; the
        // assertion below stops the gesture if the two conversions do not give the very same
        // float.
        const float h = director()->getWinSize().height;
        for (size_t i = 0; i < path.size(); ++i) {
            touch.setTouchInfo(0, path[i].x, h - path[i].y);
            ASSERT_EQ(touch.getLocation().y, path[i].y);
            TouchEventData data(&touch, nullptr);
            // Three points give began, moved and ended. A path needs at least two, since a single
            // point would only begin.
            const int key = i == 0 ? kGUITouchBegan : i + 1 == path.size() ? kGUITouchEnded : kGUITouchMoved;
            board()->getView()->getDispatcher()->dispatchEventWith(key, &data);
        }
    }
    // To be called before the ranking is opened: without the avatar row the board builds no figure
    // and shows no name for it.
    void withFigures() {
        figures_ = std::make_unique<FigureEntities>();
        setRows(tables().m_AvatarResSet, {FigureEntities::avatar(1)});
    }

    RankWorld ranks_;
    // Null except in tests that call withFigures().
    std::unique_ptr<FigureEntities> figures_;
};

TEST_F(Leaderboard, TabsForTheShownKindsInTableOrderFromTheTop) {
    open(1);
    waitRows();
    const auto& tabs = board()->tabs();
    std::vector<int> kinds;
    // tabs() can hold null places, so the kinds are gathered from the tabs that exist. Kind 2 is
    // missing for its inMenu of 0, and 6 stands before 5 because the table order counts, not the
    // id.
    for (fightNS::RankMenuNode* t : tabs)
        if (t != nullptr) kinds.push_back(t->getRankType());
    EXPECT_EQ(kinds, (std::vector<int>{1, 6, 5}));
    // The content is as tall as three tabs of 62, or as the view if that is taller. At 186 the tab
    // centres lie at 155, 93 and 31, so the first tab is at the top.
    const float h = std::max(62.0f * 3, board()->getMenuScroll()->getViewSize().height);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_FLOAT_EQ(tabs[static_cast<size_t>(c)]->getPositionY(), h - 31 - 62 * c);
        EXPECT_EQ(tabs[static_cast<size_t>(c)]->named("LightLabel")->isVisible(), c == 0);
    }
    EXPECT_EQ(text("playerName"), "c1-1");
    EXPECT_EQ(text("fc"), "c2-1");
    // Index 0 is the first request 137 the server received, the one open(1) caused.
    const RankListRequest asked = sentAt<RankListRequest>(137, 0);
    EXPECT_EQ(asked.type(), 1u);
    EXPECT_EQ(asked.flag(), 3u);
}

TEST_F(Leaderboard, ShowsTheFirstThirtyWithBadgesStripesAndTheOwnRow) {
    ranks_.entries[4].playerid = kOwnId;  // place 5 is the player's
    serveRanks();
    open(1);
    waitRows();
    // The server holds 31 entries; the last is dropped.
    EXPECT_EQ(controller()->getRowCount(), 30);
    EXPECT_EQ(controller()->row(30 - 1)->isVisible(), true);
    EXPECT_EQ(rowText(29, "rank_label"), "30");
    // The first three places show the "rank" node instead of a number; from the fourth on it is
    // the other way round.
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rowShows(i, "rank"));
        EXPECT_FALSE(rowShows(i, "rank_label"));
    }
    EXPECT_TRUE(rowShows(3, "rank_label"));
    EXPECT_EQ(rowText(3, "rank_label"), "4");
    EXPECT_FALSE(rowShows(3, "rank"));
    // The stripe alternates: hidden on row 0, shown on row 1.
    EXPECT_FALSE(rowShows(0, "Di"));
    EXPECT_TRUE(rowShows(1, "Di"));
    EXPECT_EQ(rowText(0, "fighting1"), "999");
    EXPECT_EQ(rowText(0, "name2"), "g1");
    // The own row is found by player id and has its name in green; the neighbouring row stays
    // white.
    EXPECT_EQ(controller()->row(4)->named("name1")->getColor(), cocos2d::Color3B(0, 233, 0));
    EXPECT_EQ(controller()->row(3)->named("name1")->getColor(), cocos2d::Color3B(255, 255, 255));
    // Still 12 although the player's entry is at place 5: the label follows the answer's own
    // place, not the row that matched.
    EXPECT_EQ(text("myRank"), "12");
    EXPECT_FALSE(board()->named("noRank")->isVisible());
    EXPECT_EQ(text("name1"), "") << "no avatar row: no figure, no name";
    if (render()) savePicture("leaderboard");
}

TEST_F(Leaderboard, TheOwnPlaceShowsFromOneTo5000) {
    const struct {
        // Both ends of the range and the first value outside each: 0 and 5001 show "noRank" and
        // leave the number empty.
        uint32_t place;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {5000, true}, {5001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        ranks_.ownPlace = c.place;
        serveRanks();
        open(1);
        waitRows();
        EXPECT_EQ(board()->named("noRank")->isVisible(), !c.shown);
        EXPECT_EQ(text("myRank"), c.shown ? std::to_string(c.place) : "");
    }
}

TEST_F(Leaderboard, TheLevelRankingShowsLevelsAndAnEmptyAnswerNoRows) {
    open(6);
    waitRows();
    EXPECT_EQ(rowText(0, "fighting1"), "21");  // the level, not the score
    // The second answer is empty while thirty rows are showing, so this also checks that the old
    // rows are hidden. The row nodes stay, which is why row(0) can still be asked whether it is
    // visible.
    ranks_.entries.clear();
    serveRanks();
    open(1);
    waitRows();
    EXPECT_EQ(controller()->getRowCount(), 0);
    EXPECT_FALSE(controller()->row(0)->isVisible());
    EXPECT_EQ(controller()->figure(), nullptr);
}

TEST_F(Leaderboard, AHenchmanAnswerFillsTheRowsWithoutAWing) {
    ranks_.henchmanKinds = {1};
    // Kind 1 has showWing set, so the wing id of 0 below is due to the henchman answer and not to
    // the table.
    ranks_.entries[0].wingid = 57001;
    serveRanks();
    open(1);
    waitRows();
    EXPECT_EQ(controller()->getRowCount(), 30);
    EXPECT_EQ(controller()->data(0).wingId, 0);
    EXPECT_EQ(rowText(0, "fighting1"), "999");
}

TEST_F(Leaderboard, TheGuildRankingSkipsSystemGuildsAndMarksTheOwn) {
    inGuild({member(kOwnId, 0)});  // the own guild, 40, of capacity 4321, comes first
    // 35 more by capacity 3500, 3400, ...; the second and the tenth are system guilds.
    for (uint32_t i = 1; i <= 35; ++i) {
        GuildWorld::Guild g = guild(100 + i);
        // Runs from 3500 for G1 down to 100 for G35. With the own guild there are 36, and 34
        // without the two system guilds, still more than the thirty rows.
        g.fightcapacity = 3600 - 100 * i;
        g.presidentId = (i == 2 || i == 10) ? 10086 : 7000 + i;
        g.name = "G" + std::to_string(i);
        world_.guilds.push_back(g);
    }
    serve();
    refreshed();
    // Guild lists may have been asked for already, so the wait below is for one more than this
    // count.
    const size_t lists = sentCount(302);
    open(5);
    ASSERT_TRUE(pump([&] { return sentCount(302) > lists; }));
    waitRows();
    EXPECT_EQ(controller()->getRowCount(), 30);
    for (int i = 0; i < 30; ++i) {
        // Places are numbered after the system guilds are left out, so there is no gap: Oak is 1,
        // G1 is 2 and G3, not G2, is 3.
        EXPECT_EQ(controller()->data(i).rank, i + 1);
        EXPECT_NE(controller()->data(i).playerId, 10086u) << i;
    }
    EXPECT_EQ(controller()->data(0).guildName, "Oak");
    EXPECT_EQ(text("myRank"), "1");
    // Here the guild name is coloured, while a ranking of players colours the player name.
    EXPECT_EQ(controller()->row(0)->named("name2")->getColor(), cocos2d::Color3B(0, 233, 0));
    EXPECT_EQ(controller()->data(1).guildName, "G1");
    EXPECT_EQ(controller()->data(2).guildName, "G3");
}

TEST_F(Leaderboard, TheHubsListChangesNothingWhileAnotherRankingShows) {
    open(1);
    waitRows();
    // Posted without data, as the news of a guild list. Ranking 1 is showing, so its thirty rows
    // and first name must stay those of the rank answer.
    TMessage::getInstance()->sendMsg(1503);
    EXPECT_EQ(controller()->getRowCount(), 30);
    EXPECT_EQ(controller()->data(0).name, "p1");
}

TEST_F(Leaderboard, ARowTapOpensThePlayerViewUnlessItMovedSixtyPoints) {
    open(1);
    waitRows();
    LocalPosts shown({355});
    // The list follows the finger once past its slack, so the row stays under it: only the
    // distance counts.
    cocos2d::Vec2 at = centreOf(controller()->row(1)->named("light"));
    began(at.x, at.y);
    moved(at.x, at.y + 8);
    moved(at.x, at.y + 60.5f);  // 60 and a little: the injected touch rounds to window pixels
    ended(at.x, at.y + 60.5f);
    EXPECT_TRUE(shown.of(355).empty());
    frames(240);  // the flung list comes to rest; the ranking asked again lays it from the top
    open(1);
    waitRows();
    // The list was laid out anew, so the row's centre is measured again.
    at = centreOf(controller()->row(1)->named("light"));
    began(at.x, at.y);
    moved(at.x, at.y + 8);
    // One point short of sixty, so lifting here still counts as a tap.
    moved(at.x, at.y + 59);
    ended(at.x, at.y + 59);
    ASSERT_EQ(shown.of(355).size(), 1u);
    auto* view = dynamic_cast<fightNS::ViewPlayerMediator*>(townScreens()->getMediator(97, false));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getView()->getLocalZOrder(), 25);
}

TEST_F(Leaderboard, ARowOfNoPlayerOpensNothingAndATabTapSwitchesTheRanking) {
    // A player id of 0 stands for nobody; the row is filled but has no player to open.
    ranks_.entries[0].playerid = 0;
    serveRanks();
    open(1);
    waitRows();
    LocalPosts shown({355});
    tapNode(controller()->row(0)->named("light"));
    EXPECT_TRUE(shown.of(355).empty());
    EXPECT_EQ(townScreens()->getMediator(97, false), nullptr);
    // The second tab is kind 6, since kind 2 has none. Its request is the second 137, hence index
    // 1 below.
    tapNode(board()->tabs()[1]->named("item1"));
    EXPECT_EQ(controller()->getCurrentType(), 6);
    EXPECT_EQ(sentAt<RankListRequest>(137, 1).type(), 6u);
    EXPECT_TRUE(board()->tabs()[1]->named("LightLabel")->isVisible());
    EXPECT_FALSE(board()->tabs()[0]->named("LightLabel")->isVisible());
}

TEST_F(Leaderboard, ARefusedAnswerKeepsTheRowsAndGivesTheTouchesBack) {
    open(1);
    waitRows();
    // A result other than 0 refuses. The rows of ranking 1 must survive the failed switch to
    // ranking 6.
    ranks_.result = 5;
    serveRanks();
    int type = 6;
    TMessage::getInstance()->sendMsg(330, &type);
    // Read before any frame runs: the touches go off as soon as the ranking is asked for.
    EXPECT_FALSE(controller()->touchesEnabled());
    waitRows();
    EXPECT_EQ(controller()->getRowCount(), 30);
    EXPECT_EQ(controller()->data(0).name, "p1");
}

TEST_F(Leaderboard, AKindWithoutARowShowsTheScreenAndAsksNothingReturnReleasesIt) {
    open(1);
    waitRows();
    // Flushed before the count, so that requests under way are in it, and again after the message,
    // so that a request sent by mistake would have arrived.
    flushed();
    const size_t asked = sentCount(137);
    // None of the table's rows has the id 44.
    int type = 44;
    TMessage::getInstance()->sendMsg(330, &type);
    flushed();
    EXPECT_EQ(sentCount(137), asked);
    EXPECT_TRUE(board()->isVisiable());
    press(board()->getView(), "onReturnClick");
    EXPECT_EQ(board(), nullptr);
}

TEST_F(Leaderboard, TheFirstEntryWearsItsWingOnlyWhereItsRankingAllowsAndNeverFromTheHenchmanAnswer) {
    withFigures();
    ranks_.entries[0].wingid = 3001;
    // The flagged ranking comes again at the end, to show that a figure without a wing does not
    // keep later ones from wearing theirs.
    const struct {
        const char* name;
        int type;
        bool henchmen;
        int wing;
    } cases[] = {{"flaggedRanking", 1, false, 3001}, {"unflaggedRanking", 6, false, 0}, {"henchmanAnswer", 1, true, 0},
                 {"flaggedAgain", 1, false, 3001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ranks_.henchmanKinds.clear();
        if (c.henchmen) ranks_.henchmanKinds = {1};
        serveRanks();
        open(c.type);
        waitRows();
        fightNS::Entity* figure = controller()->figure();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->m_judge, nullptr);
        EXPECT_EQ(figure->m_judge->m_wingId, c.wing);
        EXPECT_EQ(text("name1"), "p1");
        // Each case builds a figure, so figures that were kept would add up to four by the last
        // case.
        EXPECT_EQ(figures_->active(), 1) << "the figure before is freed";
    }
}

TEST_F(Leaderboard, AnAnswerOfThirtyOrMoreEntriesShowsTheFirstThirty) {
    const struct {
        size_t entries;
        bool henchmen;
    } cases[] = {{30, false}, {31, false}, {45, false}, {45, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + (c.henchmen ? " henchmen" : ""));
        ranks_.entries.clear();
        for (uint32_t place = 1; place <= c.entries; ++place) ranks_.entries.push_back(rankEntry(place, 9000 + place, 2000 - place));
        ranks_.henchmanKinds.clear();
        if (c.henchmen) ranks_.henchmanKinds = {1};
        serveRanks();
        open(1);
        waitRows();
        EXPECT_EQ(controller()->getRowCount(), 30);
        EXPECT_EQ(rowText(29, "rank_label"), "30");
        EXPECT_EQ(controller()->data(29).name, "p30");
        // Only the indexes 0 to 29 have row nodes; the one past the end gives null.
        EXPECT_EQ(controller()->row(30), nullptr);
    }
}

TEST_F(Leaderboard, AVerticalDragOfSixtyPointsCancelsTheRowTapFiftyNineDoesNot) {
    open(1);
    waitRows();
    LocalPosts shown({355});
    // Whole points, so that the distances are exact.
    const cocos2d::Vec2 centre = centreOf(controller()->row(1)->named("light"));
    // finger() compares floats for equality, and a distance of exactly 60 has to differ from 59.
    const cocos2d::Vec2 at(std::round(centre.x), std::round(centre.y));
    // Back over the row before the finger lifts: a cancel holds once reached.
    const struct {
        float dy;
        bool taps;
    } cases[] = {{60, false}, {-60, false}, {59, true}, {-59, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        shown.clear();
        // The finger ends where it began, so the distance at lifting is 0 in each case and only
        // the farthest vertical point can cancel. The 40 points sideways are there in the cases
        // that still tap, too.
        finger({at, {at.x + 40, at.y + c.dy}, at});
        EXPECT_EQ(shown.of(355).size(), c.taps ? 1u : 0u);
    }
    // Sideways does not count.
    shown.clear();
    finger({at, {at.x + 90, at.y}, at});
    EXPECT_EQ(shown.of(355).size(), 1u);
}

}  // namespace
}  // namespace gangtest
