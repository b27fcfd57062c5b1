// The henchmen model over loopback: the henchmen bag (27 of type 9), compose, mixture,
// star-up, quality and support answers from the local game server, and what it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "ListBagRequest.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiListRequest.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "framework/game/HubLinkFixture.h"
#include "game/MercenaryManager.h"
#include "support/HolderRows.h"

namespace {

using fightNS::MercenaryManager;

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// useRule 5 sends an item to the time-limited map instead of the chip counts, and value is the
// experience a mixture gives. Fields left alone keep what tableRow sets for that id.
tagItemAttrSet itemRow(int id, int useRule, int value) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.useRule = useRule;
    r.value = value;
    return r;
}

// Runs the process-wide MercenaryManager against the local server. The manager outlives the tests,
// so its lists are emptied on both sides of each one. The order matters: m_all is cleared before
// updateIterator(0), which then finds no record and leaves no current henchman pointing into the
// old list.
class Henchmen : public HubLink {
protected:
    void SetUp() override {
        HubLink::SetUp();
        m()->m_all.clear();
        m()->m_owned.clear();
        m()->updateIterator(0);
    }
    // Tests put addresses of their own local records into m_all and m_owned. Those records are
    // gone by the time this runs, so the pointers are dropped here without being read, before the
    // link goes down and before the next test can walk the lists.
    void TearDown() override {
        m()->m_all.clear();
        m()->m_owned.clear();
        m()->updateIterator(0);
        HubLink::TearDown();
    }
    MercenaryManager* m() { return MercenaryManager::getInstance(); }
    // The henchman list follows the bag and rebuilds the lists: both have come when this returns.
    bool bag(std::vector<HoldingsWorld::Chip> chips) {
        setHoldings([&](HoldingsWorld& w) { w.bags[9] = {0, 0, {}, {}, {}, {}, {}, chips}; });
        // The wait is for the list answer (164), not the bag answer (27). Returning at 27 would
        // leave the list under way, and its rebuild could remove a record the test puts into m_all
        // afterwards. Tests therefore call bag() first and add their own henchmen after it.
        return ask(164, [&] { m()->sendGetBagItemsReq(); });
    }
    HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet> items_{
        store().m_ItemAttrSet, {itemRow(78150, 5, 0), itemRow(91000, 0, 350), itemRow(91001, 0, 10)}};
};

}  // namespace

// The ids sit on the edges of the counted ranges: 78101 and 78299 are counted while 78100 and
// 78300 are not, and 91000 to 98999 are counted while 99000 is not. Each id that is counted has a
// count of its own, so a mixed-up entry shows.
TEST_F(Henchmen, TheBagFilesTimeLimitedItemsChipsEquipmentAndMixtures) {
    LocalMessages posted({1218});
    const size_t lists = sent(163);
    ASSERT_TRUE(bag({{78150, 1, 0, 111}, {78150, 9, 1, 222}, {78101, 2, 2, 0}, {78299, 3, 3, 0}, {78100, 4, 4, 0},
                     {78300, 5, 5, 0}, {91000, 6, 6, 0}, {91999, 7, 7, 0}, {92000, 8, 8, 0}, {98999, 9, 9, 0},
                     {99000, 10, 10, 0}}));
    struct Case {
        int id, count;
    };
    // 78150 lies between 78101 and 78299 and still counts 0, because its row has useRule 5: the
    // time-limited rule goes before the id range.
    const Case cases[] = {{78150, 0}, {78101, 2}, {78299, 3}, {78100, 0}, {78300, 0}, {91000, 6},
                          {91999, 7}, {92000, 8}, {98999, 9}, {99000, 0}};
    for (const Case& c : cases) EXPECT_EQ(m()->getChipCount(c.id), c.count) << c.id;
    ASSERT_EQ(m()->getTimeLimitItems().size(), 1u);
    EXPECT_EQ(m()->getTimeLimitItems().at(78150).count, 1);  // the first of the repeated id
    EXPECT_EQ(m()->getTimeLimitItems().at(78150).expiry, 111);
    EXPECT_EQ(m()->getBagEquips().size(), 2u);
    EXPECT_EQ(posted.seen.size(), 1u);
    ASSERT_TRUE(waitSent(163, lists + 1));
    EXPECT_EQ(lastSent<MaChaiListRequest>(163).id(), 0u);

    setHoldings([&](HoldingsWorld& w) { w.bags[9].result = 3; });
    ASSERT_TRUE(ask(27, [&] { m()->sendGetBagItemsReq(); }));
    EXPECT_EQ(m()->getChipCount(78101), 2);  // a failed answer keeps the bag
}

