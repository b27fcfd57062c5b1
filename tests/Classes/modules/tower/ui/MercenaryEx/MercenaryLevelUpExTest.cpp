// The henchman level-up screen from its layout in the sample data, over a local game server:
// the level display below and at the cap, the bag opened from a slot and its pick handed back,
// the automatic pick by quality, the merge with its refusals and its answer, and the potions
// tapped and held on the injected clock, one request waiting at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "HenchmanServerFixture.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "MachaiMergeRequest.pb.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "modules/tower/ui/MercenaryEx/MercenaryAutoSwallowLayer.h"
#include "modules/tower/ui/MercenaryEx/MercenaryLevelUpEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryOverviewLayer.h"
#include "support/BusLog.h"
#include "support/HolderRows.h"

namespace {

using fightNS::MercenaryLevelUpEx;
using Bag = fightNS::MercenaryOverviewLayer;

// Drives one level-up layer through screen touches, named handlers and bus messages, then checks
// its labels, its pick and the requests that reach the server. Records come first: served()
// provides six henchmen, leaveToCap, worth and priceAll overwrite their figures, and open() hands
// kA's record to the layer. Message 2004 makes the automatic pick, 2006 announces a finished merge
// and 2005 a close. A merge travels as request 641 and answer 642, a potion as 157 and 158. The
// table rows are fixture members, so they are in place before SetUp and outlast TearDown.
fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// The ids run without a gap and served() gives them positions 1 to 6 in the same order, so id - kA
// + 1 is a henchman's position: kC gives 101003 - 101001 + 1 = 3. The merge test relies on this to
// look records up.
constexpr int kA = 101001, kB = 101002, kC = 101003, kD = 101004, kE = 101005, kF = 101006;

// The automatic pick filters by quality, so the shared henchman row gets its quality overwritten
// here.
tagMachaiExSet ofQuality(int id, const char* name, int quality) {
    tagMachaiExSet r = henchman(id, 1, name);
    r.quality = quality;
    return r;
}
// The row's value is the experience one potion gives, which the screen prints as "+200" for 91200.
// The copy stops one byte short of the icon buffer, so the last byte stays as tableRow left it.
tagItemAttrSet potion(int id, int exp, const char* icon) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.value = exp;
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}

