// The bag (town 4) in the character panel against the local game server: where it opens and
// where its cells stand, cells past the lists, the wear checks and the request they lead to,
// the stamina potion's refusals, the answers to item uses (its own only, none while use-all
// is open, the "+N" it floats), selling through its dialog, and the guide's scroll to an item.
#include <cstring>
#include <string>
#include <vector>

#include "InstallEquipRequest.pb.h"
#include "PanelFixture.h"
#include "PropSellRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseByIdRequest.pb.h"
#include "PropUseRequest.pb.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "game/ItemSuggestManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/mainCityUI/EquipInheritTipMediator.h"

namespace {

using fightNS::PersonalBagUIMediator;


class PersonalBag : public PanelTest {
protected:
    PersonalBagUIMediator* openBag() {
        if (openPanel() == nullptr) return nullptr;
        return bag();
    }
    static cocos2d::Vec2 offsetOf(PersonalBagUIMediator* b) { return b->scrollView()->getContentOffset(); }
};

TEST_F(PersonalBag, OpensOnTheEquipmentAtTheTopOfItsList) {
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->tab(), PersonalBagUIMediator::kTabEquip);
    ASSERT_NE(b->scrollView(), nullptr);
    EXPECT_EQ(b->scrollView()->getContainer(), b->cellsOf(3)[0]->getParent());
    // A 500-point view over a 2500-point list.
    EXPECT_FLOAT_EQ(offsetOf(b).y, -2000);
    EXPECT_TRUE(shown(b->node("m_equipCheckHigh")));
    EXPECT_FALSE(shown(b->node("m_EquipCheckGrey")));
    EXPECT_EQ(b->cellsOf(3)[0]->m_mediator->m_index, 0) << "the sample bag's piece is drawn";
}

TEST_F(PersonalBag, CellsStandInTwentyFiveRowsOfFour) {
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    const struct {
        int index;
        float x, y;
    } cases[] = {{0, 71, 2455}, {3, 356, 2455}, {4, 71, 2355}, {57, 166, 1055}, {99, 356, 55}};
    for (int type : {1, 2, 3}) {
        ASSERT_EQ(b->cellsOf(type).size(), 100u);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.index);
            EXPECT_FLOAT_EQ(b->cellsOf(type)[static_cast<size_t>(c.index)]->getPositionX(), c.x);
            EXPECT_FLOAT_EQ(b->cellsOf(type)[static_cast<size_t>(c.index)]->getPositionY(), c.y);
        }
    }
}

TEST_F(PersonalBag, ACellPastItsListOpensNothing) {
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    b->onBagEquipSlotClick(2, cocos2d::Vec2(100, 100));  // the sample bag holds two pieces
    b->onBagJewelySlotClick(1, cocos2d::Vec2(100, 100));  // and one jewel
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr);
    EXPECT_EQ(b->m_selectedIndex, -1);
    b->onBagEquipSlotClick(0, cocos2d::Vec2(100, 100));
    EXPECT_NE(townScreens()->getMediator(74, false), nullptr);
    EXPECT_EQ(b->m_selectedIndex, 0);
    EXPECT_EQ(b->m_selectedId, 10001);
}

struct WearCase {
    const char* name;
    int level, job;  // of the piece; the player is level 30 of job 1
    const char* notice;
    bool sends;
};

class BagWear : public PersonalBag, public ::testing::WithParamInterface<WearCase> {};

