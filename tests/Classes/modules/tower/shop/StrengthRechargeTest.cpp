// The stamina purchase (town 96) as the main city keeps it, over the local game server: 913
// shows it with the day's purchases and the next price (row min(made, 9) + 1, times the rate of
// kind 1, truncated); the cap and both countdowns with their one step per second; the buy checks
// (stamina 999, none left, diamonds) and the one answer that is its own; the plus area of 301.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "AttrIdDefine.h"
#include "GetActRateSetAnswer.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "engine/Touch.h"
#include "game/HeldRequests.h"
#include "game/GlobalScheduler.h"
#include "inc/TouchEventData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/FirstLayerMediator.h"
#include "modules/tower/ui/shop/StrengthRechargeMediator.h"
#include "support/TzGuard.h"
#include "../../common/LocalPosts.h"
#include "../../common/PopupServerFixture.h"

namespace {

using fightNS::StrengthRechargeMediator;

// The clock texts further down, such as 03:25:40, are written out for these numbers, so a change
// to the cap or the period means working them out again.
constexpr int kLevel = 12, kCap = 50, kPeriod = 300;

// Makes a formula row with one float set by position: word 2 is bytes 8 to 11 of the record, word
// 4 bytes 16 to 19. Nothing checks that the word lies inside the record, and a field added before
// it would shift what the number points at.
tagFormulaConstantSet formulaRow(int id, int word, float value) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    std::memcpy(reinterpret_cast<char*>(&r) + 4 * word, &value, sizeof value);
    return r;
}

tagVIPResetSet priceRow(int n, int price) {
    tagVIPResetSet r = tableRow<tagVIPResetSet>(n);
    r.staminaPrice = price;
    return r;
}

