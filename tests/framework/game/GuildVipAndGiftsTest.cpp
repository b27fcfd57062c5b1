// Guild boss and storage, VIP, first top-up and the level-gift counter: answers over loopback
// from the local game server, calendars with TZ pinned and the clock held where a rule reads it.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <climits>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "GuildBossCommonRequest.pb.h"
#include "comm/WallClock.h"
#include "engine/UserDefault.h"
#include "framework/game/HubLinkFixture.h"
#include "support/HolderRows.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"

namespace {

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// Global because the clock source is a plain function with no object to read from. HeldClock
// changes the seconds; the microseconds stay 0.
timeval g_now{1700000000, 0};  // Tuesday 2023-11-14 22:13:20 UTC
void heldClock(timeval& t) { t = g_now; }

// Holds the wall clock at a settable second for one scope.
struct HeldClock {
    explicit HeldClock(time_t t) {
        g_now.tv_sec = t;
        fightNS::setClockSource(&heldClock);
    }
    // Goes back to the normal clock, not to a source set earlier, so two of these must not overlap
    // in one scope.
    ~HeldClock() { fightNS::setClockSource(nullptr); }
    void set(time_t t) { g_now.tv_sec = t; }
};

// from and to are weekdays, both included, with Monday as 1. The chapters are copied one by one
// into the row's own array, so the list must not be longer than that array.
tagGangBossPlaceSet placeRow(int id, int from, int to, std::vector<int> places) {
    tagGangBossPlaceSet r = tableRow<tagGangBossPlaceSet>(id);
    r.openDayFrom = from;
    r.openDayTo = to;
    r.chapterCount = static_cast<int32_t>(places.size());
    for (size_t i = 0; i < places.size(); ++i) r.chapters[i] = places[i];
    return r;
}

// bossTimes is the number of attacks a guild of this level may make on a domain; the red point
// goes out once it is reached.
tagGangLevelSet levelRow(int id, int limit) {
    tagGangLevelSet r = tableRow<tagGangLevelSet>(id);
    r.bossTimes = limit;
    return r;
}

// The values are matched by position, so their order must follow the fields of
// HoldingsWorld::Domain. Each domain gets full health 5000, current health 2500 and two
// encouragement attributes; the guild's attacks and the player's own remaining attacks come last.
HoldingsWorld::Domain domain(uint32_t id, uint32_t boss, uint32_t guildAttacks, uint32_t attacks) {
    return {id, boss, 5000.0f, 2500, 0, 1, {1, 2}, {10, 20}, guildAttacks, attacks};
}

// Guild requests go to the local server, whose answers are built from the world set with
// setHoldings. A test therefore changes the world first and then asks, and the client's data is
// what the last answer left.
class Guild : public HubLink {
protected:
    fightNS::GangDataManage* gang() { return hub_->getGangDataManage(); }
    // Sends 783 and waits for the answer 784. False means that no answer came, so tests assert on
    // it before reading any data.
    bool bossInfo() {
        return ask(784, [&] { sendCommon(783); });
    }
    // The same for the storage: request 792, answer 793.
    bool storeList() {
        return ask(793, [&] { sendCommon(792); });
    }
    // Place 1 opens Monday to Wednesday, place 2 on Saturday only; level 3 allows 2 attacks.
    HolderRows<ResMapTempete<tagGangBossPlaceSet>, tagGangBossPlaceSet> places_{
        store().m_GangBossPlaceSet, {placeRow(1, 1, 3, {11, 12, 13}), placeRow(2, 6, 6, {21}), placeRow(3, 7, 9, {})}};
    HolderRows<ResMapTempete<tagGangLevelSet>, tagGangLevelSet> levels_{store().m_GangLevelSet, {levelRow(3, 2)}};
};

}  // namespace

