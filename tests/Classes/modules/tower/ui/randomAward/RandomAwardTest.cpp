// The treasure hunt over the sample layout and the local game server: the state answer's
// display, the cost checks of the four draws, the countdown, the diamond guard, the draw
// answer's hand-over to the result and the hand-made close box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "Classes/modules/common/PopupServerFixture.h"
#include "GetActRateSetAnswer.pb.h"
#include "game/HeldRequests.h"
#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveBuyRequest.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/tower/ui/randomAward/LuckyNumMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardController.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"
#include "support/BusLog.h"
#include "support/TzGuard.h"

namespace {

using fightNS::RandomAwardController;
using fightNS::RandomAwardMediator;

// The free-draw interval in seconds. SetUp stores it in the constants table and state() subtracts
// it again to build diamond_ts, so both must use this one value.
constexpr int kInterval = 600;

// Value initialisation zeroes every other field of the row, so a test depends on nothing but the
// id and the price.
tagTenActivityPriceSet priceRow(int id, int price) {
    tagTenActivityPriceSet r{};
    r.id = id;
    r.price = price;
    return r;
}

// The functions of the city red points cleared by 911, read while the message is out.
struct RedPointLog {
    // Listening starts in the constructor body, when functions and handle are both built. The
    // destructor takes the handle off again, so no message can reach a dead log.
    RedPointLog() { TMessage::getInstance()->listenMsg(911, handle); }
    ~RedPointLog() { TMessage::getInstance()->removeMsg(911, handle); }
    // The int is copied while the message is being handled, because the pointer may refer to a
    // sender's local. A message without data is logged as -1, which keeps it distinct from one
    // that was not sent.
    void onMessage(TEvent* event) { functions.push_back(event->data != nullptr ? *static_cast<int*>(event->data) : -1); }
    std::vector<int> functions;
    TEventHandle<RedPointLog> handle{this, &RedPointLog::onMessage};
};

// Fixture that puts known prices, texts and attributes in place, opens the screen through the town
// screens, and can then replace its state at once with state(), without a round trip to the
// server.
class RandomAwardScreen : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check keeps
        // the rest from running on a half-built fixture.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* store = fightNS::GameConfigData::getInstance();
        // Rows 1 and 2 price one and five draws in tokens (1 and 5). Rows 10 and 11 price one and
        // five draws in diamonds (99 and 450). The cost cases below sit exactly on and just under
        // these numbers.
        setRows(store->m_TenActivityPriceSet, {priceRow(1, 1), priceRow(2, 5), priceRow(10, 99), priceRow(11, 450)});
        tagFormulaConstantSet interval{};
        interval.id = 35;
        interval.value1 = 1;
        const float seconds = kInterval;
        // The bytes of the float are copied, not its value converted: value2 ends up holding the
        // bit pattern of 600.0f.
        std::memcpy(&interval.value2, &seconds, sizeof seconds);
        setRows(store->m_FormulaConstant, {interval});
        tagChinese notice = textRow(295, "寻宝令不足");
        tagChinese shortage = textRow(19, "钻石不足，是否充值？");
        // These texts are what noticeText() is compared with later, so changing one here means
        // changing the expectations too.
        setRows(store->m_Chinese, {notice, shortage, textRow(65, "Link lost")});
        setAttr(fightNS::ATTR_DIAMOND, 0);
        setAttr(fightNS::ATTR_GOLD, 4321);
        // The helper is a singleton and may still hold price rates from an earlier test. With 0.8
        // left over, the 99 expected below would read 79. TearDown destroys it again for the same
        // reason.
        fightNS::ActivityHelper::destroyInstance();
    }
    void TearDown() override {
        fightNS::ActivityHelper::destroyInstance();
        PopupServer::TearDown();
    }
    static tagChinese textRow(int id, const char* text) {
        tagChinese r{};
        r.id = id;
        // The row starts zeroed and the last byte is never written, so the text stays terminated
        // even when it is cut to fit.
        std::strncpy(r.text, text, sizeof(r.text) - 1);
        return r;
    }
    // The screen registered and shown by 343, once the state answer is in.
    RandomAwardMediator* open(const PlayerWorld& world) {
        // The world must be set before 343 goes out, since the state answer awaited below is built
        // from it.
        server_.playerWorld().setWorld(world);
        auto* s = dynamic_cast<RandomAwardMediator*>(townScreens()->getMediator(RandomAwardMediator::kTownScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        // Counted before 343 is sent, so the wait below needs a new request and is not satisfied
        // by one from an earlier opening in the same test.
        const size_t asked = sentCount(243);
        TMessage::getInstance()->sendMsg(343);
        // The layout's five-prize price reads 0 until the state is in.
        EXPECT_TRUE(pump([&] { return sentCount(243) > asked && labelText(s->node("diamond_num2")) != "0"; }));
        frames(40);  // the open effect settles
        return s;
    }
    // With diamondTs left at 0 the next free time is 600 seconds after the epoch, long past, so a
    // screen opened this way starts with its free diamond draw available.
    static PlayerWorld worldWith(uint32_t tokens, uint32_t lucky = 0, uint32_t diamondTs = 0) {
        PlayerWorld w;
        w.tenPropNum = tokens;
        w.tenLuckyValue = lucky;
        w.tenDiamondTs = diamondTs;
        return w;
    }
    static RandomAwardController* controller(RandomAwardMediator* s) {
        return static_cast<RandomAwardController*>(s->getControler());
    }
    // A state answer handed to the screen as the server would: `cooling` seconds left of the
    // free-draw interval (0: free now).
    static void state(RandomAwardMediator* s, uint32_t tokens, uint32_t lucky, int cooling) {
        TenContinuousActiveListAnswer a;
        a.set_result(0);
        const int64_t now = static_cast<int64_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
        // The screen adds the interval to diamond_ts to get the next free time. With cooling 60
        // this sends now - 540, and adding 600 gives now + 60; with cooling 0 the next free time
        // is exactly now.
        a.set_diamond_ts(static_cast<uint32_t>(now + cooling - kInterval));
        a.set_propnum(tokens);
        a.set_lucky_value(lucky);
        a.set_frist(0);
        // Calling the controller directly applies the state before this function returns, so a
        // test can check the labels on the next line without pumping frames.
        controller(s)->onAwardListBack(a);
    }
    // Reads the node's own flag and not that of its parents. A missing node counts as hidden, so a
    // name used in a negative check has to match the layout.
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
};

// Lucky 150 lies above the maximum of 100: the label and the bar stop at 100/100 and full width,
// while the stored value stays 150. Full luck also swaps ten_node for free_node.
TEST_F(RandomAwardScreen, TheStateShowsTokensGroupedTheFreeDrawAndAFullLuckyBar) {
    PlayerWorld w = worldWith(1234567, 150, 0);
    w.tenDrawFirst = 1;
    RandomAwardMediator* s = open(w);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisiable());
    EXPECT_EQ(labelText(s->node("jinjun_num2")), "1,234,567");
    EXPECT_EQ(labelText(s->node("goldNum")), "4321");
    EXPECT_TRUE(shown(s->node("qipao2")));
    EXPECT_TRUE(shown(s->node("free1"))) << "diamond_ts + interval lies behind now";
    EXPECT_TRUE(shown(s->node("red")));
    EXPECT_TRUE(shown(s->node("red1")));
    EXPECT_TRUE(shown(s->node("red10")));
    EXPECT_FALSE(shown(s->node("time2")));
    EXPECT_TRUE(shown(s->node("free_node")));
    EXPECT_FALSE(shown(s->node("ten_node")));
    EXPECT_EQ(labelText(s->node("XIngyunzhi_num")), "100/100");
    EXPECT_EQ(s->getLuckyValue(), 150) << "kept unclamped for the lucky window";
    ASSERT_GT(s->luckyBarFullWidth(), 0);
    EXPECT_FLOAT_EQ(s->node("XingyunZhi")->getContentSize().width, 300.0f) << "the layout's bar is 300 wide";
    EXPECT_EQ(labelText(s->node("diamond_num2")), "450");
    frames(20);
    // The picture is a by-product for viewing; no expectation depends on it, and it is skipped
    // when nothing is rendered.
    if (render()) savePicture("treasure_hunt_lottery");
}

