// The activity hub (town 28) against the local game server: which rows are listed and where,
// the opening hours, the red marks and the cool-down, picking by touch, what the enter button
// opens by activity, the multi-player tab and buying a reset.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "RaidActivitResetRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/ResetManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesIndex/ActivitiesIndexMVC.h"
#include "support/BusLog.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"
#include "support/WallClockGuard.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::ActivitiesIndexController;
using fightNS::ActivitiesIndexMediator;

// The fixed now of the tests. Midday lies inside the default whole-day window and outside the
// short windows used for closed activities (08:00 to 09:00, 01:00 to 02:00), and cool-downs are
// given as seconds subtracted from it.
constexpr time_t kNoon = 1767268800;  // Thursday 1 January 2026, 12:00:00 UTC

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// One activity in short form, filled by position: {5, 50, 1, 20, 500} is activity 5 with sort key
// 50, tab 1, minimum level 20 and quest 500. What is left out falls back to tab 1, no level or
// quest demand, and a window open all day.
struct Row {
    int id;
    int order;
    int tab = 1;
    int level = 0;
    int quest = 0;
    // Each window is day, start hour, start minute, end hour, end minute. Day 0 is any day and 7
    // is Sunday, as the window cases further down show.
    std::vector<tagUnlockTimeGroup> windows = {{0, 0, 0, 23, 59}};
};

// Builds a full table row from the short form. Names, rewards and times carry the id ("act2",
// "reward2"), so a label on screen tells which row it came from. Stamina cost 7 and 5 tries per
// reset are the same for all rows, and tests rely on both numbers.
tagActivitySet activity(const Row& r) {
    tagActivitySet a = tableRow<tagActivitySet>(r.id);
    std::snprintf(a.name, sizeof a.name, "act%d", r.id);
    std::snprintf(a.icon, sizeof a.icon, "activity_gold.png");
    std::snprintf(a.rewardText, sizeof a.rewardText, "reward%d", r.id);
    std::snprintf(a.timeText, sizeof a.timeText, "when%d", r.id);
    a.sortOrder = r.order;
    a.tab = r.tab;
    a.minLevel = r.level;
    a.questId = r.quest;
    a.staminaCost = 7;
    a.timesPerReset = 5;
    // The count tells how many of the time groups are in use. An empty list gives 0, which
    // checkTimeAvailable takes as closed.
    a.timeGroupCount = static_cast<int32_t>(r.windows.size());
    for (size_t i = 0; i < r.windows.size(); ++i) a.timeGroups[i] = r.windows[i];
    return a;
}