class LevelUpTest : public HenchmanServerTest {
protected:
    // The chip bag asks for the list again; the server's refusal keeps the records served here.
    void SetUp() override {
        HenchmanServerTest::SetUp();
        editWorld([](SocialWorld& w) { w.listResult = 9; });
    }
    // Gives back the reference taken in open(). Mediator 95 is the screen a merge short of gold
    // brings up; it is released after each test, so that a later one does not find it already
    // there.
    void TearDown() override {
        if (layer_ != nullptr) layer_->release();
        layer_ = nullptr;
        townScreens()->releaseMediator(95);
        HenchmanServerTest::TearDown();
    }
    // kA at level 3, star 2 (cap 30), 25 of 100 into its level; the others free in dan 1.
    MercenaryInfoEx* served() {
        // The fields are id, position, placed flag, slot and fighting figure. Only kF is placed,
        // which makes it the one the automatic pick has to leave alone.
        serve({{kA, 1, 0, 0, 50}, {kB, 2, 0, 0, 40}, {kC, 3, 0, 0, 30}, {kD, 4, 0, 0, 20}, {kE, 5, 0, 0, 10}, {kF, 6, 1, 1, 5}});
        MercenaryInfoEx* r = record(kA, 1);
        // These two feed the bar inside the level, 25/100. The distance to the cap comes from
        // levelexp instead, which leaveToCap sets on its own.
        r->curExp = 25;
        r->needExp = 100;
        return r;
    }
    // The record is handed over before the layer joins the scene. The extra retain keeps the layer
    // alive after it removes itself from its parent, so a test can still query it after the close.
    // Null means that the layer or the record is missing, and the tests assert on that before
    // going on.
    MercenaryLevelUpEx* open(MercenaryInfoEx* r) {
        layer_ = MercenaryLevelUpEx::create();
        if (layer_ == nullptr || r == nullptr) return nullptr;
        layer_->retain();
        layer_->setMercenary(r, true);
        layer_->setPosition(cocos2d::Vec2(480, 320));
        parent_->addChild(layer_);
        frames(12);  // the opening effect
        return layer_;
    }
    cocos2d::Node* node(const std::string& name) { return layer_->node(name); }
    // Reads the node's own visible flag, not that of its parents, and a name the layout lacks also
    // counts as not shown.
    bool shown(const std::string& name) { return node(name) != nullptr && node(name)->isVisible(); }
    std::string text(const std::string& name) { return labelText(node(name)); }
    // Sends a real touch to the node's centre, so it passes through the screen's own hit handling,
    // whereas press() names a layout handler directly.
    void touch(const std::string& name) {
        const cocos2d::Vec2 at = centreOf(node(name));
        tap(at.x, at.y);
    }
    // Sets the experience that is left to the cap (level 30: 2900 in all).
    static void leaveToCap(MercenaryInfoEx* r, int left) { r->levelexp = 2900 - left; }
    // Sets what a henchman yields and costs when swallowed. The record is written to without a
    // check, so it must have been served before.
    static void worth(int id, int pos, int exp, int cost) {
        MercenaryInfoEx* r = record(id, pos);
        r->mergeExp = exp;
        r->mergeCost = cost;
    }
    // Free ones worth kE 30 (quality 0), kC 40 (1), kB 50 (0), kD 60 (2); kF (0, 10) is placed.
    static void priceAll() {
        // The costs are powers of two, so a total tells which henchmen were taken: 7 is kE, kC and
        // kB (1 + 2 + 4), and 5 is kE and kB. The levelled kA would add 32 and the placed kF 16.
        worth(kE, 5, 30, 1);
        worth(kC, 3, 40, 2);
        worth(kB, 2, 50, 4);
        worth(kD, 4, 60, 8);
        worth(kF, 6, 10, 16);
        worth(kA, 1, 5, 32);
    }
    // Keeps the order of the pick, which is also the order of the slots and of the ids in the
    // merge request.
    std::vector<int> pickedIds() const {
        std::vector<int> out;
        for (const MercenaryInfoEx* r : layer_->pick()) out.push_back(r->id);
        return out;
    }
    // Frames of no time until the potion answer is in: the hold's clock stands still meanwhile.
    bool potionAnswered() {
        // The limit is on the real clock, because frames of zero length do not move the game's
        // time. An answer that does not come within 30 seconds gives false and fails the test
        // instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!layer_->potionReady()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Null until open(), then held by a reference of the fixture's own until TearDown.
    MercenaryLevelUpEx* layer_ = nullptr;
    // Qualities differ on purpose of the filter: kB, kE and kF have 0, kA and kC 1, and kD alone
    // 2.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{
        store().m_MachaiExSet,
        {ofQuality(kA, "Aka", 1), ofQuality(kB, "Bel", 0), ofQuality(kC, "Cor", 1), ofQuality(kD, "Dag", 2),
         ofQuality(kE, "Eli", 0), ofQuality(kF, "Fen", 0)}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        store().m_MachaiStarUpExSet, {star(0), star(1), star(2), star(3), star(4), star(5)}};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{store().m_MachaiExpExSet, expRows()};
    // All five slots of dan 1 open at level 1.
    HolderRows<ResMapTempete<tagMachaiYuanhuExSet>, tagMachaiYuanhuExSet> slots_{store().m_MachaiYuanhuExSet,
                                                                                slotRows(1, {1, 1, 1, 1, 1})};
    HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute> attrs_{store().m_TipAttribute, {attrName(1, "Life")}};
    // The first two rows match the layout's mixture1 and mixture2, whose touches drink 91100 and
    // 91200.
    HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet> potions_{
        store().m_ItemAttrSet, {potion(91100, 50, "merc_potion.png"), potion(91200, 200, "merc_potion2.png"),
                                potion(91300, 1000, "merc_potion3.png")}};
    // Tests tell the refusals apart by these words: 152 for a slot or potion at the cap, 615 for
    // the automatic pick there, 597 for a merge without a pick. 602 reports a finished merge.
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts_{
        store().m_Chinese, {textRow(18, "gold short"), textRow(152, "at the cap"), textRow(597, "pick some"),
                            textRow(602, "swallowed"), textRow(615, "cannot level")}};
};

}  // namespace

