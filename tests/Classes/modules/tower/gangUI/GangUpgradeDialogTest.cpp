// The guild's level upgrade dialog (town screen 111) and the skill switch (113), opened by
// number and filled by their local messages, as no screen of the game opens them.
#include <gtest/gtest.h>

#include "GangBuildingsFixture.h"
#include "GuildSkillUpgradeRequest.pb.h"
#include "engine/Sprite.h"
#include "modules/tower/ui/gangUI/GangSwitchSkillMVC.h"
#include "modules/tower/ui/gangUI/GangUpdateMVC.h"

namespace {

using namespace gangtest;

// Sets the guild's figures in the test world, creates a dialog through the town screen manager,
// sends the local message that fills it, then reads its labels or presses its buttons. The openers
// return null when the screen is missing or of another type, so the tests assert the pointer
// before use. A press is judged by comparing sentCount before and after it, with flushed() in
// between where nothing may have gone out. getMediator with true creates a screen and with false
// merely looks it up, so a null from the second form means the screen was released.
class GangLevelDialog : public GangBuildings {
protected:
    // The guild at `level` with `funds` and room for 20, the dialog open and filled.
    fightNS::GangUpdateMediator* openDialog(uint32_t level, uint32_t funds) {
        openGuild(level, 1, funds, 10);
        // maxnum is changed after openGuild has run, so the world has to be served and refreshed
        // once more before the dialog is created, or the capacity gain would be worked out from
        // the earlier value.
        world_.guilds[0].maxnum = 20;
        serve();
        refreshed();
        auto* d = dynamic_cast<fightNS::GangUpdateMediator*>(townScreens()->getMediator(111, true));
        if (d == nullptr) return nullptr;
        d->registerTarget(parent_);
        TMessage::getInstance()->sendMsg(1526);
        frames(20);
        return d;
    }
    static std::string text(fightNS::GangUpdateMediator* d, const char* name) { return labelText(named(d->getView(), name)); }
};

TEST_F(GangLevelDialog, TheNextLevelPricesTheUpgradeAndTheCapacityGain) {
    fightNS::GangUpdateMediator* d = openDialog(2, 900);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "lv"), "2");
    EXPECT_EQ(text(d, "exp"), "900/3000");
    EXPECT_EQ(text(d, "donate"), "900");
    EXPECT_EQ(text(d, "upgrade"), "3000");
    // The gain is the next level's capacity less the guild's current maxnum: 30 - 20 = 10.
    EXPECT_EQ(text(d, "label10"), "+10");  // level 3 holds 30
    render();
    savePicture("guild_level_upgrade");
}

TEST_F(GangLevelDialog, AtTheTopLevelItsOwnRowStands) {
    // Level 5 has no row after it, so the price shown is that of row 5 itself. The same funds as
    // at level 2 are used, which leaves the level as the one difference.
    fightNS::GangUpdateMediator* d = openDialog(5, 900);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "upgrade"), "5000");
    EXPECT_EQ(text(d, "label10"), "+30");
}

// One call of setExp with the bar scale it must give and whether the light at the bar's end is
// shown.
struct BarCase {
    const char* name;
    int current, required;
    float scale;
    bool light;
};

class GangLevelBar : public GangLevelDialog, public ::testing::WithParamInterface<BarCase> {};

TEST_P(GangLevelBar, TheBarIsClampedAndItsLightRidesItsEnd) {
    const BarCase& c = GetParam();
    fightNS::GangUpdateMediator* d = openDialog(2, 900);
    ASSERT_NE(d, nullptr);
    // Replaces the 900/3000 the dialog was filled with, so the case's own numbers reach the bar
    // without needing a guild that has them.
    d->setExp(c.current, c.required);
    cocos2d::Node* green = named(d->getView(), "green");
    cocos2d::Node* light = named(d->getView(), "light");
    EXPECT_FLOAT_EQ(green->getScaleX(), c.scale);
    EXPECT_EQ(light->isVisible(), c.light);
    // The position matters just while the light is shown. At 400 of 1000 it stands 0.4 of the
    // bar's unscaled width to the right of the bar's own position.
    if (c.light) {
        EXPECT_FLOAT_EQ(light->getPositionX(), green->getPositionX() + c.scale * green->getContentSize().width);
    }
    // Clamping touches the bar and not the caption: 1500 of 1000 draws a full bar but still reads
    // "1500/1000", and -5 reads "-5/1000".
    EXPECT_EQ(text(d, "exp"), std::to_string(c.current) + "/" + std::to_string(c.required));
}

