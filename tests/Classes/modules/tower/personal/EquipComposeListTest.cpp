/*
 * Drives the workshop's compose tab against the test server, from the rows it draws to the compose
 * requests (42) it sends and the answers (43) it takes. The fixture fills the client's recipe and
 * item tables, teaches the server the two recipes that tests really compose, and grants 1000 gold.
 * Tests open the list with chosen items, touch a row's button and compare what was shown or sent.
 * The workshop's count of unanswered composes, composesOut(), links most steps: a press does
 * nothing until it is back at 0, so a test waits for that before pressing again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ComposeAnswer.pb.h"
#include "EquipComposeRequest.pb.h"
#include "WorkshopFixture.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/HeldRequests.h"
#include "engine/ScrollView.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "support/RequestReports.h"

namespace {

// Recipes 2, 5, 7, 11 and 18 (19 lies past the list): 2 turns 3 ore (83320) and 30 gold into a
// bar (83321), 5 two dust (83322) and 10 gold into the blade 10004, 7 asks for no shard (83323),
// 11 and 18 take 5 and 1 of a bead (83324). The server knows recipes 2 and 5.
constexpr int kOre = 83320, kBar = 83321, kDust = 83322, kShard = 83323, kBead = 83324, kBlade = 10004;

class ComposeList : public Workshop {
protected:
    void SetUp() override {
        Workshop::SetUp();
        if (HasFatalFailure()) return;
        // The list mixes the edge cases: ids with gaps, a recipe needing none of its material (7),
        // two recipes sharing the bead with different needs (11 and 18), and 19, which must not
        // get a row.
        recipes({{2, kOre, 3, kBar, 30}, {5, kDust, 2, kBlade, 10}, {7, kShard, 0, kBar, 0}, {11, kBead, 5, kBar, 0},
                 {18, kBead, 1, kBar, 0}, {19, kBead, 1, kBar, 0}});
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_ItemAttrSet, {itemRow(kOre, "Ore", 0), itemRow(kBar, "Bar", 0), itemRow(kDust, "Dust", 0),
                                  itemRow(kShard, "Shard", 0), itemRow(kBead, "Bead", 0)});
        setRows(t.m_EquipAttrSet, {equipRow(10002, "Sword", 0, 2), equipRow(10003, "Coat", 1, 1), equipRow(kBlade, "Blade", 0, 3)});
        // Text 124 is the workshop's own toast and 109 the one the bag would use, so the wording
        // tells a test which of them announced a product.
        setRows(t.m_Chinese, {textRow(18, "gold short"), textRow(375, "material short"), textRow(124, "composed"),
                              textRow(109, "made by the recipe")});
        // The client's tables and the server's world are separate, so the recipes have to be
        // entered in both with the same numbers. The world is read, changed and put back to keep
        // the rest of it.
        HoldingsWorld w = server_.holdings().world();
        w.recipes[2] = {static_cast<uint32_t>(kOre), 3, static_cast<uint32_t>(kBar), 30};
        w.recipes[5] = {static_cast<uint32_t>(kDust), 2, static_cast<uint32_t>(kBlade), 10};
        server_.holdings().setWorld(w);
        setAttr(fightNS::ATTR_GOLD, 1000);
    }
    // One recipe row in short form; lists are written in braces, so the order of these members
    // matters.
    struct Recipe {
        int id, material, count, product, gold;
    };
    // Builds full table rows from the short form and sets them as the recipe table. Tests call it
    // again to put another list in place, even while the workshop is open.
    void recipes(const std::vector<Recipe>& list) {
        std::vector<tagEquipComposeSet> rows;
        for (const Recipe& r : list) {
            tagEquipComposeSet c = tableRow<tagEquipComposeSet>(r.id);
            c.material1Id = r.material;
            c.material1Count = r.count;
            c.productId = r.product;
            c.gold = r.gold;
            rows.push_back(c);
        }
        setRows(fightNS::GameConfigData::getInstance()->m_EquipComposeSet, rows);
    }
    // The workshop on its compose tab, with `items` held.
    EquipStrengthenUIMediator* openList(const std::vector<HoldingsWorld::Item>& items) {
        // The items are served before the workshop opens, so the list is first drawn with the
        // amounts the test asked for.
        serveItems(items);
        EquipStrengthenUIMediator* w = open();
        if (w == nullptr) return nullptr;
        // The index turning 0 marks the answer about worn equipment. The tab is touched only after
        // that answer, a flush and one more frame, so that the opening traffic is over before a
        // test starts counting.
        EXPECT_TRUE(pump([&] { return w->getCurIndex() == 0; })) << "no worn answer";
        flushed();
        frame();
        const cocos2d::Vec2 tab = centreOf(w->node("m_he"));
        tap(tab.x, tab.y);
        EXPECT_TRUE(w->isComposeShown()) << "the compose tab";
        return w;
    }
    static std::string text(EquipStrengthenUIMediator* w, const char* format, int k) {
        char name[32];
        std::snprintf(name, sizeof(name), format, k);
        auto* l = dynamic_cast<cocos2d::Label*>(w->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    // Finds a row's node by the same numbering but without asking for a label, so it also serves
    // buttons. It may return null.
    static cocos2d::Node* named(EquipStrengthenUIMediator* w, const char* format, int k) {
        char name[32];
        std::snprintf(name, sizeof(name), format, k);
        return w->node(name);
    }
    // A touch on row k's compose button (rows from 1).
    void pressRow(EquipStrengthenUIMediator* w, int k) {
        cocos2d::Node* button = named(w, "synBtn%d", k);
        // A failure here leaves only this helper; the calling test runs on and fails at its own
        // checks.
        ASSERT_NE(button, nullptr);
        const cocos2d::Vec2 at = centreOf(button);
        tap(at.x, at.y);
    }
    // Returns the compose requests the server has received, in order, starting at index `from`.
    // With 11 received, composes(1) gives the last 10; a `from` equal to the number received gives
    // an empty list, which is how tests prove that nothing new was sent.
    std::vector<EquipComposeRequest> composes(size_t from = 0) {
        flushed();
        std::vector<EquipComposeRequest> out;
        const auto got = server_.receivedWithId(42);
        for (size_t i = from; i < got.size(); ++i) {
            EquipComposeRequest r;
            r.ParseFromString(got[i].body);
            out.push_back(r);
        }
        return out;
    }
    static GUINode* itemNotice() { return fightNS::CommonTipsManage::getInstance()->getAnimTips()->itemNotice(); }
    // Null while no gold prompt is open, as the lookup is told not to create one.
    static fightNS::GoldRechargeMediator* goldPrompt() {
        return dynamic_cast<fightNS::GoldRechargeMediator*>(townScreens()->getMediator(95, false));
    }
};

const cocos2d::Color3B kRed(255, 0, 0), kGreen(0, 255, 42);

// Row nodes exist for 19 recipes, but only the five present ones may show. Their ids must come out
// ascending although the gaps between them differ.
TEST_F(ComposeList, ShowsThePresentRecipesInIdOrderAndHidesTheRest) {
    EquipStrengthenUIMediator* w = openList({{0, kOre, 30}, {1, kDust, 19}, {2, kBead, 5}});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->m_composeList.size(), 5u);
    const int ids[5] = {2, 5, 7, 11, 18};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(w->m_composeList[static_cast<size_t>(k)], ids[k]);
    // composeRow counts from 0 while the node names count from 1, hence the k - 1.
    for (int k = 1; k <= 19; ++k) EXPECT_EQ(w->composeRow(k - 1)->isVisible(), k <= 5) << "row " << k;
    // Expected captions by row. `ten` says whether the button offers ten composes at once, which
    // takes material for at least ten.
    const struct {
        int row;
        std::string coin, have;
        cocos2d::Color3B colour;
        bool ten;
    } rows[] = {
        {1, "30", "30 / 3", kGreen, true},   // 30 / 3 = 10
        {2, "10", "19 / 2", kGreen, false},  // 19 / 2 = 9
        {3, "0", "0 / 0", kGreen, false},    // nothing needed: one at a time
        {4, "0", "5 / 5", kGreen, false},    // exactly the need
        {5, "0", "5 / 1", kGreen, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(text(w, "coin_num%d", r.row), r.coin) << r.row;
        EXPECT_EQ(text(w, "have%d", r.row), r.have) << r.row;
        EXPECT_EQ(named(w, "have%d", r.row)->getColor(), r.colour) << r.row;
        EXPECT_EQ(named(w, "ten%d", r.row)->isVisible(), r.ten) << r.row;
        // The two button faces exclude each other, so exactly one of them is visible on a row.
        EXPECT_EQ(named(w, "one%d", r.row)->isVisible(), !r.ten) << r.row;
    }
    // The cells show the material and the product of their row.
    EXPECT_EQ(w->composeMaterialCell(1)->m_mediator->m_index, 1);
    // The slot types tell the two cells of a row apart: 26 for the material, 27 for the product.
    EXPECT_EQ(w->composeMaterialCell(1)->m_mediator->m_slotType, 26);
    EXPECT_EQ(w->composeProductCell(1)->m_mediator->m_slotType, 27);
    savePicture("equip_compose_list_test.png");
}

TEST_F(ComposeList, AShortMaterialIsRed) {
    EquipStrengthenUIMediator* w = openList({{0, kOre, 2}});
    ASSERT_NE(w, nullptr);
    // Held comes first and needed second, so 2 ore against 3 reads "2 / 3" and turns red. Dust, of
    // which none is held, still shows as 0.
    EXPECT_EQ(text(w, "have%d", 1), "2 / 3");
    EXPECT_EQ(named(w, "have%d", 1)->getColor(), kRed);
    EXPECT_EQ(text(w, "have%d", 2), "0 / 2");
}

TEST_F(ComposeList, TheContentIsAsHighAsItsRowsOrTheView) {
    // Five rows fill 540, which is 108 a row. Three would fill only 324, less than the view's 500,
    // so the content is kept at the height of the view.
    for (const auto& [count, height] : std::vector<std::pair<size_t, float>>{{5, 540}, {3, 500}}) {
        std::vector<Recipe> list;
        for (size_t i = 0; i < count; ++i) list.push_back({static_cast<int>(i), kOre, 1, kBar, 0});
        recipes(list);
        EquipStrengthenUIMediator* w = openList({{0, kOre, 1}});
        ASSERT_NE(w, nullptr);
        auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(w->node("m_rightScroll"));
        ASSERT_NE(scroll, nullptr);
        ASSERT_EQ(scroll->getViewSize().height, 500) << "the layout's view";
        EXPECT_EQ(scroll->getContentSize().height, height) << count;
        // The offset is measured from the bottom, so the top of the list shows at 500 - 540 = -40
        // for five rows and at 0 for three.
        EXPECT_EQ(scroll->getContentOffset(), cocos2d::Vec2(0, 500 - height)) << "scrolled to the top";
        EXPECT_EQ(scroll->getContainer()->getChildren().front()->getPosition(), cocos2d::Vec2(0, height));
        // The workshop is closed and given two frames so that the next round opens a new one with
        // the other recipe list.
        w->onCloseClick();
        frames(2);
    }
}

// Gold and material are enough for everything here: 10 for the blade and 10 x 30 = 300 for the
// bars, out of 1000, and 10 x 3 = 30 ore.
TEST_F(ComposeList, OnePressSendsOneComposeAndTenShowingSendsTenEachOnTheAnswerBefore) {
    EquipStrengthenUIMediator* w = openList({{0, kOre, 30}, {1, kDust, 2}});
    ASSERT_NE(w, nullptr);
    pressRow(w, 2);  // 2 / 2: one
    std::vector<EquipComposeRequest> sent = composes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].compose_id(), 5u);
    EXPECT_EQ(sent[0].all(), 0u);
    // A press while a compose is out is dropped, so row 1 may be touched only after this answer.
    ASSERT_TRUE(pump([&] { return w->composesOut() == 0; })) << "no compose answer";
    pressRow(w, 1);  // 30 / 3: ten
    // Eleven is the single compose plus the run of ten. Waiting for the count to return to 0 as
    // well makes sure that the last answer has been taken.
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(42).size() == 11 && w->composesOut() == 0; }))
        << server_.receivedWithId(42).size();
    sent = composes(1);
    // Starting at index 1 skips the single compose of row 2.
    ASSERT_EQ(sent.size(), 10u) << "ten, one after each answer";
    for (const auto& r : sent) EXPECT_EQ(r.compose_id(), 2u);
}

// What reaches the client while a compose is out, and the presses around it.
struct BetweenComposes {
    const char* name;
    int firstRow, secondRow;  // rows pressed (from 1): row 1 runs ten, row 2 composes once
    int answerResult;         // the compose's answer (43) with this result, -1 for none
    int reportedId;           // a report after a drop naming this request, 0 for none
    size_t composes;          // what the server has after the third press, on the second row
};

class ComposeOneOut : public ComposeList, public ::testing::WithParamInterface<BetweenComposes> {};

// A compose spends material and gold: a press before the answer, on its row or another, sends
// nothing, and a run of ten sends one at a time; a refusal ends the run and, like the request's
// report after a drop, opens the buttons again.
TEST_P(ComposeOneOut, APressBeforeTheAnswerSendsNothing) {
    const BetweenComposes& c = GetParam();
    // Four dust cover two blades, so when a press on row 2 sends nothing, the compose still out is
    // the reason and not a shortage.
    EquipStrengthenUIMediator* w = openList({{0, kOre, 30}, {1, kDust, 4}});
    ASSERT_NE(w, nullptr);
    // The server records the composes but leaves them unanswered; the only answer or report that
    // comes is the one the case sends by hand.
    server_.holdings().setMode(42, AnswerMode::Withhold);
    pressRow(w, c.firstRow);
    pressRow(w, c.secondRow);
    EXPECT_EQ(composes().size(), 1u);
    if (c.answerResult >= 0) {
        ComposeAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        // The answer names the blade even when the run was for bars. With a result other than 0 it
        // counts as refused, and the run must end whatever item it names.
        a.set_id(kBlade);
        ASSERT_TRUE(server_.sendMessage(43, a));
        ASSERT_TRUE(pump([&] { return w->composesOut() == 0; })) << "no compose answer";
    }
    // Only a report that names 42 may release the buttons. The case with 26 shows that another
    // request's report leaves the compose out.
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    // Gives a run that wrongly went on the time to send its next compose before the count is
    // taken.
    frames(2);
    EXPECT_EQ(composes().size(), 1u) << "a run ended sends no more";
    pressRow(w, c.secondRow);
    EXPECT_EQ(composes().size(), c.composes);
}

// One request in total means that the third press was still blocked, two that an answer or the
// matching report had opened the buttons. "TenThenOnce" and "ARefusalEndsTheRun" press the same
// rows and differ only in the refusal, which takes the total from 1 to 2.
INSTANTIATE_TEST_SUITE_P(Between, ComposeOneOut,
                         ::testing::Values(BetweenComposes{"OnceTwice", 2, 2, -1, 0, 1},
                                           BetweenComposes{"TenThenOnce", 1, 2, -1, 0, 1},
                                           BetweenComposes{"AnotherRequestsReport", 2, 2, -1, 26, 1},
                                           BetweenComposes{"ARefusalEndsTheRun", 1, 2, 3, 0, 2},
                                           BetweenComposes{"ItsReportEndsTheRun", 1, 2, -1, 42, 2},
                                           BetweenComposes{"ItsReportAfterADrop", 2, 2, -1, 42, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComposeList, GoldEqualToTheCostIsEnoughAndAShortageStopsTheRunAtOnce) {
    EquipStrengthenUIMediator* w = openList({{0, kOre, 30}});
    ASSERT_NE(w, nullptr);
    setAttr(fightNS::ATTR_GOLD, 30);
    // The call takes a list index from 0, here recipe 2 at 30 gold. It returns 1 when the compose
    // went out and 0 when a check stopped it.
    EXPECT_EQ(w->requestHeChengMaterial(0), 1);
    EXPECT_EQ(goldPrompt(), nullptr);
    // The next press waits for this compose's answer.
    ASSERT_TRUE(pump([&] { return w->composesOut() == 0; })) << "no compose answer";
    // One gold below the cost: the press must open the prompt without sending even a first
    // compose.
    setAttr(fightNS::ATTR_GOLD, 29);
    const size_t before = composes().size();
    pressRow(w, 1);
    EXPECT_EQ(composes(before).size(), 0u);
    ASSERT_NE(goldPrompt(), nullptr);
    ASSERT_NE(goldPrompt()->getDesc(), nullptr);
    EXPECT_EQ(goldPrompt()->getDesc()->getString(), "gold short");
}

// The tables loaded again while the workshop stands (a return to the login scene): a press
// reads the recipe as the tables hold it now, never the rows that went.
TEST_F(ComposeList, APressReadsTheRecipeAsTheTablesHoldItNow) {
    EquipStrengthenUIMediator* w = openList({{0, kOre, 30}});
    ASSERT_NE(w, nullptr);
    // Only recipe 2 changes, from 30 gold to 5000. The row on screen was built from the old table,
    // and the 30 ore still suffice, so the gold check alone can stop the press.
    recipes({{2, kOre, 3, kBar, 5000}, {5, kDust, 2, kBlade, 10}, {7, kShard, 0, kBar, 0}, {11, kBead, 5, kBar, 0},
             {18, kBead, 1, kBar, 0}, {19, kBead, 1, kBar, 0}});
    const size_t before = composes().size();
    EXPECT_EQ(w->requestHeChengMaterial(0), 0);
    EXPECT_EQ(composes(before).size(), 0u);
    EXPECT_NE(goldPrompt(), nullptr) << "5,000 gold asked, 1,000 held";
}

TEST_F(ComposeList, AShortMaterialSaysSoAndSendsNothing) {
    EquipStrengthenUIMediator* w = openList({{0, kOre, 2}});
    ASSERT_NE(w, nullptr);
    // Two ore against three: the press ends in a notice and leaves nothing waiting for an answer.
    pressRow(w, 1);
    EXPECT_EQ(composes().size(), 0u);
    EXPECT_EQ(noticeText(), "material short");
}

TEST_F(ComposeList, ItsOwnAnswerAsksForTheItemsAndShowsTheProductOnce) {
    EquipStrengthenUIMediator* w = openList({{0, kOre, 30}, {1, kDust, 2}});
    ASSERT_NE(w, nullptr);
    // The number of bag requests so far, used below as the index of the first new one.
    const size_t bags = bagRequestsFrom(0).size();
    pressRow(w, 2);
    ASSERT_TRUE(pump([&] { return itemNotice()->isVisible(); })) << "no item toast";
    EXPECT_EQ(labelText(itemNotice()->getRegisterNodeByName("dec")), "composed");
    // Row 2 makes the blade, which is found in the equipment table, not the item table, so the
    // toast's name lookup has to cover both kinds of product.
    EXPECT_EQ(labelText(itemNotice()->getRegisterNodeByName("itemName")), "Blade") << "the answer's item";
    ASSERT_TRUE(pump([&] { return !bagRequestsFrom(bags).empty(); }));
    // Bag 1 holds the items, and so the dust that was just spent.
    EXPECT_EQ(bagRequestsFrom(bags).front(), 1u);
    // The item bag's answer redraws the row: the dust is spent.
    ASSERT_TRUE(pump([&] { return text(w, "have%d", 2) == "0 / 2"; })) << text(w, "have%d", 2);
    EXPECT_EQ(w->composesOut(), 0);
}

TEST_F(ComposeList, AnAnswerToAComposeItDidNotSendIsNotItsToAnnounce) {
    // The character panel's bag is open beneath, as when the workshop is reached from a tip.
    ASSERT_NE(openPanel(), nullptr);
    EquipStrengthenUIMediator* w = openList({{0, kOre, 30}});
    ASSERT_NE(w, nullptr);
    // The notice belongs to a shared tips manager and may still be up from earlier, so it is
    // hidden before its absence is tested.
    itemNotice()->setVisible(false);
    const size_t bags = bagRequestsFrom(0).size();
    ComposeAnswer a;
    a.set_result(0);
    a.set_id(kBlade);
    // A successful answer arrives while the workshop has no compose out, so neither a toast nor a
    // bag request may follow.
    ServerTool::getInstance()->sendMsg(43, &a);
    frames(2);
    EXPECT_FALSE(itemNotice()->isVisible()) << "neither the workshop nor the bag owns it";
    flushed();
    EXPECT_EQ(bagRequestsFrom(bags).size(), 0u);
    // Its own compose of the blade: one toast, the workshop's.
    HoldingsWorld h = server_.holdings().world();
    // Two dust are added to the server's item bag, exactly what one blade takes.
    h.bags[1].items.push_back({5, static_cast<uint32_t>(kDust), 2});
    server_.holdings().setWorld(h);
    // The client learns of the new dust only by asking for bag 1 again. Pressing before the row
    // reads "2 / 2" would end in the short-material notice.
    fightNS::GameServerData::getInstance()->getBagItems()->RequestBagData(1);
    ASSERT_TRUE(pump([&] { return text(w, "have%d", 2) == "2 / 2"; }));
    pressRow(w, 2);
    ASSERT_TRUE(pump([&] { return itemNotice()->isVisible(); }));
    // Leaves time for a second toast to replace the first, which the text check would then reveal.
    frames(2);
    EXPECT_EQ(labelText(itemNotice()->getRegisterNodeByName("dec")), "composed") << "not the bag's recipe text";
}

TEST_F(ComposeList, ARefusedAnswerChangesNothing) {
    EquipStrengthenUIMediator* w = openList({{0, kOre, 30}, {1, kDust, 2}});
    ASSERT_NE(w, nullptr);
    HoldingsWorld h = server_.holdings().world();
    // The server will refuse the next compose. It is set after the list is open, so the opening
    // itself runs as usual.
    h.composeResult = 3;
    server_.holdings().setWorld(h);
    itemNotice()->setVisible(false);
    pressRow(w, 2);
    // A refusal also brings the count back to 0. The absence of a toast is checked only after
    // that, or the test would pass merely because the answer had not come yet.
    ASSERT_TRUE(pump([&] { return w->composesOut() == 0; }));
    frames(2);
    EXPECT_FALSE(itemNotice()->isVisible());
}

}  // namespace
