// Wings and pets over loopback (146, 27 of type 12, 726, 732, 745) and the questions their
// screens and red points ask.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "WingGetRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "framework/game/HubLinkFixture.h"
#include "support/HolderRows.h"

namespace {

using fightNS::PetManage;
using fightNS::WingDataManage;
using fightNS::wingData;

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// Rows share an id and differ in star and evolution; evol lands in the step field. A material id
// of 0 means the row names no material for that upgrade.
tagWingSet wingRow(int id, int star, int evol, int starItem, int stepItem, int evolveItem, int count, int gold,
                   uint32_t power, int level) {
    tagWingSet r = tableRow<tagWingSet>(id);
    r.star = star;
    r.step = evol;
    r.starItem = starItem;
    r.stepItem = stepItem;
    r.evolveItem = evolveItem;
    r.itemCount = count;
    r.gold = gold;
    r.power = power;
    r.level = level;
    return r;
}

// Writes the float at a byte offset, so the caller need not name the column. The offset plus the
// size of a float must stay within the row; memcpy keeps the write valid for any alignment.
tagFormulaConstantSet formulaRow(int id, int offset, float value) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + offset, &value, sizeof(value));
    return r;
}

fightNS::ItemBase bagItem(uint32_t id, int count) {
    fightNS::ItemBase i;
    i.id = id;
    i.count = count;
    return i;
}

// The rows are set up when the fixture is constructed, before SetUp runs, so iniData already finds
// them. The base set-up comes first and the base tear-down last because the steps between them
// work through hub_.
class Wings : public HubLink {
protected:
    void SetUp() override {
        HubLink::SetUp();
        wings()->iniData();
        hub_->getBagItems()->ClearBagItem();
    }
    void TearDown() override {
        hub_->getBagItems()->ClearBagItem();
        wings()->clear();
        HubLink::TearDown();
    }
    WingDataManage* wings() { return hub_->getWingDataManage(); }
    fightNS::PlayerMyself* player() { return hub_->getPlayerMyself(); }
    // Puts the list in the server's world and fetches it over the link: request 145, answer 146.
    // Each entry is id, worn state, star, evolution. A failed assertion here returns from this
    // helper and does not stop the calling test.
    void owned(std::vector<HoldingsWorld::Wing> list) {
        setHoldings([&](HoldingsWorld& w) { w.wings = list; });
        ASSERT_TRUE(ask(146, [&] {
            WingGetRequest r;
            r.set_playerid(0);
            tool_->send(145, r);
        }));
    }
    void holds(uint32_t gold, uint32_t power, uint32_t level) {
        player()->setAttr(fightNS::ATTR_GOLD, gold);
        player()->setAttr(fightNS::ATTR_WING_POWER, power);
        player()->setAttr(fightNS::ATTR_LEVEL, level);
    }

    // Wing 3001 at star 2 / evolution 1 needs 3 of 83300 (star), 83301 (step, level 20), 500 gold
    // and 40 wing power; 3005 at star 10 / evolution 5 evolves with 83302; 3009 is the last id.
    HolderRows<ResMultiMapTempete<tagWingSet>, tagWingSet> rows_{
        store().m_WingSet,
        {wingRow(3001, 2, 1, 83300, 83301, 0, 3, 500, 40, 20), wingRow(3001, 3, 1, 0, 0, 0, 0, 0, 0, 0),
         wingRow(3005, 10, 5, 0, 0, 83302, 2, 100, 0, 0), wingRow(3002, 0, 0, 0, 0, 0, 0, 0, 0, 0),
         wingRow(3001, 0, 0, 0, 0, 0, 0, 0, 0, 0), wingRow(3009, 10, 5, 0, 0, 83302, 2, 100, 0, 0)}};
    // The price checked while the player has no wing. Its fraction makes truncation visible.
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> formula_{
        store().m_FormulaConstant, {formulaRow(31, 12, 1000.9f)}};
};

}  // namespace

// Rows come in table order as 3001, 3001, 3005, 3002, 3001, 3009. The second is dropped because it
// equals the last id kept; the later 3001 follows 3002 and stays, so an id can occur twice in the
// list.
TEST_F(Wings, TheIdListLeavesOutOnlyARepeatOfTheIdJustAppended) {
    EXPECT_EQ(wings()->getWingIds(), (std::vector<int32_t>{3001, 3005, 3002, 3001, 3009}));
}

