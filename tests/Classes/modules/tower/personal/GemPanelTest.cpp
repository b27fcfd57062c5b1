/*
 * Opens the gem panel over a hole table made for the test and the server's hole list, then
 * compares the drawn holes, totals and red dots, or touches a hole and follows the dialogs to the
 * requests they send. The table has to be in place before the panel opens, since the panel draws
 * from both it and the server's list. Table rows number positions and holes from 1 while the
 * server's lists number them from 0, so server position 5 uses the rows of table position 6.
 * Requests are counted before a press, so that later waits see only what that press caused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "JewelryHoleActiveRequest.pb.h"
#include "GemFixture.h"
#include "PropBuyRequest.pb.h"
#include "game/HeldRequests.h"
#include "PropUseAnswer.pb.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUILayer.h"
#include "inc/ResJewelryMapTempete.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/personal/personalEquip/GemUiMediator.h"
#include "support/HolderRows.h"

using fightNS::GemUiMediator;

namespace {

// ---- the holes as drawn

struct HoleCase {
    // Becomes the end of the test's name, so it has to be unique and may hold only letters, digits
    // and underscores.
    const char* name;
    // The quality the server reports, 0 for a hole not opened, and the highest quality that has a
    // row; where the two are equal there is no next row to raise to.
    int quality, top;
    // Both are compared with the role's level of 30.
    unsigned activateAt, upAt;
    // Which parts of the hole are expected to be visible; lv stands for the level label and the
    // picture beside it.
    bool gembg, arrow, plus, lv, baoshi, light;
};

class GemHoleStates : public GemPanel, public ::testing::WithParamInterface<HoleCase> {};

// The role is at level 30.
TEST_P(GemHoleStates, FollowQualityLevelAndTop) {
    const HoleCase& c = GetParam();
    std::vector<tagJewelrySlotSet> rows;
    // The required level of 1 keeps the position unlocked, so that only the activation and upgrade
    // levels decide what is drawn.
    for (int q = 0; q <= c.top; ++q) rows.push_back(holeRow({1, 1, q, 1, c.activateAt, c.upAt, 3, 100, 2, 200, {}}));
    tableOf(rows);
    // The bag holds no dust here, yet the arrow and the plus are expected in some cases: both
    // follow the level alone, and only the red dot looks at what can be paid.
    GemUiMediator* p = openWith({{0, {0}, {static_cast<uint32_t>(c.quality)}, {0}}}, 0);
    ASSERT_NE(p, nullptr);
    const fightNS::GemSlotItem& h = p->hole(0);
    EXPECT_TRUE(shown(h.root));
    EXPECT_FALSE(shown(p->hole(1).root)) << "one hole in the table";
    EXPECT_EQ(shown(h.gembg), c.gembg);
    EXPECT_EQ(shown(h.arrow), c.arrow);
    EXPECT_EQ(shown(h.plus), c.plus);
    EXPECT_EQ(shown(h.lv), c.lv);
    EXPECT_EQ(shown(h.lvPic), c.lv);
    // The circle and grey frame mark any unopened hole, whether or not the role's level is high
    // enough to open it.
    EXPECT_EQ(shown(h.circle), c.quality == 0);
    EXPECT_EQ(shown(h.greyFrame), c.quality == 0);
    EXPECT_EQ(shown(h.baoshi), c.baoshi);
    EXPECT_EQ(shown(h.light), c.light);
    if (c.baoshi) {
        EXPECT_EQ(frameOf(h.baoshi), "gem_stone_" + std::to_string(c.quality) + ".png");
    }
    if (c.light) {
        EXPECT_EQ(frameOf(h.light), "gem_light_" + std::to_string(c.quality) + ".png");
    }
    if (c.quality == 0) {
        // The text is compared even where the label is hidden: closedLevelEqual expects "30" on a
        // label that is not shown.
        EXPECT_EQ(text(h.lv), std::to_string(c.activateAt));
    }
}

// The levels sit on either side of the limit: an upgrade level of 30 shows the arrow and 31 does
// not, an activation level of 30 shows the plus and 31 shows the level instead. openedAtTop needs
// only level 1, so its missing arrow can come only from the lack of a row for quality 4.
INSTANTIATE_TEST_SUITE_P(Holes, GemHoleStates, ::testing::Values(
    HoleCase{"openedBelowTopLevelReached", 1, 3, 1, 30, true, true, false, false, true, true},
    HoleCase{"openedBelowTopLevelShort", 2, 3, 1, 31, true, false, false, false, true, true},
    HoleCase{"openedAtTop", 3, 3, 1, 1, true, false, false, false, true, true},
    HoleCase{"closedLevelShort", 0, 3, 31, 1, false, false, false, true, false, false},
    HoleCase{"closedLevelEqual", 0, 3, 30, 1, false, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Selecting a locked position moves the selection but leaves the hole widgets as they were, so the
// test needs an opened hole drawn first to tell old drawing from new.
TEST_F(GemPanel, ALockedPositionShowsItsCoverAndLevelAndKeepsTheHolesShownBefore) {
    std::vector<tagJewelrySlotSet> rows = ladder(1, 1, 3);
    for (tagJewelrySlotSet r : ladder(6, 1, 3)) {
        r.openLevel = 60;
        rows.push_back(r);
    }
    tableOf(rows);
    // Position 0 has a hole of quality 2, which shows its background; position 5 has an unopened
    // one, which would hide it if it were drawn.
    GemUiMediator* p = openWith({{0, {0}, {2}, {0}}, {5, {0}, {0}, {0}}}, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(shown(p->position(5).cover));
    EXPECT_EQ(text(p->position(5).level), "opens at 60");
    EXPECT_FALSE(shown(p->position(0).cover));
    ASSERT_TRUE(shown(p->hole(0).gembg));
    p->onSelectJewerly(5);
    EXPECT_EQ(p->selectedPosition(), 5);
    EXPECT_TRUE(shown(p->hole(0).gembg)) << "the locked position's closed hole is not drawn";
    // The locked position's hole needs only level 1 to open, so a redraw at level 30 would have
    // shown the plus.
    EXPECT_FALSE(shown(p->hole(0).plus));
}

TEST_F(GemPanel, TotalsSumEveryHoleOfEveryPositionInAscendingIdsNineLinesAtMost) {
    // Position 1: quality 0 still counts; only three bonuses of a row; position 2 adds to id 1.
    tableOf({holeRow({1, 1, 0, 1, 1, 1, 3, 100, 2, 200, {{12, 1}, {11, 2}}}),
             holeRow({1, 2, 1, 1, 1, 1, 3, 100, 2, 200, {{1, 5}, {2, 6}, {3, 7}, {4, 99}}}),
             holeRow({2, 1, 1, 1, 1, 1, 3, 100, 2, 200, {{1, 10}, {5, 1}, {6, 1}}}),
             holeRow({3, 1, 1, 1, 1, 1, 3, 100, 2, 200, {{7, 1}, {8, 1}, {9, 1}}}),
             holeRow({4, 1, 1, 1, 1, 1, 3, 100, 2, 200, {{10, 3}}})});
    // Each quality picks the row that counts: hole 1 of position 0 at quality 1 uses the row for
    // position 1, slot 2. That row's fourth bonus, 99 for id 4, is dropped, which is why A4 is
    // missing from the lines. Id 1 adds up to 5 + 10 = 15.
    GemUiMediator* p = openWith({{0, {0, 1}, {0, 1}, {0, 0}}, {1, {0}, {1}, {0}}, {2, {0}, {1}, {0}}, {3, {0}, {1}, {0}}}, 0);
    ASSERT_NE(p, nullptr);
    // ids 1 (15), 2, 3, 5 to 12: eleven totals, the nine smallest ids shown.
    const std::vector<std::pair<std::string, std::string>> lines = {{"A1", "15"}, {"A2", "6"}, {"A3", "7"},
                                                                    {"A5", "1"},  {"A6", "1"}, {"A7", "1"},
                                                                    {"A8", "1"},  {"A9", "1"}, {"A10", "3"}};
    // The labels are numbered from 1, so k = 0 reads shuxing1. Nine lines end at A10, and the
    // totals for ids 11 and 12 from the unopened hole have no line left.
    for (int k = 0; k < 9; ++k) {
        char name[48], value[48];
        std::snprintf(name, sizeof(name), "shuxing%d", k + 1);
        std::snprintf(value, sizeof(value), "shuxingNum%d", k + 1);
        EXPECT_EQ(text(p->node(name)), lines[k].first) << k;
        EXPECT_EQ(text(p->node(value)), lines[k].second) << k;
    }
}

struct RedCase {
    const char* name;
    int quality;
    // What the role holds when the panel opens, set against the price of opening for quality 0 and
    // of raising above it.
    int gold, dust;
    bool red;
};

class GemRedDots : public GemPanel, public ::testing::WithParamInterface<RedCase> {};

// Opening costs 3 dust and 100 gold from level 30, raising 2 dust and 200 gold from level 30.
TEST_P(GemRedDots, ShowWhereAHoleCanBeOpenedOrRaisedNow) {
    const RedCase& c = GetParam();
    std::vector<tagJewelrySlotSet> rows;
    for (int q = 0; q <= 2; ++q) rows.push_back(holeRow({1, 1, q, 1, 30, 30, 3, 100, 2, 200, {}}));
    tableOf(rows);
    // Set before the panel opens so that the first drawing of the dots already counts this gold.
    setAttr(fightNS::ATTR_GOLD, c.gold);
    GemUiMediator* p = openWith({{0, {0}, {static_cast<uint32_t>(c.quality)}, {0}}}, static_cast<uint32_t>(c.dust));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shown(p->position(0).red), c.red);
    // Position 1 has no row in this table and no holes from the server, so it has no reason to
    // show a dot.
    EXPECT_FALSE(shown(p->position(1).red));
}

// The short cases miss the price by a single unit, while the exact ones hold just enough. atTop
// has far more than any price here, so only the missing row for quality 3 keeps its dot off.
INSTANTIATE_TEST_SUITE_P(Dots, GemRedDots, ::testing::Values(
    RedCase{"openExactly", 0, 100, 3, true},
    RedCase{"openGoldShort", 0, 99, 3, false},
    RedCase{"openDustShort", 0, 100, 2, false},
    RedCase{"raiseExactly", 1, 200, 2, true},
    RedCase{"raiseGoldShort", 1, 199, 2, false},
    RedCase{"atTop", 2, 1000, 9, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- opening a hole

TEST_F(GemPanel, ConfirmingWithTheDustHeldSendsTheHoleNumberAndClosesTheDialog) {
    GemUiMediator* p = openOnUnopenedSecond(3);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shown(p->hole(1).plus));
    touchHole(p, 1);
    fightNS::CommonTipsWindowMediator* d = dialog();
    ASSERT_NE(d, nullptr) << "no activation dialog";
    EXPECT_EQ(text(d, "name"), "Hole");
    EXPECT_EQ(text(d, "levelNum"), "1");
    EXPECT_EQ(text(d, "coin_num"), "x100");
    EXPECT_EQ(text(d, "label3"), "Dust");
    EXPECT_EQ(text(d, "itemNum"), "x3");
    // Opening the panel has already asked for lists and bags; these counts separate those requests
    // from the ones the answer brings.
    const size_t lists = sentCount(619), bags = bagRequestsFrom(0).size();
    press(d->getView(), "onCertainClick");
    const auto sent = sentAt<JewelryHoleActiveRequest>(621, 0);
    EXPECT_EQ(sent.id(), 0u);
    EXPECT_EQ(sent.pos(), 2u) << "the hole's number, not its place in the list";
    EXPECT_EQ(dialog(), nullptr);
    // The answer asks for the holes and the item bag again; the hole is then drawn open.
    ASSERT_TRUE(pump([&] { return sentCount(619) > lists && bagRequestsFrom(bags).size() >= 1; }));
    // Bag 1 is the item bag, which has to be read again because opening the hole used up dust.
    EXPECT_EQ(bagRequestsFrom(bags).front(), 1u);
    ASSERT_TRUE(pump([&] { return shown(p->hole(1).gembg); })) << "hole not redrawn";
    EXPECT_FALSE(shown(p->hole(1).plus));
}

TEST_F(GemPanel, ShortGoldOrLevelStopsTheConfirmAndSendsNothing) {
    GemUiMediator* p = openOnUnopenedSecond(3);
    ASSERT_NE(p, nullptr);
    // One short of the 100 gold the hole costs. It changes after the panel is open, so the confirm
    // has to read the gold at the time of the press.
    setAttr(fightNS::ATTR_GOLD, 99);
    touchHole(p, 1);
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCertainClick");
    auto* gold = dynamic_cast<fightNS::GoldRechargeMediator*>(townScreens()->getMediator(95, false));
    ASSERT_NE(gold, nullptr) << "no gold prompt";
    EXPECT_EQ(gold->getDesc()->getString(), "gold low");
    EXPECT_NE(dialog(), nullptr) << "the dialog stays";
    townScreens()->releaseMediator(95);

    // With the gold now just enough and the dust held, the level is the only thing left that can
    // stop the confirm.
    setAttr(fightNS::ATTR_GOLD, 100);
    setAttr(fightNS::ATTR_LEVEL, 0);  // below the row's required level 1
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(noticeText(), "level low");
    flushed();
    EXPECT_EQ(sentCount(621), 0u);
    EXPECT_EQ(p->purchaseWindow(), nullptr);
}

// One dust is held and three are needed, so the window offers two at 5 diamonds each, 10 in all.
// Buying does not open the hole by itself: the activation dialog stays for a second confirm.
TEST_F(GemPanel, MissingDustIsBoughtForDiamondsAndOnlyItsOwnAnswerClosesTheWindow) {
    GemUiMediator* p = openOnUnopenedSecond(1);
    ASSERT_NE(p, nullptr);
    touchHole(p, 1);
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCertainClick");
    fightNS::CommonTipsWindowMediator* window = p->purchaseWindow();
    ASSERT_NE(window, nullptr) << "no purchase window";
    EXPECT_EQ(text(window, "text1"), "buy Dustx2");
    EXPECT_EQ(text(window, "text2"), "for 10");
    EXPECT_NE(dialog(), nullptr) << "the activation dialog stays behind";
    flushed();
    EXPECT_EQ(sentCount(621), 0u);

    // Another item's answer under the same id is not this purchase's.
    PropUseAnswer other;
    other.set_result(0);
    other.set_id(kOther);
    other.set_num(1);
    // Handed straight to the client's listeners without a purchase being sent, so the panel has to
    // tell the answer apart by its item id.
    ServerTool::getInstance()->sendMsg(195, &other);
    EXPECT_EQ(p->purchaseWindow(), window);

    const size_t bags = bagRequestsFrom(0).size();
    // Listening starts before the confirm, so that the bag answer cannot slip by before the wait
    // at the end of the test.
    heard_.listen(27);
    press(window->getView(), "onCertainClick");
    const auto buy = sentAt<PropBuyRequest>(196, 0);
    EXPECT_EQ(buy.id(), static_cast<uint32_t>(kDust));
    EXPECT_EQ(buy.count(), 2u);
    ASSERT_TRUE(pump([&] { return p->purchaseWindow() == nullptr; })) << "window not closed";
    EXPECT_EQ(noticeText(), "bought");
    ASSERT_TRUE(pump([&] { return !bagRequestsFrom(bags).empty(); }));
    EXPECT_EQ(bagRequestsFrom(bags).front(), 1u);
    EXPECT_NE(dialog(), nullptr) << "confirming again opens the hole";
    // The bag asked for comes in before the test ends: left in the link's buffer, it would fill
    // the next test's bag with the dust bought here.
    EXPECT_TRUE(pump([&] { return !heard_.withId(27).empty(); }));
}

// The link reports after a drop (933, the request id first) that the dust purchase it carried
// gets no answer: the lost-link line shows, the window stays and its confirm buys again. A
// report of another request leaves the purchase out.
TEST_F(GemPanel, ADustPurchaseTheLinkReportsUnansweredShowsTheLossAndBuysAgain) {
    GemUiMediator* p = openOnUnopenedSecond(1);
    ASSERT_NE(p, nullptr);
    touchHole(p, 1);
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCertainClick");
    fightNS::CommonTipsWindowMediator* window = p->purchaseWindow();
    ASSERT_NE(window, nullptr);
    flushed();
    // The server leaves the purchase unanswered, so it is still pending when the reports below are
    // sent by hand.
    server_.setSilentFrom(196);
    press(window->getView(), "onCertainClick");
    flushed();
    ASSERT_EQ(sentCount(196), 1u);
    ASSERT_TRUE(p->purchasePending());
    fightNS::HeldRequests::NoAnswer other{245, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(245)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &other);
    EXPECT_TRUE(p->purchasePending()) << "another request's report";
    EXPECT_NE(noticeText(), "Link lost");
    // The ticket is taken after the press, so it names the purchase just sent.
    fightNS::HeldRequests::NoAnswer purchase{196, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(196)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &purchase);
    frames(2);
    EXPECT_FALSE(p->purchasePending());
    EXPECT_EQ(noticeText(), "Link lost");
    // The same window is kept, not a new one, and its confirm works again once the pending
    // purchase has been dropped.
    EXPECT_EQ(p->purchaseWindow(), window);
    press(window->getView(), "onCertainClick");
    flushed();
    EXPECT_EQ(sentCount(196), 2u);
    EXPECT_TRUE(p->purchasePending());
}

// Dust costs diamonds: a second confirm before the answer buys nothing.
TEST_F(GemPanel, ASecondConfirmBeforeTheAnswerBuysNoSecondDust) {
    GemUiMediator* p = openOnUnopenedSecond(1);
    ASSERT_NE(p, nullptr);
    touchHole(p, 1);
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCertainClick");
    fightNS::CommonTipsWindowMediator* window = p->purchaseWindow();
    ASSERT_NE(window, nullptr);
    flushed();
    // Without an answer the first purchase stays pending through the second press; with one, the
    // window could close between the two.
    server_.setSilentFrom(196);
    press(window->getView(), "onCertainClick");
    press(window->getView(), "onCertainClick");
    flushed();
    EXPECT_EQ(sentCount(196), 1u);
}

TEST_F(GemPanel, TooFewDiamondsOpenTheRechargePromptAndCloseTheDialog) {
    GemUiMediator* p = openOnUnopenedSecond(1);
    ASSERT_NE(p, nullptr);
    // The purchase window still opens with too few diamonds; they are checked only when its
    // confirm is pressed, and 9 do not cover the price of 10.
    setAttr(fightNS::ATTR_DIAMOND, 9);  // two units at 5
    touchHole(p, 1);
    press(dialog()->getView(), "onCertainClick");
    ASSERT_NE(p->purchaseWindow(), nullptr);
    press(p->purchaseWindow()->getView(), "onCertainClick");
    auto* prompt = dynamic_cast<fightNS::DiamondRechargeMediator*>(townScreens()->getMediator(94, false));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getDesc()->getString(), "diamonds low");
    EXPECT_EQ(dialog(), nullptr);
    flushed();
    EXPECT_EQ(sentCount(196), 0u);
}

TEST_F(GemPanel, CancelClosesThePurchaseWindowFirstThenTheDialog) {
    GemUiMediator* p = openOnUnopenedSecond(0);
    ASSERT_NE(p, nullptr);
    touchHole(p, 1);
    press(dialog()->getView(), "onCertainClick");
    ASSERT_NE(p->purchaseWindow(), nullptr);
    press(p->purchaseWindow()->getView(), "onCancelClick");
    EXPECT_EQ(p->purchaseWindow(), nullptr);
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCancelClick");
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(GemPanel, ClosingThePanelDestroysItsPurchaseWindow) {
    GemUiMediator* p = openOnUnopenedSecond(0);
    ASSERT_NE(p, nullptr);
    touchHole(p, 1);
    press(dialog()->getView(), "onCertainClick");
    ASSERT_NE(p->purchaseWindow(), nullptr);
    GUILayer* window = p->purchaseWindow()->getView();
    // The extra reference keeps the window's memory valid after the panel is gone, so that its
    // parent can still be read; the release at the end gives it back.
    window->retain();
    townScreens()->releaseMediator(173);
    frames(30);
    EXPECT_EQ(window->getParent(), nullptr) << "the window outlived the panel";
    window->release();
}

TEST_F(GemPanel, AnOpenedHoleAtItsTopSaysSoAndBelowItOpensTheRaiseScreen) {
    tableOf(joined({ladder(1, 1, 3), ladder(1, 2, 3)}));
    // Hole 0 is at quality 3, the last row of its ladder, and hole 1 at quality 1, so one touch
    // meets each branch.
    GemUiMediator* p = openWith({{0, {0, 1}, {3, 1}, {0, 0}}}, 0);
    ASSERT_NE(p, nullptr);
    touchHole(p, 0);
    EXPECT_EQ(noticeText(), "top");
    EXPECT_EQ(townScreens()->getMediator(174, false), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    touchHole(p, 1);
    EXPECT_NE(townScreens()->getMediator(174, false), nullptr);
    EXPECT_EQ(p->selectedHole(), 1);
}

// The two redraws are separate: a bag answer refreshes the dots, message 900 the currency labels.
// Gold changes first, so that a bag answer that also redrew the currencies would be noticed.
TEST_F(GemPanel, ABagAnswerRedrawsOnlyTheDotsAndTheRolesChangeOnlyTheCurrencies) {
    GemUiMediator* p = openOnUnopenedSecond(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(text(p->node("goldNum")), "1,000");
    EXPECT_FALSE(shown(p->position(0).red));
    setAttr(fightNS::ATTR_GOLD, 2500);
    // Three dust are enough both to open the unopened hole and to raise an opened one, so the
    // position's dot comes on.
    serveItems({{0, kDust, 3}});
    frames(2);
    EXPECT_TRUE(shown(p->position(0).red));
    EXPECT_EQ(text(p->node("goldNum")), "1,000");
    TMessage::getInstance()->sendMsg(900);
    EXPECT_EQ(text(p->node("goldNum")), "2,500");
    EXPECT_EQ(text(p->node("diamondNum")), "100");
}

}  // namespace
