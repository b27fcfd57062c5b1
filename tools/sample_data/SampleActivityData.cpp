/*
 * Builds the fixed-layout records behind the sample's activities and writes some of them out as
 * tables. A builder sizes a RecordBytes by a table struct, or starts from a row made elsewhere,
 * and sets fields by byte offset, a new row's id at offset 0. writeSampleActivityTables writes the
 * treasure hunt, login-day, achievement and boss helper tables and stops at the first failure; the
 * map, bundle, hub and function rows are returned to the caller instead. The boss raid list feeds
 * both the boss maps and the hub's boss entry, and the reward lists come from shared headers, so
 * ids and amounts agree wherever they are used.
 */
#include "SampleActivityData.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "SampleGoldActivity.h"
#include "SampleItemIds.h"
#include "SampleKitData.h"
#include "SampleLoginDayRewards.h"
#include "SampleRaidData.h"
#include "SampleStageData.h"
#include "inc/tables/QuestTalkRecords.h"
#include "inc/tables/ActivityRewardRecords.h"
#include "inc/tables/RoleSkillRecords.h"
#include "inc/tables/ShopVipRecords.h"
#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

namespace {

// Raid id and boss tier (0 green, 1 blue, 2 purple, 3 orange) of the boss challenge's raids.
const struct {
    // bossChallengeMapRows makes one map row of each entry and hubActivityRows lists the same
    // raids under activity 4, so a raid added here reaches both.
    int raid, tier;
    const char* name;
} kBossRaids[] = {{kPlayableBossRaid, 3, "烈焰首领"}, {4102, 3, "熔岩首领"}, {4201, 2, "暗影首领"},
                  {4202, 2, "幽魂首领"},           {4301, 1, "寒冰首领"}, {4401, 0, "丛林首领"}};

}  // namespace

// One map row for each boss raid, in the order of kBossRaids. Fields not set below keep the solo
// stage's values.
std::vector<RecordBytes> bossChallengeMapRows() {
    std::vector<RecordBytes> rows;
    for (const auto& b : kBossRaids) {
        // Every boss raid plays on the solo stage's road, its captain alone under the boss warning.
        RecordBytes r = soloStageMapRow();
        // The tier is stored in the chapter field. In the power, % and * bind equally from the
        // left, so the raid's last two digits are multiplied by 500 and added to 1000: 4102 gives
        // 1000 + 2 * 500 = 2000, and 4201 gives 1500.
        r.i32(0, b.raid)
            .text(offsetof(tagMapSet, sceneName), 20, kBossChallengeScript)
            .i32(offsetof(tagMapSet, chapter), b.tier)
            .text(offsetof(tagMapSet, name), 40, b.name)
            .i32(offsetof(tagMapSet, stamina), 5)
            .i32(offsetof(tagMapSet, recommendPower), 1000 + b.raid % 100 * 500)
            .i32(offsetof(tagMapSet, raidRewardId), kHeroChestReward);
        rows.push_back(r);
    }
    return rows;
}

// The gold raids start from the solo stage's row too, but keep its scene script; only id, name,
// stamina and the unlock condition are replaced.
std::vector<RecordBytes> goldActivityMapRows() {
    std::vector<RecordBytes> rows;
    for (const GoldRaidRow& g : kGoldRaids) {
        RecordBytes r = soloStageMapRow();
        // One unlock condition is written, as two neighbouring ints: 1 at the start of unlock and
        // the required level 4 bytes after it. unlockCount has to match the number of conditions
        // filled in.
        r.i32(0, static_cast<int>(g.raid))
            .text(offsetof(tagMapSet, name), 40, g.name)
            .i32(offsetof(tagMapSet, stamina), 6)
            .i32(offsetof(tagMapSet, unlockCount), 1)
            .i32(offsetof(tagMapSet, unlock), 1)
            .i32(offsetof(tagMapSet, unlock) + 4, g.unlockLevel);
        rows.push_back(r);
    }
    return rows;
}

