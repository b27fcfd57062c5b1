#include <gtest/gtest.h>

#include "EntityJudge.h"
#include "EntityMonster.h"

namespace {

TEST(EntityMonsterType, FollowsTheTableIdRanges) {
    struct Case {
        int tableId;
        int type;
    };
    const Case cases[] = {{110999, 2}, {111000, 0}, {2999999, 0}, {3000000, 2}, {100999, 2},
                          {101000, 1}, {101999, 1}, {102000, 2}, {0, 2}};
    for (const Case& c : cases) {
        fightNS::EntityMonster monster;
        monster.m_judge->m_tableId = c.tableId;
        EXPECT_EQ(monster.getMonsterType(), c.type) << c.tableId;
    }
    fightNS::EntityMonster withoutJudge;
    delete withoutJudge.m_judge;
    withoutJudge.m_judge = nullptr;
    EXPECT_EQ(withoutJudge.getMonsterType(), 2);
}

}  // namespace
