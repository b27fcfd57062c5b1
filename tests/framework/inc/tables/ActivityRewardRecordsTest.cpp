/*
 * Checks the activity and reward tables together with the helpers that turn their rows into what a
 * screen shows. One loader writes small tables whose rows refer to each other by id, such as level
 * reward to bundle to equipment, and loads them into the shared store. Field cases then turn a
 * record or a helper's result into a short string and compare it with the expected one. Window
 * cases pin the clock and ask whether an activity is open. Both suites load the tables once before
 * their tests and drop the directory afterwards, so tests must leave the shared rows unchanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GroupTablesFixture.h"
#include "PinnedClock.h"
#include "inc/tables/ActivityRewardRecords.h"

using namespace group_tables;

namespace {

// One opening span, in the order in which its five integers are stored. Weekday 1 is Monday and 7
// is Sunday, while 0 stands for every day.
struct Window {
    int weekday, startHour, startMinute, endHour, endMinute;
};

// `raidCount` is passed separately from `raids` so that a row can hold more raid ids than it
// declares. The window count, in contrast, is taken from the list and always agrees with it.
RecordBytes activity(int id, int sortOrder, int tab, const std::vector<int>& raids, int raidCount,
                     const std::vector<Window>& windows) {
    RecordBytes r = RecordBytes(1424).i32(0, id).i32(108, sortOrder).i32(212, tab).i32(628, raidCount).i32(1140, static_cast<int>(windows.size()));
    for (size_t i = 0; i < raids.size(); ++i) r.i32(632 + 4 * i, raids[i]);
    for (size_t i = 0; i < windows.size(); ++i) {
        // A window takes 20 bytes, so the second one starts at 1164. The 280 bytes from 1144 to
        // the end of the record have room for 14 of them.
        const size_t at = 1144 + 20 * i;
        r.i32(at, windows[i].weekday).i32(at + 4, windows[i].startHour).i32(at + 8, windows[i].startMinute);
        r.i32(at + 12, windows[i].endHour).i32(at + 16, windows[i].endMinute);
    }
    return r;
}

// A reward bundle of `items`, one of each.
RecordBytes bundle(int id, const std::vector<int>& items) {
    // The count goes to offset 8 and entry i to 20 + 16 x i, with its amount four bytes later: the
    // second item is at 36 and its amount at 40. An item id of 0 makes an empty slot that still
    // counts, as in bundle 8. The 660 bytes hold at most 40 entries.
    RecordBytes r = RecordBytes(660).i32(0, id).i32(8, static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) r.i32(20 + 16 * i, items[i]).i32(24 + 16 * i, 1);
    return r;
}

// Owns the scratch directory for whichever suite is running, and doubles as the sign that the
// tables are loaded.
std::unique_ptr<ScratchTables> g_dir;

void loadActivityTables() {
    // Returns at once while the tables are held. Each suite's teardown clears the pointer, so the
    // next suite writes and loads them again.
    if (g_dir) return;
    g_dir = std::make_unique<ScratchTables>();
    auto& s = store();
    // The rows are chosen to collide. Raid 5002 belongs to activities 4 and 9, and the search must
    // return the first, 4. Activities 4 and 8 have the same sort order on the same tab. Activity 8
    // lists raid 5003 but declares no raids, and activity 9 has no windows.
    g_dir->load(s.m_ActivitySet, "ActivitySet", 1424,
                {activity(4, 2, 1, {5001, 5002}, 2, {{0, 10, 0, 12, 30}})
                     .text(4, 100, "Boss")
                     .i32(104, 0)
                     .text(112, 100, "boss.png")
                     .i32(216, 5)
                     .i32(220, 20)
                     .text(224, 100, "Beat the boss")
                     .text(324, 100, "Gold")
                     .text(424, 100, "Daily")
                     .text(524, 100, "10:00-12:30")
                     .i32(624, 3),
                 activity(8, 2, 1, {5003}, 0, {{7, 0, 0, 23, 59}}),  // a raid past raidCount maps nothing
                 activity(9, 1, 2, {5002}, 1, {}),
                 activity(10, 3, 1, {5004}, 1, {{3, 8, 0, 9, 0}, {5, 20, 0, 21, 15}})});
    g_dir->load(s.m_AchievementSet, "AchievementSet", 206,
                {RecordBytes(206)
                     .i32(0, 1)
                     .i32(4, 0)
                     .text(8, 58, "First blood")
                     .i32(66, 3)
                     .i32(70, 4)
                     .i32(74, 10)
                     .i32(78, 2)
                     .text(82, 100, "Win once")
                     .i32(182, 50)
                     .i32(186, 0)
                     .i32(190, 77)});
    // The four item entries are 58 bytes apart, from 20 to the end of the record at 252, with the
    // count four bytes after the id. Entry 1 is therefore at 78 and its count at 82. Row 2 has an
    // item written in its first entry but an item count of 0, so that entry must be ignored.
    g_dir->load(s.m_ContinuousSet, "ContinuousSet", 252,
                {RecordBytes(252).i32(0, 1).i32(4, 10).i32(8, -5).i32(12, 6).i32(16, 2).i32(20, 101001).i32(24, 1).i32(78, 70001).i32(82, 3),
                 RecordBytes(252).i32(0, 2).i32(4, 1).i32(16, 0).i32(20, 70009).i32(24, 9)});
    // Row 1 has both currency amounts and bundle 5, which shows that currency wins over the
    // bundle. Row 2 has neither. Row 3 has two currencies and no bundle. Rows 4, 5 and 6 have only
    // a bundle, 5, 6 and 7 in turn, so their icon has to come from the bundle's items.
    g_dir->load(s.m_LevelRewardSet, "LevelRewardSet", 136,
                {RecordBytes(136).i32(0, 1).i32(4, 10).text(12, 100, "Lv10").i32(112, 5).i32(120, 100).i32(128, 7),
                 RecordBytes(136).i32(0, 2).i32(4, 20), RecordBytes(136).i32(0, 3).i32(116, 2).i32(132, 1),
                 RecordBytes(136).i32(0, 4).i32(112, 5), RecordBytes(136).i32(0, 5).i32(112, 6),
                 RecordBytes(136).i32(0, 6).i32(112, 7)});
    // Bundle 5 starts with two pieces of equipment for different jobs, bundle 6 puts a bag item
    // after one that gives no icon, and bundle 7 holds a single piece for job 3. Bundle 8 mixes
    // jobs and an empty slot for the preview filter.
    g_dir->load(s.m_CommonRewardSet, "CommonRewardSet", 660,
                {bundle(5, {10001, 10002, 70001}), bundle(6, {58001, 70002}), bundle(7, {10003}),
                 bundle(8, {10004, 0, 20001, 10005, 70001})});
    // Offset 104 is the job that may use the piece, with 0 for any job. In bundle 5, job 1 passes
    // over 10001, which is for job 2, and gets 10002; job 2 gets 10001 because it comes first.
    g_dir->load(s.m_EquipAttrSet, "EquipAttrSet", 372,
                {RecordBytes(372).i32(0, 10001).i32(104, 2), RecordBytes(372).i32(0, 10002).i32(104, 0),
                 RecordBytes(372).i32(0, 10003).i32(104, 3)});
    // Links henchman 101001 to item 92001 with an amount of 5, which is what a player who already
    // owns the henchman is shown.
    g_dir->load(s.m_MaChaiSet, "MaChaiSet", 452, {RecordBytes(452).i32(0, 101001).i32(362, 92001).i32(366, 5)});
    std::vector<RecordBytes> hours;
    // The 24 rows hold the same numbers: a count from 100 to 200, 0.5 off per minute and 10 off
    // per hour. Tests that need another span change a copy, see giftSpan.
    for (int id = 1; id <= 24; ++id) hours.push_back(RecordBytes(20).i32(0, id).i32(4, 100).i32(8, 200).f32(12, 0.5f).i32(16, 10));
    g_dir->load(s.m_LevelGiftConfigSet, "LevelGiftConfigSet", 20, hours);
    g_dir->load(s.m_ClickGoldSet, "ClickGoldSet", 12, {RecordBytes(12).i32(0, 30).i32(4, 1000).i32(8, 200)});
    std::vector<RecordBytes> exchanges;
    // Exchange n has rate n and price 10 x n, which makes the sums easy to check by hand. The
    // table stops at 12 so that a run of ten can go past its end.
    for (int n = 1; n <= 12; ++n) exchanges.push_back(RecordBytes(12).i32(0, n).i32(4, n).i32(8, 10 * n));
    g_dir->load(s.m_ClickGoldCountSet, "ClickGoldCountSet", 12, exchanges);
    g_dir->load(s.m_TenActivityPriceSet, "TenActivityPriceSet", 12,
                {RecordBytes(12).i32(0, 1).i32(8, 10000), RecordBytes(12).i32(0, 10).i32(8, 280)});
    // The grade is at 20, its value at 28 and the show flag at 32. A row names either a bundle at
    // 4 or an item at 8. Row 2 sets both, and the preview expects the goods of bundle 5 there and
    // not item 70009.
    g_dir->load(s.m_TenActivityGoldSet, "TenActivityGoldSet", 36,
                {RecordBytes(36).i32(0, 1).i32(4, 0).i32(8, 70001).i32(20, 23).i32(28, 4).i32(32, 1),
                 RecordBytes(36).i32(0, 2).i32(4, 5).i32(8, 70009).i32(20, 25).i32(28, 9).i32(32, 1),
                 RecordBytes(36).i32(0, 3).i32(8, 70004).i32(20, 10).i32(28, 1).i32(32, 0)});
    // Row 1 is hidden by its show flag of 0, so its bundle 55, which no table here defines, is not
    // needed by the preview.
    g_dir->load(s.m_TenActivityDiamondSet, "TenActivityDiamondSet", 48,
                {RecordBytes(48).i32(0, 1).i32(4, 55).i32(20, 31).i32(28, 6).i32(32, 0),
                 RecordBytes(48).i32(0, 2).i32(8, 70003).i32(20, 39).i32(28, 2).i32(32, 1)});
    // The pool at offset 4 pushes the other fields four bytes further than in the gold and diamond
    // tables: the item is at 12, the grade at 24 and the show flag at 36. Pool 1 goes with the
    // gold hunt and pool 2 with the diamond hunt.
    g_dir->load(s.m_TenActivitySpecialSet, "TenActivitySpecialSet", 56,
                {RecordBytes(56).i32(0, 1).i32(4, 1).i32(8, 0).i32(12, 70002).i32(24, 47).i32(32, 8).i32(36, 1),
                 RecordBytes(56).i32(0, 2).i32(4, 2).i32(12, 70009).i32(24, 31).i32(32, 5).i32(36, 1),
                 RecordBytes(56).i32(0, 3).i32(4, 1).i32(12, 70005).i32(24, 12).i32(32, 3).i32(36, 2)});
    g_dir->load(s.m_TenActivityMazaiSet, "TenActivityMazaiSet", 76, {RecordBytes(76).i32(0, 3).i32(4, 1001)});
    // From here on one row per table is enough, because only the key is read. The ids run from 1
    // to 7 over these seven tables, so the joined result "1234567" also shows which table failed.
    g_dir->load(s.m_SignRewardSet, "SignRewardSet", 32, {RecordBytes(32).i32(0, 1)});
    g_dir->load(s.m_SpecialRewardSet, "SpecialRewardSet", 188, {RecordBytes(188).i32(0, 2)});
    g_dir->load(s.m_ZhuanzhuanPointSet, "ZhuanzhuanPointSet", 8, {RecordBytes(8).i32(0, 3)});
    g_dir->load(s.m_ZhuanzhuanDailyRewardSet, "ZhuanzhuanDailyRewardSet", 12, {RecordBytes(12).i32(0, 4)});
    g_dir->load(s.m_ZhuanzhuanRandomRewardSet, "ZhuanzhuanRandomRewardSet", 20, {RecordBytes(20).i32(0, 5)});
    g_dir->load(s.m_ZhuanzhuanPreviewSet, "ZhuanzhuanPreviewSet", 12, {RecordBytes(12).i32(0, 6)});
    g_dir->load(s.m_ZhuanzhuanRankRewardSet, "ZhuanzhuanRankRewardSet", 52, {RecordBytes(52).i32(0, 7)});
}

class ActivityRewardTables : public ::testing::TestWithParam<FieldCase> {
protected:
    // Loads once for the suite and not for each case. The cases can share the rows because they
    // read them or work on copies.
    static void SetUpTestSuite() { loadActivityTables(); }
    static void TearDownTestSuite() { g_dir.reset(); }
};

// Dereferences the lookup without a check, so use it only with ids that the loader writes: 4, 8, 9
// and 10.
const tagActivitySet& act(int id) { return *store().m_ActivitySet.getDataById(id); }
const tagLevelGiftConfigSet& giftRow(int id) { return *store().m_LevelGiftConfigSet.getDataById(id); }

tagLevelGiftConfigSet giftSpan(int countMin, int countMax) {
    // A copy by value, so the new span does not reach the shared row that the other gift cases
    // read.
    tagLevelGiftConfigSet row = giftRow(6);
    row.countMin = countMin;
    row.countMax = countMax;
    return row;
}

// Prints key:id pairs in the order of the returned list. The key is the sort order, so two
// activities with the same order on one tab leave a single entry: tab 1 gives 2:8 and 3:10,
// without activity 4.
std::string hub(int tab) {
    std::string out;
    for (const auto& kv : fightNS::activityHubList(store().m_ActivitySet, tab)) out += str(kv.first) + ":" + str(kv.second->id) + ",";
    return out;
}

// Joins goods as id x amount. The amount matters in previews: goods taken from a bundle keep their
// amount, while a row that names an item directly gives 0, as in 70001x0.
std::string goods(const std::vector<fightNS::BundleGood>& list) {
    std::string out;
    for (const fightNS::BundleGood& g : list) out += (out.empty() ? "" : ",") + str(g.itemId) + "x" + str(g.amount);
    return out;
}

std::string jobEntries(int bundleId, int job) {
    return goods(fightNS::bundleEntriesOfJob(*store().m_CommonRewardSet.getDataById(bundleId), job));
}

// Writes group(value):goods, with a semicolon between groups. For the gold hunt and job 1, group 2
// reads 2(9):70001x0,10001x1,10002x1, which puts the goods of two rows under one heading.
std::string preview(bool goldHunt, int job) {
    auto& s = store();
    const fightNS::TreasurePreviewTables tables{s.m_TenActivityGoldSet, s.m_TenActivityDiamondSet, s.m_TenActivitySpecialSet,
                                                s.m_CommonRewardSet};
    std::string out;
    for (const fightNS::TreasurePreviewGroup& g : fightNS::treasureHuntPreview(tables, goldHunt, job)) {
        out += (out.empty() ? "" : ";") + str(g.group) + "(" + str(g.gradeValue) + "):" + goods(g.goods);
    }
    return out;
}

// Follows the whole chain for one reward row: first its currencies, then the bundle it names, then
// the job of each piece of equipment. A result of 0 means that no icon fits this job.
std::string rewardIcon(int reward, int job) {
    auto& s = store();
    return str(fightNS::levelRewardIconItem(*s.m_LevelRewardSet.getDataById(reward), s.m_CommonRewardSet, s.m_EquipAttrSet, job));
}

// Entry 0 of row 1 is a henchman and entry 1 a plain item. Ownership changes the first alone:
// 101001x1 becomes 92001x5, while 70001x3 stays the same either way.
std::string shown(int entry, bool owned) {
    const fightNS::ShownItem item =
        fightNS::continuousShownItem(store().m_ContinuousSet.getDataById(1)->items[entry], owned, store().m_MaChaiSet);
    return str(item.itemId) + "x" + str(item.count);
}

// Adds up ten exchanges starting at number n. From 2 these are 2 to 11, with a rate of 65 and a
// price of 650. From 5 the run would need rows 13 and 14, which do not exist, so the result is
// false and no partial sum is printed.
std::string tenSum(int n) {
    fightNS::ClickGoldTen sum;
    if (!fightNS::clickGoldTenSum(store().m_ClickGoldCountSet, n, sum)) return "false";
    return str(sum.goldRate) + "," + str(sum.price);
}

// The shared generator reseeded with 10000, as the level gift draws.

TEST_P(ActivityRewardTables, ReadsWhatTheScreensRead) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(c.actual(), c.expected);
}

// Tries left come from the 3 written at offset 624: 3 - 1 + 2 = 4. The preview group follows the
// tens of the grade, so 23 and 25 fall in group 2, 31 and 39 in group 3 and 47 in group 4. The
// reseeded draw relies on the number that this C library's rand() gives first after srand(10000);
// another library may give a different one and change the expected 172.
INSTANTIATE_TEST_SUITE_P(
    Fields, ActivityRewardTables,
    ::testing::Values(
        FieldCase{"activityTexts",
                  [] {
                      const tagActivitySet& a = act(4);
                      return fightNS::recordText(a.name) + "|" + fightNS::recordText(a.icon) + "|" + fightNS::recordText(a.raidDesc) +
                             "|" + fightNS::recordText(a.rewardText) + "|" + fightNS::recordText(a.timeText) + "|" +
                             fightNS::recordText(a.timeText2);
                  },
                  "Boss|boss.png|Beat the boss|Gold|Daily|10:00-12:30"},
        FieldCase{"activityNumbers",
                  [] { return str(act(4).staminaCost) + " lv" + str(act(4).minLevel) + " tab" + str(act(4).tab); }, "5 lv20 tab1"},
        FieldCase{"triesLeft", [] { return str(fightNS::activityTriesLeft(act(4), 1, 2)); }, "4"},
        FieldCase{"raidOfFirstActivity", [] { return str(fightNS::activityIdForRaid(store().m_ActivitySet, 5002)); }, "4"},
        FieldCase{"raidPastCount", [] { return str(fightNS::activityIdForRaid(store().m_ActivitySet, 5003)); }, "0"},
        FieldCase{"raidOfLastActivity", [] { return str(fightNS::activityIdForRaid(store().m_ActivitySet, 5004)); }, "10"},
        FieldCase{"raidInNoActivity", [] { return str(fightNS::activityIdForRaid(store().m_ActivitySet, 7777)); }, "0"},
        FieldCase{"storeSearchAgrees",
                  [] {
                      // The store has its own search by raid id, and it must give the same answers
                      // as the free function, including 0 for the raid that lies past the declared
                      // count.
                      return str(store().findActivityByRaidId(5002)) + "," + str(store().findActivityByRaidId(5003)) + "," +
                             str(store().findActivityByRaidId(5004));
                  },
                  "4,0,10"},
        // Activities 4 and 8 share sort order 2 on tab 1: the later one takes the place.
        FieldCase{"hubTab1", [] { return hub(1); }, "2:8,3:10,"},
        FieldCase{"hubTab2", [] { return hub(2); }, "1:9,"},
        FieldCase{"achievement",
                  [] {
                      const tagAchievementSet* a = store().m_AchievementSet.getDataById(1);
                      return fightNS::recordText(a->name) + " " + str(a->refKind) + "/" + str(a->refValue) + " goal" + str(a->goal) +
                             " sort" + str(a->sortOrder) + " " + fightNS::recordText(a->desc) + " " + str(a->amount1) + "," +
                             str(a->amount2) + " bundle" + str(a->rewardId);
                  },
                  "First blood 3/4 goal10 sort2 Win once 50,0 bundle77"},
        FieldCase{"continuousItems",
                  [] {
                      const tagContinuousSet* c = store().m_ContinuousSet.getDataById(1);
                      std::string out = str(c->amount1) + "," + str(c->amount2) + " bundle" + str(c->rewardId) + ":";
                      // The limit of 4 is the number of item entries in the record, which keeps
                      // the loop inside the array if a row declares more.
                      for (int i = 0; i < fightNS::usedCount(c->itemCount, 4); ++i) {
                          out += str(c->items[i].itemId) + "x" + str(c->items[i].count) + ",";
                      }
                      return out;
                  },
                  "10,-5 bundle6:101001x1,70001x3,"},
        FieldCase{"continuousWithoutItems",
                  [] { return str(fightNS::usedCount(store().m_ContinuousSet.getDataById(2)->itemCount, 4)); }, "0"},
        FieldCase{"levelRewardRow",
                  [] {
                      const tagLevelRewardSet* r = store().m_LevelRewardSet.getDataById(1);
                      return str(r->level) + " " + fightNS::recordText(r->name) + " bundle" + str(r->rewardId);
                  },
                  "10 Lv10 bundle5"},
        // Order 83303, 87300, 83301, 83302, 83300: 83302 comes before 83300.
        FieldCase{"levelRewardIcon",
                  [] { return str(fightNS::levelRewardCurrencyIcon(*store().m_LevelRewardSet.getDataById(1))); }, "83302"},
        FieldCase{"levelRewardIconFromBundle",
                  [] { return str(fightNS::levelRewardCurrencyIcon(*store().m_LevelRewardSet.getDataById(2))); }, "0"},
        FieldCase{"levelRewardIconFirstOfOrder",
                  [] { return str(fightNS::levelRewardCurrencyIcon(*store().m_LevelRewardSet.getDataById(3))); }, "83303"},
        FieldCase{"iconCurrencyFirst", [] { return rewardIcon(1, 1); }, "83302"},
        FieldCase{"iconEquipmentOfJobZero", [] { return rewardIcon(4, 1); }, "10002"},
        FieldCase{"iconEquipmentOfOwnJob", [] { return rewardIcon(4, 2); }, "10001"},
        FieldCase{"iconBagItemAfterFashion", [] { return rewardIcon(5, 1); }, "70002"},
        FieldCase{"iconNoneForOtherJob", [] { return rewardIcon(6, 1); }, "0"},
        FieldCase{"ownedHenchmanShownAsItsItem", [] { return shown(0, true); }, "92001x5"},
        FieldCase{"newHenchmanShownAsItself", [] { return shown(0, false); }, "101001x1"},
        FieldCase{"plainItemShownAsItself", [] { return shown(1, true); }, "70001x3"},
        FieldCase{"giftRowOfMidnight", [] { return str(fightNS::levelGiftRowForHour(0)); }, "24"},
        FieldCase{"giftRowOfHour5", [] { return str(fightNS::levelGiftRowForHour(5)); }, "6"},
        FieldCase{"giftPerMinuteIsAFloat", [] { return str(giftRow(6).perMinute) + " " + str(giftRow(6).perHour); }, str(0.5f) + " 10"},
        FieldCase{"giftDrawWithoutFraction", [] { return str(fightNS::levelGiftDrawCount(giftRow(6), 0.25f)); }, "175"},
        // 10 - 10 x 0.55 = 4.5 and 200 - 100 x 0.333 = 166.7: the whole difference is cut.
        FieldCase{"giftDrawWithFraction", [] { return str(fightNS::levelGiftDrawCount(giftSpan(0, 10), 0.55f)); }, "4"},
        FieldCase{"giftDrawWithFractionOf100To200", [] { return str(fightNS::levelGiftDrawCount(giftRow(6), 0.333f)); }, "166"},
        // srand(10000) makes rand() give 595422259 first, r = 0.2772651: 200 - 27.7265 = 172.27.
        FieldCase{"giftDrawReseeds",
                  [] { return str(fightNS::levelGiftDraw(giftRow(6))) + "," + str(fightNS::levelGiftDraw(giftRow(6))); }, "172,172"},
        // 175 - 30 - 20 x 0.5
        FieldCase{"giftShown", [] { return str(fightNS::levelGiftShownCount(175, 30, 20, giftRow(6))); }, "135"},
        FieldCase{"giftShownAtZero", [] { return str(fightNS::levelGiftShownCount(30, 30, 0, giftRow(6))); }, "0"},
        FieldCase{"giftBelowZeroShowsOne", [] { return str(fightNS::levelGiftShownCount(20, 30, 0, giftRow(6))); }, "1"},
        FieldCase{"giftMinutesBelowZeroShowOne", [] { return str(fightNS::levelGiftShownCount(20, 0, 59, giftRow(6))); }, "1"},
        // 200 x ((25 / 10) x 0.3 + 1) with an integer division.
        FieldCase{"fateCoins", [] { return str(fightNS::fateCoinExchange(*store().m_ClickGoldSet.getDataById(30), 25)); }, "320"},
        FieldCase{"fateCoinsCheapPrice", [] { return str(fightNS::fateCoinExchange(*store().m_ClickGoldSet.getDataById(30), 9)); }, "200"},
        FieldCase{"goldOfLevel", [] { return str(store().m_ClickGoldSet.getDataById(30)->gold); }, "1000"},
        FieldCase{"tenExchangesFrom2", [] { return tenSum(2); }, "65,650"},
        FieldCase{"tenExchangesPastTable", [] { return tenSum(5); }, "false"},
        FieldCase{"huntPrice", [] { return str(store().m_TenActivityPriceSet.getDataById(10)->price); }, "280"},
        FieldCase{"goldPreview",
                  [] {
                      const tagTenActivityGoldSet* g = store().m_TenActivityGoldSet.getDataById(1);
                      return str(g->itemId) + " group" + str(fightNS::tenActivityPreviewGroup(g->grade)) + " value" +
                             str(g->gradeValue) + " show" + str(g->show);
                  },
                  "70001 group2 value4 show1"},
        // Bundle 8 is 10004, an empty slot, 20001, 10005, 70001: item id / 10000 is the job.
        FieldCase{"bundleEntriesOfJob1", [] { return jobEntries(8, 1); }, "10004x1,10005x1"},
        FieldCase{"bundleEntriesOfJob2", [] { return jobEntries(8, 2); }, "20001x1"},
        FieldCase{"bundleEntriesOfNoJob", [] { return jobEntries(8, 3); }, ""},
        // Gold rows 1 (grade 23, item) and 2 (grade 25, bundle 5 of job 1) make group 2 with the
        // last row's value 9; row 3 is not shown; special row 1 (pool 1, grade 47) makes group 4,
        // special row 3 has show 2 and is left out.
        FieldCase{"goldHuntPreview", [] { return preview(true, 1); }, "2(9):70001x0,10001x1,10002x1;4(8):70002x0"},
        FieldCase{"goldHuntPreviewOtherJob", [] { return preview(true, 3); }, "2(9):70001x0;4(8):70002x0"},
        // Diamond row 2 (grade 39) then special row 2 (pool 2, grade 31): one group 3.
        FieldCase{"diamondHuntPreview", [] { return preview(false, 1); }, "3(5):70003x0,70009x0"},
        FieldCase{"diamondPreview",
                  [] {
                      const tagTenActivityDiamondSet* d = store().m_TenActivityDiamondSet.getDataById(1);
                      return str(d->rewardId) + " group" + str(fightNS::tenActivityPreviewGroup(d->grade)) + " show" + str(d->show);
                  },
                  "55 group3 show0"},
        FieldCase{"specialPreview",
                  [] {
                      const tagTenActivitySpecialSet* p = store().m_TenActivitySpecialSet.getDataById(1);
                      return "pool" + str(p->pool) + " " + str(p->itemId) + " group" + str(fightNS::tenActivityPreviewGroup(p->grade)) +
                             " value" + str(p->gradeValue) + " show" + str(p->show);
                  },
                  "pool1 70002 group4 value8 show1"},
        FieldCase{"luckyHenchman", [] { return str(store().m_TenActivityMazaiSet.getDataById(3)->machaiId); }, "1001"},
        FieldCase{"keyOnlyTables",
                  [] {
                      auto& s = store();
                      return idOf(s.m_SignRewardSet.getDataById(1)) + idOf(s.m_SpecialRewardSet.getDataById(2)) +
                             idOf(s.m_ZhuanzhuanPointSet.getDataById(3)) + idOf(s.m_ZhuanzhuanDailyRewardSet.getDataById(4)) +
                             idOf(s.m_ZhuanzhuanRandomRewardSet.getDataById(5)) + idOf(s.m_ZhuanzhuanPreviewSet.getDataById(6)) +
                             idOf(s.m_ZhuanzhuanRankRewardSet.getDataById(7));
                  },
                  "1234567"}),
    caseName);

// Opening windows of activities, on the server clock as device-local time.
struct WindowCase {
    const char* name;
    // A POSIX time zone string, in which the sign is the reverse of the usual one: "CST-8" is
    // eight hours ahead of UTC.
    const char* zone;
    // Id of an activity row written by loadActivityTables, since act() does not check the lookup.
    int activity;
    int month, day, hour, minute, second;  // 2026; 21 December is a Monday
    bool open;
};

class ActivityWindows : public ::testing::TestWithParam<WindowCase> {
protected:
    // The same loader as the field suite. Each suite also works when it is run alone, because
    // neither relies on the other having loaded the tables.
    static void SetUpTestSuite() { loadActivityTables(); }
    static void TearDownTestSuite() { g_dir.reset(); }
};

TEST_P(ActivityWindows, OpenFromStartMinuteToEndMinuteIncluded) {
    const WindowCase& c = GetParam();
    // Has to come before setLocal, because the date and time that follow are meant as local time
    // in this zone. The object stays in scope until the check is done.
    PinnedClock clock(c.zone);
    PinnedClock::setLocal(2026, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(fightNS::activityOpen(act(c.activity)), c.open);
}

// The end minute belongs to the window: with an end of 12:30 the activity is still open at
// 12:30:59 and shut at 12:31:00. Activity 10 has a window on Wednesday and another on Friday, so
// both must be tried, and Thursday at 20:30 must not borrow Friday's hours. Activity 8 uses
// weekday 7, which must match Sunday 27 December although the C library numbers Sunday as 0.
INSTANTIATE_TEST_SUITE_P(
    Times, ActivityWindows,
    ::testing::Values(WindowCase{"beforeStart", "UTC", 4, 12, 21, 9, 59, 59, false},
                      WindowCase{"atStart", "UTC", 4, 12, 21, 10, 0, 0, true},
                      WindowCase{"lastSecondOfEndMinute", "UTC", 4, 12, 21, 12, 30, 59, true},
                      WindowCase{"afterEndMinute", "UTC", 4, 12, 21, 12, 31, 0, false},
                      WindowCase{"everyDayOnSunday", "UTC", 4, 12, 27, 11, 0, 0, true},
                      // The device's own zone counts, not the game's UTC+8 display time.
                      WindowCase{"utcPlus8Device", "CST-8", 4, 12, 21, 12, 30, 59, true},
                      WindowCase{"utcDeviceAtTheGamesTen", "UTC", 4, 12, 21, 2, 30, 0, false},
                      WindowCase{"weekday7OnSunday", "UTC", 8, 12, 27, 12, 0, 0, true},
                      WindowCase{"weekday7OnSaturday", "UTC", 8, 12, 26, 12, 0, 0, false},
                      WindowCase{"weekday7OnMonday", "UTC", 8, 12, 21, 12, 0, 0, false},
                      WindowCase{"noWindowsNeverOpen", "UTC", 9, 12, 21, 12, 0, 0, false},
                      WindowCase{"secondWindowOnFriday", "UTC", 10, 12, 25, 21, 15, 59, true},
                      WindowCase{"firstWindowOnWednesday", "UTC", 10, 12, 23, 8, 30, 0, true},
                      WindowCase{"wrongWeekday", "UTC", 10, 12, 24, 20, 30, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The window test itself for a count the caller gives.
TEST(UnlockTimeGroups, CountOfZeroOrLessNeverOpens) {
    // Covers every weekday from 0:00 to 23:59, so the time can never be the reason for a refusal
    // and the count alone decides.
    const tagUnlockTimeGroup always{0, 0, 0, 23, 59};
    PinnedClock clock("UTC");
    PinnedClock::setLocal(2026, 12, 21, 12, 0, 0);
    EXPECT_TRUE(fightNS::unlockTimeOpen(&always, 1));
    EXPECT_FALSE(fightNS::unlockTimeOpen(&always, 0));
    // A negative count has to be treated as no windows. Taken as unsigned it would be a huge
    // number, and the first window would match.
    EXPECT_FALSE(fightNS::unlockTimeOpen(&always, -1));
}

}  // namespace
