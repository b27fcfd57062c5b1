/*
 * Checks the star-up page: the attribute rows, the price of the next star, the checks behind its
 * button and what a success shows. The fixture writes the config tables; openOn() then sets the
 * server's holdings, opens the workshop, waits for the bags and selects the worn piece. Presses go
 * out as message 38 and are answered by 39. The tests count the requests after flushed(), so a
 * refused press is proved by its notice or dialog together with a count of zero.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "../../common/KitSounds.h"
#include "UpgradeEquipAnswer.pb.h"
#include "UpgradeEquipRequest.pb.h"
#include "WorkshopFixture.h"
#include "engine/Label.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GoldRechargeMediator.h"

using fightNS::UpStarEquipUIMediator;

namespace {

// Unsigned because the server's holdings use these ids; the config rows take int, hence the casts
// below.
constexpr uint32_t kStone = 83300, kDust = 83301;

// Sword 10002: attack, defence, then life 500 and hit 30, the two rows the stars raise. Star rule
// 1 per star: 125 units of stone 83300 (100 a piece, 4 diamonds each), 3 dust 83301 (10 gold
// each) and 20 gold; 2.5 life and 3.7 hit a star. At 1 star the next (2nd) takes 3 stones, 6
// dust and 40 gold; hit's bonus truncates its increment first: 3 a star.
class EquipStarUp : public Workshop {
protected:
    void SetUp() override {
        Workshop::SetUp();
        // A fatal failure in the base SetUp does not stop this one by itself.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        tagEquipAttrSet sword = equipRow(10002, "Sword", 0, 2, 7);
        sword.upgradeId = 1;
        sword.attrCount = 4;
        sword.attrs[0] = {2, 100};
        sword.attrs[1] = {3, 40};
        sword.attrs[2] = {1, 500};
        // The stars raise the pairs from the third on, so this sword gives two rows on the page.
        sword.attrs[3] = {6, 30};
        tagEquipAttrSet coat = equipRow(10003, "Coat", 1, 1);
        // The coat has a star rule but only two pairs. That makes it the piece with nothing for
        // stars to raise.
        coat.upgradeId = 1;
        coat.attrCount = 2;
        setRows(t.m_EquipAttrSet, {sword, coat});
        tagEquipUpgradeSet u = tableRow<tagEquipUpgradeSet>(1);
        u.stonePerStar = 125;
        u.goldPerStar = 20;
        u.extraItem = static_cast<int>(kDust);
        u.extraPerStar = 3;
        u.stoneItem = static_cast<int>(kStone);
        // Chosen with fractions so that the order of truncation shows: at 2 stars 3.7 gives 6 when
        // cut first and would give 7 when multiplied first.
        u.gain[0] = 2.5f;
        u.gain[4] = 3.7f;
        setRows(t.m_EquipUpgradeSet, {u});
        tagItemAttrSet stone = itemRow(static_cast<int>(kStone), "Stone", 0, 100), dust = itemRow(static_cast<int>(kDust), "Dust", 0, 1);
        // Currency 2 is paid in diamonds and 1 in gold, so auto-buying stones and dust runs into
        // different limits.
        stone.buyCurrency = 2;
        stone.buyPrice = 4;
        dust.buyCurrency = 1;
        dust.buyPrice = 10;
        setRows(t.m_ItemAttrSet, {stone, dust});
        tagTipAttribute life = tableRow<tagTipAttribute>(1), hit = tableRow<tagTipAttribute>(6);
        std::strncpy(life.name, "HP", sizeof(life.name) - 1);
        std::strncpy(hit.name, "HIT", sizeof(hit.name) - 1);
        setRows(t.m_TipAttribute, {life, hit});
        tagUISet starUp = tableRow<tagUISet>(33);
        starUp.openLevel = 1;
        setRows(t.m_UISet, {starUp});
        // Each message has its own wording, so a test can tell from the text alone which check
        // stopped the press.
        setRows(t.m_Chinese, {textRow(46, "no stars here"), textRow(385, "all stars"), textRow(375, "no stones"),
                              textRow(139, "no gold"), textRow(19, "no diamonds"), textRow(18, "no gold to buy"),
                              textRow(68, "starred up")});
        setAttr(fightNS::ATTR_GOLD, 1000);
        setAttr(fightNS::ATTR_DIAMOND, 1000);
    }
    // The workshop on its star-up page with the worn `id` at `stars`, and what is held.
    UpStarEquipUIMediator* openOn(uint32_t stars, uint32_t stones, uint32_t dust, uint32_t id = 10002) {
        HoldingsWorld h = server_.holdings().world();
        h.bags[4].equips = {{0, id, 900002, 0, stars}};
        h.bags[1].items = {{0, kStone, stones}, {1, kDust, dust}};
        server_.holdings().setWorld(h);
        fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
        // Drops what an earlier call left behind; otherwise the wait below could be satisfied by
        // old data.
        b->ClearBagItem();
        EquipStrengthenUIMediator* w = open();
        if (w == nullptr) return nullptr;
        b->RequestBagData(1);
        // Waits for the piece, its stars and both counts, because the page would otherwise be read
        // with only part of the holdings in.
        EXPECT_TRUE(pump([&] {
            return b->getUsedEquips()[0].id == id && b->getUsedEquips()[0].upgradeLevel == static_cast<int>(stars) &&
                   b->getNumByTypeAndID(static_cast<int>(kStone), 1) == static_cast<int>(stones) &&
                   b->getNumByTypeAndID(static_cast<int>(kDust), 1) == static_cast<int>(dust);
        })) << "no bags";
        // The tab is switched first and the piece selected afterwards, so the selection reaches
        // the star-up page.
        w->onUpStar();
        EXPECT_EQ(w->getStrengthenType(), 2);
        w->setIndex(0);
        return screen<UpStarEquipUIMediator>(21);
    }
    static std::string text(UpStarEquipUIMediator* p, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(p->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    // Columns 0 to 2 hold name, base and bonus at the present stars, 3 to 5 the same for the next
    // star.
    static std::string cell(UpStarEquipUIMediator* p, int row, int column) {
        cocos2d::Label* l = p->attrLabel(row, column);
        return l != nullptr ? l->getString() : "<none>";
    }
    // The star sprites carry tags 10 to 19, one for each of the ten possible stars; only the
    // visible ones count.
    static int starsShown(UpStarEquipUIMediator* p) {
        int n = 0;
        for (int tag = 10; tag < 20; ++tag)
            if (shown(p->getView()->getChildByTag(tag))) ++n;
        return n;
    }
};

TEST_F(EquipStarUp, ShowsTheStarsTheRowsAndWhatTheNextStarCosts) {
    UpStarEquipUIMediator* p = openOn(1, 1, 6);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getView()->getParent(), workshop()->node("m_nodeRight"));
    EXPECT_EQ(text(p, "name"), "Sword");
    EXPECT_EQ(p->node("name")->getColor(), cocos2d::Color3B(246, 0, 255));
    // This label holds the 7 from the sword's row, which is its level, not its single star.
    EXPECT_EQ(text(p, "m_starNum"), "7");
    EXPECT_EQ(starsShown(p), 1);
    // HP: 2.5 x 1 is cut to 2, and 2.5 x 2 gives 5. HIT: 3.7 is cut to 3 first, giving 3 and 6.
    const std::vector<std::vector<std::string>> rows = {{"HP", "500", "+2", "HP", "500", "+5"},
                                                        {"HIT", "30", "+3", "HIT", "30", "+6"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(cell(p, r, c), rows[r][c]) << r << "," << c;
    EXPECT_EQ(cell(p, 2, 0), "") << "four pairs give two rows";
    // Star 2 takes 125 x 2 = 250 units, which is 3 stones of 100 when rounded up. One is held, so
    // the count turns red.
    EXPECT_EQ(text(p, "lable1"), "1/3");
    EXPECT_EQ(p->node("lable1")->getColor(), cocos2d::Color3B(255, 0, 0));
    EXPECT_EQ(text(p, "lable2"), "6/6");
    EXPECT_EQ(p->node("lable2")->getColor(), cocos2d::Color3B(255, 255, 255));
    EXPECT_EQ(text(p, "money"), "x40");
    // The price of what is missing: 2 stones at 4 diamonds each. The dust is complete and adds
    // nothing.
    EXPECT_EQ(text(p, "diamond"), "x8");
    EXPECT_FALSE(shown(p->node("text2")));
}

// Converting a NaN or an out-of-range float to int is undefined in C++, so the page has to catch
// both: NaN becomes 0 and 1e30 becomes the largest int. For HIT the clamped value is then
// multiplied by 2 stars and must stay at that limit instead of overflowing.
TEST_F(EquipStarUp, AnIncrementNoIntHoldsShowsTheNearestInt) {
    auto& t = *fightNS::GameConfigData::getInstance();
    ASSERT_NE(t.m_EquipUpgradeSet.getDataById(1), nullptr);
    // A copy, taken before setRows() replaces the table the pointer leads into.
    tagEquipUpgradeSet u = *t.m_EquipUpgradeSet.getDataById(1);
    u.gain[0] = std::numeric_limits<float>::quiet_NaN();  // HP
    u.gain[4] = 1e30f;                                    // HIT, truncated before the stars multiply it
    setRows(t.m_EquipUpgradeSet, {u});
    UpStarEquipUIMediator* p = openOn(1, 1, 6);
    ASSERT_NE(p, nullptr);
    const std::vector<std::vector<std::string>> rows = {{"HP", "500", "+0", "HP", "500", "+0"},
                                                        {"HIT", "30", "+2147483647", "HIT", "30", "+2147483647"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(cell(p, r, c), rows[r][c]) << r << "," << c;
}

TEST_F(EquipStarUp, NineStarsShowTheTenthAndTenShowNoCosts) {
    UpStarEquipUIMediator* p = openOn(9, 99, 99);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(starsShown(p), 9);
    // The tenth star at 2.5 each.
    EXPECT_EQ(cell(p, 0, 5), "+25");
    // 125 x 10 = 1250 units need 12.5 stones, so 13.
    EXPECT_EQ(text(p, "lable1"), "99/13");
    EXPECT_EQ(text(p, "money"), "x200");
    // The second openOn() needs a new workshop, not the one still showing nine stars.
    townScreens()->releaseAll();
    p = openOn(10, 99, 99);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(starsShown(p), 10);
    EXPECT_TRUE(shown(p->node("text2")));
    // Ten is the last star, so the columns for the next one are empty and hidden and text2 appears
    // in their place.
    EXPECT_EQ(cell(p, 0, 5), "");
    EXPECT_FALSE(shown(p->attrLabel(0, 3)));
    EXPECT_EQ(text(p, "money"), "");
    EXPECT_EQ(text(p, "lable1"), "");
    p->onUpgradeClick();
    EXPECT_EQ(noticeText(), "all stars");
    flushed();
    EXPECT_EQ(sentCount(38), 0u);
}

// The coat lies at position 0 with enough stones and dust, so the missing third pair is the only
// thing in the way. The tip appears on selection; the press repeats its text as a notice and sends
// nothing.
TEST_F(EquipStarUp, APieceWithTwoPairsShowsTheWorkshopsTipAndAnEmptyPage) {
    UpStarEquipUIMediator* p = openOn(0, 9, 9, 10003);
    ASSERT_NE(p, nullptr);
    // The tip is the first child of midNode; the success effect checked further down is the
    // second.
    auto* tip = dynamic_cast<GUINode*>(workshop()->node("midNode")->getChildren().at(0));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(tip->getRegisterNodeByName("desc"))->getString(), "no stars here");
    EXPECT_EQ(text(p, "name"), "");
    EXPECT_EQ(text(p, "money"), "");
    p->onUpgradeClick();
    EXPECT_EQ(noticeText(), "no stars here");
    flushed();
    EXPECT_EQ(sentCount(38), 0u);
}

// At 1 star: 3 stones (4 diamonds each), 6 dust (10 gold each), 40 gold.
struct Press {
    const char* name;
    uint32_t stones, dust;
    int gold, diamonds;
    bool autoBuy;
    const char* notice;
    // The dialog expected to open: 42 for the star's own gold, 94 for diamonds, 95 for the gold
    // that buys dust.
    unsigned prompt;  // 42, 94, 95 or 0
    bool sent;
};

class EquipStarUpPress : public EquipStarUp, public ::testing::WithParamInterface<Press> {};

// The rows walk the checks in turn: the star's gold, the missing materials, then the price of
// buying them. A press that fails shows its notice or one dialog and leaves message 38 unsent.
TEST_P(EquipStarUpPress, ChecksInOrderThenSends) {
    const Press& c = GetParam();
    UpStarEquipUIMediator* p = openOn(1, c.stones, c.dust);
    ASSERT_NE(p, nullptr);
    // Set after the page is up, so the press has to read the present amounts and not those it
    // opened with.
    setAttr(fightNS::ATTR_GOLD, c.gold);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    // The visible YES mark is the auto-buy switch itself.
    if (c.autoBuy) p->node("YES")->setVisible(true);
    p->onUpgradeClick();
    EXPECT_EQ(noticeText(), c.notice);
    // Goes through all three dialogs, so a wrong one that opens is caught as well as a missing
    // one.
    for (unsigned id : {42u, 94u, 95u}) EXPECT_EQ(townScreens()->getMediator(id, false) != nullptr, c.prompt == id) << id;
    if (c.prompt == 95) {
        auto* gold = dynamic_cast<fightNS::GoldRechargeMediator*>(townScreens()->getMediator(95, false));
        EXPECT_EQ(gold->getDesc()->getString(), "no gold to buy");
    }
    flushed();
    ASSERT_EQ(sentCount(38), c.sent ? 1u : 0u);
    if (!c.sent) return;
    const auto r = sentAt<UpgradeEquipRequest>(38, 0);
    EXPECT_EQ(r.pos(), 0u);
    EXPECT_EQ(r.bagtype(), 4u);
    // The flag follows the switch even when nothing has to be bought, as in allOwnedWithAutoBuy.
    EXPECT_EQ(r.autobuy(), c.autoBuy ? 1u : 0u);
}

// The limits at 1 star: 40 gold for the star, 39 opens 42. Two missing stones cost 2 x 4 = 8
// diamonds, 7 opens 94. Six missing dust cost 6 x 10 = 60 gold, 59 opens 95; that amount is
// compared on its own, apart from the 40.
INSTANTIATE_TEST_SUITE_P(
    Button, EquipStarUpPress,
    ::testing::Values(Press{"allOwnedGoldExactly", 3, 6, 40, 0, false, "", 0, true},
                      Press{"goldOneShort", 3, 6, 39, 0, false, "", 42, false},
                      Press{"stonesShortWithoutAutoBuy", 1, 6, 40, 0, false, "no stones", 0, false},
                      Press{"diamondsExactlyTheStones", 1, 6, 40, 8, true, "", 0, true},
                      Press{"diamondsOneShort", 1, 6, 40, 7, true, "", 94, false},
                      Press{"goldShortOfTheDust", 3, 0, 59, 0, true, "", 95, false},
                      Press{"goldExactlyTheDust", 3, 0, 60, 0, true, "", 0, true},
                      Press{"allOwnedWithAutoBuy", 3, 6, 40, 0, true, "", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An up-star spends stones and gold: a second press before the answer sends nothing; the
// answer opens the button again.
TEST_F(EquipStarUp, ASecondPressBeforeTheAnswerSendsNoSecondUpStar) {
    UpStarEquipUIMediator* p = openOn(1, 3, 6);
    ASSERT_NE(p, nullptr);
    // Keeps the server from answering, so both presses surely fall before the answer, which the
    // test then sends itself.
    server_.holdings().setMode(38, AnswerMode::Withhold);
    heard_.listen(39);
    // Answers heard so far, so that the wait below is for the new one.
    const size_t answers = heard_.withId(39).size();
    p->onUpgradeClick();
    p->onUpgradeClick();
    flushed();
    EXPECT_EQ(sentCount(38), 1u);
    UpgradeEquipAnswer answer;
    answer.set_result(1);  // refused: nothing else to redraw
    ASSERT_TRUE(server_.sendMessage(39, answer));
    waitHeard(39, answers + 1);
    // The refusal changed no holdings, so the same 3 stones and 6 dust pay for this press too.
    p->onUpgradeClick();
    flushed();
    EXPECT_EQ(sentCount(38), 2u);
}

// Ten gold is below the 40 for the star, so the press opens dialog 42. Confirming it must open
// screen 77.
TEST_F(EquipStarUp, TheGoldDialogLeadsToTheExchange) {
    UpStarEquipUIMediator* p = openOn(1, 3, 6);
    ASSERT_NE(p, nullptr);
    setAttr(fightNS::ATTR_GOLD, 10);
    p->onUpgradeClick();
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), "no gold");
    dialog->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_NE(townScreens()->getMediator(77, false), nullptr);
}

// Holds exactly the price of star 2. On success the sound and effect come first; the second star
// appears only once the bags have been fetched again.
TEST_F(EquipStarUp, ASuccessSoundsShowsItsEffectAndTheNewStar) {
    UpStarEquipUIMediator* p = openOn(1, 3, 6);
    ASSERT_NE(p, nullptr);
    KitSounds sounds(build_);
    // Gives sound 15 a file name of its own, by which the start of the success sound can be
    // counted.
    sounds.give(15, "fx/tick");
    const size_t before = server_.receivedWithId(26).size();
    p->onUpgradeClick();
    ASSERT_TRUE(pump([&] { return sounds.started("fx/tick") == 1; })) << "no success";
    EXPECT_EQ(p->effects()->getChildrenCount(), 1u);
    auto* success = dynamic_cast<GUINode*>(workshop()->node("midNode")->getChildren().at(1));
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(success->getRegisterNodeByName("sec"))->getString(), "starred up");
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(26).size() >= before + 2; }));
    // The worn pieces are asked for first, then the items, as both the stars and the materials
    // have changed.
    EXPECT_EQ(bagRequestsFrom(before), (std::vector<uint32_t>{4, 1}));
    ASSERT_TRUE(pump([&] { return starsShown(p) == 2; }));
    // 12 frames of 0.1 s make 1.2 s, by which time the effect must have removed itself.
    for (int i = 0; i < 12; ++i) frame(0.1f);
    EXPECT_EQ(p->effects()->getChildrenCount(), 0u);
}

}  // namespace