// Fills both tables in memory first, then writes them. Returns false with the writer's error when
// either write fails.
bool writeBossHelperTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> prices, robots;
    for (int n = 1; n <= 3; ++n) {
        // Row n holds the amount 10 * n, so rows 1, 2 and 3 hold 10, 20 and 30.
        RecordBytes r(sizeof(tagHelperCountSet));
        r.i32(0, n).i32(offsetof(tagHelperCountSet, amount), 10 * n);
        prices.push_back(r);
    }
    const char* const names[] = {"战士助手", "法师助手", "射手助手"};
    for (int job = 1; job <= 3; ++job) {
        // The helper's own id is 100 + job while robotId is the bare job number: job 2 gives row
        // 102 with robot 2 and the second name. The names array must therefore stay in job order
        // and hold one name per job of the loop.
        RecordBytes r(sizeof(tagRobotHelperSet));
        r.i32(0, 100 + job).text(offsetof(tagRobotHelperSet, name), 58, names[job - 1])
            .i32(offsetof(tagRobotHelperSet, level), 10).i32(offsetof(tagRobotHelperSet, power), 1200)
            .i32(offsetof(tagRobotHelperSet, robotId), job);
        robots.push_back(r);
    }
    // The && keeps the second table from being written once the first has failed, so error still
    // tells of that first failure.
    return writeTableRows(root, "HelperCountSet", sizeof(tagHelperCountSet), prices, error) &&
           writeTableRows(root, "RobotHelperSet", sizeof(tagRobotHelperSet), robots, error);
}

// The sectors' text 515 is the pet boss's too (SamplePetData).
const TextRow kActivityTexts[29] = {{508, "白色"},     {509, "绿色"},       {510, "蓝色"},
                                    {511, "紫色"},     {512, "橙色"},       {489, "%d星"},
                                    {490, "%d次"}, {499, "招募该佣兵后才能领取"}, {516, "%s拜出%s倍"},
                                    {461, "花费%d钻石获得%d钻石"},
                                    // the sign-in calendar and its reward window
                                    {81, "今天已经签到过了"}, {214, "可领双倍"}, {52, "双倍奖励"},
                                    {316, "VIP%d可领取双倍奖励，是否前往充值？"}, {267, "直接领取"}, {352, "前往充值"},
                                    // the login-day rewards
                                    {61, "还不能领取"}, {672, "第%d天"},
                                    // the gift-code window
                                    {394, "请输入兑换码"}, {410, "兑换成功"}, {427, "网络异常，请稍后再试"},
                                    {424, "兑换失败"}, {412, "兑换码已被使用"}, {413, "兑换码不存在"},
                                    {425, "兑换码已过期"},
                                    // the treasure hunt
                                    {295, "寻宝令不足"},
                                    // the level lock of the activities' raids
                                    {118, "需要"}, {36, "级"}, {91, "才能解锁"}};

// Turns the two shared bundles into reward rows. The items come from the same arrays the local
// game server pays from, so what the tables show and what is paid cannot drift apart.
std::vector<RecordBytes> activityBundleRows() {
    // In the bundle with jobFiltered set to 1, the position of an item is its meaning: job 3 gets
    // the third entry, 70011. Sorting or dropping entries would give jobs the wrong item.
    const struct {
        int id, jobFiltered;
        std::vector<BundleItem> items;
    } bundles[] = {{kActivityBundles, 0, {std::begin(kActivityItemsBundle), std::end(kActivityItemsBundle)}},
                   {kActivityJobBundle, 1, {std::begin(kActivityJobBundleItems), std::end(kActivityJobBundleItems)}}};
    std::vector<RecordBytes> rows;
    for (const auto& b : bundles) {
        RecordBytes row(sizeof(tagCommonRewardSet));
        const int count = static_cast<int>(b.items.size());
        // count and showCount are both the full number of items, 2 for bundle 9401 and 4 for 9402,
        // so the row declares just the entries filled in below.
        row.i32(0, b.id).i32(offsetof(tagCommonRewardSet, jobFiltered), b.jobFiltered)
            .i32(offsetof(tagCommonRewardSet, count), count).i32(offsetof(tagCommonRewardSet, showCount), count);
        for (size_t i = 0; i < b.items.size(); ++i) {
            // Entries lie back to back, so entry i starts i entry sizes after the first, and the
            // field's offset within the entry is added to that. A bundle must not have more items
            // than the entries array of the struct has room for.
            const size_t at = offsetof(tagCommonRewardSet, entries) + i * sizeof(tagCommonRewardEntry);
            row.i32(at + offsetof(tagCommonRewardEntry, itemId), b.items[i].itemId)
                .i32(at + offsetof(tagCommonRewardEntry, amount), b.items[i].count);
        }
        rows.push_back(row);
    }
    return rows;
}