TEST_F(RandomAwardScreen, FreeExactlyAtTheNextFreeTimeAndNoTokensHideTheTokenMarks) {
    RandomAwardMediator* s = open(worldWith(0));
    ASSERT_NE(s, nullptr);
    // Puts the next free time exactly at now. The comparison has to count equality as free, and a
    // clock that ticks on before the check only moves further into the free side.
    state(s, 0, 0, 0);
    EXPECT_FALSE(controller(s)->isCooling());
    EXPECT_TRUE(shown(s->node("free1")));
    EXPECT_FALSE(shown(s->node("red1")));
    EXPECT_FALSE(shown(s->node("red10")));
    EXPECT_FALSE(shown(s->node("XingyunZhi"))) << "lucky 0 hides the bar";
    EXPECT_TRUE(shown(s->node("ten_node")));
    // Four tokens pay for one draw (price 1) but not for five (price 5), so just one of the two
    // marks shows. Lucky 40 of 100 gives a bar of 0.4 x 300 = 120.
    state(s, 4, 40, 0);
    EXPECT_TRUE(shown(s->node("red1")));
    EXPECT_FALSE(shown(s->node("red10"))) << "4 tokens are below the five-prize price";
    EXPECT_EQ(labelText(s->node("XIngyunzhi_num")), "40/100");
    EXPECT_FLOAT_EQ(s->node("XingyunZhi")->getContentSize().width, 120.0f);
}