// Two stamina figures are set apart here: the countdown tests set the scheduler's with
// setStrength, while the purchase tests set the player's ATTR_POWER. A test that changes only one
// leaves the other at its SetUp value, 10 in the scheduler and 100 on the player.
class StrengthRecharge : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so without this check the
        // rows would be filled on a half-built fixture.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // Labels and notices are compared with these exact strings: row 82 with 120 gives "Buy 120
        // stamina", and 300 seconds with row 317 gives "5 min".
        setRows(t.m_Chinese, {textRow(19, "Short of diamonds"), textRow(82, "Buy %d stamina"), textRow(126, "None left"),
                              textRow(317, " min"), textRow(382, "Stamina is full"), textRow(447, "Stamina bought"),
                              textRow(65, "Link lost")});
        tagVIPSet vip0 = tableRow<tagVIPSet>(0), vip1 = tableRow<tagVIPSet>(1);
        // VIP 0 is the level in force, so its 5 is the limit behind "2/5". The other row holds a
        // different number, so that reading the wrong one would show.
        vip0.staminaBuyTimes = 5;
        vip1.staminaBuyTimes = 8;
        setRows(t.m_VIPSet, {vip0, vip1});
        std::vector<tagVIPResetSet> prices;
        // No two rows share a price, so a price names its row: with 2 purchases made, row min(2,
        // 9) + 1 = 3 gives 35.
        for (int n = 1; n <= 10; ++n) prices.push_back(priceRow(n, 10 * n + 5));  // 15, 25, ... 105
        setRows(t.m_VIPResetSet, prices);
        tagExpSet level = tableRow<tagExpSet>(kLevel);
        level.maxStamina = kCap;
        setRows(t.m_ExpSet, {level});
        // The fraction in 120.9 is there to be cut: both the label and the request must say 120.
        // The 20 and the 7 are what the two cards add to the cap of 50, giving 70 with the first
        // and 77 with both.
        setRows(t.m_FormulaConstant, {formulaRow(9, 2, 120.9f), formulaRow(13, 2, static_cast<float>(kPeriod)),
                                      formulaRow(29, 4, 20.0f), formulaRow(30, 4, 7.0f)});
        setAttr(fightNS::ATTR_LEVEL, kLevel);
        setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        setAttr(fightNS::ATTR_DIAMOND, 1000);
        setAttr(fightNS::ATTR_POWER, 100);
        setAttr(fightNS::ATTR_STRENGTH_RESET_TIME, 2);
        // Set after ATTR_POWER, so the scheduler starts from 10, below the cap of 50, whatever the
        // attribute says.
        ticker()->setStrength(10);
        // The cap is the level's alone: no card adds to it.
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->m_timedCardActive = false;
        me->m_lifetimeCardOwned = false;
    }
    // The player and the scheduler are shared instances, so cards or stamina set by one test could
    // otherwise reach the next. They are put back before the base class takes its own parts down.
    void TearDown() override {
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->m_timedCardActive = false;
        me->m_lifetimeCardOwned = false;
        ticker()->setStrength(0);
        PopupServer::TearDown();
    }
    static fightNS::GlobalScheduler* ticker() { return fightNS::GlobalScheduler::getInstance(); }
    // The next point due `left` seconds from now, as the player record's refresh time says.
    void nextPointIn(int left) {
        // The clock counts milliseconds and the attribute seconds. For 40 seconds left, the
        // refresh time is put 340 seconds before now, one whole period and the 40. The attribute
        // has to be written before the interval is reset, or the reset would work from the old
        // time.
        setAttr(fightNS::ATTR_POWER_REFRESH_TIME, static_cast<int>(clock_.now() / 1000) - left - kPeriod);
        ticker()->resetTimeInterval();
    }
    // The prompt as the main city makes it: registered at once, hidden.
    StrengthRechargeMediator* cityPrompt() {
        auto* prompt = dynamic_cast<StrengthRechargeMediator*>(townScreens()->getMediator(96, true));
        EXPECT_NE(prompt, nullptr);
        // Bound only while it has no target, so a second call in the same test returns the same
        // prompt without setting it up again.
        if (prompt != nullptr && prompt->getTarget() == nullptr) prompt->registerTarget(parent_);
        return prompt;
    }
    // The prompt has to exist before 913 goes out, as the message shows a prompt already made. The
    // two frames that follow pass no time, so they do not move the server clock the countdowns
    // use.
    StrengthRechargeMediator* shown() {
        StrengthRechargeMediator* prompt = cityPrompt();
        TMessage::getInstance()->sendMsg(913);
        frames(2, 0);
        return prompt;
    }
    static std::string text(StrengthRechargeMediator* p, const char* name) { return labelText(p->node(name)); }
    // Passing false looks the prompt up without making one, so null here means it is really gone.
    static StrengthRechargeMediator* kept() { return dynamic_cast<StrengthRechargeMediator*>(townScreens()->getMediator(96, false)); }
};

TEST_F(StrengthRecharge, TheCityKeepsItHiddenUntil913) {
    StrengthRechargeMediator* prompt = cityPrompt();
    ASSERT_NE(prompt, nullptr);
    frames(2, 0);
    EXPECT_FALSE(prompt->isVisiable());
    // The description and the period are already filled in while the prompt is hidden; the
    // purchases and the price are looked at only after 913.
    EXPECT_EQ(text(prompt, "textDesc"), "Buy 120 stamina");
    EXPECT_EQ(text(prompt, "label7"), "5 min");
    TMessage::getInstance()->sendMsg(913);
    // No frame runs between the message and this check: 913 has to show the prompt within the call
    // itself.
    EXPECT_TRUE(prompt->isVisiable());
    EXPECT_EQ(text(prompt, "desc1"), "2/5");
    EXPECT_EQ(text(prompt, "diamond"), "x35");
    // 5 allowed for VIP 0 less 2 made.
    EXPECT_EQ(prompt->controller()->getLeft(), 3);
    if (render()) savePicture("stamina_purchase");
}