// Base of the hub's tests. It swaps in small config tables, puts the shared player in a known
// state (level 20, VIP 0, 1000 diamonds, quest 500 accepted) and undoes this afterwards. Tests
// call rows() and tries() first and open() after that, because the hub is listed from what is in
// place when it opens.
class HubTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be asked for
        // here. TearDown still runs after this early return.
        if (HasFatalFailure()) return;
        wall_.set(kNoon);
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(41, "重置次数"), towntest::text(42, "剩余"),
                                                  towntest::text(43, "花费"), towntest::text(19, "钻石不足"),
                                                  towntest::text(112, "未开放"), towntest::text(272, "%d级开放")});
        std::vector<tagVIPSet> vips;
        // Both VIP levels allow two resets. They differ in the cool-down: level 1 waives it, level
        // 0 does not.
        for (int level = 0; level <= 1; ++level) {
            tagVIPSet v = tableRow<tagVIPSet>(level);
            v.activityResetTimes = 2;
            v.noRaidCooldown = level == 1 ? 1.0f : 0.0f;
            vips.push_back(v);
        }
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(t->m_VIPSet, vips);
        std::vector<tagVIPResetSet> prices;
        // The n-th reset costs 20 x n diamonds: 20, 40, 60. A player with one reset bought is
        // therefore quoted 40.
        for (int n = 1; n <= 3; ++n) {
            tagVIPResetSet p = tableRow<tagVIPResetSet>(n);
            p.activityResetPrice = 20 * n;
            prices.push_back(p);
        }
        prices_ = std::make_unique<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>>(t->m_VIPResetSet, prices);
        // Level 30 for the multi-player tab is above the player's level 20, so the tab starts out
        // locked.
        tagUISet multi = tableRow<tagUISet>(52);
        multi.openLevel = 30;
        ui_ = std::make_unique<TableRows<tagUISet>>(t->m_UISet, std::vector<tagUISet>{multi});
        tagQuestSet quest = tableRow<tagQuestSet>(500);
        quests_ = std::make_unique<TableRows<tagQuestSet>>(t->m_QuestSet, std::vector<tagQuestSet>{quest});
        // The player object is a singleton shared with other tests, so the attributes changed
        // below are kept for TearDown. The order here must match the indices used there.
        saved_ = {me()->getAttr(fightNS::ATTR_LEVEL), me()->getAttr(fightNS::ATTR_VIP_LEVEL),
                  me()->getAttr(fightNS::ATTR_DIAMOND)};
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
        // Quest 500 in state 1 counts as accepted. A row that asks for another quest, such as 600,
        // is not listed.
        me()->m_mainQuestId = 500;
        me()->m_mainQuestState = 1;
        me()->m_redPointMask = 0;
        me()->setRecSHVAward(false);
        clearCounters();
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    void TearDown() override {
        // The screens go first, while the tables they were built from still hold the test rows.
        // The tables are dropped after that, and the base fixture is taken down last.
        town()->releaseAll();
        clearCounters();
        me()->m_mainQuestId = 0;
        me()->m_mainQuestState = 0;
        me()->m_redPointMask = 0;
        // When SetUp returned early nothing was saved and the vector is empty. Indexing it would
        // then be out of range.
        if (saved_.size() == 3) {
            me()->setAttr(fightNS::ATTR_LEVEL, saved_[0]);
            me()->setAttr(fightNS::ATTR_VIP_LEVEL, saved_[1]);
            me()->setAttr(fightNS::ATTR_DIAMOND, saved_[2]);
        }
        activities_.reset();
        quests_.reset();
        ui_.reset();
        prices_.reset();
        vips_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    static void clearCounters() {
        me()->m_activityEntriesLeft.clear();
        me()->m_activityTimes.clear();
        me()->m_activityResets.clear();
    }
    // Replaces the activity table. An open hub keeps what it listed before, so tests that call
    // this in a loop release the screens first and open the hub again afterwards.
    void rows(const std::vector<Row>& list) {
        // The old rows must be gone before the new object is built. A plain assignment would
        // construct the new one first and run the old one's destructor after it, with the new rows
        // already in place.
        activities_.reset();
        std::vector<tagActivitySet> a;
        for (const Row& r : list) a.push_back(activity(r));
        activities_ = std::make_unique<TableRows<tagActivitySet>>(fightNS::GameConfigData::getInstance()->m_ActivitySet, a);
    }
    // Sets the player's counters for one activity directly, without the server. The default last
    // try of 0 is the epoch, so its cool-down is long over at kNoon.
    static void tries(int id, int left, int lastTry = 0, int resets = 0) {
        me()->m_activityEntriesLeft[id] = left;
        me()->m_activityTimes[id] = lastTry;
        me()->m_activityResets[id] = resets;
    }
    // Creates the hub if needed, attaches it to the scene and runs some frames. Pass 0 to read the
    // screen before any time has passed. The check in here does not stop the test, since a fatal
    // assertion needs a void function, so callers assert on the returned pointer.
    ActivitiesIndexMediator* open(int settle = 2) {
        auto* hub = dynamic_cast<ActivitiesIndexMediator*>(town()->getMediator(ActivitiesIndexMediator::kScreen, true));
        EXPECT_NE(hub, nullptr);
        if (hub != nullptr) hub->registerTarget(scene_);
        frames(settle);
        return hub;
    }
    // Looks the hub up without creating it, so the result is null before open() and after the hub
    // was replaced. The helpers below use it unchecked and need an open hub.
    ActivitiesIndexMediator* hub() const {
        return dynamic_cast<ActivitiesIndexMediator*>(town()->getMediator(ActivitiesIndexMediator::kScreen, false));
    }
    ActivitiesIndexController* controller() const { return hub()->controller(); }
    cocos2d::Node* node(const char* name) const { return hub()->node(name); }
    // Finds a node of entry n, counted from 1, by a pattern such as "sel%d" or "actName%d".
    cocos2d::Node* entry(const char* pattern, int n) const {
        char name[32];
        std::snprintf(name, sizeof name, pattern, n);
        return hub()->node(name);
    }
    // Checks the direct parent as well, because a node can keep its own visible flag while the
    // parent that holds it is hidden. Ancestors further up are not looked at.
    bool shown(cocos2d::Node* n) const { return n != nullptr && n->isVisible() && n->getParent() != nullptr && n->getParent()->isVisible(); }
    // Fires the button's selector at the view directly. No touch is involved, so neither the
    // button's position nor its enabled state plays a part.
    void press(const char* selector) { hub()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // The middle of entry n's background, in world space.
    cocos2d::Vec2 entryPoint(int n) const {
        // The position is taken as the lower left corner, so half the size leads to the middle.
        // The result depends on the current scroll offset and has to be worked out again after the
        // list has moved.
        cocos2d::Node* bg = entry("sel%d", n);
        const cocos2d::Size s = bg->getContentSize();
        return bg->getParent()->convertToWorldSpace(bg->getPosition() + cocos2d::Vec2(s.width / 2, s.height / 2));
    }
    static bool showsFrame(cocos2d::Node* node, const char* frame) {
        auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
        return sprite != nullptr && sprite->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    fightNS::CommonTipsWindowMediator* dialog() const {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    std::string dialogText(const char* name) const {
        fightNS::CommonTipsWindowMediator* d = dialog();
        return d != nullptr && d->getView() != nullptr ? textOf(d->getView()->getRegisterNodeByName(name)) : "<none>";
    }

    WallClockGuard wall_{kNoon};
    TzGuard zone_{"UTC"};
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>> prices_;
    std::unique_ptr<TableRows<tagUISet>> ui_;
    std::unique_ptr<TableRows<tagQuestSet>> quests_;
    std::unique_ptr<TableRows<tagActivitySet>> activities_;
    std::vector<double> saved_;
};

// ------------------------------------------------------------------ listing

struct ListingCase {
    const char* name;
    std::vector<Row> rows;
    std::vector<int> entries;  // activity id per entry 1 to 10, 0 hidden
    // The offset is 400 less the content height: 435 gives -35, 520 gives -120 and 860 gives -460.
    float height, offset;
    int selectedEntry;  // from 1
};

class HubListing : public HubTest, public ::testing::WithParamInterface<ListingCase> {};

// Lists are packed against entry 10 and never take fewer than five places. The first row is at
// entry 11 - max(5, rows), with at most ten rows: three rows start at entry 6, six at entry 5, ten
// at entry 1. With fewer than five rows the places after the last one stay hidden.
TEST_P(HubListing, FillsTheLastEntriesInOrderKeyAndSelectsTheFirst) {
    const ListingCase& c = GetParam();
    rows(c.rows);
    ASSERT_NE(open(), nullptr);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const int id = c.entries[static_cast<size_t>(n - 1)];
        EXPECT_EQ(shown(entry("actName%d", n)), id != 0);
        if (id != 0) {
            EXPECT_EQ(textOf(entry("actName%d", n)), "act" + std::to_string(id));
            // The background's tag holds the activity id, which ties an entry to its row.
            EXPECT_EQ(entry("sel%d", n)->getTag(), id);
        }
    }
    cocos2d::extension::ScrollView* scroll = hub()->getScroll();
    EXPECT_FLOAT_EQ(scroll->getContentSize().width, 260);
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, c.height);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, c.offset);
    // The controller counts entries from 0 and the names on the screen count from 1. With three
    // rows the selected index is 5, which is entry 6.
    EXPECT_EQ(controller()->getSelectedIndex() + 1, c.selectedEntry);
    EXPECT_TRUE(entry("sel%d", c.selectedEntry)->isVisible());
    EXPECT_EQ(entry("actName%d", c.selectedEntry)->getColor(), cocos2d::Color3B(255, 180, 0));
    for (int n = 1; n <= 10; ++n) {
        if (n == c.selectedEntry || c.entries[static_cast<size_t>(n - 1)] == 0) continue;
        EXPECT_EQ(entry("actName%d", n)->getColor(), cocos2d::Color3B(0, 162, 255)) << n;
    }
}

