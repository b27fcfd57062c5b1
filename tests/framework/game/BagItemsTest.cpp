// The bag over loopback (answers 27, 33, 620, 301, 391 from the local game server) and its
// queries as the screens call them.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "CommonRequest.pb.h"
#include "JewelryHoleListRequest.pb.h"
#include "ListBagRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/WallClock.h"
#include "framework/game/HubLinkFixture.h"
#include "game/EnterTowerCallback.h"
#include "support/HolderRows.h"

namespace {

using fightNS::BagItems;
using fightNS::EquipInfo;
using fightNS::ItemBase;
using fightNS::JewelyBase;
using fightNS::MinggeBase;
using fightNS::PlayerTitle;

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// Takes a row with the given id from tableRow and sets just the kind, the field the bag sorts by
// first.
tagItemAttrSet itemRow(int id, int kind) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.kind = kind;
    return r;
}

// Fills the local server's holdings, sends a real request and reads the bag once the answer has
// come. Bag types used here are 1 items, 3 equipment, 4 worn equipment, 5 fate stones, 6 worn fate
// stones, 8 titles, 10 jewels and 11 worn jewels.
class Bag : public HubLink {
protected:
    BagItems* bag() { return hub_->getBagItems(); }
    // Sends the bag request and waits for answer 27. The result tells whether an answer came, not
    // whether it was a success: a refused list still gives true.
    bool list(int type) {
        return ask(27, [&] { bag()->RequestBagData(type); });
    }
    HoldingsWorld::BagPart& part(HoldingsWorld& w, uint32_t type) { return w.bags[type]; }

    // Item records for the fixture's tests. Ids 200 and 300 share kind 1, so their order falls to
    // the id, while 100 has the higher kind 2 and must come after them. Id 999 has no row, which
    // the sorting test uses.
    HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet> items_{
        store().m_ItemAttrSet, {itemRow(100, 2), itemRow(200, 1), itemRow(300, 1), itemRow(400, 3)}};
};

std::vector<uint32_t> idsOf(const std::vector<ItemBase>& items) {
    std::vector<uint32_t> out;
    for (const ItemBase& i : items) out.push_back(i.id);
    return out;
}

}  // namespace

TEST_F(Bag, ItemAnswerSortsByClassThenIdThenCountAndDropsItemsWithoutARecord) {
    setHoldings([&](HoldingsWorld& w) {
        part(w, 1) = {};
        part(w, 1).capacity = 60;
        // Each item is position, id and count. Sorted by kind, then id, then the larger count
        // first, this gives 200, 300 (7), 300 (2), 100, 400; item 999 is dropped.
        part(w, 1).items = {{0, 100, 1}, {1, 300, 2}, {2, 999, 5}, {3, 200, 1}, {4, 300, 7}, {5, 400, 1}};
    });
    ASSERT_TRUE(list(1));
    const std::vector<ItemBase>& items = bag()->getItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(idsOf(items), (std::vector<uint32_t>{200, 300, 300, 100, 400}));
    const int counts[] = {1, 7, 2, 1, 1}, positions[] = {3, 4, 1, 0, 5};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].count, counts[i]) << i;
        // index is the place in the sorted list, while serverPos keeps the position the server
        // sent: item 200 stands first but came from position 3. Code that talks to the server must
        // not mix them up.
        EXPECT_EQ(items[i].index, static_cast<int>(i)) << i;
        EXPECT_EQ(items[i].serverPos, positions[i]) << i;
    }
    EXPECT_EQ(bag()->m_itemBagCapacity, 60);
}