// Bound to a second target the prompt sets itself up again; once released, no clock of either
// setting-up runs on for it.
TEST_F(StrengthRecharge, APromptBoundTwiceLeavesNoClockBehindWhenReleased) {
    frames(1, 0);
    // Counted before the prompt exists, so the comparison at the end covers the clocks of both
    // bindings.
    const size_t calls = EnterFrameManager::getInstance()->callCount();
    StrengthRechargeMediator* prompt = cityPrompt();
    ASSERT_NE(prompt, nullptr);
    cocos2d::Node* other = cocos2d::Node::create();
    parent_->addChild(other);
    // Called directly, because cityPrompt would skip a prompt that already has a target.
    prompt->registerTarget(other);
    townScreens()->releaseMediator(96);
    ASSERT_EQ(kept(), nullptr);
    frames(3, 0.5f);  // a clock left behind would step a freed prompt here
    EXPECT_EQ(EnterFrameManager::getInstance()->callCount(), calls);
}

TEST_F(StrengthRecharge, TheTenthAndLaterPurchasesTakeTheLastRow) {
    // Each price differs from the one before it, so a price left from the last case shows.
    const struct {
        // The row stops at 10: 8 made takes row 9 and 95, 9 made takes row 10 and 105, and 10 or
        // 14 made still take row 10. The limit of 5 purchases does not bear on the price shown.
        int made, price;
    } cases[] = {{0, 15}, {9, 105}, {8, 95}, {14, 105}, {0, 15}, {10, 105}};
    // One prompt serves all the cases, so each 913 has to work the price out afresh.
    StrengthRechargeMediator* prompt = cityPrompt();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        setAttr(fightNS::ATTR_STRENGTH_RESET_TIME, c.made);
        TMessage::getInstance()->sendMsg(913);
        EXPECT_EQ(prompt->controller()->getPrice(), c.price);
        EXPECT_EQ(text(prompt, "diamond"), "x" + std::to_string(c.price));
    }
}

TEST_F(StrengthRecharge, TheRateOfKindOneScalesThePriceAndIsCut) {
    TzGuard zone("Asia/Shanghai");
    // 1425168000 is midnight UTC on 1 March 2015. Taking off 8 hours gives midnight in Shanghai,
    // and the added hour puts the clock inside the rate's days, 1 to 2 March. The clock takes
    // milliseconds.
    clock_.set((1425168000ull - 8 * 3600 + 3600) * 1000);  // 2015-03-01 01:00 local
    // Made before 518 is sent, so that the helper is there to receive the rates.
    fightNS::ActivityHelper::getInstance();
    GetActRateSetAnswer rates;
    rates.set_result(0);
    ActRateSetEntry* e = rates.add_entry();
    e->set_type(1);
    e->set_startyear(2015);
    e->set_startmonth(3);
    e->set_startday(1);
    e->set_endyear(2015);
    e->set_endmonth(3);
    e->set_endday(2);
    e->set_rate(1.5);
    ServerTool::getInstance()->sendMsg(518, &rates);
    // With none made the price comes from row 1, and 25 x 1.5 = 37.5 is cut to 37; rounding would
    // give 38.
    setRows(fightNS::GameConfigData::getInstance()->m_VIPResetSet, {priceRow(1, 25)});
    setAttr(fightNS::ATTR_STRENGTH_RESET_TIME, 0);
    StrengthRechargeMediator* prompt = shown();
    EXPECT_EQ(prompt->controller()->getPrice(), 37);
    EXPECT_EQ(text(prompt, "diamond"), "x37");
    // The helper holds the rate, so leaving it alive would scale the prices of later tests.
    fightNS::ActivityHelper::destroyInstance();
}

