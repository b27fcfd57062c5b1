// The newer henchmen model over loopback: the chip bag and list it asks for, the records it
// builds per dan, the rules the screens ask, the local changes they apply, and a refused
// line-up or list. Expected values are worked out by hand from the rows below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ListBagRequest.pb.h"
#include "MaChaiListRequest.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "framework/game/HubLinkFixture.h"
#include "game/MercenaryManager.h"
#include "game/MercenaryManagerEx.h"
#include "game/PlayerMyself.h"
#include "support/HolderRows.h"

namespace {

using fightNS::MercenaryManagerEx;

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

constexpr int kA = 101001, kB = 101002, kC = 101003, kD = 102001, kE = 103001;
constexpr int kBeyondColumns = 104001;  // a damaged row: its dan has no experience column
constexpr int kChipAC = 78001;  // shared by A and C

tagMachaiExSet henchman(int id, int dan, int chip, int maxStar) {
    tagMachaiExSet r = tableRow<tagMachaiExSet>(id);
    r.expClass = dan;
    r.quality = 2;
    r.chipItem = chip;
    r.maxStar = maxStar;
    r.mergeValue = 50;
    r.sellValue = 30;
    r.attrCount = 1;
    r.attrs[0] = {1.0f, 100.0f, 10.0f};  // life: 100 x base multiplier + level x 10 x growth multiplier
    return r;
}
tagMachaiStarUpExSet star(int id, int chips, float m, int maxLevel) {
    tagMachaiStarUpExSet r = tableRow<tagMachaiStarUpExSet>(id);
    r.chips = chips;
    r.baseFactor = m;
    r.growthFactor = m;
    r.maxLevel = maxLevel;
    return r;
}
// Cumulative experience: dan d reaches level L at d x 50 x L x (L - 1).
std::vector<tagMachaiExpExSet> expRows() {
    std::vector<tagMachaiExpExSet> rows;
    for (int level = 1; level <= 30; ++level) {
        tagMachaiExpExSet r = tableRow<tagMachaiExpExSet>(level);
        for (int d = 0; d < fightNS::kMachaiExpClassCount; ++d) r.totalExp[d] = d * 50 * level * (level - 1);
        rows.push_back(r);
    }
    return rows;
}
tagMachaiQingyiExSet tie(int id, std::vector<int> members) {
    tagMachaiQingyiExSet r = tableRow<tagMachaiQingyiExSet>(id);
    r.memberCount = static_cast<int32_t>(members.size());
    for (size_t i = 0; i < members.size(); ++i) r.members[i] = members[i];
    r.attrCount = 1;
    r.attrs[0].type = 1;
    r.attrs[0].value = 100;
    return r;
}
tagMachaiYuanhuExSet slot(int dan, int number, uint32_t level) {
    tagMachaiYuanhuExSet r{};
    r.dan = dan;
    r.slot = number;
    r.openLevel = level;
    return r;
}
tagMachaiBagExSet bagRow(int id, int slots) {
    tagMachaiBagExSet r = tableRow<tagMachaiBagExSet>(id);
    r.slots = slots;
    r.gold = 100;
    return r;
}
tagFormulaConstantSet formula(int id, std::initializer_list<float> values) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    r.value1 = static_cast<int32_t>(values.size());
    int k = 2;
    for (float v : values) {
        std::memcpy(reinterpret_cast<unsigned char*>(&r) + 4 * k, &v, sizeof(v));
        ++k;
    }
    return r;
}
tagChinese textRow(int id, const char* text) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, text, sizeof(r.text) - 1);
    return r;
}

SocialWorld::Henchman served(uint32_t id, uint32_t lv, uint32_t starLv, uint32_t state, uint32_t statepos,
                             uint32_t pos, uint32_t levelexp = 0, uint32_t fc = 0) {
    SocialWorld::Henchman h{id, lv, starLv, 2, 0, state, {}};
    h.statepos = statepos;
    h.pos = pos;
    h.levelexp = levelexp;
    h.fc = fc;
    return h;
}

class HenchmenEx : public HubLink {
protected:
    // The older manager, once made, hears every chip-bag answer for the rest of the process and
    // then asks for the list again: it is made here, so every test has both generations, as the
    // game has them, whichever test made it first.
    void SetUp() override {
        HubLink::SetUp();
        fightNS::MercenaryManager::getInstance();
        m()->clear();
    }
    void TearDown() override {
        m()->clear();
        hub_->getPlayerMyself()->setAttr(41, 0);
        HubLink::TearDown();
    }
    MercenaryManagerEx* m() { return MercenaryManagerEx::getInstance(); }