// One row for each activity of the hub. The list is kept in the sequence of its order values, not
// of its ids, and activity 7 is the one on tab 2.
std::vector<RecordBytes> hubActivityRows() {
    const struct {
        int id, order, tab, stamina, tries;
        const char *name, *icon, *reward;
    } hub[] = {{1, 10, 1, 6, 5, "金币副本", "activity_gold.png", "大量金币"},
               {9, 15, 1, 0, 3, "英雄挑战", "activity_hero.png", "龙魂"},
               {4, 20, 1, 10, 5, "BOSS挑战", "activity_boss.png", "装备与经验"},
               {3, 30, 1, 6, 5, "经验副本", "activity_exp.png", "大量经验"},
               {8, 40, 1, 0, 1, "无尽挑战", "activity_tower.png", "排行奖励"},
               {5, 50, 1, 8, 3, "材料副本", "activity_gold.png", "强化材料"},
               {7, 70, 2, 8, 3, "精英材料", "activity_exp.png", "稀有材料"}};
    std::vector<RecordBytes> rows;
    for (const auto& a : hub) {
        RecordBytes r(sizeof(tagActivitySet));
        r.i32(0, a.id).text(offsetof(tagActivitySet, name), 100, a.name)
            .i32(offsetof(tagActivitySet, sortOrder), a.order)
            .text(offsetof(tagActivitySet, icon), 100, a.icon)
            .i32(offsetof(tagActivitySet, tab), a.tab)
            .i32(offsetof(tagActivitySet, staminaCost), a.stamina)
            .text(offsetof(tagActivitySet, rewardText), 100, a.reward)
            .text(offsetof(tagActivitySet, timeText), 100, "全天开放")
            .text(offsetof(tagActivitySet, timeText2), 100, "每日5点重置")
            .i32(offsetof(tagActivitySet, timesPerReset), a.tries)
            .i32(offsetof(tagActivitySet, timeGroupCount), 1);
        // Only the boss challenge gets its raids here. The ids are written 4 bytes apart from the
        // start of raidIds, and k ends as their number, 6 for the present list, which becomes
        // raidCount. The raidIds array must have room for all of kBossRaids.
        if (a.id == 4) {
            int k = 0;
            for (const auto& b : kBossRaids) r.i32(offsetof(tagActivitySet, raidIds) + 4 * static_cast<size_t>(k++), b.raid);
            r.i32(offsetof(tagActivitySet, raidCount), k);
        }
        // The single time group announced by timeGroupCount. Its end is set to 23:59, in line with
        // the all-day text above; no start is set here.
        const size_t window = offsetof(tagActivitySet, timeGroups);
        r.i32(window + offsetof(tagUnlockTimeGroup, endHour), 23).i32(window + offsetof(tagUnlockTimeGroup, endMinute), 59);
        rows.push_back(r);
    }
    return rows;
}

// The row is taken by value, so the caller's record stays as it was and the changed copy is
// returned. Both numbers are stored as floats, the diamonds at byte 8 and the days at byte 12; the
// other bytes pass through.
RecordBytes withCardDiamonds(RecordBytes row, float diamonds, float days) {
    row.f32(8, diamonds).f32(12, days);
    return row;
}

// Appends the functions 18, 24 and 25 after the given rows, each opening at level 1. Ids already
// present are not looked for, so the rows passed in should not hold these three.
std::vector<RecordBytes> withPackageFunctions(std::vector<RecordBytes> rows) {
    RecordBytes signIn(sizeof(tagUISet));
    signIn.i32(0, 18).text(offsetof(tagUISet, name), 30, "签到").i32(offsetof(tagUISet, openLevel), 1);
    rows.push_back(signIn);
    // The login-day rewards (24) and the achievements (25) beside it.
    for (const auto& [id, name] : {std::pair<int, const char*>{24, "登录奖励"}, {25, "成就"}}) {
        RecordBytes row(sizeof(tagUISet));
        row.i32(0, id).text(offsetof(tagUISet, name), 30, name).i32(offsetof(tagUISet, openLevel), 1);
        rows.push_back(row);
    }
    return rows;
}