// The first missing point comes at the end of the running countdown and each further one takes a
// whole period, hence the 1 taken off. From 8 to 50 are 42 points: 40 seconds for the first and 41
// x 300 for the rest.
TEST_F(StrengthRecharge, BelowTheCapItCountsDownToTheNextPointAndAFullBar) {
    const struct {
        const char* name;
        bool monthCard, lifeCard;
        int cap;
        std::string full;
    } cases[] = {{"plain", false, false, 50, "03:25:40"},  // 40 + 300 x (50 - 1 - 8) = 12,340 s
                 {"monthCard", true, false, 70, "05:05:40"},  // 40 + 300 x 61
                 {"bothCards", true, true, 77, "05:40:40"}};  // 40 + 300 x 68
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->m_timedCardActive = c.monthCard;
        me->m_lifetimeCardOwned = c.lifeCard;
        ticker()->setStrength(8);
        nextPointIn(40);
        StrengthRechargeMediator* prompt = shown();
        EXPECT_EQ(prompt->getCap(), c.cap);
        EXPECT_EQ(text(prompt, "label3"), "00:00:40");
        EXPECT_EQ(text(prompt, "label5"), c.full);
        EXPECT_TRUE(prompt->node("node2")->isVisible());
        EXPECT_FALSE(prompt->node("text08")->isVisible());
        EXPECT_FLOAT_EQ(prompt->node("bg")->getContentSize().height, 510.0f);
        EXPECT_FLOAT_EQ(prompt->node("node3")->getPositionY(), -177.0f);
        // Each case starts with a newly made prompt, so neither cap nor layout can be left from
        // the case before.
        townScreens()->releaseMediator(96);
        frames(20, 0);
    }
}

TEST_F(StrengthRecharge, TheCountdownStepsOncePerSecondOfServerTime) {
    // One point short of the cap, the next point is also the last, so both countdowns start equal.
    ticker()->setStrength(kCap - 1);
    nextPointIn(3);
    StrengthRechargeMediator* prompt = shown();
    EXPECT_EQ(prompt->getNextSeconds(), 3);
    EXPECT_EQ(prompt->getFullSeconds(), 3);  // the last point
    // Keeps the starting time: the 999 ms are set from it but not added to it, so the first step
    // below comes 5000 ms after the start.
    uint64_t at = clock_.now();
    clock_.set(at + 999);
    frame(0);
    EXPECT_EQ(prompt->getNextSeconds(), 3);
    const struct {
        int next, full;
    } steps[] = {{2, 2}, {1, 1}, {kPeriod, 0}, {kPeriod - 1, 0}};
    for (const auto& s : steps) {
        at += 5000;  // a long gap is still one step
        clock_.set(at);
        frame(0);
        EXPECT_EQ(prompt->getNextSeconds(), s.next);
        EXPECT_EQ(prompt->getFullSeconds(), s.full) << "stops at 0";
    }
    EXPECT_EQ(text(prompt, "label3"), "00:04:59");
}

TEST_F(StrengthRecharge, AtTheCapTheFullBarLayoutHidesTheCountdowns) {
    ticker()->setStrength(kCap);
    nextPointIn(100);
    StrengthRechargeMediator* prompt = shown();
    EXPECT_TRUE(prompt->node("text08")->isVisible());
    EXPECT_FALSE(prompt->node("node2")->isVisible());
    EXPECT_FLOAT_EQ(prompt->node("bg")->getContentSize().width, 620.0f);
    EXPECT_FLOAT_EQ(prompt->node("bg")->getContentSize().height, 420.0f);
    EXPECT_FLOAT_EQ(prompt->node("node1")->getPositionY(), 50.0f);
    EXPECT_FLOAT_EQ(prompt->node("node3")->getPositionY(), -130.0f);
    // Read from the prompt rather than assumed, as only the step of one matters here.
    const int next = prompt->getNextSeconds();
    clock_.set(clock_.now() + 1000);
    frame(0);
    EXPECT_EQ(prompt->getNextSeconds(), next - 1) << "hidden countdowns keep counting";
    if (render()) savePicture("stamina_purchase_full");
}

