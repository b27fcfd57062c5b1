// The VIP and recharge screen (town 43): the VIP header and its bar, the cards of the client's
// recharge channel with their bonuses, tips and badges, the card touches and what a card opens,
// the refreshes, the closing prompts and what closing releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "VipFixture.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/ScrollView.h"
#include "game/MercenaryManager.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryObtainEffectMVC.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::VIPUIMediator;

// One row of the recharge table cut down to what the tests vary: sort decides the slot, kind marks
// a month card (1) or a once-only card (2), and first and repeat are the bonus before and after
// the card was bought.
struct Card {
    int id, channel, sort, kind, doubled, first, repeat;
    const char* title;
};

// Expands a Card into a full table row. The amount follows from the id, so card 15 gets 150 and
// its price reads "150 yuan". Both string copies stop one byte short of the field, leaving the
// last byte as tableRow made it.
tagVIPRechargeSet cardRow(const Card& c) {
    tagVIPRechargeSet r = tableRow<tagVIPRechargeSet>(c.id);
    std::strncpy(r.productCode, c.title, sizeof r.productCode - 1);
    r.diamonds = 10 * c.id;
    r.platform = c.channel;
    r.sortValue = c.sort;
    r.cardKind = c.kind;
    r.doubleFlag = c.doubled;
    r.firstBonus = c.first;
    r.repeatBonus = c.repeat;
    std::strncpy(r.icon, "vip_c2.png", sizeof r.icon - 1);
    return r;
}

// Channel 0 in sort order: 11 (month card), 12 (once-only), 16, then 15, which took sort 9 from
// the earlier 13; 14 is of channel 1.
const Card kCards[] = {{11, 0, 5, 1, 0, 300, 300, "month"}, {12, 0, 7, 2, 0, 980, 0, "once"},
                       {13, 0, 9, 0, 1, 60, 6, "small"},    {14, 1, 6, 0, 1, 70, 7, "other"},
                       {15, 0, 9, 0, 1, 300, 0, "middle"},  {16, 0, 8, 0, 1, 100, 10, "large"}};

class VipCards : public VipScreenTest {
protected:
    // The rows and the channel are set before a test opens the screen, and a test wanting other
    // rows or another channel replaces them before its own openVip. The early return is needed
    // because a fatal failure in the base SetUp does not stop this one by itself.
    void SetUp() override {
        VipScreenTest::SetUp();
        if (HasFatalFailure()) return;
        std::vector<tagVIPRechargeSet> rows;
        for (const Card& c : kCards) rows.push_back(cardRow(c));
        setRows(fightNS::GameConfigData::getInstance()->m_VIPRechargeSet, rows);
        tool_->m_rechargeKind = 0;
    }
    static uint32_t now() { return static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec()); }
    // Slot nodes are named by a format and an index from 0, so "icon%d" with 3 is the fourth
    // card's icon.
    static cocos2d::Node* slot(VIPUIMediator* vip, const char* format, int i) { return vip->slotNode(format, i); }
    static std::string slotText(VIPUIMediator* vip, const char* format, int i) { return labelText(slot(vip, format, i)); }
    // A touch on a card's centre, moved by the offsets in turn, released at the last.
    void touchCard(VIPUIMediator* vip, int i, std::vector<float> moves) {
        const cocos2d::Vec2 at = worldOf(slot(vip, "btnCard%d", i));
        began(at.x, at.y);
        // Each offset counts from the card's centre, not from the point before: {60, 10} goes out
        // to 60 and comes back to 10, where it is released. An empty list presses and releases on
        // the centre.
        float dx = 0;
        for (float m : moves) {
            dx = m;
            moved(at.x + dx, at.y);
        }
        ended(at.x + dx, at.y);
        frame();
    }
    // Asking with false finds screen 42 only if it already exists, so a null result means that no
    // prompt is open and the look itself opens none.
    fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
};

// One header state: the player's level and experience, then the texts and the bar width expected
// from them.
struct HeaderCase {
    const char* name;
    int vip, exp;
    const char* needed;  // "" when hidden
    float bar;           // 0: hidden
    const char* current;
    const char* total;
};

class VipHeader : public VipScreenTest, public ::testing::WithParamInterface<HeaderCase> {};