// Nothing is worn at the piece's position, so no inheritance is asked.
TEST_P(BagWear, ThePieceMustSuitTheLevelAndTheJob) {
    const WearCase& c = GetParam();
    auto& t = *fightNS::GameConfigData::getInstance();
    setRows(t.m_EquipAttrSet, {equipRow(10001, "Blade", 2, 3, c.level, c.job), equipRow(10002, "Sword", 0, 2),
                               equipRow(10003, "Coat", 1, 1)});
    setRows(t.m_Chinese, {textRow(27, "too low"), textRow(50, "other job")});
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    fightNS::ItemSuggestManage* suggestions = fightNS::GameServerData::getInstance()->getItemSuggestManage();
    HoldingsWorld w = server_.holdings().world();
    w.suggestion = {0, 0, 10001, 0, 3};
    server_.holdings().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(46));
    ASSERT_TRUE(pump([&] { return suggestions->isHaveThisIdInlist(10001); }));
    b->onBagEquipSlotClick(0, cocos2d::Vec2(100, 100));
    const size_t before = sentCount(32);
    b->equipWear();
    flushed();
    EXPECT_EQ(noticeText(), c.notice);
    ASSERT_EQ(sentCount(32), before + (c.sends ? 1 : 0));
    EXPECT_EQ(suggestions->isHaveThisIdInlist(10001), !c.sends);
    if (c.sends) {
        const auto wear = sentAt<InstallEquipRequest>(32, before);
        EXPECT_EQ(wear.pos(), 0u);
        EXPECT_EQ(wear.inherit(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Wears, BagWear, ::testing::Values(
    WearCase{"levelBelowThePieces", 31, 1, "too low", false},
    WearCase{"levelOfThePiece", 30, 1, "", true},
    WearCase{"anotherJob", 1, 2, "other job", false},
    WearCase{"everyJobZero", 1, 0, "", true},
    WearCase{"everyJobFive", 1, 5, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct InheritCase {
    const char* name;
    int newAttack;                      // the worn weapon has 100
    uint32_t wornStrengthen, wornStars;  // as the server holds the worn weapon
    bool tip;
};

class BagWearInherit : public PersonalBag, public ::testing::WithParamInterface<InheritCase> {};

// Worn 10002 (rules 1: 10 stones a level, 4 a star) and bag 10004 (strengthen rule 2: 5 stones
// a level; star rule 1), 10 gold a level. +5 cost 10+20+30+40+50 = 150 stones and 50 gold; at
// 5, 10, 15, 20, 25, 30, 35, 40 stones those buy 8 levels of rule 2 (the last one short, as an
// inheritance may be). 2 stars cost 4+8 = 12 stones, half of it is 6: one star of 4, not a
// second of 8. The price: 10 x (5 + 4) x 2^3 = 720.
TEST_P(BagWearInherit, AStrongerPieceOverALevelledOneAsksTheInheritTipFirst) {
    const InheritCase& c = GetParam();
    inheritRows(c.newAttack);
    HoldingsWorld w = server_.holdings().world();
    w.bags[3].equips = {{0, 10001, 900001, 3, 1}, {1, 10004, 900004, 0, 0}};
    w.bags[4].equips = {{0, 10002, 900002, c.wornStrengthen, c.wornStars}, {1, 10003, 900003, 1, 0}};
    server_.holdings().setWorld(w);
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    fightNS::BagItems* bagItems = fightNS::GameServerData::getInstance()->getBagItems();
    ASSERT_TRUE(pump([&] { return bagItems->getUsedEquips()[0].strengthenLevel == static_cast<int>(c.wornStrengthen); }));
    int index = -1;
    for (size_t i = 0; i < bagItems->getEquips().size(); ++i)
        if (bagItems->getEquips()[i].id == 10004) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    b->onBagEquipSlotClick(index, cocos2d::Vec2(100, 100));
    const size_t before = sentCount(32);
    b->equipWear();
    flushed();
    auto* tip = dynamic_cast<fightNS::EquipInheritTipMediator*>(townScreens()->getMediator(151, false));
    if (!c.tip) {
        EXPECT_EQ(tip, nullptr);
        ASSERT_EQ(sentCount(32), before + 1);
        const auto wear = sentAt<InstallEquipRequest>(32, before);
        EXPECT_EQ(wear.pos(), 1u);
        EXPECT_EQ(wear.inherit(), 0u);
        return;
    }
    EXPECT_EQ(sentCount(32), before) << "nothing is worn before the tip's confirmation";
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getBagPos(), 1);
    EXPECT_EQ(tip->getPrice(), 720);
    ASSERT_NE(tip->wornPanel(), nullptr);
    ASSERT_NE(tip->newPanel(), nullptr);
    EXPECT_EQ(tip->wornPanel()->strengthenLevel, 5);
    EXPECT_EQ(tip->newPanel()->strengthenLevel, 8);
    EXPECT_EQ(tip->newPanel()->starLevel, 1);
}

INSTANTIATE_TEST_SUITE_P(Wears, BagWearInherit, ::testing::Values(
    InheritCase{"strongerOverLevelled", 200, 5, 2, true},
    InheritCase{"weakerOverLevelled", 100, 5, 2, false},
    InheritCase{"strongerOverBare", 200, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonalBag, AStaminaPotionIsRefusedAtFullStaminaAndAtTheDaysLimit) {
    auto& t = *fightNS::GameConfigData::getInstance();
    setRows(t.m_ItemAttrSet, {itemRow(89100, "Potion", 9, 30)});
    setRows(t.m_Chinese, {textRow(382, "stamina full"), textRow(335, "no more today")});
    tagVIPSet vip = tableRow<tagVIPSet>(0);
    vip.potionUseTimes = 2;
    setRows(t.m_VIPSet, {vip});
    setAttr(fightNS::ATTR_VIP_LEVEL, 0);
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    serveItems({{4, 89100, 3}});
    const struct {
        const char* name;
        int stamina;
        uint32_t usedToday;
        const char* notice;
        bool sends;
    } cases[] = {{"full", 999, 0, "stamina full", false},
                 {"limitReached", 100, 2, "no more today", false},
                 {"usable", 998, 1, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setAttr(fightNS::ATTR_POWER, c.stamina);
        HoldingsWorld w = server_.holdings().world();
        w.potions = {0, 0, 0, 3, c.usedToday};
        server_.holdings().setWorld(w);
        ASSERT_TRUE(server_.pushNotice(391));
        ASSERT_TRUE(pump([&] {
            return fightNS::GameServerData::getInstance()->getBagItems()->getUsePotionTimes() ==
                   static_cast<int>(c.usedToday);
        }));
        b->m_selectedIndex = 0;
        const size_t before = sentCount(194);
        b->itemUse();
        flushed();
        // A notice stays up a while: only a refusal's own text is looked for.
        if (!c.sends) {
            EXPECT_EQ(noticeText(), c.notice);
        }
        EXPECT_EQ(sentCount(194), before + (c.sends ? 1 : 0));
    }
}

// Item 70017 (type 17) and 70002 (type 2, 10 a unit) in the bag.
class BagUseAnswers : public PersonalBag {
protected:
    void SetUp() override {
        PersonalBag::SetUp();
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_ItemAttrSet, {itemRow(70017, "Scroll", 17), itemRow(70002, "Elixir", 2, 10)});
        setRows(t.m_Chinese, {textRow(467, "used"), textRow(84, "HP")});
    }
    void use(PersonalBagUIMediator* b, int index) {
        b->m_selectedIndex = index;
        b->itemUse();
    }
};

TEST_F(BagUseAnswers, OnlyTheAnswerToTheBagsOwnUseIsActedOn) {
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    serveItems({{0, 70017, 2}, {1, 70002, 3}});
    // Another screen's use by id of the same item: its answer (195) is not the bag's.
    PropUseByIdRequest other;
    other.set_id(70017);
    other.set_num(1);
    const size_t answers = heard_.withId(195).size();
    const size_t bagsBefore = sentCount(26);
    tool_->send(400, other);
    waitHeard(195, answers + 1);
    flushed();
    EXPECT_EQ(noticeText(), "");
    EXPECT_EQ(sentCount(26), bagsBefore) << "no bag refresh for another screen's use";

    use(b, 1);  // the list is sorted by id: 70002, then 70017
    EXPECT_EQ(b->useOut(), 70017);
    waitHeard(195, answers + 2);
    EXPECT_EQ(noticeText(), "used");
    EXPECT_EQ(b->useOut(), 0);
    flushed();
    EXPECT_EQ(bagRequestsFrom(bagsBefore).back(), 1u);
}

TEST_F(BagUseAnswers, AnotherScreensAnswerArrivingWhileTheBagsOwnIsOutIsNotTheBags) {
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    serveItems({{0, 70017, 2}, {1, 70002, 3}});
    cocos2d::Node* holder = panel()->node("AnimNode");
    ASSERT_NE(holder, nullptr);
    // Another screen's use of the elixir goes out first, so its answer comes while the bag's
    // use of the scroll is still out.
    PropUseByIdRequest other;
    other.set_id(70002);
    other.set_num(1);
    const size_t answers = heard_.withId(195).size();
    tool_->send(400, other);
    use(b, 1);
    ASSERT_EQ(b->useOut(), 70017);
    waitHeard(195, answers + 2);
    flushed();
    EXPECT_EQ(holder->getChildrenCount(), 0u) << "the elixir's gain floated in the bag";
    EXPECT_EQ(noticeText(), "used") << "the scroll's own answer was not acted on";
    EXPECT_EQ(b->useOut(), 0);
}

// A use spends the item: a second press before the answer sends nothing; the answer opens it.
TEST_F(BagUseAnswers, ASecondUseBeforeTheAnswerSendsNothing) {
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    serveItems({{0, 70017, 2}});
    const size_t before = sentCount(194);
    const size_t answers = heard_.withId(195).size();
    use(b, 0);
    use(b, 0);
    flushed();
    EXPECT_EQ(sentCount(194), before + 1);
    waitHeard(195, answers + 1);
    use(b, 0);
    flushed();
    EXPECT_EQ(sentCount(194), before + 2);
}

TEST_F(BagUseAnswers, WhileUseAllIsOpenTheBagLeavesTheAnswers) {
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    serveItems({{0, 70017, 2}});
    use(b, 0);
    b->m_useAll = true;
    const size_t answers = heard_.withId(195).size();
    waitHeard(195, answers + (answers == 0 ? 1 : 0));
    frame();
    EXPECT_EQ(noticeText(), "");
    b->m_useAll = false;
}

TEST_F(BagUseAnswers, AGainFloatsItsCaptionPlusTheCountTimesTheEffect) {
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    serveItems({{1, 70002, 3}});
    HoldingsWorld w = server_.holdings().world();
    server_.holdings().setWorld(w);
    // The server answers a use with the count it was sent: one here, 1 x 10.
    cocos2d::Node* holder = panel()->node("AnimNode");
    ASSERT_NE(holder, nullptr);
    const size_t answers = heard_.withId(195).size();
    use(b, 0);
    waitHeard(195, answers + 1);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* label = dynamic_cast<cocos2d::Label*>(holder->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "HP+10");
    EXPECT_FLOAT_EQ(label->getAnchorPoint().y, 0);
    frames(150, 1.0f / 60);  // 2.5 s: risen 100 points and gone
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(PersonalBag, SellingAnItemGoesThroughItsDialog) {
    auto& t = *fightNS::GameConfigData::getInstance();
    setRows(t.m_ItemAttrSet, {itemRow(70017, "Scroll", 17)});
    setRows(t.m_Chinese, {textRow(172, "sell it?")});
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    serveItems({{6, 70017, 2}});
    b->switchTab(PersonalBagUIMediator::kTabItems);
    b->m_selectedIndex = 0;
    b->equipFenjie();
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("text3")), "sell it?");
    const size_t before = sentCount(198);
    press(dialog->getView(), "onCertainClick");
    const auto sell = sentAt<PropSellRequest>(198, before);
    EXPECT_EQ(sell.pos(), 6u);
    EXPECT_EQ(sell.bagtype(), 1u);
}

TEST_F(PersonalBag, TheGuideScrollsToAnItemPastItsFirstNineteen) {
    auto& t = *fightNS::GameConfigData::getInstance();
    std::vector<tagItemAttrSet> rows;
    std::vector<HoldingsWorld::Item> items;
    for (uint32_t i = 0; i < 20; ++i) {
        rows.push_back(itemRow(static_cast<int>(70100 + i), "Stone", 1));
        items.push_back({i, 70100 + i, 1});
    }
    setRows(t.m_ItemAttrSet, rows);
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    serveItems(items);
    b->switchTab(PersonalBagUIMediator::kTabItems);
    const cocos2d::Vec2 near = b->getItemPosById(70118);  // list position 18: no scroll
    EXPECT_NE(near, cocos2d::Vec2::ZERO);
    EXPECT_FLOAT_EQ(offsetOf(b).y, -2000);
    b->getItemPosById(70119);  // position 19: rows scroll by (19 + 1) / 4 x 100 - 100 = 400
    EXPECT_FLOAT_EQ(offsetOf(b).y, 500 - 2500 + 400);
    EXPECT_EQ(b->getItemPosById(79999), cocos2d::Vec2::ZERO);
}

// The grid has 100 cells a tab: entries past them are left undrawn.
TEST_F(PersonalBag, EntriesPastTheHundredCellsAreNotDrawn) {
    auto& t = *fightNS::GameConfigData::getInstance();
    setRows(t.m_ItemAttrSet, {itemRow(70100, "Stone", 1)});
    PersonalBagUIMediator* b = openBag();
    ASSERT_NE(b, nullptr);
    std::vector<HoldingsWorld::Item> items;
    for (uint32_t i = 0; i < 103; ++i) items.push_back({i, 70100, i + 1});
    serveItems(items);
    ASSERT_EQ(fightNS::GameServerData::getInstance()->getBagItems()->getItems().size(), 103u);
    b->switchTab(PersonalBagUIMediator::kTabItems);
    ASSERT_TRUE(pump([&] { return b->cellsOf(1)[99]->m_mediator->m_index == 99; })) << "the last cell is not drawn";
    for (int i = 0; i < 100; ++i) EXPECT_EQ(b->cellsOf(1)[static_cast<size_t>(i)]->m_mediator->m_index, i) << i;
}

}  // namespace