TEST_F(Henchmen, TheBagIsAskedForOncePerGameEntryAndAfterASweepOnlyIfNotYet) {
    // An earlier test may already have made the manager ask. This message starts a new game entry
    // and so allows one request again; without it the count below would depend on the order of the
    // tests.
    TMessage::getInstance()->sendMsg(4, nullptr);
    const size_t before = sent(26);
    m()->initDatas();
    m()->initDatas();
    TMessage::getInstance()->sendMsg(315, nullptr);
    ASSERT_TRUE(waitSent(26, before + 1));
    // waitSent is satisfied once the count reaches before + 1 and would not notice a second
    // request. The extra frames give a repeat from the second initDatas or from 315 time to arrive
    // before the exact count is checked.
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(sent(26), before + 1);
    EXPECT_EQ(lastSent<ListBagRequest>(26).bagtype(), 9u);
    // After a new entry 315 is enough by itself to ask for the bag, with no initDatas call, so the
    // total rises from before + 1 to before + 2.
    TMessage::getInstance()->sendMsg(4, nullptr);
    TMessage::getInstance()->sendMsg(315, nullptr);
    ASSERT_TRUE(waitSent(26, before + 2));
}

TEST_F(Henchmen, AComposeAnswerPosts1221WithTheTarget) {
    tagMaChaiSet row = tableRow<tagMaChaiSet>(101);
    std::snprintf(row.name, sizeof(row.name), "Guard");
    row.avatarId = 7700;
    // The braces copy the row, so its name and avatar must be filled in before this line; later
    // changes to the local would not reach the table.
    HolderRows<ResMapTempete<tagMaChaiSet>, tagMaChaiSet> rows(store().m_MaChaiSet, {row});
    m()->m_composeTarget = 101;
    // Starts at a non-zero value so that the reset to 0 by the accepted answer can be seen.
    m()->m_detailMode = 2;
    LocalMessages posted({1221});
    fightNS::_ObtainEffectMsg seen;
    // The message is copied while the callback runs, so the checks below do not depend on how long
    // the posted payload lives.
    posted.onMessage = [&](int, void* data) { seen = *static_cast<fightNS::_ObtainEffectMsg*>(data); };
    ASSERT_TRUE(ask(156, [&] { m()->sendComposeReq(101); }));
    ASSERT_EQ(posted.seen.size(), 1u);
    EXPECT_EQ(seen.id, 101);
    EXPECT_EQ(seen.avatarId, 7700);
    EXPECT_EQ(seen.name, "Guard");
    EXPECT_EQ(seen.wingId, 0);
    EXPECT_EQ(m()->m_detailMode, 0);
    // A refused compose posts nothing: the answer still arrives, which ends the wait, but the
    // count of 1221 messages stays at 1.
    setSocial([&](SocialWorld& w) { w.composeResult = 5; });
    ASSERT_TRUE(ask(156, [&] { m()->sendComposeReq(101); }));
    EXPECT_EQ(posted.seen.size(), 1u);
}

namespace {
// Fills all the quality columns with one need, so the level tests do not depend on which column
// the henchman's quality picks.
tagMaChaiExpSet expRow(int level, int exp) {
    tagMaChaiExpSet r = tableRow<tagMaChaiExpSet>(level);
    for (int& e : r.exp) e = exp;
    return r;
}
}  // namespace

