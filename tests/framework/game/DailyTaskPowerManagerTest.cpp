// Daily stamina-task windows on a pinned zone and a hand-set clock, and the equipment
// suggestion queue.
#include <gtest/gtest.h>

#include <vector>

#include "DailyTaskFunctionNotify.pb.h"
#include "EquipBetterNotify.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/WallClock.h"
#include "game/DailyTaskPowerManager.h"
#include "game/GameServerData.h"
#include "game/ItemSuggestManage.h"
#include "game/ServerTool.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"

namespace {

using fightNS::DailyTaskPowerManager;
using fightNS::GameServerData;

// Runs the daily task manager and the equipment suggestion queue without a server, feeding notices
// through ServerTool and time through playTime and a replaceable clock. Tests set g_now, which the
// clock source returns, so the hour of day stands still until a test moves it, while playTime
// advances the check timer separately. Marks records the posts 909 and 911 in order. The managers
// involved are singletons in part, so the fixture puts back the clock and the red point mask
// afterwards.
time_t g_now = 0;
void clock(timeval& now) {
    now.tv_sec = g_now;
    now.tv_usec = 0;
}

// The game's clock is UTC+8: with the device zone pinned to UTC, the game shows hour h when
// the device reads h - 8.
time_t gameHour(int hour, int minute) { return 1700006400 /* 2023-11-15 00:00 UTC */ + (hour - 8) * 3600 + minute * 60; }

// Records both messages in a single list, so their relative order can be checked. An entry is the
// message id times 100 plus the int carried by the event: 909 with 23 becomes 90923. The
// destructor removes both handles, because the message singleton outlives this object and would
// otherwise call into a dead one.
class Marks {
public:
    Marks() {
        TMessage::getInstance()->listenMsg(909, on_);
        TMessage::getInstance()->listenMsg(911, off_);
    }
    ~Marks() {
        TMessage::getInstance()->removeMsg(909, on_);
        TMessage::getInstance()->removeMsg(911, off_);
    }
    // Here the event data is a real pointer to an int, read at once while the post is still
    // running.
    void on(TEvent* e) { seen.push_back(909 * 100 + *static_cast<int*>(e->data)); }
    void off(TEvent* e) { seen.push_back(911 * 100 + *static_cast<int*>(e->data)); }
    std::vector<int> seen;

private:
    TEventHandle<Marks> on_{this, &Marks::on};
    TEventHandle<Marks> off_{this, &Marks::off};
};

constexpr int kOn = 909 * 100 + 23;
constexpr int kOff = 911 * 100 + 23;

// Opening and closing are whole hours of the game's clock, not of the device zone.
tagDailyQuestSet window(int id, int open, int close) {
    tagDailyQuestSet r = tableRow<tagDailyQuestSet>(id);
    r.startHour = open;
    r.endHour = close;
    return r;
}

class DailyTasks : public ::testing::Test {
protected:
    void SetUp() override {
        GameServerData::getInstance();  // its own player hears 269
        fightNS::setClockSource(&clock);
    }
    void TearDown() override {
        // The clock source and the mask are global state. Without this reset, later tests would
        // run on the frozen time or with the server's red point still set.
        fightNS::setClockSource(nullptr);
        GameServerData::getInstance()->getPlayerMyself()->m_redPointMask = 0;
    }
    TzGuard tz_{"UTC"};
    // The windows 12 to 14 and 13 to 15 overlap from 13 to 14, which gives a time with one task
    // open and a time with both.
    TableRows<tagDailyQuestSet> rows_{fightNS::GameConfigData::getInstance()->m_DailyQuestSet,
                                      {window(1, 12, 14), window(2, 13, 15)}};
};

struct WindowCase {
    const char* name;
    int hour, minute;
    bool open;
};
class DailyWindow : public DailyTasks, public ::testing::WithParamInterface<WindowCase> {};

}  // namespace

// The opening hour belongs to the window and the closing hour does not: 12:00 and 13:59 are open,
// 14:00 is closed. A closed window posts nothing at start, not even an end. isNeedPower has to
// agree with the post.
TEST_P(DailyWindow, OpensAtTheOpeningHourAndClosesAtTheClosingOne) {
    const WindowCase& c = GetParam();
    g_now = gameHour(c.hour, c.minute);
    Marks marks;
    DailyTaskPowerManager daily;
    daily.addTask(1);
    daily.start();
    EXPECT_EQ(marks.seen, c.open ? std::vector<int>{kOn} : std::vector<int>{});
    EXPECT_EQ(GameServerData::getInstance()->getPlayerMyself()->isNeedPower(), c.open);
    daily.clear();
}

