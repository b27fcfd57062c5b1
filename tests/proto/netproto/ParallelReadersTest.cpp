// Readers of parallel columns: the row count comes from the first column, and a column that
// is shorter reads as 0 (or empty) past its end, never beyond it.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "ArenaRules.h"
#include "CompetitiveNumberListAnswer.pb.h"
#include "GuildBoxingListAnswer.pb.h"
#include "GuildBoxingSkillListAnswer.pb.h"
#include "GuildRules.h"
#include "MailData.pb.h"
#include "MailRules.h"
#include "RaidOccupyListAnswer.pb.h"
#include "RaidRoomRecordAnswer.pb.h"
#include "RaidRules.h"
#include "RankFirstAnswer.pb.h"
#include "RankRules.h"
#include "RankSetEntry.pb.h"
#include "TeamRoomRules.h"
#include "ThousandTowerGetInfoAnswer.pb.h"
#include "ThousandTowerHistoryRecordAnswer.pb.h"
#include "ThousandTowerRaidRankAnswer.pb.h"
#include "TowerWeek.h"

namespace {

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(ParallelReaders, MailAttachmentsKeepEveryId) {
    // Two ids meet a single count, so the second id must pair with 0 instead of being dropped, and
    // no count may be read past the end of its column.
    MailData m;
    m.add_attachitemid(70001);
    m.add_attachitemid(10005);
    m.add_attachitemnum(3);
    EXPECT_EQ(mailAttachments(m), (Pairs{{70001, 3}, {10005, 0}}));
    MailData none;
    EXPECT_TRUE(mailAttachments(none).empty());
}

TEST(ParallelReaders, WorshipRewardAndTierItems) {
    RankFirstAnswer a;
    a.add_rewardid(1);
    a.add_rewardnum(5);
    a.add_rewardnum(6);  // a count without an id adds nothing
    EXPECT_EQ(worshipRewardItems(a), (Pairs{{1, 5}}));
    RankSetEntry t;
    t.set_paimingst(4);
    t.set_paiminged(4);
    t.add_itemid(9);
    EXPECT_EQ(tierItems(t), (Pairs{{9, 0}}));
    EXPECT_TRUE(tierIsOnePlace(t));
    t.set_paiminged(10);
    EXPECT_FALSE(tierIsOnePlace(t));
    // The end place 2 lies below the start place 4, and such a reversed range must count as one
    // place just like 4 to 4, while 4 to 10 does not.
    t.set_paiminged(2);
    EXPECT_TRUE(tierIsOnePlace(t));
}

TEST(ParallelReaders, ArenaOpponentsAtMostThree) {
    // Four opponents with ids 100 to 103 but only two ranks exercise both limits: the fourth
    // opponent is cut off, and the third is kept with place 0.
    CompetitiveNumberListAnswer a;
    for (int i = 0; i < 4; ++i) a.add_playerinfo()->set_playerid(100 + i);
    a.add_playerrank(7);
    a.add_playerrank(9);
    auto o = arenaOpponents(a);
    // This has to be an ASSERT, because the checks below index up to o[2] and would read outside a
    // shorter vector.
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[0].info->playerid(), 100u);
    EXPECT_EQ(o[0].place, 7u);
    EXPECT_EQ(o[1].place, 9u);
    EXPECT_EQ(o[2].place, 0u);
}

TEST(ParallelReaders, OccupierIsTheFirstEntry) {
    RaidOccupyListAnswer a;
    EXPECT_FALSE(firstOccupier(a).has_value());
    a.add_raid(1003);
    a.add_raid(1004);
    // The id is 2 to the power 32, which would turn into 0 if any step narrowed it to 32 bits.
    a.add_playerid(4294967296ull);
    a.add_name("holder");
    a.add_hurt(9000);
    a.add_job(0);
    std::optional<StageOccupier> o = firstOccupier(a);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->raid, 1003u);
    EXPECT_EQ(o->playerid, 4294967296ull);
    EXPECT_EQ(o->job, 1u);  // job 0 shows job 1
    // The level and VIP columns were never filled, so they fall back to 0, unlike job, which has a
    // lowest value of 1.
    EXPECT_EQ(o->level, 0u);
    EXPECT_EQ(o->viplevel, 0u);
}