// Traces one 350 mixture from level 29 with no experience. It passes the need of 100 and leaves
// 250 at level 30, then passes 100 again and reaches 31, the player's level. There the experience
// becomes 1 and the remaining 150 is not carried over. The star row allows level 40, so it is the
// player's level that stops the rise.
TEST_F(Henchmen, AMixtureStepsUpAndThenTakesTheFullBranch) {
    HolderRows<ResMapTempete<tagMaChaiExpSet>, tagMaChaiExpSet> exp(store().m_MaChaiExpSet,
                                                                     {expRow(29, 100), expRow(30, 100), expRow(31, 100)});
    tagMaChaiStarUpRequireSet req = tableRow<tagMaChaiStarUpRequireSet>(101);
    req.star = 2;
    req.maxLevel = 40;
    // The star-up table can hold several rows under one henchman id, and the star picks among
    // them. The row's star 2 must match guard.star, or the drink finds no row and raises no level.
    HolderRows<ResMultiMapTempete<tagMaChaiStarUpRequireSet>, tagMaChaiStarUpRequireSet> reqs(
        store().m_MaChaiStarUpRequireSet, {req});
    hub_->getPlayerMyself()->setAttr(fightNS::ATTR_LEVEL, 31);
    ASSERT_TRUE(bag({{91000, 2, 0, 0}}));
    m()->m_all.clear();  // the test's own henchman alone
    fightNS::_MercenaryInfo guard;
    guard.configId = 101;
    guard.level = 29;
    guard.star = 2;
    guard.quality = 1;
    guard.expToNext = 100;
    m()->m_all.push_back(&guard);
    // The drink acts on the current henchman, which this looks up by id. It has to come after the
    // push, since guard is not in the list before that.
    m()->updateIterator(101);
    LocalMessages posted({1232});
    std::vector<bool> levelled;
    // 1232 carries a bool telling whether the drink raised the level. It is read inside the
    // callback, where the pointer is known to be valid.
    posted.onMessage = [&](int, void* data) { levelled.push_back(*static_cast<bool*>(data)); };
    const size_t drinks = sent(157);
    ASSERT_TRUE(ask(158, [&] { m()->sendDrinkExpMixture(91000); }));
    ASSERT_TRUE(waitSent(157, drinks + 1));
    EXPECT_EQ(lastSent<MaChaiUpgradeRequest>(157).id(), 101u);
    EXPECT_EQ(lastSent<MaChaiUpgradeRequest>(157).propid(), 91000u);
    EXPECT_EQ(guard.level, 31);  // 30, then the player's level
    EXPECT_EQ(guard.exp, 1);
    EXPECT_EQ(levelled, std::vector<bool>{true});
    EXPECT_EQ(m()->getChipCount(91000), 1);

    // Without a current henchman nothing is sent; an answer lowers the count only.
    m()->updateIterator(999);
    // With no current henchman the manager sends no 157, so nothing would bring a 158 and the wait
    // would fail. The test sends a bare 157 itself; the answer uses up the last mixture (1 to 0)
    // and reports false, because there is no henchman to raise.
    ASSERT_TRUE(ask(158, [&] {
        m()->sendDrinkExpMixture(91000);
        sendCommon(157);
    }));
    EXPECT_EQ(sent(157), drinks + 2);  // only the test's own request
    EXPECT_EQ(levelled, (std::vector<bool>{true, false}));
    EXPECT_EQ(m()->getChipCount(91000), 0);
    EXPECT_EQ(guard.level, 31);
    // None left: no event.
    ASSERT_TRUE(ask(158, [&] { sendCommon(157); }));
    EXPECT_EQ(levelled.size(), 2u);
}

// The older henchmen level only past the need: a mixture landing exactly on it keeps the level.
TEST_F(Henchmen, AMixtureLandingExactlyOnTheNeedKeepsTheLevel) {
    HolderRows<ResMapTempete<tagMaChaiExpSet>, tagMaChaiExpSet> exp(store().m_MaChaiExpSet,
                                                                     {expRow(29, 350), expRow(30, 350)});
    tagMaChaiStarUpRequireSet req = tableRow<tagMaChaiStarUpRequireSet>(101);
    req.star = 2;
    req.maxLevel = 40;
    HolderRows<ResMultiMapTempete<tagMaChaiStarUpRequireSet>, tagMaChaiStarUpRequireSet> reqs(
        store().m_MaChaiStarUpRequireSet, {req});
    // The player's level 31 and the star's cap 40 are both above 29, so neither limit can be what
    // holds the level here; what is left is the comparison with the need.
    hub_->getPlayerMyself()->setAttr(fightNS::ATTR_LEVEL, 31);
    ASSERT_TRUE(bag({{91000, 1, 0, 0}}));
    m()->m_all.clear();
    fightNS::_MercenaryInfo guard;
    guard.configId = 101;
    guard.level = 29;
    guard.star = 2;
    guard.quality = 1;
    guard.expToNext = 350;  // the mixture's experience
    m()->m_all.push_back(&guard);
    m()->updateIterator(101);
    LocalMessages posted({1232});
    std::vector<bool> levelled;
    posted.onMessage = [&](int, void* data) { levelled.push_back(*static_cast<bool*>(data)); };
    ASSERT_TRUE(ask(158, [&] { m()->sendDrinkExpMixture(91000); }));
    EXPECT_EQ(guard.level, 29);
    // 0 + 350 equals the need of 350 without passing it, so the henchman stays at 29 with a full
    // bar. One point more would start level 30. The newer henchmen in MercenaryManagerEx do take
    // the level on an exact landing, so the two rules must not be merged.
    EXPECT_EQ(guard.exp, 350);
    EXPECT_EQ(levelled, std::vector<bool>{false});
    // guard is a local and m_all holds its plain address, so the entry is removed before the
    // record goes out of scope.
    m()->m_all.clear();
}