TEST_F(Bag, EachTypeRebuildsOnlyItsPartButEveryTypeSetsTheItemCapacity) {
    // The braces of a part give, in order, the result, the capacity, the items, the equipment and
    // the fate stones; the jewels come seventh. Equipment reads as position, id, uuid, strengthen
    // level and upgrade level.
    setHoldings([&](HoldingsWorld& w) {
        part(w, 1) = {0, 60, {{0, 100, 1}}, {}, {}, {}, {}, {}};
        part(w, 3) = {0, 40, {}, {{0, 30002, 1, 0, 0}}, {}, {}, {}, {}};
        // These types carry an item and a piece of equipment that differ from those already held,
        // so a handler that rebuilt either list from them would be noticed.
        for (uint32_t other : {2u, 9u, 12u, 18u}) part(w, other) = {0, 7, {{0, 200, 9}}, {{0, 30009, 9, 0, 0}}, {}, {}, {}, {}};
    });
    ASSERT_TRUE(list(1));
    ASSERT_TRUE(list(3));
    EXPECT_EQ(bag()->m_itemBagCapacity, 40);  // type 3 overwrites it until the next type 1
    EXPECT_EQ(bag()->m_equipBagCapacity, 40);
    EXPECT_EQ(idsOf(bag()->getItems()), std::vector<uint32_t>{100});
    for (int other : {2, 9, 12, 18}) {
        ASSERT_TRUE(list(other)) << other;
        EXPECT_EQ(bag()->m_itemBagCapacity, 7) << other;
        EXPECT_EQ(idsOf(bag()->getItems()), std::vector<uint32_t>{100}) << other;
        ASSERT_EQ(bag()->getEquips().size(), 1u) << other;
        EXPECT_EQ(bag()->getEquips()[0].id, 30002u) << other;
    }
}

TEST_F(Bag, AFailedAnswerIsLoggedAndKeepsEveryPart) {
    setHoldings([&](HoldingsWorld& w) { part(w, 1) = {0, 60, {{0, 100, 1}, {1, 200, 1}}, {}, {}, {}, {}, {}}; });
    ASSERT_TRUE(list(1));
    // The failed answer also brings a new capacity and a different item, so taking over either one
    // before looking at the result would show below.
    setHoldings([&](HoldingsWorld& w) { part(w, 1) = {7, 99, {{0, 400, 1}}, {}, {}, {}, {}, {}}; });
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(list(1));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("onListBag "), std::string::npos) << log;
    EXPECT_NE(log.find(": return 7"), std::string::npos) << log;
    EXPECT_EQ(idsOf(bag()->getItems()), (std::vector<uint32_t>{200, 100}));
    EXPECT_EQ(bag()->m_itemBagCapacity, 60);
}

TEST_F(Bag, EquipmentByIdJewelsByIdDescendingAndTheFirstStoneOfAPosition) {
    setHoldings([&](HoldingsWorld& w) {
        // Sorting by id puts 30001 first though it came from position 1. Piece 30002, from
        // position 0, therefore ends with index 1 and serverPos 0. No count is sent for equipment;
        // the bag sets it to 1.
        part(w, 3) = {0, 40, {}, {{0, 30002, 11, 4, 1}, {1, 30001, 12, 0, 0}, {2, 30003, 13, 9, 3}}, {}, {}, {}, {}};
        // A jewel is id, position, attribute ids, their values, then the same two lists for added
        // attributes. Ids {1, 0, 3} with values {10, 99, 30} must become {1, 3} and {10, 30}:
        // dropping the zero id without its value would pair 3 with 99.
        part(w, 10) = {0, 0, {}, {}, {}, {}, {{70001, 0, {1, 0, 3}, {10, 99, 30}, {0, 5}, {7, 50}}, {70003, 1, {}, {}, {}, {}}, {70002, 2, {}, {}, {}, {}}}, {}};
        // Stones 8001 and 8002 both claim position 2. The first one read stays, so two stones
        // remain, keyed by position.
        part(w, 5) = {0, 24, {}, {}, {{2, 8001, 1, 0, 0}, {2, 8002, 3, 0, 0}, {0, 8003, 2, 5, 1}}, {}, {}, {}};
    });
    ASSERT_TRUE(list(3));
    ASSERT_TRUE(list(10));
    ASSERT_TRUE(list(5));
    const auto& equips = bag()->getEquips();
    ASSERT_EQ(equips.size(), 3u);
    EXPECT_EQ(equips[0].id, 30001u);
    EXPECT_EQ(equips[1].id, 30002u);
    EXPECT_EQ(equips[2].id, 30003u);
    EXPECT_EQ(equips[1].index, 1);
    EXPECT_EQ(equips[1].serverPos, 0);
    EXPECT_EQ(equips[1].uuid, 11u);
    EXPECT_EQ(equips[1].strengthenLevel, 4);
    EXPECT_EQ(equips[1].upgradeLevel, 1);
    EXPECT_EQ(equips[1].count, 1);

    const auto& jewels = bag()->getJewels();
    ASSERT_EQ(jewels.size(), 3u);
    EXPECT_EQ(jewels[0].id, 70003u);
    EXPECT_EQ(jewels[2].id, 70001u);
    EXPECT_EQ(jewels[2].index, 2);
    EXPECT_EQ(jewels[2].attrIds, (std::vector<int32_t>{1, 3}));  // the id-0 pair is left out with its value
    EXPECT_EQ(jewels[2].attrValues, (std::vector<int32_t>{10, 30}));
    EXPECT_EQ(jewels[2].addAttrIds, std::vector<int32_t>{5});
    EXPECT_EQ(jewels[2].addAttrValues, std::vector<int32_t>{50});

    const auto& stones = bag()->getMingges();
    ASSERT_EQ(stones.size(), 2u);
    EXPECT_EQ(stones.at(2).id, 8001u);
    EXPECT_EQ(stones.at(0).id, 8003u);
    EXPECT_TRUE(stones.at(0).locked);
    EXPECT_EQ(stones.at(0).pos2, 0u);
    EXPECT_EQ(bag()->m_minggeBagCapacity, 24);
}