TEST_F(LevelUpTest, BelowTheCapShowsTheBarTheNextLevelAndItsAttributes) {
    MercenaryInfoEx* r = served();
    // Sets levelexp to 2900 - 700 = 2200, and "ree" below must show the 700 still missing.
    leaveToCap(r, 700);
    ASSERT_NE(open(r), nullptr);
    EXPECT_TRUE(shown("star2"));
    EXPECT_FALSE(shown("star3"));
    EXPECT_EQ(text("lv1"), "Lv.3");
    EXPECT_EQ(text("exp2"), "25/100");
    // The bar is scaled by curExp over needExp, 25 / 100.
    EXPECT_FLOAT_EQ(node("exp_green1")->getScaleX(), 0.25f);
    EXPECT_TRUE(shown("light1"));
    EXPECT_EQ(text("ree"), "700");
    EXPECT_EQ(text("Lvnum1"), "3/30");
    EXPECT_EQ(text("Lvnum2"), "4/30");
    for (const char* on : {"CCNode1", "lvr", "Lvnum2", "to", "attrTitle1", "attr1", "attrTitle1_1", "attr1_1"}) EXPECT_TRUE(shown(on)) << on;
    // The henchman has one attribute, so the second pair of rows stays hidden.
    for (const char* off : {"CCNode2", "man", "attr2", "attr2_1"}) EXPECT_FALSE(shown(off)) << off;
    // Life 100 + 10 a level: 130 at level 3, 140 at level 4.
    EXPECT_EQ(text("attrTitle1_1"), "Life");
    EXPECT_EQ(text("attr1"), "130");
    EXPECT_EQ(text("attr1_1"), "140");
    EXPECT_TRUE(shown("mazaiNode"));
    EXPECT_FALSE(shown("YaoshuiNode"));
}

TEST_F(LevelUpTest, AtTheCapShowsTheCapAndRefusesSlotsAndPotions) {
    MercenaryInfoEx* r = served();
    // Only the level is raised: curExp is still 25 of 100, yet the bar must be full and the
    // missing experience 0. At the cap the display goes by the level and not by these figures.
    r->lv = 30;
    // With potions in stock the red dot would show below the cap, as the potion test checks; here
    // it must stay off all the same.
    serveChips(91100, 3);
    ASSERT_NE(open(r), nullptr);
    for (const char* on : {"man", "CCNode2", "attr1"}) EXPECT_TRUE(shown(on)) << on;
    for (const char* off : {"CCNode1", "exp2", "light1", "lvr", "Lvnum2", "to", "attr1_1", "red"}) EXPECT_FALSE(shown(off)) << off;
    EXPECT_EQ(text("ree"), "0");
    EXPECT_EQ(text("Lvnum1"), "30/30");
    EXPECT_FLOAT_EQ(node("exp_green1")->getScaleX(), 1.0f);
    touch("icon_frame1");
    EXPECT_EQ(noticeText(), "at the cap");
    // The notice alone would not prove the refusal, so the children are searched for a bag that
    // opened anyway.
    for (cocos2d::Node* child : layer_->getChildren()) EXPECT_EQ(dynamic_cast<Bag*>(child), nullptr);
    press(layer_->view(), "onMixCLick");
    touch("mixture1");
    EXPECT_EQ(noticeText(), "at the cap");
    press(layer_->view(), "onAddClick");
    EXPECT_EQ(noticeText(), "cannot level");
    // The count is read after flushed(), since a request still on its way would be missing from
    // it.
    flushed();
    EXPECT_EQ(sentCount(157), 0u);
}

