/*
 * Builds small binary tables byte by byte, loads them into the shared store and checks what the
 * lookups and calculations in fightNS make of them. The record builders put values at fixed byte
 * offsets, and loadRaidBossTables hands the records to the store through the scratch object held
 * in g_dir. Two parameterised suites follow: one compares table fields and computed results as
 * text, the other pins the clock and asks whether a summon window is open. Each suite loads the
 * tables in its set-up and clears g_dir in its tear-down, so either can run first or alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GroupTablesFixture.h"
#include "PinnedClock.h"
#include "inc/tables/RaidBossRecords.h"

using namespace group_tables;

namespace {

// The number given to RecordBytes is the record size and the first argument of each i32 is a byte
// offset, so both must follow the layout of tagRaidRewardSet. Offsets between the written ones,
// such as 4 to 23, get no value here.
RecordBytes raidReward(int id, int gold, int goldMax, int exp, int huntingCoin, int rewardId) {
    return RecordBytes(56).i32(0, id).i32(24, gold).i32(28, goldMax).i32(32, exp).i32(40, huntingCoin).i32(52, rewardId);
}

// The last four values are the same for each gift, because the search by key depends on
// difficulty, chapter and stars alone; starGiftFields reads them back as amount1, amount2, itemId
// and itemCount.
RecordBytes starGift(int id, int difficulty, int chapter, int stars) {
    return RecordBytes(32).i32(0, id).i32(4, difficulty).i32(8, chapter).i32(12, stars).i32(16, 5).i32(20, -1).i32(24, 70001).i32(28, 2);
}

// Offset 12 holds the base score of 100. The star points are not stored in star order: the second
// star's 20 is at 16, the third's 30 at 20 and the first's 10 at 24. The three differ, so mixing
// up two stars changes the sum in the towerScore cases.
RecordBytes floor(int id, int scene, int rewardFlag) {
    return RecordBytes(76).i32(0, id).i32(4, scene).i32(8, rewardFlag).i32(12, 100).i32(16, 20).i32(20, 30).i32(24, 10);
}

// The count is written as given and not taken from the number of windows, which lets a case store
// a count that disagrees with its data. The 88 bytes leave room for four windows after the 8-byte
// head, so a caller must not pass more.
RecordBytes summonTimes(int id, int count, const std::vector<std::pair<std::string, std::string>>& windows) {
    RecordBytes r = RecordBytes(88).i32(0, id).i32(4, count);
    // A window takes 20 bytes, 10 for the start text and 10 for the end. Window 1, for example,
    // starts at byte 28 and ends its second text at byte 47.
    for (size_t i = 0; i < windows.size(); ++i) r.text(8 + 20 * i, 10, windows[i].first).text(18 + 20 * i, 10, windows[i].second);
    return r;
}

// Writes seven consecutive floats from `at`: the divisor, then the factors for attack, defence,
// hit, dodge, crit and critResist. Both callers choose `at` so that the 28 bytes finish the
// record: 132 + 28 = 160 for the world boss and 126 + 28 = 154 for the summon boss.
RecordBytes rates(RecordBytes r, size_t at, float hpPerLevel) {
    return r.f32(at, hpPerLevel).f32(at + 4, 2.0f).f32(at + 8, 1.0f).f32(at + 12, 0.5f).f32(at + 16, 0.25f).f32(at + 20, 0.1f).f32(at + 24, 0.2f);
}

// Owns the scratch tables and doubles as the sign that loading has been done, so it must be reset
// before the tables can be loaded again.
std::unique_ptr<ScratchTables> g_dir;

void loadRaidBossTables() {
    // Makes a second call within the same suite do nothing instead of replacing the scratch
    // object.
    if (g_dir) return;
    g_dir = std::make_unique<ScratchTables>();
    auto& s = store();
    // Row 1 has a gold range for the activity formula and also serves as the main chest reward.
    // Row 2 has equal bounds, so its gold is 7 whichever bound is read.
    g_dir->load(s.m_RaidRewardSet, "RaidRewardSet", 56, {raidReward(1, 100, 300, 50, 20, 9), raidReward(2, 7, 7, 0, 3, 0)});
    // Rows 2 and 3 differ in id alone, so the search for key 22030 shows which of two matches is
    // returned.
    g_dir->load(s.m_RaidStarRewardSet, "RaidStarRewardSet", 32,
                {starGift(1, 1, 2, 3), starGift(2, 2, 2, 3), starGift(3, 2, 2, 3)});
    g_dir->load(s.m_RentRaidSet, "RentRaidSet", 8, {RecordBytes(8).i32(0, 5001).i32(4, 30)});
    // The fields at 54, 58 and 62 are not on 4-byte boundaries, so the record layout is packed. In
    // row 2 the bits of integer 3, read as a float, give about 4.2e-45, which becomes 0 when cut
    // to a whole number.
    g_dir->load(s.m_MultiRaidSet, "MultiRaidSet", 70,
                {RecordBytes(70).i32(0, 1).i32(54, 5001).f32(58, 3.0f).f32(62, 1.0f),
                 RecordBytes(70).i32(0, 2).i32(54, 5002).i32(58, 3).i32(62, 1)});  // integers where floats belong
    // The start text becomes seconds of the day: 20 x 3600 + 30 x 60 = 73800. With a divisor of
    // 1000, the 50000 used in the strength case gives a multiplier of 50, so the attack factor 2.0
    // becomes 100.
    g_dir->load(s.m_WorldBossSet, "WorldBossSet", 160,
                {rates(RecordBytes(160)
                           .i32(0, 1)
                           .text(4, 30, "Dragon")
                           .i32(34, 100)
                           .i32(38, 101)
                           .text(42, 10, "20:30:00")
                           .i32(52, 30)
                           .i32(108, 2),
                       132, 1000.0f)});
    // Row 5 has a price of 90 for 3 items at offsets 58 and 66, and the big offer's 10 at offset
    // 70. Its strength divisor is 0, for which the expected result is a default BossStrength and
    // not infinity. Row 6 has the price but sets no item count, so the cost must come out as 0
    // without dividing by it.
    g_dir->load(s.m_SummonBossSet, "SummonBossSet", 154,
                {rates(RecordBytes(154)
                           .i32(0, 5)
                           .text(4, 34, "Ogre")
                           .i32(38, 40)
                           .i32(54, 200)
                           .i32(58, 90)
                           .i32(62, 70010)
                           .i32(66, 3)
                           .i32(70, 10)
                           .i32(74, 5)
                           .i32(78, 4)
                           .i32(82, 2)
                           .i32(86, 77)
                           .i32(102, 70011)
                           .i32(110, 70012),
                       126, 0.0f),
                 RecordBytes(154).i32(0, 6).i32(58, 90)});
    // Row 6 has a window covering the day but a count of 0, so the count has to decide. Row 7 has
    // an unreadable start before a valid end; treating that start as midnight would wrongly open
    // it at 11:00. Row 8 claims 9 windows where four fit, and each of its windows lasts a single
    // second, so being open at 04:00:00 means the fourth was reached.
    g_dir->load(s.m_SummonBossTimeSet, "SummonBossTimeSet", 88,
                {summonTimes(5, 2, {{"08:00:00", "09:00:00"}, {"10:00:00", "12:30:00"}}),
                 summonTimes(6, 0, {{"00:00:00", "23:59:59"}}), summonTimes(7, 1, {{"xx", "12:00:00"}}),
                 summonTimes(8, 9, {{"01:00:00", "01:00:00"}, {"02:00:00", "02:00:00"}, {"03:00:00", "03:00:00"},
                                    {"04:00:00", "04:00:00"}})});
    // Floor 1 lists two swaps as from-to pairs after the count at offset 48, so 111002 becomes
    // 111502. Floor 2 has a pair but a count of 0, so 111001 stays as it is. Its reward flag is 0
    // as well, which makes the search for the next reward go from floor 1 to floor 3. Floors 3 and
    // 4 share scene 9003, and the lookup by scene must return the first.
    g_dir->load(s.m_ThousandTowerSet, "ThousandTowerSet", 76,
                {floor(1, 9001, 0).i32(28, 3).i32(32, 0).i32(36, 8).i32(40, 500).f32(44, 1.2f).i32(48, 2)
                     .i32(52, 111001).i32(56, 111501).i32(60, 111002).i32(64, 111502),
                 floor(2, 9002, 0).i32(48, 0).i32(52, 111001).i32(56, 111999),
                 floor(3, 9003, 1), floor(4, 9003, 1)});
    // Grade 1 is the one grade with a row; it adds 0.5 x 100 to a tower score. Grade 9 is used
    // where the time part should be missing.
    g_dir->load(s.m_ThousandTowerTimeSet, "ThousandTowerTimeSet", 8, {RecordBytes(8).i32(0, 1).f32(4, 0.5f)});
    // The id is also the first rank of its bracket and offset 4 holds the last, both included:
    // ranks 2 to 10 belong to id 2, and rank 50 still belongs to id 11.
    g_dir->load(s.m_ThousandTowerRankSet, "ThousandTowerRankSet", 12,
                {RecordBytes(12).i32(0, 1).i32(4, 1).i32(8, 501), RecordBytes(12).i32(0, 2).i32(4, 10).i32(8, 502),
                 RecordBytes(12).i32(0, 11).i32(4, 50).i32(8, 503)});
    // Row 1 stores three opponents but a count of 2, so 3003 must stay out of the random picks.
    // Row 3 stores an opponent with a count of 0, for which the expected pick is 0.
    g_dir->load(s.m_AnabasisPassSet, "AnabasisPassSet", 68,
                {RecordBytes(68).i32(0, 1).i32(4, -5).i32(16, 2).i32(20, 3001).i32(24, 3002).i32(28, 3003),
                 RecordBytes(68).i32(0, 2).i32(16, 1).i32(20, 3005), RecordBytes(68).i32(0, 3).i32(16, 0).i32(20, 3006)});
    // The key is kind x 1000 + level, here kind 3 at level 20. The three factors are exact in
    // binary, so they come back without rounding.
    g_dir->load(s.m_AnabasisDiffiSet, "AnabasisDiffiSet", 24,
                {RecordBytes(24).i32(0, 3020).f32(12, 1.5f).f32(16, 1.25f).f32(20, 1.125f)});
    // Both rows share id 1, so the level has to select between them; the upper level at offset 4
    // comes before the lower one at offset 8. Offsets 12 and 16 name rows of RaidRewardSet, and
    // offset 20 is extra gold. The bonus applies to the first reward and the extra gold, while the
    // second reward is added unscaled after the cut.
    g_dir->load(s.m_AnabasisRewardSet, "AnabasisRewardSet", 24,
                {RecordBytes(24).i32(0, 1).i32(4, 9).i32(8, 1).i32(12, 2),
                 RecordBytes(24).i32(0, 1).i32(4, 20).i32(8, 10).i32(12, 1).i32(16, 2).i32(20, 50)});
    // From here on the records matter for their ids alone. The ids run from 1 to 5 across five
    // tables, so keyOnlyTables can join them to 12345 and show which table failed.
    g_dir->load(s.m_RaidDifficultySet, "RaidDifficultySet", 8, {RecordBytes(8).i32(0, 1)});
    g_dir->load(s.m_BossDifficultySet, "BossDifficultySet", 8, {RecordBytes(8).i32(0, 2)});
    g_dir->load(s.m_BossRaidDifficultySet, "BossRaidDifficultySet", 16, {RecordBytes(16).i32(0, 3)});
    g_dir->load(s.m_BossRaidLevelSet, "BossRaidLevelSet", 16, {RecordBytes(16).i32(0, 4)});
    g_dir->load(s.m_SummonBossRewardSet, "SummonBossRewardSet", 32, {RecordBytes(32).i32(0, 5)});
}

class RaidBossTables : public ::testing::TestWithParam<FieldCase> {
protected:
    static void SetUpTestSuite() { loadRaidBossTables(); }
    // Clearing the pointer lets the next suite get past the early return in loadRaidBossTables and
    // load again.
    static void TearDownTestSuite() { g_dir.reset(); }
};

// The callers dereference the result or pass it on as the current floor, so the id should be one
// of the four floors loaded above.
const tagThousandTowerSet* towerFloor(int id) { return store().m_ThousandTowerSet.getDataById(id); }

// The three flags are the stars in order. For floor 1, stars one and three with grade 1 give 100 +
// 10 + 30 + 50 = 190.
std::string score(int floorId, bool s1, bool s2, bool s3, int grade) {
    const bool stars[3] = {s1, s2, s3};
    return str(fightNS::towerScore(*towerFloor(floorId), stars, store().m_ThousandTowerTimeSet, grade));
}

// Looks among the chest rows with id 1. The bonus is a share on top of the full reward, so the
// default 0.5 multiplies by 1.5.
std::string chest(int level, float bonus = 0.5f) {
    fightNS::AnabasisChest c;
    // The chest is read only after a successful lookup; a level outside both ranges, such as 25,
    // gives "none" instead of amounts.
    if (!fightNS::anabasisChestFor(store().m_AnabasisRewardSet, store().m_RaidRewardSet, 1, level, bonus, c)) return "none";
    return str(c.gold) + "," + str(c.huntingCoin);
}

// The strength cases use this for the expected value too, so both sides get the same float
// formatting and a difference in text means a difference in values.
std::string strength(const fightNS::BossStrength& b) {
    return str(b.attack) + "," + str(b.defence) + "," + str(b.hit) + "," + str(b.dodge) + "," + str(b.crit) + "," +
           str(b.critResist);
}

// The case's function is called here, after the suite has loaded its tables. The cases themselves
// are created at registration, when the store is not yet filled, so each store lookup has to stay
// inside a lambda.
TEST_P(RaidBossTables, ReadsWhatTheScreensRead) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(c.actual(), c.expected);
}

// Expected texts are built when the cases are created, so those that are computed use constants
// and formatters, not table rows.
INSTANTIATE_TEST_SUITE_P(
    Fields, RaidBossTables,
    ::testing::Values(
        FieldCase{"raidReward",
                  [] {
                      const tagRaidRewardSet* r = store().m_RaidRewardSet.getDataById(1);
                      return str(r->gold) + "-" + str(r->goldMax) + " exp" + str(r->exp) + " coin" + str(r->huntingCoin) +
                             " bundle" + str(r->rewardId);
                  },
                  "100-300 exp50 coin20 bundle9"},
        // 100 + (1 - cos(3.14 x share)) x 200 x 0.5, cut: cos(1.57) = 0.0008, cos(3.14) = -0.999999.
        FieldCase{"goldActivityNoDamage",
                  [] { return str(fightNS::goldActivityReward(*store().m_RaidRewardSet.getDataById(1), 0, 1000)); }, "100"},
        FieldCase{"goldActivityHalf",
                  [] { return str(fightNS::goldActivityReward(*store().m_RaidRewardSet.getDataById(1), 500, 1000)); }, "199"},
        FieldCase{"goldActivityCapped",
                  [] { return str(fightNS::goldActivityReward(*store().m_RaidRewardSet.getDataById(1), 5000, 1000)); }, "299"},
        FieldCase{"goldActivityNoHitPoints",
                  [] { return str(fightNS::goldActivityReward(*store().m_RaidRewardSet.getDataById(1), 5, 0)); }, "100"},
        // key 22030: chapter 2, difficulty 2, stars 3; the first of two equal rows wins.
        FieldCase{"starGiftFirstMatch", [] { return idOf(fightNS::raidStarRewardFor(store().m_RaidStarRewardSet, 22030)); }, "2"},
        FieldCase{"starGiftOtherDifficulty",
                  [] { return idOf(fightNS::raidStarRewardFor(store().m_RaidStarRewardSet, 21030)); }, "1"},
        FieldCase{"starGiftNone", [] { return idOf(fightNS::raidStarRewardFor(store().m_RaidStarRewardSet, 23030)); }, "null"},
        FieldCase{"starGiftFields",
                  [] {
                      const tagRaidStarRewardSet* g = store().m_RaidStarRewardSet.getDataById(1);
                      return str(g->amount1) + "," + str(g->amount2) + " " + str(g->itemId) + "x" + str(g->itemCount);
                  },
                  "5,-1 70001x2"},
        FieldCase{"rentedStage", [] { return str(store().m_RentRaidSet.getDataById(5001)->coinCost); }, "30"},
        FieldCase{"teamCopyFloatTimes",
                  [] { return str(fightNS::multiRaidDailyTimes(*store().m_MultiRaidSet.getDataById(1))); }, "3"},
        FieldCase{"teamCopyFloatReward",
                  [] { return str(fightNS::multiRaidRewardId(*store().m_MultiRaidSet.getDataById(1))); }, "1"},
        FieldCase{"teamCopyIntegerBitsReadAsFloat",
                  [] { return str(fightNS::multiRaidDailyTimes(*store().m_MultiRaidSet.getDataById(2))); }, "0"},
        FieldCase{"teamCopyMap", [] { return str(store().m_MultiRaidSet.getDataById(1)->mapId); }, "5001"},
        FieldCase{"worldBoss",
                  [] {
                      const tagWorldBossSet* b = store().m_WorldBossSet.getDataById(1);
                      // No time of day equals -1, so a start that is never filled in shows up in
                      // the compared text.
                      int start = -1;
                      fightNS::worldBossStartSeconds(*b, start);
                      return fightNS::recordText(b->name) + " " + str(b->waitSceneId) + "/" + str(b->bossSceneId) + " lv" +
                             str(b->level) + " award" + str(b->awardKind) + " start" + str(start);
                  },
                  "Dragon 100/101 lv30 award2 start73800"},
        // s = 50000 / 1000 = 50 times each factor.
        FieldCase{"worldBossStrength",
                  [] { return strength(fightNS::bossStrength(*store().m_WorldBossSet.getDataById(1), 50000)); },
                  strength({100.f, 50.f, 25.f, 12.5f, 5.f, 10.f})},
        FieldCase{"summonBossZeroDivisor",
                  [] { return strength(fightNS::bossStrength(*store().m_SummonBossSet.getDataById(5), 50000)); },
                  strength({})},
        FieldCase{"summonBoss",
                  [] {
                      const tagSummonBossSet* b = store().m_SummonBossSet.getDataById(5);
                      return fightNS::recordText(b->name) + " lv" + str(b->level) + " scene" + str(b->bossSceneId) + " item" +
                             str(b->callItemId) + " limits" + str(b->allCallLimit) + "/" + str(b->joinLimit) + "/" +
                             str(b->playerCallLimit) + " reward" + str(b->rewardId) + " icons" + str(b->iconItem2) + "," +
                             str(b->iconItem3);
                  },
                  "Ogre lv40 scene200 item70010 limits5/4/2 reward77 icons70011,70012"},
        // (3 - 1) x 90 / 3, 90 x 10 / 3 in integers.
        FieldCase{"summonMissingCost",
                  [] { return str(fightNS::summonMissingItemCost(*store().m_SummonBossSet.getDataById(5), 1)); }, "60"},
        FieldCase{"summonNothingMissing",
                  [] { return str(fightNS::summonMissingItemCost(*store().m_SummonBossSet.getDataById(5), 4)); }, "0"},
        FieldCase{"summonBigOffer", [] { return str(fightNS::summonBigCallPrice(*store().m_SummonBossSet.getDataById(5))); }, "300"},
        FieldCase{"summonWithoutItemCount",
                  [] { return str(fightNS::summonMissingItemCost(*store().m_SummonBossSet.getDataById(6), 0)); }, "0"},
        FieldCase{"towerFloorByScene", [] { return idOf(fightNS::towerFloorForScene(store().m_ThousandTowerSet, 9003)); }, "3"},
        FieldCase{"towerNoFloor", [] { return idOf(fightNS::towerFloorForScene(store().m_ThousandTowerSet, 1)); }, "null"},
        FieldCase{"towerNextReward",
                  [] { return idOf(fightNS::towerNextRewardFloor(store().m_ThousandTowerSet, towerFloor(1))); }, "3"},
        FieldCase{"towerNoRewardAfterLast",
                  [] { return idOf(fightNS::towerNextRewardFloor(store().m_ThousandTowerSet, towerFloor(4))); }, "null"},
        FieldCase{"towerSwap", [] { return str(fightNS::towerSwappedMonster(*towerFloor(1), 111002)); }, "111502"},
        FieldCase{"towerNotSwapped", [] { return str(fightNS::towerSwappedMonster(*towerFloor(1), 111003)); }, "111003"},
        FieldCase{"towerSwapCountZero", [] { return str(fightNS::towerSwappedMonster(*towerFloor(2), 111001)); }, "111001"},
        FieldCase{"towerScale", [] { return str(fightNS::towerMonsterScale(towerFloor(1))); }, str(1.2f)},
        FieldCase{"towerScaleWithoutRow", [] { return str(fightNS::towerMonsterScale(nullptr)); }, str(0.75f)},
        FieldCase{"towerRewards",
                  [] {
                      const tagThousandTowerSet* f = towerFloor(1);
                      return str(f->reward1) + "," + str(f->reward2) + "," + str(f->reward3) + " pass" + str(f->rapidPassGold);
                  },
                  "3,0,8 pass500"},
        // 100 + first star 10 + third star 30 + 0.5 x 100.
        FieldCase{"towerScoreWithTime", [] { return score(1, true, false, true, 1); }, "190"},
        FieldCase{"towerScoreWithoutTimeRow", [] { return score(1, true, false, true, 9); }, "140"},
        FieldCase{"towerScoreSecondStar", [] { return score(1, false, true, false, 9); }, "120"},
        FieldCase{"towerRankFirst", [] { return idOf(fightNS::towerRankBracket(store().m_ThousandTowerRankSet, 1)); }, "1"},
        FieldCase{"towerRankInside", [] { return idOf(fightNS::towerRankBracket(store().m_ThousandTowerRankSet, 7)); }, "2"},
        FieldCase{"towerRankLastOfBracket",
                  [] { return idOf(fightNS::towerRankBracket(store().m_ThousandTowerRankSet, 50)); }, "11"},
        FieldCase{"towerRankOutside", [] { return idOf(fightNS::towerRankBracket(store().m_ThousandTowerRankSet, 51)); }, "null"},
        // kind 3, level 22 - 5 = 17 is raised to 20.
        FieldCase{"difficultyKeyBelow20",
                  [] { return str(fightNS::anabasisDifficultyKey(3, 22, store().m_AnabasisPassSet.getDataById(1)->levelOffset)); },
                  "3020"},
        FieldCase{"difficultyKeyAbove20", [] { return str(fightNS::anabasisDifficultyKey(3, 30, -5)); }, "3025"},
        FieldCase{"difficultyKeyAt20", [] { return str(fightNS::anabasisDifficultyKey(1, 15, 5)); }, "1020"},
        FieldCase{"difficultyRow",
                  [] {
                      // Level 1 with offset 0 is raised to 20, so the key is 3020, the one row in
                      // this table.
                      const tagAnabasisDiffiSet* d = store().m_AnabasisDiffiSet.getDataById(fightNS::anabasisDifficultyKey(3, 1, 0));
                      return str(d->hpDegree) + "," + str(d->attackDegree) + "," + str(d->defenceDegree);
                  },
                  str(1.5f) + "," + str(1.25f) + "," + str(1.125f)},
        FieldCase{"passOpponents",
                  [] {
                      const tagAnabasisPassSet* p = store().m_AnabasisPassSet.getDataById(1);
                      return str(p->opponentCount) + ":" + str(p->opponents[0]) + "," + str(p->opponents[1]);
                  },
                  "2:3001,3002"},
        // trunc(1.5 x (50 + 100)) + 7 gold, trunc(1.5 x 20) + 3 coins.
        FieldCase{"randomOpponentAmongUsed",
                  [] {
                      // One draw could miss a wrong pick by luck. If all three stored opponents
                      // were equally likely, 50 draws would miss the third about twice in a
                      // billion runs.
                      for (int i = 0; i < 50; ++i) {
                          const int o = fightNS::anabasisRandomOpponent(*store().m_AnabasisPassSet.getDataById(1));
                          // Returning the unexpected opponent puts its number in the failure
                          // message.
                          if (o != 3001 && o != 3002) return str(o);
                      }
                      return std::string("ok");
                  },
                  "ok"},
        FieldCase{"randomOpponentSingle",
                  [] { return str(fightNS::anabasisRandomOpponent(*store().m_AnabasisPassSet.getDataById(2))); }, "3005"},
        FieldCase{"randomOpponentNone",
                  [] { return str(fightNS::anabasisRandomOpponent(*store().m_AnabasisPassSet.getDataById(3))); }, "0"},
        FieldCase{"chestWithBothRewards", [] { return chest(10); }, "232,33"},
        // trunc(1.5 x 7), trunc(1.5 x 3); rewardB 0 has no row and adds nothing.
        FieldCase{"chestWithoutRewardB", [] { return chest(5); }, "10,4"},
        // 1.7f x 150 = 255 and 1.7f x 20 = 34 in single precision (double: 254 and 33), plus rewardB's 7 and 3.
        FieldCase{"chestBonusInSinglePrecision", [] { return chest(10, 0.7f); }, "262,37"},
        FieldCase{"chestOutsideLevels", [] { return chest(25); }, "none"},
        FieldCase{"keyOnlyTables",
                  [] {
                      auto& s = store();
                      return idOf(s.m_RaidDifficultySet.getDataById(1)) + idOf(s.m_BossDifficultySet.getDataById(2)) +
                             idOf(s.m_BossRaidDifficultySet.getDataById(3)) + idOf(s.m_BossRaidLevelSet.getDataById(4)) +
                             idOf(s.m_SummonBossRewardSet.getDataById(5));
                  },
                  "12345"}),
    caseName);

// Summon windows, on the server's display time (UTC+8 wall clock) of a device in `zone`.
struct SummonCase {
    // Becomes part of the test's name, so it must be unique in this suite and use characters that
    // GoogleTest accepts.
    const char* name;
    // A POSIX zone string, in which the sign is reversed: "CST-8" is eight hours ahead of UTC.
    const char* zone;
    // Key of the row in SummonBossTimeSet, which sets both the windows and the count being tested.
    int boss;
    int hour, minute, second;  // device-local time the clock is set to
    bool open;
};

class SummonWindows : public ::testing::TestWithParam<SummonCase> {
protected:
    static void SetUpTestSuite() { loadRaidBossTables(); }
    static void TearDownTestSuite() { g_dir.reset(); }
};

// The device time is converted to the game's zone before it is compared. On a UTC device 02:30
// counts as 10:30 and falls in the second window, while 10:30 counts as 18:30 and falls in none.
TEST_P(SummonWindows, OpenFromStartToEndIncluded) {
    const SummonCase& c = GetParam();
    // The zone has to be set first, because the next line gives a time local to that zone. The
    // named object lives until the end of the test, past the check.
    PinnedClock clock(c.zone);
    // The windows hold times of day and no date, so one fixed day serves all the cases.
    PinnedClock::setLocal(2026, 12, 21, c.hour, c.minute, c.second);
    EXPECT_EQ(fightNS::summonWindowOpen(*store().m_SummonBossTimeSet.getDataById(c.boss)), c.open);
}

// The cases for row 5 sit on a window's edge or one second outside it, since both ends count as
// open: 12:30:00 is inside and 12:30:01 is not.
INSTANTIATE_TEST_SUITE_P(
    Times, SummonWindows,
    ::testing::Values(
        // A device at UTC+8 shows the display time unchanged.
        SummonCase{"beforeFirstWindow", "CST-8", 5, 7, 59, 59, false},
        SummonCase{"atFirstStart", "CST-8", 5, 8, 0, 0, true},
        SummonCase{"betweenWindows", "CST-8", 5, 9, 0, 1, false},
        SummonCase{"atSecondEnd", "CST-8", 5, 12, 30, 0, true},
        SummonCase{"afterSecondEnd", "CST-8", 5, 12, 30, 1, false},
        // A device at UTC: 02:30 there is 10:30 in the game's zone.
        SummonCase{"utcDeviceInsideWindow", "UTC", 5, 2, 30, 0, true},
        SummonCase{"utcDeviceLocalTimeNotUsed", "UTC", 5, 10, 30, 0, false},
        SummonCase{"countZeroNeverOpens", "CST-8", 6, 12, 0, 0, false},
        SummonCase{"malformedWindowSkipped", "CST-8", 7, 11, 0, 0, false},
        SummonCase{"countAboveRecordKeptInside", "CST-8", 8, 4, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