TEST_F(Bag, WornPartsTakePositionsZeroToSevenAndSkipLargerOnesWithALogLine) {
    // Each kind has one position past the end, and the three numbers (9, 8 and 12) differ so that
    // the log shows which list skipped what. Position 8 is the first one refused and position 7
    // the last one taken.
    setHoldings([&](HoldingsWorld& w) {
        part(w, 4) = {0, 0, {}, {{1, 30001, 5, 2, 0}, {9, 30002, 6, 0, 0}, {7, 30003, 7, 0, 0}}, {}, {}, {}, {}};
        part(w, 11) = {0, 0, {}, {}, {}, {}, {{70001, 8, {}, {}, {}, {}}, {70002, 3, {2}, {9}, {}, {}}}, {}};
        part(w, 6) = {0, 8, {}, {}, {{12, 8001, 1, 0, 0}, {4, 8002, 1, 0, 0}}, {}, {}, {}};
    });
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(list(4));
    ASSERT_TRUE(list(11));
    ASSERT_TRUE(list(6));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("position 9 skipped"), std::string::npos) << log;
    EXPECT_NE(log.find("position 8 skipped"), std::string::npos) << log;
    EXPECT_NE(log.find("position 12 skipped"), std::string::npos) << log;
    const auto& worn = bag()->getUsedEquips();
    EXPECT_EQ(worn[1].id, 30001u);
    EXPECT_EQ(worn[1].index, 1);
    EXPECT_EQ(worn[1].serverPos, 1);
    EXPECT_EQ(worn[7].id, 30003u);
    EXPECT_EQ(bag()->getUsedJewels()[3].id, 70002u);
    EXPECT_EQ(bag()->getUsedMingges()[4].id, 8002u);
    EXPECT_EQ(bag()->m_usedMinggeCapacity, 8);
}

TEST_F(Bag, ACutAnswerKeepsWhatWasReadInItsPartAndLeavesTheOthers) {
    std::vector<HoldingsWorld::Item> many;
    // Forty entries with the same id make the answer long enough to be cut inside the list, and
    // any entry that was read can be checked by its id alone.
    for (uint32_t i = 0; i < 40; ++i) many.push_back({i, 100, i + 1});
    setHoldings([&](HoldingsWorld& w) {
        part(w, 3) = {0, 40, {}, {{0, 30002, 1, 0, 0}}, {}, {}, {}, {}};
        part(w, 1) = {0, 60, many, {}, {}, {}, {}, {}};
    });
    ASSERT_TRUE(list(3));
    // The mode is set by the request number 26, not by the answer number 27. It goes back to
    // normal right after the cut answer, before the checks, so a failed check cannot leave it on.
    server_.holdings().setMode(26, HoldingsAnswers::Mode::Cut);
    ASSERT_TRUE(list(1));
    server_.holdings().setMode(26, HoldingsAnswers::Mode::Normal);
    const auto& items = bag()->getItems();
    // Where the cut falls is left open: the list must hold some of the items but not all forty.
    EXPECT_GT(items.size(), 0u);
    EXPECT_LT(items.size(), 40u);
    for (const ItemBase& i : items) EXPECT_EQ(i.id, 100u);
    ASSERT_EQ(bag()->getEquips().size(), 1u);
    EXPECT_EQ(bag()->getEquips()[0].id, 30002u);
}