TEST_F(Wings, EachAnswerReplacesTheWingsAndTheBestIsTheHighestId) {
    owned({{3001, 1, 2, 1}});
    EXPECT_EQ(wings()->getTheBestWing().id, 3001);
    owned({{3001, 0, 2, 1}, {3005, 1, 10, 5}});
    ASSERT_EQ(wings()->getWings().size(), 2u);
    EXPECT_EQ(wings()->getTheBestWing().id, 3005);
    EXPECT_EQ(wings()->getTheBestWing().starLevel, 10);
    EXPECT_TRUE(wings()->isHaveThisWing(3001));
    EXPECT_FALSE(wings()->isHaveThisWing(3002));
    EXPECT_FALSE(wings()->getTheWingState(3001));
    EXPECT_TRUE(wings()->getTheWingState(3005));
    // An id that is not owned gives a record with id 0, so callers must test the id before using
    // the rest.
    EXPECT_EQ(wings()->getTheWingDataById(3002).id, 0);
    wingData w;
    w.id = 3001;
    w.starLevel = 3;
    w.evolutionLevel = 2;
    wings()->setWingDataByidWithOutState(w);
    EXPECT_EQ(wings()->getTheWingDataById(3001).starLevel, 3);
    EXPECT_EQ(wings()->getTheWingDataById(3001).evolutionLevel, 2);
    EXPECT_EQ(wings()->getTheWingDataById(3001).state, 0);

    // A non-zero result marks the answer as failed. It is set back to 0 at the end so later
    // answers succeed again.
    setHoldings([&](HoldingsWorld& h) { h.wingResult = 4; });
    ASSERT_TRUE(ask(146, [&] { sendCommon(145); }));
    EXPECT_EQ(wings()->getWings().size(), 2u);  // a failed answer keeps them
    setHoldings([&](HoldingsWorld& h) { h.wingResult = 0; });
}

TEST_F(Wings, AGrantedWingJoinsTheListAndAWearMarksEveryRecordOfItsId) {
    owned({{3001, 1, 2, 1}, {3001, 1, 3, 1}});
    wings()->addWing({3005, 0, 0, 0});
    ASSERT_EQ(wings()->getWings().size(), 3u);
    // The worn state plays no part: 3005 is not worn and has star 0, yet beats the worn 3001 at
    // star 3.
    EXPECT_EQ(wings()->getTheBestWing().id, 3005);
    EXPECT_TRUE(wings()->setWingState(3001, 0));
    for (const wingData& w : wings()->getWings()) EXPECT_EQ(w.state, 0) << w.id;
    EXPECT_FALSE(wings()->setWingState(3002, 1));  // not owned: nothing marked
    EXPECT_TRUE(wings()->setWingState(3005, 1));
    EXPECT_TRUE(wings()->getTheWingState(3005));
    EXPECT_FALSE(wings()->getTheWingState(3001));
}

TEST_F(Wings, StarAndStepNeedMaterialGoldWingPowerAndForAStepTheLevel) {
    owned({{3001, 1, 2, 1}});
    struct Case {
        const char* name;
        int star, step;  // items held
        uint32_t gold, power, level;
        bool upStar, upStep;
    };
    // The first case holds exactly what the row asks, so equality is enough. Each other case is
    // one short in one respect: 2 of 3 items, 499 of 500 gold, 39 of 40 power, level 19 of 20. The
    // level blocks just the step, since a star has no level condition.
    const Case cases[] = {
        {"all", 3, 3, 500, 40, 20, true, true},
        {"oneItemShort", 2, 2, 500, 40, 20, false, false},
        {"goldShort", 3, 3, 499, 40, 20, false, false},
        {"powerShort", 3, 3, 500, 39, 20, false, false},
        {"levelShort", 3, 3, 500, 40, 19, true, false},
    };
    for (const Case& c : cases) {
        // Without this, counts would add up across cases: the second would hold 3 + 2 = 5 items
        // and no longer be short.
        hub_->getBagItems()->ClearBagItem();
        hub_->getBagItems()->AddBagItem(bagItem(83300, c.star));
        hub_->getBagItems()->AddBagItem(bagItem(83301, c.step));
        holds(c.gold, c.power, c.level);
        EXPECT_EQ(wings()->isCanUpStar(), c.upStar) << c.name;
        EXPECT_EQ(wings()->isCanUpSteps(), c.upStep) << c.name;
        EXPECT_FALSE(wings()->isCanEvolution()) << c.name;  // not at star 10 and evolution 5
        EXPECT_EQ(wings()->isNeedShowRed(), c.upStar || c.upStep) << c.name;
    }
}

