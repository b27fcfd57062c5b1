// The sign-in calendar over its sample layout and the local game server: the slots of the
// month as the server lists them, the signed days, today's open slot, the counts and VIP
// badges, the month from the server clock in the device zone, picking, tips, the close box,
// the sign-in's answer with its reward popup and its refusal.
#include <gtest/gtest.h>

#include <string>

#include "SignInFixture.h"
#include "engine/ScrollView.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"

namespace {

using fightNS::SignInController;

// A gtest suite takes one fixture class, so the plain tests share this one while each
// parameterised suite below derives its own from SignInTest.
class SignInCalendar : public SignInTest {};

// Many tests here start from month(30, 3, true): 30 listed days, 3 signed and today open, which
// makes day 4, the signed days plus one, the open slot. The count of 210 is read before open(), so
// the check covers just the one request this opening adds.
TEST_F(SignInCalendar, ShowingAsksForTheStateAndPlaysTheTimeline) {
    const size_t asked = sentCount(210);
    fightNS::SignInMediator* s = open(month(30, 3, true));
    ASSERT_NE(s, nullptr);
    flushed();
    EXPECT_EQ(sentCount(210), asked + 1);
    EXPECT_TRUE(s->isVisiable());
    ASSERT_NE(s->getGrid(), nullptr);
    EXPECT_STREQ(s->getGrid()->getAnimationManager()->getRunningSequenceName(), "SignIn Timeline");
    EXPECT_EQ(labelText(s->node("times")), "3");
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(s->node("scroll"));
    ASSERT_NE(scroll, nullptr);
    // The offset is the container's position inside the view. At -275 the content sits 275 lower,
    // so its upper part with the first days shows; an offset of 0 would show the bottom.
    EXPECT_EQ(scroll->getContentOffset(), cocos2d::Vec2(0, -275));
}

TEST_F(SignInCalendar, SignedDaysAreCoveredTodayIsYellowTheRestWhite) {
    open(month(30, 3, true));
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(shown(day("black%02d", d)));
        // The z orders checked in this suite stack a slot as icon 100, count 101, cover and check
        // mark 102, the mark's second part 103 and VIP badges 105. The cover of a signed day so
        // lies over its item and count but under a badge.
        EXPECT_EQ(day("black%02d", d)->getLocalZOrder(), 102);
        EXPECT_EQ(day("check%02d", d)->getLocalZOrder(), 102);
        EXPECT_EQ(day("check%02d_1", d)->getLocalZOrder(), 103);
        EXPECT_TRUE(shown(day("check%02d_1", d)));
        EXPECT_EQ(frameName(frameOf(d)), "WhiteFrame2.png");
    }
    cocos2d::ui::Scale9Sprite* today = frameOf(4);
    EXPECT_EQ(frameName(today), "YellowFrame10.png");
    EXPECT_EQ(today->getInsetLeft(), 16);
    EXPECT_EQ(today->getInsetTop(), 15);
    EXPECT_EQ(today->getInsetRight(), 16);
    EXPECT_EQ(today->getInsetBottom(), 15);
    EXPECT_EQ(today->getContentSize(), cocos2d::Size(150, 150));
    for (int d : {5, 17, 30}) {
        EXPECT_EQ(frameName(frameOf(d)), "WhiteFrame2.png") << d;
        EXPECT_FALSE(shown(day("black%02d", d))) << d;
        EXPECT_FALSE(shown(day("check%02d", d))) << d;
    }
    // Only days past the 28th get a di_frame. shown() is false for a missing node as well as a
    // hidden one, so this holds whether or not the layout has such nodes for days 1 to 28.
    for (int d = 1; d <= 28; ++d) EXPECT_FALSE(shown(day("di_frame%02d", d))) << d;
    EXPECT_TRUE(shown(day("di_frame%02d", 29)));
    EXPECT_TRUE(shown(day("di_frame%02d", 30)));
    // The layout has 31 slots. A list of 30 hides the last one, and dayFrames() counts the listed
    // days, not the slots.
    EXPECT_FALSE(shown(frameOf(31)));
    EXPECT_FALSE(shown(day("di_frame%02d", 31)));
    EXPECT_EQ(controller()->dayFrames().size(), 30u);
    EXPECT_EQ(frameOf(4)->getTag(), 70010) << "the slot's tag is its item";