// The level and the experience are set separately, and both before openVip, because the header is
// read right after opening with no further answer sent. The amount needed is the next level's
// requirement less the experience; the two numbers by the bar count from the current level's
// requirement.
TEST_P(VipHeader, ShowsTheExperienceStillNeededAndTheBar) {
    const HeaderCase& c = GetParam();
    setAttr(fightNS::ATTR_VIP_LEVEL, c.vip);
    HoldingsWorld w = server_.holdings().world();
    w.vipScore = static_cast<uint32_t>(c.exp);
    server_.holdings().setWorld(w);
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(text(vip, "curVIPlevel"), std::to_string(c.vip));
    // An empty expected text stands for a hidden amount, so its first character decides whether
    // the amount and the label after it must show.
    EXPECT_EQ(shown(vip->node("txtDiamond")), *c.needed != 0);
    EXPECT_EQ(shown(vip->node("label1")), *c.needed != 0);
    if (*c.needed) {
        EXPECT_EQ(text(vip, "txtDiamond"), c.needed);
    }
    EXPECT_EQ(shown(vip->node("iconLoading")), c.bar > 0);
    if (c.bar > 0) {
        EXPECT_FLOAT_EQ(vip->node("iconLoading")->getContentSize().width, c.bar);
    }
    EXPECT_EQ(text(vip, "txtExp1"), c.current);
    EXPECT_EQ(text(vip, "txtExp2"), c.total);
}

// The full bar is 200 wide. At VIP 2 with 450, level 3 needs 600: 150 are missing, and 450 - 300 =
// 150 of the 300 between the levels fill half, 100. At VIP 1 with 400 the amount goes negative,
// 300 - 400, and 300 of 200 is held at the full 200. Level 10 has no next level, so the amount and
// the bar are hidden and both numbers are 0.
INSTANTIATE_TEST_SUITE_P(Levels, VipHeader, ::testing::Values(
    HeaderCase{"vip0", 0, 40, "60 yuan", 80.0f, "40", "100"},
    HeaderCase{"vip2", 2, 450, "150 yuan", 100.0f, "150", "300"},
    HeaderCase{"pastTheNext", 1, 400, "-100 yuan", 200.0f, "300", "200"},
    HeaderCase{"top", 10, 25000, "", 0.0f, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sentence is made of four nodes, each starting where the one before ends, so a wider amount
// pushes all the rest along. With 40 of the 100 for level 1, the level named at the end is 1.
TEST_F(VipScreenTest, TheSentenceRunsOnFromTheAmountNeeded) {
    HoldingsWorld w = server_.holdings().world();
    w.vipScore = 40;
    server_.holdings().setWorld(w);
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    cocos2d::Node* amount = vip->node("txtDiamond");
    cocos2d::Node* label1 = vip->node("label1");
    cocos2d::Node* label2 = vip->node("label2");
    EXPECT_FLOAT_EQ(label1->getPositionX(), amount->getPositionX() + amount->getContentSize().width);
    EXPECT_FLOAT_EQ(label2->getPositionX(), label1->getPositionX() + label1->getContentSize().width);
    EXPECT_FLOAT_EQ(vip->node("txtNextVIPLv")->getPositionX(), label2->getPositionX() + label2->getContentSize().width);
    EXPECT_EQ(text(vip, "txtNextVIPLv"), "1");
}

TEST_F(VipCards, OnlyTheChannelsRowsInSortOrderTheLaterWinningATie) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    flags(now() + 10 * 86400, {});
    // Slots beyond the last card report id 0 and must hide their icon and title.
    const std::vector<int> ids = {11, 12, 16, 15, 0, 0, 0, 0, 0};
    for (int i = 0; i < VIPUIMediator::kSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vip->getCardId(i), ids[i]);
        EXPECT_EQ(shown(slot(vip, "icon%d", i)), ids[i] != 0);
        EXPECT_EQ(shown(slot(vip, "txtTitle%d", i)), ids[i] != 0);
    }
    EXPECT_EQ(slotText(vip, "txtTitle%d", 3), "middle");
    EXPECT_EQ(slotText(vip, "txtPrice%d", 3), "150 yuan");
    // Card 15 has not been bought, so its first bonus of 300 is shown and not its repeat bonus of
    // 0.
    EXPECT_EQ(slotText(vip, "txtDiamond%d", 3), "300");
    EXPECT_TRUE(shown(slot(vip, "shuangbei%d", 3)));  // doubled, never bought
    // The recommend badge goes with the kind: the month card and the once-only card in slots 0 and
    // 1 carry it, the plain card 16 in slot 2 does not.
    EXPECT_TRUE(shown(slot(vip, "recommend%d", 0)));
    EXPECT_TRUE(shown(slot(vip, "recommend%d", 1)));
    EXPECT_FALSE(shown(slot(vip, "recommend%d", 2)));
}

TEST_F(VipCards, ABoughtCardShowsItsRepeatBonusAndNoDoubleBadge) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    // By the sort order slot 1 holds card 12, slot 2 card 16 and slot 3 card 15, so these three
    // ids cover a once-only card, a repeat bonus of 10 and a repeat bonus of 0.
    flags(now() + 10 * 86400, {12, 16, 15});
    EXPECT_EQ(slotText(vip, "txtDiamond%d", 2), "10");
    EXPECT_TRUE(shown(slot(vip, "txtZS%d", 2)));
    EXPECT_FALSE(shown(slot(vip, "shuangbei%d", 2)));
    EXPECT_FALSE(shown(slot(vip, "txtTip%d", 2)));
    // A repeat bonus of 0 hides the bonus line.
    for (const char* f : {"txtZ%d", "txtDiamond%d", "txtZS%d", "shuangbei%d"}) EXPECT_FALSE(shown(slot(vip, f, 3))) << f;
    // The once-only card says it was bought, in green.
    EXPECT_EQ(slotText(vip, "txtTip%d", 1), "bought");
    EXPECT_EQ(slot(vip, "txtTip%d", 1)->getColor(), cocos2d::Color3B(0, 233, 0));
    cocos2d::Node* amount = slot(vip, "txtDiamond%d", 2);
    // The unit stands 2 to the right of the amount's end, so it has to be placed again whenever
    // the amount's text changes width.
    EXPECT_FLOAT_EQ(slot(vip, "txtZS%d", 2)->getPositionX(), amount->getPositionX() + amount->getContentSize().width + 2);
    // The next answer forgets the bought cards it does not list.
    flags(now() + 10 * 86400, {});
    EXPECT_EQ(slotText(vip, "txtDiamond%d", 2), "100");
    EXPECT_TRUE(shown(slot(vip, "shuangbei%d", 2)));
}

