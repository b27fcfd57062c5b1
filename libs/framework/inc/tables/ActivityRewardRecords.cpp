/*
 * Answers questions about activity, reward, gift and treasure tables for the screens that show
 * them: whether a time window is open, which icon or item stands for a reward, how many tries or
 * gifts remain, and what a hunt can yield. The functions keep no state; they read table records
 * passed in by the caller, and only the server clock and the random draw come from elsewhere.
 * Pointers they return lead into those tables, so they last no longer than the loaded records.
 */
#include "inc/tables/ActivityRewardRecords.h"

#include <cmath>

#include "inc/ResMapTempete.h"
#include "comm/RandomNumbers.h"
#include "comm/ServerTimeManager.h"
#include "inc/tables/HenchmanRecords.h"
#include "inc/tables/ItemEquipRecords.h"
#include "inc/tables/RoleSkillRecords.h"

namespace fightNS {

bool unlockTimeOpenAt(const tagUnlockTimeGroup* groups, int count, time_t t) {
    if (groups == nullptr || count <= 0) return false;
    tm local{};
    localtime_r(&t, &local);
    // tm_wday has Sunday as 0 while the groups use 7, since 0 in a group stands for every day.
    const int weekday = local.tm_wday == 0 ? 7 : local.tm_wday;
    const int64_t now = int64_t{local.tm_hour} * 3600 + local.tm_min * 60 + local.tm_sec;
    for (int i = 0; i < count; ++i) {
        const tagUnlockTimeGroup& g = groups[i];
        if (g.weekday != 0 && g.weekday != weekday) continue;
        const int64_t from = int64_t{g.startHour} * 3600 + int64_t{g.startMinute} * 60;
        // The end minute is open through its last second: an end of 10:30 gives 37859. A group
        // whose end lies before its start matches nothing, so a span over midnight takes two
        // groups.
        const int64_t to = int64_t{g.endHour} * 3600 + int64_t{g.endMinute} * 60 + 59;
        if (now >= from && now <= to) return true;
    }
    return false;
}

bool unlockTimeOpen(const tagUnlockTimeGroup* groups, int count) {
    const time_t now = static_cast<time_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    return unlockTimeOpenAt(groups, count, now);
}

bool activityOpenAt(const tagActivitySet& activity, time_t t) {
    return unlockTimeOpenAt(activity.timeGroups, usedCount(activity.timeGroupCount, 14), t);
}

bool activityOpen(const tagActivitySet& activity) {
    return unlockTimeOpen(activity.timeGroups, usedCount(activity.timeGroupCount, 14));
}

// Gives 0 when no activity lists the raid.
int activityIdForRaid(const ResMapTempete<tagActivitySet>& table, int raidId) {
    int found = 0;
    forEachRecord(table, [&](const tagActivitySet& activity) {
        const int n = usedCount(activity.raidCount, 127);
        for (int i = 0; i < n; ++i) {
            if (activity.raidIds[i] == raidId) {
                found = activity.id;
                return false;
            }
        }
        return true;
    });
    return found;
}

int64_t activityTriesLeft(const tagActivitySet& activity, int resets, int used) {
    // With 3 tries per reset, 2 resets and 4 used, 3 x 3 - 4 leaves 5. The result is not held at
    // 0, so it turns negative once more are used than granted.
    return int64_t{activity.timesPerReset} * (int64_t{resets} + 1) - used;
}

std::map<int, const tagActivitySet*> activityHubList(const ResMapTempete<tagActivitySet>& table, int tab) {
    std::map<int, const tagActivitySet*> list;
    forEachRecord(table, [&](const tagActivitySet& activity) {
        // The map orders the tab by sortOrder; of two activities with the same sortOrder, the
        // later record replaces the earlier.
        if (activity.tab == tab) list[activity.sortOrder] = &activity;
        return true;
    });
    return list;
}

int levelRewardCurrencyIcon(const tagLevelRewardSet& reward) {
    const struct {
        int32_t amount;
        // The order of this list is the priority: the first currency with a nonzero amount gives
        // the icon, even if later ones are set too.
        int item;
    } order[] = {{reward.amount83303, 83303},
                 {reward.amount87300, 87300},
                 {reward.amount83301, 83301},
                 {reward.amount83302, 83302},
                 {reward.amount83300, 83300}};
    for (const auto& o : order) {
        if (o.amount != 0) return o.item;
    }
    return 0;
}

// A currency in the reward wins over its bundle. Otherwise the first bundle entry that is a bag
// item, or equipment for this job or for job 0, is taken; 0 means nothing fits.
int levelRewardIconItem(const tagLevelRewardSet& reward, const ResMapTempete<tagCommonRewardSet>& bundles,
                        const ResMapTempete<tagEquipAttrSet>& equipment, int job) {
    if (const int currency = levelRewardCurrencyIcon(reward)) return currency;
    const tagCommonRewardSet* bundle = bundles.getDataById(reward.rewardId);
    if (bundle == nullptr) return 0;
    const int n = usedCount(bundle->count, 40);
    for (int i = 0; i < n; ++i) {
        const int itemId = bundle->entries[i].itemId;
        switch (itemIdRangeOf(itemId)) {
            case ItemIdRange::BagItem: return itemId;
            case ItemIdRange::Equipment: {
                const tagEquipAttrSet* equip = equipment.getDataById(itemId);
                if (equip != nullptr && (equip->job == job || equip->job == 0)) return itemId;
                break;
            }
            default: break;
        }
    }
    return 0;
}

// An owned henchman is shown as its duplicate compensation, but only if its record names one;
// otherwise the entry is shown unchanged.
ShownItem continuousShownItem(const tagContinuousItem& entry, bool henchmanOwned, const ResMapTempete<tagMaChaiSet>& henchmen) {
    if (henchmanOwned && itemIdRangeOf(entry.itemId) == ItemIdRange::Henchman) {
        const tagMaChaiSet* henchman = henchmen.getDataById(entry.itemId);
        if (henchman != nullptr && henchman->dupItem != 0) return {henchman->dupItem, henchman->dupCount};
    }
    return {entry.itemId, entry.count};
}

int levelGiftRowForHour(int hour) {
    return hour == 0 ? 24 : hour + 1;
}

int levelGiftDrawCount(const tagLevelGiftConfigSet& row, float r) {
    // The whole difference is cut, not the span alone: 10 - 10 x 0.55 gives 4.
    const double count = row.countMax - (static_cast<double>(row.countMax) - row.countMin) * r;
    return static_cast<int>(count);
}

int levelGiftDraw(const tagLevelGiftConfigSet& row) {
    return levelGiftDrawCount(row, getRandom0_1(10000));
}

int levelGiftShownCount(int drawn, int64_t hourlyDecrease, int minute, const tagLevelGiftConfigSet& row) {
    // For 100 drawn, an hourly decrease of 20, minute 30 and perMinute 2, this is 80 - 60 = 20.
    const float count = static_cast<float>(drawn - hourlyDecrease) - static_cast<float>(minute) * row.perMinute;
    // Written as a negated test so that a NaN also ends here, along with negative counts.
    if (!(count >= 0.0f)) return 1;
    // 2147483648 is the first value past the int range, where the cast below would be undefined.
    if (count >= 2147483648.0f) return 2147483647;
    return static_cast<int>(count);
}

int64_t fateCoinExchange(const tagClickGoldSet& row, int price) {
    // The integer division makes the factor grow in whole steps of 10: price 109 counts as 10
    // steps, giving factor 4, so a fateCoin of 50 yields 200.
    const double factor = (price / 10) * 0.3 + 1.0;
    return static_cast<int64_t>(row.fateCoin * factor);
}

// Adds up rows n to n + 9. The total is built in a local, so `out` stays untouched when one of the
// ten rows is absent.
bool clickGoldTenSum(const ResMapTempete<tagClickGoldCountSet>& table, int n, ClickGoldTen& out) {
    ClickGoldTen sum;
    for (int i = 0; i < 10; ++i) {
        const tagClickGoldCountSet* row = table.getDataById(n + i);
        if (row == nullptr) return false;
        sum.goldRate += row->goldRate;
        sum.price += row->price;
    }
    out = sum;
    return true;
}

std::vector<BundleGood> bundleEntriesOfJob(const tagCommonRewardSet& bundle, int job) {
    std::vector<BundleGood> goods;
    const int n = usedCount(bundle.count, 40);
    for (int i = 0; i < n; ++i) {
        const tagCommonRewardEntry& e = bundle.entries[i];
        // The part of the id above its last four digits is compared with the job: 30125 / 10000 is
        // 3, so it goes to job 3.
        if (e.itemId != 0 && e.itemId / 10000 == job) goods.push_back({e.itemId, e.amount});
    }
    return goods;
}

namespace {

template <class Row>
void takePreviewRow(const Row& row, const TreasurePreviewTables& tables, int job, std::map<int, TreasurePreviewGroup>& groups) {
    if (row.show != 1) return;
    // The group is created before its goods are looked up, so a shown row whose bundle is absent
    // or holds nothing for the job still leaves a group with no goods.
    TreasurePreviewGroup& group = groups[tenActivityPreviewGroup(row.grade)];
    group.group = tenActivityPreviewGroup(row.grade);
    // Rows sharing a group overwrite this, so the last one taken decides the value.
    group.gradeValue = row.gradeValue;
    if (row.rewardId > 0) {
        if (const tagCommonRewardSet* bundle = tables.bundles.getDataById(row.rewardId)) {
            for (const BundleGood& g : bundleEntriesOfJob(*bundle, job)) group.goods.push_back(g);
        }
    } else {
        // Without a bundle the row's own item is listed whatever the job, with amount 0.
        group.goods.push_back({row.itemId, 0});
    }
}

}  // namespace

std::vector<TreasurePreviewGroup> treasureHuntPreview(const TreasurePreviewTables& tables, bool goldHunt, int job) {
    std::map<int, TreasurePreviewGroup> groups;
    const auto take = [&](const auto& row) {
        takePreviewRow(row, tables, job, groups);
        return true;
    };
    if (goldHunt) {
        forEachRecord(tables.gold, take);
    } else {
        forEachRecord(tables.diamond, take);
    }
    forEachRecord(tables.special, [&](const tagTenActivitySpecialSet& row) {
        // Pool 1 belongs to the gold hunt and every other pool to the diamond hunt. Special rows
        // are taken last, so their goods follow the main table's within a group.
        if ((row.pool == 1) == goldHunt) takePreviewRow(row, tables, job, groups);
        return true;
    });
    std::vector<TreasurePreviewGroup> out;
    // Walking the map yields the groups in ascending group number, whatever the row order.
    for (auto& kv : groups) out.push_back(std::move(kv.second));
    return out;
}

}  // namespace fightNS