TEST(ParallelReaders, TeamCopyRecordsChangeOnlyNamedCopies) {
    std::map<uint32_t, TeamCopyDay> copies;
    // Copy 3 starts with 2 entries used and appears only in the history list, so its flag must
    // turn true while its count stays 2.
    copies[3] = {2, 1, false};
    RaidRoomRecordAnswer a;
    a.add_team_id(1);
    a.add_team_id(2);
    a.add_dekaron_count(4);
    a.add_buy_count(1);
    a.add_history_raid(3);
    applyTeamCopyRecords(a, copies);
    EXPECT_EQ(copies[1].used, 4u);
    EXPECT_EQ(copies[1].bought, 1u);
    EXPECT_EQ(copies[2].used, 0u);
    EXPECT_EQ(copies[3].used, 2u);
    EXPECT_TRUE(copies[3].completedBefore);
    EXPECT_FALSE(copies[1].completedBefore);

    // With no team ids in the answer, the counts stored for copy 1 by the first call must survive,
    // and only its completed flag may change.
    RaidRoomRecordAnswer onlyHistory;
    onlyHistory.add_history_raid(1);
    applyTeamCopyRecords(onlyHistory, copies);
    EXPECT_EQ(copies[1].used, 4u);
    EXPECT_TRUE(copies[1].completedBefore);
}

TEST(ParallelReaders, TowerFlagsFromEitherAnswerOnlyGrow) {
    // Both answers go into the same records object. Serial number 1 in the first and serial list
    // entry 1 in the second name the same floor, so they must merge into one entry rather than add
    // a second.
    TowerFloorRecords records;
    ThousandTowerHistoryRecordAnswer history;
    history.add_serial_num(1);
    history.add_raid_score(80);
    history.add_ten_sencond(1);
    records.apply(history);
    ThousandTowerGetInfoAnswer state;
    state.add_raidid(7001);
    state.add_raid_score(95);
    state.add_serial_list(1);
    state.add_ten_sencond(0);
    state.add_continuous(1);
    records.apply(state);
    ASSERT_EQ(records.floors().size(), 1u);
    const TowerFloorRecord& f = records.floors()[0];
    EXPECT_EQ(f.raidid, 7001u);
    EXPECT_EQ(f.bestScore, 95u);
    EXPECT_EQ(f.tenSeconds, 1u);  // a 0 after a 1 keeps the 1
    EXPECT_EQ(f.continuous, 1u);
    EXPECT_EQ(f.unharmed, 0u);
}

TEST(ParallelReaders, TowerKeepsAtMost150Floors) {
    TowerFloorRecords records;
    ThousandTowerHistoryRecordAnswer history;
    for (uint32_t i = 1; i <= 160; ++i) history.add_serial_num(i);
    records.apply(history);
    EXPECT_EQ(records.floors().size(), 150u);
    // The last kept floor being 150 shows that the first 150 entries stay and 151 to 160 are
    // dropped.
    EXPECT_EQ(records.floors().back().floor, 150u);
}

TEST(ParallelReaders, TowerOwnLine) {
    ThousandTowerRaidRankAnswer r;
    r.add_player_id(5);
    r.add_player_id(4294967297ull);
    r.add_serial_num(30);
    r.add_serial_num(12);
    EXPECT_EQ(ownTowerWeekFloors(r, 4294967297ull), 12u);
    // Id 1 is what 4294967297 becomes when cut to 32 bits, so a narrowed comparison would wrongly
    // match the second row here.
    EXPECT_FALSE(ownTowerWeekFloors(r, 1).has_value());
}

TEST(ParallelReaders, BoxingSchoolsAndSkills) {
    GuildBoxingListAnswer hall;
    for (uint32_t i = 1; i <= 5; ++i) {
        hall.add_id(i);
        hall.add_lv(i * 10);
    }
    EXPECT_EQ(boxingSchools(hall), (Pairs{{1, 10}, {2, 20}, {3, 30}, {4, 40}}));
    GuildBoxingSkillListAnswer skills;
    // Id 8 is listed twice with levels 1 and 3, and the repeat must end as one entry at level 3.
    skills.add_id(8);
    skills.add_id(8);
    skills.add_lv(1);
    skills.add_lv(3);
    EXPECT_EQ(boxingSkillLevels(skills).at(8), 3u);
}

}  // namespace