// The henchman's star-up row is missing from the tables: the drink adds its experience, the
// level stays, the row is named, and the client goes on.
TEST_F(Henchmen, AMixtureWithoutTheStarUpRowLevelsNothing) {
    // The unrelated row 555 keeps the table filled while the lookup for 101 finds nothing, which
    // tests a missing row and not an empty table.
    HolderRows<ResMultiMapTempete<tagMaChaiStarUpRequireSet>, tagMaChaiStarUpRequireSet> none(
        store().m_MaChaiStarUpRequireSet, {tableRow<tagMaChaiStarUpRequireSet>(555)});
    hub_->getPlayerMyself()->setAttr(fightNS::ATTR_LEVEL, 31);
    ASSERT_TRUE(bag({{91000, 1, 0, 0}}));
    m()->m_all.clear();
    fightNS::_MercenaryInfo guard;
    guard.configId = 101;
    guard.level = 29;
    guard.star = 2;
    guard.quality = 1;
    guard.expToNext = 100;
    m()->m_all.push_back(&guard);
    m()->updateIterator(101);
    LocalMessages posted({1232});
    std::vector<bool> levelled;
    posted.onMessage = [&](int, void* data) { levelled.push_back(*static_cast<bool*>(data)); };
    ::testing::internal::CaptureStderr();
    // The result is stored instead of asserted here because a failed ASSERT returns from the test
    // at once. That would leave the stderr capture running, and GoogleTest aborts when a second
    // capture is started. The capture is ended first and the result checked after it.
    const bool answered = ask(158, [&] { m()->sendDrinkExpMixture(91000); });
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(answered);
    EXPECT_EQ(guard.level, 29);
    EXPECT_EQ(levelled, std::vector<bool>{false});
    EXPECT_NE(log.find("no MaChaiStarUpRequireSet row for 101 star 2"), std::string::npos) << log;
    m()->m_all.clear();
}

// Covers three answers whose results are handled differently. The star-up answer counts as done
// even with result 9 and moves the selection to the new id, while a refused line-up posts no 1225.
// The done flags are lowered beforehand so that the answer is seen to raise them.
TEST_F(Henchmen, StarQualityAndSupportAnswers) {
    LocalMessages posted({1225});
    setSocial([&](SocialWorld& w) {
        w.starUpResult = 9;  // not tested
        w.starUpNewId = 202;
    });
    m()->m_starUpDone = false;
    ASSERT_TRUE(pushed(160));
    EXPECT_EQ(m()->m_selected, 202);
    EXPECT_TRUE(m()->m_starUpDone);
    m()->m_qualityUpDone = false;
    ASSERT_TRUE(ask(172, [&] { m()->sendUpgradeQualityReq(101); }));
    EXPECT_TRUE(m()->m_qualityUpDone);
    EXPECT_EQ(lastSent<MaChaiUpgradeRequest>(171).propid(), 0u);
    m()->m_support[0] = 101;
    // The request carries all five slots in order with 0 for an empty one, so the server receives
    // the whole line-up and not just the change. That is why id_size is 5 with one henchman
    // placed.
    m()->m_support[1] = m()->m_support[2] = m()->m_support[3] = m()->m_support[4] = 0;
    ASSERT_TRUE(ask(162, [&] { m()->sendMercenaryProtectReq(); }));
    EXPECT_EQ(posted.seen.size(), 1u);
    const MaChaiPlayRequest play = lastSent<MaChaiPlayRequest>(161);
    ASSERT_EQ(play.id_size(), 5);
    EXPECT_EQ(play.id(0), 101u);
    EXPECT_EQ(play.id(4), 0u);
    setSocial([&](SocialWorld& w) { w.protectResult = 1; });
    ASSERT_TRUE(ask(162, [&] { m()->sendMercenaryProtectReq(); }));
    EXPECT_EQ(posted.seen.size(), 1u);
}