// Two made means a price of 35, so 35 diamonds are enough and 34 are not. The stamina limit is 999
// and not the cap of 50: 998 may still buy. Only the shortage of diamonds hides the prompt, as
// screen 94 takes over; with none left, screen 42 opens and the prompt stays.
TEST_F(StrengthRecharge, BuyingChecksStaminaPurchasesLeftAndDiamonds) {
    const struct {
        const char* name;
        int power, made, diamonds;
        bool sends, staysShown, tip, diamondPrompt;
        const char* notice;
    } cases[] = {{"full", 999, 2, 1000, false, true, false, false, "Stamina is full"},
                 {"oneBelowFull", 998, 2, 1000, true, true, false, false, ""},
                 {"noneLeft", 100, 5, 1000, false, false, true, false, ""},
                 {"equalDiamonds", 100, 2, 35, true, true, false, false, ""},
                 {"oneShort", 100, 2, 34, false, false, false, true, ""}};
    // Refused by the server, so that no answer hides the prompt while the case looks.
    HoldingsWorld refusing = server_.holdings().world();
    refusing.purchase.result = 5;
    server_.holdings().setWorld(refusing);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setAttr(fightNS::ATTR_POWER, c.power);
        setAttr(fightNS::ATTR_STRENGTH_RESET_TIME, c.made);
        setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
        StrengthRechargeMediator* prompt = shown();
        // Sent requests add up over the cases, so each case compares with its own starting count.
        const size_t before = sentCount(196);
        press(prompt->getView(), "onBuyClick");
        flushed();
        ASSERT_EQ(sentCount(196), before + (c.sends ? 1 : 0));
        if (c.sends) {
            PropBuyRequest r = sentAt<PropBuyRequest>(196, before);
            EXPECT_EQ(r.id(), 1u);
            EXPECT_EQ(r.count(), 120u);
        }
        EXPECT_EQ(prompt->isVisiable(), c.staysShown);
        EXPECT_EQ(townScreens()->getMediator(42, false) != nullptr, c.tip) << "the VIP tip";
        EXPECT_EQ(townScreens()->getMediator(94, false) != nullptr, c.diamondPrompt);
        // An empty notice means the text is not checked, not that no notice may show.
        if (*c.notice != '\0') {
            EXPECT_EQ(noticeText(), c.notice);
        }
        // Screens 42 and 94 opened by one case would otherwise be found by the next one's checks.
        townScreens()->releaseAll();
        frames(20, 0);
    }
}

TEST_F(StrengthRecharge, OnlyTheAnswerToItsOwnPurchaseClosesIt) {
    LocalPosts posts({655});
    StrengthRechargeMediator* prompt = shown();
    // A successful answer that arrives with nothing pending must neither close the prompt nor post
    // 655.
    PropUseAnswer other;
    other.set_result(0);
    other.set_id(83300);
    ServerTool::getInstance()->sendMsg(195, &other);
    EXPECT_TRUE(prompt->isVisiable()) << "no purchase of its own out";
    EXPECT_TRUE(posts.of(655).empty());

    // Counted after the hand-made answer, so the wait below ends only on the server's reply to the
    // press.
    const size_t answers = heard_.withId(195).size();
    press(prompt->getView(), "onBuyClick");
    waitHeard(195, answers + 1);
    frames(2, 0);
    EXPECT_FALSE(prompt->isVisiable());
    EXPECT_EQ(noticeText(), "Stamina bought");
    EXPECT_EQ(posts.of(655).size(), 1u);
    auto* model = static_cast<fightNS::StrengthRechargeModel*>(prompt->controller()->getModle());
    EXPECT_EQ(model->getPending(), 0);
}