TEST_F(Guild, BossAnswerReplacesTheDomainsAndAFailedOneKeepsThem) {
    setHoldings([&](HoldingsWorld& w) { w.domains = {domain(1, 5001, 0, 1), domain(2, 0, 0, 0)}; });
    LocalMessages posted({908});
    ASSERT_TRUE(bossInfo());
    EXPECT_EQ(posted.ids(), std::vector<int>{908});
    const auto& d = gang()->getDomains();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].openedBoss, 5001u);
    EXPECT_FLOAT_EQ(d[0].bossHp, 5000.0f);
    EXPECT_EQ(d[0].encourageAttrValues, (std::vector<uint32_t>{10, 20}));
    // Places count from 1, so place 1 is the first domain in the list.
    gang()->m_curPlace = 1;
    EXPECT_EQ(gang()->getCurPlaceOfBossHP(), 2500u);
    gang()->setCurPlaceOfBossHp(100);
    EXPECT_EQ(gang()->getCurPlaceOfBossHP(), 100u);
    // This getter takes an index from 0, unlike m_curPlace. Index 1 is the second domain, which
    // has no boss open.
    EXPECT_EQ(gang()->getCurOpenedChapterIdByIndex(1), 0u);

    // A refused answer with an empty list. If the client took the list without looking at the
    // result, both domains would be lost; message 908 is not posted again either.
    setHoldings([&](HoldingsWorld& w) {
        w.guildBossResult = 3;
        w.domains = {};
    });
    ASSERT_TRUE(bossInfo());
    EXPECT_EQ(gang()->getDomains().size(), 2u);
    EXPECT_EQ(posted.ids(), std::vector<int>{908});
    setHoldings([&](HoldingsWorld& w) { w.guildBossResult = 0; });
}

// A current place or index outside the listed domains comes from the wire: each read gives 0
// with a line naming the reader, a write changes nothing, and the client goes on.
TEST_F(Guild, PlacesOutsideTheListedDomainsReadNothingWithALine) {
    setHoldings([&](HoldingsWorld& w) { w.domains = {domain(1, 5001, 0, 1), domain(2, 0, 0, 0)}; });
    ASSERT_TRUE(bossInfo());
    struct Case { const char* name; int32_t place; };
    // With two domains only places 1 and 2 exist. The lowest int32_t is included because taking 1
    // from it to get an index would overflow, so the range has to be checked on the value as it
    // came.
    for (const Case& c : {Case{"zero", 0}, Case{"pastTheLast", 3}, Case{"negative", -4}, Case{"lowest", INT32_MIN}}) {
        SCOPED_TRACE(c.name);
        gang()->m_curPlace = c.place;
        ::testing::internal::CaptureStderr();
        // The write comes first, so a 7 stored somewhere by mistake could show up in the read that
        // follows.
        gang()->setCurPlaceOfBossHp(7);
        const uint32_t hp = gang()->getCurPlaceOfBossHP();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(hp, 0u);
        EXPECT_NE(log.find("setCurPlaceOfBossHp: domain index"), std::string::npos) << log;
        EXPECT_NE(log.find("getCurPlaceOfBossHP: domain index"), std::string::npos) << log;
    }
    // The indexes just outside the valid 0 and 1.
    for (int index : {-1, 2}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(gang()->getCurOpenedChapterIdByIndex(index), 0u) << index;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("getCurOpenedChapterIdByIndex"), std::string::npos);
    }
    gang()->m_curPlace = 1;
    EXPECT_EQ(gang()->getCurPlaceOfBossHP(), 2500u);  // the stray writes touched no domain
    gang()->m_curPlace = 2;
    EXPECT_EQ(gang()->getCurPlaceOfBossHP(), 2500u);
    EXPECT_EQ(gang()->getCurOpenedChapterIdByIndex(0), 5001u);
}