TEST_F(LevelUpTest, ASlotOpensTheBagWithThePickAndTheHandBackFillsTheSlots) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 1000);
    // The sums are checked after the hand back: experience 60 + 70 = 130 and gold 300 + 1200 =
    // 1500.
    worth(kB, 2, 60, 300);
    worth(kC, 3, 70, 1200);
    ASSERT_NE(open(r), nullptr);
    // The third slot is touched, yet the pick must fill the slots from the first one on.
    touch("icon_frame3");
    Bag* bag = nullptr;
    for (cocos2d::Node* child : layer_->getChildren())
        if (auto* b = dynamic_cast<Bag*>(child)) bag = b;
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->usage(), Bag::kSwallow);
    EXPECT_EQ(bag->dan(), 1);
    // The bag asks the server for the list before it is loaded. The refusal set in SetUp leaves
    // the records and the prices written above in place.
    ASSERT_TRUE(pump([&] { return bag->loaded(); }));
    for (const MercenaryInfoEx* shownRecord : bag->shown()) EXPECT_NE(shownRecord, r) << "the levelled one is not offered";
    // Pick kC then kB in the bag and close it: its pick comes back in that order.
    for (size_t i = 0; i < bag->pool().size(); ++i) {
        // Cards in the pool can be without a record, hence the null check. A card's position is
        // relative to its parent and is turned into world space for the touch.
        const MercenaryInfoEx* card = bag->pool()[i]->getData();
        if (card == nullptr || card->id != kC) continue;
        const cocos2d::Vec2 at = bag->pool()[i]->getParent()->convertToWorldSpace(bag->pool()[i]->getPosition());
        tap(at.x, at.y);
    }
    // kB is tapped second although its id and position come first, so the expected {kC, kB} can
    // only be the order of tapping.
    for (size_t i = 0; i < bag->pool().size(); ++i) {
        const MercenaryInfoEx* card = bag->pool()[i]->getData();
        if (card == nullptr || card->id != kB) continue;
        const cocos2d::Vec2 at = bag->pool()[i]->getParent()->convertToWorldSpace(bag->pool()[i]->getPosition());
        tap(at.x, at.y);
    }
    ASSERT_EQ(bag->picked().size(), 2u);
    const cocos2d::Vec2 close = centreOf(bag->node("close"));
    tap(close.x, close.y);
    EXPECT_EQ(pickedIds(), (std::vector<int>{kC, kB}));
    EXPECT_EQ(text("gee"), "130");
    EXPECT_EQ(text("CoinNum2"), "1500");
    EXPECT_FALSE(layer_->slots()[0].plus->isVisible());
    EXPECT_FALSE(layer_->slots()[1].plus->isVisible());
    EXPECT_TRUE(layer_->slots()[2].plus->isVisible());
    // The bag opened again gets the pick as its preset.
    auto bagOf = [&]() -> Bag* {
        for (cocos2d::Node* child : layer_->getChildren())
            if (auto* b = dynamic_cast<Bag*>(child)) return b;
        return nullptr;
    };
    // The closed bag stays a child until its effect ends. Without this wait bagOf() could return
    // the old bag instead of the one opened next.
    ASSERT_TRUE(pump([&] { return bagOf() == nullptr; })) << "the closed bag goes after its effect";
    touch("icon_frame1");
    Bag* again = bagOf();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(pump([&] { return again->loaded(); }));
    EXPECT_EQ(again->picked().size(), 2u);
    EXPECT_TRUE(layer_->slots()[0].plus->isVisible()) << "the slots are emptied while the bag is open";
}

struct AutoCase {
    const char* name;
    int option;
    // The expected ids in slot order, compared as a sequence and not as a set.
    std::vector<int> picked;
};
class LevelUpAutoPick : public LevelUpTest, public ::testing::WithParamInterface<AutoCase> {};