TEST_F(Bag, PuttingOnEquipmentAsksForTheWornPartWhateverItsResult) {
    for (uint32_t result : {0u, 5u}) {
        setHoldings([&](HoldingsWorld& w) { w.installResult = result; });
        // The fixture counts requests over its whole run, so the number is noted before the action
        // and the test then waits for one more.
        const size_t before = sent(26);
        ASSERT_TRUE(ask(33, [&] {
            CommonRequest r;
            tool_->send(32, r);
        })) << result;
        // The follow-up request is sent in reaction to answer 33, so it may not have gone out yet
        // when ask returns; reading the last request without waiting could see an older one.
        ASSERT_TRUE(waitSent(26, before + 1)) << result;
        EXPECT_EQ(lastSent<ListBagRequest>(26).bagtype(), 4u) << result;
    }
}

namespace {
// Several rows may share a position and differ by slot and quality. The pairs are copied by index,
// so there must be no more of them than attrs has room for; attrCount is set apart from their
// number.
tagJewelrySlotSet slotRow(int pos, int slot, int quality, std::vector<std::pair<int, int>> attrs, int count) {
    tagJewelrySlotSet r = tableRow<tagJewelrySlotSet>(pos);
    r.slot = slot;
    r.quality = quality;
    r.attrCount = count;
    for (size_t i = 0; i < attrs.size(); ++i) r.attrs[i] = {attrs[i].first, attrs[i].second};
    return r;
}
}  // namespace

