/*
 * Checks the red-point marks and the rate table that the activity service keeps from server
 * answers and local messages. Marks are sent through the helpers of ActivityMarks.h and read back
 * by activity kind, while a listener counts how often the screens are told. Rates arrive as one
 * answer with calendar days and are looked up against a fake clock. The service is a singleton
 * that must exist before a message is sent, so the fixture builds a new one for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "ActivityMarks.h"
#include "CommonRequest.pb.h"
#include "GetActRateSetAnswer.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "framework/comm/FakeClock.h"
#include "platform/engine/TempDir.h"
#include "support/TzGuard.h"

using fightNS::ActivityHelper;

namespace {

// Tells whether the screens were notified, which the marks alone cannot show: a refused
// notification changes marks without a message.
struct Count {
    int n = 0;
    void on(TEvent*) { ++n; }
};

// A fresh service over a folder of its own, counting the marks' message 931.
class ActivityMarksTest : public ::testing::Test {
protected:
    // The writable folder is set before the service is built, and listening starts after that, so
    // the count holds just what the test itself causes.
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_.path() + "/");
        ActivityHelper::destroyInstance();
        helper_ = ActivityHelper::getInstance();
        TMessage::getInstance()->listenMsg(ActivityHelper::kMsgActivityMarks, marks_);
    }
    // Stops listening before the handle and its counter are destroyed with the fixture.
    void TearDown() override {
        TMessage::getInstance()->removeMsg(ActivityHelper::kMsgActivityMarks, marks_);
        ActivityHelper::destroyInstance();
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils::destroyInstance();
    }

    TempDir dir_;
    ActivityHelper* helper_ = nullptr;
    Count count_;
    TEventHandle<Count> marks_{&count_, &Count::on};
};

// Function 0 sent twice still marks kind 5 and tells the screens once, as one message goes out per
// notification and not per function. 23 is one past the last function of the table, 22, and is
// passed over.
TEST_F(ActivityMarksTest, EachFunctionMarksItsKindAndOthersAreIgnored) {
    functionMarks({0, 0, 23});
    EXPECT_TRUE(helper_->isNeedRedPoint(5));
    EXPECT_FALSE(helper_->isNeedRedPoint(34));
    EXPECT_TRUE(helper_->isNeedMaincityRedPoint());
    EXPECT_EQ(count_.n, 1);
    // The whole table, worked from the server's function list.
    const int kinds[] = {5, 1, 6, 7, 4, 34, 30, 36, 33, 9, 8, 38, 37, 12, 14, 15, 13, 11, 40, 42, 43, 41, 39};
    // The position in the table is the server's function and the value is the activity kind:
    // function 5 marks kind 34.
    for (uint32_t f = 0; f < 23; ++f) {
        functionMarks({f});
        EXPECT_TRUE(helper_->isNeedRedPoint(kinds[f])) << f;
        EXPECT_FALSE(helper_->isNeedRedPoint(10)) << "the monthly card is not a function: " << f;
    }
}

TEST_F(ActivityMarksTest, AnEmptyNotificationClearsTheCityMarkAndStillTellsTheScreens) {
    functionMarks({1});
    functionMarks({});
    EXPECT_FALSE(helper_->isNeedRedPoint(1));
    EXPECT_FALSE(helper_->isNeedMaincityRedPoint());
    EXPECT_EQ(count_.n, 2);
}

// The four messages are the two function notifications and the two card changes; the card's "off"
// is told as well. The empty function list at the end clears the functions' marks but leaves the
// card's.
TEST_F(ActivityMarksTest, TheMonthlyCardHasItsOwnMarkBesideTheFunctions) {
    functionMarks({1});
    monthlyCardMark(false);
    EXPECT_TRUE(helper_->isNeedMaincityRedPoint());
    EXPECT_FALSE(helper_->isNeedRedPoint(10));
    monthlyCardMark(true);
    EXPECT_TRUE(helper_->isNeedRedPoint(10));
    functionMarks({});
    EXPECT_TRUE(helper_->isNeedMaincityRedPoint()) << "the card alone keeps the city's mark";
    EXPECT_EQ(count_.n, 4);
}

// Result 3 stands for any refusal here: function 1's kind 1 is cleared, and function 2's kind 6 is
// not set although the notification lists it. The count of 1 comes from the first notification.
TEST_F(ActivityMarksTest, ARefusedNotificationClearsTheMarksWithoutTellingTheScreens) {
    functionMarks({1});
    functionMarks({2}, 3);
    EXPECT_FALSE(helper_->isNeedRedPoint(1));
    EXPECT_FALSE(helper_->isNeedRedPoint(6));
    EXPECT_TRUE(helper_->isNeedMaincityRedPoint()) << "the flag keeps its value";
    EXPECT_EQ(count_.n, 1);
}

// Adds a rate for days d0 to d1 of March 2015, both included. The message owns the entry.
ActRateSetEntry* entry(GetActRateSetAnswer& a, uint32_t type, uint32_t d0, uint32_t d1, double rate) {
    ActRateSetEntry* e = a.add_entry();
    e->set_type(type);
    e->set_startyear(2015);
    e->set_startmonth(3);
    e->set_startday(d0);
    e->set_endyear(2015);
    e->set_endmonth(3);
    e->set_endday(d1);
    e->set_rate(rate);
    return e;
}

// In Shanghai (UTC+8, no summer time) 2015-03-01 00:00:00 is 1425168000 (its UTC midnight) - 8 h.
TEST_F(ActivityMarksTest, ARateHoldsFromItsFirstDaysStartToItsLastDaysEndInLocalTime) {
    // The answer holds plain calendar days, so the zone must be fixed for the expected seconds
    // below to hold on every machine.
    TzGuard zone("Asia/Shanghai");
    constexpr uint64_t kStart = 1425168000ull - 8 * 3600;  // 2015-03-01 00:00:00 local
    constexpr uint64_t kEnd = kStart + 3 * 86400 - 1;      // 2015-03-03 23:59:59 local
    GetActRateSetAnswer rates;
    rates.set_result(0);
    entry(rates, 5, 1, 3, 2.0);
    entry(rates, 1, 1, 1, 3.0);  // expired by the 3rd
    entry(rates, 1, 1, 3, 4.0);  // a later entry of the same kind never counts
    ServerTool::getInstance()->sendMsg(518, &rates);
    FakeClock clock(0);
    // Covers the first and last second of the span, one second outside on either side, and a kind
    // with no entry. On the 3rd, kind 1 gives 1.0: its first entry ended with the 1st, and the 4.0
    // entry behind it is not used.
    const struct {
        uint64_t at;
        int type;
        double rate;
    } cases[] = {{kStart, 5, 2.0},          {kEnd, 5, 2.0},  {kStart - 1, 5, 1.0}, {kEnd + 1, 5, 1.0},
                 {kStart + 86400 * 2, 1, 1.0}, {kStart, 1, 3.0}, {kStart, 2, 1.0}};
    for (const auto& c : cases) {
        // The cases are in seconds and the clock takes milliseconds.
        clock.set(c.at * 1000);
        EXPECT_DOUBLE_EQ(ActivityHelper::getRateDataByType(c.type), c.rate) << c.at << " kind " << c.type;
    }
}

// Runs without the fixture, as the static lookup must answer 1.0, an unchanged rate, when no
// service exists.
TEST(ActivityRates, WithoutTheServiceEveryRateIsOne) {
    ActivityHelper::destroyInstance();
    EXPECT_DOUBLE_EQ(ActivityHelper::getRateDataByType(5), 1.0);
}

}  // namespace