    // Serves the chip bag and the list, and waits for both answers.
    void load(const std::vector<SocialWorld::Henchman>& list, std::vector<HoldingsWorld::Chip> chips,
              std::vector<SocialWorld::HenchmanSection> sections = {}) {
        setHoldings([&](HoldingsWorld& w) { w.bags[9] = {0, 0, {}, {}, {}, {}, {}, chips}; });
        setSocial([&](SocialWorld& w) {
            w.listResult = 0;
            w.list = list;
            w.henchmanSections = sections;
        });
        refresh();
    }
    // The older manager's list request goes out on the bag answer, before the newer one's list
    // comes: after the round trip both lists are here.
    void refresh() {
        ASSERT_TRUE(ask(164, [&] { m()->updateDatas(); }));
        roundTrip();
    }
    // Once the friend list is back, the server holds everything sent before it.
    void roundTrip() { ASSERT_TRUE(ask(275, [&] { sendCommon(274); })); }
    MercenaryInfoEx* find(int id) {
        for (int dan = 1; dan <= 3; ++dan)
            for (MercenaryInfoEx* r : m()->getMercenaryInfoList(dan))
                if (r->id == id) return r;
        return nullptr;
    }
    std::vector<int> idsOf(int dan) {
        std::vector<int> out;
        for (MercenaryInfoEx* r : m()->getMercenaryInfoList(dan)) out.push_back(r->id);
        return out;
    }

    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{
        store().m_MachaiExSet,
        {henchman(kA, 1, kChipAC, 3), henchman(kB, 1, 78002, 4), henchman(kC, 1, kChipAC, 4), henchman(kD, 2, 78010, 4),
         henchman(kE, 3, 78020, 4), henchman(kBeyondColumns, 11, 78030, 4)}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        store().m_MachaiStarUpExSet,
        {star(0, 10, 1, 5), star(1, 20, 2, 10), star(2, 30, 3, 15), star(3, 40, 4, 20), star(4, 0, 5, 25),
         star(5, 0, 6, 30)}};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{store().m_MachaiExpExSet, expRows()};
    HolderRows<ResMapTempete<tagMachaiQingyiExSet>, tagMachaiQingyiExSet> ties_{
        store().m_MachaiQingyiExSet, {tie(1, {kA, kB}), tie(2, {kA, kB, kC}), tie(3, {kB, kC})}};
    HolderRows<ResMapTempete<tagMachaiYuanhuExSet>, tagMachaiYuanhuExSet> slots_{
        store().m_MachaiYuanhuExSet, {slot(1, 1, 1), slot(1, 2, 10), slot(1, 3, 20), slot(2, 1, 15)}};
    HolderRows<ResMapTempete<tagMachaiBagExSet>, tagMachaiBagExSet> bag_{store().m_MachaiBagExSet,
                                                                         {bagRow(1, 5), bagRow(3, 7), bagRow(4, 9)}};
    // Capacity = life + 2 x attack; row 40: K1 2, K2 3, K3 4.
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> formula_{
        store().m_FormulaConstant, {formula(1, {1.0f, 2.0f}), formula(40, {2.0f, 3.0f, 4.0f})}};
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts_{
        store().m_Chinese, {textRow(599, "first"), textRow(600, "third"), textRow(601, "second")}};
};

}  // namespace

TEST_F(HenchmenEx, AsksForTheChipBagAndThenTheWholeList) {
    const size_t before = server_.received().size();
    refresh();
    std::vector<LocalGameServer::Received> frames = server_.received();
    frames.erase(frames.begin(), frames.begin() + static_cast<long>(before));
    // A heartbeat (0) goes out whenever the link has been quiet long enough, which a slow
    // machine meets in the middle of the round trip.
    frames.erase(std::remove_if(frames.begin(), frames.end(), [](const LocalGameServer::Received& f) { return f.id == 0; }),
                 frames.end());
    std::vector<uint16_t> ids;
    for (const auto& f : frames) ids.push_back(f.id);
    // then the older manager's request on the bag answer, and the round trip's
    ASSERT_EQ(ids, (std::vector<uint16_t>{26, 163, 163, 274}));
    ListBagRequest bag;
    bag.ParsePartialFromString(frames[0].body);
    EXPECT_EQ(bag.bagtype(), 9u);
    MaChaiListRequest list;
    list.ParsePartialFromString(frames[1].body);
    EXPECT_EQ(list.id(), 0u);
    EXPECT_EQ(list.pos(), 0xFFFFFFFFu);
    EXPECT_EQ(list.section(), 0xFFFFFFFFu);
    MaChaiListRequest older;
    older.ParsePartialFromString(frames[2].body);
    EXPECT_EQ(older.id(), 0u);
    EXPECT_FALSE(older.has_pos());
    EXPECT_FALSE(older.has_section());
}

