/*
 * Drives the gem raise screen (mediator 174) as a player would, from a touch on a hole of the gem
 * panel (mediator 173) to the requests that reach the test server. The fixture loads captions and
 * seven three-step holes, opens the panel with a chosen amount of dust and hands back the raise
 * screen. Tests then press buttons by handler name or tap at screen positions, and judge the
 * outcome by the notice text, the open mediators and the recorded requests. Request counts are
 * taken after flushed(), and baselines before the press, so that traffic from opening the screens
 * is not mistaken for the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GemFixture.h"
#include "JewelryHoleActiveRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "comm/TMessage.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/BattleSideScreens.h"
#include "modules/tower/ui/personal/personalEquip/ActivateGemUIMediator.h"

using fightNS::ActivateGemUIMediator;

namespace {

// Seven holes of the first position, numbered apart from their places: place k holds hole
// number 6 - k. Qualities by place: 1, 0, 2, 3 (the top), 1, 1, 0. Raising takes 2 dust and 200
// gold from level 10; a quality's bonus is A1 10 x quality.
class ActivateGem : public GemPanel {
protected:
    void SetUp() override {
        GemPanel::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this one has to
        // stop itself before it fills tables on a half-built fixture.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_Chinese, {textRow(609, "at top"), textRow(586, "needs level %d"), textRow(35, "dust short"),
                              textRow(18, "gold low"), textRow(49, "level low"), textRow(584, "nothing to buy"),
                              textRow(578, "buy %s%s%s"), textRow(579, "for %s"), textRow(443, "BUY"),
                              textRow(19, "diamonds low"), textRow(124, "bought"), textRow(582, "raised"),
                              textRow(468, "not open"), textRow(93, "Chapter1"), textRow(177, "elite"),
                              textRow(178, "normal"), textRow(199, "no record"), textRow(200, "nowhere"),
                              textRow(583, "top")});
        // The rows of all seven holes are gathered first and handed over in one call.
        std::vector<tagJewelrySlotSet> rows;
        for (int slot = 1; slot <= 7; ++slot) {
            auto hole = ladder(1, slot, 3);
            rows.insert(rows.end(), hole.begin(), hole.end());
        }
        tableOf(rows);
    }
    // Because the hole numbers run against the places, a request that carried the place instead of
    // the number would show: place 4 must give 2. Only place 4 would expose it less clearly if
    // both orders agreed, as they do at place 3.
    GemUiMediator* openPanel(uint32_t dust) {
        return openWith({{0, {6, 5, 4, 3, 2, 1, 0}, {1, 0, 2, 3, 1, 1, 0}, {0, 0, 0, 0, 0, 0, 0}}}, dust);
    }
    // The raise screen as a touch on the panel's hole at `index` opens it.
    ActivateGemUIMediator* raise(GemUiMediator* p, int index) {
        // The touch goes through the panel, so the screen gets its hole the way it does in play.
        // The lookup passes false and so only finds a screen that the touch has opened.
        touchHole(p, index);
        auto* s = dynamic_cast<ActivateGemUIMediator*>(townScreens()->getMediator(174, false));
        // ASSERT macros need a function returning void, so this helper records the failure and
        // returns null; the caller then asserts on the pointer.
        EXPECT_NE(s, nullptr) << "no raise screen";
        if (s != nullptr) {
            EXPECT_TRUE(s->isVisiable());
        }
        return s;
    }
    // The panel on the first position, then the raise screen opened on the hole at `index`.
    ActivateGemUIMediator* openOn(int index, uint32_t dust) {
        // A panel that failed to open gives null here, which the calling test catches with its own
        // ASSERT_NE.
        GemUiMediator* p = openPanel(dust);
        return p != nullptr ? raise(p, index) : nullptr;
    }
    static std::string label(ActivateGemUIMediator* s, const char* name) { return labelText(s->node(name)); }
    // Gives the index of the lit cell, -1 when none is lit and 99 when several are. With cells 0
    // and 2 lit, lit goes from -1 to 0 and then to 99, so a comparison with a real index also
    // proves that no second light is on.
    static int litCell(ActivateGemUIMediator* s) {
        int lit = -1;
        for (int k = 0; k < ActivateGemUIMediator::kCells; ++k)
            if (shown(s->cellLight(k))) lit = lit == -1 ? k : 99;
        return lit;
    }
};

TEST_F(ActivateGem, OpensOnThePanelsHoleOnItsPageWithItsCellLit) {
    GemUiMediator* p = openPanel(0);
    ASSERT_NE(p, nullptr);
    ActivateGemUIMediator* s = raise(p, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pageOffset(), 0);
    EXPECT_EQ(s->holeNumber(), 6);
    EXPECT_EQ(litCell(s), 0);
    EXPECT_TRUE(shown(s->node("gemNode5")));
    // The first screen must be gone before the next touch, or raise() could find it instead of one
    // opened for place 5.
    townScreens()->releaseMediator(174);

    s = raise(p, 5);
    ASSERT_NE(s, nullptr);
    // Places 5 and 6 are drawn in cells 0 and 1 of the second page while the offset reads 4, so a
    // cell is not simply the place minus the offset.
    EXPECT_EQ(s->pageOffset(), 4);
    EXPECT_EQ(s->holeIndex(), 5);
    EXPECT_EQ(s->holeNumber(), 1);
    EXPECT_EQ(litCell(s), 0) << "cell 1 of the second page";
    EXPECT_FALSE(shown(s->node("gemNode5")));
    // Place 6 (quality 0) is drawn in cell 2 with its level and cannot be selected.
    EXPECT_TRUE(shown(s->cellLevelPicture(1)));
    EXPECT_EQ(labelText(s->node("lv2")), "1");
    // The tap lands on the cell of place 6, whose quality is 0. The selection has to stay on place
    // 5.
    const cocos2d::Vec2 at = centreOf(s->cellIcon(1));
    tap(at.x, at.y);
    EXPECT_EQ(s->holeIndex(), 5);
    // The first page again: place 1 (quality 0) in cell 2 shows its level, place 0 its gem.
    s->onLeftClick();
    EXPECT_TRUE(shown(s->node("gemNode5")));
    // Each cell shows either its gem or its level picture, and paging back must swap them again:
    // cell 0 now stands for place 0 with quality 1, cell 1 for place 1 with quality 0.
    EXPECT_TRUE(shown(s->cellIcon(0)));
    EXPECT_FALSE(shown(s->cellLevelPicture(0)));
    EXPECT_TRUE(shown(s->cellLevelPicture(1)));
}

// Level and dust are each one short, so both requirements show in red. One dust held against two
// needed leaves 2 - 1 = 1 missing.
TEST_F(ActivateGem, ShowsTheStepsMaterialGoldLevelAndBonuses) {
    setAttr(fightNS::ATTR_LEVEL, 9);
    ActivateGemUIMediator* s = openOn(2, 1);  // quality 2 -> 3
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(label(s, "name"), "Hole");
    EXPECT_EQ(label(s, "icon_name"), "Dust");
    EXPECT_EQ(label(s, "label4"), "1/2");
    EXPECT_EQ(s->node("label4")->getColor(), cocos2d::Color3B(255, 0, 0));
    EXPECT_EQ(s->missingCount(), 1);
    EXPECT_EQ(label(s, "coin_num"), "x200");
    EXPECT_EQ(label(s, "lv_jihuo"), "needs level 10");
    EXPECT_EQ(s->node("lv_jihuo")->getColor(), cocos2d::Color3B(255, 0, 0));
    EXPECT_EQ(label(s, "attrDec1"), "A1");
    // The bonus is 10 x quality, so quality 2 gives 20 now and quality 3 would give 30; the second
    // label holds the difference, +10, not the new total.
    EXPECT_EQ(label(s, "attrNum1_1"), "20");
    EXPECT_EQ(label(s, "attrNum1_2"), "+10");
    EXPECT_EQ(label(s, "attrDec2"), "") << "one bonus a row";
}

// The boundary case: 2 dust against 2 and level 10 against 10 both count as met, which turns the
// amount green and leaves the level requirement blank.
TEST_F(ActivateGem, ExactlyTheDustAndLevelNeededAreEnoughAndNothingIsLeftToBuy) {
    setAttr(fightNS::ATTR_LEVEL, 10);
    ActivateGemUIMediator* s = openOn(0, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(label(s, "label4"), "2/2");
    EXPECT_EQ(s->node("label4")->getColor(), cocos2d::Color3B(0, 255, 42));
    EXPECT_EQ(label(s, "lv_jihuo"), "");
    EXPECT_EQ(s->missingCount(), 0);
    // With nothing missing, the buy button has to stop at a notice; a dialog here would offer a
    // purchase of zero.
    press(s->getView(), "onBuyClick");
    EXPECT_EQ(noticeText(), "nothing to buy");
    EXPECT_EQ(dialog(), nullptr);
}

// One set of holdings for a raise that must fail, with the check expected to stop it.
struct RaiseCase {
    const char* name;
    int level, gold;
    uint32_t dust;
    // An empty string means that no notice is expected, as when the gold prompt opens instead.
    const char* notice;
    // Whether mediator 95, the gold prompt, must be open after the press; the test compares both
    // ways, so an unwanted prompt fails too.
    bool goldPrompt;
};

class RaiseChecks : public ActivateGem, public ::testing::WithParamInterface<RaiseCase> {};

// The checks run in the order dust, gold, level, and the first that fails ends the press. No case
// may let request 621 out.
TEST_P(RaiseChecks, StopInOrderAndSendNothing) {
    const RaiseCase& c = GetParam();
    setAttr(fightNS::ATTR_LEVEL, c.level);
    setAttr(fightNS::ATTR_GOLD, c.gold);
    ActivateGemUIMediator* s = openOn(0, c.dust);
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onJihuoClick");
    EXPECT_EQ(noticeText(), c.notice);
    EXPECT_EQ(townScreens()->getMediator(95, false) != nullptr, c.goldPrompt);
    flushed();
    EXPECT_EQ(sentCount(621), 0u);
}

// Each case also fails the checks after its own, except the last, so the result proves the order.
// "dustFirst" lacks dust, gold and level alike, "goldNext" has its 2 dust but 199 gold and level
// 1, and "levelLast" has just enough of both and misses level 10 by one. The names become part of
// the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Raise, RaiseChecks, ::testing::Values(
    RaiseCase{"dustFirst", 1, 0, 1, "dust short", false},
    RaiseCase{"goldNext", 1, 199, 2, "", true},
    RaiseCase{"levelLast", 9, 200, 2, "level low", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivateGem, RaisingSendsTheHoleNumberAndItsAnswerClosesTheScreen) {
    setAttr(fightNS::ATTR_LEVEL, 10);
    ActivateGemUIMediator* s = openOn(4, 2);
    ASSERT_NE(s, nullptr);
    // Taken before the press, since the panel may already have asked for its holes when it opened;
    // only a later 619 proves the refresh.
    const size_t lists = sentCount(619);
    press(s->getView(), "onJihuoClick");
    const auto sent = sentAt<JewelryHoleActiveRequest>(621, 0);
    EXPECT_EQ(sent.id(), 0u);
    EXPECT_EQ(sent.pos(), 2u) << "place 4 holds hole number 2";
    // The screen closes on the answer rather than on the press, so the test has to keep pumping
    // until the mediator is gone.
    ASSERT_TRUE(pump([&] { return townScreens()->getMediator(174, false) == nullptr; })) << "screen not closed";
    EXPECT_EQ(noticeText(), "raised");
    ASSERT_TRUE(pump([&] { return sentCount(619) > lists; })) << "the panel did not ask for the holes";
}

// Place 0 first leaves one dust missing. Switching to a hole that has no next step must not keep
// that count or the earlier results, or the buttons would act on the hole shown before.
TEST_F(ActivateGem, AHoleAtItsTopClearsTheChecksOfTheHoleShownBefore) {
    setAttr(fightNS::ATTR_LEVEL, 10);
    ActivateGemUIMediator* s = openOn(0, 1);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->missingCount(), 1);
    s->onSelectGem(3);  // quality 3, the top
    EXPECT_EQ(noticeText(), "at top");
    EXPECT_EQ(s->missingCount(), 0);
    EXPECT_FALSE(s->materialEnough());
    EXPECT_FALSE(s->goldEnough());
    EXPECT_EQ(label(s, "attrDec1"), "");
    // Five dust would cover a step costing two, so a redraw that worked out the checks again
    // without looking at the top would let the raise through.
    serveItems({{0, kDust, 5}});  // the bag answer redraws the same hole: still at its top
    press(s->getView(), "onJihuoClick");
    EXPECT_EQ(noticeText(), "at top");
    press(s->getView(), "onBuyClick");
    EXPECT_EQ(noticeText(), "nothing to buy");
    flushed();
    EXPECT_EQ(sentCount(621), 0u);
    EXPECT_EQ(dialog(), nullptr);
}

// One dust is missing at a price of 5 diamonds. The first confirm is made with 4 and must lead to
// the diamond prompt without sending; the second, with exactly 5, buys.
TEST_F(ActivateGem, TheMissingDustIsBoughtThroughTheDialogAndOnlyThisScreenTakesTheAnswer) {
    ActivateGemUIMediator* s = openOn(0, 1);
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onBuyClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(text(dialog(), "text1"), "buy Dustx1");
    EXPECT_EQ(text(dialog(), "text2"), "for 5");
    setAttr(fightNS::ATTR_DIAMOND, 4);
    press(dialog()->getView(), "onCertainClick");
    ASSERT_NE(townScreens()->getMediator(94, false), nullptr) << "no diamond prompt";
    EXPECT_NE(dialog(), nullptr) << "the dialog stays";
    // The prompt is put away while the purchase dialog stays open, so the second confirm uses the
    // same dialog.
    townScreens()->releaseMediator(94);
    flushed();
    EXPECT_EQ(sentCount(196), 0u);

    setAttr(fightNS::ATTR_DIAMOND, 5);
    // Serves as the starting index below, so that bag requests made while opening the screens are
    // left out.
    const size_t bags = bagRequestsFrom(0).size();
    press(dialog()->getView(), "onCertainClick");
    const auto buy = sentAt<PropBuyRequest>(196, 0);
    EXPECT_EQ(buy.id(), static_cast<uint32_t>(kDust));
    EXPECT_EQ(buy.count(), 1u);
    ASSERT_TRUE(pump([&] { return dialog() == nullptr; })) << "dialog not closed";
    EXPECT_EQ(noticeText(), "bought");
    ASSERT_TRUE(pump([&] { return !bagRequestsFrom(bags).empty(); }));
    flushed();
    // The panel beneath can buy dust too. If it also took this answer as its own, a second bag
    // request would appear, so the list must be exactly one entry for bag 1.
    EXPECT_EQ(bagRequestsFrom(bags), std::vector<uint32_t>{1u}) << "one bag request: the panel's purchase is not out";
}

// Dust costs diamonds: a second confirm before the answer buys nothing.
TEST_F(ActivateGem, ASecondConfirmBeforeTheAnswerBuysNoSecondDust) {
    ActivateGemUIMediator* s = openOn(0, 1);
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onBuyClick");
    ASSERT_NE(dialog(), nullptr);
    setAttr(fightNS::ATTR_DIAMOND, 5);
    // Without an answer the first purchase is still out at the second press, which is the moment
    // under test.
    server_.setSilentFrom(196);
    press(dialog()->getView(), "onCertainClick");
    press(dialog()->getView(), "onCertainClick");
    flushed();
    EXPECT_EQ(sentCount(196), 1u);
}

// Names the screen from which the same raise is tried twice.
struct RaiseTap {
    const char* name;
    bool panel;  // the gem panel's confirm dialog, else the raise screen's button
};

class RaiseTaps : public ActivateGem, public ::testing::WithParamInterface<RaiseTap> {};

// A raise spends dust and gold: a second tap before the answer sends no second raise.
TEST_P(RaiseTaps, ASecondTapBeforeTheAnswerSendsNoSecondRaise) {
    setAttr(fightNS::ATTR_LEVEL, 10);
    // The answer is held back so that the first raise is still out when the second tap comes, on
    // either screen.
    server_.setSilentFrom(621);
    if (GetParam().panel) {
        GemUiMediator* p = openOnUnopenedSecond(3);
        ASSERT_NE(p, nullptr);
        // The dialog has to be up for both taps, so whatever holds back the second raise acts on
        // the confirm and not by refusing the dialog.
        for (int tap = 0; tap < 2; ++tap) {
            p->onSelectGemSlot(1);
            ASSERT_NE(dialog(), nullptr) << "tap " << tap;
            press(dialog()->getView(), "onCertainClick");
        }
    } else {
        ActivateGemUIMediator* s = openOn(4, 2);
        ASSERT_NE(s, nullptr);
        press(s->getView(), "onJihuoClick");
        press(s->getView(), "onJihuoClick");
    }
    // Both ways in share one expectation: two taps, one request 621.
    flushed();
    EXPECT_EQ(sentCount(621), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, RaiseTaps,
                         ::testing::Values(RaiseTap{"gemPanel", true}, RaiseTap{"raiseScreen", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dust gets two source stages, of which only 1101 has a raid record. The first row must
// therefore open the stage's detail and the second, 1102, must answer with the "not open" notice.
TEST_F(ActivateGem, TheSourceRowsOpenARecordedRaidAndNameTheOthersNotOpen) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagGetEquipWay way = tableRow<tagGetEquipWay>(kDust);
    way.stageCount = 2;
    way.stages[0] = 1101;
    way.stages[1] = 1102;
    setRows(t.m_GetEquipWay, {way});
    tagMapSet elite = tableRow<tagMapSet>(1101), normal = tableRow<tagMapSet>(1102);
    elite.type = 2;
    elite.chapter = 11;  // beyond ten: the first chapter's caption
    elite.dailyLimit = 3;
    std::strncpy(elite.name, "Cave", sizeof(elite.name) - 1);
    normal.type = 1;
    normal.chapter = 1;
    std::strncpy(normal.name, "Road", sizeof(normal.name) - 1);
    setRows(t.m_MapSet, {elite, normal});
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    me->m_raidRecords = {{1101, 3}};
    me->m_raidEntriesLeft = {{1101, 3}};
    ActivateGemUIMediator* s = openOn(0, 0);
    ASSERT_NE(s, nullptr);
    cocos2d::extension::TableView* table = s->sourceTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(s->noSourceLabel()->isVisible());
    ASSERT_EQ(s->numberOfCellsInTableView(table), 2);
    // Collects the captions of the first row in child order. Children that are not labels fail the
    // cast and are passed over.
    std::vector<std::string> texts;
    cocos2d::extension::TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    for (cocos2d::Node* n : first->getChildren()) {
        if (auto* l = dynamic_cast<cocos2d::Label*>(n)) {
            texts.push_back(l->getString());
            if (l->getString() == "3/3") {
                EXPECT_EQ(l->getColor(), cocos2d::Color3B(255, 0, 0)) << "entries at the limit";
            }
        }
    }
    // The vectors must match in full, so a missing, extra or reordered caption fails. Type 2 gives
    // "(elite)", and the daily limit of 3 is the second number of "3/3".
    EXPECT_EQ(texts, (std::vector<std::string>{"Chapter1", "(elite)", "3/3", "Cave"}));

    // The stage detail is on a target already (the city's, in play; this test has no city).
    townScreens()->getMediator(13, true)->registerTarget(scene_);
    s->tableCellTouched(table, first);
    auto* detail = dynamic_cast<fightNS::RaidDetailMediator*>(townScreens()->getMediator(13, false));
    ASSERT_NE(detail, nullptr) << "no raid detail";
    ASSERT_NE(detail->getRaidDetailController(), nullptr);
    EXPECT_EQ(detail->getRaidDetailController()->getStage(), 1101) << "the detail shows the touched source's stage";
    s->tableCellTouched(table, table->cellAtIndex(1));
    EXPECT_EQ(noticeText(), "not open");
    // The player belongs to a singleton that outlives this test, so the records are cleared to
    // keep them from the tests that follow.
    me->m_raidRecords.clear();
    me->m_raidEntriesLeft.clear();
}

TEST_F(ActivateGem, AMaterialWithoutRaidsShowsItsWayText) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagGetEquipWay way = tableRow<tagGetEquipWay>(kDust);
    // Only the text key is set and no stages are listed, so the table gives way to a label showing
    // row 93, whose text here is "Chapter1".
    way.textId = 93;
    setRows(t.m_GetEquipWay, {way});
    ActivateGemUIMediator* s = openOn(0, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->sourceTable()->isVisible());
    EXPECT_TRUE(s->noSourceLabel()->isVisible());
    EXPECT_EQ(s->noSourceLabel()->getString(), "Chapter1");
}

TEST_F(ActivateGem, ItsCloseReleasesItAndLeavesThePanel) {
    ActivateGemUIMediator* s = openOn(0, 0);
    ASSERT_NE(s, nullptr);
    // The tap goes to the middle of the close node instead of calling a handler, so the button's
    // position and wiring are covered as well. Only 174 may go; the panel, 173, has to stay.
    const cocos2d::Vec2 at = centreOf(s->node("close"));
    tap(at.x, at.y);
    EXPECT_EQ(townScreens()->getMediator(174, false), nullptr);
    EXPECT_NE(townScreens()->getMediator(173, false), nullptr);
}

}  // namespace