// One row for each login day, numbered from 1 by position in kLoginDayRewards. Inserting a reward
// in the middle moves every later one to the next day.
std::vector<RecordBytes> continuousRows() {
    // Index 1 is day 2. The build stops if the featured henchman and that day's first item are
    // changed apart from each other.
    static_assert(kLoginDayRewards[1].items[0].itemId == kLuckyHenchman, "day 2 gives the featured henchman");
    std::vector<RecordBytes> rows;
    int day = 1;
    for (const LoginDayReward& d : kLoginDayRewards) {
        // loginDayItemCount decides how many of the day's items are used; the same number goes
        // into itemCount and bounds the loop, so the stored count always matches the entries
        // written.
        const int count = loginDayItemCount(d);
        RecordBytes row(sizeof(tagContinuousSet));
        row.i32(0, day++).i32(offsetof(tagContinuousSet, amount1), d.gold).i32(offsetof(tagContinuousSet, amount2), d.diamonds)
            .i32(offsetof(tagContinuousSet, rewardId), d.bundle)
            .i32(offsetof(tagContinuousSet, itemCount), count);
        for (int i = 0; i < count; ++i) {
            const size_t at = offsetof(tagContinuousSet, items) + static_cast<size_t>(i) * sizeof(tagContinuousItem);
            row.i32(at + offsetof(tagContinuousItem, itemId), d.items[i].itemId)
                .i32(at + offsetof(tagContinuousItem, count), d.items[i].count);
        }
        rows.push_back(row);
    }
    return rows;
}

// Joins the texts and goals listed here with the ids and amounts of kAchievementRewards, which the
// local game server pays from.
std::vector<RecordBytes> achievementRows() {
    // One row per reward of kAchievementRewards, in its order.
    const struct {
        // pre is the id of the achievement that comes before this one, 0 for none: the third row,
        // 33, follows 31.
        int pre;
        const char* name;
        int kind, subKind, goal, sortKey;
        const char* desc;
    } rows[] = {{0, "初出茅庐", 2, 11, 10, 30, "通关任意关卡10次"},
                {0, "小有名气", 5, 1, 5, 10, "竞技场胜利5次"},
                {31, "声名鹊起", 2, 22, 20, 20, "通关任意关卡20次"},
                {0, "收藏家", 3, 1, 3, 40, "拥有3件装备"}};
    // This checks the lengths only. The two lists are paired by position, so reordering one
    // without the other still builds but puts rewards under the wrong names.
    static_assert(std::size(rows) == std::size(kAchievementRewards));
    std::vector<RecordBytes> out;
    for (size_t k = 0; k < std::size(rows); ++k) {
        const auto& a = rows[k];
        const AchievementReward& r = kAchievementRewards[k];
        RecordBytes row(sizeof(tagAchievementSet));
        // For k = 2 the row gets id 33, predecessor 31, goal 20, no gold, 50 diamonds and no
        // bundle. The sort keys 30, 10, 20 and 40 are independent of the ids; in ascending order
        // they give 32, 33, 31, 34.
        row.i32(0, r.id).i32(offsetof(tagAchievementSet, preAchievement), a.pre)
            .text(offsetof(tagAchievementSet, name), sizeof(tagAchievementSet::name), a.name)
            .i32(offsetof(tagAchievementSet, refKind), a.kind).i32(offsetof(tagAchievementSet, refValue), a.subKind)
            .i32(offsetof(tagAchievementSet, goal), a.goal).i32(offsetof(tagAchievementSet, sortOrder), a.sortKey)
            .text(offsetof(tagAchievementSet, desc), sizeof(tagAchievementSet::desc), a.desc)
            .i32(offsetof(tagAchievementSet, amount1), r.gold).i32(offsetof(tagAchievementSet, amount2), r.diamonds)
            .i32(offsetof(tagAchievementSet, rewardId), r.bundle);
        out.push_back(row);
    }
    return out;
}

// A single constant row, returned for the caller to place in its table; the interval is converted
// because the value at byte 8 is a float.
RecordBytes treasureHuntIntervalRow() {
    RecordBytes row(sizeof(tagFormulaConstantSet));
    row.i32(0, kTreasureHuntIntervalRow).i32(4, 1).f32(8, static_cast<float>(kTreasureHuntInterval));
    return row;
}

// Laid out like the treasure hunt's interval row, with its own row id and the bag limit as the
// float at byte 8.
RecordBytes tempBagLimitRow() {
    RecordBytes row(sizeof(tagFormulaConstantSet));
    row.i32(0, kTempBagLimitRow).i32(4, 1).f32(8, static_cast<float>(kTempBagLimit));
    return row;
}

// Has the same three fields as the rows of withPackageFunctions, but is handed back alone, so the
// caller decides where function 56 is added.
RecordBytes carnivalFunctionRow() {
    RecordBytes row(sizeof(tagUISet));
    row.i32(0, 56).text(offsetof(tagUISet, name), 30, "全民狂欢").i32(offsetof(tagUISet, openLevel), 1);
    return row;
}