TEST_F(HenchmenEx, BuildsTheRecordsPerDanInAnswerOrderAndPlacesTheSupports) {
    LocalMessages posted({2000});
    load({served(kA, 2, 1, 1, 2, 11, 150, 77), served(kD, 1, 0, 1, 6, 12), served(kB, 1, 0, 0, 0, 13),
          served(109999, 1, 0, 0, 0, 14), served(kC, 1, 0, 1, 0, 16), served(kE, 1, 0, 2, 0, 15)},
         {{kChipAC, 30, 0, 0}});
    EXPECT_EQ(posted.seen.size(), 2u);  // the newer manager's list and the older one's
    EXPECT_EQ(idsOf(1), (std::vector<int>{kA, kB}));  // no row, and a support without a slot, are skipped
    EXPECT_EQ(idsOf(2), (std::vector<int>{kD}));
    EXPECT_EQ(idsOf(3), (std::vector<int>{kE}));
    EXPECT_EQ(m()->getSupportList(1)[1], find(kA));
    EXPECT_EQ(m()->getSupportList(2)[0], find(kD));  // statepos 6 is dan 2's first slot
    EXPECT_EQ(m()->getSupportIndex(find(kB)), -1);
    EXPECT_EQ(m()->getSupportList(3)[0], nullptr);  // state 2 holds no slot

    const MercenaryInfoEx* a = find(kA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->dan, 1);
    EXPECT_EQ(a->pos, 11);
    EXPECT_EQ(a->curExp, 50);    // 150 - 100 at level 2
    EXPECT_EQ(a->needExp, 200);  // 300 - 100
    EXPECT_EQ(a->needChip, 20);
    EXPECT_EQ(a->chipCount, 30);
    EXPECT_EQ(a->fc, 77);  // the server's value
    EXPECT_FLOAT_EQ(a->attrs[1], 240.0f);  // 100 x 2 + 2 x 10 x 2
    EXPECT_FLOAT_EQ(a->attr.hp, 240.0f);
    EXPECT_EQ(a->mergeExp, 650);   // 50 + 150 x 4
    EXPECT_EQ(a->mergeCost, 360);  // 2 x (30 + 150)
    EXPECT_EQ(a->sellPrice, 930);  // 30 + 150 x 2 x 3
    EXPECT_TRUE(m()->hasMercenary(kA));
    EXPECT_FALSE(m()->hasMercenary(kC));
}

TEST_F(HenchmenEx, ANewListRefillsRecordsInPlaceAndKeepsKnownSections) {
    load({served(kA, 2, 1, 0, 0, 11), served(kB, 1, 0, 0, 0, 13)}, {}, {{1, 20, 1}});
    MercenaryInfoEx* a = find(kA);
    MercenaryInfoEx* b = find(kB);
    m()->buyBag(1);  // bag row 2 is missing: the purchase counts, no slots
    EXPECT_EQ(m()->getBagBuyCount(1), 2u);
    EXPECT_EQ(m()->getBagCap(1), 20u);
    load({served(kA, 4, 1, 0, 0, 11)}, {}, {{1, 99, 0}, {2, 30, 0}});
    EXPECT_EQ(find(kA), a);
    EXPECT_EQ(a->lv, 4);
    EXPECT_EQ(idsOf(1), (std::vector<int>{kA}));
    EXPECT_EQ(b->id, kB);  // dropped from the list, still readable
    EXPECT_EQ(m()->getBagCap(1), 20u);
    EXPECT_EQ(m()->getBagBuyCount(1), 2u);
    EXPECT_EQ(m()->getBagCap(2), 30u);
    EXPECT_EQ(m()->getBagCap(7), 0u);
}