// The link reports after a drop (933, the request id first) that the purchase it carried gets
// no answer: the lost-link line shows, the prompt stays and buys again. A report of another
// request leaves the purchase out.
TEST_F(StrengthRecharge, APurchaseTheLinkReportsUnansweredShowsTheLossAndBuysAgain) {
    // With no reply to 196 the purchase stays pending, which holds the state still for the two
    // reports.
    server_.setSilentFrom(196);
    StrengthRechargeMediator* prompt = shown();
    auto* model = static_cast<fightNS::StrengthRechargeModel*>(prompt->controller()->getModle());
    press(prompt->getView(), "onBuyClick");
    flushed();
    ASSERT_EQ(sentCount(196), 1u);
    ASSERT_EQ(model->getPending(), 196);
    // The first report differs in its request id, 245 against the pending 196, so it has to leave
    // the model and the notice as they were.
    fightNS::HeldRequests::NoAnswer other{245, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(245)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &other);
    EXPECT_EQ(model->getPending(), 196) << "another request's report";
    EXPECT_NE(noticeText(), "Link lost");
    fightNS::HeldRequests::NoAnswer purchase{196, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(196)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &purchase);
    frames(2, 0);
    EXPECT_EQ(model->getPending(), 0);
    EXPECT_EQ(noticeText(), "Link lost");
    EXPECT_TRUE(prompt->isVisiable());
    // Pending was cleared by the second report; were it still 196, this press would send nothing
    // and the count would stay at 1.
    press(prompt->getView(), "onBuyClick");
    flushed();
    EXPECT_EQ(sentCount(196), 2u);
    EXPECT_EQ(model->getPending(), 196);
}

// Stamina costs diamonds: a second press before the answer buys nothing.
TEST_F(StrengthRecharge, ASecondPressBeforeTheAnswerBuysNoSecondStamina) {
    // A reply between the presses would end the first purchase and rightly allow a second, so the
    // server is kept silent.
    server_.setSilentFrom(196);
    StrengthRechargeMediator* prompt = shown();
    press(prompt->getView(), "onBuyClick");
    press(prompt->getView(), "onBuyClick");
    flushed();
    EXPECT_EQ(sentCount(196), 1u);
}

// The refusal has to clear the pending request. If it stayed, the successful 195 for item 83300
// would pass for the purchase's answer, hide the prompt and post 655.
TEST_F(StrengthRecharge, ARefusedPurchaseIsNotClosedByALaterItemUse) {
    HoldingsWorld refusing = server_.holdings().world();
    refusing.purchase.result = 5;
    server_.holdings().setWorld(refusing);
    LocalPosts posts({655});
    StrengthRechargeMediator* prompt = shown();
    const size_t answers = heard_.withId(195).size();
    press(prompt->getView(), "onBuyClick");
    waitHeard(195, answers + 1);
    frames(2, 0);
    ASSERT_TRUE(prompt->isVisiable());
    auto* model = static_cast<fightNS::StrengthRechargeModel*>(prompt->controller()->getModle());
    EXPECT_EQ(model->getPending(), 0) << "the refusal ends it";

    PropUseAnswer use;
    use.set_result(0);
    use.set_id(83300);
    ServerTool::getInstance()->sendMsg(195, &use);
    frames(2, 0);
    EXPECT_TRUE(prompt->isVisiable());
    EXPECT_TRUE(posts.of(655).empty());
}

TEST_F(StrengthRecharge, APurchaseMovesDiamondsAndStaminaOnTheServer) {
    ShopWorld shop = server_.shop().world();
    // The server charges its own price, set here to the 35 the prompt shows for the third
    // purchase.
    shop.staminaPrice = 35;
    server_.shop().setWorld(shop);
    PlayerWorld world = server_.playerWorld().world();
    // The server's player gets the same start as the client's attributes from SetUp, so the totals
    // below follow from one purchase.
    world.attrs[fightNS::ATTR_DIAMOND] = 1000;
    world.attrs[fightNS::ATTR_POWER] = 100;
    world.attrs[fightNS::ATTR_STRENGTH_RESET_TIME] = 2;
    server_.playerWorld().setWorld(world);
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    StrengthRechargeMediator* prompt = shown();
    press(prompt->getView(), "onBuyClick");
    // All three values are awaited together, since they need not change in the same frame: 1000 -
    // 35 = 965, 100 + 120 = 220, 2 + 1 = 3.
    ASSERT_TRUE(pump([&] { return me->getDiamond() == 965 && me->getPower() == 220 && me->getStrengthResetTime() == 3; }))
        << me->getDiamond() << " diamonds, " << me->getPower() << " stamina";
    const HoldingsWorld holdings = server_.holdings().world();
    // The request names id 1, yet the bag must not gain an item of that id.
    for (const auto& item : holdings.bags.at(1).items) EXPECT_NE(item.id, 1u) << "stamina is no bag item";
}

