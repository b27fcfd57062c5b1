/*
 * Turns world-boss and summoned-boss answers into what the screens show: opening times, damage
 * shares, waiting texts, ranking lines, prices and boss lists. The functions keep no state, and
 * the caller passes in the current time. worldBossStartTime() supplies the start that
 * worldBossOpen() expects, on the same shifted clock.
 */
#include "BossRaidRules.h"

#include <cstdio>
#include <ctime>

#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidRankAnswer.pb.h"
#include "ParallelColumns.h"

std::optional<int64_t> worldBossStartTime(const std::string& hms, int64_t nowTz) {
    int h = 0, m = 0, s = 0;
    // "20:30" fills two fields and gives none. Numbers are not range-checked here; mktime carries
    // them over, so "25:00:00" becomes 01:00 of the next day.
    if (std::sscanf(hms.c_str(), "%d:%d:%d", &h, &m, &s) != 3) return std::nullopt;
    std::time_t now = static_cast<std::time_t>(nowTz);
    std::tm t{};
    localtime_r(&now, &t);
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    // -1 lets mktime work out whether daylight saving applies on that date.
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

bool worldBossOpen(int64_t nowTz, int64_t start, const BossRaidInfoAnswer* list, uint32_t bossId) {
    // With a start of 10000 the boss is closed at 9699 and can be open from 9700.
    if (nowTz < start - 300) return false;
    if (list && list->type() == 1) {
        // The first entry with this id decides alone, so a listed boss can stay open after its
        // start time has passed.
        for (int i = 0; i < list->id_size(); ++i)
            if (list->id(i) == bossId) return cellAt(list->state(), i) != 1;
    }
    return nowTz < start;
}

std::string damageShareText(uint32_t hurt, uint32_t bosshp, ShareStyle style) {
    double share = bosshp == 0 ? 0.0 : double(hurt) * 100.0 / double(bosshp);
    char text[64];
    std::snprintf(text, sizeof text, style == ShareStyle::Panel ? "(%.2f%%)" : "%.2f%%", share);
    return text;
}

std::string bossEntryDelayText(uint32_t lastLeft, uint64_t now) {
    // Widened before adding, so a time near the 32-bit limit cannot wrap. Left at 1000, the wait
    // ends at 1060, and at 1015 the text is "00:45".
    uint64_t open = uint64_t(lastLeft) + 60;
    if (now >= open) return {};
    char text[16];
    std::snprintf(text, sizeof text, "00:%02d", int((open - now) % 60));
    return text;
}

int panelRankLines(const BossRaidRankAnswer& answer) {
    int n = 0;
    while (n < answer.data_size() && n < 5 && answer.data(n).hurt() != 0) ++n;
    return n;
}

int64_t summonMissingItemsPrice(int64_t required, int64_t owned, int64_t price) {
    if (required == 0) return 0;
    // Multiplying before dividing keeps the precision: 10 required, 7 owned, price 95 gives 285 /
    // 10 = 28, where dividing first would give 27. Expects owned not to exceed required, otherwise
    // the result is negative.
    return (required - owned) * price / required;
}

int64_t summonSecondWayPrice(int64_t price, int64_t secondCount, int64_t required) {
    if (required == 0) return 0;
    return price * secondCount / required;
}

bool rankWindowShowsOwnLine(const BossRaidRankAnswer& a, uint64_t ownId) { return a.myrank().id() == ownId; }

bool rankWindowShowsLastAttack(const BossRaidRankAnswer& a) { return a.lastattack().hurt() != 0; }

bool panelShowsOwnPosition(const BossRaidRankAnswer& a) { return a.myrank().hurt() != 0; }

std::vector<SummonedBoss> summonedBosses(const BossRaidInfoAnswer& a, const std::vector<uint32_t>& tableRows) {
    std::vector<SummonedBoss> out;
    for (int i = 0; i < a.id_size(); ++i) {
        SummonedBoss b;
        b.id = a.id(i);
        b.state = cellAt(a.state(), i);
        b.lastLeft = cellAt(a.timestamp(), i);
        b.playerCalls = cellAt(a.playercallnum(), i);
        b.joins = cellAt(a.playerjoinnum(), i);
        b.allCalls = cellAt(a.bosscallallnum(), i);
        b.summoner = cellAt(a.summonplayerid(), i);
        out.push_back(b);
    }
    // The scan covers rows appended earlier in this loop too, so an id repeated in the table is
    // added once. Answer entries keep their order and come first.
    for (uint32_t row : tableRows) {
        bool listed = false;
        for (const SummonedBoss& b : out) listed |= b.id == row;
        if (!listed) {
            SummonedBoss b;
            b.id = row;
            out.push_back(b);
        }
    }
    return out;
}