TEST_F(HenchmenEx, ARefusedListKeepsEveryRecordAndStillTellsTheScreens) {
    load({served(kA, 2, 1, 1, 1, 11)}, {});
    LocalMessages posted({2000});
    setSocial([](SocialWorld& w) {
        w.listResult = 5;
        w.list.clear();
    });
    refresh();
    EXPECT_EQ(posted.seen.size(), 2u);  // both lists refused
    EXPECT_EQ(idsOf(1), (std::vector<int>{kA}));
    EXPECT_EQ(m()->getSupportList(1)[0], find(kA));
}

TEST_F(HenchmenEx, TheChipBagKeepsTheFirstEntryOfAnIdAndAFailedOneKeepsTheCounts) {
    load({}, {{kChipAC, 30, 0, 0}, {kChipAC, 99, 1, 0}, {91100, 3, 2, 0}});
    EXPECT_EQ(m()->getItemNum(kChipAC), 30u);
    EXPECT_TRUE(m()->checkHaveMix());
    m()->useItem(91100, 5);
    EXPECT_EQ(m()->getItemNum(91100), 0u);
    EXPECT_FALSE(m()->checkHaveMix());
    setHoldings([](HoldingsWorld& w) {
        w.bags[9].result = 4;
        w.bags[9].chips = {{kChipAC, 1, 0, 0}};
    });
    refresh();
    EXPECT_EQ(m()->getItemNum(kChipAC), 30u);
}

TEST_F(HenchmenEx, ExperienceCrossesSeveralLevelsAndStopsAtTheStarsCap) {
    load({served(kA, 1, 1, 0, 0, 11, 50), served(kB, 4, 0, 0, 0, 13, 950)}, {});
    MercenaryInfoEx* a = find(kA);
    EXPECT_EQ(m()->addExp(a, 400), 150);  // 450: level 2 at 100, level 3 at 300, 600 not reached
    EXPECT_EQ(a->lv, 3);
    EXPECT_EQ(a->levelexp, 450);
    EXPECT_EQ(a->needExp, 300);
    EXPECT_EQ(a->fc, 260);  // 100 x 2 + 3 x 10 x 2

    MercenaryInfoEx* b = find(kB);  // star 0 caps at level 5 (1000); 50 short
    EXPECT_EQ(m()->getRequiredExpForMaxLevel(b), 50);
    EXPECT_EQ(m()->addExp(b, 80), 0);
    EXPECT_EQ(b->lv, 5);
    EXPECT_EQ(b->levelexp, 1000);
    EXPECT_EQ(b->curExp, 0);
    EXPECT_EQ(b->fc, 150);  // 100 x 1 + 5 x 10 x 1
    EXPECT_FALSE(m()->canLevelUp(b));
}