    // Without a picture the test ends here and passes on the state checks above; only the two
    // colours go unchecked.
    if (!render()) return;
    savePicture("sign_in_calendar");
    // Beside the icon, inside the frame: the frame's own colour.
    const cocos2d::Vec2 corner(-60, -60);
    // A slot measures 150 by 150, so a point 60 left of and 60 below its centre lies 15 inside
    // both edges, clear of the icon.
    const cocos2d::Vec2 at4 = worldOf(frameOf(4)) + corner, at5 = worldOf(frameOf(5)) + corner;
    EXPECT_TRUE(near(pixel(static_cast<int>(at4.x), static_cast<int>(at4.y)), 236, 196, 32)) << "today yellow";
    EXPECT_TRUE(near(pixel(static_cast<int>(at5.x), static_cast<int>(at5.y)), 214, 206, 188)) << "day 5 white";
}

// A false third argument serves signreceive 0. Day 4 is then the next day to sign but not open, so
// a tap on it falls through to the item's tips and leaves no reward pending.
TEST_F(SignInCalendar, ClosedTodayLeavesNoSlotYellowAndItsSlotShowsTipsOnly) {
    open(month(30, 3, false));
    for (int d = 1; d <= 30; ++d) EXPECT_EQ(frameName(frameOf(d)), "WhiteFrame2.png") << d;
    tapDay(4);
    EXPECT_EQ(window(), nullptr) << "no reward window";
    EXPECT_FALSE(controller()->rewardPending());
    EXPECT_GT(calendar()->node("tipsNode")->getChildrenCount(), 0u) << "the item's tips";
}

TEST_F(SignInCalendar, CountsAndVipBadges) {
    DailyRewardWorld w = month(30, 0, true);
    // The served lists start at index 0 and the days at 1: itemnum[1] is day 2 and viplist[2] is
    // day 3, which dayVip(3) reads back below.
    w.itemnum[0] = 1;
    w.itemnum[1] = 2;
    w.viplist[2] = 3;
    open(w);
    EXPECT_TRUE(shown(day("num%02d", 1)));
    EXPECT_EQ(labelText(day("num%02d", 1)), "") << "a count of 1 shows nothing";
    EXPECT_EQ(labelText(day("num%02d", 2)), "x2");
    EXPECT_EQ(day("num%02d", 2)->getLocalZOrder(), 101);
    for (const char* badge : {"vip%02d", "label%02d", "mul%02d"}) {
        EXPECT_TRUE(shown(day(badge, 3))) << badge;
        EXPECT_EQ(day(badge, 3)->getLocalZOrder(), 105) << badge;
        EXPECT_FALSE(shown(day(badge, 2))) << badge << " without a VIP level";
    }
    EXPECT_EQ(labelText(day("label%02d", 3)), "3");
    EXPECT_EQ(controller()->dayVip(3), 3);
    EXPECT_EQ(day("icon%02d", 1)->getLocalZOrder(), 100);
}

// The zones are POSIX TZ strings, whose sign runs against the usual one: CST-8 is eight hours east
// of UTC and EST5 five hours west. utc is in seconds; the test multiplies it by 1000 because the
// clock counts milliseconds.
struct MonthCase {
    const char* name;
    const char* zone;
    int64_t utc;
    const char* month;
};

class SignInMonth : public SignInTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(SignInMonth, TheMonthIsTheServerClockInTheDeviceZone) {
    const MonthCase& c = GetParam();
    // Both the zone and the clock have to be in place before open(), since the calendar's filling
    // writes the month label.
    TzGuard zone(c.zone);
    clock_.set(static_cast<uint64_t>(c.utc) * 1000ull);
    fightNS::SignInMediator* s = open(month(28, 0, true));
    // Four hours after 20:00 on 31 December it is midnight in UTC, so the label reads 1, while
    // EST5 still has 19:00 on the 31st and reads 12. The 28 days served play no part in it.
    EXPECT_EQ(labelText(s->node("label1")), c.month);
}