// Required 100, the prices of priceAll.
TEST_P(LevelUpAutoPick, TakesTheCheapestFreeOnesOfTheQualityUntilPastTheRequired) {
    // Candidates are taken by rising mergeExp, not by cost: the merge test gives equal costs and
    // still expects the order of experience. The option is the highest quality allowed.
    const AutoCase& c = GetParam();
    MercenaryInfoEx* r = served();
    leaveToCap(r, 100);
    priceAll();
    ASSERT_NE(open(r), nullptr);
    // The message carries a pointer, so the option needs a variable that can be written to. It is
    // handled within sendMsg, as the pick is checked right after.
    int option = c.option;
    TMessage::getInstance()->sendMsg(2004, &option);
    EXPECT_EQ(pickedIds(), c.picked);
    int exp = 0, cost = 0;
    for (const MercenaryInfoEx* p : layer_->pick()) {
        exp += p->mergeExp;
        cost += p->mergeCost;
    }
    EXPECT_EQ(text("gee"), std::to_string(exp));
    EXPECT_EQ(text("CoinNum2"), std::to_string(cost));
}

// Options 2 and 1 take 30, 40 and 50, reach 120 and stop before kD's 60. Option 0 has only 30 and
// 50 of quality 0 and ends at 80, short of the 100, without borrowing from a higher quality. An
// option outside 0 to 2 picks nothing. The names become part of the test names, so they hold
// letters only.
INSTANTIATE_TEST_SUITE_P(Options, LevelUpAutoPick,
                         ::testing::Values(AutoCase{"everyQuality", 2, {kE, kC, kB}}, AutoCase{"qualityOne", 1, {kE, kC, kB}},
                                           AutoCase{"qualityZero", 0, {kE, kB}}, AutoCase{"outsideTheOptions", 3, {}},
                                           AutoCase{"negative", -1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelUpTest, TheAutomaticPickButtonOpensTheOptionsForASwallowPick) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 100);
    priceAll();
    ASSERT_NE(open(r), nullptr);
    press(layer_->view(), "onAddClick");
    fightNS::MercenaryAutoSwallowLayer* options = nullptr;
    for (cocos2d::Node* child : layer_->getChildren())
        if (auto* o = dynamic_cast<fightNS::MercenaryAutoSwallowLayer*>(child)) options = o;
    ASSERT_NE(options, nullptr);
    frames(12);
    // Confirms without choosing, so the preset option 0 goes out and gives the same pick as the
    // qualityZero case.
    options->onCertainClicked();  // option 0
    EXPECT_EQ(pickedIds(), (std::vector<int>{kE, kB}));
}

TEST_F(LevelUpTest, AMergeNeedsAPickAndTheGold) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 20);
    priceAll();
    // With 20 left to the cap, kE's 30 is enough alone, so the cost is exactly 300, one more than
    // the 299 gold set below. kE still comes first, although it is now the dearest.
    worth(kE, 5, 30, 300);
    setAttr(fightNS::ATTR_GOLD, 299);
    ASSERT_NE(open(r), nullptr);
    press(layer_->view(), "onShengjiClick");
    EXPECT_EQ(noticeText(), "pick some");
    int option = 2;
    TMessage::getInstance()->sendMsg(2004, &option);
    ASSERT_EQ(pickedIds(), (std::vector<int>{kE}));
    EXPECT_EQ(text("CoinNum2"), "300");
    press(layer_->view(), "onShengjiClick");
    EXPECT_NE(townScreens()->getMediator(95, false), nullptr);
    flushed();
    // Covers both presses: neither the empty pick nor the missing gold may send a merge.
    EXPECT_EQ(sentCount(641), 0u);
}

