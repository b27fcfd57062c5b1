/*
 * Rules for the guild screens: what a name, join setting, shop entry, store item or boss place
 * means, and in which order guilds and members are listed. Apart from GuildJoinBlock, which
 * remembers when a refusal began, the functions depend only on their arguments. Columns are read
 * through cellAt or idsWithCounts, so a short column yields 0 instead of an overrun. The ordered
 * lists hold pointers into the message passed in, which must outlive them unchanged.
 */
#include "GuildRules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "GuildBossDomainData.pb.h"
#include "GuildBoxingListAnswer.pb.h"
#include "GuildBoxingSkillListAnswer.pb.h"
#include "GuildListAnswer.pb.h"
#include "GuildPlayerList.pb.h"
#include "GuildShopListAnswer.pb.h"
#include "GuildStoreListAnswer.pb.h"
#include "ParallelColumns.h"

int guildJoinCondition(uint32_t needapply) { return needapply < 3 ? int(needapply) + 1 : 1; }

uint32_t guildNeedapplyFor(int condition) {
    return condition >= 1 && condition <= 3 ? uint32_t(condition - 1) : 0;
}

std::array<uint32_t, 3> officeChoices(uint32_t memberOffice) {
    if (memberOffice == 2) return {1, 3, 0};
    if (memberOffice == 3) return {1, 2, 0};
    return {1, 2, 3};
}

bool guildNameHasForbiddenChar(const std::string& name) {
    static const char kForbidden[] = " %&*$#@()!`~^{}[]-?.,;:/\\<>'\"";
    // strchr also finds the terminating zero of the set, so a zero byte in the name has to be
    // excluded before the search.
    for (char c : name)
        if (c != '\0' && std::strchr(kForbidden, c)) return true;
    return false;
}

int guildNameWidth(const std::string& name) {
    int width = 0;
    for (unsigned char c : name) {
        // Continuation bytes, 0x80 to 0xBF, add nothing, so a character counts once by its lead
        // byte: two three-byte characters have width 4, the same as four ASCII letters.
        if (c < 0x80) width += 1;
        else if (c >= 0xC0) width += 2;  // lead byte of a multi-byte character
    }
    return width;
}

bool guildNameWidthOk(const std::string& name) {
    int w = guildNameWidth(name);
    return w >= 4 && w <= 12;
}

bool GuildJoinBlock::refuses(int64_t nowSec) {
    if (!active_) return false;
    // A block started at 1000 still refuses at 1120; the call at 1121 clears it, and later calls
    // pass without looking at the time until start runs again.
    if (nowSec - since_ <= 120) return true;
    active_ = false;
    return false;
}

int64_t donationsLeft(uint32_t allowed, uint32_t kindId, const google::protobuf::RepeatedField<uint32_t>& times) {
    // Signed 64-bit values let the difference go negative, so 5 allowed and 7 made ends as 0
    // rather than a huge unsigned number.
    const int64_t left = int64_t(allowed) - int64_t(cellAt(times, int(kindId)));
    return left > 0 ? left : 0;
}

uint32_t guildShopEntry(const GuildShopListAnswer& shop, int place) {
    if (place < 0 || place >= 6) return 0;
    return cellAt(shop.itemid(), place);
}

// An entry missing from the times column reads as 0 and therefore counts as sold out.
bool guildShopSoldOut(const GuildShopListAnswer& shop, int place) { return cellAt(shop.itemtimes(), place) == 0; }

uint32_t guildNextPriceRow(uint32_t count, uint32_t lastRow) {
    // Widening before the addition keeps the largest count from wrapping to row 0.
    uint64_t row = uint64_t(count) + 1;
    return row < lastRow ? uint32_t(row) : lastRow;
}

uint32_t storeTimeLeft(uint32_t expiretime, uint64_t now) { return now < expiretime ? uint32_t(expiretime - now) : 0; }

float storeBarWidth(uint32_t starttime, uint32_t expiretime, uint64_t now) {
    // An empty or reversed span is shown as a full bar, which also keeps the division below from a
    // zero or wrapped divisor. For a span of 100 to 200, time 150 leaves 50 and fills 122.5.
    if (expiretime <= starttime) return 245.0f;
    float left = float(storeTimeLeft(expiretime, now));
    return 245.0f * (1.0f - left / float(expiretime - starttime));
}

bool guildStoreRedPoint(const GuildStoreListAnswer& store, bool isPresident) {
    if (isPresident) return store.list_size() > 0;
    if (store.demandchance() == 0) return false;
    for (const auto& item : store.list())
        if (item.isdemand() == 0) return true;
    return false;
}

bool placeOpenOnWeekday(int firstDay, int lastDay, int weekday) { return weekday >= firstDay && weekday <= lastDay; }

bool guildBossPlaceLit(const GuildBossDomainData& p, int firstDay, int lastDay, int weekday, uint32_t limit) {
    return p.openedboss() != 0 && placeOpenOnWeekday(firstDay, lastDay, weekday) &&
           p.guildattackedbosscount() < limit && p.attackedbosscount() > 0;
}

std::string guildBossHpText(float fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%0.1f%s", double(fraction) * 100.0, "%");
    return text;
}

std::vector<const GuildCommonInfo*> orderedGuildList(const GuildListAnswer& answer) {
    std::vector<const GuildCommonInfo*> list;
    for (const GuildCommonInfo& g : answer.info()) list.push_back(&g);
    std::stable_sort(list.begin(), list.end(), [](const GuildCommonInfo* a, const GuildCommonInfo* b) {
        bool sa = isSystemGuild(a->presidentplayerid()), sb = isSystemGuild(b->presidentplayerid());
        if (sa != sb) return sa;
        return a->level() > b->level();
    });
    return list;
}

std::vector<const GuildPlayer*> orderedGuildMembers(const GuildPlayerList& members, uint64_t ownId,
                                                    bool systemGuild) {
    constexpr uint32_t kPresident = 1, kSecondPost = 2;
    std::vector<const GuildPlayer*> own, president, second, rest;
    for (const GuildPlayer& p : members.player()) {
        // The own record is tested first, so a player who is president is listed once, at the top,
        // even in a system guild. Any other president of a system guild is dropped here instead of
        // falling through to the rest.
        if (p.playerid() == ownId) own.push_back(&p);
        else if (p.office() == kPresident) {
            if (!systemGuild) president.push_back(&p);
        } else if (p.office() == kSecondPost) second.push_back(&p);
        else rest.push_back(&p);
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const GuildPlayer* a, const GuildPlayer* b) { return a->fight_cap() > b->fight_cap(); });
    std::vector<const GuildPlayer*> out;
    for (auto* part : {&own, &president, &second, &rest}) out.insert(out.end(), part->begin(), part->end());
    return out;
}

std::vector<std::pair<uint32_t, uint32_t>> boxingSchools(const GuildBoxingListAnswer& a) {
    auto schools = idsWithCounts(a.id(), a.lv());
    // Only a longer list is cut; resizing a shorter one would append schools with id 0.
    if (schools.size() > 4) schools.resize(4);
    return schools;
}

std::map<uint32_t, uint32_t> boxingSkillLevels(const GuildBoxingSkillListAnswer& a) {
    std::map<uint32_t, uint32_t> levels;
    for (const auto& [id, lv] : idsWithCounts(a.id(), a.lv())) levels[id] = lv;
    return levels;
}
