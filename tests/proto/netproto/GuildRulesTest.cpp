/*
 * Checks the guild rules on values and answers built in the tests: joining, offices, names,
 * donations, shop, store, guild bosses and the order of guild and member lists. Most rules are
 * plain functions of their arguments. GuildJoinBlock is the exception, since it remembers a start
 * time and is changed by asking it. The ordered lists return pointers, so the tests keep the
 * source message in a variable while reading them.
 */
#include <gtest/gtest.h>

#include "GuildBossDomainData.pb.h"
#include "GuildListAnswer.pb.h"
#include "GuildPlayerList.pb.h"
#include "GuildRules.h"
#include "GuildShopListAnswer.pb.h"
#include "GuildStoreListAnswer.pb.h"

namespace {

TEST(GuildJoin, ConditionsFromTheWireValue) {
    EXPECT_EQ(guildJoinCondition(0), 1);
    EXPECT_EQ(guildJoinCondition(1), 2);
    // Wire values 0 to 2 map to conditions 1 to 3, and other values fall back to 1. The reverse
    // mapping subtracts one and falls back to 0.
    EXPECT_EQ(guildJoinCondition(2), 3);
    EXPECT_EQ(guildJoinCondition(3), 1);
    EXPECT_EQ(guildJoinCondition(5), 1);
    EXPECT_EQ(guildNeedapplyFor(1), 0u);
    EXPECT_EQ(guildNeedapplyFor(3), 2u);
    EXPECT_EQ(guildNeedapplyFor(4), 0u);
    EXPECT_EQ(guildNeedapplyFor(0), 0u);
}

TEST(GuildJoin, SystemGuildPresident) {
    EXPECT_TRUE(isSystemGuild(10086));
    EXPECT_FALSE(isSystemGuild(10087));
}

TEST(GuildOffices, PresidentButtonsByOffice) {
    // The choices are offices 1 to 3 without the one already held, closed up to the front, with 0
    // filling the free place.
    EXPECT_EQ(officeChoices(2), (std::array<uint32_t, 3>{1, 3, 0}));
    EXPECT_EQ(officeChoices(3), (std::array<uint32_t, 3>{1, 2, 0}));
    EXPECT_EQ(officeChoices(0), (std::array<uint32_t, 3>{1, 2, 3}));
}

TEST(GuildNames, ForbiddenCharactersAndWidth) {
    for (const char* bad : {"a b", "50%", "x&y", "(x)", "a-b", "a.b", "a/b", "a\\b", "it's", "say\"", "<g>"})
        EXPECT_TRUE(guildNameHasForbiddenChar(bad)) << bad;
    EXPECT_FALSE(guildNameHasForbiddenChar("Dragons_1"));
    EXPECT_EQ(guildNameWidth("abcd"), 4);
    // Each of these characters takes three UTF-8 bytes but counts as two columns, so the width is
    // neither the byte count of 6 nor the character count of 2. Accepted widths run from 4 to 12.
    EXPECT_EQ(guildNameWidth("\xE9\xBE\x99\xE9\x97\xA8"), 4);  // two CJK characters
    EXPECT_TRUE(guildNameWidthOk("\xE9\xBE\x99\xE9\x97\xA8"));
    EXPECT_FALSE(guildNameWidthOk("abc"));
    EXPECT_TRUE(guildNameWidthOk("abcdefghijkl"));
    EXPECT_FALSE(guildNameWidthOk("abcdefghijklm"));
}

TEST(GuildJoin, BlockRefusesFor120SecondsThenClears) {
    GuildJoinBlock block;
    EXPECT_FALSE(block.refuses(1000));
    block.start(1000);
    EXPECT_TRUE(block.refuses(1100));
    EXPECT_TRUE(block.refuses(1120));  // 120 s gone by is not more than 120
    EXPECT_FALSE(block.refuses(1121));
    EXPECT_FALSE(block.refuses(1000));  // cleared by the first attempt after it ran out
}

TEST(GuildJoin, SecondsBeyondFloatPrecisionStillCount) {
    // Epoch seconds of 2026 are past a float's 24 bits: one second more must still tell.
    const int64_t start = 1798000000;
    GuildJoinBlock block;
    block.start(start);
    // Floats near this value lie 128 s apart, so a start kept as a float could not tell 120 s from
    // 121 s.
    EXPECT_TRUE(block.refuses(start + 120));
    EXPECT_FALSE(block.refuses(start + 121));
}

TEST(GuildDonations, KindsIndexTheTimesList) {
    google::protobuf::RepeatedField<uint32_t> times;
    times.Add(0);
    times.Add(2);
    // The kind is used directly as the index: kind 1 finds 2 made, which leaves 3 - 2 = 1.
    EXPECT_EQ(donationsLeft(3, 1, times), 1);
    EXPECT_EQ(donationsLeft(3, 4, times), 3);  // list too short: none made yet
}

TEST(GuildDonations, MoreMadeThanAllowedLeavesNone) {
    google::protobuf::RepeatedField<uint32_t> times;
    times.Add(0);
    times.Add(5);
    // Subtracting this as an unsigned number would wrap, and reading it as a signed one would turn
    // it negative and add donations. The result must be 0 in both views.
    times.Add(4000000000u);
    EXPECT_EQ(donationsLeft(3, 1, times), 0);
    EXPECT_EQ(donationsLeft(3, 2, times), 0);
}

TEST(GuildShop, PlacesHiddenSoldOutOrForSale) {
    GuildShopListAnswer shop;
    shop.add_itemid(0);
    shop.add_itemid(7);
    shop.add_itemtimes(1);
    // An item with no times left keeps its id in the entry and is reported as sold out separately.
    shop.add_itemtimes(0);
    shop.set_refreshtimes(5);
    EXPECT_EQ(guildShopEntry(shop, 0), 0u);
    EXPECT_EQ(guildShopEntry(shop, 1), 7u);
    EXPECT_TRUE(guildShopSoldOut(shop, 1));
    // Places beyond the end of the list read as 0 instead of reading past the column.
    for (int k = 2; k < 6; ++k) EXPECT_EQ(guildShopEntry(shop, k), 0u);
    EXPECT_EQ(guildShopEntry(shop, 6), 0u);
    EXPECT_EQ(guildNextPriceRow(shop.refreshtimes(), 3), 3u);
    EXPECT_EQ(guildNextPriceRow(1, 3), 2u);
}

TEST(GuildStore, TimeLeftAndBar) {
    EXPECT_EQ(storeTimeLeft(2000, 1500), 500u);
    EXPECT_EQ(storeTimeLeft(2000, 2500), 0u);
    // The full width is 245, and half of the 1000 s have gone by. Past the end the bar stays full,
    // and a span of zero length also gives a full bar instead of a division by zero.
    EXPECT_FLOAT_EQ(storeBarWidth(1000, 2000, 1500), 122.5f);
    EXPECT_FLOAT_EQ(storeBarWidth(1000, 2000, 3000), 245.0f);
    EXPECT_FLOAT_EQ(storeBarWidth(1000, 1000, 900), 245.0f);
}

TEST(GuildStore, RedPointForPresidentAndMembers) {
    GuildStoreListAnswer store;
    store.set_demandchance(1);
    EXPECT_FALSE(guildStoreRedPoint(store, true));
    auto* item = store.add_list();
    item->set_isdemand(1);
    // The president's point lights for an item in demand. A member's lights for one not yet in
    // demand, and only while a demand chance is left, so the same item flips both answers.
    EXPECT_TRUE(guildStoreRedPoint(store, true));
    EXPECT_FALSE(guildStoreRedPoint(store, false));
    item->set_isdemand(0);
    EXPECT_TRUE(guildStoreRedPoint(store, false));
    store.set_demandchance(0);
    EXPECT_FALSE(guildStoreRedPoint(store, false));
}

TEST(GuildBoss, PlaceDaysAndRedPoint) {
    EXPECT_TRUE(placeOpenOnWeekday(0, 0, 0));
    EXPECT_FALSE(placeOpenOnWeekday(0, 0, 1));
    EXPECT_TRUE(placeOpenOnWeekday(1, 5, 5));
    GuildBossDomainData p;
    p.set_openedboss(1201);
    p.set_guildattackedbosscount(4);
    p.set_attackedbosscount(1);
    // Lit needs all of these: today (3) within days 1 to 5, the guild's 4 attacks below the limit
    // of 5, a nonzero attackedbosscount and an opened boss. Each later case breaks one of them.
    EXPECT_TRUE(guildBossPlaceLit(p, 1, 5, 3, 5));
    EXPECT_FALSE(guildBossPlaceLit(p, 1, 5, 3, 4));
    EXPECT_FALSE(guildBossPlaceLit(p, 1, 5, 6, 5));
    p.set_attackedbosscount(0);
    EXPECT_FALSE(guildBossPlaceLit(p, 1, 5, 3, 5));
    p.set_attackedbosscount(1);
    p.set_openedboss(0);
    EXPECT_FALSE(guildBossPlaceLit(p, 1, 5, 3, 5));
    EXPECT_EQ(guildBossHpText(0.5f), "50.0%");
    EXPECT_EQ(guildBossHpText(0.0f), "0.0%");
}

}  // namespace