TEST_F(Guild, EncouragementUpdatesOnlyTheMatchingDomain) {
    setHoldings([&](HoldingsWorld& w) { w.domains = {domain(1, 5001, 0, 1), domain(2, 0, 0, 0)}; });
    ASSERT_TRUE(bossInfo());
    // The server now gives the second domain a new attribute list, while the client still holds
    // {1, 2} from the first answer.
    setHoldings([&](HoldingsWorld& w) {
        w.domains[1].encourageIds = {7};
        w.domains[1].encourageValues = {70};
    });
    LocalMessages posted({908});
    ASSERT_TRUE(ask(786, [&] {
        GuildBossCommonRequest r;
        r.set_domainid(2);
        tool_->send(785, r);
    }));
    // Unlike the full list, an encouragement answer posts no 908.
    EXPECT_TRUE(posted.seen.empty());
    const auto& d = gang()->getDomains();
    // The matching domain's count goes from 1 to 2 and its attributes are replaced, not appended
    // to.
    EXPECT_EQ(d[1].encourageCount, 2u);
    EXPECT_EQ(d[1].encourageAttrIds, std::vector<uint32_t>{7});
    EXPECT_EQ(d[0].encourageAttrIds, (std::vector<uint32_t>{1, 2}));
    // No listed domain has id 9, so this answer finds nothing to update and both counts stay as
    // they were.
    ASSERT_TRUE(ask(786, [&] {
        GuildBossCommonRequest r;
        r.set_domainid(9);
        tool_->send(785, r);
    }));
    EXPECT_EQ(gang()->getDomains()[0].encourageCount, 1u);
    EXPECT_EQ(gang()->getDomains()[1].encourageCount, 2u);
}

TEST_F(Guild, StorageIsReplacedWhateverTheResult) {
    LocalMessages posted({908});
    setHoldings([&](HoldingsWorld& w) {
        // A result other than 0. Here the entries and the demand chance are taken over all the
        // same and 908 is posted, in contrast to the boss answer.
        w.storeResult = 6;
        w.storage = {{0, 83300, 5, 1, 2, 3, 1}, {1, 83301, 1, 1, 2, 0, 0}};
        w.demandChance = 4;
    });
    ASSERT_TRUE(storeList());
    ASSERT_EQ(gang()->getStorage().size(), 2u);
    EXPECT_EQ(gang()->getStorage()[0].demanded, 1u);
    EXPECT_EQ(gang()->getStorage()[1].itemId, 83301u);
    EXPECT_EQ(gang()->getDemandChance(), 4);
    EXPECT_EQ(posted.ids(), std::vector<int>{908});
    setHoldings([&](HoldingsWorld& w) { w.storeResult = 0; });
}

TEST_F(Guild, PlacesOpenOnTheirLocalWeekdays) {
    // In a POSIX zone string the sign is reversed: "JST-9" means nine hours ahead of UTC. The zone
    // moves the held second into the next weekday, so a check made in UTC would use the wrong day.
    TzGuard tz("JST-9");  // Tuesday 22:13 UTC is Wednesday 07:13 here
    HeldClock clock(1700000000);
    EXPECT_TRUE(gang()->isPlaceOpen(1));
    EXPECT_FALSE(gang()->isPlaceOpen(2));
    EXPECT_FALSE(gang()->isPlaceOpen(3));  // weekdays out of range
    EXPECT_FALSE(gang()->isPlaceOpen(4));  // no row
    // Three whole days later it is 07:13 on Saturday, weekday 6, which place 2 covers with its
    // range 6 to 6.
    clock.set(1700000000 + 3 * 86400);     // Saturday
    EXPECT_FALSE(gang()->isPlaceOpen(1));
    EXPECT_TRUE(gang()->isPlaceOpen(2));
    // The chapter comes first and the place second; the result counts from 0. Chapter 12 is the
    // second of {11, 12, 13}, hence 1.
    EXPECT_EQ(gang()->getIndexByChapterIdAndPlaceId(12, 1), 1);   // the chapter's place in place 1's list
    EXPECT_EQ(gang()->getIndexByChapterIdAndPlaceId(21, 1), -1);  // not one of its chapters
    EXPECT_EQ(gang()->getIndexByChapterIdAndPlaceId(1, 12), -1);  // no place 12
    EXPECT_EQ(gang()->getIndexByChapterIdAndPlaceId(12, 5), -1);  // no row
}