TEST_F(LevelUpTest, TheMergeSendsThePickInSlotOrderAndItsAnswerAppliesIt) {
    MercenaryInfoEx* r = served();
    editWorld([](SocialWorld& w) {
        w.list = {{kA, 3, 2, 1, 0, 0, {}, 1}, {kB, 3, 2, 0, 0, 0, {}, 2}, {kC, 3, 2, 1, 0, 0, {}, 3}, {kD, 3, 2, 2, 0, 0, {}, 4}};
        w.mergeResult = 4;  // refused first
    });
    leaveToCap(r, 1000);
    worth(kB, 2, 40, 10);
    worth(kC, 3, 30, 10);
    // kD would fit by experience, but its quality 2 is above the option 1 sent below. The others
    // add up to 30 + 40 + 500 = 570, short of 1000, so all of them are taken.
    worth(kD, 4, 500, 10);
    worth(kE, 5, 500, 10);
    setAttr(fightNS::ATTR_GOLD, 100);
    ASSERT_NE(open(r), nullptr);
    int option = 1;
    TMessage::getInstance()->sendMsg(2004, &option);  // kD is of quality 2
    ASSERT_EQ(pickedIds(), (std::vector<int>{kC, kB, kE}));
    // A copy of the ids, because a successful merge removes the records that the pick points to.
    const std::vector<int> ids = pickedIds();
    // Starts listening before the first press, so that a 2006 sent wrongly on the refusal would
    // also be counted.
    BusLog swallowed({2006});
    press(layer_->view(), "onShengjiClick");
    const MachaiMergeRequest sent = sentAt<MachaiMergeRequest>(641, 0);
    EXPECT_EQ(sent.id1(), static_cast<uint32_t>(kA));
    EXPECT_EQ(sent.pos1(), 1u);
    ASSERT_EQ(sent.id2_size(), static_cast<int>(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(sent.id2(static_cast<int>(i)), static_cast<uint32_t>(ids[i]));
        EXPECT_EQ(sent.pos2(static_cast<int>(i)), static_cast<uint32_t>(record(ids[i], ids[i] - kA + 1)->pos));
    }
    waitHeard(642, 1);
    EXPECT_EQ(layer_->pick().size(), ids.size()) << "a refusal keeps the pick";
    EXPECT_EQ(r->lv, 3);
    EXPECT_EQ(server_.social().world().list.size(), 4u);

    editWorld([](SocialWorld& w) { w.mergeResult = 0; });
    // Both figures are read before the press, since the answer empties the pick. levelexp starts
    // at 1900 and has to end at 1900 + 570 = 2470.
    const int before = r->levelexp;
    const unsigned gain = layer_->pickedExp();
    press(layer_->view(), "onShengjiClick");
    ASSERT_TRUE(pump([&] { return swallowed.count(2006) == 1; }));
    for (int id : ids) EXPECT_EQ(record(id, id - kA + 1), nullptr) << id;
    EXPECT_EQ(r->levelexp, before + static_cast<int>(gain));
    EXPECT_TRUE(layer_->pick().empty());
    EXPECT_EQ(text("gee"), "0");
    EXPECT_EQ(noticeText(), "swallowed");
    // The server took the swallowed ones away too.
    const SocialWorld w = server_.social().world();
    for (const SocialWorld::Henchman& h : w.list)
        for (int id : ids) EXPECT_NE(h.id, static_cast<uint32_t>(id));
}

TEST_F(LevelUpTest, APotionTapSendsOneRequestAndItsAnswerAppliesThePotion) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 1000);
    serveChips(91200, 2);
    ASSERT_NE(open(r), nullptr);
    EXPECT_TRUE(shown("red"));
    press(layer_->view(), "onMixCLick");
    EXPECT_EQ(text("count2"), "2");
    EXPECT_EQ(text("increment2"), "+200");
    EXPECT_TRUE(shown("black1")) << "none of the first owned";
    EXPECT_FALSE(shown("black2"));
    touch("mixture1");  // none owned: nothing goes
    const int before = r->levelexp;
    touch("mixture2");
    // The first request on record is for 91200, so the touch on the empty first potion sent
    // nothing.
    const MaChaiUpgradeRequest sent = sentAt<MaChaiUpgradeRequest>(157, 0);
    EXPECT_EQ(sent.id(), static_cast<uint32_t>(kA));
    EXPECT_EQ(sent.propid(), 91200u);
    EXPECT_EQ(sent.pos(), 1u);
    ASSERT_TRUE(potionAnswered());
    EXPECT_EQ(r->levelexp, before + 200);
    EXPECT_EQ(m()->getItemNum(91200), 1u);
    EXPECT_EQ(text("count2"), "1");
    EXPECT_EQ(sentCount(157), 1u);
}

