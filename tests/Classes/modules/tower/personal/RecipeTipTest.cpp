/*
 * Covers the tip that opens when a recipe scroll in the bag is tapped, from its counts and colours
 * to the compose request and its answer. SetUp lays down one recipe; openWith then serves a bag
 * with a chosen amount of iron, opens the panel, taps the scroll and returns the tip for the test
 * to work on. Two iron satisfy the recipe and one falls short. The request goes out under 42 and
 * is answered under 43; the tip is screen 60, the screen showing an item's origin 61 and the
 * message dialog 42.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ComposeAnswer.pb.h"
#include "EquipComposeRequest.pb.h"
#include "PanelFixture.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/Slot.h"
#include "modules/tower/ui/equipStrengthen/MakeEquipMapTipUIMediator.h"
#include "support/RequestReports.h"

using fightNS::MakeEquipMapTipUIMediator;

namespace {

constexpr uint32_t kScroll = 70011, kIron = 70020;
// These values are handed to slot(), so their order has to follow the tip's own numbering of its
// slots.
enum { kProduct, kMaterial, kFirstInput, kRecipe };

// Recipe item 70011 (type 11, compose 7): the scroll itself (the first input) and 2 iron (70020,
// the material) make the weapon 10004.
class RecipeTip : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // A fatal assertion in the base SetUp merely returns from that function, so it has to be
        // asked for here before the tables are touched.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        tagItemAttrSet scroll = itemRow(static_cast<int>(kScroll), "Scroll", 11);
        // composeId ties the item to the compose row below: tapping the scroll leads to row 7,
        // whose first input is the scroll itself.
        scroll.composeId = 7;
        scroll.quality = 2;
        setRows(t.m_ItemAttrSet, {scroll, itemRow(static_cast<int>(kIron), "Iron", 0)});
        tagEquipComposeSet recipe = tableRow<tagEquipComposeSet>(7);
        recipe.productId = 10004;
        recipe.material1Id = static_cast<int>(kScroll);
        recipe.material1Count = 1;
        recipe.material2Id = static_cast<int>(kIron);
        recipe.material2Count = 2;
        setRows(t.m_EquipComposeSet, {recipe});
        // The product 10004 needs a row here, as its name "Edge" is what the announcement shows
        // after a compose.
        setRows(t.m_EquipAttrSet, {equipRow(10001, "Blade", 0, 3, 1, 1), equipRow(10002, "Sword", 0, 2), equipRow(10003, "Coat", 1, 1),
                                   equipRow(10004, "Edge", 0, 3)});
        setRows(t.m_Chinese, {textRow(35, "not enough")});
    }
    // The screens go first, while the server and the tables they use are still set up by the base
    // fixture.
    void TearDown() override {
        townScreens()->releaseAll();
        PanelTest::TearDown();
    }
    // The bag holding one scroll and `iron`; the scroll's cell tapped.
    MakeEquipMapTipUIMediator* openWith(uint32_t iron) {
        std::vector<HoldingsWorld::Item> items = {{0, kScroll, 1}};
        // No iron means no entry in the bag at all, not an entry with a count of zero.
        if (iron > 0) items.push_back({1, kIron, iron});
        serveItems(items);
        if (openPanel() == nullptr) return nullptr;
        bag()->switchTab(fightNS::PersonalBagUIMediator::kTabItems);
        const auto& held = fightNS::GameServerData::getInstance()->getBagItems()->getItems();
        // onBagSlotClick takes an index into the held items, so the scroll is searched by id and
        // no order of the bag is assumed. A scroll that did not arrive leaves -1 and fails the
        // check below.
        int index = -1;
        for (size_t i = 0; i < held.size(); ++i)
            if (held[i].id == kScroll) index = static_cast<int>(i);
        EXPECT_GE(index, 0);
        bag()->onBagSlotClick(index, cocos2d::Vec2(300, 300));
        auto* tip = dynamic_cast<MakeEquipMapTipUIMediator*>(townScreens()->getMediator(60, false));
        EXPECT_NE(tip, nullptr) << "no recipe tip";
        frame();
        return tip;
    }
    static std::string text(MakeEquipMapTipUIMediator* t, const char* name) { return labelText(t->node(name)); }
    // The touch helpers need a world point, and the cell's base node provides it wherever the
    // layout puts the slot.
    static cocos2d::Vec2 centreOfSlot(MakeEquipMapTipUIMediator* t, int k) {
        return centreOf(t->slot(k)->m_mediator->m_baseNode);
    }
    // Null while no dialog is up, which the tests use in both directions.
    fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
};

TEST_F(RecipeTip, ShowsTheRecipeWithExactCountsWhiteAndComposesOncePerPress) {
    MakeEquipMapTipUIMediator* t = openWith(2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(text(t, "label1"), "Scroll");
    EXPECT_EQ(t->node("label1")->getColor(), cocos2d::Color3B(246, 0, 255));
    // The label numbers run against the recipe's: number2 belongs to the first input, the scroll,
    // and number1 to the iron. The text is held/needed.
    EXPECT_EQ(text(t, "number2"), "1/1");
    EXPECT_EQ(text(t, "number1"), "2/2");
    // Two held for two needed already counts as enough: white marks a count that is exactly met.
    EXPECT_EQ(t->node("number1")->getColor(), cocos2d::Color3B(255, 255, 255));
    EXPECT_TRUE(t->getMaterialEnough());
    for (int k : {kProduct, kMaterial, kFirstInput, kRecipe}) EXPECT_NE(t->slot(k), nullptr) << k;
    // Two presses before the answer send one request.
    HoldingsWorld w = server_.holdings().world();
    // w is a copy, so nothing changes for the server until setWorld. Result 1 makes it refuse the
    // compose, which leaves the tip open to be examined after the answer.
    w.composeResult = 1;
    server_.holdings().setWorld(w);
    press(t->getView(), "onSynClick");
    press(t->getView(), "onSynClick");
    const auto first = sentAt<EquipComposeRequest>(42, 0);
    EXPECT_EQ(first.compose_id(), 7u);
    EXPECT_EQ(first.all(), 0u);
    flushed();
    // Counted after the flush; read earlier, a second request could still be on its way and escape
    // notice.
    EXPECT_EQ(sentCount(42), 1u);
    frames(2);
    EXPECT_NE(townScreens()->getMediator(60, false), nullptr) << "a refusal keeps the tip";
}

// A compose spends its inputs: a second press before the answer sends nothing; a refusal, or
// the compose's report after a drop, leaves the button usable again.
TEST_F(RecipeTip, ASecondPressBeforeTheAnswerSendsNothing) {
    HoldingsWorld w = server_.holdings().world();
    w.composeResult = 1;
    server_.holdings().setWorld(w);
    heard_.listen(43);
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        // Decides for each case what the server does with the first compose: answer it or drop it.
        server_.holdings().setMode(42, firstTapMode(c.after));
        MakeEquipMapTipUIMediator* t = openWith(2);
        ASSERT_NE(t, nullptr);
        const size_t before = sentCount(42);
        // Counted anew in each case, because heard_ goes on collecting answers over the whole
        // loop.
        const size_t answers = heard_.withId(43).size();
        press(t->getView(), "onSynClick");
        ASSERT_TRUE(pump([&] { return sentCount(42) == before + 1; }));
        // In the refusal case the second press has to come after the answer has been heard; any
        // sooner it would be swallowed as a press made while waiting.
        if (c.after == SecondTapAfter::Refusal) {
            ASSERT_TRUE(pump([&] { return heard_.withId(43).size() > answers; }));
        }
        reportIfDropped(c.after, 42);
        press(t->getView(), "onSynClick");
        flushed();
        EXPECT_EQ(sentCount(42), before + c.sentAfterTwo);
        townScreens()->releaseAll();
        frame(0);
    }
}

TEST_F(RecipeTip, ASuccessfulComposeAsksForTheBagAndClosesTheTipWithItsOrigin) {
    MakeEquipMapTipUIMediator* t = openWith(2);
    ASSERT_NE(t, nullptr);
    // The origin screen is opened on purpose, so that the test can show the success taking it down
    // along with the tip.
    t->OpenMapTip();
    ASSERT_NE(townScreens()->getMediator(61, false), nullptr);
    // The number of bag requests so far serves as the starting point for the later call, so the
    // first entry found there was caused by the compose.
    const size_t bags = bagRequestsFrom(0).size();
    press(t->getView(), "onSynClick");
    ASSERT_TRUE(pump([&] { return townScreens()->getMediator(60, false) == nullptr; })) << "tip not closed";
    EXPECT_EQ(townScreens()->getMediator(61, false), nullptr);
    ASSERT_TRUE(pump([&] { return !bagRequestsFrom(bags).empty(); }));
    // Bag 1 holds the items, where the spent inputs were; what may follow this first request is
    // left open.
    EXPECT_EQ(bagRequestsFrom(bags).front(), 1u);
}

TEST_F(RecipeTip, ItsComposeIsAnnouncedByTheBagAndAnotherScreensIsNot) {
    setRows(fightNS::GameConfigData::getInstance()->m_Chinese, {textRow(35, "not enough"), textRow(109, "made")});
    HoldingsWorld w = server_.holdings().world();
    // The server's side of recipe 7: it takes two iron and hands out 10004.
    w.recipes[7] = {kIron, 2, 10004, 0};
    server_.holdings().setWorld(w);
    MakeEquipMapTipUIMediator* t = openWith(2);
    ASSERT_NE(t, nullptr);
    GUINode* toast = fightNS::CommonTipsManage::getInstance()->getAnimTips()->itemNotice();
    // A compose this tip did not send: the bag says nothing and the tip stays.
    ComposeAnswer other;
    other.set_result(0);
    other.set_id(10004);
    ServerTool::getInstance()->sendMsg(43, &other);
    EXPECT_FALSE(toast->isVisible());
    EXPECT_NE(townScreens()->getMediator(60, false), nullptr);
    press(t->getView(), "onSynClick");
    ASSERT_TRUE(pump([&] { return townScreens()->getMediator(60, false) == nullptr; })) << "tip not closed";
    ASSERT_TRUE(toast->isVisible());
    EXPECT_EQ(labelText(toast->getRegisterNodeByName("dec")), "made");
    EXPECT_EQ(labelText(toast->getRegisterNodeByName("itemName")), "Edge");
}

TEST_F(RecipeTip, ShortCountsAreRedAndComposeShowsTheShortageText) {
    MakeEquipMapTipUIMediator* t = openWith(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(text(t, "number1"), "1/2");
    EXPECT_EQ(t->node("number1")->getColor(), cocos2d::Color3B(255, 0, 0));
    // Colour is decided for each input by itself: the scroll is complete at 1/1 and stays white
    // beside the red iron.
    EXPECT_EQ(t->node("number2")->getColor(), cocos2d::Color3B(255, 255, 255));
    EXPECT_FALSE(t->getMaterialEnough());
    press(t->getView(), "onSynClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(labelText(dialog()->getView()->getRegisterNodeByName("desc")), "not enough");
    flushed();
    // The shortage is found on the client, so no compose may leave.
    EXPECT_EQ(sentCount(42), 0u);
}

TEST_F(RecipeTip, ADragOfFivePointsIsStillATapAndSixCancelIt) {
    MakeEquipMapTipUIMediator* t = openWith(2);
    ASSERT_NE(t, nullptr);
    const cocos2d::Vec2 at = centreOfSlot(t, kMaterial);
    began(at.x, at.y);
    // Five points on both axes is about 7 in a straight line, yet it still counts as a tap: the
    // limit applies to each axis separately and not to the distance.
    moved(at.x + 5, at.y - 5);
    ended(at.x + 5, at.y - 5);
    EXPECT_NE(townScreens()->getMediator(61, false), nullptr) << "the material's origin";
    // Taken away so that its absence after the next gesture means something, and so that it does
    // not cover the slot.
    townScreens()->releaseMediator(61);
    began(at.x, at.y);
    // Six points on a single axis are enough to cancel, and the gesture must leave the tip itself
    // open.
    moved(at.x, at.y + 6);
    ended(at.x, at.y + 6);
    EXPECT_EQ(townScreens()->getMediator(61, false), nullptr);
    EXPECT_NE(townScreens()->getMediator(60, false), nullptr);
}

TEST_F(RecipeTip, TheProductsAndTheRecipesSlotsShowTheirTipsOnTheTipsNode) {
    MakeEquipMapTipUIMediator* t = openWith(2);
    ASSERT_NE(t, nullptr);
    // Unlike the material's slot, which leads to the origin screen, these two show an item tip
    // inside the recipe tip.
    for (int k : {kProduct, kRecipe}) {
        SCOPED_TRACE(k);
        // The tip's touch catcher takes the next touch: a fresh one for each slot.
        if (townScreens()->getMediator(74, false) != nullptr) townScreens()->releaseMediator(74);
        frames(2);
        const cocos2d::Vec2 at = centreOfSlot(t, k);
        tap(at.x, at.y);
        EXPECT_FALSE(t->tipNode()->getChildren().empty()) << "no tip";
        EXPECT_NE(townScreens()->getMediator(60, false), nullptr);
    }
}

TEST_F(RecipeTip, ATouchOutsideItsBackgroundClosesIt) {
    MakeEquipMapTipUIMediator* t = openWith(2);
    ASSERT_NE(t, nullptr);
    const cocos2d::Vec2 inside = centreOf(t->node("bg1"));
    // A touch on the background comes first, to show that not just any touch closes the tip.
    tap(inside.x, inside.y);
    EXPECT_NE(townScreens()->getMediator(60, false), nullptr);
    tap(20, 20);
    EXPECT_EQ(townScreens()->getMediator(60, false), nullptr);
}

TEST_F(RecipeTip, TheDecomposeButtonAsksTheBagToSellTheScroll) {
    MakeEquipMapTipUIMediator* t = openWith(2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(dialog(), nullptr);
    // The tip has no sale box of its own; the press reaches the bag page, which opens the dialog.
    // None was up before, so this press caused it.
    press(t->getView(), "onResolveClick");
    EXPECT_NE(dialog(), nullptr) << "the bag's sale box";
}

}  // namespace