TEST_F(Guild, BossRedPointCases) {
    TzGuard tz("GMT0");
    struct Case {
        const char* name;
        std::vector<HoldingsWorld::Domain> domains;
        int level;
        bool red;
    };
    // "open" is the base case: Tuesday is within place 1's days 1 to 3, a boss is open, the guild
    // has made 1 of its 2 attacks and the player has 1 left. The next six each break one of these
    // conditions. A domain's id selects its place row, and in the last case one domain that
    // qualifies is enough although the first is closed.
    const Case cases[] = {
        {"noDomains", {}, 3, false},
        {"open", {domain(1, 5001, 1, 1)}, 3, true},
        {"noBossOpened", {domain(1, 0, 1, 1)}, 3, false},
        {"weekdayClosed", {domain(2, 5001, 1, 1)}, 3, false},
        {"weekdayOutOfRange", {domain(3, 5001, 1, 1)}, 3, false},
        {"attacksAtTheLimit", {domain(1, 5001, 2, 1)}, 3, false},
        {"noOwnAttacksLeft", {domain(1, 5001, 1, 0)}, 3, false},
        {"noLevelRow", {domain(1, 5001, 1, 1)}, 4, false},
        {"secondDomain", {domain(2, 5001, 0, 1), domain(1, 5002, 0, 1)}, 3, true},
    };
    for (const Case& c : cases) {
        setHoldings([&](HoldingsWorld& w) { w.domains = c.domains; });
        ASSERT_TRUE(bossInfo()) << c.name;
        // Held only once the answer is in, so it covers the check itself and no more.
        HeldClock clock(1700000000);  // Tuesday
        EXPECT_EQ(gang()->isNeedShowGangBossRed(c.level), c.red) << c.name;
    }
}

TEST_F(Guild, StorageRedPointCases) {
    // The president is recognised by comparing this name with the one passed in, so "Chief" is
    // treated as another member.
    hub_->getPlayerMyself()->setName("chief");
    struct Case {
        const char* name;
        std::string president;
        std::vector<HoldingsWorld::StoreItem> storage;
        uint32_t chance;
        bool red;
    };
    const HoldingsWorld::StoreItem demanded{0, 83300, 1, 0, 0, 1, 1}, open{1, 83301, 1, 0, 0, 0, 0};
    // The two roles look for opposite things. The president needs an entry somebody has demanded,
    // whatever the chance. A member needs an entry not yet demanded and a demand chance above 0,
    // so an entry that lights the point for one does not do so for the other.
    const Case cases[] = {
        {"presidentWithADemandedEntry", "chief", {demanded}, 0, true},
        {"presidentWithNothing", "chief", {}, 5, false},
        {"nameDiffersInCase", "Chief", {demanded}, 5, false},
        {"memberWithAnOpenEntry", "boss", {demanded, open}, 1, true},
        {"memberWithoutChance", "boss", {open}, 0, false},
        {"memberAllDemanded", "boss", {demanded}, 3, false},
    };
    for (const Case& c : cases) {
        setHoldings([&](HoldingsWorld& w) {
            w.storage = c.storage;
            w.demandChance = c.chance;
        });
        ASSERT_TRUE(storeList()) << c.name;
        EXPECT_EQ(gang()->isNeddShowStoreRed(c.president), c.red) << c.name;
    }
}

namespace {
class Vip : public HubLink {
protected:
    void SetUp() override {
        HubLink::SetUp();
        // Puts the values back to their start before each test, among them the poll interval of
        // 600 s.
        vip()->clear();
    }
    fightNS::VipDataManage* vip() { return hub_->getVipDataManage(); }
    // The poll looks up UISet row 29 before it asks for anything. Without it the poll ends, as a
    // test below shows.
    HolderRows<ResMapTempete<tagUISet>, tagUISet> ui_{store().m_UISet, {tableRow<tagUISet>(29)}};
};
}  // namespace