TEST_F(RandomAwardScreen, TheCountdownReadsHoursMinutesSecondsAndRunsDownToFree) {
    RandomAwardMediator* s = open(worldWith(0));
    ASSERT_NE(s, nullptr);
    // 3725 seconds are 1 x 3600 + 2 x 60 + 5, which reads 1:02:05: the hours are not padded, the
    // minutes and seconds are.
    state(s, 0, 0, 3725);
    EXPECT_TRUE(controller(s)->isCooling());
    EXPECT_EQ(labelText(s->node("time2")), "1:02:05");
    EXPECT_FALSE(shown(s->node("free1")));
    EXPECT_FALSE(shown(s->node("red")));
    EXPECT_TRUE(shown(s->node("label2")));
    EXPECT_EQ(labelText(s->node("diamond_num1")), "99");
    // The countdown follows frame time, not the wall clock. 3725 - 1.5 leaves 3723.5, and the
    // fraction is cut off, so the label reads 1:02:03.
    frame(1.5f);
    EXPECT_EQ(labelText(s->node("time2")), "1:02:03") << "3723.5 s left";
    // 37 x 100 + 23 takes 3723 of the 3723.5 seconds left. At 0.5 the label already reads 0:00:00,
    // yet the draw is still cooling: the state depends on the remaining time and not on the text.
    for (int i = 0; i < 37; ++i) frame(100.0f);
    frame(23.0f);
    EXPECT_TRUE(controller(s)->isCooling()) << "0.5 s left";
    EXPECT_EQ(labelText(s->node("time2")), "0:00:00");
    // This frame takes the rest below zero. The screen must switch to the free look by itself,
    // with no new state answer.
    frame(1.0f);
    EXPECT_FALSE(controller(s)->isCooling());
    EXPECT_TRUE(shown(s->node("free1")));
    EXPECT_FALSE(shown(s->node("time2")));
    EXPECT_FALSE(shown(s->node("diamond1")));
}

// One row of the cost table: what the player has, which button is pressed, and what must come of
// it. A row expects either a request, the diamond prompt or the token notice.
struct DrawCase {
    // Becomes the suffix of the test name, where gtest accepts only unique names of letters,
    // digits and underscores.
    const char* name;
    const char* selector;
    uint32_t tokens;
    int diamonds;
    int lucky;
    int cooling;          // seconds to the free draw; 0 free
    // Type 1 pays with tokens and type 2 with diamonds, also when the diamond draw is free. Type 0
    // stands for no request, and count is then not looked at.
    int type, count;      // the request sent; 0: none
    bool shortagePrompt;  // town screen 94
    bool tokenNotice;
};