TEST_F(LevelUpTest, ARefusedPotionStillEndsTheWait) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 1000);
    serveChips(91100, 5);
    editWorld([](SocialWorld& w) { w.drinkResult = 6; });
    ASSERT_NE(open(r), nullptr);
    press(layer_->view(), "onMixCLick");
    const int before = r->levelexp;
    touch("mixture1");
    ASSERT_TRUE(potionAnswered());
    EXPECT_EQ(r->levelexp, before);
    EXPECT_EQ(m()->getItemNum(91100), 5u);
    // If the refusal had left the screen waiting, this second tap would send nothing and the count
    // would stay at 1.
    touch("mixture1");
    ASSERT_TRUE(potionAnswered());
    EXPECT_EQ(sentCount(157), 2u);
}

TEST_F(LevelUpTest, AHeldPotionRepeatsAfterASecondEveryQuarterAndOnRelease) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 1000);
    serveChips(91100, 10);
    ASSERT_NE(open(r), nullptr);
    press(layer_->view(), "onMixCLick");
    const cocos2d::Vec2 at = centreOf(node("mixture1"));
    began(at.x, at.y);
    EXPECT_FLOAT_EQ(node("mixture1")->getScale(), 1.1f);
    // A frame is a sixtieth of a second: 57 frames stay under the one second a hold needs, and
    // four more reach about 1.02 s.
    frames(57);  // 0.95 s
    flushed();
    EXPECT_EQ(sentCount(157), 0u);
    frames(4);  // past 1 s
    ASSERT_TRUE(potionAnswered());
    EXPECT_EQ(sentCount(157), 1u);
    // 16 frames are about 0.27 s, just over one quarter, so each round allows one further request.
    // potionAnswered() adds no game time, which keeps the counts exact however slow the server is.
    for (size_t n = 2; n <= 3; ++n) {
        frames(16);  // past the next quarter
        ASSERT_TRUE(potionAnswered());
        EXPECT_EQ(sentCount(157), n);
    }
    // The release drinks once more: one after the second, two at the quarters and this one make 4,
    // leaving 6 of the 10.
    ended(at.x, at.y);
    ASSERT_TRUE(potionAnswered());
    EXPECT_EQ(sentCount(157), 4u);
    EXPECT_FLOAT_EQ(node("mixture1")->getScale(), 1.0f);
    EXPECT_EQ(m()->getItemNum(91100), 6u);
    frames(60);  // released: no more
    flushed();
    EXPECT_EQ(sentCount(157), 4u);
}

TEST_F(LevelUpTest, AHeldPotionWaitsForTheAnswerBeforeTheNext) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 1000);
    serveChips(91100, 10);
    server_.social().setMode(157, AnswerMode::Withhold);
    ASSERT_NE(open(r), nullptr);
    press(layer_->view(), "onMixCLick");
    const cocos2d::Vec2 at = centreOf(node("mixture1"));
    began(at.x, at.y);
    // Long enough for the first drink and several quarters. The withheld answer blocks all of
    // them, and the drink on release too.
    frames(150);  // 2.5 s
    ended(at.x, at.y);
    flushed();
    EXPECT_EQ(sentCount(157), 1u);
    EXPECT_FALSE(layer_->potionReady());
}

TEST_F(LevelUpTest, ADoubleTapSendsOneMergeUntilItsAnswer) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 1000);
    priceAll();
    setAttr(fightNS::ATTR_GOLD, 100);
    editWorld([](SocialWorld& w) { w.mergeResult = 4; });  // refused: the pick stays for the next tap
    ASSERT_NE(open(r), nullptr);
    int option = 2;
    TMessage::getInstance()->sendMsg(2004, &option);
    ASSERT_FALSE(layer_->pick().empty());
    // The two presses come without a frame between them, so no answer can have been handled yet
    // and the second must be dropped.
    press(layer_->view(), "onShengjiClick");
    press(layer_->view(), "onShengjiClick");
    flushed();
    EXPECT_EQ(sentCount(641), 1u);
    waitHeard(642, 1);
    press(layer_->view(), "onShengjiClick");
    flushed();
    EXPECT_EQ(sentCount(641), 2u) << "the answer opens the button again";
}