// Days are rounded up: 86400 seconds left are 1 day, 86401 are 2, and a single second still counts
// as 1. At 0 or below the card has ended, the day count is 0 and the tip changes to "no card" but
// stays visible.
TEST_F(VipCards, TheMonthCardCountsAStartedDayAndEndsAtItsDeadline) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    const struct {
        int64_t left;
        const char* tip;
        int days;
    } cases[] = {{1, "1 days left", 1}, {86400, "1 days left", 1}, {86401, "2 days left", 2}, {0, "no card", 0}, {-5, "no card", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // The sum is made in signed 64 bits so that -5 gives a deadline five seconds ago. The
        // clock is read anew for each case because 1 and 86401 lie just one second past a day
        // boundary.
        flags(static_cast<uint32_t>(static_cast<int64_t>(now()) + c.left), {});
        EXPECT_EQ(slotText(vip, "txtTip%d", 0), c.tip);
        EXPECT_EQ(vip->getMonthDaysLeft(), c.days);
        EXPECT_TRUE(shown(slot(vip, "txtTip%d", 0)));
        if (c.days > 0) {
            EXPECT_EQ(slot(vip, "txtTip%d", 0)->getColor(), cocos2d::Color3B(0, 233, 0));
        }
    }
}

TEST_F(VipCards, AFailedFlagAnswerForgetsTheBoughtCardsAndRedrawsNothing) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    flags(now() + 10 * 86400, {16});
    ASSERT_TRUE(vip->isBought(16));
    // The result 5 marks the answer as failed. Its deadline of now would turn the month card's tip
    // into "no card" if the cards were redrawn, so the unchanged "10 days left" below proves that
    // they were not.
    flags(now(), {}, 0, 0, 5);
    EXPECT_FALSE(vip->isBought(16));
    EXPECT_EQ(slotText(vip, "txtDiamond%d", 2), "10");  // as drawn before
    EXPECT_EQ(slotText(vip, "txtTip%d", 0), "10 days left");
}

// The rows run from sort 50 down to 39, the reverse of the order on screen, so the test fails if
// the list is cut at nine before it is sorted.
TEST_F(VipCards, MoreThanNineSortValuesShowTheFirstNine) {
    std::vector<tagVIPRechargeSet> rows;
    for (int k = 0; k < 12; ++k) rows.push_back(cardRow({100 + k, 0, 50 - k, 0, 0, 10, 1, "bulk"}));
    setRows(fightNS::GameConfigData::getInstance()->m_VIPRechargeSet, rows);
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    flags(now(), {});
    // Sort values 39 to 50 belong to ids 111 down to 100: the nine lowest are 111 to 103.
    for (int i = 0; i < VIPUIMediator::kSlots; ++i) EXPECT_EQ(vip->getCardId(i), 111 - i) << i;
}