// Writes the tables one after another under root and returns false at the first that fails, with
// error passed to each write. Nothing is rolled back here, so tables written before a failure are
// left in place.
bool writeSampleActivityTables(const std::string& root, std::string& error) {
    // The treasure hunt's featured henchman of the sample: 101001, whose chip is item 78101.
    RecordBytes lucky(sizeof(tagTenActivityMazaiSet));
    lucky.i32(0, kLuckyRow).i32(offsetof(tagTenActivityMazaiSet, machaiId), kLuckyHenchman);
    if (!writeTableRows(root, "TenActivityMazaiSet", sizeof(tagTenActivityMazaiSet), {lucky}, error)) return false;
    if (!writeTableRows(root, "ContinuousSet", sizeof(tagContinuousSet), continuousRows(), error)) return false;
    if (!writeTableRows(root, "AchievementSet", sizeof(tagAchievementSet), achievementRows(), error)) return false;
    std::vector<RecordBytes> prices;
    // The ids come in two groups, 1 and 2 for the gold hunt's prices and 10 and 11 for the diamond
    // hunt's, with a gap between them. They are not list positions and must not be renumbered as
    // such.
    for (const auto& [id, price] : {std::pair<int, int>{1, kHuntGoldPrice1}, {2, kHuntGoldPrice5},
                                    {10, kHuntDiamondPrice1}, {11, kHuntDiamondPrice5}}) {
        RecordBytes row(sizeof(tagTenActivityPriceSet));
        row.i32(0, id).i32(offsetof(tagTenActivityPriceSet, price), price);
        prices.push_back(row);
    }
    if (!writeTableRows(root, "TenActivityPriceSet", sizeof(tagTenActivityPriceSet), prices, error)) return false;
    // The preview's pools: the gold hunt's materials, the diamond hunt's henchmen and
    // materials, and a special row of each pool.
    struct PoolRow {
        int id, item, group;
    };
    // The three pool tables have the same kinds of field but separate structs, so the record size
    // and the field offsets are passed in. The group of an entry goes to the offset given as
    // groupAt, the grade field in all three calls, and show is set to 1 on each row.
    auto poolRows = [](size_t size, size_t itemAt, size_t groupAt, size_t showAt, std::initializer_list<PoolRow> list) {
        std::vector<RecordBytes> rows;
        for (const PoolRow& p : list) {
            RecordBytes row(size);
            row.i32(0, p.id).i32(itemAt, p.item).i32(groupAt, p.group).i32(showAt, 1);
            rows.push_back(row);
        }
        return rows;
    };
    if (!writeTableRows(root, "TenActivityGoldSet", sizeof(tagTenActivityGoldSet),
                        poolRows(sizeof(tagTenActivityGoldSet), offsetof(tagTenActivityGoldSet, itemId),
                                 offsetof(tagTenActivityGoldSet, grade), offsetof(tagTenActivityGoldSet, show),
                                 {{1, 70010, 10}, {2, 70011, 10}, {3, kStrengthenStone, 20}}),
                        error))
        return false;
    if (!writeTableRows(root, "TenActivityDiamondSet", sizeof(tagTenActivityDiamondSet),
                        poolRows(sizeof(tagTenActivityDiamondSet), offsetof(tagTenActivityDiamondSet, itemId),
                                 offsetof(tagTenActivityDiamondSet, grade), offsetof(tagTenActivityDiamondSet, show),
                                 {{1, 101001, 10}, {2, 101002, 10}, {3, 101003, 20}, {4, 70010, 10}, {5, 87300, 20}}),
                        error))
        return false;
    std::vector<RecordBytes> special = poolRows(sizeof(tagTenActivitySpecialSet), offsetof(tagTenActivitySpecialSet, itemId),
                                                offsetof(tagTenActivitySpecialSet, grade),
                                                offsetof(tagTenActivitySpecialSet, show), {{1, 89999, 30}, {2, 78101, 30}});
    // poolRows keeps the order of its list, so index 0 is item 89999, put in pool 1, and index 1
    // is item 78101, put in pool 3. The pool field exists only in this table and is therefore set
    // after the shared builder has run.
    special[0].i32(offsetof(tagTenActivitySpecialSet, pool), 1);
    special[1].i32(offsetof(tagTenActivitySpecialSet, pool), 3);
    // The boss helper tables come last and are skipped if the special rows could not be written.
    return writeTableRows(root, "TenActivitySpecialSet", sizeof(tagTenActivitySpecialSet), special, error) &&
           writeBossHelperTables(root, error);
}

}  // namespace sample_data