TEST_F(Vip, NotificationsSetTheInterval358AndTheFirstOnesScreenValues) {
    hub_->getPlayerMyself()->setAttr(fightNS::ATTR_VIP_LEVEL, 4);
    // A value the server does not send, so that the write by the first notification can be seen.
    hub_->getPlayerMyself()->m_screenValues[5] = -1;
    setHoldings([&](HoldingsWorld& w) {
        w.vipTs = 100;
        w.vipScore = 345;
        w.vipDailyScore = 11;
    });
    LocalMessages posted({358});
    ASSERT_TRUE(ask(349, [&] { sendCommon(352); }));
    EXPECT_EQ(vip()->getCueExp(), 345);
    // A vipTs of 100 gives an interval of 500 s, where clear() leaves 600.
    EXPECT_EQ(vip()->getPollInterval(), 500u);
    EXPECT_EQ(vip()->getDailyScore(), 11u);
    EXPECT_FALSE(vip()->isStopped());
    EXPECT_EQ(hub_->getPlayerMyself()->m_screenValues[5], 345);
    EXPECT_EQ(hub_->getPlayerMyself()->m_screenValues[3], 4);
    setHoldings([&](HoldingsWorld& w) { w.vipScore = 400; });
    ASSERT_TRUE(ask(349, [&] { sendCommon(352); }));
    EXPECT_EQ(vip()->getCueExp(), 400);
    // The screen value keeps the first score while getCueExp() moves on to 400, so the two differ
    // from the second notification onwards.
    EXPECT_EQ(hub_->getPlayerMyself()->m_screenValues[5], 345);  // only the first
    EXPECT_EQ(posted.ids(), (std::vector<int>{358, 358}));
    // A result other than 0 is dropped whole: the count of 358 messages stays at 2.
    setHoldings([&](HoldingsWorld& w) { w.vipResult = 2; });
    ASSERT_TRUE(ask(349, [&] { sendCommon(352); }));
    EXPECT_EQ(posted.seen.size(), 2u);
    EXPECT_EQ(vip()->getCueExp(), 400);
}

TEST_F(Vip, GiftFlagsFromTheFlagAnswerAndBothGiftAnswers) {
    PlayerWorld pw = server_.playerWorld().world();
    // Bit n - 1 stands for level n. 0b101 means that the gifts of levels 1 and 3 are taken and
    // level 2 is still open; 0b1 means that only the free gift of level 1 is taken.
    pw.vipGiftFlags = 0b101;
    pw.vipFreeGiftFlags = 0b1;
    server_.playerWorld().setWorld(pw);
    ASSERT_TRUE(ask(191, [&] { sendCommon(190); }));
    hub_->getPlayerMyself()->setAttr(fightNS::ATTR_VIP_LEVEL, 3);
    // The prompt names the lowest level not yet taken, up to the player's own. With level 3
    // reached, both kinds of gift point to level 2.
    EXPECT_EQ(vip()->isNeedPromptTip(), 2);
    EXPECT_EQ(vip()->isNeedPromptFreeGiftTip(), 2);
    EXPECT_TRUE(vip()->isTheVipLevelHaveGet(3));
    EXPECT_FALSE(vip()->isTheVipLevelHaveGet(2));
    // Levels 0 and 33 have no bit in a 32-bit flag word and count as not taken.
    EXPECT_FALSE(vip()->isTheVipLevelHaveGet(0));
    EXPECT_FALSE(vip()->isTheVipLevelHaveGet(33));
    setHoldings([&](HoldingsWorld& w) {
        w.specialGift = {0, 2, 0b11};
        w.vipGift = {0, 2, 0b111};
    });
    // The free-gift answer 189 and the VIP-gift answer 351 each replace their own flags. 0b11
    // moves the free prompt on to level 3; 0b111 covers all levels up to 3, so nothing is left to
    // prompt for and the result is -1.
    ASSERT_TRUE(pushed(189));
    EXPECT_EQ(vip()->getFreeGiftFlags(), 0b11u);
    EXPECT_EQ(vip()->isNeedPromptFreeGiftTip(), 3);
    ASSERT_TRUE(pushed(351));
    EXPECT_EQ(vip()->getVipGiftFlags(), 0b111u);
    EXPECT_EQ(vip()->isNeedPromptTip(), -1);
    // A refused answer with empty flags must not wipe out the ones already held.
    setHoldings([&](HoldingsWorld& w) { w.vipGift = {1, 2, 0}; });
    ASSERT_TRUE(pushed(351));
    EXPECT_EQ(vip()->getVipGiftFlags(), 0b111u);
    // Without a VIP level there is no gift to point to.
    hub_->getPlayerMyself()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
    EXPECT_EQ(vip()->isNeedPromptFreeGiftTip(), -1);
}

