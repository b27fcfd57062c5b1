// The stamina ticker: the interval's remainder, the cap of the level and the cards, one point
// a frame with 331, and a level without an ExpSet row freezing it.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/WallClock.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "support/TableRows.h"

namespace {

using fightNS::GameServerData;
using fightNS::GlobalScheduler;

// A whole second, and fixedClock reports no microseconds, so the differences below come out as
// exact whole numbers.
uint64_t g_ms = 1700000000000ull;
void fixedClock(timeval& now) {
    now.tv_sec = static_cast<time_t>(g_ms / 1000);
    now.tv_usec = 0;
}

tagFormulaConstantSet formula(int id, float third, float first = 0.0f) {
    tagFormulaConstantSet f = tableRow<tagFormulaConstantSet>(id);
    // The table keeps these constants as the raw bits of a float in integer fields. A plain
    // assignment would convert the value, storing the integer 360 for 360.0f, which read back as a
    // float is almost zero.
    auto bits = [](float v) {
        int32_t b;
        std::memcpy(&b, &v, sizeof(b));
        return b;
    };
    f.value2 = bits(first);  // +8
    f.value4 = bits(third);  // +16
    return f;
}

class StaminaTicker : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before a test makes its ticker, so every time the ticker reads is the fixed one.
        fightNS::setClockSource(&fixedClock);
        TMessage::getInstance()->listenMsg(331, handle_);
        // Attribute 41 is the level that selects the ExpSet row, here row 10 with its cap of 20.
        // Both cards are off, so nothing is added to that cap unless a test turns them on.
        player()->setAttr(41, 10);
        player()->m_timedCardActive = player()->m_lifetimeCardOwned = false;
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(331, handle_);
        fightNS::setClockSource(nullptr);
        player()->m_timedCardActive = player()->m_lifetimeCardOwned = false;
    }
    static fightNS::PlayerMyself* player() { return GameServerData::getInstance()->getPlayerMyself(); }
    // The event's data points to an int holding the new stamina. The value is copied during the
    // call, so the pointer is not needed afterwards.
    void on(TEvent* e) { posted.push_back(*static_cast<int*>(e->data)); }

    // Row 13's interval 360; ExpSet level 10 caps at 20; cards add 8 and 16.
    TableRows<tagFormulaConstantSet> formulas_{fightNS::GameConfigData::getInstance()->m_FormulaConstant,
                                               {formula(13, 0.0f, 360.0f), formula(29, 8.9f), formula(30, 16.0f)}};
    TableRows<tagExpSet> exp_{fightNS::GameConfigData::getInstance()->m_ExpSet, {levelRow()}};
    std::vector<int> posted;
    TEventHandle<StaminaTicker> handle_{this, &StaminaTicker::on};

private:
    // Static, because exp_ calls it while the fixture is still being constructed.
    static tagExpSet levelRow() {
        tagExpSet r = tableRow<tagExpSet>(10);
        r.maxStamina = 20;
        return r;
    }
};

}  // namespace

TEST_F(StaminaTicker, TimeLeftIsTheRemainderOfTheDistanceToTheRefreshTime) {
    GlobalScheduler ticker;
    EXPECT_EQ(ticker.getInterval(), 360.0f);
    player()->setAttr(57, static_cast<double>(g_ms / 1000 - 100));
    ticker.resetTimeInterval();
    EXPECT_EQ(ticker.getLeftTimeInterval(), 100);
    // 800 - 2 x 360 = 80, so whole periods already behind are dropped.
    player()->setAttr(57, static_cast<double>(g_ms / 1000 - 800));  // 800 mod 360
    ticker.resetTimeInterval();
    EXPECT_EQ(ticker.getLeftTimeInterval(), 80);
    // The distance is taken without its sign: 50 s ahead and 50 s behind give the same result.
    player()->setAttr(57, static_cast<double>(g_ms / 1000 + 50));  // a refresh time ahead counts too
    ticker.resetTimeInterval();
    EXPECT_EQ(ticker.getLeftTimeInterval(), 50);
}

TEST_F(StaminaTicker, OnePointPerPeriodAndFrameUpToTheCap) {
    GlobalScheduler ticker;
    player()->setAttr(39, 18);
    player()->setAttr(57, static_cast<double>(g_ms / 1000 - 359));
    ticker.resetTimeInterval();
    ticker.start();
    EXPECT_EQ(ticker.getStrength(), 18);
    ticker.globalUpdate(0.5f);
    EXPECT_TRUE(posted.empty());
    ticker.globalUpdate(0.6f);  // the first period ends: 19
    // 1000 s hold two whole periods of 360, but points are added at most once per call. A long
    // pause between frames is not made up for here.
    ticker.globalUpdate(1000.0f);  // a long frame still adds one point: 20, the cap
    ticker.globalUpdate(1000.0f);  // at the cap: the period restarts without a point
    EXPECT_EQ(posted, (std::vector<int>{19, 20}));
    EXPECT_EQ(ticker.getStrength(), 20);
}

