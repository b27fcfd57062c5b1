#include "BossRaidRules.h"

#include <cstdio>
#include <ctime>

#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidRankAnswer.pb.h"
#include "ParallelColumns.h"

std::optional<int64_t> worldBossStartTime(const std::string& hms, int64_t nowTz) {
    int h = 0, m = 0, s = 0;
    if (std::sscanf(hms.c_str(), "%d:%d:%d", &h, &m, &s) != 3) return std::nullopt;
    std::time_t now = static_cast<std::time_t>(nowTz);
    std::tm t{};
    localtime_r(&now, &t);
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

bool worldBossOpen(int64_t nowTz, int64_t start, const BossRaidInfoAnswer* list, uint32_t bossId) {
    if (nowTz < start - 300) return false;
    if (list && list->type() == 1) {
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
    return (required - owned) * price / required;
}

int64_t summonSecondWayPrice(int64_t price, int64_t secondCount, int64_t required) {
    if (required == 0) return 0;
    return price * secondCount / required;
}