// A store without the VIP functions' row: the poll asks for nothing and ends, said once.
TEST_F(Vip, WithoutItsRowThePollEndsAskingNothing) {
    // Replaces the fixture's row 29 for this test, leaving a table that has rows but not the one
    // wanted.
    TableRows<tagUISet> none(store().m_UISet, {tableRow<tagUISet>(28)});
    const size_t data0 = sent(352);
    ::testing::internal::CaptureStderr();
    // Called twice with a full interval each time, so a poll that had not ended would ask, or log
    // its line, again.
    vip()->onEnterFrame(600.0f);
    vip()->onEnterFrame(600.0f);
    for (int i = 0; i < 5; ++i) step();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(vip()->isStopped());
    EXPECT_EQ(sent(352), data0);
    const size_t first = log.find("no UISet row 29");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("no UISet row 29", first + 1), std::string::npos) << log;
}

TEST_F(Vip, ThePollAsksOnceTheIntervalHasPassedAndEndsAtTheDailyCap) {
    // Counts are compared with these starting values, because the link may have sent such requests
    // before the test.
    const size_t data0 = sent(352), flags0 = sent(190);
    vip()->onEnterFrame(600.0f);
    // The first call brings the poll up to the default 600 s and the half second takes it past.
    // The data request 352 goes out together with the flag request 190.
    ASSERT_TRUE(ask(349, [&] { vip()->onEnterFrame(0.5f); }));
    ASSERT_TRUE(waitSent(190, flags0 + 1));
    EXPECT_EQ(sent(352), data0 + 1);
    setHoldings([&](HoldingsWorld& w) {
        w.vipTs = 100;
        w.vipDailyScore = 11;
    });
    ASSERT_TRUE(ask(349, [&] { sendCommon(352); }));
    vip()->onEnterFrame(498.0f);  // with the frames pumped meanwhile, still under 500 s
    // 498 + 2.5 s is just over the new interval of 500. The three data requests counted next are
    // the first poll, the one sent by hand and this poll.
    ASSERT_TRUE(ask(349, [&] { vip()->onEnterFrame(2.5f); }));
    EXPECT_EQ(sent(352), data0 + 3);
    // 12 is the day's limit; with 11, as above, polling goes on.
    setHoldings([&](HoldingsWorld& w) { w.vipDailyScore = 12; });
    ASSERT_TRUE(ask(349, [&] { sendCommon(352); }));
    // The answer only marks the poll as stopped. It is taken out at the following frame, which is
    // why isPolling() is read after a step.
    EXPECT_TRUE(vip()->isStopped());
    step();  // the next frame ends the poll
    EXPECT_FALSE(vip()->isPolling());
    const size_t stopped = sent(352);
    vip()->onEnterFrame(1000.0f);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(sent(352), stopped);
    // clear() brings back the default interval but does not start an ended poll again.
    vip()->clear();
    EXPECT_FALSE(vip()->isPolling());  // for good
    EXPECT_EQ(vip()->getPollInterval(), 600u);
}

namespace {
using FirstTopUp = HubLink;
}

TEST_F(FirstTopUp, TheEffectShowsUnlessBothTotalAndFlagAreSet) {
    struct Case {
        uint32_t total, flag;
        intptr_t posted;
    };
    // The fields are total, flag and the number expected with 926. A total without the flag, or
    // the flag without a total, still shows the effect.
    const Case cases[] = {{0, 0, 0}, {0, 1, 0}, {50, 0, 0}, {50, 1, 1}};
    for (const Case& c : cases) {
        LocalMessages posted({926});
        setHoldings([&](HoldingsWorld& w) { w.recharge = {0, c.total, 0, c.flag}; });
        ASSERT_TRUE(pushed(403));
        ASSERT_EQ(posted.seen.size(), 1u);
        // The number travels in the data pointer itself. It is not an address and must not be
        // dereferenced.
        EXPECT_EQ(reinterpret_cast<intptr_t>(posted.seen[0].data), c.posted) << c.total << " " << c.flag;
        EXPECT_EQ(hub_->getFirstTopUpManage()->isNeeShowTopUpEffect(), c.posted == 0);
    }
    LocalMessages posted({926});
    // A refused answer posts no 926 and leaves the total at 50, the value from the last case
    // above.
    setHoldings([&](HoldingsWorld& w) { w.recharge = {3, 0, 0, 0}; });
    ASSERT_TRUE(pushed(403));
    EXPECT_TRUE(posted.seen.empty());
    EXPECT_EQ(hub_->getFirstTopUpManage()->getTotalRmb(), 50u);
}