// The sort key rises with the id, so the expected order is simply 1, 2, 3 and so on.
std::vector<Row> numbered(int n) {
    std::vector<Row> r;
    for (int id = 1; id <= n; ++id) r.push_back({id, id * 10});
    return r;
}

// The height is 85 per place plus 10: 5 places give 435, 6 give 520 and 10 give 860. In the first
// case the keys 10, 20, 30 belong to ids 2, 3, 1, which is the order in entries 6 to 8. Twelve
// rows look just like ten, as ids 11 and 12 find no place.
INSTANTIATE_TEST_SUITE_P(
    Rows, HubListing,
    ::testing::Values(ListingCase{"threeByKey", {{1, 30}, {2, 10}, {3, 20}}, {0, 0, 0, 0, 0, 2, 3, 1, 0, 0}, 435, -35, 6},
                      ListingCase{"ten", numbered(10), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 860, -460, 1},
                      // More rows than entries: the first ten by key, none below entry 1.
                      ListingCase{"twelve", numbered(12), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 860, -460, 1},
                      ListingCase{"six", numbered(6), {0, 0, 0, 0, 1, 2, 3, 4, 5, 6}, 520, -120, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubTest, RowsAboveTheLevelWithAnUnacceptedQuestOrOfTheMultiTabAreNotListed) {
    // Each row left out fails on one point: activity 2 asks for level 21 at player level 20,
    // activity 3 for quest 600, and activity 4 is on tab 2. Activity 5 meets its limits exactly
    // and stays.
    rows({{1, 10}, {2, 20, 1, 21}, {3, 30, 1, 0, 600}, {4, 40, 2}, {5, 50, 1, 20, 500}});
    ASSERT_NE(open(), nullptr);
    // Listed: 1 and 5 (level 20 is enough, quest 500 accepted), laid out as five.
    EXPECT_EQ(entry("sel%d", 6)->getTag(), 1);
    EXPECT_EQ(entry("sel%d", 7)->getTag(), 5);
    EXPECT_FALSE(shown(entry("actName%d", 8)));
    // The length counts places and not rows: two listed activities still give the minimum of five.
    EXPECT_EQ(controller()->getListLength(), 5);
}

// ------------------------------------------------------------------ opening hours

struct WindowCase {
    const char* name;
    tagUnlockTimeGroup window;
    int count;
    time_t at;
    bool open;
};

class HubWindows : public HubTest, public ::testing::WithParamInterface<WindowCase> {};

// Both ends are inclusive to the minute. A window from 10:00 to 12:00 opens at 10:00:00, is still
// open at 12:00:59 and is closed at 12:01:00.
TEST_P(HubWindows, OpenFromTheStartMinuteToTheEndOfTheEndMinute) {
    const WindowCase& c = GetParam();
    // The checked function takes no time argument and reads the clock, so each case moves the
    // clock. No hub is needed, as the function is static.
    wall_.set(c.at);
    EXPECT_EQ(ActivitiesIndexController::checkTimeAvailable(&c.window, c.count), c.open);
}

constexpr time_t kThursday = 1767225600;  // 1 January 2026 00:00 UTC
// Three days after Thursday the 1st is Sunday the 4th.
constexpr time_t kSunday = kThursday + 3 * 86400;

// Sunday is written as 7 in the table, while the C library's tm_wday has it as 0, so it gets a
// case of its own. With a count of 0 the window passed in is ignored and the answer is closed,
// even though it covers the whole day.
INSTANTIATE_TEST_SUITE_P(
    Windows, HubWindows,
    ::testing::Values(WindowCase{"beforeTen", {0, 10, 0, 12, 0}, 1, kThursday + 10 * 3600 - 1, false},
                      WindowCase{"atTen", {0, 10, 0, 12, 0}, 1, kThursday + 10 * 3600, true},
                      WindowCase{"lastSecond", {0, 10, 0, 12, 0}, 1, kThursday + 12 * 3600 + 59, true},
                      WindowCase{"afterTheEndMinute", {0, 10, 0, 12, 0}, 1, kThursday + 12 * 3600 + 60, false},
                      WindowCase{"sundayOnSunday", {7, 10, 0, 12, 0}, 1, kSunday + 11 * 3600, true},
                      WindowCase{"sundayOnThursday", {7, 10, 0, 12, 0}, 1, kThursday + 11 * 3600, false},
                      WindowCase{"noWindows", {0, 0, 0, 23, 59}, 0, kThursday + 11 * 3600, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubTest, AClosedActivityShowsTheGreyButtonAndEnteringGivesTheNotice) {
    // Open from 08:00 to 09:00 only, so closed at noon. The activity is still listed, since the
    // hours affect the button and the mark but not the listing.
    rows({{1, 10, 1, 0, 0, {{0, 8, 0, 9, 0}}}});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(shown(entry("actName%d", 6)));
    EXPECT_TRUE(showsFrame(node("enterPic"), "GreyLogin.png"));
    auto* enter = dynamic_cast<cocos2d::extension::ControlButton*>(node("enterBtn"));
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->getBackgroundSpriteForState(cocos2d::extension::Control::State::NORMAL)->getSpriteFrame(),
              cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("MaxButton02Grey.png"));
    // The log has to exist before the press to hear what it posts. Neither the message 325 nor
    // screen 98, which activity 1 leads to when open, may follow.
    BusLog bus({325});
    press("onEnterClick");
    EXPECT_EQ(towntest::notice(), "未开放");
    EXPECT_EQ(bus.count(325), 0);
    EXPECT_EQ(town()->getMediator(98, false), nullptr);
}

TEST_F(HubTest, AnOpenActivityShowsTheYellowButton) {
    rows({{1, 10}});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(showsFrame(node("enterPic"), "TextLogin.png"));
    auto* enter = dynamic_cast<cocos2d::extension::ControlButton*>(node("enterBtn"));
    EXPECT_EQ(enter->getBackgroundSpriteForState(cocos2d::extension::Control::State::HIGH_LIGHTED)->getSpriteFrame(),
              cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("YellowButton.png"));
}

// ------------------------------------------------------------------ marks

struct MarkCase {
    int id;
    int bit;
};

class HubMarks : public HubTest, public ::testing::WithParamInterface<MarkCase> {};

// The first variant meets every condition and shows the mark. Each of the others breaks exactly
// one, so a failure names the condition that is no longer checked.
TEST_P(HubMarks, AMarkNeedsItsBitTriesAnOverCoolDownAndTheHours) {
    const MarkCase& c = GetParam();
    struct Variant {
        const char* name;
        bool bit;
        int tries;
        int lastTryAgo;
        bool openNow;
        bool mark;
    };
    // The cool-down is 300 seconds and its last second still counts: a try 300 seconds ago blocks
    // the mark, one 301 seconds ago does not.
    const Variant variants[] = {{"all", true, 2, 301, true, true},      {"noBit", false, 2, 301, true, false},
                                {"noTries", true, 0, 301, true, false}, {"cooling", true, 2, 300, true, false},
                                {"closed", true, 2, 301, false, false}};
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        // The hub of the previous variant must go before its rows are replaced. Otherwise open()
        // would find it again and not list the new state.
        town()->releaseAll();
        rows({{c.id, 10, 1, 0, 0, {v.openNow ? tagUnlockTimeGroup{0, 0, 0, 23, 59} : tagUnlockTimeGroup{0, 1, 0, 2, 0}}}});
        me()->m_redPointMask = v.bit ? (uint64_t(1) << c.bit) : 0;
        tries(c.id, v.tries, static_cast<int>(kNoon) - v.lastTryAgo);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(entry("mark%d", 6)->isVisible(), v.mark);
    }
}

// The bit does not follow from the id by one formula: ids 1 to 7 use id + 9, but 9 uses 17. Ids 3,
// 5 and 8 are left out because their marks behave differently, as the next two tests show.
INSTANTIATE_TEST_SUITE_P(Ids, HubMarks,
                         ::testing::Values(MarkCase{1, 10}, MarkCase{2, 11}, MarkCase{4, 13}, MarkCase{6, 15}, MarkCase{7, 16},
                                           MarkCase{9, 17}),
                         [](const auto& info) { return "activity" + std::to_string(info.param.id); });

TEST_F(HubTest, ActivitiesThreeAndFiveNeverCarryAMark) {
    rows({{3, 10}, {5, 20}});
    // With every bit set and tries left, only the activity id can be what keeps the mark away.
    me()->m_redPointMask = ~uint64_t(0);
    tries(3, 2);
    tries(5, 2);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(entry("mark%d", 6)->isVisible());
    EXPECT_FALSE(entry("mark%d", 7)->isVisible());
}

TEST_F(HubTest, TheTowerActivitysMarkFollowsItsAwardAndHidesItsTries) {
    rows({{8, 10}});
    // For activity 8 the mark comes from this award flag alone; no red point bit and no tries are
    // set here.
    me()->setRecSHVAward(true);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(entry("mark%d", 6)->isVisible());
    EXPECT_FALSE(node("surplus")->isVisible());
    EXPECT_FALSE(node("plus")->isVisible());
    EXPECT_FALSE(node("restLabel")->isVisible());
    town()->releaseAll();
    me()->setRecSHVAward(false);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(entry("mark%d", 6)->isVisible());
}

TEST_F(HubTest, ARedPointChangeSetsItsBitAndRelists) {
    rows({{2, 10}});
    tries(2, 1);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(entry("mark%d", 6)->isVisible());
    // Type 11 is the bit of activity 2. The message carries a pointer to a local variable, and the
    // effect is checked without running a frame, so it is handled within the call.
    int type = 11;
    TMessage::getInstance()->sendMsg(910, &type);
    EXPECT_TRUE(me()->checkRedPointType(11));
    EXPECT_TRUE(entry("mark%d", 6)->isVisible());
}

// ------------------------------------------------------------------ cool-down and tries

TEST_F(HubTest, ALastTryAHundredSecondsAgoCountsDownThreeTwentyAndThenShowsTheMark) {
    rows({{1, 10}});
    // Without its bit the activity would show no mark even after the countdown, and the last check
    // would fail.
    me()->setRedPointType(10, true);
    tries(1, 2, static_cast<int>(kNoon) - 100);
    // No frames run here, so the full remainder can be read: 300 - 100 = 200 seconds, or 03:20.
    ASSERT_NE(open(0), nullptr);
    EXPECT_TRUE(node("time2")->isVisible());
    EXPECT_TRUE(node("cdLabel")->isVisible());
    EXPECT_EQ(textOf(node("time2")), "03:20");
    frame(1.0f);
    EXPECT_EQ(textOf(node("time2")), "03:18");  // 199 s left, shown a frame ahead
    EXPECT_EQ(textOf(node("surplus")), "2");
    EXPECT_FALSE(entry("mark%d", 6)->isVisible());
    // 101 of the 200 seconds have passed by now, so the countdown is still running and the mark
    // still hidden.
    frames(100, 1.0f);
    EXPECT_TRUE(node("time2")->isVisible());
    EXPECT_FALSE(entry("mark%d", 6)->isVisible());
    // 211 seconds in all, past the 200 that were left. The countdown hides itself, stops counting
    // and brings up the mark without any message from the server.
    frames(110, 1.0f);
    EXPECT_FALSE(node("time2")->isVisible());
    EXPECT_FALSE(node("cdLabel")->isVisible());
    EXPECT_TRUE(entry("mark%d", 6)->isVisible());
    EXPECT_FALSE(controller()->isCounting());
}

TEST_F(HubTest, AVipWaiverShowsNoCountdown) {
    rows({{1, 10}});
    me()->setAttr(fightNS::ATTR_VIP_LEVEL, 1);
    tries(1, 2, static_cast<int>(kNoon) - 100);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(node("time2")->isVisible());
    EXPECT_FALSE(controller()->isCounting());
}

TEST_F(HubTest, NoTriesShowNoCountdownAndOfferAResetOnlyForOneTwoSixAndSeven) {
    // Activity 8 is left out, as it hides its tries altogether. The last try 100 seconds ago would
    // give a countdown if tries were left; with none, nothing is counted down.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(id);
        town()->releaseAll();
        rows({{id, 10}});
        tries(id, 0, static_cast<int>(kNoon) - 100);
        ASSERT_NE(open(), nullptr);
        EXPECT_FALSE(node("time2")->isVisible());
        EXPECT_EQ(textOf(node("surplus")), "0");
        EXPECT_EQ(node("plus")->isVisible(), id == 1 || id == 2 || id == 6 || id == 7);
        EXPECT_EQ(textOf(node("phy")), "7");
    }
}

// ------------------------------------------------------------------ touches

TEST_F(HubTest, ATapPicksAnEntryAndASlideOfMoreThanEightyPointsPicksNothing) {
    rows({{1, 10}, {2, 20}, {3, 30}});
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(controller()->getPickedActivity(), 1);
    cocos2d::Vec2 second = entryPoint(7);
    began(second.x, second.y);
    // The first move stays under the limit of 80 and the second brings the distance from the
    // touch-down to 81. It is the total distance that counts, as neither step alone exceeds 80.
    moved(second.x, second.y - 40);
    moved(second.x, second.y - 81);  // 81 below where it went down
    ended(second.x, second.y - 81);
    EXPECT_EQ(controller()->getPickedActivity(), 1);
    EXPECT_FALSE(entry("sel%d", 7)->isVisible());
    EXPECT_EQ(entry("actName%d", 7)->getColor(), cocos2d::Color3B(0, 162, 255));
    frames(120);  // the list springs back
    // The list has moved since the first touch, so the point is taken afresh.
    second = entryPoint(7);
    tap(second.x, second.y);
    EXPECT_EQ(controller()->getPickedActivity(), 2);
    EXPECT_EQ(textOf(node("activityName")), "act2");
    EXPECT_EQ(textOf(node("reward")), "reward2");
    EXPECT_FALSE(entry("sel%d", 6)->isVisible());
    // A refresh keeps the entry last touched.
    int type = 12;
    // Type 12 belongs to none of the listed activities, so the message does nothing here but
    // relist. The pick must not fall back to the first entry.
    TMessage::getInstance()->sendMsg(910, &type);
    EXPECT_EQ(controller()->getPickedActivity(), 2);
}

// ------------------------------------------------------------------ entering

struct EnterCase {
    int id;
    unsigned opened;
    int posted;  // local message, 0 none
};

class HubEnter : public HubTest, public ::testing::WithParamInterface<EnterCase> {};

// The activity id decides which screen opens. Activities 1 and 3 share screen 98 and post 325 with
// their own id, which is how that screen can tell them apart. Activity 9 posts 351, while 4 and 8
// post nothing. The hub stays open beneath.
TEST_P(HubEnter, OpensTheActivitysScreenAndKeepsTheHub) {
    const EnterCase& c = GetParam();
    rows({{c.id, 10}});
    ASSERT_NE(open(), nullptr);
    BusLog bus({351, 325});
    BusIntLog gold(325);
    press("onEnterClick");
    EXPECT_NE(town()->getMediator(c.opened, false), nullptr);
    EXPECT_NE(hub(), nullptr);
    if (c.posted == 0) {
        EXPECT_TRUE(bus.heard.empty());
        return;
    }
    ASSERT_EQ(bus.count(c.posted), 1);
    if (c.posted == 325) {
        EXPECT_EQ(gold.values, std::vector<int>{c.id});
    }
}

INSTANTIATE_TEST_SUITE_P(Activities, HubEnter,
                         ::testing::Values(EnterCase{9, 76, 351}, EnterCase{8, 178, 0}, EnterCase{4, 29, 0},
                                           EnterCase{1, 98, 325}, EnterCase{3, 98, 325}),
                         [](const auto& info) { return "activity" + std::to_string(info.param.id); });

TEST_F(HubTest, TheMultiTabBelowItsLevelGivesTheNoticeElseReplacesTheHub) {
    rows({{1, 10}});
    ASSERT_NE(open(), nullptr);
    press("onMultiClick");
    EXPECT_EQ(towntest::notice(), "30级开放");
    ASSERT_NE(hub(), nullptr);
    // The limit itself is enough. Unlike the enter button, the tab closes the hub when it opens
    // its own screen, 177.
    me()->setAttr(fightNS::ATTR_LEVEL, 30);
    press("onMultiClick");
    frames(1);
    EXPECT_EQ(hub(), nullptr);
    EXPECT_NE(town()->getMediator(177, false), nullptr);
}

// ------------------------------------------------------------------ resets

TEST_F(HubTest, TheResetDialogShowsTheResetsLeftAndTheNextPrice) {
    rows({{1, 10}});
    // One of the two resets at VIP 0 is used: one is left, and the next one is the second, at 40
    // diamonds.
    tries(1, 0, 0, 1);
    ASSERT_NE(open(), nullptr);
    press("onPlusClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText("label1"), "重置次数");
    EXPECT_EQ(dialogText("label2"), "剩余 1");
    EXPECT_EQ(dialogText("label3"), "花费 40");
    EXPECT_EQ(dialog()->getView()->getLocalZOrder(), 1002);
}

TEST_F(HubTest, ConfirmingAtTheLimitShowsTheVipTip) {
    rows({{1, 10}});
    // Both resets are used up, so confirming must send no request 66, although the 1000 diamonds
    // would pay for one.
    tries(1, 0, 0, 2);
    ASSERT_NE(open(), nullptr);
    // The count is taken as a baseline and compared, so requests sent before the press do not
    // matter.
    const size_t before = sent(66);
    press("onPlusClick");
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(fightNS::ResetManager::getInstance()->getType(), 1);
    flushed();
    EXPECT_EQ(sent(66), before);
}

TEST_F(HubTest, ConfirmingWithTooFewDiamondsOpensTheRechargePrompt) {
    rows({{1, 10}});
    tries(1, 0);
    // One diamond short of the first reset's price of 20. The prompt opens and no request goes
    // out.
    me()->setAttr(fightNS::ATTR_DIAMOND, 19);
    ASSERT_NE(open(), nullptr);
    const size_t before = sent(66);
    press("onPlusClick");
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    CMediator* recharge = town()->getMediator(94, false);
    ASSERT_NE(recharge, nullptr);
    flushed();
    EXPECT_EQ(sent(66), before);
}

TEST_F(HubTest, ConfirmingWithEnoughDiamondsSendsTheResetAndTheFollowingPushRelists) {
    rows({{1, 10}});
    tries(1, 0);
    me()->setAttr(fightNS::ATTR_DIAMOND, 20);  // the first reset's price, exactly
    BattleWorld w = server_.battle().world();
    // The server's record agrees with the local one: activity 1 with 5 tries used and no reset, so
    // 5 x 1 - 5 = 0 left. The last try 1000 seconds ago is past the cool-down.
    w.activityTries = {{1, 5, 0, static_cast<uint32_t>(kNoon) - 1000}};
    server_.battle().setWorld(w);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(textOf(node("surplus")), "0");
    const size_t before = sent(66);
    press("onPlusClick");
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // The answer comes over a real connection, so the test waits for a condition and not for a
    // fixed number of frames.
    ASSERT_TRUE(pump([&] { return sent(66) > before; }, 30000));
    RaidActivitResetRequest request;
    ASSERT_TRUE(request.ParseFromString(server_.receivedWithId(66).back().body));
    EXPECT_EQ(request.activittype(), 3u);
    // The request names the activity by its id.
    EXPECT_EQ(request.flagid(), 1u);
    // One reset bought: 5 x 2 - 5 used.
    ASSERT_TRUE(pump([&] { return textOf(node("surplus")) == "5"; }, 30000));
    EXPECT_EQ(me()->m_activityResets[1], 1);
}

// A reset spends diamonds: a second confirm before the answer sends nothing.
TEST_F(HubTest, ASecondConfirmBeforeTheAnswerSendsNoSecondReset) {
    rows({{1, 10}});
    tries(1, 0);
    // Enough for the first and the second reset (20 + 40), so a lack of diamonds cannot be what
    // stops the second request.
    me()->setAttr(fightNS::ATTR_DIAMOND, 100);
    ASSERT_NE(open(), nullptr);
    // The server takes the request but holds back its answer, so the first reset is still pending
    // when the second confirm comes.
    server_.battle().setMode(66, AnswerMode::Withhold);
    const size_t before = sent(66);
    for (int tap = 0; tap < 2; ++tap) {
        press("onPlusClick");
        ASSERT_NE(dialog(), nullptr) << "tap " << tap;
        dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    }
    flushed();
    EXPECT_EQ(sent(66), before + 1);
}

TEST_F(HubTest, APushWithAnErrorChangesNothing) {
    rows({{1, 10}});
    tries(1, 2);
    ASSERT_NE(open(), nullptr);
    BattleWorld w = server_.battle().world();
    // Any surplus push with a result other than success must be dropped; the hub goes on showing
    // the 2 tries set locally.
    w.surplusResult = 3;
    server_.battle().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(264));
    flushed();
    frames(3);
    EXPECT_EQ(textOf(node("surplus")), "2");
}

// ------------------------------------------------------------------ picture

// One activity fills entry 6; entries 7 to 10 under it are hidden fillers.
TEST_F(HubTest, ATapOnTheEmptyRowsUnderAShortListKeepsThePickAndItsCountdown) {
    rows({{1, 10}});
    tries(1, 2, static_cast<int>(kNoon) - 100);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(controller()->isCounting());
    ASSERT_FALSE(shown(entry("actName%d", 8)));
    // Entry 8 lies inside the five places the short list takes up, so the touch lands in the list
    // but on a place without an activity.
    const cocos2d::Vec2 filler = entryPoint(8);
    began(filler.x, filler.y);
    // Checked between touch-down and release, so a filler may not light up even while the finger
    // is on it.
    EXPECT_FALSE(entry("sel%d", 8)->isVisible());
    ended(filler.x, filler.y);
    frame(1.0f);
    EXPECT_TRUE(controller()->isCounting());
    EXPECT_TRUE(node("time2")->isVisible());
    EXPECT_EQ(controller()->getPickedActivity(), 1);
    EXPECT_TRUE(entry("sel%d", 6)->isVisible());
    EXPECT_EQ(entry("actName%d", 6)->getColor(), cocos2d::Color3B(255, 180, 0));
}

TEST_F(HubTest, ThePickedEntryIsDrawnWithItsBackground) {
    // The pixels can be read only where the run really draws.
    if (!drawing()) GTEST_SKIP() << "no drawing";
    rows({{1, 10}, {2, 20}});
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(render());
    savePicture("hub_listing");
    // The selected background (70, 90, 130) shows beside the picture of entry 6.
    const cocos2d::Vec2 bg = entryPoint(6) + cocos2d::Vec2(100, -25);
    EXPECT_TRUE(near(pixel(static_cast<int>(bg.x), static_cast<int>(bg.y)), 70, 90, 130, 8));
    const cocos2d::Vec2 other = entryPoint(7) + cocos2d::Vec2(100, -25);
    EXPECT_FALSE(near(pixel(static_cast<int>(other.x), static_cast<int>(other.y)), 70, 90, 130, 8));
}

}  // namespace