TEST_F(Wings, EvolutionNeedsStarTenEvolutionFiveAndAnIdBeforeTheTablesLast) {
    hub_->getBagItems()->AddBagItem(bagItem(83302, 2));
    holds(100, 0, 1);
    owned({{3005, 1, 10, 5}});
    EXPECT_TRUE(wings()->isCanEvolution());
    EXPECT_FALSE(wings()->isCanUpStar());  // the row names no star material
    // Items and gold still match the row's price of 2 and 100, so the refusal comes from 3009
    // being the last id, with nothing to evolve into.
    owned({{3009, 1, 10, 5}});
    EXPECT_FALSE(wings()->isCanEvolution());
    owned({{3005, 1, 9, 5}});
    EXPECT_FALSE(wings()->isCanEvolution());
}

TEST_F(Wings, WithoutWingsTheRedPointNeedsTheFirstWingsPrice) {
    owned({});
    EXPECT_FALSE(wings()->isCanUpStar());
    EXPECT_EQ(wings()->getTheBestWing().id, 0);
    holds(1000, 0, 1);
    EXPECT_TRUE(wings()->isNeedShowRed());  // 1000.9 counts as 1000
    holds(999, 0, 1);
    EXPECT_FALSE(wings()->isNeedShowRed());
}

TEST_F(Wings, AMissingWingRowGivesNoAndALogLine) {
    // No row exists for 3003. Items, gold, power and level are plentiful, so the missing row is
    // the one reason left for the refusal.
    owned({{3003, 1, 1, 1}});
    hub_->getBagItems()->AddBagItem(bagItem(83300, 99));
    holds(100000, 1000, 99);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(wings()->isCanUpStar());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("no wing row 3003"), std::string::npos) << log;
    EXPECT_FALSE(wings()->isNeedShowRed());
}

namespace {

// attrCount is separate from attrs so that a row can announce more attributes than it fills in, as
// 302 does with 3 against 2. items and attrs must fit the row's fixed arrays.
tagPetSet petRow(int id, int type, int quality, int shown, std::vector<std::pair<int, int>> items,
                 std::vector<std::pair<int, int>> attrs, int attrCount) {
    tagPetSet r = tableRow<tagPetSet>(id);
    std::snprintf(r.name, sizeof(r.name), "pet%d", id);
    r.type = type;
    r.quality = quality;
    r.shown = shown;
    r.configurable = 1;
    r.activateCount = static_cast<int32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) r.activateItems[i] = {items[i].first, items[i].second};
    r.attrCount = attrCount;
    for (size_t i = 0; i < attrs.size(); ++i) r.attrs[i] = {attrs[i].first, attrs[i].second};
    return r;
}

// level is the degree a pet has before the upgrade, and items is the price of leaving it. An empty
// list makes the upgrade free.
tagPetUpgradeSet upgradeRow(int id, int level, std::vector<std::pair<int, int>> items) {
    tagPetUpgradeSet r = tableRow<tagPetUpgradeSet>(id);
    r.level = level;
    r.itemCount = static_cast<int32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) r.items[i] = {items[i].first, items[i].second};
    return r;
}

tagUISet uiRow(int id, int days) {
    tagUISet r = tableRow<tagUISet>(id);
    r.openLevel = 1000;
    r.openDays = days;
    return r;
}

// A row qualifies when the level lies in its range and the player's fame reaches fame; both the
// lower level and the fame count as met on equality.
tagPetFameSet fameRow(int id, int minLevel, int maxLevel, int fame) {
    tagPetFameSet r = tableRow<tagPetFameSet>(id);
    r.minLevel = minLevel;
    r.maxLevel = maxLevel;
    r.fame = fame;
    return r;
}