namespace {

// Hour rows 1 to 24: counts 100 to 200, per-hour decrease = the hour, per-minute 0.25 (row 24:
// 0.5). Rows 4 and 21 draw a fixed count, row 24 too.
std::vector<tagLevelGiftConfigSet> giftRows() {
    std::vector<tagLevelGiftConfigSet> rows;
    for (int h = 1; h <= 24; ++h) {
        tagLevelGiftConfigSet r = tableRow<tagLevelGiftConfigSet>(h);
        r.countMin = 100;
        r.countMax = 200;
        r.perMinute = h == 24 ? 0.5f : 0.25f;
        r.perHour = h;
        // With minimum and maximum equal the random draw has a single outcome, so a test can name
        // the exact count and tell from it which row was used.
        if (h == 4) r.countMin = r.countMax = 123;
        if (h == 21) r.countMin = r.countMax = 321;
        if (h == 24) r.countMin = r.countMax = 240;
        rows.push_back(r);
    }
    return rows;
}

class LevelGift : public ::testing::Test {
protected:
    // Writes the two user defaults as a previous run would have left them; the time is kept as
    // text. A stored 0 for both stands for no draw yet.
    void keep(uint64_t t, int count) {
        cocos2d::UserDefault::getInstance()->setStringForKey("LAST_TIME_LOGINTIME", std::to_string(t));
        cocos2d::UserDefault::getInstance()->setIntegerForKey("LAST_TIME_LONGINNUM", count);
    }
    // The order matters: the stored draw is read first, then it is kept or replaced by a new one,
    // and only then can the current count be worked out from it.
    void start(fightNS::LevelGiftItemNumManage& m) {
        m.ReadXml();
        m.iniLoginItemNum();
        m.upDataCurTime();
    }
    TzGuard tz_{"GMT0"};
    HeldClock clock_{1700005200};  // 23:40
    HolderRows<ResMapTempete<tagLevelGiftConfigSet>, tagLevelGiftConfigSet> rows_{store().m_LevelGiftConfigSet, giftRows()};
};

}  // namespace

TEST_F(LevelGift, HoursAndMinutesSinceTheDrawLowerTheCount) {
    keep(1699992600, 150);  // drawn at 20:10
    fightNS::LevelGiftItemNumManage m;
    start(m);
    EXPECT_EQ(m.getDrawTime(), 1699992600u);
    // Rows are one hour ahead of the clock: the minutes after 23:00 use row 24. The hours from 20
    // to 23 take 21 + 22 + 23 = 66 and the 40 minutes take 20, so 150 becomes 64. Minutes count
    // from the full hour, not from the minute of the draw.
    EXPECT_EQ(m.getCurItemNum(), 150 - (21 + 22 + 23) - 20);  // 40 minutes x row 24's 0.5
    keep(1699992600, 10);
    fightNS::LevelGiftItemNumManage low;
    start(low);
    // 10 - 86 would be -76; the count never goes under 1 here.
    EXPECT_EQ(low.getCurItemNum(), 1);  // below zero
}