TEST_F(HenchmenEx, ExperienceLandingExactlyOnALevelTakesThatLevel) {
    struct Case {
        const char* name;
        int id;
        int levelexp, gain;
        int lvAfter, needAfter;
    };
    // Dan 1 reaches level 2 at 100, 3 at 300 and 5 at 1000; star 0 caps at level 5.
    load({served(kA, 1, 1, 0, 0, 11, 50), served(kC, 1, 1, 0, 0, 12, 50), served(kB, 4, 0, 0, 0, 13, 950)}, {});
    for (const Case& c : {Case{"theNextLevel", kA, 50, 50, 2, 200}, Case{"twoLevels", kC, 50, 250, 3, 300},
                          Case{"theStarsCap", kB, 950, 50, 5, 0}}) {
        SCOPED_TRACE(c.name);
        MercenaryInfoEx* r = find(c.id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(m()->addExp(r, c.gain), 0);
        EXPECT_EQ(r->lv, c.lvAfter);
        EXPECT_EQ(r->levelexp, c.levelexp + c.gain);
        EXPECT_EQ(r->curExp, 0);
        if (c.needAfter > 0) {
            EXPECT_EQ(r->needExp, c.needAfter);
        }
        EXPECT_EQ(m()->canLevelUp(r), c.needAfter > 0);
    }
}

// A gain near the int range (a potion or merge row's value) still stops at the star's cap.
TEST_F(HenchmenEx, AGainNearTheIntRangeStopsAtTheCap) {
    load({served(kB, 4, 0, 0, 0, 13, 950)}, {});
    MercenaryInfoEx* b = find(kB);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(m()->addExp(b, std::numeric_limits<int>::max()), 0);
    EXPECT_EQ(b->lv, 5);
    EXPECT_EQ(b->levelexp, 1000);
    EXPECT_EQ(b->curExp, 0);
    EXPECT_FALSE(m()->canLevelUp(b));
}

// Tables that end below the star's level cap or the henchman's star cap: experience stops at
// the last level row and the star at the last star row, and nothing asks for a missing row.
TEST_F(HenchmenEx, TablesEndingBelowTheCapsStopTheLevelAndTheStar) {
    std::vector<tagMachaiExpExSet> six = expRows();
    six.resize(6);
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> shortExp{store().m_MachaiExpExSet, six};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> shortStars{
        store().m_MachaiStarUpExSet, {star(0, 10, 1, 5), star(1, 20, 2, 10)}};
    // C: dan 1, star 1 (its level cap 10, the table's last level 6), its own cap star 4.
    load({served(kC, 5, 1, 0, 0, 12, 1450)}, {{kChipAC, 100, 0, 0}});
    MercenaryInfoEx* c = find(kC);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->lv, 5);
    EXPECT_EQ(m()->getMaxLevel(c), 6);
    EXPECT_EQ(m()->getRequiredExpForMaxLevel(c), 50);  // level 6 at 1500
    EXPECT_EQ(m()->addExp(c, 2000), 0);
    EXPECT_EQ(c->lv, 6);
    EXPECT_EQ(c->levelexp, 1500);
    EXPECT_FALSE(m()->canLevelUp(c));
    EXPECT_EQ(m()->getRequiredExp(c), 0);

    EXPECT_FALSE(m()->canStarup(c));
    m()->starUp(c, 1);
    EXPECT_EQ(c->star_lv, 1);
    EXPECT_EQ(m()->getItemNum(kChipAC), 100u);
    float next[PLAYER_ATTR_MAX];
    std::fill(next, next + PLAYER_ATTR_MAX, 7.0f);
    m()->getNextStarAttr(c, next, PLAYER_ATTR_MAX);
    EXPECT_FLOAT_EQ(next[1], 0.0f);
}

TEST_F(HenchmenEx, StarsArePaidWithChipsUpToTheMaximum) {
    load({served(kA, 1, 3, 0, 0, 11, 0, 7), served(kC, 1, 3, 0, 0, 12)}, {{kChipAC, 100, 0, 0}});
    MercenaryInfoEx* a = find(kA);  // already at its maximum star 3
    m()->starUp(a, 1);
    EXPECT_EQ(a->star_lv, 3);
    EXPECT_EQ(m()->getItemNum(kChipAC), 100u);
    EXPECT_EQ(a->fc, 440);  // refreshed: 100 x 4 + 1 x 10 x 4

    MercenaryInfoEx* c = find(kC);  // one below its maximum 4, 40 chips for the next star
    m()->starUp(c, 2);
    EXPECT_EQ(c->star_lv, 4);
    EXPECT_EQ(m()->getItemNum(kChipAC), 60u);
    EXPECT_EQ(c->chipCount, 60);
    EXPECT_EQ(a->chipCount, 60);  // the same chip
    EXPECT_EQ(c->needChip, 0);
    EXPECT_EQ(c->needExp, 100);  // level 1 can rise again under the new star
    EXPECT_FALSE(m()->canStarup(c));
    float next[PLAYER_ATTR_MAX];
    m()->getNextStarAttr(a, next, PLAYER_ATTR_MAX);
    EXPECT_FLOAT_EQ(next[1], 550.0f);  // star 4: 100 x 5 + 1 x 10 x 5
}

// The chip bag answered before the star-up's own answer, without the spent chips.
TEST_F(HenchmenEx, AStarAcceptedAfterTheChipsLeftTheBagStillCounts) {
    load({served(kC, 1, 3, 0, 0, 12)}, {{91100, 3, 0, 0}});
    ASSERT_EQ(m()->getItemNum(kChipAC), 0u);
    MercenaryInfoEx* c = find(kC);
    m()->starUp(c, 1);
    EXPECT_EQ(c->star_lv, 4);
    EXPECT_EQ(c->chipCount, 0);
    EXPECT_EQ(m()->getItemNum(kChipAC), 0u);
    EXPECT_EQ(m()->getItemNum(91100), 3u) << "other chips untouched";
}