// The catalogue is not built in SetUp: a test that needs it calls enterCity, which also starts the
// periodic refresh and sends two requests. Clearing the pets in TearDown stops that refresh before
// the link goes down.
class Pets : public HubLink {
protected:
    void SetUp() override {
        HubLink::SetUp();
        hub_->getBagItems()->ClearBagItem();
    }
    void TearDown() override {
        pets()->clear();
        hub_->getBagItems()->ClearBagItem();
        HubLink::TearDown();
    }
    PetManage* pets() { return hub_->getPetManage(); }
    // Builds the catalogue and waits for both answers it asked for.
    void enterCity() {
        listen726_732();
        // Counted before the requests go out, so answers from an earlier call cannot end the wait;
        // both counts must grow.
        const size_t pets0 = answers_.withId(726).size(), bosses0 = answers_.withId(732).size();
        pets()->initPetData();
        ASSERT_TRUE(pump([&] { return answers_.withId(726).size() > pets0 && answers_.withId(732).size() > bosses0; }));
    }
    void listen726_732() {
        if (listening_) return;
        listening_ = true;
        answers_.listen(726);
        answers_.listen(732);
    }
    // Each item is position, id, count. The list replaces the whole of bag 12 in the server's
    // world, so an empty list empties it. The result says whether answer 27 arrived, and callers
    // assert on it.
    bool pieces(std::vector<HoldingsWorld::Item> items) {
        setHoldings([&](HoldingsWorld& w) { w.bags[12] = {0, 0, items, {}, {}, {}, {}, {}}; });
        return ask(27, [&] { hub_->getBagItems()->RequestBagData(12); });
    }

    // 301 (type 1, quality 2) costs two 105001 pieces to activate; 302 (type 2, quality 5) has
    // three attributes in its row; 303 is not shown; 304 (type 1, quality 3) needs 105000 from
    // the bag. 301 has upgrade rows for degrees 1 and 2 (maximum 2).
    HolderRows<ResMapTempete<tagPetSet>, tagPetSet> petRows_{
        store().m_PetSet,
        {petRow(301, 1, 2, 1, {{105001, 2}}, {{1, 10}, {2, 20}}, 2), petRow(302, 2, 5, 1, {{105002, 1}}, {{1, 1}, {2, 2}}, 3),
         petRow(303, 1, 9, 0, {}, {}, 0), petRow(304, 1, 3, 1, {{105000, 1}}, {}, 0)}};
    HolderRows<ResMultiMapTempete<tagPetUpgradeSet>, tagPetUpgradeSet> upgradeRows_{
        store().m_PetUpgradeSet, {upgradeRow(301, 1, {{83300, 2}}), upgradeRow(301, 2, {})}};
    bool listening_ = false;
};

}  // namespace

TEST_F(Pets, TheCatalogueHoldsTheShownRowsAndEnteringAsksForBothLists) {
    const size_t pets0 = sent(725), bosses0 = sent(731);
    enterCity();
    const auto& list = pets()->getPets();
    ASSERT_EQ(list.size(), 3u);
    ASSERT_NE(pets()->getPetById(301), nullptr);
    EXPECT_EQ(pets()->getPetById(301)->name, "pet301");
    EXPECT_EQ(pets()->getPetById(304)->attrValues[1], 0);
    EXPECT_EQ(pets()->getPetById(304)->owned, 0);
    EXPECT_EQ(pets()->getPetById(302)->attrIds[1], 2);  // the third attribute has no slot
    EXPECT_EQ(pets()->getPetById(303), nullptr);
    EXPECT_EQ(pets()->getPetNumByType(1), 2);
    EXPECT_EQ(sent(725), pets0 + 1);
    EXPECT_EQ(sent(731), bosses0 + 1);
    EXPECT_TRUE(pets()->isRefreshRunning());
    EXPECT_EQ(pets()->getMaxLevelByPetId(301), 2);
    EXPECT_EQ(pets()->getMaxLevelByPetId(302), 0);
}

TEST_F(Pets, TheRefreshAsksOncePerFifteenSecondsHoweverLongAFrame) {
    enterCity();
    const size_t before = sent(725);
    // The elapsed time adds up as 14, 14.5, 54.5. The third frame sends one request and starts
    // again from 0; keeping the remainder of 39.5 would make the next frame send too. Then 14.9 is
    // not yet due and 15.1 is.
    pets()->playEnterFrame(14.0f);
    pets()->playEnterFrame(0.5f);
    pets()->playEnterFrame(40.0f);  // due: once, the rest dropped
    pets()->playEnterFrame(14.9f);
    ASSERT_TRUE(waitSent(731, 1));
    EXPECT_TRUE(server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(725).size() == before + 1; }, 2000));
    pets()->playEnterFrame(0.2f);
    EXPECT_TRUE(server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(725).size() == before + 2; }, 2000));
    pets()->clear();
    EXPECT_FALSE(pets()->isRefreshRunning());
}