INSTANTIATE_TEST_SUITE_P(Hours, DailyWindow, ::testing::Values(
    WindowCase{"opening", 12, 0, true},
    WindowCase{"lastMinute", 13, 59, true},
    WindowCase{"closing", 14, 0, false},
    WindowCase{"before", 11, 59, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyTasks, TwoOpenTasksPostTheMarkTwice) {
    g_now = gameHour(13, 30);
    Marks marks;
    DailyTaskPowerManager daily;
    daily.addTask(1);
    daily.addTask(2);
    daily.start();
    // At 13:30 both windows are open and the posts are not merged, so a listener must accept the
    // same mark twice in a row.
    EXPECT_EQ(marks.seen, (std::vector<int>{kOn, kOn}));
    daily.clear();
}

TEST_F(DailyTasks, ChecksFourSecondsAfterTheFirstStartThenEveryThirty) {
    g_now = gameHour(12, 0);
    Marks marks;
    DailyTaskPowerManager daily;
    daily.addTask(1);
    daily.start();
    ASSERT_EQ(marks.seen.size(), 1u);
    // The timer begins at 26 of its 30 seconds, so 26 + 3.9 = 29.9 does not yet trigger a check.
    daily.playTime(3.9f);
    EXPECT_EQ(marks.seen.size(), 1u);
    daily.playTime(0.2f);  // 26 + 4.1: ends the mark, checks again
    // A check first ends the mark and then posts it again if a window is open, so listeners see
    // off and on even when nothing changed.
    EXPECT_EQ(marks.seen, (std::vector<int>{kOn, kOff, kOn}));
    daily.playTime(29.0f);
    EXPECT_EQ(marks.seen.size(), 3u);
    // Moving the clock alone does nothing. The closing is noticed only at the next check, when the
    // timer has gathered 30 seconds again.
    g_now = gameHour(14, 0);
    daily.playTime(1.0f);  // closed now: only the end
    EXPECT_EQ(marks.seen, (std::vector<int>{kOn, kOff, kOn, kOff}));
    daily.clear();
}

TEST_F(DailyTasks, TheDailyTaskNoticeReplacesTheTasksAndAnEmptyOneClearsTheMark) {
    g_now = gameHour(12, 30);
    Marks marks;
    DailyTaskFunctionNotify n;
    n.set_result(0);
    n.add_taskid(1);
    // The notice goes to the shared manager, not to a local one as in the tests above. It sets the
    // tasks and starts them in one step.
    ServerTool::getInstance()->sendMsg(269, &n);
    EXPECT_EQ(DailyTaskPowerManager::getInstance()->tasks(), std::vector<int>{1});
    EXPECT_TRUE(DailyTaskPowerManager::getInstance()->isRunning());
    DailyTaskFunctionNotify empty;
    empty.set_result(0);
    // A good result with no task ids is a real change: it empties the tasks, stops the manager and
    // posts the end of the mark.
    ServerTool::getInstance()->sendMsg(269, &empty);
    EXPECT_TRUE(DailyTaskPowerManager::getInstance()->tasks().empty());
    EXPECT_FALSE(DailyTaskPowerManager::getInstance()->isRunning());
    EXPECT_EQ(marks.seen.back(), kOff);
}

TEST_F(DailyTasks, TheServersRedPointFiveKeepsTheMark) {
    Marks marks;
    // With bit 5 set in the mask, endTask posts no 911. isNeedPower is still false, so the bit
    // keeps the mark without counting as an open window.
    GameServerData::getInstance()->getPlayerMyself()->m_redPointMask = 1u << 5;
    DailyTaskPowerManager::endTask();
    EXPECT_TRUE(marks.seen.empty());
    EXPECT_FALSE(GameServerData::getInstance()->getPlayerMyself()->isNeedPower());
}

TEST(ItemSuggestions, OnePerItemIdEachNoticePosts366) {
    struct Count {
        void on(TEvent*) { ++n; }
        int n = 0;
    } count;
    TEventHandle<Count> h(&count, &Count::on);
    TMessage::getInstance()->listenMsg(366, h);
    fightNS::ItemSuggestManage* s = GameServerData::getInstance()->getItemSuggestManage();
    s->clear();
    // Id 5 comes twice. The repeat still posts 366, but the queue keeps one entry for it at its
    // first place, ahead of 7.
    for (uint32_t id : {5u, 7u, 5u}) {
        EquipBetterNotify n;
        n.set_result(0);
        n.set_id(id);
        n.set_pos(id + 1);
        ServerTool::getInstance()->sendMsg(46, &n);
    }
    EquipBetterNotify failed;
    // A failed notice neither queues item 9 nor posts, so the count stays at 3.
    failed.set_result(1);
    failed.set_id(9);
    ServerTool::getInstance()->sendMsg(46, &failed);
    // Removed before the assertions: a failing ASSERT returns at once and would leave the
    // singleton with a handle to locals that are gone.
    TMessage::getInstance()->removeMsg(366, h);
    EXPECT_EQ(count.n, 3);
    ASSERT_EQ(s->items().size(), 2u);
    EXPECT_EQ(s->items()[0].id, 5u);
    EXPECT_EQ(s->items()[0].pos, 6u);
    EXPECT_EQ(s->items()[1].id, 7u);
    // Takes from the front, so 5 goes and 7 stays. delById removes by id instead, and both leave
    // an empty queue usable.
    s->pop();
    ASSERT_EQ(s->items().size(), 1u);
    EXPECT_EQ(s->items()[0].id, 7u);
    s->delById(7);
    EXPECT_TRUE(s->items().empty());
    s->pop();  // empty: nothing
    EXPECT_FALSE(s->isHaveThisIdInlist(5));
}
