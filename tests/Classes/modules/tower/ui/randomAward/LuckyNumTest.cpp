// The lucky-value window over the sample layout: the countdown to 05:00 device time, the daily
// reset it announces, and the touch boxes of its close button and its panel.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Classes/modules/common/PopupServerFixture.h"
#include "comm/TMessage.h"
#include "modules/tower/ui/randomAward/LuckyNumController.h"
#include "modules/tower/ui/randomAward/LuckyNumMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"
#include "support/BusLog.h"
#include "support/TzGuard.h"

namespace {

using fightNS::LuckyNumController;
using fightNS::LuckyNumMediator;

// 2026-03-10 00:00:00 UTC.
constexpr time_t kMidnight = 1773100800;

// Opens the window at a chosen time of day. The countdown is worked out from the device clock and
// zone, so the fixture fixes both.
class LuckyWindow : public PopupServer {
protected:
    // Sets the clock, in milliseconds, before the window is asked for, so that the countdown
    // starts from the given time. The sum is widened to 64 bits before the multiplication by 1000.
    // Returns null after recording a failure, so callers assert on the result.
    LuckyNumMediator* openAt(int hour, int minute, int second, int lucky = 150) {
        clock_.set(static_cast<uint64_t>(kMidnight + hour * 3600 + minute * 60 + second) * 1000);
        auto* s = dynamic_cast<LuckyNumMediator*>(townScreens()->getMediator(LuckyNumMediator::kTownScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        s->setVisible(true);
        s->setLuckyNum(lucky);
        return s;
    }
    static LuckyNumController* controller(LuckyNumMediator* s) { return static_cast<LuckyNumController*>(s->getControler()); }
    // Passing false looks the window up without making it, so null here means it is closed.
    static bool open() { return townScreens()->getMediator(LuckyNumMediator::kTownScreen, false) != nullptr; }
    // Makes 05:00 device time fall five hours after kMidnight on a machine in whatever zone.
    TzGuard zone_{"UTC"};
};

// At 05:00 sharp the count is a full day, not 0. After 05:00 it runs into the next day: 23:30
// leaves 30 minutes plus 5 hours, 19800 s.
TEST_F(LuckyWindow, CountsDownToTheNextFiveOClock) {
    struct Case { int h, m, s; float start; };
    for (const Case& c : {Case{4, 0, 0, 3600}, Case{5, 0, 0, 86400}, Case{23, 30, 0, 19800}, Case{0, 0, 1, 17999}}) {
        SCOPED_TRACE(c.h * 10000 + c.m * 100 + c.s);
        LuckyNumMediator* s = openAt(c.h, c.m, c.s);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(controller(s)->getCountDown(), c.start);
        EXPECT_EQ(labelText(s->node("xingyunzhi")), "150") << "shown as the lottery passes it";
        // Lets the next case build a new window that starts from the new clock.
        townScreens()->releaseMediator(LuckyNumMediator::kTownScreen);
    }
}

TEST_F(LuckyWindow, ReadsHoursMinutesSecondsAndAtZeroResetsTheLotterysLuck) {
    LuckyNumMediator* s = openAt(4, 0, 0);
    ASSERT_NE(s, nullptr);
    frame(0.5f);
    EXPECT_EQ(labelText(s->node("time")), "00:59:59") << "3599.5 s";
    EXPECT_TRUE(s->isVisiable());
    frames(10);
    if (render()) savePicture("treasure_hunt_lucky");
    // A lottery that shows a lucky bar hears the reset.
    auto* hunt = dynamic_cast<fightNS::RandomAwardMediator*>(townScreens()->getMediator(70, true));
    ASSERT_NE(hunt, nullptr);
    hunt->registerTarget(parent_);
    // Puts the lucky bar up first, so that its disappearance after the reset proves something.
    hunt->showLuckyValue(60);
    BusLog bus({350});
    // At most 3599.5 s are left here, so 35 steps of 100 s leave less than 100 s but do not reach
    // zero; the 36th step crosses it.
    for (int i = 0; i < 35; ++i) frame(100.0f);
    EXPECT_EQ(bus.count(350), 0);
    frame(100.0f);
    EXPECT_EQ(bus.count(350), 1);
    // The new count starts at a whole day; the time by which the last step overshot zero is not
    // taken off.
    EXPECT_FLOAT_EQ(controller(s)->getCountDown(), 86400.0f);
    EXPECT_EQ(labelText(s->node("xingyunzhi")), "0");
    EXPECT_FALSE(hunt->node("XingyunZhi")->isVisible());
    EXPECT_TRUE(hunt->node("ten_node")->isVisible());
    frame(1.0f);
    EXPECT_EQ(labelText(s->node("time")), "23:59:59");
}

TEST_F(LuckyWindow, ClosesOnATouchOutsideItsPanelOrOnItsButtonOnly) {
    LuckyNumMediator* s = openAt(12, 0, 0);
    ASSERT_NE(s, nullptr);
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    tap(size.width / 2 - 200, size.height / 2 + 200);
    EXPECT_TRUE(open()) << "inside the panel";
    const cocos2d::Vec2 c = s->node("close")->getParent()->convertToWorldSpace(s->node("close")->getPosition());
    began(c.x, c.y);
    EXPECT_FLOAT_EQ(s->node("close")->getScale(), 1.1f);
    // 131 points from the centre misses the button, while the press 129 points away further down
    // still hits it. A miss inside the panel must leave the window open and give the button its
    // size back.
    ended(c.x - 131, c.y);
    EXPECT_TRUE(open()) << "released off the button, inside the panel";
    EXPECT_FLOAT_EQ(s->node("close")->getScale(), 1.0f);
    began(c.x + 129, c.y - 44);
    ended(c.x, c.y);
    EXPECT_FALSE(open());
    // The release on the button closed the first window, so the touch outside the panel needs a
    // new one.
    s = openAt(12, 0, 0);
    ASSERT_NE(s, nullptr);
    tap(size.width / 2 + 301, size.height / 2);
    EXPECT_FALSE(open()) << "outside the panel";
}

}  // namespace