TEST_F(VipCards, NoRowOfTheChannelShowsNoCardAndTheHeaderStillWorks) {
    // No row has channel 7, so every slot stays empty while the header, which does not depend on
    // the cards, still shows 100 - 40 = 60.
    tool_->m_rechargeKind = 7;
    HoldingsWorld w = server_.holdings().world();
    w.vipScore = 40;
    server_.holdings().setWorld(w);
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    flags(now(), {});
    for (int i = 0; i < VIPUIMediator::kSlots; ++i) EXPECT_FALSE(shown(slot(vip, "icon%d", i))) << i;
    EXPECT_EQ(text(vip, "txtDiamond"), "60 yuan");
    // The channel lives in the shared tool object and would carry over into later tests; the
    // fixture's TearDown resets it as well, for when an assertion ends the test early.
    tool_->m_rechargeKind = 0;
}

TEST_F(VipScreenTest, TheViewLevelStopsAtTenAndTheViewTypesOneAndTwoAreAlike) {
    VIPUIMediator* vip = openVip(1);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
    // Level 10 is the last one in the table, so a higher view level is held there.
    vip->setViewLevel(15);
    EXPECT_EQ(vip->getViewLevel(), 10);
    vip->setViewType(2);
    vip->setVisible(true);
    EXPECT_EQ(townVipShows(), "recharge");
    EXPECT_TRUE(shown(vip->node("btnVip")));
    EXPECT_TRUE(shown(vip->node("gray_di")));
    // Registering on another node starts over.
    cocos2d::Node* other = cocos2d::Node::create();
    scene_->addChild(other);
    // Registering resets the view level and the view type to 0, which is why openVip registers
    // first and sets them afterwards.
    vip->registerTarget(other);
    EXPECT_EQ(vip->getViewLevel(), 0);
    EXPECT_EQ(vip->getViewType(), 0);
}

// View type 0 is the privileges view. The level asked for, 4, differs from the player's own level
// 2, so the test can tell which of the two is shown.
TEST_F(VipScreenTest, ThePrivilegesViewOpensOnTheViewLevelAndKeepsItsLevel) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 2);
    VIPUIMediator* vip = openVip(0, 4);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "privileges");
    EXPECT_EQ(townVipLevelShown(), 4);
    EXPECT_FALSE(shown(vip->node("btnVip")));
    EXPECT_FALSE(shown(vip->node("rechargeScrollView")));
    EXPECT_EQ(privilegesView()->getView()->getParent(), vip->node("vipNode"));
    // To the recharge view and back by the tab: the level shown stays.
    press(vip->getView(), "onPlus01Click");
    EXPECT_EQ(townVipShows(), "recharge");
    press(vip->getView(), "onVipClick");
    EXPECT_EQ(townVipShows(), "privileges");
    EXPECT_EQ(townVipLevelShown(), 4);
}

TEST_F(VipScreenTest, RefreshesOnARechargeOnVipNewsAndOnThePurse) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(text(vip, "curVIPlevel"), "0");
    // Changing the attribute redraws nothing by itself. The level is raised before the failed
    // answer, so a header still showing 0 proves that a failed 187 is ignored, and the same
    // message with result 0 then brings it to 1.
    setAttr(fightNS::ATTR_VIP_LEVEL, 1);
    CommonAnswer failed;
    failed.set_result(3);
    ServerTool::getInstance()->sendMsg(187, &failed);
    EXPECT_EQ(text(vip, "curVIPlevel"), "0");
    CommonAnswer ok;
    ok.set_result(0);
    ServerTool::getInstance()->sendMsg(187, &ok);
    EXPECT_EQ(text(vip, "curVIPlevel"), "1");
    setAttr(fightNS::ATTR_VIP_LEVEL, 2);
    TMessage::getInstance()->sendMsg(358);
    EXPECT_EQ(text(vip, "curVIPlevel"), "2");
    setAttr(fightNS::ATTR_DIAMOND, 1234567);
    setAttr(fightNS::ATTR_GOLD, 1000);
    // Message 900 refreshes the purse, whose numbers are grouped in thousands.
    TMessage::getInstance()->sendMsg(900);
    EXPECT_EQ(text(vip, "diamondNum"), "1,234,567");
    EXPECT_EQ(text(vip, "goldNum"), "1,000");
}