TEST_F(HenchmenEx, BagPurchasesStopAtTheLastRow) {
    load({}, {}, {{1, 20, 2}, {2, 20, 0}});
    m()->buyBag(1);  // three rows: at most two purchases
    EXPECT_EQ(m()->getBagBuyCount(1), 2u);
    EXPECT_EQ(m()->getBagCap(1), 20u);
    m()->buyBag(2);
    EXPECT_EQ(m()->getBagBuyCount(2), 1u);
    EXPECT_EQ(m()->getBagCap(2), 25u);
}

TEST_F(HenchmenEx, ATieCountsOnlyWithItsOtherMembersInTheDansSlots) {
    load({served(kA, 1, 0, 0, 0, 11), served(kB, 1, 0, 1, 3, 13)}, {});
    MercenaryInfoEx* a = find(kA);
    MercenaryInfoEx* b = find(kB);
    EXPECT_TRUE(m()->checkHaveTie(a, nullptr));
    EXPECT_FALSE(m()->checkHaveTie(a, b));  // b is the one being replaced
    std::vector<unsigned> ties;
    MercenaryManagerEx::TieEffects effects;
    m()->getTies(a, ties, effects);
    EXPECT_EQ(ties, (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(effects.count(3), 1u);  // found but without a
    EXPECT_EQ(effects[1], (std::vector<std::pair<unsigned, unsigned>>{{1, 100}}));
}

TEST_F(HenchmenEx, SupportSlotsMoveLocally) {
    load({served(kA, 1, 0, 0, 0, 11), served(kB, 1, 0, 1, 3, 13), served(kD, 1, 0, 0, 0, 12)}, {});
    MercenaryInfoEx* a = find(kA);
    MercenaryInfoEx* b = find(kB);
    m()->swapSupport(a, b);
    EXPECT_EQ(m()->getSupportList(1)[2], a);
    EXPECT_EQ(a->statepos, 3);
    EXPECT_EQ(b->state, 0);
    EXPECT_EQ(b->statepos, 0);
    m()->swapSupport(b, a);
    m()->addSupport(find(kD), 6);  // dan 2's second slot
    EXPECT_EQ(m()->getSupportIndex(find(kD)), 1);
    EXPECT_EQ(find(kD)->statepos, 7);
    const int bPos = b->pos;
    m()->deleteMercenary(b);
    EXPECT_EQ(m()->getSupportList(1)[2], nullptr);
    EXPECT_EQ(idsOf(1), (std::vector<int>{kA}));
    EXPECT_EQ(m()->findMercenary(kB, bPos), nullptr);  // a kept id and position find nothing
    EXPECT_EQ(m()->findMercenary(kA, a->pos), a);
}

TEST_F(HenchmenEx, OpenSlotsFollowThePlayersLevelAndKeepTheCountWhileItIsUnknown) {
    hub_->getPlayerMyself()->setAttr(41, 12);
    EXPECT_EQ(m()->getOpenSlotCount(1), 2);
    EXPECT_EQ(m()->getOpenSlotCount(2), 0);
    EXPECT_EQ(m()->getOpenSlotCount(3), 0);
    hub_->getPlayerMyself()->setAttr(41, 0);
    EXPECT_EQ(m()->getOpenSlotCount(1), 2);
}

TEST_F(HenchmenEx, NamesAndColours) {
    EXPECT_EQ(m()->getDanName(1), "first");
    EXPECT_EQ(m()->getDanName(2), "second");
    EXPECT_EQ(m()->getDanName(3), "third");
    EXPECT_EQ(m()->getDanName(4), "");
    struct Case {
        int quality;
        int r, g, b;
    };
    const Case cases[] = {{-1, 255, 255, 255}, {3, 255, 120, 0}, {5, 255, 0, 0}, {6, 255, 255, 255}};
    for (const Case& c : cases) {
        const cocos2d::Color3B colour = MercenaryManagerEx::getColorByQuality(c.quality);
        EXPECT_EQ(colour.r, c.r) << c.quality;
        EXPECT_EQ(colour.g, c.g) << c.quality;
        EXPECT_EQ(colour.b, c.b) << c.quality;
    }
}

TEST_F(HenchmenEx, AnAcceptedLineUpReachesTheServerAndARefusedOneIsAskedForAgain) {
    load({served(kA, 1, 0, 0, 0, 11), served(kB, 1, 0, 0, 0, 13)}, {});
    MercenaryInfoEx* a = find(kA);
    m()->addSupport(a, 1);
    const size_t lists = sent(163);
    ASSERT_TRUE(ask(162, [&] { m()->sendPlay(1, kA, 11, 0, 0); }));
    const MaChaiPlayRequest play = lastSent<MaChaiPlayRequest>(161);
    ASSERT_EQ(play.slot_size(), 1);
    EXPECT_EQ(play.slot(0), 1u);
    EXPECT_EQ(play.id(0), static_cast<uint32_t>(kA));
    EXPECT_EQ(play.pos(0), 11u);
    EXPECT_EQ(play.id2(0), 0u);
    roundTrip();
    EXPECT_EQ(sent(163), lists);  // accepted: nothing more asked

    setSocial([](SocialWorld& w) { w.protectResult = 3; });
    MercenaryInfoEx* b = find(kB);
    m()->swapSupport(b, a);
    ASSERT_TRUE(ask(164, [&] { m()->sendPlay(1, kB, 13, kA, 11); }));
    roundTrip();
    EXPECT_EQ(sent(163), lists + 2);  // a whole refresh: the newer manager's list and the older one's
    EXPECT_EQ(m()->getSupportList(1)[1], a);  // the server's line-up is back
    EXPECT_EQ(a->state, 1);
    EXPECT_EQ(b->state, 0);
}

TEST_F(HenchmenEx, TheOlderLineUpsRefusalAsksForNothing) {
    setSocial([](SocialWorld& w) { w.protectResult = 3; });
    const size_t lists = sent(163);
    MaChaiPlayRequest older;
    for (int i = 0; i < 5; ++i) older.add_id(0);
    ASSERT_TRUE(ask(162, [&] { tool_->send(161, older); }));
    roundTrip();
    EXPECT_EQ(sent(163), lists);
}

TEST_F(HenchmenEx, TheReturnToLoginForgetsEverything) {
    load({served(kA, 1, 0, 1, 1, 11)}, {{kChipAC, 30, 0, 0}}, {{1, 20, 0}});
    hub_->clear();
    for (int dan = 1; dan <= 3; ++dan) EXPECT_TRUE(m()->getMercenaryInfoList(dan).empty()) << dan;
    EXPECT_EQ(m()->getSupportList(1)[0], nullptr);
    EXPECT_EQ(m()->getItemNum(kChipAC), 0u);
    EXPECT_EQ(m()->getBagCap(1), 0u);
}

// A listed henchman whose slot or table rows are missing is left out; the rest of the list holds.
struct RefusedHenchman {
    const char* name;
    SocialWorld::Henchman served;
};

class HenchmenExRefused : public HenchmenEx, public ::testing::WithParamInterface<RefusedHenchman> {};

TEST_P(HenchmenExRefused, IsLeftOutAndTheRestOfTheListHolds) {
    const SocialWorld::Henchman& bad = GetParam().served;
    load({served(kA, 2, 1, 1, 2, 11), bad, served(kC, 1, 0, 1, 5, 16)}, {});
    EXPECT_FALSE(m()->hasMercenary(static_cast<int>(bad.id)));
    EXPECT_EQ(idsOf(1), (std::vector<int>{kA, kC}));
    const MercenaryManagerEx::SupportSlots expected{nullptr, find(kA), nullptr, nullptr, find(kC)};
    EXPECT_EQ(m()->getSupportList(1), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, HenchmenExRefused,
    ::testing::Values(RefusedHenchman{"statePosBeyondSignedRange", served(kB, 1, 0, 1, 0x80000000u, 13)},
                      RefusedHenchman{"statePosTopOfRange", served(kB, 1, 0, 1, 0xFFFFFFFFu, 13)},
                      RefusedHenchman{"statePosPastTheThirdDan", served(kB, 1, 0, 1, 16, 13)},
                      RefusedHenchman{"starWithoutRow", served(kB, 1, 99, 0, 0, 13)},
                      RefusedHenchman{"levelZero", served(kB, 0, 0, 0, 0, 13)},
                      RefusedHenchman{"levelPastTheTable", served(kB, 31, 5, 0, 0, 13)},
                      RefusedHenchman{"levelBeyondSignedRange", served(kB, 0x80000000u, 0, 0, 0, 13)},
                      RefusedHenchman{"danWithoutColumn", served(kBeyondColumns, 1, 0, 0, 0, 17)}),
    [](const auto& info) { return std::string(info.param.name); });