// 2026-12-31 20:00:00 UTC is 2027-01-01 04:00 eight hours east.
INSTANTIATE_TEST_SUITE_P(Zones, SignInMonth,
                         ::testing::Values(MonthCase{"utcDecember", "UTC", 1798747200, "12"},
                                           MonthCase{"eastJanuary", "CST-8", 1798747200, "1"},
                                           MonthCase{"utcJanuaryLater", "UTC", 1798747200 + 4 * 3600, "1"},
                                           MonthCase{"westStillDecember", "EST5", 1798747200 + 4 * 3600, "12"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInCalendar, TodaysSlotOpensTheRewardWindowWithItsReward) {
    DailyRewardWorld w = month(30, 3, true);
    w.itemid[3] = 83300;
    w.itemnum[3] = 5000;
    w.viplist[3] = 2;
    open(w);
    tapDay(4);
    fightNS::SignInRewardMediator* r = window();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisiable());
    EXPECT_EQ(r->item(), 83300);
    EXPECT_EQ(r->count(), 5000);
    EXPECT_EQ(r->vipLevel(), 2);
    // The reward counts as pending from the moment the window opens, not from its confirm button.
    // Until a sign-in's answer, a list answer or closing ends it, the next list answer shows a
    // reward popup.
    EXPECT_TRUE(controller()->rewardPending());
    EXPECT_EQ(controller()->pickedDay(), 4);
}

TEST_F(SignInCalendar, APressOnOneDayReleasedOnAnotherPicksNothing) {
    open(month(30, 3, true));
    const cocos2d::Vec2 from = worldOf(frameOf(4)), to = worldOf(frameOf(5));
    began(from.x, from.y);
    EXPECT_EQ(controller()->pressedSlot(), 4);
    EXPECT_FLOAT_EQ(frameOf(4)->getScale(), 1.1f);
    // Day 5 is not open, so a release wrongly taken as a tap on it would show tips, and one taken
    // for day 4 would open the window. Both are checked, and both slots must be back at scale 1.
    ended(to.x, to.y);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(calendar()->node("tipsNode")->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(frameOf(4)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(frameOf(5)->getScale(), 1.0f);
}

struct CloseCase {
    const char* name;
    float dx, dy;
    bool closes;
};

class SignInCloseBox : public SignInTest, public ::testing::WithParamInterface<CloseCase> {};

// The box reaches 130 to each side and 35 up and down from the close node's position, so these are
// half sizes. The cases sit just around the limits: 129 and 34 close, 132 and 37 do not.
TEST_P(SignInCloseBox, TheCloseButtonAnswersWithin130By35) {
    const CloseCase& c = GetParam();
    fightNS::SignInMediator* s = open(month(30, 3, true));
    const cocos2d::Vec2 at = worldOf(s->node("close")) + cocos2d::Vec2(c.dx, c.dy);
    tapAt(at);
    frames(10, 0.05f);  // the close effect
    EXPECT_EQ(s->isVisiable(), !c.closes);
    // calendar() looks the screen up without creating it, so getting the same pointer back shows
    // that the mediator outlives its closing.
    EXPECT_EQ(calendar(), s) << "closing only hides";
}

INSTANTIATE_TEST_SUITE_P(Touches, SignInCloseBox,
                         ::testing::Values(CloseCase{"centre", 0, 0, true}, CloseCase{"leftEdge", -129, 0, true},
                                           CloseCase{"upperEdge", 0, 34, true}, CloseCase{"pastLeft", -132, 0, false},
                                           CloseCase{"below", 0, -37, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInCalendar, AReleaseOnCloseAfterAPressElsewhereKeepsItOpen) {
    fightNS::SignInMediator* s = open(month(30, 3, true));
    const cocos2d::Vec2 from = worldOf(frameOf(7)), to = worldOf(s->node("close"));
    began(from.x, from.y);
    ended(to.x, to.y);
    frames(10, 0.05f);
    EXPECT_TRUE(s->isVisiable());
}

// The reward popup's cells as (item, VIP mark shown).
std::vector<std::pair<int, bool>> popupCells() {
    // An absent popup, a hidden one and one whose first cell has no item all give an empty list,
    // so empty means that no reward is shown. Reading stops at the first cell with item 0.
    std::vector<std::pair<int, bool>> cells;
    auto* popup = dynamic_cast<fightNS::CommonRewardTipMediator*>(townScreens()->getMediator(75, false));
    if (popup == nullptr || !popup->isVisiable()) return cells;
    for (int c = 0; c < fightNS::CommonRewardTipMediator::kCells && popup->getItemId(c) != 0; ++c)
        cells.emplace_back(popup->getItemId(c), popup->getVipMark(c) != nullptr && popup->getVipMark(c)->isVisible());
    return cells;
}

struct DoubleCase {
    const char* name;
    // The greater of the player's two levels is held against the day's, and a day level of 0 does
    // not double. With 0 and 3 against 2 the popup has a plain cell and a VIP-marked one; with 1
    // against 2 only the plain one.
    int vipLevel, tempVip, dayVip;
    std::vector<std::pair<int, bool>> cells;
};

class SignInDouble : public SignInTest, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(SignInDouble, ASignedDaysRewardIsDoubledFromTheDaysVipLevel) {
    const DoubleCase& c = GetParam();
    setAttr(fightNS::ATTR_VIP_LEVEL, c.vipLevel);
    setAttr(fightNS::ATTR_TMP_VIP_LEVEL, c.tempVip);
    DailyRewardWorld w = month(30, 3, true);
    w.itemid[3] = 83300;
    w.itemnum[3] = 5000;
    w.viplist[3] = c.dayVip;
    open(w);
    tapDay(4);
    ASSERT_NE(window(), nullptr);
    const size_t before = heard_.withId(213).size();
    press(window()->getView(), "onCertainClick");
    if (window() != nullptr) {
        // Below the day's level the window asks first; signing without the double goes on.
        auto* prompt = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
        ASSERT_NE(prompt, nullptr);
        press(prompt->getView(), "onCancelClick");
    }
    waitHeard(213, before + 1);
    EXPECT_EQ(popupCells(), c.cells);
    EXPECT_FALSE(controller()->rewardPending());
    EXPECT_EQ(controller()->signedCount(), 4);
    EXPECT_EQ(frameName(frameOf(4)), "WhiteFrame2.png");
    EXPECT_TRUE(shown(day("check%02d", 4)));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SignInDouble,
    ::testing::Values(DoubleCase{"reached", 2, 0, 2, {{83300, false}, {83300, true}}},
                      DoubleCase{"above", 5, 0, 2, {{83300, false}, {83300, true}}},
                      DoubleCase{"temporaryCounts", 0, 3, 2, {{83300, false}, {83300, true}}},
                      DoubleCase{"below", 1, 0, 2, {{83300, false}}},
                      DoubleCase{"noDayLevel", 4, 0, 0, {{83300, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInCalendar, ARefusedSignInShowsDialog81AndEndsThePendingReward) {
    open(month(30, 3, true));
    tapDay(4);
    ASSERT_NE(window(), nullptr);
    // The refusal is set only after the calendar has been filled from a good answer, so 211
    // succeeds and just the sign-in fails.
    DailyRewardWorld refused = month(30, 3, true);
    refused.result = 9;
    server_.dailyRewards().setWorld(refused);
    const size_t before = heard_.withId(213).size();
    press(window()->getView(), "onCertainClick");
    waitHeard(213, before + 1);
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), fightNS::tableText(81));
    EXPECT_FALSE(controller()->rewardPending());
    EXPECT_EQ(controller()->signedCount(), 3) << "the fill stays";
    // This list would bring up the popup if the reward were still pending, as the next test shows,
    // so an empty popup proves that the refusal ended it.
    refresh(month(30, 3, true));
    EXPECT_TRUE(popupCells().empty()) << "a later list shows no reward for the day not signed";
    press(dialog->getView(), "onCertainClick");
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr) << "its button hides the dialog";
}

// No sign-in is sent here. The pending flag alone makes the list answer show the reward of picked
// day 4: item 70010 in one unmarked cell, since the day has no VIP level.
TEST_F(SignInCalendar, AListAnswerWhileTheWindowIsOpenShowsThePickedDaysReward) {
    open(month(30, 3, true));
    tapDay(4);
    ASSERT_TRUE(controller()->rewardPending());
    refresh(month(30, 4, false));
    EXPECT_EQ(popupCells(), (std::vector<std::pair<int, bool>>{{70010, false}}));
    EXPECT_FALSE(controller()->rewardPending());
}

TEST_F(SignInCalendar, ClosingEndsThePendingReward) {
    // Left for the recharge screen, the window signed nothing and today's reward still waits.
    setAttr(fightNS::ATTR_VIP_LEVEL, 1);
    DailyRewardWorld w = month(30, 3, true);
    w.viplist[3] = 4;
    fightNS::SignInMediator* s = open(w);
    tapDay(4);
    ASSERT_NE(window(), nullptr);
    press(window()->getView(), "onCertainClick");
    auto* prompt = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(prompt, nullptr);
    // On this prompt the confirm button leads to recharging and closes the reward window without
    // signing; the cancel button is the one that signs. The pending flag therefore outlives the
    // window until the calendar itself closes.
    press(prompt->getView(), "onCertainClick");
    ASSERT_EQ(window(), nullptr);
    ASSERT_TRUE(controller()->rewardPending());
    controller()->close();
    frames(10, 0.05f);
    EXPECT_FALSE(controller()->rewardPending());
    EXPECT_FALSE(s->isVisiable());
    refresh(month(30, 3, true));
    EXPECT_TRUE(popupCells().empty()) << "no reward for the day not signed";
}

TEST_F(SignInCalendar, HelpOpensTopicSix) {
    fightNS::SignInMediator* s = open(month(30, 3, true));
    press(s->getView(), "onQuesClick");
    auto* help = dynamic_cast<fightNS::CommonHelpMediator*>(townScreens()->getMediator(134, false));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getHelpDataId(), 6);
}

TEST_F(SignInCalendar, LongAndShortListsAndAShorterMonthAfterALongerOne) {
    DailyRewardWorld w = month(35, 0, true);
    w.itemnum.resize(10);
    w.viplist.resize(5);
    w.viplist[4] = 2;
    open(w);
    // 35 listed days are cut to the 31 slots. The count and level lists are shorter than the item
    // list here, so day 11 has an item but no count, and day 6 no level.
    EXPECT_EQ(controller()->dayFrames().size(), 31u) << "the layout's slots";
    EXPECT_TRUE(shown(frameOf(31)));
    EXPECT_EQ(controller()->dayCount(10), 10);
    EXPECT_EQ(controller()->dayCount(11), 0) << "missing counts read 0";
    EXPECT_EQ(controller()->dayVip(5), 2);
    EXPECT_EQ(controller()->dayVip(6), 0) << "missing levels read 0";
    EXPECT_EQ(labelText(day("num%02d", 11)), "");

    // Going from 31 filled slots to 28 must empty the last three, or their old frames, icons and
    // items would remain.
    refresh(month(28, 0, true));
    EXPECT_EQ(controller()->dayFrames().size(), 28u);
    for (int d = 29; d <= 31; ++d) {
        EXPECT_FALSE(shown(frameOf(d))) << d;
        EXPECT_FALSE(shown(day("di_frame%02d", d))) << d;
        EXPECT_FALSE(shown(day("icon%02d", d))) << d;
        EXPECT_EQ(controller()->dayItem(d), 0) << d;
    }
}

TEST_F(SignInCalendar, AFailedListAnswerKeepsTheCalendar) {
    open(month(30, 3, true));
    // The failed answer carries 10 days and 0 signed, unlike the calendar's 30 and 3, so taking
    // over any of it would show in the checks.
    DailyRewardWorld failed = month(10, 0, true);
    failed.result = 3;
    refresh(failed);
    EXPECT_EQ(controller()->signedCount(), 3);
    EXPECT_EQ(controller()->dayFrames().size(), 30u);
}

}  // namespace
