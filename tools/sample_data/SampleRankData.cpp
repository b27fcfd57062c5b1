#include "SampleRankData.h"

#include <cstddef>
#include <string>

#include "inc/tables/ArenaRankRecords.h"

namespace sample_data {

using table_writer::RecordBytes;

std::vector<SampleTable> sampleRankTables() {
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
        a.i32(0, type).i32(offsetof(tagRankWorshipPublishSet, count), 3);
        const int prices[] = {10, 50, 100};
        for (int k = 0; k < 3; ++k) a.i32(offsetof(tagRankWorshipPublishSet, prices) + 4 * k, prices[k]);
        awards.push_back(a);
    }
    return {{"RankSet", sizeof(tagRankSet), rows},
            {"RankWorshipConfigSet", sizeof(tagRankWorshipConfigSet), champions},
            {"RankWorshipPublishSet", sizeof(tagRankWorshipPublishSet), awards}};
}

}  // namespace sample_data