TEST_F(Pets, PiecesComeFromThePetBagAndOtherItemsFromTheBag) {
    ASSERT_TRUE(pieces({{0, 105001, 2}, {1, 105003, 1}, {2, 105001, 3}}));
    EXPECT_EQ(pets()->getPieceNumById(105001), 5);
    EXPECT_EQ(hub_->getBagItems()->getNumByTypeAndID(105001, 12), 5);
    EXPECT_EQ(pets()->getPieces().at(2).position, 2u);
    hub_->getBagItems()->AddBagItem(bagItem(105000, 1));
    hub_->getBagItems()->AddBagItem(bagItem(105001, 9));  // in the ordinary bag: not a piece
    EXPECT_EQ(pets()->getPieceNumById(105000), 0);
    enterCity();
    // 304 is not owned and 105000 is counted in the bag.
    EXPECT_TRUE(pets()->checkPetRedPoint(1));
    // Both sources have to go before the answer turns false: five 105001 in the pet bag pay for
    // 301, which costs two, and one 105000 in the ordinary bag pays for 304.
    ASSERT_TRUE(pieces({}));
    hub_->getBagItems()->ClearBagItem();
    EXPECT_FALSE(pets()->checkPetRedPoint(1));
    hub_->getBagItems()->AddBagItem(bagItem(105001, 9));
    EXPECT_FALSE(pets()->checkPetRedPoint(1));  // 301's pieces must be in the pet bag
}

TEST_F(Pets, PetListMarksOwnedPetsSortsByQualityAndPostsRedPointsThenTheList) {
    enterCity();
    setHoldings([&](HoldingsWorld& w) {
        // Each attribute is an id and two parts that are added. 999 has no row in the catalogue,
        // so it is not listed, but its capacity of 5 still counts in the total. The third
        // attribute of 301 finds no slot.
        w.pets = {{301, 1, {{1, 10.5f, 0.75f}, {2, 1.0f, 1.0f}, {3, 9.0f, 9.0f}}, 900}, {999, 1, {}, 5}};
    });
    LocalMessages posted({912, 378});
    ASSERT_TRUE(ask(726, [&] { sendCommon(725); }));
    EXPECT_EQ(posted.ids(), (std::vector<int>{912, 378}));
    const auto& list = pets()->getPets();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, 302);
    EXPECT_EQ(list[1].id, 304);
    EXPECT_EQ(list[2].id, 301);
    const fightNS::PetInfo* fox = pets()->getPetById(301);
    EXPECT_EQ(fox->owned, 1);
    EXPECT_EQ(fox->degree, 1);
    EXPECT_EQ(fox->fightingCapacity, 900);
    EXPECT_EQ(fox->attrValues[0], 11);  // 10.5 + 0.75, truncated
    EXPECT_EQ(fox->attrValues[1], 2);
    EXPECT_EQ(pets()->getPetTotalFC(), 905) << "the owned pets' 900 and 5";
    EXPECT_EQ(pets()->getOwnPetNumByType(1), 1);
}

TEST_F(Pets, RedPointCases) {
    enterCity();
    auto ownFox = [&](uint32_t degree) {
        setHoldings([&](HoldingsWorld& w) { w.pets = {{301, degree, {}, 1}}; });
        ASSERT_TRUE(ask(726, [&] { sendCommon(725); }));
    };
    // Degree 2 has a row without costs, yet there is no red point: at the maximum the row's price
    // is not considered.
    ownFox(2);  // at the maximum degree
    EXPECT_FALSE(pets()->checkPetRedPoint(1));
    ownFox(1);  // degree 1 costs two 83300
    EXPECT_FALSE(pets()->checkPetRedPoint(1));
    hub_->getBagItems()->AddBagItem(bagItem(83300, 2));
    EXPECT_TRUE(pets()->checkPetRedPoint(1));
    EXPECT_FALSE(pets()->checkPetRedPoint(2));  // only 302 is of type 2, and nothing pays for it
    hub_->getBagItems()->ClearBagItem();
    HolderRows<ResMultiMapTempete<tagPetUpgradeSet>, tagPetUpgradeSet> free(
        store().m_PetUpgradeSet, {upgradeRow(301, 1, {}), upgradeRow(301, 2, {})});
    // No pet row has type 0; the call finds 301 of type 1, so 0 asks about the types together.
    EXPECT_TRUE(pets()->checkPetRedPoint(0));  // a row without costs
    EXPECT_TRUE(pets()->checkMainCityRedPoint());
}