TEST_F(LevelGift, ANewDrawAfterAnEarlyDrawAFutureStoredTimeOrNone) {
    struct Case {
        const char* name;
        uint64_t stored;
        int storedCount;
        time_t now;
        int drawn;
    };
    // The first three cases run at 04:00 and draw from row 4, so the hour of a direct draw selects
    // the row of the same number. The last runs at 00:30; there is no row 0, so row 24 takes its
    // place.
    const Case cases[] = {
        {"before5AfterA2oClockDraw", 1700013600, 150, 1700020800, 123},
        {"storedTimeInTheFuture", 1700020800 + 3600, 150, 1700020800, 123},
        {"nothingStored", 0, 0, 1700020800, 123},
        {"hour0TakesRow24", 1700008200 - 3600, 0, 1700008200, 240},
    };
    for (const Case& c : cases) {
        clock_.set(c.now);
        keep(c.stored, c.storedCount);
        fightNS::LevelGiftItemNumManage m;
        start(m);
        EXPECT_EQ(m.getDrawnCount(), c.drawn) << c.name;
        // The draw time has to move to the present as well, since later decreases are counted from
        // it.
        EXPECT_EQ(m.getDrawTime(), static_cast<uint64_t>(c.now)) << c.name;
    }
}

TEST_F(LevelGift, TheDrawSurvivesARestartAsTheTwoUserDefaults) {
    clock_.set(1700028000);  // 06:00
    keep(0, 0);
    fightNS::LevelGiftItemNumManage m;
    start(m);
    const int drawn = m.getDrawnCount();
    // Dropping the instance makes the next reads come from what was saved, not from values still
    // held in memory.
    cocos2d::UserDefault::destroyInstance();
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getStringForKey("LAST_TIME_LOGINTIME"), "1700028000");
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getIntegerForKey("LAST_TIME_LONGINNUM"), drawn);
    clock_.set(1700028000 + 600);
    fightNS::LevelGiftItemNumManage again;
    start(again);
    EXPECT_EQ(again.getDrawTime(), 1700028000u);  // kept, not drawn anew
    EXPECT_EQ(again.getDrawnCount(), drawn);
    // The fraction is cut off after the subtraction: a draw of 150 gives 147.5 and so 147, which
    // is 3 less and not 2.
    EXPECT_EQ(again.getCurItemNum(), drawn - 3);  // 10 minutes x row 7's 0.25 = 2.5
}

TEST_F(LevelGift, TomorrowsFiveOClockDrawsWithTheHourAfterTheDraw) {
    keep(1699992600, 150);  // 20:10
    fightNS::LevelGiftItemNumManage m;
    start(m);
    clock_.set(1700025000);  // 05:10 the next day, the tick still running
    // No new start: the same object, updated past five o'clock, makes the new draw by itself.
    m.upDataCurTime();
    // The row follows the old draw's hour, 20 + 1 = 21, and not the present hour 5. Row 21 has the
    // fixed count 321, which shows it.
    EXPECT_EQ(m.getDrawnCount(), 321);  // row 21
    EXPECT_EQ(m.getDrawTime(), 1700025000u);
    EXPECT_EQ(m.getCurItemNum(), 318);  // 321 - 10 x row 6's 0.25 = 318.5
}

TEST_F(LevelGift, TheDrawReseedsTheSharedGenerator) {
    fightNS::LevelGiftItemNumManage m;
    // Both draws happen at the same held second. They agree because each one seeds the generator
    // again; with a running generator the second could differ. Other users of that generator are
    // affected by the seeding too.
    const int a = m.getRandItemNumByHourAndMin(5);
    const int b = m.getRandItemNumByHourAndMin(5);
    EXPECT_EQ(a, b);
    EXPECT_GE(a, 100);
    EXPECT_LE(a, 200);
}

TEST_F(LevelGift, RecomputesAndPosts368EverySixtySeconds) {
    keep(1699992600, 150);
    fightNS::LevelGiftItemNumManage m;
    start(m);
    // Listening starts after the first calculation, so only messages caused by the frames below
    // are counted.
    LocalMessages posted({368});
    m.onEnterFrame(59.0f);
    EXPECT_TRUE(posted.seen.empty());
    // The clock moves before the frame that completes the 60 s, because the new count is taken
    // from the wall clock and not from the frame times added up.
    clock_.set(1700005200 + 60);
    m.onEnterFrame(1.0f);
    EXPECT_EQ(posted.ids(), std::vector<int>{368});
    EXPECT_EQ(m.getCurItemNum(), 63);  // 23:41: 84 - 41 x 0.5 = 63.5
}