class RandomAwardDraws : public RandomAwardScreen, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(RandomAwardDraws, SendsTheDrawOnlyWhenItIsPaidFor) {
    const DrawCase& c = GetParam();
    // With the answer withheld the draw stays pending, so isPending() can be checked after the
    // request has left. An answer would clear it.
    server_.playerWorld().setMode(245, AnswerMode::Withhold);
    RandomAwardMediator* s = open(worldWith(0));
    ASSERT_NE(s, nullptr);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    // Replaces the state from opening, in which the single diamond draw was free, with the tokens,
    // luck and cooling of the case.
    state(s, c.tokens, static_cast<uint32_t>(c.lucky), c.cooling);
    // The count also serves as the index of the next request, so sentAt() below reads the one this
    // press sent.
    const size_t before = sentCount(245);
    press(s->getView(), c.selector);
    flushed();
    if (c.type == 0) {
        EXPECT_EQ(sentCount(245), before);
    } else {
        ASSERT_EQ(sentCount(245), before + 1);
        const auto r = sentAt<TenContinuousActiveBuyRequest>(245, before);
        EXPECT_EQ(r.type(), static_cast<uint32_t>(c.type));
        EXPECT_EQ(r.count(), static_cast<uint32_t>(c.count));
        EXPECT_TRUE(s->isPending());
    }
    // Both comparisons work in both directions: a prompt or notice that appears in a case not
    // expecting it fails just as a missing one does.
    EXPECT_EQ(townScreens()->getMediator(94, false) != nullptr, c.shortagePrompt);
    EXPECT_EQ(noticeText() == "寻宝令不足", c.tokenNotice);
}

// A draw spends tokens or diamonds: a second tap before the answer sends nothing.
TEST_P(RandomAwardDraws, ASecondTapBeforeTheAnswerSendsNoSecondDraw) {
    const DrawCase& c = GetParam();
    // Cases that send nothing have no pending draw to guard, so they end here and count as passed.
    if (c.type == 0) return;
    server_.playerWorld().setMode(245, AnswerMode::Withhold);
    RandomAwardMediator* s = open(worldWith(0));
    ASSERT_NE(s, nullptr);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    state(s, c.tokens, static_cast<uint32_t>(c.lucky), c.cooling);
    const size_t before = sentCount(245);
    press(s->getView(), c.selector);
    press(s->getView(), c.selector);
    flushed();
    EXPECT_EQ(sentCount(245), before + 1);
    EXPECT_TRUE(s->isPending());
}