// Checks the helpers that need no server. There is no fixture to clean the shared manager, so the
// test sets the state it reads and takes its local records out again at the end.
TEST(HenchmenPresentation, ColoursSuffixesAndSupportQueries) {
    struct Case {
        int quality;
        int r, g, b;
    };
    // Qualities 4 and 5 share one red, and values outside 0 to 5, negative ones included, fall
    // back to white.
    const Case cases[] = {{0, 0, 255, 42}, {1, 0, 246, 255}, {2, 246, 0, 255}, {3, 255, 120, 0},
                          {4, 255, 0, 0},  {5, 255, 0, 0},   {6, 255, 255, 255}, {-1, 255, 255, 255}};
    for (const Case& c : cases) {
        const cocos2d::Color3B colour = MercenaryManager::getColorByQuality(c.quality);
        EXPECT_EQ(colour.r, c.r) << c.quality;
        EXPECT_EQ(colour.g, c.g) << c.quality;
        EXPECT_EQ(colour.b, c.b) << c.quality;
    }
    EXPECT_EQ(MercenaryManager::getSurfixByQualityLevel(3), "+3");
    EXPECT_EQ(MercenaryManager::getSurfixByQualityLevel(0), "");
    std::map<int, int> counts = {{1, 5}};
    EXPECT_EQ(MercenaryManager::GetWithDefault(counts, 1, -1), 5);
    EXPECT_EQ(MercenaryManager::GetWithDefault(counts, 2, -1), -1);

    MercenaryManager* m = MercenaryManager::getInstance();
    fightNS::_MercenaryInfo a, b;
    a.configId = 101;
    a.state = 1;
    a.fightingCapacity = 300;
    b.configId = 102;
    b.state = 0;
    b.fightingCapacity = 50;
    m->m_owned = {&a, &b};
    for (int32_t& s : m->m_support) s = 0;
    m->m_support[2] = 101;
    EXPECT_TRUE(m->isInSupport(101));
    EXPECT_FALSE(m->isInSupport(102));
    // b is owned but neither in state 1 nor in a slot, so its 50 is left out; a sum over all owned
    // henchmen would give 350.
    EXPECT_EQ(m->getTotalCapacity(), 300);
    EXPECT_EQ(m->getMercenaryInfo(102), &b);
    EXPECT_EQ(m->getMercenaryInfo(103), nullptr);
    // m_equipments keeps several entries under one henchman id, each a slot with the item worn
    // there. getEquipArrayByID returns the items in the order they were inserted, and
    // isInOwnerEquipments needs slot and item to match: 92001 is worn in slot 1, so asking for it
    // in slot 2 gives false.
    m->m_equipments.insert({101, {1, 92001}});
    m->m_equipments.insert({101, {2, 92002}});
    EXPECT_EQ(m->getEquipArrayByID(101), (std::vector<int>{92001, 92002}));
    EXPECT_TRUE(m->isInOwnerEquipments(101, 2, 92002));
    EXPECT_FALSE(m->isInOwnerEquipments(101, 2, 92001));
    m->m_equipments.clear();
    m->m_owned.clear();
    m->m_support[2] = 0;
}

namespace {
tagMaChaiSupportOpenSet openRow(int slot, int level) {
    tagMaChaiSupportOpenSet r = tableRow<tagMaChaiSupportOpenSet>(slot);
    r.openLevel = level;
    return r;
}
}  // namespace

