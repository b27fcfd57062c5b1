// The sign-in reward window, opened from the calendar's open slot over the sample layout: the
// plain and the doubled reward by the player's VIP level against the day's, the VIP prompt's
// two ways out, the counts and the icons' tips. A new window each opening.
#include <gtest/gtest.h>

#include <string>

#include "GetDailyRewardAnswer.pb.h"
#include "SignInFixture.h"
#include "game/HeldRequests.h"
#include "engine/Sprite.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/ui/TownScreens.h"
#include "support/VipScreenView.h"
#include "support/RequestReports.h"

namespace {

using fightNS::SignInRewardMediator;

class SignInReward : public SignInTest {
protected:
    // The calendar with day 4 open, its reward `item` x `count` doubling from `dayVip`, the
    // player at `vip`; day 4 picked.
    SignInRewardMediator* pick(int item, int count, int dayVip, int vip) {
        setAttr(fightNS::ATTR_VIP_LEVEL, vip);
        DailyRewardWorld w = month(30, 3, true);
        w.itemid[3] = static_cast<uint32_t>(item);
        w.itemnum[3] = static_cast<uint32_t>(count);
        w.viplist[3] = static_cast<uint32_t>(dayVip);
        if (open(w) == nullptr) return nullptr;
        tapDay(4);
        return window();
    }
    static fightNS::CommonTipsWindowMediator* prompt() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    static cocos2d::Node* promptNode(const char* name) {
        return prompt() != nullptr && prompt()->getView() != nullptr ? prompt()->getView()->getRegisterNodeByName(name)
                                                                     : nullptr;
    }
};

TEST_F(SignInReward, ADayWithoutVipShowsOneRewardAndConfirmSignsAtOnce) {
    SignInRewardMediator* r = pick(89999, 4, 0, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(fightNS::spVec.size(), 1u);
    EXPECT_EQ(fightNS::spVec[0], r->node("icon1"));
    EXPECT_EQ(r->node("icon1")->getTag(), 89999);
    EXPECT_EQ(r->node("icon1")->getLocalZOrder(), 100);
    EXPECT_EQ(r->node("frame1")->getLocalZOrder(), 99);
    EXPECT_EQ(labelText(r->node("num1")), "x4");
    EXPECT_EQ(labelText(r->node("name1")), "体力药水");
    EXPECT_FALSE(shown(r->node("label5")));
    const size_t signs = sentCount(212);
    const size_t answers = heard_.withId(213).size();
    press(r->getView(), "onCertainClick");
    EXPECT_EQ(window(), nullptr) << "confirming closes the window";
    EXPECT_TRUE(fightNS::spVec.empty());
    waitHeard(213, answers + 1);
    EXPECT_EQ(sentCount(212), signs + 1);
}

TEST_F(SignInReward, APlayerBelowTheDaysLevelSeesTheLevelNeededAndIsAskedFirst) {
    SignInRewardMediator* r = pick(70010, 1, 4, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(fightNS::spVec.size(), 1u);
    EXPECT_TRUE(shown(r->node("label5")));
    EXPECT_EQ(labelText(r->node("label5")), "VIP4" + fightNS::tableText(214));
    EXPECT_TRUE(shown(r->node("reward_node")));
    EXPECT_FALSE(shown(r->node("vip_node")));
    EXPECT_EQ(labelText(r->node("num1")), "x1") << "the window shows a count of 1";

    const size_t signs = sentCount(212);
    press(r->getView(), "onCertainClick");
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(window(), r) << "the window waits for the answer";
    EXPECT_EQ(labelText(promptNode("desc")), fightNS::formatTableText(fightNS::tableText(316).c_str(), "4"));
    EXPECT_EQ(labelText(promptNode("cancel")), fightNS::tableText(267));
    EXPECT_EQ(labelText(promptNode("sure")), fightNS::tableText(352));
    EXPECT_TRUE(shown(promptNode("sure")));
    EXPECT_FALSE(shown(promptNode("connect"))) << "the confirm button reads the sure caption only";
    flushed();
    EXPECT_EQ(sentCount(212), signs) << "nothing sent yet";
}

TEST_F(SignInReward, ThePromptsCancelSignsWithoutTheDouble) {
    SignInRewardMediator* r = pick(70010, 1, 4, 2);
    press(r->getView(), "onCertainClick");
    ASSERT_NE(prompt(), nullptr);
    const size_t signs = sentCount(212);
    const size_t answers = heard_.withId(213).size();
    press(prompt()->getView(), "onCancelClick");
    EXPECT_EQ(window(), nullptr);
    waitHeard(213, answers + 1);
    EXPECT_EQ(sentCount(212), signs + 1);
    EXPECT_EQ(controller()->signedCount(), 4);
}

TEST_F(SignInReward, ThePromptsSureOpensTheRechargeViewAndSignsNothing) {
    SignInRewardMediator* r = pick(70010, 1, 4, 2);
    press(r->getView(), "onCertainClick");
    ASSERT_NE(prompt(), nullptr);
    const size_t signs = sentCount(212);
    press(prompt()->getView(), "onCertainClick");
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(prompt(), nullptr);
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(townScreens()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
    flushed();
    EXPECT_EQ(sentCount(212), signs);
}

struct LevelCase {
    const char* name;
    int vip, tempVip;
};

class SignInRewardDouble : public SignInReward, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SignInRewardDouble, APlayerAtTheDaysLevelSeesBothSlots) {
    const LevelCase& c = GetParam();
    setAttr(fightNS::ATTR_TMP_VIP_LEVEL, c.tempVip);
    SignInRewardMediator* r = pick(70010, 3, 4, c.vip);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(fightNS::spVec.size(), 2u);
    EXPECT_EQ(fightNS::spVec[1], r->node("icon2"));
    EXPECT_EQ(r->node("icon2")->getTag(), 70010);
    EXPECT_EQ(labelText(r->node("num1")), "x3");
    EXPECT_EQ(labelText(r->node("num2")), "x3");
    EXPECT_FALSE(shown(r->node("reward_node")));
    EXPECT_TRUE(shown(r->node("vip_node")));
    EXPECT_FALSE(shown(r->node("label5")));
    EXPECT_EQ(labelText(r->node("label1")), "4" + fightNS::tableText(214));
    EXPECT_EQ(labelText(r->node("label3")), "VIP4" + fightNS::tableText(52));
    const size_t signs = sentCount(212);
    press(r->getView(), "onCertainClick");
    EXPECT_EQ(prompt(), nullptr) << "no prompt";
    flushed();
    EXPECT_EQ(sentCount(212), signs + 1);
}

// The effective level (the greater of VIP and temporary VIP) is the one the calendar's popup
// doubles by; the window judges by the same.
INSTANTIATE_TEST_SUITE_P(Levels, SignInRewardDouble,
                         ::testing::Values(LevelCase{"equal", 4, 0}, LevelCase{"above", 6, 0},
                                           LevelCase{"temporaryOnly", 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInReward, AnIconTapShowsItsTipsAndADragOffShowsNone) {
    SignInRewardMediator* r = pick(70010, 3, 4, 4);
    ASSERT_NE(r, nullptr);
    cocos2d::Node* tips = r->node("tipsNode");
    const cocos2d::Vec2 icon2 = worldOf(r->node("icon2"));
    began(icon2.x + 40, icon2.y);
    EXPECT_FLOAT_EQ(r->node("icon2")->getScale(), 1.1f) << "within 85 x 85";
    ended(icon2.x + 60, icon2.y);
    EXPECT_FLOAT_EQ(r->node("icon2")->getScale(), 1.0f);
    EXPECT_EQ(tips->getChildrenCount(), 0u) << "released outside the icon";
    tapAt(icon2);
    EXPECT_GT(tips->getChildrenCount(), 0u);
}

TEST_F(SignInReward, EachOpeningBuildsANewWindow) {
    SignInRewardMediator* first = pick(70010, 3, 0, 0);
    ASSERT_NE(first, nullptr);
    DailyRewardWorld refused = month(30, 3, true);
    refused.result = 5;  // refused: today stays open in the calendar
    server_.dailyRewards().setWorld(refused);
    press(first->getView(), "onCertainClick");
    ASSERT_EQ(window(), nullptr);
    tapDay(4);
    SignInRewardMediator* second = window();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(fightNS::spVec.size(), 1u);
    EXPECT_TRUE(second->isVisiable());
}

// What reaches the client between two sign-ins, and the way the window signs.
struct BetweenSignIns {
    const char* name;
    int dayVip;        // 0: the window's confirm signs; above the player's: the prompt's cancel
    int answerResult;  // the sign-in's answer (213) with this result, -1 for none
    int reportedId;    // a report after a drop naming this request, 0 for none
    size_t signIns;    // what the server has after the second sign-in
};

class SignInOneOut : public SignInReward, public ::testing::WithParamInterface<BetweenSignIns> {
protected:
    void signOn(SignInRewardMediator* r) {
        ASSERT_NE(r, nullptr);
        press(r->getView(), "onCertainClick");
        if (GetParam().dayVip == 0) return;
        ASSERT_NE(prompt(), nullptr);
        press(prompt()->getView(), "onCancelClick");
        frames(30);  // the prompt's close effect still covers the calendar
    }
};

// A sign-in claims the day's reward: the window goes with the tap and today's slot stays open
// until the answer, so a second window before it must send nothing; a refusal or the request's
// report after a drop opens the calendar again.
TEST_P(SignInOneOut, ASecondSignInBeforeTheAnswerSendsNothing) {
    const BetweenSignIns& c = GetParam();
    server_.dailyRewards().setMode(212, AnswerMode::Withhold);
    signOn(pick(70010, 1, c.dayVip, 0));
    tapDay(4);
    signOn(window());
    flushed();
    EXPECT_EQ(sentCount(212), 1u);
    if (c.answerResult >= 0) {
        GetDailyRewardAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        const size_t answers = heard_.withId(213).size();
        ASSERT_TRUE(server_.sendMessage(213, a));
        waitHeard(213, answers + 1);
    }
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    tapDay(4);
    signOn(window());
    flushed();
    EXPECT_EQ(sentCount(212), c.signIns);
}

INSTANTIATE_TEST_SUITE_P(Between, SignInOneOut,
                         ::testing::Values(BetweenSignIns{"Confirm", 0, -1, 0, 1},
                                           BetweenSignIns{"PromptCancel", 4, -1, 0, 1},
                                           BetweenSignIns{"AnotherRequestsReport", 0, -1, 210, 1},
                                           BetweenSignIns{"ARefusal", 0, 5, 0, 2},
                                           BetweenSignIns{"ItsReportAfterADrop", 0, -1, 212, 2},
                                           BetweenSignIns{"ItsReportFromThePrompt", 4, -1, 212, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
