/*
 * Writes pet tables as raw records, loads them into the shared store and checks each value as
 * text. The PetTables fixture loads everything once before its first case, and the parameter cases
 * then read rows by id, or by id and level for upgrades, partly through helper functions that
 * count items or levels. The cases only read the store, so their order does not matter. An
 * expected text depends on the byte offsets in the set-up, and the two must be changed together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GroupTablesFixture.h"
#include "inc/tables/PetRecords.h"

using namespace group_tables;

namespace {

// Starts an upgrade row with its id, level and two attributes at byte offsets 0, 54, 58 and 62.
// The item count, the item pair and the gold are chained on by the caller where a case reads them.
RecordBytes upgrade(int id, int level, int attr1, int attr2) {
    return RecordBytes(98).i32(0, id).i32(54, level).i32(58, attr1).i32(62, attr2);
}

class PetTables : public ::testing::TestWithParam<FieldCase> {
protected:
    // PetTables is itself the parameter fixture, so a single suite uses it and this runs once.
    // dir_ has to exist before the first load, since each load goes through it.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<ScratchTables>();
        auto& s = store();
        // Lists are stored as a count followed by pairs of four-byte numbers: the 2 at offset 270
        // with item and amount from 274, and the 2 at 302 with type and value from 306. The last
        // field is negative, so reading it as unsigned would break the "entity" case.
        dir_->load(s.m_PetSet, "PetSet", 338,
                   {RecordBytes(338)
                        .i32(0, 301)
                        .text(4, 54, "Fox")
                        .i32(58, 3)
                        .i32(62, 2)
                        .text(66, 150, "A quick fox")
                        .text(216, 54, "fox.png")
                        .i32(270, 2)
                        .i32(274, 105001)
                        .i32(278, 3)
                        .i32(282, 105002)
                        .i32(286, 1)
                        .i32(298, 5000)
                        .i32(302, 2)
                        .i32(306, 2)
                        .i32(310, 40)
                        .i32(314, 3)
                        .i32(318, 25)
                        .i32(326, 111500)
                        .i32(330, 9)
                        .i32(334, -12)});
        // Pet 301 has three rows with levels that are not 1, 2, 3: its highest level is 3 all the same.
        dir_->load(s.m_PetUpgradeSet, "PetUpgradeSet", 98,
                   {upgrade(301, 5, 10, 20).i32(66, 1).i32(70, 109900).i32(74, 4).i32(94, 700), upgrade(302, 1, 1, 1),
                    upgrade(301, 7, 15, 30), upgrade(301, 9, 21, 42)});
        dir_->load(s.m_PetTypeSet, "PetTypeSet", 64, {RecordBytes(64).i32(0, 1).text(4, 30, "Beasts").text(34, 30, "tab_beast.png")});
        dir_->load(s.m_PetAttackTypeSet, "PetAttackTypeSet", 64, {RecordBytes(64).i32(0, 2).text(4, 60, "Ranged")});
        dir_->load(s.m_PetItemSet, "PetItemSet", 266,
                   {RecordBytes(266).i32(0, 105001).text(4, 50, "Bone").i32(54, 2).text(58, 150, "Chewy").i32(208, 15).text(216, 50, "bone.png")});
        dir_->load(s.m_PetBossSet, "PetBossSet", 88, {RecordBytes(88).i32(0, 7001).i32(4, 4).i32(48, 880)});
        dir_->load(s.m_PetBossCostSet, "PetBossCostSet", 42, {RecordBytes(42).i32(0, 2).i32(34, 3).i32(38, 12)});
        dir_->load(s.m_PetBossWantedSet, "PetBossWantedSet", 28,
                   {RecordBytes(28).i32(0, 4).i32(12, 6).i32(16, 100).i32(20, 300).i32(24, 200)});
        // Both rows have an item in the first reward slot, but row 2 holds a count of 0 at offset
        // 16. Its case expects 0 rewards, so the count decides and not the filled slot.
        dir_->load(s.m_PetFameSet, "PetFameSet", 52,
                   {RecordBytes(52).i32(0, 1).i32(12, 500).i32(16, 2).i32(20, 70001).i32(24, 3).i32(28, 70002).i32(32, 1),
                    RecordBytes(52).i32(0, 2).i32(12, 900).i32(16, 0).i32(20, 70003).i32(24, 1)});
        // Only the key is filled in, because it is the one field a case reads back.
        dir_->load(s.m_PetFameRankSet, "PetFameRankSet", 56, {RecordBytes(56).i32(0, 1)});
    }
    // Releases the scratch tables object alone; the shared store is not cleared here.
    static void TearDownTestSuite() { dir_.reset(); }

    static std::unique_ptr<ScratchTables> dir_;
};
std::unique_ptr<ScratchTables> PetTables::dir_;

// Dereferences the lookup at once, so it may be called only after the set-up has loaded pet 301.
const tagPetSet& fox() { return *store().m_PetSet.getDataById(301); }

TEST_P(PetTables, ReadsWhatThePetScreensRead) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(c.actual(), c.expected);
}

// The lambdas delay each read until the test body runs; this list is built during registration,
// when the store has not been loaded yet. For the highest level, pet 301 has three rows and gives
// 3 although its levels are 5, 7 and 9, and a pet without rows gives 0. The pet bag range includes
// both its ends, 105001 and 109900, and the ids just outside are false.
INSTANTIATE_TEST_SUITE_P(
    Fields, PetTables,
    ::testing::Values(
        FieldCase{"texts",
                  [] {
                      return fightNS::recordText(fox().name) + "|" + fightNS::recordText(fox().desc) + "|" +
                             fightNS::recordText(fox().icon);
                  },
                  "Fox|A quick fox|fox.png"},
        FieldCase{"kinds", [] { return str(fox().quality) + " attack" + str(fox().attackType); }, "3 attack2"},
        FieldCase{"activation",
                  [] {
                      std::string out = str(fightNS::petActivateItemCount(fox())) + ":";
                      // The bound is the pet's own item count, not the size of the array, so
                      // unused slots are not printed. A comma follows each pair, the last one too,
                      // which is why the expected text has one before the gold.
                      for (int i = 0; i < fightNS::petActivateItemCount(fox()); ++i) {
                          out += str(fox().activateItems[i].itemId) + "x" + str(fox().activateItems[i].count) + ",";
                      }
                      return out + str(fox().activateGold);
                  },
                  "2:105001x3,105002x1,5000"},
        FieldCase{"attributes",
                  [] {
                      // The types 2 and 3 are stored in the entries and are not their indexes:
                      // entry 0 holds type 2 with 40.
                      return str(fightNS::petAttrCount(fox())) + ":" + str(fox().attrs[0].type) + "=" +
                             str(fox().attrs[0].value) + "," + str(fox().attrs[1].type) + "=" + str(fox().attrs[1].value);
                  },
                  "2:2=40,3=25"},
        FieldCase{"entity", [] { return str(fox().monsterId) + " " + str(fox().talkId) + " " + str(fox().showOffsetY); },
                  "111500 9 -12"},
        FieldCase{"highestLevelIsRowCount", [] { return str(fightNS::petMaxLevel(store().m_PetUpgradeSet, 301)); }, "3"},
        FieldCase{"highestLevelOneRow", [] { return str(fightNS::petMaxLevel(store().m_PetUpgradeSet, 302)); }, "1"},
        FieldCase{"highestLevelNoRow", [] { return str(fightNS::petMaxLevel(store().m_PetUpgradeSet, 303)); }, "0"},
        FieldCase{"upgradeByLevel",
                  [] {
                      // Both id and level must match a row exactly. The pointer is used without a
                      // check, which relies on the set-up having written level 5 for pet 301.
                      const tagPetUpgradeSet* r = store().m_PetUpgradeSet.getDataByIdAndLevel(301, 5);
                      return str(r->attr1) + "," + str(r->attr2) + " items" + str(fightNS::petUpgradeItemCount(*r)) + " " +
                             str(r->items[0].itemId) + "x" + str(r->items[0].count) + " gold" + str(r->gold);
                  },
                  "10,20 items1 109900x4 gold700"},
        FieldCase{"upgradeGainToNext",
                  [] {
                      // The gain is the difference between two stored rows: 21 - 15 = 6 and 42 -
                      // 30 = 12. Rows 7 and 9 are neighbours for this pet even though the numbers
                      // skip 8, so adding 1 to a level does not find the next row.
                      const tagPetUpgradeSet* a = store().m_PetUpgradeSet.getDataByIdAndLevel(301, 7);
                      const tagPetUpgradeSet* b = store().m_PetUpgradeSet.getDataByIdAndLevel(301, 9);
                      return str(b->attr1 - a->attr1) + "," + str(b->attr2 - a->attr2);
                  },
                  "6,12"},
        FieldCase{"upgradeMissingLevel", [] { return idOf(store().m_PetUpgradeSet.getDataByIdAndLevel(301, 6)); }, "null"},
        FieldCase{"petBagLow", [] { return str(fightNS::isPetBagItem(105001)); }, "true"},
        FieldCase{"petBagHigh", [] { return str(fightNS::isPetBagItem(109900)); }, "true"},
        FieldCase{"ordinaryBagBelow", [] { return str(fightNS::isPetBagItem(105000)); }, "false"},
        FieldCase{"ordinaryBagAbove", [] { return str(fightNS::isPetBagItem(109901)); }, "false"},
        FieldCase{"petKind",
                  [] {
                      const tagPetTypeSet* t = store().m_PetTypeSet.getDataById(1);
                      return fightNS::recordText(t->name) + " " + fightNS::recordText(t->icon);
                  },
                  "Beasts tab_beast.png"},
        FieldCase{"attackType", [] { return fightNS::recordText(store().m_PetAttackTypeSet.getDataById(2)->name); }, "Ranged"},
        FieldCase{"petItem",
                  [] {
                      const tagPetItemSet* i = store().m_PetItemSet.getDataById(105001);
                      return fightNS::recordText(i->name) + " q" + str(i->quality) + " " + fightNS::recordText(i->desc) +
                             " " + str(i->price) + " " + fightNS::recordText(i->icon);
                  },
                  "Bone q2 Chewy 15 bone.png"},
        FieldCase{"petBoss",
                  [] {
                      const tagPetBossSet* b = store().m_PetBossSet.getDataById(7001);
                      return str(b->quality) + " reward" + str(b->rewardId);
                  },
                  "4 reward880"},
        FieldCase{"challengeMode",
                  [] {
                      const tagPetBossCostSet* c = store().m_PetBossCostSet.getDataById(2);
                      return str(c->strength) + " cost" + str(c->actionCost);
                  },
                  "3 cost12"},
        // The bounty dialog shows reward1, reward2, reward3; the file stores them as 1, 3, 2.
        FieldCase{"bountyInDialogOrder",
                  [] {
                      const tagPetBossWantedSet* w = store().m_PetBossWantedSet.getDataById(4);
                      return str(w->limit) + ":" + str(w->reward1) + "," + str(w->reward2) + "," + str(w->reward3);
                  },
                  "6:100,200,300"},
        FieldCase{"fameAward",
                  [] {
                      // Reading rewards[1] also checks the step between pairs: the second one
                      // starts at offset 28, eight bytes after the first.
                      const tagPetFameSet* f = store().m_PetFameSet.getDataById(1);
                      return str(f->fame) + " " + str(fightNS::petFameRewardCount(*f)) + " " + str(f->rewards[1].itemId) +
                             "x" + str(f->rewards[1].count);
                  },
                  "500 2 70002x1"},
        FieldCase{"fameAwardWithoutRewards",
                  [] { return str(fightNS::petFameRewardCount(*store().m_PetFameSet.getDataById(2))); }, "0"},
        FieldCase{"fameRankKeyOnly", [] { return idOf(store().m_PetFameRankSet.getDataById(1)); }, "1"}),
    caseName);

}  // namespace
