/*
 * Checks the level-up page, where a worn or bag piece turns into another one for gold and ore. The
 * fixture links the sword to the blade through one level-up row, and openOn() loads the holdings,
 * opens the page and selects the worn piece. The tests then compare both sides of the page, press
 * the button at the limit of each cost and follow message 40. After a success the page depends on
 * the bags being fetched again, so what it shows last comes from the refreshed worn piece.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "LevelupEquipRequest.pb.h"
#include "WorkshopFixture.h"
#include "engine/Label.h"
#include "inc/GUINode.h"
#include "modules/common/GoldRechargeMediator.h"

using fightNS::EquipUpLevelMediator;

namespace {

// The only material of the level-up row; the strengthening and star rules here name no item of
// their own.
constexpr uint32_t kOre = 83301;

// Sword 10002 (level 7, quality 2) levels up by row 1 into Blade 10004 (level 40, quality 3)
// for 500 gold and 3 ore 83301; both share strengthening rule 1 and star rule 1, so the blade
// carries the sword's +3 over whole, while half the 12 star stones (4 + 8) buy it one star.
class EquipLevelUp : public Workshop {
protected:
    void SetUp() override {
        Workshop::SetUp();
        // Stops here when the base fixture failed, as its ASSERT cannot leave this function.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // The pieces share everything but name, quality, level and level-up row, so a difference
        // on the page comes from one of those.
        auto piece = [](int id, const char* name, int quality, int level, int upLevelId) {
            tagEquipAttrSet r = equipRow(id, name, 0, quality, level);
            r.maxStrengthen = 10;
            r.strengthenId = 1;
            r.upgradeId = 1;
            r.upLevelId = upLevelId;
            r.attrCount = 1;
            r.attrs[0] = {2, 100};
            return r;
        };
        // The blade has level-up id 0 and the coat id 9, and the table below has row 1 only, so
        // just the sword can be levelled up.
        setRows(t.m_EquipAttrSet, {piece(10002, "Sword", 2, 7, 1), piece(10004, "Blade", 3, 40, 0),
                                   piece(10003, "Coat", 1, 1, 9)});
        tagEquipUpgradeLevelSet row = tableRow<tagEquipUpgradeLevelSet>(1);
        row.gold = 500;
        row.resultId = 10004;
        row.itemId = static_cast<int>(kOre);
        row.itemCount = 3;
        setRows(t.m_EquipUpgradeLevelSet, {row});
        tagEquipStrengthenSet s = tableRow<tagEquipStrengthenSet>(1);
        s.stonePerLevel = 10;
        s.goldFactor = 1;
        tagEquipUpgradeSet u = tableRow<tagEquipUpgradeSet>(1);
        // Two stars cost 4 + 8 = 12 stones and half of that is 6. The blade's first star takes 4
        // of them, and the 2 left do not reach the 8 of the second.
        u.stonePerStar = 4;
        u.goldPerStar = 20;
        setRows(t.m_EquipStrengthenSet, {s});
        setRows(t.m_EquipUpgradeSet, {u});
        std::vector<tagEquipGlodCalculateSet> curve;
        // One row for each level up to maxStrengthen, so no step of the sword's or the blade's
        // strengthening lacks its gold factor.
        for (int level = 1; level <= 10; ++level) {
            tagEquipGlodCalculateSet g = tableRow<tagEquipGlodCalculateSet>(level);
            g.factor = 10;
            curve.push_back(g);
        }
        setRows(t.m_EquipGlodCalculateSet, curve);
        setRows(t.m_FormulaConstant, inheritFormulas());
        setRows(t.m_ItemAttrSet, {itemRow(static_cast<int>(kOre), "Ore", 0, 1)});
        setRows(t.m_Chinese, {textRow(307, "cannot"), textRow(18, "no gold"), textRow(383, "from level %d"),
                              textRow(375, "no ore"), textRow(309, "levelled up")});
        // Exactly the gold and the level the blade asks for, so a test has to lower only the one
        // thing it is about.
        setAttr(fightNS::ATTR_GOLD, 500);
        setAttr(fightNS::ATTR_LEVEL, 40);
    }
    // The workshop on its level-up page with the worn sword (+3, 2 stars) and `ore` held.
    EquipUpLevelMediator* openOn(uint32_t ore, uint32_t wornId = 10002) {
        HoldingsWorld h = server_.holdings().world();
        h.bags[4].equips = {{0, wornId, 900002, 3, 2}, {1, 10003, 900003, 0, 0}};
        h.bags[1].items = {{0, kOre, ore}};
        // Tells the test server what the sword becomes, so that it can carry out a level-up and
        // not only receive the request.
        h.levelUp.next = {{10002, 10004}};
        server_.holdings().setWorld(h);
        fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
        // Old bag contents would let the wait below end at once when a test opens the page a
        // second time.
        b->ClearBagItem();
        EquipStrengthenUIMediator* w = open();
        if (w == nullptr) return nullptr;
        b->RequestBagData(1);
        EXPECT_TRUE(pump([&] {
            return b->getUsedEquips()[0].id == wornId && b->getNumByTypeAndID(static_cast<int>(kOre), 1) == static_cast<int>(ore);
        })) << "no bags";
        // The page is added and type 4 set before the selection, so that setIndex(0) fills the
        // level-up page.
        w->addUpLevelNode();
        w->setStrengthenType(4);
        w->enableTheLevelUpBtn();
        w->setIndex(0);
        return screen<EquipUpLevelMediator>(149);
    }
    static std::string text(EquipUpLevelMediator* p, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(p->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
};

// Opens the page once just below and once exactly at the limits. Ore and level are coloured
// separately: red while short (2 of 3, level 39 of 40), white when met.
TEST_F(EquipLevelUp, ShowsThePieceBesideWhatItBecomes) {
    const struct {
        const char* name;
        uint32_t ore;
        int level;
        const char* count;
        cocos2d::Color3B countColour, levelColour;
    } cases[] = {{"oreShortLevelBelow", 2, 39, "2/3", {255, 0, 0}, {255, 0, 0}},
                 {"exactlyEnough", 3, 40, "3/3", {255, 255, 255}, {255, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before openOn(), because the level colour is read without any further update.
        setAttr(fightNS::ATTR_LEVEL, c.level);
        EquipUpLevelMediator* p = openOn(c.ore);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->getView()->getParent(), workshop()->node("m_nodeRight"));
        EXPECT_EQ(text(p, "Name1"), "Sword+3");
        EXPECT_EQ(text(p, "Name2"), "Blade+3");
        // The blade keeps +3 but falls from 2 stars to 1.
        EXPECT_EQ(p->inheritedStar(), 1);
        EXPECT_EQ(p->node("Name1")->getColor(), cocos2d::Color3B(246, 0, 255));
        EXPECT_EQ(p->node("Name2")->getColor(), cocos2d::Color3B(246, 0, 255)) << "the current piece's quality";
        EXPECT_EQ(text(p, "lvnum1"), "7");
        EXPECT_EQ(text(p, "Lvnum2"), "40");
        EXPECT_EQ(p->node("Lvnum2")->getColor(), c.levelColour);
        EXPECT_EQ(text(p, "materialNum1"), c.count);
        EXPECT_EQ(p->node("materialNum1")->getColor(), c.countColour);
        EXPECT_EQ(text(p, "money"), "x500");
        EXPECT_FALSE(text(p, "fighting1").empty());
        EXPECT_TRUE(shown(p->node("zdlSp2")));
        EXPECT_EQ(p->slot(0)->m_mediator->m_iconSprite->getParent() != nullptr, true);
        // Clears the screens so that the next round builds its page anew.
        townScreens()->releaseAll();
    }
}

// Wears the blade, whose level-up id is 0. Selecting it already gives the notice and leaves the
// labels blank; the press must give the same notice and send nothing, although ore, gold and level
// would all suffice.
TEST_F(EquipLevelUp, APieceWithoutALevelUpRowLeavesThePageEmpty) {
    EquipUpLevelMediator* p = openOn(3, 10004);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(noticeText(), "cannot");
    for (const char* n : {"Name1", "Name2", "money", "materialNum1"}) EXPECT_EQ(text(p, n), "") << n;
    EXPECT_FALSE(shown(p->node("zdlSp1")));
    p->onStrengthenButtonClick();
    EXPECT_EQ(noticeText(), "cannot");
    flushed();
    EXPECT_EQ(sentCount(40), 0u);
}

// The unnamed namespace keeps this type apart from the Press of the star-up tests, which has other
// fields.
struct Press {
    const char* name;
    uint32_t ore;
    int gold, level;
    const char* notice;
    // goldPrompt expects dialog 95 in place of a notice, so in that row the notice is empty.
    bool goldPrompt, sent;
};

class EquipLevelUpPress : public EquipLevelUp, public ::testing::WithParamInterface<Press> {};

TEST_P(EquipLevelUpPress, ChecksGoldLevelAndOreInOrder) {
    const Press& c = GetParam();
    // Here the amounts are in place before the page opens, so the page and the press see the same
    // ones.
    setAttr(fightNS::ATTR_GOLD, c.gold);
    setAttr(fightNS::ATTR_LEVEL, c.level);
    EquipUpLevelMediator* p = openOn(c.ore);
    ASSERT_NE(p, nullptr);
    p->onStrengthenButtonClick();
    EXPECT_EQ(noticeText(), c.notice);
    auto* gold = dynamic_cast<fightNS::GoldRechargeMediator*>(townScreens()->getMediator(95, false));
    EXPECT_EQ(gold != nullptr, c.goldPrompt);
    if (gold != nullptr) {
        EXPECT_EQ(gold->getDesc()->getString(), "no gold");
    }
    flushed();
    ASSERT_EQ(sentCount(40), c.sent ? 1u : 0u);
    if (!c.sent) return;
    const auto r = sentAt<LevelupEquipRequest>(40, 0);
    // Position 0 in bag 4, the worn pieces.
    EXPECT_EQ(r.pos(), 0u);
    EXPECT_EQ(r.bagtype(), 4u);
}

// Each refused row is short by one in a single thing, so the reaction names the check that stopped
// it: 499 gold opens the dialog, level 39 gives the text with the blade's level 40 filled in, and
// 2 ore give "no ore".
INSTANTIATE_TEST_SUITE_P(Button, EquipLevelUpPress,
                         ::testing::Values(Press{"exactlyEnoughOfAll", 3, 500, 40, "", false, true},
                                           Press{"goldOneShort", 3, 499, 40, "", true, false},
                                           Press{"levelOneShort", 3, 500, 39, "from level 40", false, false},
                                           Press{"oreOneShort", 2, 500, 40, "no ore", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A level-up takes gold and ore: a second press before the answer sends nothing.
TEST_F(EquipLevelUp, ASecondPressBeforeTheAnswerSendsNoSecondLevelUp) {
    setAttr(fightNS::ATTR_GOLD, 500);
    setAttr(fightNS::ATTR_LEVEL, 40);
    // With no answer to message 40, the second press surely comes while the first is still open.
    server_.setSilentFrom(40);
    EquipUpLevelMediator* p = openOn(3);
    ASSERT_NE(p, nullptr);
    p->onStrengthenButtonClick();
    p->onStrengthenButtonClick();
    flushed();
    EXPECT_EQ(sentCount(40), 1u);
}

// The success text comes before the page changes. Only when the worn bag is back does the piece at
// position 0 read as the blade, and the page then empties as it does for any piece without a
// level-up row.
TEST_F(EquipLevelUp, ASuccessShowsItsTextAndTheNewPieceOnceTheBagsAreBack) {
    EquipUpLevelMediator* p = openOn(3);
    ASSERT_NE(p, nullptr);
    const size_t before = server_.receivedWithId(26).size();
    p->onStrengthenButtonClick();
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(26).size() >= before + 3; }));
    // Items, bag equipment and worn pieces, in that order.
    EXPECT_EQ(bagRequestsFrom(before), (std::vector<uint32_t>{1, 3, 4}));
    auto* success = dynamic_cast<GUINode*>(workshop()->node("midNode")->getChildren().at(1));
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(success->getRegisterNodeByName("sec"))->getString(), "levelled up");
    // The blade has no level-up row of its own.
    ASSERT_TRUE(pump([&] { return fightNS::GameServerData::getInstance()->getBagItems()->getUsedEquips()[0].id == 10004; }));
    EXPECT_EQ(text(p, "Name1"), "");
    EXPECT_EQ(noticeText(), "cannot");
}

// The list index and the server position differ on purpose: the sword is entry 0 of the bag list
// but lies at 6. The request must carry 6 with bag type 3, or the server would act on another
// slot.
TEST_F(EquipLevelUp, ABagPieceGoesOutByItsServerPosition) {
    EquipUpLevelMediator* p = openOn(3);
    ASSERT_NE(p, nullptr);
    answer(3, {6});  // the bag's sword at server position 6
    EquipStrengthenUIMediator* w = workshop();
    // 1 switches the selection from worn pieces to the bag; it comes before setIndex() because the
    // same index 0 would otherwise mean the worn sword.
    w->setCurSelectBagOrSelf(1);
    w->setIndex(0);
    EXPECT_EQ(p->bagType(), 3);
    EXPECT_EQ(p->position(), 6u);
    p->onStrengthenButtonClick();
    const auto r = sentAt<LevelupEquipRequest>(40, 0);
    EXPECT_EQ(r.pos(), 6u);
    EXPECT_EQ(r.bagtype(), 3u);
}

}  // namespace

namespace {

// Types 1, 3 and 4 are items, bag equipment and worn pieces, the bags a level-up depends on. For
// each answer the test first spoils a label: "x500" afterwards proves a redraw, "stale" proves
// there was none.
TEST_F(EquipLevelUp, OnlyItemEquipmentAndWornBagAnswersRedrawIt) {
    EquipUpLevelMediator* p = openOn(3);
    ASSERT_NE(p, nullptr);
    const struct {
        uint32_t bagType;
        bool redraws;
    } cases[] = {{2, false}, {5, false}, {1, true}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bagType);
        dynamic_cast<cocos2d::Label*>(p->node("money"))->setString("stale");
        ListBagAnswer a;
        a.set_result(0);
        a.set_bagtype(c.bagType);
        a.set_validitembagnum(10);
        // The worn answer has to list the sword again, since an empty one would take it off and
        // blank the price instead of redrawing it.
        if (c.bagType == 4) {
            EquipItemProp* e = a.add_equip();
            e->set_pos(0);
            e->mutable_equipprop()->set_id(10002);
            e->mutable_equipprop()->set_uuid(1);
            e->mutable_equipprop()->set_strengthenlevel(3);
            e->mutable_equipprop()->set_upgradelevel(2);
        }
        // Repeats the 3 ore, so the holdings stay as openOn() left them.
        if (c.bagType == 1) {
            BagItemProp* i = a.add_item();
            i->set_pos(0);
            i->set_id(kOre);
            i->set_num(3);
        }
        ServerTool::getInstance()->sendMsg(27, &a);
        EXPECT_EQ(text(p, "money"), c.redraws ? "x500" : "stale");
    }
}

}  // namespace