namespace {

TEST(GuildLists, SystemGuildsFirstThenByLevel) {
    GuildListAnswer a;
    auto add = [&](uint32_t id, uint32_t level, uint64_t president) {
        GuildCommonInfo* g = a.add_info();
        g->set_id(id);
        g->set_level(level);
        g->set_presidentplayerid(president);
    };
    add(1, 3, 55);
    add(2, 9, 56);
    // The lowest level of all, yet it comes first because its president id marks a system guild.
    add(3, 1, 10086);
    add(4, 9, 57);
    std::vector<uint32_t> order;
    for (const GuildCommonInfo* g : orderedGuildList(a)) order.push_back(g->id());
    // Guilds 2 and 4 share level 9 and keep the order of the answer.
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 2, 4, 1}));
}

GuildPlayerList members() {
    GuildPlayerList list;
    auto add = [&](uint64_t id, uint32_t office, uint32_t fc) {
        GuildPlayer* p = list.add_player();
        p->set_playerid(id);
        p->set_office(office);
        p->set_fight_cap(fc);
    };
    add(1, 0, 100);
    add(2, 2, 50);
    add(3, 1, 10);   // president
    add(4, 0, 900);
    add(5, 3, 500);
    add(6, 2, 70);
    return list;
}

std::vector<uint64_t> ids(const std::vector<const GuildPlayer*>& v) {
    std::vector<uint64_t> out;
    for (auto* p : v) out.push_back(p->playerid());
    return out;
}

TEST(GuildLists, MembersOwnPresidentSecondPostThenStrength) {
    GuildPlayerList list = members();
    // The player comes first, then the president, then office 2 in list order, so 2 stays ahead of
    // the stronger 6. The rest go by strength, and office 3 gets no precedence there.
    EXPECT_EQ(ids(orderedGuildMembers(list, 1, false)), (std::vector<uint64_t>{1, 3, 2, 6, 4, 5}));
    // When the player is the president, the entry appears once, and member 1 drops to the end with
    // strength 100.
    EXPECT_EQ(ids(orderedGuildMembers(list, 3, false)), (std::vector<uint64_t>{3, 2, 6, 4, 5, 1}));
    // The last argument set to true leaves the president out of the result.
    EXPECT_EQ(ids(orderedGuildMembers(list, 1, true)), (std::vector<uint64_t>{1, 2, 6, 4, 5}));
}

}  // namespace