TEST_F(Pets, PetBossListWithTheInterfaceRowsDayCount) {
    enterCity();
    const uint64_t now = fightNS::ServerTimeManager::getInstance()->getNowTimeSec();
    // Exactly three days of 86400 seconds, so a row with 3 days is met and one with 4 is not.
    hub_->getPlayerMyself()->m_createTime = static_cast<uint32_t>(now - 3 * 86400);
    struct Case {
        const char* name;
        int days;
        uint32_t action;
        bool bosses, red;
        std::vector<int> posted;
    };
    // 912 goes out when there are bosses and the action is not 0, even if the red point then stays
    // off, as for tooYoung. 379 follows in each case.
    const Case cases[] = {
        {"oldEnough", 3, 5, true, true, {912, 379}},
        {"tooYoung", 4, 5, true, false, {912, 379}},
        {"noBosses", 0, 5, false, false, {379}},
        {"noAction", 0, 0, true, false, {379}},
    };
    for (const Case& c : cases) {
        HolderRows<ResMapTempete<tagUISet>, tagUISet> ui(store().m_UISet, {uiRow(29, 0), uiRow(54, c.days)});
        setHoldings([&](HoldingsWorld& w) {
            w.actionValue = c.action;
            w.rewardId = 77;
            w.dealers.clear();
            if (c.bosses) w.dealers = {{7001, 11, 900, {{1, 1000.0f}, {2, 5.0f}}, 1500, 1700003600}};
        });
        LocalMessages posted({912, 379});
        ASSERT_TRUE(ask(732, [&] { sendCommon(731); })) << c.name;
        EXPECT_EQ(posted.ids(), c.posted) << c.name;
        EXPECT_EQ(pets()->checkPetBossRedPoint(), c.red) << c.name;
        EXPECT_EQ(pets()->getBosses().size(), c.bosses ? 1u : 0u) << c.name;
        EXPECT_EQ(pets()->m_rewardId, 77) << c.name;
    }
    // Works on the bosses of the last case above, which therefore has to be one with a boss.
    pets()->setBattleUUID(7001);
    ASSERT_NE(pets()->getBattleBossData(), nullptr);
    EXPECT_EQ(pets()->getBattleBossData()->attrs.size(), 2u);
    EXPECT_EQ(pets()->getBattleBossData()->curHp, 900);
    pets()->setBattleUUID(7002);
    EXPECT_EQ(pets()->getBattleBossData(), nullptr);

    // Without row 54 the rule and 379 are skipped.
    HolderRows<ResMapTempete<tagUISet>, tagUISet> ui(store().m_UISet, {uiRow(29, 0)});
    setHoldings([&](HoldingsWorld& w) { w.actionValue = 5; });
    LocalMessages posted({912, 379});
    ASSERT_TRUE(ask(732, [&] { sendCommon(731); }));
    // 379 came in each case above, so an empty list shows that the absent row stops it.
    EXPECT_TRUE(posted.seen.empty());
}

TEST_F(Pets, RenownRedPointWhenMoreRowsQualifyThanRewardsWereTaken) {
    HolderRows<ResMapTempete<tagPetFameSet>, tagPetFameSet> fame(
        store().m_PetFameSet, {fameRow(1, 1, 5, 100), fameRow(2, 1, 5, 200), fameRow(3, 6, 9, 0)});
    hub_->getPlayerMyself()->setAttr(fightNS::ATTR_FAME_NUM, 200);
    struct Case {
        uint32_t level;
        std::vector<uint32_t> got;
        bool red;
    };
    // At fame 200 and level 3, rows 1 and 2 qualify: 2 against one reward taken is red, 2 against
    // two is not. At level 6 row 3 asks no fame, 1 against 0. At level 10 no row fits, 0 against
    // 0.
    const Case cases[] = {{3, {1}, true}, {3, {1, 2}, false}, {6, {}, true}, {10, {}, false}};
    for (const Case& c : cases) {
        setHoldings([&](HoldingsWorld& w) {
            w.renownLevel = c.level;
            w.renownGot = c.got;
        });
        LocalMessages posted({912});
        ASSERT_TRUE(ask(745, [&] { sendCommon(744); }));
        EXPECT_EQ(pets()->checkPetFameRedPoint(), c.red) << c.level;
        // Unlike the boss list, 912 is sent here only when the red point is on.
        EXPECT_EQ(posted.seen.size(), c.red ? 1u : 0u) << c.level;
    }
}