TEST_F(Bag, GemSlotAnswerReplacesOnlyTheListedPositionsAndSumsAtMostThreePairsAHole) {
    // The table counts positions and slots from 1, the answer from 0: position 0, hole 0 with
    // quality 2 uses row (1, 1, 2), and position 2 uses the row for position 3.
    HolderRows<ResJewelryMapTempete<tagJewelrySlotSet>, tagJewelrySlotSet> slots(
        store().m_JewelrySlotSet,
        {slotRow(1, 1, 2, {{1, 10}, {2, 20}, {3, 30}, {4, 40}}, 4), slotRow(1, 2, 1, {{1, 5}}, 1),
         slotRow(3, 1, 1, {{9, 9}}, 1)});
    setHoldings([&](HoldingsWorld& w) {
        w.gemSlots = {{0, {0, 1}, {2, 1}, {1, 0}}, {2, {0}, {1}, {1}}};
    });
    ASSERT_TRUE(ask(620, [&] {
        JewelryHoleListRequest r;
        r.set_position(255);
        tool_->send(619, r);
    }));
    // Starts with a foreign entry to show that the call empties the map before summing. Position 0
    // then adds 10 from the first hole and 5 from the second for attribute 1, giving 15.
    std::map<int, int> out = {{77, 7}};
    bag()->getTheGemSlotAttrByPos(0, out);
    EXPECT_EQ(out, (std::map<int, int>{{1, 15}, {2, 20}, {3, 30}}));  // the fourth pair is left out
    bag()->getTheGemSlotAttrByPos(2, out);
    EXPECT_EQ(out, (std::map<int, int>{{9, 9}}));

    // Only position 2 listed, with uneven lists: position 0 keeps its slots.
    setHoldings([&](HoldingsWorld& w) { w.gemSlots = {{2, {0, 1, 2}, {1, 1}, {1}}}; });
    ASSERT_TRUE(ask(620, [&] {
        JewelryHoleListRequest r;
        r.set_position(2);
        tool_->send(619, r);
    }));
    // Position 0 was not in the second answer and keeps both holes. Position 2 came with lists of
    // three, two and one entries, so just the first hole, which has a value in each list, is kept.
    EXPECT_EQ(bag()->getGemSlot(0).hole, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(bag()->getGemSlot(2).hole, std::vector<int32_t>{0});
    EXPECT_EQ(bag()->getGemSlot(2).state, std::vector<int32_t>{1});
}

TEST_F(Bag, PotionNoticeSetsThePotionsAndUsesAndAFailedOneIsDropped) {
    // The values are the result, the large, middle and small potions, and the uses. The total is 3
    // + 2 + 1 = 6 and leaves the 4 uses out.
    setHoldings([&](HoldingsWorld& w) { w.potions = {0, 3, 2, 1, 4}; });
    ASSERT_TRUE(pushed(391));
    EXPECT_EQ(bag()->getMinPowerPotionNum(), 1);
    EXPECT_EQ(bag()->getMidPowerPotionNum(), 2);
    EXPECT_EQ(bag()->getMaxPowerPotionNum(), 3);
    EXPECT_EQ(bag()->getTotalPowerPotionNum(), 6);
    EXPECT_EQ(bag()->getUsePotionTimes(), 4);
    // Had this failed notice been taken over, the total would read 90.
    setHoldings([&](HoldingsWorld& w) { w.potions = {9, 30, 30, 30, 30}; });
    ASSERT_TRUE(pushed(391));
    EXPECT_EQ(bag()->getTotalPowerPotionNum(), 6);
}

TEST_F(Bag, LevelRewardInTownIsShownAtOnceElseQueuedForTheCity) {
    LocalMessages shown({922});
    std::vector<uint64_t> values;
    // The message data points to a 64-bit id. It is copied at once, so the test does not depend on
    // how long the pointer stays valid.
    shown.onMessage = [&](int, void* data) { values.push_back(*static_cast<uint64_t*>(data)); };
    fightNS::EnterTowerCallback* queue = fightNS::EnterTowerCallback::getInstance();
    // Empties the queue of callbacks that earlier tests may have left. INT_MAX lies past any frame
    // a callback could wait for, and the assertion below confirms that nothing remains.
    for (int i = 0; i < 10; ++i) queue->runEnterTowerCallback(INT_MAX);
    queue->clearInuseCallback();
    ASSERT_TRUE(queue->entries().empty());

    hub_->inTown = true;
    hub_->sceneLoaded = true;
    // The reward is result, id and last id. With the hub in town and its scene loaded, message 922
    // must go out during the notice itself.
    setHoldings([&](HoldingsWorld& w) { w.levelReward = {0, 5, 4}; });
    ASSERT_TRUE(pushed(301));
    EXPECT_EQ(values, std::vector<uint64_t>{5});
    EXPECT_EQ(bag()->getLevelRewardId(), 5);
    EXPECT_EQ(bag()->getLastLevelRewardId(), 4);

    // With the scene not loaded the reward waits in the queue, so the count of shown values stays
    // at one until the queue runs at frame 30.
    hub_->sceneLoaded = false;
    setHoldings([&](HoldingsWorld& w) { w.levelReward = {0, 6, 5}; });
    ASSERT_TRUE(pushed(301));
    EXPECT_EQ(values.size(), 1u);
    queue->runEnterTowerCallback(29);
    EXPECT_EQ(values.size(), 1u);  // not before frame 30
    queue->runEnterTowerCallback(30);
    EXPECT_EQ(values, (std::vector<uint64_t>{5, 6}));
    EXPECT_TRUE(queue->entries().empty());  // the callback reported its end

    setHoldings([&](HoldingsWorld& w) { w.levelReward = {0, 0, 6}; });
    ASSERT_TRUE(pushed(301));
    // The scene is still not loaded here, so a reward with id 0 that had been queued by mistake
    // would be shown by this run.
    queue->runEnterTowerCallback(INT_MAX);
    EXPECT_EQ(values.size(), 2u);  // id 0 shows nothing
    hub_->sceneLoaded = false;
}

TEST_F(Bag, ATimedTitleIsRefreshedOnlyOnceItsExpiryLiesBeforeNow) {
    const uint64_t now = fightNS::ServerTimeManager::getInstance()->getNowTimeSec();
    LocalMessages expired({932});
    fightNS::BagItems* b = bag();
    b->ClearTitle();
    // A title is its id, a flag for being in use, and its expiry in seconds. The three cover no
    // expiry, an hour left and ten seconds past; 6009 is never added and stands for an unknown
    // title.
    b->AddTitleItem({6001, 0, fightNS::kTitleNeverExpires});
    b->AddTitleItem({6002, 1, static_cast<uint32_t>(now + 3600)});
    b->AddTitleItem({6003, 0, static_cast<uint32_t>(now - 10)});
    const size_t before = sent(26);
    EXPECT_FALSE(b->checkIdIsTempTitleAndDo(6001));
    EXPECT_FALSE(b->checkIdIsTempTitleAndDo(6002));
    EXPECT_FALSE(b->checkIdIsTempTitleAndDo(6009));
    EXPECT_TRUE(expired.seen.empty());
    // For an expired title the check sends message 932 and asks for the title list, type 8. It
    // does not remove the title itself, which is why 6003 is still held at the end.
    EXPECT_TRUE(b->checkIdIsTempTitleAndDo(6003));
    EXPECT_EQ(expired.ids(), std::vector<int>{932});
    ASSERT_TRUE(waitSent(26, before + 1));
    EXPECT_EQ(lastSent<ListBagRequest>(26).bagtype(), 8u);
    EXPECT_EQ(b->getCurUseTitleId(), 6002u);
    EXPECT_TRUE(b->isHaveThisTitleId(6003));
    EXPECT_FALSE(b->isHaveThisTitleId(6009));
}

// A title whose expiry equals now: the clock is held still for it.
namespace {
timeval g_still{1700000000, 0};
// Given to setClockSource as a plain function, so the time it returns has to live outside it, in
// g_still.
void stillClock(timeval& t) { t = g_still; }
}  // namespace

TEST(BagTitles, AnExpiryEqualToNowIsNotPast) {
    fightNS::setClockSource(&stillClock);
    fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
    b->ClearTitle();
    b->AddTitleItem({6004, 0, 1700000000u});
    EXPECT_FALSE(b->checkIdIsTempTitleAndDo(6004));
    // Ends the use of the still clock before other tests run; the source is global and would
    // otherwise stay in force.
    fightNS::setClockSource(nullptr);
    b->ClearTitle();
    EXPECT_EQ(b->getCurUseTitleId(), 0u);
}

namespace {
// Works on the bag directly, without a server. The bag belongs to a singleton shared by the whole
// run, so the parts used here are emptied both before and after each test.
class BagQueries : public ::testing::Test {
protected:
    void SetUp() override {
        b = fightNS::GameServerData::getInstance()->getBagItems();
        b->ClearBagItem();
        b->ClearEquipItem();
        b->ClearSkinItem();
        b->ClearJewelyItem();
        b->ClearUseJewely();
        b->ClearMinggeItem();
    }
    void TearDown() override { SetUp(); }
    static ItemBase item(uint32_t id, int count) {
        ItemBase i;
        i.id = id;
        i.count = count;
        return i;
    }
    static EquipInfo equip(uint32_t id, int pos) {
        EquipInfo e;
        e.id = id;
        e.count = 1;
        e.serverPos = pos;
        e.index = pos;
        return e;
    }
    // The single attribute value marks the jewel, so that two with the same id can be told apart.
    static JewelyBase jewel(uint32_t id, int pos, int value) {
        JewelyBase j;
        j.id = id;
        j.pos = pos;
        j.attrValues = {value};
        return j;
    }
    static MinggeBase stone(uint32_t id, int level, uint32_t pos, bool locked = false) {
        MinggeBase s;
        s.id = id;
        s.level = level;
        s.pos = s.pos2 = pos;
        s.locked = locked;
        return s;
    }
    BagItems* b = nullptr;
};
}  // namespace

TEST_F(BagQueries, CountsAndLookupsByType) {
    b->AddBagItem(item(83300, 5));
    b->AddBagItem(item(83301, 1));
    b->AddBagItem(item(83300, 2));
    b->AddEquipItem(equip(30001, 4));
    b->AddEquipItem(equip(30001, 6));
    b->AddSkinItem(item(120001, 3));
    struct Case {
        int id, type, expected;
    };
    // Items and skins add up the counts of matching entries, 5 + 2 = 7 for item 83300, and the two
    // pieces of equipment 30001 give 2. A type that does not fit the id gives 0 even when the id
    // is held under another type.
    const Case cases[] = {{83300, 1, 7}, {83301, 1, 1}, {83399, 1, 0}, {30001, 3, 2}, {120001, 14, 3},
                          {83300, 2, 0}, {83300, 13, 0}, {120001, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(b->getNumByTypeAndID(c.id, c.type), c.expected) << c.id << " type " << c.type;
    EXPECT_EQ(b->getItemById(83300).count, 5);  // the first entry
    // A lookup that finds nothing returns an entry with id 0, so callers test the id.
    EXPECT_EQ(b->getItemById(1).id, 0u);
    EXPECT_EQ(b->getEquipByServerPos(6).id, 30001u);
    EXPECT_EQ(b->getEquipByServerPos(5).id, 0u);
}

TEST_F(BagQueries, SubtractingTakesFromTheEntriesOnlyWhenEnoughAreHeld) {
    b->AddBagItem(item(83300, 5));
    b->AddBagItem(item(83300, 2));
    b->AddEquipItem(equip(30001, 4));
    b->AddEquipItem(equip(30001, 6));
    b->SubItemByIdAndType(83300, 8, 1);  // more than held: nothing
    EXPECT_EQ(b->getNumByTypeAndID(83300, 1), 7);
    // Taking 6 of 7 needs both entries, since neither holds that many, and leaves 1.
    b->SubItemByIdAndType(83300, 6, 1);
    EXPECT_EQ(b->getNumByTypeAndID(83300, 1), 1);
    b->SubItemByIdAndType(30001, 1, 3);
    EXPECT_EQ(b->getNumByTypeAndID(30001, 3), 1);
    b->AddSkinItem(item(120001, 3));
    b->SubItemByIdAndType(120001, 1, 14);  // other types stay
    EXPECT_EQ(b->getNumByTypeAndID(120001, 14), 3);
}

TEST_F(BagQueries, WornJewelsAreSearchedAtPositionsZeroToFiveTheLastMatchWinning) {
    // The two jewels 70001 carry different values, and 44 from position 4 must win over 11 from
    // position 1. Those at positions 6 and 7 are worn but lie outside the searched range.
    b->AddUsedJewelyItem(jewel(70001, 1, 11));
    b->AddUsedJewelyItem(jewel(70001, 4, 44));
    b->AddUsedJewelyItem(jewel(70002, 6, 66));
    b->AddUsedJewelyItem(jewel(70003, 7, 77));
    EXPECT_EQ(b->getJewelyById(70001).attrValues, std::vector<int32_t>{44});
    EXPECT_EQ(b->getJewelyById(70002).id, 0u);
    EXPECT_EQ(b->getJewelyById(70003).id, 0u);
    b->AddJewelyItem(jewel(70005, 0, 1));
    b->AddJewelyItem(jewel(70005, 0, 2));
    EXPECT_EQ(b->getUnusedJewelyById(70005).attrValues, std::vector<int32_t>{2});
    EXPECT_EQ(b->getUnusedJewelyById(70006).id, 0u);
}

TEST_F(BagQueries, FreeFateStonePlaces) {
    // Leaves a gap at position 2; the lowest free place is wanted, not the one after the last
    // stone.
    for (uint32_t pos : {0u, 1u, 3u}) b->AddMinggeItem(stone(8001, 1, pos));
    EXPECT_EQ(b->getMGbagNullPos(), 2);
    // Fills the 24 places. Positions 0, 1 and 3 are already taken, so those three calls change
    // nothing.
    for (uint32_t pos = 0; pos < 24; ++pos) b->AddMinggeItem(stone(8001, 1, pos));
    EXPECT_EQ(b->getMGbagNullPos(), -1);
    EXPECT_EQ(b->AddMinggeItem(stone(8002, 1, 5)), -1);  // taken
    b->ClearMinggeItem();
    b->AddMinggeItem(stone(0, 0, 0));
    EXPECT_EQ(b->getMGbagNullPos(), 0);  // an empty stone does not hold its place
}

namespace {
// The table holds several rows for one id, told apart by level, as with 8001 at levels 1 and 3. A
// stone therefore needs both its id and its level to find its record.
tagMinggeSet stoneRow(int id, int level, int quality, int type, int devourExp) {
    tagMinggeSet r = tableRow<tagMinggeSet>(id);
    r.level = level;
    r.quality = quality;
    r.type = type;
    r.devourExp = devourExp;
    return r;
}
}  // namespace

TEST_F(BagQueries, DevourExperienceAndTheStoneThatAbsorbsTheOthers) {
    HolderRows<ResMultiMapTempete<tagMinggeSet>, tagMinggeSet> rows(
        store().m_MinggeSet,
        {stoneRow(8001, 1, 2, 1, 10), stoneRow(8001, 3, 2, 1, 30), stoneRow(8002, 1, 4, 99, 100),
         stoneRow(8003, 2, 3, 1, 20), stoneRow(8004, 2, 3, 1, 25)});
    b->AddMinggeItem(stone(8001, 1, 0));
    b->AddMinggeItem(stone(8002, 1, 1));        // highest quality, but kind 99
    b->AddMinggeItem(stone(8004, 2, 2));
    b->AddMinggeItem(stone(8003, 2, 3));
    b->AddMinggeItem(stone(8001, 3, 4, true));  // locked
    b->AddMinggeItem(stone(8009, 1, 5));        // no record
    EXPECT_EQ(b->getNoLockMingGeNum(), 5);
    // The argument is a position to leave out. No stone is at 99, so all that count are summed: 10
    // + 100 + 25 + 20 = 155. The locked stone's 30 is left out and the stone without a record adds
    // nothing, while the kind-99 stone does give its 100.
    EXPECT_EQ(b->getOneDevourExp(99), 10 + 100 + 25 + 20);
    // Leaves out the stone at position 2, whose 25 would otherwise be added; this is how the
    // absorbing stone is kept from counting itself.
    EXPECT_EQ(b->getOneDevourExp(2), 10 + 100 + 20);
    // Quality 3 twice at level 2: the lower position.
    EXPECT_EQ(b->getOneDevourPos().pos2, 2u);
    b->AddMinggeItem(stone(8003, 2, 6));
    EXPECT_EQ(b->getOneDevourPos().id, 8004u);

    b->ClearMinggeItem();
    b->AddMinggeItem(stone(8001, 1, 3));
    // Same id and quality as the stone at position 3, so the level decides although this position
    // is higher.
    b->AddMinggeItem(stone(8001, 3, 7));
    EXPECT_EQ(b->getOneDevourPos().pos, 7u);  // equal quality: the higher level
    b->ClearMinggeItem();
    b->AddMinggeItem(stone(8002, 1, 0));
    EXPECT_EQ(b->getOneDevourPos().id, 0u);  // only a kind-99 stone: none
}

TEST(BagClear, ResetsOnlyTheLevelRewardAndThePotions) {
    fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
    // Empties the item list first, so the count of 2 checked later comes from this test alone.
    b->ClearBagItem();
    ItemBase i;
    i.id = 83300;
    i.count = 2;
    b->AddBagItem(i);
    b->m_itemBagCapacity = 30;
    // Despite its short name this call leaves the item list and capacity alone; emptying a list
    // needs its own Clear method, as the last line does.
    b->clear();
    EXPECT_EQ(b->getLevelRewardId(), 0);
    EXPECT_EQ(b->getLastLevelRewardId(), 0);
    EXPECT_EQ(b->getTotalPowerPotionNum(), 0);
    EXPECT_EQ(b->getNumByTypeAndID(83300, 1), 2);
    EXPECT_EQ(b->m_itemBagCapacity, 30);
    b->ClearBagItem();
}