TEST_F(VipScreenTest, AnObtainedThingsEffectGoesToTheRevealOnThisScreensTarget) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    fightNS::_ObtainEffectMsg obtained;
    obtained.id = 40002;
    obtained.name = "guard";
    TMessage::getInstance()->sendMsg(356, &obtained);
    // Screen 89 is looked up without being created, so finding it shows that message 356 opened
    // it. Its target must be the node the VIP screen was registered on.
    auto* reveal = dynamic_cast<fightNS::MercenaryObtainEffectMediator*>(townScreens()->getMediator(89, false));
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->getTarget(), parent_);
    auto* shows = dynamic_cast<fightNS::MercenaryObtainEffectControllor*>(reveal->getControler());
    ASSERT_NE(shows, nullptr);
    EXPECT_EQ(shows->shown().id, 40002);
    EXPECT_EQ(shows->shown().name, "guard");
}

TEST_F(VipCards, AFingerMovedAwayDisarmsTheCardAndBackWithinArmsItAgain) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    // Five days left is within the time for renewing, so a missing dialog after the first touch
    // can only come from the finger having moved away.
    flags(now() + 5 * 86400, {});
    touchCard(vip, 0, {60});
    EXPECT_EQ(dialog(), nullptr);
    touchCard(vip, 0, {60, 10});
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(labelText(dialog()->getView()->getRegisterNodeByName("desc")), "pay?");
    auto* controls = dynamic_cast<fightNS::VIPUIControler*>(vip->getControler());
    ASSERT_NE(controls, nullptr);
    // The controller keeps the id of the card, 11, and not its slot, 0.
    EXPECT_EQ(controls->getSelectedCard(), 11);
    // Its buttons only close it: no payment starts.
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(vip->isVisiable());
}

TEST_F(VipCards, TheMonthCardRenewsFromFiveDaysLeftAndTheOnceOnlyCardOnce) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    // Six days are one too many for renewing the month card, and card 12 is already bought, so
    // both touches end in a notice instead of the dialog. The plain card in slot 2 is under
    // neither rule and opens it.
    flags(now() + 6 * 86400, {12});
    touchCard(vip, 0, {});
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(towntest::notice(), "renew in 6 days");
    touchCard(vip, 1, {});
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(towntest::notice(), "once only");
    touchCard(vip, 2, {});
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCancelClick");
    EXPECT_EQ(dialog(), nullptr);
}

// Kinds of the closing prompt by the gifts taken by a VIP 2 player (bit v - 1 for level v).
struct CloseCase {
    // The name goes into the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    uint32_t freeBits, giftBits;
    const char* prompt;  // null: closes at once
    const char* button;
    int level;  // the level "go" shows
};

class VipClosing : public VipScreenTest, public ::testing::WithParamInterface<CloseCase> {};