// At level 15 slots 1 and 2 are open (levels 1 and 10) and slot 3 is not (20). An empty slot is
// reported when an open slot holds 0 and some owned henchman has state 0; the false cases each
// take away one of these conditions.
TEST(HenchmenSupport, AnEmptySlotNeedsAnOpenFreeSlotAndAFreeHenchman) {
    HolderRows<ResMapTempete<tagMaChaiSupportOpenSet>, tagMaChaiSupportOpenSet> rows(
        store().m_MaChaiSupportOpenSet, {openRow(1, 1), openRow(2, 10), openRow(3, 20), openRow(4, 30), openRow(5, 40)});
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(fightNS::ATTR_LEVEL, 15);
    MercenaryManager* m = MercenaryManager::getInstance();
    fightNS::_MercenaryInfo busy, idle;
    busy.configId = 101;
    busy.state = 1;
    idle.configId = 102;
    idle.state = 0;
    struct Case {
        const char* name;
        // Element 0 is slot 1. A value is the id of the henchman placed there, and 0 means the
        // slot is free.
        int32_t slots[5];
        std::vector<fightNS::_MercenaryInfo*> owned;
        bool expected;
    };
    const Case cases[] = {
        {"secondSlotOpenAndEmpty", {101, 0, 0, 0, 0}, {&busy, &idle}, true},
        {"noFreeHenchman", {101, 0, 0, 0, 0}, {&busy}, false},
        {"openSlotsTaken", {101, 102, 0, 0, 0}, {&busy, &idle}, false},  // slot 3 opens at 20
        {"noHenchmen", {0, 0, 0, 0, 0}, {}, false},
    };
    for (const Case& c : cases) {
        // Both inputs are replaced for each case, so nothing carries over. In openSlotsTaken idle
        // keeps state 0 although its id is in slot 2, so the false answer comes from the slots and
        // not from a lack of free henchmen.
        std::copy(std::begin(c.slots), std::end(c.slots), m->m_support);
        m->m_owned = c.owned;
        EXPECT_EQ(m->hasEmptySupportSlot(), c.expected) << c.name;
    }
    m->m_owned.clear();
    for (int32_t& s : m->m_support) s = 0;
}

namespace {
tagMaChaiSet henchmanRow(int id, const char* name, int avatarId) {
    tagMaChaiSet r = tableRow<tagMaChaiSet>(id);
    std::snprintf(r.name, sizeof(r.name), "%s", name);
    r.avatarId = avatarId;
    return r;
}
// icon is used as it is given, while model is the bare name from which the record builds its path:
// "scout" becomes role/scout.mobile. The default empty model stands for an avatar that has no
// figure.
tagAvatarResSet avatarRow(int id, const char* icon, const char* model = "") {
    tagAvatarResSet r = tableRow<tagAvatarResSet>(id);
    std::snprintf(r.icon, sizeof(r.icon), "%s", icon);
    std::snprintf(r.model, sizeof(r.model), "%s", model);
    return r;
}
// levelexp is the total over all levels, as the server sends it, not the progress within the
// current level.
SocialWorld::Henchman held(uint32_t id, uint32_t lv, uint32_t star, uint32_t quality, uint32_t qualityLevel,
                           uint32_t state, uint32_t levelexp) {
    SocialWorld::Henchman h{id, lv, star, quality, qualityLevel, state, {}};
    h.levelexp = levelexp;
    return h;
}

// The henchman list as the server's 164 gives it, with the rows the records are named from.
class HenchmanList : public Henchmen {
protected:
    // Without this message a list loaded by an earlier test would still count as loaded. initDatas
    // would then send no request and just post its news, and loadList would return before the rows
    // set by the test had been fetched.
    void SetUp() override {
        Henchmen::SetUp();
        TMessage::getInstance()->sendMsg(4, nullptr);  // a fresh game entry: nothing asked, nothing loaded
    }
    // Asks for the bag; the list follows it and 1211 follows the list.
    bool loadList(LocalMessages& posted) {
        // posted must already be listening for 1211. The count is taken before the request, so a
        // message from an earlier load cannot end the wait; false means that no news came in time.
        const size_t before = posted.seen.size();
        m()->initDatas();
        return pump([&] { return posted.seen.size() > before; });
    }
    // Hands an answer straight to the handlers without the server, so the lists have already
    // changed when it returns. The const_cast is there because sendMsg takes a non-const pointer.
    static void dispatchList(const MaChaiListAnswer& a) { ServerTool::getInstance()->sendMsg(164, const_cast<MaChaiListAnswer*>(&a)); }