// The cases come in pairs around each limit: 4 and 5 tokens, 98 and 99 diamonds, 449 and 450.
// Lucky 100 pays for five draws with no diamonds, while 99 does not. In fiveShort the single draw
// is free (cooling 0), which must not make the five-prize draw free.
INSTANTIATE_TEST_SUITE_P(
    Costs, RandomAwardDraws,
    ::testing::Values(DrawCase{"goldWithoutTokens", "onGoldBuy1Click", 0, 0, 0, 0, 0, 0, false, true},
                      DrawCase{"goldFiveAtItsPrice", "onGoldBuyClick", 5, 0, 0, 0, 1, 5, false, false},
                      DrawCase{"goldFiveShort", "onGoldBuyClick", 4, 0, 0, 0, 0, 0, false, true},
                      DrawCase{"diamondCoolingAndShort", "onDiamondBuy1Click", 0, 98, 0, 60, 0, 0, true, false},
                      DrawCase{"diamondCoolingAtThePrice", "onDiamondBuy1Click", 0, 99, 0, 60, 2, 1, false, false},
                      DrawCase{"diamondFreeWithoutDiamonds", "onDiamondBuy1Click", 0, 0, 0, 0, 2, 1, false, false},
                      DrawCase{"fiveAtFullLuckWithoutDiamonds", "onDiamondBuy10Click", 0, 0, 100, 0, 2, 5, false, false},
                      DrawCase{"fiveShort", "onDiamondBuy10Click", 0, 449, 99, 0, 0, 0, true, false},
                      DrawCase{"fiveAtThePrice", "onDiamondBuy10Click", 0, 450, 0, 0, 2, 5, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RandomAwardScreen, ARateOfPointEightMakesNinetyNineSeventyNine) {
    // The start and end of the rate are calendar days, so the zone is fixed to make them mean the
    // same on every machine.
    TzGuard zone("UTC");
    // SetUp destroyed the helper. This call creates it again, and it has to exist before 518 goes
    // out to be able to take in the rates.
    fightNS::ActivityHelper::getInstance();
    GetActRateSetAnswer rates;
    rates.set_result(0);
    ActRateSetEntry* e = rates.add_entry();
    e->set_type(5);
    // The period from 1970 to 2100 keeps the rate in force on whatever day the test runs.
    e->set_startyear(1970);
    e->set_startmonth(1);
    e->set_startday(1);
    e->set_endyear(2100);
    e->set_endmonth(12);
    e->set_endday(31);
    e->set_rate(0.8);
    ServerTool::getInstance()->sendMsg(518, &rates);
    server_.playerWorld().setMode(245, AnswerMode::Withhold);
    RandomAwardMediator* s = open(worldWith(0));
    ASSERT_NE(s, nullptr);
    // 0.8 x 99 is 79.2, cut to 79, and 0.8 x 450 is 360. 79 diamonds are short of the full price
    // and the draw is cooling, so the request goes out only if the check uses the reduced price
    // too.
    setAttr(fightNS::ATTR_DIAMOND, 79);
    state(s, 0, 0, 60);
    EXPECT_EQ(labelText(s->node("diamond_num1")), "79");
    EXPECT_EQ(labelText(s->node("diamond_num2")), "360");
    const size_t before = sentCount(245);
    press(s->getView(), "onDiamondBuy1Click");
    flushed();
    EXPECT_EQ(sentCount(245), before + 1) << "79 diamonds pay trunc(0.8 x 99)";
}

// The guard is shared by the buttons: while the single draw waits, the five-prize button sends
// nothing either. The world leaves the free draw open, so no diamonds are needed for the presses.
TEST_F(RandomAwardScreen, TwoDiamondPressesBeforeTheAnswerSendOneDrawAndARefusalRearms) {
    PlayerWorld w = worldWith(0);
    w.tenDrawResult = 7;
    server_.playerWorld().setWorld(w);
    server_.playerWorld().setMode(245, AnswerMode::Withhold);
    RandomAwardMediator* s = open(w);
    ASSERT_NE(s, nullptr);
    const size_t before = sentCount(245);
    press(s->getView(), "onDiamondBuy1Click");
    press(s->getView(), "onDiamondBuy1Click");
    press(s->getView(), "onDiamondBuy10Click");
    flushed();
    EXPECT_EQ(sentCount(245), before + 1);
    // A refused answer of the pending draw gives the buttons back.
    TenContinuousActiveBuyAnswer refused;
    refused.set_result(7);
    // The token count is taken over from a refused answer as well, which is why 3 is expected
    // below although nothing was drawn.
    refused.set_propnum(3);
    controller(s)->onRandomAwardBack(refused);
    EXPECT_EQ(controller(s)->getTokenCount(), 3);
    EXPECT_FALSE(s->isPending());
    press(s->getView(), "onDiamondBuy1Click");
    flushed();
    EXPECT_EQ(sentCount(245), before + 2);
}

// The link reports after a drop (933, the request id first) that the five-prize draw it carried
// gets no answer: the lost-link line shows and the buttons draw again. A report of another
// request leaves the draw out.
TEST_F(RandomAwardScreen, AFiveDrawTheLinkReportsUnansweredShowsTheLossAndRearms) {
    // Lucky 100 makes the five-prize draw free, so both presses in this test can send without any
    // diamonds.
    PlayerWorld w = worldWith(0, 100);
    server_.playerWorld().setWorld(w);
    server_.playerWorld().setMode(245, AnswerMode::Withhold);
    RandomAwardMediator* s = open(w);
    ASSERT_NE(s, nullptr);
    const size_t before = sentCount(245);
    press(s->getView(), "onDiamondBuy10Click");
    flushed();
    ASSERT_EQ(sentCount(245), before + 1);
    ASSERT_TRUE(s->isPending());
    // The report names request 196 with that request's own newest ticket, so it differs from the
    // draw's report in what it is about and not in its fate.
    fightNS::HeldRequests::NoAnswer other{196, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(196)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &other);
    EXPECT_TRUE(s->isPending()) << "another request's report";
    EXPECT_NE(noticeText(), "Link lost");
    // Now the id and ticket are those of the pending draw. Only this report may end the pending
    // state and put up the notice.
    fightNS::HeldRequests::NoAnswer draw{245, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(245)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &draw);
    frames(2);
    EXPECT_FALSE(s->isPending());
    EXPECT_TRUE(controller(s)->isRequestAllowed());
    EXPECT_EQ(noticeText(), "Link lost");
    press(s->getView(), "onDiamondBuy10Click");
    flushed();
    EXPECT_EQ(sentCount(245), before + 2) << "the buttons draw again";
}

TEST_F(RandomAwardScreen, AnAcceptedAnswerOfAPendingDrawOpensTheResultAndAsksForTheStateAgain) {
    // Results 0, 9 and 13 all count as an accepted draw and lead to the same hand-over; compare
    // the refusal with 7 above.
    for (uint32_t result : {0u, 9u, 13u}) {
        SCOPED_TRACE(result);
        // Two tokens cover the single gold draw, whose price is 1. Answers are not withheld in
        // this test, so the local server completes the draw.
        PlayerWorld w = worldWith(2);
        w.tenDrawResult = result;
        w.tenDrawItems = {{70010, 1}};
        RandomAwardMediator* s = open(w);
        ASSERT_NE(s, nullptr);
        // Built anew on each pass, so the count of 344 starts at zero for every result code.
        BusLog bus({344});
        const size_t asked = sentCount(243);
        press(s->getView(), "onGoldBuy1Click");
        ASSERT_TRUE(pump([&] { return bus.count(344) == 1; }));
        EXPECT_FALSE(s->isPending());
        EXPECT_TRUE(controller(s)->isRequestAllowed());
        EXPECT_EQ(controller(s)->getBuyType(), 1);
        EXPECT_NE(townScreens()->getMediator(RandomAwardMediator::kDetailScreen, false), nullptr);
        ASSERT_TRUE(pump([&] { return sentCount(243) > asked; }));
        // Not pending: the result screen's own draws are its business.
        TenContinuousActiveBuyAnswer again;
        again.set_result(0);
        again.set_propnum(1);
        // An answer that arrives while this screen is not waiting still updates the tokens from 2
        // to 1, but must not post 344 a second time.
        controller(s)->onRandomAwardBack(again);
        EXPECT_EQ(bus.count(344), 1);
        EXPECT_EQ(controller(s)->getTokenCount(), 1);
        // The screens are released so that the next pass opens a new one instead of meeting the
        // state of this one.
        townScreens()->releaseAll();
    }
}

// Goes through the side buttons one after another on the same screen. Lookups with false do not
// create a screen, so a non-null result proves that the press opened it.
TEST_F(RandomAwardScreen, TheButtonsOpenRechargeGoldHelpAndThe350ResetClearsTheBar) {
    RandomAwardMediator* s = open(worldWith(0, 60));
    ASSERT_NE(s, nullptr);
    state(s, 0, 60, 0);
    press(s->getView(), "onPlus01Click");
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(townScreens()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getViewType(), 1) << "a view type other than 0 shows the recharge view";
    EXPECT_TRUE(vip->isVisiable());
    BusLog bus({353});
    press(s->getView(), "onPlus02Click");
    EXPECT_EQ(bus.count(353), 1);
    EXPECT_NE(townScreens()->getMediator(77, false), nullptr);
    press(s->getView(), "onQuesClick");
    auto* help = dynamic_cast<fightNS::CommonHelpMediator*>(townScreens()->getMediator(134, false));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getHelpDataId(), 12);
    press(s->getView(), "onPreviewClick");
    EXPECT_NE(townScreens()->getMediator(RandomAwardMediator::kPreviewScreen, false), nullptr);
    // Message 350 resets the luck from 60 to 0 without a state answer: the bar hides and ten_node,
    // the paid look, is shown.
    TMessage::getInstance()->sendMsg(350);
    EXPECT_FALSE(shown(s->node("XingyunZhi")));
    EXPECT_EQ(s->getLuckyValue(), 0);
    EXPECT_TRUE(shown(s->node("ten_node")));
}

TEST_F(RandomAwardScreen, CloseByItsTouchBoxPosts911OnlyWithBothRedMarksHidden) {
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        RandomAwardMediator* s = open(worldWith(0));
        ASSERT_NE(s, nullptr);
        // Cooling 60 keeps the free draw from setting a mark, so the single token alone decides
        // whether a red mark shows.
        state(s, marked ? 1 : 0, 0, 60);
        // Taken while the screen is open, as the close node goes away with it.
        const cocos2d::Vec2 c = centreOf(s->node("close"));
        RedPointLog bus;
        // A press released outside the box keeps the screen.
        began(c.x, c.y);
        // Offsets 131 and 129 lie on either side of the touch box's edge, 130 from the centre. The
        // press began inside, so it is the release outside that keeps the screen open.
        ended(c.x + 131, c.y);
        ASSERT_NE(townScreens()->getMediator(RandomAwardMediator::kTownScreen, false), nullptr);
        began(c.x + 129, c.y - 34);
        ended(c.x, c.y);
        EXPECT_EQ(townScreens()->getMediator(RandomAwardMediator::kTownScreen, false), nullptr);
        // With no mark left exactly one 911 is posted, carrying 21. With a mark still showing
        // nothing may be posted, or the city's red point would go too early.
        EXPECT_EQ(bus.functions, marked ? std::vector<int>{} : std::vector<int>{21});
    }
}