// Here the main city itself makes the prompt, and the tests reach it through kept() instead of
// cityPrompt().
class StrengthPlus : public StrengthRecharge {
protected:
    void SetUp() override {
        StrengthRecharge::SetUp();
        if (HasFatalFailure()) return;
        CMediator* city = townScreens()->getMediator(0, true);
        city->registerTarget(scene_);
        auto* view = static_cast<fightNS::FirstLayerMediator*>(city)->getView();
        plus_ = view != nullptr ? view->getRegisterNodeByName("plus3") : nullptr;
        ASSERT_NE(plus_, nullptr);
        // Puts the plus at (700, 500) in world coordinates, whatever its parent's place, so the
        // touches can be given as offsets from that point.
        plus_->setPosition(plus_->getParent()->convertToNodeSpace(cocos2d::Vec2(700, 500)));
        setPotions(0);
    }
    // The bag's large potions as the server's notice (391) brings them.
    void setPotions(uint32_t large) {
        HoldingsWorld w = server_.holdings().world();
        w.potions = {0, large, 0, 0, 0};
        server_.holdings().setWorld(w);
        ASSERT_TRUE(server_.pushNotice(391));
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        ASSERT_TRUE(pump([&] { return bag->getTotalPowerPotionNum() == static_cast<int>(large); }));
    }
    // A touch began on the interface (301) at a GL point.
    void interfaceTouch(float x, float y) {
        cocos2d::Touch touch;
        // setTouchInfo takes window coordinates, so the GL point is converted first.
        const cocos2d::Vec2 w = touches_.windowPointFor(cocos2d::Vec2(x, y));
        touch.setTouchInfo(0, w.x, w.y);
        std::vector<cocos2d::Touch*> list{&touch};
        // The record points at a local list and a local touch, so it is good only during the
        // sendMsg call.
        TouchsEventData record(&list, nullptr);
        TMessage::getInstance()->sendMsg(301, &record);
    }
    cocos2d::Node* plus_ = nullptr;
};

TEST_F(StrengthPlus, TheAreaBesideThePlusOpensIt) {
    const struct {
        float dx, dy;
        // The cases stand on either side of an edge: to the right 41 opens and 42 does not, to the
        // left 120 opens and 121 does not. Upwards 60 still opens, downwards 61 does not.
        bool opens;
    } cases[] = {{41, 0, true}, {42, 0, false}, {-120, 0, true}, {-121, 0, false}, {0, 60, true}, {0, -61, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        ASSERT_NE(kept(), nullptr) << "the city keeps the prompt";
        // Hidden again before each touch, or a prompt opened by the last case would pass for one
        // opened by this touch.
        kept()->setVisible(false);
        interfaceTouch(700 + c.dx, 500 + c.dy);
        EXPECT_EQ(kept()->isVisiable(), c.opens);
    }
}

TEST_F(StrengthPlus, FullStaminaOrAPotionKeepsItClosed) {
    setAttr(fightNS::ATTR_POWER, 999);
    interfaceTouch(700, 500);
    EXPECT_FALSE(kept()->isVisiable());
    EXPECT_EQ(noticeText(), "Stamina is full");
    // Stamina goes back below 999, so that the potion alone can keep the prompt closed in the
    // second half.
    setAttr(fightNS::ATTR_POWER, 100);
    setPotions(1);
    interfaceTouch(700, 500);
    EXPECT_FALSE(kept()->isVisiable()) << "the potions come first";
}

}  // namespace