    HolderRows<ResMapTempete<tagMaChaiSet>, tagMaChaiSet> henchmen_{
        store().m_MaChaiSet, {henchmanRow(101, "Guard", 7700), henchmanRow(102, "Scout", 7701), henchmanRow(103, "Archer", 0)}};
    HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet> avatars_{
        store().m_AvatarResSet, {avatarRow(7700, "guard_head.png"), avatarRow(7701, "scout_head.png", "scout")}};
    // The four needs differ, so reading the wrong quality column cannot give the expected 440.
    // With no rows for the levels below 12, nothing is taken off the experience the server sent,
    // and 55 stays 55.
    HolderRows<ResMapTempete<tagMaChaiExpSet>, tagMaChaiExpSet> exp_{store().m_MaChaiExpSet, {[] {
        tagMaChaiExpSet r = tableRow<tagMaChaiExpSet>(12);
        r.exp[0] = 100;
        r.exp[1] = 200;
        r.exp[2] = 440;
        r.exp[3] = 800;
        return r;
    }()}};
};
}  // namespace

TEST_F(HenchmanList, TheOwnedListHoldsOneRecordPerHenchmanHeldAndTheFullListOnePerRow) {
    setSocial([](SocialWorld& w) { w.list = {held(102, 12, 3, 2, 1, 1, 55), held(999, 4, 1, 0, 0, 0, 7)}; });
    LocalMessages posted({1211});
    ASSERT_TRUE(loadList(posted));
    ASSERT_EQ(m()->m_owned.size(), 2u);
    const fightNS::_MercenaryInfo& scout = *m()->m_owned[0];
    EXPECT_EQ(scout.configId, 102);
    EXPECT_EQ(scout.name, "Scout");
    EXPECT_EQ(scout.headIcon, "scout_head.png");
    EXPECT_EQ(scout.modelFile, "role/scout.mobile");  // the figure the detail screen shows
    EXPECT_EQ(scout.avatarId, 7701);
    EXPECT_EQ(scout.level, 12);
    EXPECT_EQ(scout.star, 3);
    EXPECT_EQ(scout.quality, 2);
    EXPECT_EQ(scout.trainLevel, 1);
    EXPECT_EQ(scout.state, 1);
    EXPECT_EQ(scout.exp, 55);
    EXPECT_EQ(scout.expToNext, 440);  // level 12's row, quality 2's column
    EXPECT_EQ(scout.ownership, 0);
    // A henchman without its row is still held, nameless.
    EXPECT_EQ(m()->m_owned[1]->configId, 999);
    EXPECT_EQ(m()->m_owned[1]->name, "");
    EXPECT_EQ(m()->getMercenaryInfo(102), m()->m_owned[0]);
    // The full list follows the table: the held record where held, a row-only record elsewhere.
    ASSERT_EQ(m()->m_all.size(), 3u);
    EXPECT_EQ(m()->m_all[0]->configId, 101);
    EXPECT_EQ(m()->m_all[0]->name, "Guard");
    EXPECT_EQ(m()->m_all[0]->headIcon, "guard_head.png");
    EXPECT_EQ(m()->m_all[0]->modelFile, "") << "an avatar without a model has no figure";
    EXPECT_NE(m()->m_all[0]->ownership, 0);
    // Both lists share one record for a henchman that is held, so a change seen through one is
    // seen through the other. 999 is held but has no table row, so it is missing from the full
    // list, which has three entries and not four.
    EXPECT_EQ(m()->m_all[1], m()->m_owned[0]);
    EXPECT_EQ(m()->m_all[2]->headIcon, "");  // avatar 0 has no row
    // getMercenaryInfo searches the owned henchmen and returns null for 101, which is not held;
    // getMercenaryInfoInAll also finds records made from a row alone.
    EXPECT_EQ(m()->getMercenaryInfo(101), nullptr);
    EXPECT_EQ(m()->getMercenaryInfoInAll(101), m()->m_all[0]);
    EXPECT_TRUE(m()->isListLoaded());
}