TEST_F(RandomAwardScreen, ATouchOnTheLuckyBarOpensTheLuckyWindowWithTheUnclampedValue) {
    RandomAwardMediator* s = open(worldWith(0, 150));
    ASSERT_NE(s, nullptr);
    // A node's position is relative to its parent, so the parent does the conversion to the world
    // coordinates a tap needs.
    const cocos2d::Vec2 c = s->node("light")->getParent()->convertToWorldSpace(s->node("light")->getPosition());
    tap(c.x + 190, c.y);
    auto* lucky = dynamic_cast<fightNS::LuckyNumMediator*>(townScreens()->getMediator(RandomAwardMediator::kLuckyScreen, false));
    ASSERT_NE(lucky, nullptr);
    EXPECT_TRUE(lucky->isVisiable());
    // The bar itself stops at 100; 150 here shows that the window gets the stored value and not
    // the displayed one.
    EXPECT_EQ(labelText(lucky->node("xingyunzhi")), "150");
}

// Message 918 marks the end of a guide step. The order matters: the five-prize press must leave
// the step open, the single draw ends it, and a later button finds nothing to end.
TEST_F(RandomAwardScreen, TheDiamondDrawGuideEndsWithThePressOnceAndTheFiveDrawLeavesIt) {
    server_.playerWorld().setMode(245, AnswerMode::Withhold);
    RandomAwardMediator* s = open(worldWith(0));
    ASSERT_NE(s, nullptr);
    fightNS::GuiPareStruct guide;
    guide.width = 200;
    EXPECT_TRUE(s->buyDiamond1TimeGuide(guide));
    EXPECT_TRUE(s->previewGuide(guide));
    BusLog bus({918});
    // With no luck and no diamonds this press leads to the shortage dialog rather than a draw.
    press(s->getView(), "onDiamondBuy10Click");
    EXPECT_EQ(bus.count(918), 0) << "the five-prize draw removes no overlay";
    state(s, 0, 0, 0);  // the shortage dialog gave the buttons back
    press(s->getView(), "onDiamondBuy1Click");
    EXPECT_EQ(bus.count(918), 1);
    press(s->getView(), "onPlus02Click");
    EXPECT_EQ(bus.count(918), 1) << "one overlay, one end of the step";
}

}  // namespace
