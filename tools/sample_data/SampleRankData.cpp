/*
 * Builds the leaderboard, worship and competition reward tables in memory. sampleRankTables
 * returns them with their names and record sizes and leaves the writing to its caller. The
 * competition's bundles come separately from competitionBundleRows, as they are common reward
 * rows, and the fight reward row points to them by id. Both lists therefore have to reach the
 * sample data for the places' rewards to be found.
 */
#include "SampleRankData.h"

#include <cstddef>
#include <string>
#include <utility>

#include "inc/tables/ArenaRankRecords.h"
#include "inc/tables/RoleSkillRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

// The header's extern declaration gives this const array external linkage, and its size there has
// to match. Text 310 carries a %d for the place.
const TextRow kRankTexts[2] = {{310, "第%d名奖励"}, {311, "恭喜获得以下奖励"}};

std::vector<RecordBytes> competitionBundleRows() {
    // Order matters: the first bundle becomes 9201 and the second 9202, the ids the fight reward
    // row uses for first and second place. Only the second is marked as filtered by job.
    const struct {
        int jobFiltered;
        std::vector<std::pair<int, int>> items;
    } bundles[] = {{0, {{70010, 5}, {70011, 1}, {89999, 2}}}, {1, {{10004, 1}, {10002, 1}, {70010, 2}}}};
    std::vector<RecordBytes> rows;
    int id = kCompetitionBundles;
    for (const auto& b : bundles) {
        RecordBytes row(sizeof(tagCommonRewardSet));
        // Stored both as the number of entries and as the number shown, so no entry of a bundle is
        // held back from display.
        const int count = static_cast<int>(b.items.size());
        row.i32(0, id++).i32(offsetof(tagCommonRewardSet, jobFiltered), b.jobFiltered)
            .i32(offsetof(tagCommonRewardSet, count), count).i32(offsetof(tagCommonRewardSet, showCount), count);
        for (size_t i = 0; i < b.items.size(); ++i) {
            // Entry i begins i entry sizes into the array, so a bundle may not have more items
            // than the struct has entries.
            const size_t at = offsetof(tagCommonRewardSet, entries) + i * sizeof(tagCommonRewardEntry);
            row.i32(at + offsetof(tagCommonRewardEntry, itemId), b.items[i].first)
                .i32(at + offsetof(tagCommonRewardEntry, amount), b.items[i].second);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<SampleTable> sampleRankTables() {
    // The ids are not consecutive, and kind 2 has inMenu 0, which keeps it off the menu. Only the
    // capacity board sets showWing.
    const struct {
        int id;
        const char *menu, *column1, *column2;
        int inMenu, showWing;
    } kinds[] = {{kRankCapacity, "战力榜", "名字", "战斗力", 1, 1},
                 {2, "隐藏榜", "名字", "积分", 0, 0},
                 {kRankGuilds, "公会榜", "会长", "公会战力", 1, 0},
                 {kRankLevels, "等级榜", "名字", "等级", 1, 0}};
    std::vector<RecordBytes> rows;
    for (const auto& k : kinds) {
        RecordBytes r(sizeof(tagRankSet));
        // The text widths are written out by hand, so a change to the struct's fields has to be
        // followed here; column2 takes 54 bytes where the others take 50.
        r.i32(0, k.id)
            .text(offsetof(tagRankSet, menuName), 50, k.menu)
            .text(offsetof(tagRankSet, column1), 50, k.column1)
            .text(offsetof(tagRankSet, column2), 54, k.column2)
            .text(offsetof(tagRankSet, badgeIcon), 50, "rank_title.png")
            .i32(offsetof(tagRankSet, inMenu), k.inMenu)
            .i32(offsetof(tagRankSet, showWing), k.showWing);
        rows.push_back(r);
    }
    // The worship screen's champions (rankings 1, any other, 6) with a day's cooldown, and the
    // diamond awards a champion may publish.
    std::vector<RecordBytes> champions, awards;
    for (int type = 1; type <= 3; ++type) {
        RecordBytes r(sizeof(tagRankWorshipConfigSet));
        r.i32(0, type)
            .text(offsetof(tagRankWorshipConfigSet, icon), 34, "worship_title" + std::to_string(type) + ".png")
            .i32(offsetof(tagRankWorshipConfigSet, showWing), 1)
            .i32(offsetof(tagRankWorshipConfigSet, showAvatar), 1)
            .i32(offsetof(tagRankWorshipConfigSet, cooldown), 86400);
        champions.push_back(r);
        RecordBytes a(sizeof(tagRankWorshipPublishSet));
        // The count must equal the number of prices stored below. They are 4-byte integers in a
        // row, 10, 50 and 100 at bytes 0, 4 and 8 of the field. The row shares its id with the
        // champion's row of the same type.
        a.i32(0, type).i32(offsetof(tagRankWorshipPublishSet, count), 3);
        const int prices[] = {10, 50, 100};
        for (int k = 0; k < 3; ++k) a.i32(offsetof(tagRankWorshipPublishSet, prices) + 4 * k, prices[k]);
        awards.push_back(a);
    }
    // The competition the local server pushes names row 1: gold, diamonds and a bundle a place.
    RecordBytes fight(sizeof(tagFightRewardSet));
    // First place gets the larger amounts and bundle 9201, second place the smaller ones and the
    // job-filtered 9202.
    fight.i32(0, 1)
        .i32(offsetof(tagFightRewardSet, firstAmount1), 50)
        .i32(offsetof(tagFightRewardSet, firstAmount2), 20000)
        .i32(offsetof(tagFightRewardSet, firstRewardId), kCompetitionBundles)
        .i32(offsetof(tagFightRewardSet, secondAmount1), 20)
        .i32(offsetof(tagFightRewardSet, secondAmount2), 8000)
        .i32(offsetof(tagFightRewardSet, secondRewardId), kCompetitionBundles + 1);
    // Each size must belong to the struct its rows were built with, since the table's record
    // length is taken from it.
    return {{"RankSet", sizeof(tagRankSet), rows},
            {"FightRewardSet", sizeof(tagFightRewardSet), {fight}},
            {"RankWorshipConfigSet", sizeof(tagRankWorshipConfigSet), champions},
            {"RankWorshipPublishSet", sizeof(tagRankWorshipPublishSet), awards}};
}

}  // namespace sample_data
