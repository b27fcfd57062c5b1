#include "SampleRankData.h"

#include <cstddef>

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
    return {{"RankSet", sizeof(tagRankSet), rows}};
}

}  // namespace sample_data