// The light is hidden at both ends and shown strictly between them. The last case needs 0 of 0,
// where a plain division would have no usable result; an empty bar is expected.
INSTANTIATE_TEST_SUITE_P(Bar, GangLevelBar, ::testing::Values(
    BarCase{"empty", 0, 1000, 0.0f, false},
    BarCase{"belowEmpty", -5, 1000, 0.0f, false},
    BarCase{"full", 1000, 1000, 1.0f, false},
    BarCase{"beyondFull", 1500, 1000, 1.0f, false},
    BarCase{"partway", 400, 1000, 0.4f, true},
    BarCase{"nothingNeeded", 0, 0, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FundsCase {
    const char* name;
    uint32_t funds;
    bool sent;
};

class GangLevelFunds : public GangLevelDialog, public ::testing::WithParamInterface<FundsCase> {};

TEST_P(GangLevelFunds, TheUpgradeNeedsTheNextLevelsFunds) {
    const FundsCase& c = GetParam();
    fightNS::GangUpdateMediator* d = openDialog(2, c.funds);
    ASSERT_NE(d, nullptr);
    // Counted after the dialog is open, so requests sent while opening it don't enter the
    // difference.
    const size_t sent = sentCount(322);
    press(d->getView(), "onUpgradeClick");
    flushed();
    EXPECT_EQ(sentCount(322) - sent, c.sent ? 1u : 0u);
    // A refused upgrade is told by text row 246 and sends nothing; an accepted one gives no notice
    // at this point.
    EXPECT_EQ(towntest::notice(), c.sent ? "" : "t246");
}

// The two sides of the limit: at level 2 the upgrade costs 3000, so 2999 is refused and exactly
// 3000 is enough.
INSTANTIATE_TEST_SUITE_P(Funds, GangLevelFunds, ::testing::Values(FundsCase{"short", 2999, false}, FundsCase{"equal", 3000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangLevelDialog, ASuccessClosesItAndTheControlPanel) {
    // openDialog isn't used here because the control panel must be open before the dialog. 5000
    // covers the price of 3000, so the press really sends the upgrade.
    openGuild(2, 1, 5000, 10);
    openPanel();
    auto* d = dynamic_cast<fightNS::GangUpdateMediator*>(townScreens()->getMediator(111, true));
    ASSERT_NE(d, nullptr);
    d->registerTarget(parent_);
    TMessage::getInstance()->sendMsg(1526);
    // Taken before the press, so that answered() waits for the answer to this press and not for an
    // earlier one.
    const size_t before = heardOf(323);
    press(d->getView(), "onUpgradeClick");
    answered(323, before);
    EXPECT_EQ(townScreens()->getMediator(111, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(103, false), nullptr);
    EXPECT_EQ(towntest::notice(), "t240");
}

TEST_F(GangLevelDialog, ATouchBegunAndEndedOnCloseReleasesIt) {
    fightNS::GangUpdateMediator* d = openDialog(2, 900);
    ASSERT_NE(d, nullptr);
    // Copied out while the dialog lives: the button goes with it on release, and both touches need
    // the point.
    const cocos2d::Vec2 close = centreOf(d->getCloseButton());
    began(close.x, close.y);
    // The enlarged button is the sign that the touch was taken; it lasts until the finger is
    // lifted.
    EXPECT_FLOAT_EQ(d->getCloseButton()->getScale(), 1.1f);
    ended(close.x, close.y);
    EXPECT_EQ(townScreens()->getMediator(111, false), nullptr);
}

class GangSwitch : public GangBuildings {
protected:
    fightNS::GangSwitchSkillMediator* openSwitch(uint32_t freeSwitches, uint32_t contribution) {
        // Set before openGuild, so unlike maxnum in openDialog it needs no second serve.
        world_.freeSetSkillTimes = freeSwitches;
        openGuild(2, 1, 900, contribution, 0);
        auto* s = dynamic_cast<fightNS::GangSwitchSkillMediator*>(townScreens()->getMediator(113, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        // Passed by address. It stays on the stack until openSwitch returns, so it outlives both
        // the send and the 20 frames after it.
        fightNS::GangManager::_GangSwitchSKillMsg m;
        m.leftName = "iron fist";
        m.rightName = "bell";
        m.leftLevel = 3;
        m.rightLevel = 7;
        m.leftFrame = "skill_icon_2.png";
        // Deliberately a frame that doesn't exist, to see what the second picture does with it.
        m.rightFrame = "no_such_frame.png";
        m.skillId = 42;
        TMessage::getInstance()->sendMsg(1531, &m);
        frames(20);
        return s;
    }
    static fightNS::GangSwitchSkillMediator* switchScreen() {
        return dynamic_cast<fightNS::GangSwitchSkillMediator*>(townScreens()->getMediator(113, false));
    }
    static std::string text(fightNS::GangSwitchSkillMediator* s, const char* name) { return labelText(named(s->getView(), name)); }
};

TEST_F(GangSwitch, ShowsBothSkillsAndTheFreeSwitches) {
    fightNS::GangSwitchSkillMediator* s = openSwitch(2, 10);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, "name1"), "iron fist");
    EXPECT_EQ(text(s, "name2"), "bell");
    EXPECT_EQ(text(s, "lv1"), "Lv.3");
    EXPECT_EQ(text(s, "lv2"), "Lv.7");
    EXPECT_EQ(text(s, "label4"), "2");
    ASSERT_NE(s->picture(0), nullptr);
    // Asserted first, since the next line dereferences the frame.
    ASSERT_NE(frameNamed("skill_icon_2.png"), nullptr);
    EXPECT_TRUE(s->picture(0)->isFrameDisplayed(frameNamed("skill_icon_2.png")));
    // An unknown frame keeps what it had: nothing drawn.
    EXPECT_EQ(s->picture(1)->getTextureRect().size.width, 0);
    render();
    savePicture("guild_skill_switch");
}

TEST_F(GangSwitch, AFreeSwitchUsesTheSkillAtOnce) {
    // One free switch and a contribution of 0: the switch goes through without a confirmation, so
    // nothing is asked of the contribution.
    fightNS::GangSwitchSkillMediator* s = openSwitch(1, 0);
    ASSERT_NE(s, nullptr);
    const size_t sent = sentCount(328);
    press(s->getView(), "onCertainClick");
    // `sent` was the count before the press, so as an index it names the first 328 sent after it.
    // The id is the one the 1531 message carried.
    EXPECT_EQ(sentAt<GuildSkillUpgradeRequest>(328, sent).skillid(), 42u);
    EXPECT_EQ(switchScreen(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
}

// A contribution, the button pressed in the confirmation, and whether the request goes out or a
// notice appears.
struct PaidCase {
    const char* name;
    uint32_t contribution;
    const char* button;
    bool sent;
    const char* notice;
};

class GangPaidSwitch : public GangSwitch, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(GangPaidSwitch, WithoutFreeSwitchesTheSwitchIsPaidAfterAsking) {
    const PaidCase& c = GetParam();
    fightNS::GangSwitchSkillMediator* s = openSwitch(0, c.contribution);
    ASSERT_NE(s, nullptr);
    const size_t sent = sentCount(328);
    press(s->getView(), "onCertainClick");
    ASSERT_NE(dialog(), nullptr);
    // Text row 409 followed by the price, 100.
    EXPECT_EQ(dialogText(), "t409 100");
    EXPECT_EQ(dialog()->getTarget(), main()->getTarget());
    press(dialog()->getView(), c.button);
    flushed();
    EXPECT_EQ(sentCount(328) - sent, c.sent ? 1u : 0u);
    EXPECT_EQ(towntest::notice(), c.notice);
    // The switch screen and the confirmation go in every case, also after a cancel or a refusal
    // for want of contribution.
    EXPECT_EQ(switchScreen(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
}

// 100 just pays the price and 99 falls one short. The cancelled case has plenty at 500, so it is
// the button that stops the request.
INSTANTIATE_TEST_SUITE_P(Paid, GangPaidSwitch, ::testing::Values(
    PaidCase{"enough", 100, "onCertainClick", true, ""},
    PaidCase{"short", 99, "onCertainClick", false, "t239"},
    PaidCase{"cancelled", 500, "onCancelClick", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangSwitch, WithoutTheMainScreenTheConfirmationGoesOnTheRunningScene) {
    fightNS::GangSwitchSkillMediator* s = openSwitch(0, 500);
    ASSERT_NE(s, nullptr);
    // The main screen is released after the switch is open and before the press, so the
    // confirmation has no main screen whose target it could take.
    townScreens()->releaseMediator(102);
    frames(2);
    press(s->getView(), "onCertainClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getTarget(), cocos2d::Director::getInstance()->getRunningScene());
}

}  // namespace