TEST_F(StaminaTicker, TheCardsRaiseTheCapByTheirTruncatedAmounts) {
    GlobalScheduler ticker;
    // Each card adds its constant cut to a whole number: 8.9 counts as 8, and 16 stays 16.
    player()->m_timedCardActive = true;
    player()->m_lifetimeCardOwned = true;
    ticker.setStrength(43);  // cap 20 + 8 + 16 = 44
    ticker.globalUpdate(1.0f);
    // Starting at 43 leaves room for a single point. The later call finds the stamina at 44 and
    // posts nothing.
    ticker.globalUpdate(400.0f);
    ticker.globalUpdate(400.0f);
    EXPECT_EQ(posted, std::vector<int>{44});
}

TEST_F(StaminaTicker, AboveTheCapNeitherRisesNorFalls) {
    GlobalScheduler ticker;
    // 30 is over the cap of 20, as stamina from another source can be. Ending a period must not
    // pull it back down.
    ticker.setStrength(30);
    for (int i = 0; i < 5; ++i) ticker.globalUpdate(400.0f);
    EXPECT_EQ(ticker.getStrength(), 30);
    EXPECT_TRUE(posted.empty());
}

TEST_F(StaminaTicker, ALevelWithoutARowFreezesTheCountdown) {
    GlobalScheduler ticker;
    // Only level 10 has a row, so level 11 has no cap to compare with. The 1000 s are then not
    // counted at all: the 10 s stay as they are and no point is due.
    player()->setAttr(41, 11);
    player()->setAttr(57, static_cast<double>(g_ms / 1000 - 10));
    ticker.resetTimeInterval();
    ticker.globalUpdate(1000.0f);
    EXPECT_EQ(ticker.getLeftTimeInterval(), 10);
    EXPECT_TRUE(posted.empty());
}

TEST_F(StaminaTicker, ClearPausesAndZeroes) {
    GlobalScheduler ticker;
    player()->setAttr(39, 7);
    ticker.start();
    EXPECT_TRUE(ticker.isRunning());
    // The 7 points came from attribute 39 through start(); clear() drops them along with the
    // running state.
    ticker.clear();
    EXPECT_FALSE(ticker.isRunning());
    EXPECT_EQ(ticker.getStrength(), 0);
}

// A ticker made before the tables (no row 13), or a row of 0, adds nothing however many frames
// pass; once row 13 gives 360 s the same ticker counts by it.
TEST_F(StaminaTicker, WithoutAWholeSecondIntervalNothingIsAddedUntilTheTablesGiveOne) {
    const struct {
        const char* name;
        std::vector<tagFormulaConstantSet> rows;
    } cases[] = {{"no row 13", {formula(29, 8.9f)}}, {"row 13 of 0", {formula(13, 0.0f, 0.0f)}},
                 {"row 13 of half a second", {formula(13, 0.0f, 0.5f)}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        posted.clear();
        // Held in an optional so that the rows can be taken away in the middle of a case, while
        // the ticker made under them lives on.
        std::optional<TableRows<tagFormulaConstantSet>> early;
        early.emplace(fightNS::GameConfigData::getInstance()->m_FormulaConstant, c.rows);
        // Made only after the case's rows are in place, so it starts without a usable interval.
        // Half a second counts as none, because the interval must hold at least one whole second.
        GlobalScheduler ticker;
        player()->setAttr(39, 5);
        player()->setAttr(57, static_cast<double>(g_ms / 1000 - 260));  // 260 s of 360 left
        ticker.resetTimeInterval();
        ticker.start();
        // Thirty frames make half a second. A ticker that treated an interval of 0 as a period
        // that is always over would add a point in each of them.
        for (int i = 0; i < 30; ++i) ticker.globalUpdate(1.0f / 60.0f);
        EXPECT_TRUE(posted.empty());
        EXPECT_EQ(ticker.getStrength(), 5);
        early.reset();  // the tables of the fixture: 360 s
        // 259 s end just short of the 260 s left, whether or not the half second before was
        // counted. The next 1.5 s pass it either way, so one point is due: 5 becomes 6.
        ticker.globalUpdate(259.0f);
        EXPECT_TRUE(posted.empty());
        ticker.globalUpdate(1.5f);
        EXPECT_EQ(posted, (std::vector<int>{6}));
    }
}