// Closing looks for a free gift not yet claimed, then for a VIP gift not yet bought, and closes at
// once if there is neither. The prompt's first button leads to the privileges view at the level of
// that gift, the other one closes everything.
TEST_P(VipClosing, AnUntakenGiftIsOfferedFirst) {
    const CloseCase& c = GetParam();
    setAttr(fightNS::ATTR_VIP_LEVEL, 2);
    // The VIP tip stands first, as when its button opened the VIP screen over it.
    townScreens()->getMediator(140, true)->registerTarget(parent_);
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    flags(0, {}, c.freeBits, c.giftBits);
    const cocos2d::Vec2 close = worldOf(vip->node("close"));
    tap(close.x - 60, close.y - 40);  // near the close box's corner
    auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    if (c.prompt == nullptr) {
        EXPECT_EQ(box, nullptr);
        // Closing the VIP screen also releases the privileges view (44) and the VIP tip (140) that
        // stood before it.
        for (unsigned id : {43u, 44u, 140u}) EXPECT_EQ(townScreens()->getMediator(id, false), nullptr) << id;
        return;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(labelText(box->getView()->getRegisterNodeByName("label")), c.prompt);
    EXPECT_TRUE(shown(box->getView()->getRegisterNodeByName(c.button)));
    press(box->getView(), "onBuyClicik");
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
    EXPECT_EQ(townVipShows(), "privileges");
    EXPECT_EQ(townVipLevelShown(), c.level);
    // Closing again once the prompt has gone, its other button closes everything.
    frames(30);
    tap(close.x, close.y);
    // The flags have not changed, so the same gift is still untaken and the second close must
    // bring the prompt up again.
    box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(box, nullptr);
    press(box->getView(), "onNextClicik");
    for (unsigned id : {43u, 44u, 140u, 42u}) EXPECT_EQ(townScreens()->getMediator(id, false), nullptr) << id;
}

// Free bits 0x1 hold level 1 only, so level 2 is offered, and the claim comes first although no
// VIP gift was bought either. With free bits 0x3 both are claimed, and gift bits 0x2 hold level 2
// only, so level 1 is offered. With 0x3 in both nothing is left to offer.
INSTANTIATE_TEST_SUITE_P(Gifts, VipClosing, ::testing::Values(
    CloseCase{"freeGiftUnclaimed", 0x1, 0x0, "claim gift", "getNow", 2},
    CloseCase{"vipGiftUnbought", 0x3, 0x2, "buy gift", "buy", 1},
    CloseCase{"allTaken", 0x3, 0x3, nullptr, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VipScreenTest, ATouchDownOnCloseReleasedElsewhereClosesNothing) {
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    flags(0, {}, 0, 0);
    const cocos2d::Vec2 close = worldOf(vip->node("close"));
    began(close.x, close.y);
    // The button grows while it is held and must return to its size even if the release is
    // elsewhere and does not count.
    EXPECT_FLOAT_EQ(vip->node("close")->getScale(), 1.1f);
    ended(close.x - 200, close.y - 200);
    EXPECT_FLOAT_EQ(vip->node("close")->getScale(), 1.0f);
    // A close that counted would either release screen 43 or put up prompt 42, so both are
    // checked.
    EXPECT_NE(townScreens()->getMediator(43, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
}

// This runs on VipScreenTest and not on VipCards, so the rows come from the data file alone.
// loadData returns 0 on success.
TEST_F(VipScreenTest, TheSampleDataHoldsSixCardsOfTheDefaultChannel) {
    ResMapTempete<tagVIPRechargeSet> sample;
    ASSERT_EQ(sample.loadData("excelData/VIPRechargeSet.bin"), 0);
    const tagVIPRechargeSet* rows = sample.getData();
    setRows(fightNS::GameConfigData::getInstance()->m_VIPRechargeSet,
            std::vector<tagVIPRechargeSet>(rows, rows + sample.getCount()));
    tool_->m_rechargeKind = 2;  // what a configuration naming no channel gives
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    flags(0, {});
    const std::vector<int> ids = {901, 902, 903, 904, 905, 906, 0, 0, 0};
    for (int i = 0; i < VIPUIMediator::kSlots; ++i) EXPECT_EQ(vip->getCardId(i), ids[i]) << i;
    EXPECT_EQ(labelText(vip->slotNode("txtTitle%d", 0)), "月卡");
    EXPECT_EQ(labelText(vip->slotNode("txtPrice%d", 0)), "25 yuan");  // the price the month-card panel shows too
    tool_->m_rechargeKind = 0;
}

// The sample layout drawn: the cards of the sample rows in their own colour, the bar's fill.
TEST_F(VipCards, TheRechargeViewIsDrawn) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    HoldingsWorld w = server_.holdings().world();
    // 50 of the 100 for level 1 fill 100 of the bar's 200, so the point 20 from its start lies in
    // the fill and the point at 150 on the bare track.
    w.vipScore = 50;
    server_.holdings().setWorld(w);
    VIPUIMediator* vip = openVip(2);
    ASSERT_NE(vip, nullptr);
    flags(now() + 3 * 86400, {});
    frames(30);
    ASSERT_TRUE(render());
    savePicture("vip_recharge_view");
    const cocos2d::Vec2 card = worldOf(slot(vip, "btnCard%d", 0));
    // The point is taken 120 right of and 60 below the card's centre, and must show the card's
    // background colour.
    EXPECT_TRUE(near(pixel(static_cast<int>(card.x) + 120, static_cast<int>(card.y) - 60), 120, 70, 20));
    // Half the bar is filled: its fill colour near its start, its track at three quarters.
    cocos2d::Node* bar = vip->node("iconLoading");
    const cocos2d::Vec2 start = worldOf(bar);
    EXPECT_TRUE(near(pixel(static_cast<int>(start.x) + 20, static_cast<int>(start.y)), 250, 200, 0));
    EXPECT_TRUE(near(pixel(static_cast<int>(start.x) + 150, static_cast<int>(start.y)), 20, 20, 20));
}

}  // namespace