// The list's experience is the henchman's in all; the detail tells it from the level's start
// against the next level's need, as a mixture drunk counts it.
TEST_F(HenchmanList, TheExperienceIsCountedFromTheLevelsStart) {
    // Puts levels 1 to 3 into the table in place of the fixture's single level 12 row, because the
    // start of level 3 is the sum of the needs of levels 1 and 2.
    HolderRows<ResMapTempete<tagMaChaiExpSet>, tagMaChaiExpSet> exp{store().m_MaChaiExpSet, [] {
        std::vector<tagMaChaiExpSet> rows;
        for (int level = 1; level <= 3; ++level) {
            tagMaChaiExpSet r = tableRow<tagMaChaiExpSet>(level);
            r.exp[0] = 100 * level;  // 100 to level 2, 200 more to level 3, 300 more to level 4
            rows.push_back(r);
        }
        return rows;
    }()};
    setSocial([](SocialWorld& w) { w.list = {held(101, 3, 0, 0, 0, 0, 350)}; });
    LocalMessages posted({1211});
    ASSERT_TRUE(loadList(posted));
    ASSERT_EQ(m()->m_owned.size(), 1u);
    EXPECT_EQ(m()->m_owned[0]->exp, 50);  // 350 - 100 - 200
    EXPECT_EQ(m()->m_owned[0]->expToNext, 300);
}

TEST_F(HenchmanList, ANewListReplacesTheOldAndKeepsHandedOutRecordsAlive) {
    setSocial([](SocialWorld& w) { w.list = {held(101, 5, 1, 0, 0, 0, 1), held(102, 6, 1, 0, 0, 0, 1)}; });
    LocalMessages posted({1211});
    ASSERT_TRUE(loadList(posted));
    ASSERT_EQ(m()->m_owned.size(), 2u);
    // This is 102, which the next list no longer contains. Screens may hold such a pointer across
    // a refresh, so replacing the list must not free the record; the read of kept further down
    // depends on that.
    fightNS::_MercenaryInfo* kept = m()->m_owned[1];
    MaChaiListAnswer a;
    a.set_result(0);
    a.set_playerid(0);
    MaChaiData* d = a.add_data();
    d->set_id(103);
    d->set_state(0);
    d->set_starexp(0);
    d->set_levelexp(0);
    d->set_fc(0);
    d->set_lv(9);
    d->set_star_lv(2);
    d->set_quality(0);
    d->set_quality_lv(0);
    dispatchList(a);
    ASSERT_EQ(m()->m_owned.size(), 1u);
    EXPECT_EQ(m()->m_owned[0]->configId, 103);
    EXPECT_EQ(m()->getMercenaryInfo(101), nullptr);
    EXPECT_EQ(kept->configId, 102);  // out of the lists, still a live record to read
    // 103 is the third table row, so its held record takes the third place in the full list
    // although it is the first one owned.
    EXPECT_EQ(m()->m_all[2], m()->m_owned[0]);
}

TEST_F(HenchmanList, ListNewsComesOnTheNextFrameNeverInsideTheCall) {
    LocalMessages posted({1211});
    ASSERT_TRUE(loadList(posted));
    ASSERT_EQ(posted.seen.size(), 1u);

    // Loaded already: no request, the news one frame later.
    const size_t bags = sent(26), lists = sent(163);
    m()->initDatas();
    // The call itself posts nothing, so a caller is not called back in the middle of initDatas.
    // The message comes with the next step().
    EXPECT_EQ(posted.seen.size(), 1u);
    step();
    EXPECT_EQ(posted.seen.size(), 2u);
    EXPECT_EQ(sent(26), bags);
    EXPECT_EQ(sent(163), lists);

    // Each list answer, refused ones too (the lists stay), is news on the frame after it.
    const size_t held = m()->m_owned.size();
    MaChaiListAnswer refused;
    refused.set_result(3);
    refused.set_playerid(0);
    dispatchList(refused);
    EXPECT_EQ(posted.seen.size(), 2u);
    step();
    EXPECT_EQ(posted.seen.size(), 3u);
    EXPECT_EQ(m()->m_owned.size(), held);
}

// SetUp has just started a new entry, so the first call sends the request and the second finds it
// already made. Exactly one 1211 may come, from the list answer.
TEST_F(HenchmanList, BeforeTheListHasComeInitDatasWaitsForIt) {
    LocalMessages posted({1211});
    m()->initDatas();  // the bag, then the list, are on their way
    m()->initDatas();  // nothing loaded yet: no news of its own
    ASSERT_TRUE(pump([&] { return !posted.seen.empty(); }));
    // The wait above ends at the first message. A few more frames let a delayed second one,
    // wrongly queued by the repeated initDatas, show itself before the count is checked.
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(posted.seen.size(), 1u);
}