// Back to login with a request out: the records the screen named are gone when the answer comes.
TEST_F(LevelUpTest, AnswersAfterThePlayersDataWasClearedChangeNothing) {
    MercenaryInfoEx* r = served();
    leaveToCap(r, 1000);
    priceAll();
    setAttr(fightNS::ATTR_GOLD, 100);
    serveChips(91100, 10);
    ASSERT_NE(open(r), nullptr);
    int option = 2;
    TMessage::getInstance()->sendMsg(2004, &option);
    ASSERT_FALSE(layer_->pick().empty());
    BusLog swallowed({2006});
    press(layer_->view(), "onShengjiClick");
    flushed();
    ASSERT_EQ(sentCount(641), 1u);
    // Destroys the records while the merge is out, so the layer must let go of kA and of its pick
    // instead of applying the answer to them.
    fightNS::GameServerData::getInstance()->clear();
    waitHeard(642, 1);
    EXPECT_EQ(swallowed.count(2006), 0);
    EXPECT_EQ(layer_->mercenary(), nullptr);
    EXPECT_TRUE(layer_->pick().empty());

    // The same for a potion: served again, drunk, cleared before the answer.
    r = served();
    leaveToCap(r, 1000);
    serveChips(91100, 10);
    // The same layer gets the newly served record, since it dropped the earlier one at the clear.
    layer_->setMercenary(r, false);
    press(layer_->view(), "onMixCLick");
    touch("mixture1");
    flushed();
    ASSERT_EQ(sentCount(157), 1u);
    fightNS::GameServerData::getInstance()->clear();
    waitHeard(158, 1);
    EXPECT_EQ(layer_->mercenary(), nullptr);
    // The late answer has no henchman to act on, but it must still end the wait, or no later
    // potion could be sent.
    EXPECT_TRUE(layer_->potionReady());
}

TEST_F(LevelUpTest, ClosingPostsTheChangeAndRemovesTheScreen) {
    ASSERT_NE(open(served()), nullptr);
    BusLog closed({2005});
    touch("closeBt");
    EXPECT_EQ(closed.count(2005), 1);
    // The layer leaves its parent after the closing effect, so the test pumps until then. The
    // fixture's reference keeps the pointer valid.
    ASSERT_TRUE(pump([&] { return layer_->getParent() == nullptr; }));
}

class LevelUpDamagedAttrs : public LevelUpTest, public ::testing::WithParamInterface<DamagedAttrCase> {};

TEST_P(LevelUpDamagedAttrs, ShowTheClampedFigureOrLeaveTheRowOut) {
    const DamagedAttrCase& c = GetParam();
    // These rows go over the fixture's for the same tables and are destroyed at the end of the
    // test, before the fixture's own. They are in place before the records are served and the
    // screen opens.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> rows{store().m_MachaiExSet, {damagedAttrs(ofQuality(kA, "Aka", 1), c.type)}};
    // A second name is needed because a Life row that is left out lets another title move up to
    // the first line.
    HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute> names{store().m_TipAttribute, {attrName(1, "Life"), attrName(2, "Attack")}};
    MercenaryInfoEx* r = served();
    ASSERT_NE(r, nullptr);
    leaveToCap(r, 700);
    r->attrs[1] = c.life;
    ASSERT_NE(open(r), nullptr);
    EXPECT_EQ(text("attrTitle1"), c.firstTitle);
    EXPECT_EQ(text("attrTitle1_1"), c.firstTitle);
    // Where Life is left out there is no figure of it to compare, so the title check stands alone.
    if (std::string(c.firstTitle) == "Life") {
        EXPECT_EQ(text("attr1"), c.lifeText);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelUpDamagedAttrs, ::testing::ValuesIn(kDamagedAttrCases), damagedCaseName);
