/*
 * Checks that the stores of the GameConfigData singleton read record fields at their byte offsets
 * in the file format, and that the fightNS lookups built on those records choose the right row.
 * The shared fixture writes small tables to a scratch directory and loads them into the singleton
 * once per test suite. Parameterized suites then compare rendered fields, experience spans and
 * next skill ranks with expected values, while plain tests cover thresholds and unlock rules. Many
 * expected values come straight from the rows in writeRoleSkillTables, so a change to a row there
 * can break tests far below it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "inc/GameConfigData.h"
#include "inc/tables/ItemEquipRecords.h"
#include "inc/tables/RoleSkillRecords.h"
#include "framework/inc/tables/RecordFixture.h"

using namespace records_test;

namespace {

fightNS::GameConfigData& cfg() { return *fightNS::GameConfigData::getInstance(); }

// Rows at the byte offsets of the file format.
void writeRoleSkillTables(const FixtureDir& dir) {
    // The second column is the experience at which a level starts: 0, 100 and 300. Row 4 is
    // absent, and the ExpBar case for level 3 depends on that.
    dir.write("ExpSet", 16, {RawRecord(16).i32(0, 1).i32(4, 0).i32(8, 50),
                             RawRecord(16).i32(0, 2).i32(4, 100).i32(8, 55),
                             RawRecord(16).i32(0, 3).i32(4, 300).i32(8, 60)});
    // Offset 0 numbers the rows 1 to 3, while offset 4 holds 7, 7 and 9. The repeated 7 lets
    // RoleAttrKeyedByOffset4 see that the store is keyed by the second column and keeps both rows
    // under one key.
    dir.write("RoleAttrSet", 20, {RawRecord(20).i32(0, 1).i32(4, 7), RawRecord(20).i32(0, 2).i32(4, 7),
                                  RawRecord(20).i32(0, 3).i32(4, 9)});
    // The icon fills its 20 bytes: no terminator inside the field.
    dir.write("AvatarResSet", 144,
              {RawRecord(144).i32(0, 1001).text(4, 120, "hero_warrior").text(124, 20, "head_icon_1001_abcde")});
    // Sets the columns the rank lookup depends on: id, class at 466, rank at 470 and the hidden
    // flag at 680. Offsets such as 466 are not multiples of four, so the fields are packed, not
    // aligned. The return type is deduced as a RawRecord value, so the reference returned by the
    // chain is copied before the temporary is destroyed.
    auto skill = [](int id, int cls, int rank, int hidden) {
        return RawRecord(684).i32(0, id).i32(466, cls).i32(470, rank).i32(680, hidden);
    };
    // Skill 2000 carries the fields that most Skill cases read; the other rows serve the rank
    // lookup. Rows 3001 and 1 share class 1 and rank 1 with 2001, so class and rank alone would
    // leave three candidates for the rank after 2000. Rows 2003 and 2004 are next ranks that are
    // hidden.
    dir.write("SkillSet", 684,
              {skill(2000, 1, 0, 0)
                   .text(4, 150, "Whirl")
                   .i32(154, 3)
                   .i32(158, 2)
                   .i32(162, 10)
                   .text(166, 150, "Spins once")
                   .text(316, 150, "Spins twice")
                   .i32(474, 1)
                   .i32(478, 150)
                   .i32(482, 4)
                   .i32(486, 25)
                   .i32(494, 800)
                   .text(498, 150, "skill_whirl")
                   .i32(648, 20)
                   .i32(652, 31),
               skill(3001, 1, 1, 0), skill(2002, 2, 0, 0), skill(2001, 1, 1, 0), skill(2003, 1, 2, 1),
               skill(2004, 2, 1, 1), skill(1, 1, 1, 0)});
    dir.write("BuffIconSet", 36, {RawRecord(36).i32(0, 5).text(4, 32, "buff_5")});
    // Neighbouring numbers differ, so two swapped columns show up in the joined text of
    // MonsterStats. Offset 140 is a float: reading its bits as an integer would not give the text
    // of 1.25.
    dir.write("MonsterSet", 288, {RawRecord(288)
                                      .i32(0, 111001)
                                      .text(4, 100, "Slime")
                                      .i32(104, 1001)
                                      .i32(108, 1200)
                                      .i32(112, 80)
                                      .i32(116, 30)
                                      .i32(120, 5)
                                      .i32(124, 6)
                                      .i32(128, 90)
                                      .i32(132, 7)
                                      .i32(136, 12)
                                      .f32(140, 1.25f)
                                      .i32(144, 3)
                                      .i32(148, 4)
                                      .i32(152, 77)
                                      .text(156, 120, "slime_ai")
                                      .i32(276, 2)
                                      .i32(280, 9)
                                      .i32(284, 3)});
    // The lists are fixed arrays of which a count says how much is used: unlock pairs (1, 20) and
    // (4, 105) from 296, two icon ids from 324 and two mount groups from 368. The mount group
    // array ends at 408, so it holds (408 - 368) / 4 = 10 values. Row 102 has no unlock pairs and
    // stores a time limit of 60 at 216, for which stageTimeLimit must still answer 0.
    dir.write("MapSet", 412, {RawRecord(412)
                                  .i32(0, 101)
                                  .i32(4, 1)
                                  .i32(8, 2)
                                  .i32(12, 3)
                                  .text(16, 40, "Forest")
                                  .text(56, 100, "Green and dark")
                                  .text(156, 20, "stage_forest")
                                  .i32(176, 41)
                                  .i32(180, 100)
                                  .i32(184, 200)
                                  .i32(188, 300)
                                  .i32(192, 400)
                                  .text(196, 20, "scene_forest")
                                  .i32(216, 120)
                                  .i32(220, 640)
                                  .i32(224, 320)
                                  .i32(228, 700)
                                  .i32(232, 330)
                                  .text(236, 20, "forest")
                                  .i32(256, 6)
                                  .i32(260, 5000)
                                  .i32(272, 3)
                                  .i32(288, 2)
                                  .i32(296, 1)
                                  .i32(300, 20)
                                  .i32(304, 4)
                                  .i32(308, 105)
                                  .i32(312, 7)
                                  .i32(316, 111001)
                                  .i32(320, 2)
                                  .i32(324, 111001)
                                  .i32(328, 111002)
                                  .i32(364, 2)
                                  .i32(368, 11)
                                  .i32(372, 12)
                                  .i32(408, 5),
                              RawRecord(412).i32(0, 102).i32(4, 5).i32(216, 60).i32(364, 40)});
    dir.write("HateSet", 8, {RawRecord(8).i32(0, 100).i32(4, 5), RawRecord(8).i32(0, 300).i32(4, 3),
                             RawRecord(8).i32(0, 600).i32(4, 1)});
    dir.write("FightNumLevel", 32, {RawRecord(32).i32(0, 1).i32(4, 999).i32(8, 0).text(12, 20, "fight_grade1"),
                                    RawRecord(32).i32(0, 2).i32(4, 1999).i32(8, 1000).text(12, 20, "fight_grade2")});
    dir.write("FightNumUp", 48, {RawRecord(48).i32(0, 1)});
    // Entries start at 116 and are 204 bytes apart, each with a name of 50 bytes at +4 and a text
    // of 150 bytes at +54. The second name therefore sits at 116 + 204 + 4 = 324. The record has
    // room for (1136 - 116) / 204 = 5 entries, of which the count at 112 uses two.
    dir.write("IwillBeStrongUiSet", 1136, {RawRecord(1136)
                                               .i32(0, 1)
                                               .text(4, 50, "Grow")
                                               .i32(54, 1)
                                               .text(58, 50, "Ways to grow")
                                               .i32(108, 12)
                                               .i32(112, 2)
                                               .text(116 + 4, 50, "Forge")
                                               .text(116 + 54, 150, "Strengthen your gear")
                                               .text(116 + 204 + 4, 50, "Gems")
                                               .text(116 + 204 + 54, 150, "Set gems")});
    dir.write("GetEquipWay", 116,
              {RawRecord(116).i32(0, 10001).i32(4, 55).i32(48, 2).i32(52, 101).i32(56, 102)});
    // Reward slots begin at 20 and are 16 bytes apart, with the item id first and the amount after
    // it. Row 500 counts three slots at offset 8, but slot 1 at 36 stays zero, and its show count
    // at 12 is 2. Row 501 sets the flag at 4 that turns on filtering by job.
    dir.write("CommonRewardSet", 660,
              {RawRecord(660)
                   .i32(0, 500)
                   .i32(8, 3)
                   .i32(12, 2)
                   .i32(20, 70001)
                   .i32(24, 5)
                   .i32(52, 10001)
                   .i32(56, 1),
               RawRecord(660)
                   .i32(0, 501)
                   .i32(4, 1)
                   .i32(8, 3)
                   .i32(12, 3)
                   .i32(20, 70101)
                   .i32(24, 1)
                   .i32(36, 70102)
                   .i32(40, 2)
                   .i32(52, 70103)
                   .i32(56, 3)});
    // Sets what the job filter looks at: the use rule at 208 and its parameter at 216. With rule 3
    // the parameter is the job, so 70101 belongs to job 1 and 70102 to job 2. Item 70103 has rule
    // 0 and is left out of a filtered reward.
    auto item = [](int id, int useRule, int param) {
        return RawRecord(660).i32(0, id).i32(208, useRule).i32(216, param);
    };
    dir.write("ItemAttrSet", 660, {item(70101, 3, 1), item(70102, 3, 2), item(70103, 0, 0)});
}

// GoogleTest runs the static set-up once per test suite, so RoleSkillFields, ExpBar, SkillNextRank
// and the plain tests of this fixture each write and load the tables anew, into the same
// singleton. The exact row counts expected below therefore rely on a reload replacing the earlier
// rows.
class RoleSkillTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to exist before the first load: the loaders get the relative name from tableName(),
        // which is found through the search path that FixtureDir adds.
        dir_ = std::make_unique<FixtureDir>();
        writeRoleSkillTables(*dir_);
        auto& c = cfg();
        const struct {
            const char* table;
            std::function<int()> load;
        } loads[] = {
            {"ExpSet", [&] { return c.m_ExpSet.loadData(FixtureDir::tableName("ExpSet").c_str()); }},
            {"RoleAttrSet", [&] { return c.m_RoleAttrSet.loadData(FixtureDir::tableName("RoleAttrSet").c_str()); }},
            {"AvatarResSet", [&] { return c.m_AvatarResSet.loadData(FixtureDir::tableName("AvatarResSet").c_str()); }},
            {"SkillSet", [&] { return c.m_SkillSet.loadData(FixtureDir::tableName("SkillSet").c_str()); }},
            {"BuffIconSet", [&] { return c.m_BuffIconSet.loadData(FixtureDir::tableName("BuffIconSet").c_str()); }},
            {"MonsterSet", [&] { return c.m_MonsterSet.loadData(FixtureDir::tableName("MonsterSet").c_str()); }},
            {"MapSet", [&] { return c.m_MapSet.loadData(FixtureDir::tableName("MapSet").c_str()); }},
            {"HateSet", [&] { return c.m_HateSet.loadData(FixtureDir::tableName("HateSet").c_str()); }},
            {"FightNumLevel", [&] { return c.m_FightNumLevel.loadData(FixtureDir::tableName("FightNumLevel").c_str()); }},
            {"FightNumUp", [&] { return c.m_FightNumUp.loadData(FixtureDir::tableName("FightNumUp").c_str()); }},
            {"IwillBeStrongUiSet",
             [&] { return c.m_IwillBeStrongUiSet.loadData(FixtureDir::tableName("IwillBeStrongUiSet").c_str()); }},
            {"GetEquipWay", [&] { return c.m_GetEquipWay.loadData(FixtureDir::tableName("GetEquipWay").c_str()); }},
            {"CommonRewardSet",
             [&] { return c.m_CommonRewardSet.loadData(FixtureDir::tableName("CommonRewardSet").c_str()); }},
            {"ItemAttrSet", [&] { return c.m_ItemAttrSet.loadData(FixtureDir::tableName("ItemAttrSet").c_str()); }},
        };
        // Zero is the success result of a load. ASSERT leaves the function at the first other
        // result and names that table, so the tables after it are not loaded in this run.
        for (const auto& l : loads) ASSERT_EQ(l.load(), 0) << l.table;
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static std::unique_ptr<FixtureDir> dir_;
};
std::unique_ptr<FixtureDir> RoleSkillTables::dir_;

class RoleSkillFields : public RoleSkillTables, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(RoleSkillFields, ReadBackThroughTheStore) {
    // The cases are built when the tests are registered, before SetUpTestSuite has loaded
    // anything. FieldCase therefore holds a function: the store is read here, inside the running
    // test, while a plain value in the list would have been read too early.
    EXPECT_EQ(GetParam().actual(), GetParam().expected);
}

// Dereferences the lookup without a check, so the id has to be one of the rows written above.
// monster() and forest() rely on rows 111001 and 101 in the same way.
const tagSkillSet& skill(int id) { return *cfg().m_SkillSet.getDataById(id); }
const tagMonsterSet& monster() { return *cfg().m_MonsterSet.getDataById(111001); }
const tagMapSet& forest() { return *cfg().m_MapSet.getDataById(101); }

// Renders the picked entries as id, x and amount, joined with commas in the order rewardEntriesFor
// returns them. Row 500 gives "70001x5,10001x1" for the full walk, but "70001x5" for the preview,
// whose two slots are the filled slot 0 and the empty slot 1.
std::string rewardIds(int id, int job, bool preview) {
    std::string out;
    for (const tagCommonRewardEntry* e :
         fightNS::rewardEntriesFor(*cfg().m_CommonRewardSet.getDataById(id), cfg().m_ItemAttrSet, job, preview))
        out += (out.empty() ? "" : ",") + std::to_string(e->itemId) + "x" + std::to_string(e->amount);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RoleSkillFields,
    ::testing::Values(
        FieldCase{"ExpLevel2", [] { return str(cfg().m_ExpSet.getDataById(2)->exp); }, "100"},
        FieldCase{"ExpStaminaLevel3", [] { return str(cfg().m_ExpSet.getDataById(3)->maxStamina); }, "60"},
        FieldCase{"RoleAttrKeyedByOffset4",
                  [] {
                      // getMap() gives the index itself, so count() tells how many rows share a
                      // key: two for 7, one for 9 and none for 1, which is only a row number.
                      const auto& index = cfg().m_RoleAttrSet.getMap();
                      return str(index.count(7)) + "," + str(index.count(9)) + "," + str(index.count(1));
                  },
                  "2,1,0"},
        FieldCase{"AvatarModel", [] { return fightNS::recordText(cfg().m_AvatarResSet.getDataById(1001)->model); },
                  "hero_warrior"},
        FieldCase{"AvatarIconFillsField",
                  [] { return fightNS::recordText(cfg().m_AvatarResSet.getDataById(1001)->icon); },
                  "head_icon_1001_abcde"},
        FieldCase{"SkillName", [] { return fightNS::recordText(skill(2000).name); }, "Whirl"},
        FieldCase{"SkillBindSlotJobLevel",
                  [] { return str(skill(2000).bindSlot) + "/" + str(skill(2000).iJob) + "/" + str(skill(2000).needLevel); },
                  "3/2/10"},
        FieldCase{"SkillDescs",
                  [] { return fightNS::recordText(skill(2000).desc) + "|" + fightNS::recordText(skill(2000).nextDesc); },
                  "Spins once|Spins twice"},
        FieldCase{"SkillDamage",
                  [] {
                      const tagSkillSet& s = skill(2000);
                      // The order here is not the file order: the range of 20 is stored at 648,
                      // well after the percentage at 478, the hit limit at 482 and the flat part
                      // at 486.
                      return str(s.damagePercent) + "/" + str(s.damageRange) + "/" + str(s.damageFlat) + "/" +
                             str(s.maxHits);
                  },
                  "150/20/25/4"},
        FieldCase{"SkillCostIconBind",
                  [] {
                      const tagSkillSet& s = skill(2000);
                      return str(s.upgradeCost) + "/" + fightNS::recordText(s.icon) + "/" + str(s.bindValue) + "/" +
                             str(s.bindable);
                  },
                  "800/skill_whirl/31/1"},
        FieldCase{"SkillHidden", [] { return str(skill(2003).hidden); }, "1"},
        FieldCase{"BuffIcon", [] { return fightNS::recordText(cfg().m_BuffIconSet.getDataById(5)->icon); }, "buff_5"},
        FieldCase{"MonsterName", [] { return fightNS::recordText(monster().name); }, "Slime"},
        FieldCase{"MonsterStats",
                  [] {
                      const tagMonsterSet& m = monster();
                      return str(m.avatarId) + "/" + str(m.hp) + "/" + str(m.attack) + "/" + str(m.defence) + "/" +
                             str(m.crit) + "/" + str(m.critResist) + "/" + str(m.hit) + "/" + str(m.dodge) + "/" +
                             str(m.level);
                  },
                  "1001/1200/80/30/5/6/90/7/12"},
        FieldCase{"MonsterScaleIsFloat", [] { return str(monster().modelScale); }, str(1.25f)},
        FieldCase{"MonsterAi",
                  [] {
                      const tagMonsterSet& m = monster();
                      return str(m.damageReduce) + "/" + str(m.damageAdd) + "/" + str(m.aiParam) + "/" +
                             fightNS::recordText(m.aiName) + "/" + str(m.kind) + "/" + str(m.talkId) + "/" +
                             str(m.hpBars);
                  },
                  "3/4/77/slime_ai/2/9/3"},
        FieldCase{"MapNameAndTexts",
                  [] {
                      const tagMapSet& m = forest();
                      return fightNS::recordText(m.name) + "|" + fightNS::recordText(m.desc) + "|" +
                             fightNS::recordText(m.icon) + "|" + fightNS::recordText(m.sceneName) + "|" +
                             fightNS::recordText(m.mapFolder);
                  },
                  "Forest|Green and dark|stage_forest|scene_forest|forest"},
        FieldCase{"MapNumbers",
                  [] {
                      const tagMapSet& m = forest();
                      return str(m.type) + "/" + str(m.chapter) + "/" + str(m.cityId) + "/" + str(m.bgmId) + "/" +
                             str(m.stamina) + "/" + str(m.recommendPower) + "/" + str(m.dailyLimit) + "/" +
                             str(m.raidRewardId) + "/" + str(m.bossId) + "/" + str(m.maxOthers);
                  },
                  "1/2/3/41/6/5000/3/7/111001/5"},
        FieldCase{"MapSpawnAndWalkPoints",
                  [] {
                      const tagMapSet& m = forest();
                      return str(m.spawn[0]) + "," + str(m.spawn[1]) + "," + str(m.spawn[2]) + "," + str(m.spawn[3]) +
                             "|" + str(m.walkPoint[0]) + "," + str(m.walkPoint[1]) + "|" + str(m.walkPoint2[0]) +
                             "," + str(m.walkPoint2[1]);
                  },
                  "100,200,300,400|640,320|700,330"},
        FieldCase{"MapUnlockPairs",
                  [] {
                      const tagMapSet& m = forest();
                      // Type 1 is the role level condition and type 4 the main quest condition, so
                      // the two pairs mean level 20 and quest 105. firstUnlockLevel answers with
                      // the 20 of the first pair.
                      return str(m.unlockCount) + ":" + str(m.unlock[0].type) + "," + str(m.unlock[0].value) + ";" +
                             str(m.unlock[1].type) + "," + str(m.unlock[1].value);
                  },
                  "2:1,20;4,105"},
        FieldCase{"MapIconsAndGroups",
                  [] {
                      const tagMapSet& m = forest();
                      return str(m.iconCount) + ":" + str(m.iconIds[0]) + "," + str(m.iconIds[1]) + "|" +
                             str(m.iMountGroupNum) + ":" + str(m.mountGroups[0]) + "," + str(m.mountGroups[1]);
                  },
                  "2:111001,111002|2:11,12"},
        FieldCase{"FirstLevelCondition", [] { return str(fightNS::firstUnlockLevel(forest())); }, "20"},
        FieldCase{"NoLevelConditionWithoutUsedEntries",
                  [] { return str(fightNS::firstUnlockLevel(*cfg().m_MapSet.getDataById(102))); }, "0"},
        FieldCase{"MapsOfType",
                  [] {
                      std::string out;
                      // Each digit is the number of maps of one type: map 101 for type 1, map 102
                      // for type 5 and none for type 2.
                      for (int type : {1, 5, 2}) out += str(fightNS::mapsOfType(cfg().m_MapSet, type).size());
                      return out;
                  },
                  "110"},
        FieldCase{"StageTimeLimit", [] { return str(fightNS::stageTimeLimit(forest())); }, "120"},
        FieldCase{"BossRaidHasNoTimeLimit",
                  [] { return str(fightNS::stageTimeLimit(*cfg().m_MapSet.getDataById(102))); }, "0"},
        FieldCase{"FightGradeImage",
                  [] { return fightNS::recordText(cfg().m_FightNumLevel.getDataById(2)->image); }, "fight_grade2"},
        FieldCase{"FightNumUpHeld", [] { return str(cfg().m_FightNumUp.getCount()); }, "1"},
        FieldCase{"StrongPage",
                  [] {
                      const tagIwillBeStrongSet& p = *cfg().m_IwillBeStrongUiSet.getDataById(1);
                      return fightNS::recordText(p.title) + "|" + str(p.iconFlag) + "|" +
                             fightNS::recordText(p.subtitle) + "|" + str(p.uiId) + "|" + str(p.entryCount);
                  },
                  "Grow|1|Ways to grow|12|2"},
        FieldCase{"StrongEntries",
                  [] {
                      const tagIwillBeStrongSet& p = *cfg().m_IwillBeStrongUiSet.getDataById(1);
                      return fightNS::recordText(p.entries[0].name) + ":" + fightNS::recordText(p.entries[0].text) +
                             "|" + fightNS::recordText(p.entries[1].name) + ":" + fightNS::recordText(p.entries[1].text);
                  },
                  "Forge:Strengthen your gear|Gems:Set gems"},
        FieldCase{"EquipWay",
                  [] {
                      const tagGetEquipWay& w = *cfg().m_GetEquipWay.getDataById(10001);
                      return str(w.textId) + "/" + str(w.stageCount) + ":" + str(w.stages[0]) + "," + str(w.stages[1]);
                  },
                  "55/2:101,102"},
        FieldCase{"RewardWalkSkipsEmptySlots", [] { return rewardIds(500, 1, false); }, "70001x5,10001x1"},
        FieldCase{"RewardPreviewShowsShowCount", [] { return rewardIds(500, 1, true); }, "70001x5"},
        FieldCase{"RewardJobFilteredKeepsOwnJob", [] { return rewardIds(501, 2, false); }, "70102x2"}),
    caseName);

// Experience bar spans by level.
struct ExpBarCase {
    const char* name;
    int level;
    bool found;
    int begin, end;
    bool full;
};
// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a failing case would show the struct as raw bytes.
void PrintTo(const ExpBarCase& c, std::ostream* os) { *os << c.name; }

class ExpBar : public RoleSkillTables, public ::testing::WithParamInterface<ExpBarCase> {};

// The span begins at the threshold of the level's own row and ends at that of the next row, so
// level 2 runs from 100 to 300. Level 3 has a row but no successor and reports false. Level 100
// has no row at all and still reports a full bar, so the top level cannot depend on finding rows.
TEST_P(ExpBar, SpansFromThisLevelToTheNext) {
    const ExpBarCase& c = GetParam();
    fightNS::ExpBarSpan span;
    // A false result that was expected passes this check, so the zero span left by a failed lookup
    // is compared as well.
    ASSERT_EQ(fightNS::expBarSpan(cfg().m_ExpSet, c.level, span), c.found);
    EXPECT_EQ(span.begin, c.begin);
    EXPECT_EQ(span.end, c.end);
    EXPECT_EQ(span.full, c.full);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Levels, ExpBar,
                         ::testing::Values(ExpBarCase{"levelOneFromZero", 1, true, 0, 100, false},
                                           ExpBarCase{"levelTwo", 2, true, 100, 300, false},
                                           ExpBarCase{"nextRowMissing", 3, false, 0, 0, false},
                                           ExpBarCase{"topLevelFullWithoutRows", 100, true, 0, 0, true},
                                           ExpBarCase{"levelZero", 0, false, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NextRankCase {
    const char* name;
    int skillId;
    int nextId;  // 0 = none
};
void PrintTo(const NextRankCase& c, std::ostream* os) { *os << c.name; }

class SkillNextRank : public RoleSkillTables, public ::testing::WithParamInterface<NextRankCase> {};

// From 2000, class 1 and rank 0, the answer is 2001 with rank 1. From 2001 the rank 2 row 2003 is
// hidden, and from 2002 the class 2 row 2004 is hidden, so both have no next rank. Skill 3001 has
// rank 1 already, and the one rank 2 row of its class, 2003, is hidden and of another family.
TEST_P(SkillNextRank, SameFamilyAndClassOneRankHigher) {
    const tagSkillSet* next = fightNS::findNextSkillRank(cfg().m_SkillSet, skill(GetParam().skillId));
    EXPECT_EQ(next ? next->id : 0, GetParam().nextId);
}

INSTANTIATE_TEST_SUITE_P(Family, SkillNextRank,
                         ::testing::Values(NextRankCase{"baseToFirstRankNotOtherFamily", 2000, 2001},
                                           NextRankCase{"hiddenRankLeftOut", 2001, 0},
                                           NextRankCase{"otherClassHiddenOnly", 2002, 0},
                                           NextRankCase{"idOneNeverTaken", 3001, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row applies while the distance is strictly below its first column. Distance 99 is below 100
// and gives 5, 100 moves on to the row for 300 and gives 3, and 600 is below no row and gives 0. A
// negative distance falls under the first row.
TEST_F(RoleSkillTables, HateValueIsFirstRowAboveTheDistance) {
    const struct {
        int distance, value;
    } cases[] = {{50, 5}, {99, 5}, {100, 3}, {599, 1}, {600, 0}, {-10, 5}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::hateValueForDistance(cfg().m_HateSet, c.distance), c.value) << c.distance;
}

// Offsets 8 and 4 of a row are the lower and upper end of its range: 0 to 999, then 1000 to 1999.
// A capacity outside them takes the last row at both ends, so 5000 and also -1 give grade 2. A
// table without rows yields null.
TEST_F(RoleSkillTables, CapacityGradeFallsBackToTheLastRow) {
    const struct {
        int capacity, grade;
    } cases[] = {{0, 1}, {999, 1}, {1000, 2}, {1999, 2}, {5000, 2}, {-1, 2}};
    for (const auto& c : cases) {
        const tagFightNumLevel* row = fightNS::fightNumGradeFor(cfg().m_FightNumLevel, c.capacity);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.grade) << c.capacity;
    }
    ResMapTempete<tagFightNumLevel> empty;
    EXPECT_EQ(fightNS::fightNumGradeFor(empty, 1000), nullptr);
}

// Kinds 1 to 5 are raised by 3, so 1 becomes 4 and 5 becomes 8. The values outside that range, 9,
// 0 and -1, take 4, the same result as kind 1.
TEST(MonsterKind, MapsOneToFiveOntoEntityKindsFourToEight) {
    const int kinds[][2] = {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {9, 4}, {0, 4}, {-1, 4}};
    for (const auto& k : kinds) EXPECT_EQ(fightNS::monsterEntityKind(k[0]), k[1]) << k[0];
}

// Map 101 asks for level 20 at index 0 and main quest 105 at index 1. Level 25 without the quest
// fails at 1, and level 19 fails at 0 although the quest is done. Level 20 with the quest gives
// -1, so the level bound is inclusive and -1 means that no condition fails.
TEST_F(RoleSkillTables, FirstFailingUnlockNamesTheConditionIndex) {
    const struct {
        const char* name;
        int level;
        bool quest105;
        int failing;
    } cases[] = {{"questMissing", 25, false, 1}, {"levelTooLow", 19, true, 0}, {"bothHold", 20, true, -1}};
    for (const auto& c : cases) {
        fightNS::UnlockFacts facts;
        facts.roleLevel = c.level;
        // Answering true for 105 alone also checks that the value of the condition is what gets
        // passed as the quest id.
        facts.mainQuestFinished = [&](int quest) { return quest == 105 && c.quest105; };
        EXPECT_EQ(fightNS::firstFailingUnlock(forest(), facts), c.failing) << c.name;
    }
}

// A condition is a pair of type and value. Type 2 holds from the given VIP level upwards, so level
// 3 meets 3 but not 4. Type 3 asks stageCleared, and type 4 asks mainQuestFinished, which is left
// unset here. Types 0 and 7 have no rule and hold whatever their value, so an unknown type does
// not keep anything locked.
TEST(UnlockCond, VipStageAndUnknownTypes) {
    fightNS::UnlockFacts facts;
    facts.vipLevel = 3;
    facts.stageCleared = [](int stage) { return stage == 101; };
    EXPECT_TRUE(fightNS::unlockCondHolds({2, 3}, facts));
    EXPECT_FALSE(fightNS::unlockCondHolds({2, 4}, facts));
    EXPECT_TRUE(fightNS::unlockCondHolds({3, 101}, facts));
    EXPECT_FALSE(fightNS::unlockCondHolds({3, 102}, facts));
    EXPECT_FALSE(fightNS::unlockCondHolds({4, 1}, facts));  // no quest facts: not finished
    EXPECT_TRUE(fightNS::unlockCondHolds({0, 99}, facts));
    EXPECT_TRUE(fightNS::unlockCondHolds({7, 99}, facts));
}

// Valid indexes run from 0 to one below the record's count. Map 101 uses two groups, so index 1
// gives 12, while 2 and -1 return false even though the array has slots after the second.
TEST_F(RoleSkillTables, MountGroupIndexOutsideTheUsedEntriesCreatesNothing) {
    int group = -1;
    EXPECT_TRUE(fightNS::mapMountGroupAt(forest(), 1, group));
    EXPECT_EQ(group, 12);
    EXPECT_FALSE(fightNS::mapMountGroupAt(forest(), 2, group));
    EXPECT_FALSE(fightNS::mapMountGroupAt(forest(), -1, group));
    // A count beyond the array (damaged row 102 says 40) stays inside the ten entries.
    EXPECT_FALSE(fightNS::mapMountGroupAt(*cfg().m_MapSet.getDataById(102), 10, group));
}

// The special ids are the run 83300 to 83303 and the single id 87300. The second list tries the
// direct neighbours 83299, 83304 and 87299, and the item id 70001 from the reward table.
TEST(SpecialReward, IdsHandledApartFromItems) {
    for (int id : {83300, 83301, 83302, 83303, 87300}) EXPECT_TRUE(fightNS::isSpecialRewardId(id)) << id;
    for (int id : {83299, 83304, 87299, 70001}) EXPECT_FALSE(fightNS::isSpecialRewardId(id)) << id;
}

}  // namespace
