/*
 * Fills the shared store with a small set of linked henchman records and checks the figures that
 * the fightNS rules derive from them: attributes, fight value, level limits and equipment recipes.
 * The suite set-up runs once before the cases, whose lambdas look the rows up when the test body
 * calls them. Henchman 1001 has a row in each growth table, while 1002 lacks star and training
 * rows, so the two cover both full and sparse data. Most expected numbers combine several tables,
 * so changing one record can shift several cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "inc/tables/HenchmanRecords.h"
#include "GroupTablesFixture.h"

using namespace group_tables;

namespace {

// Fields start at offsets such as 354 and 374, which are not multiples of four, so the record is
// packed and the offsets cannot be worked out from usual alignment.
RecordBytes henchman(int id, int b1, int b2, int b3, int skillBase, int buffBase, int fightBonus) {
    return RecordBytes(452)
        .i32(0, id)
        .i32(354, skillBase)
        .i32(358, buffBase)
        .i32(374, b1)
        .i32(378, b2)
        .i32(382, b3)
        .i32(444, fightBonus);
}

// Covers the rows that hold one float per attribute, in the order the attribute results use;
// threeInt does the same for int columns.
RecordBytes three(size_t size, int id, size_t at, float a, float b, float c) {
    return RecordBytes(size).i32(0, id).f32(at, a).f32(at + 4, b).f32(at + 8, c);
}

RecordBytes threeInt(size_t size, int id, size_t at, int a, int b, int c) {
    return RecordBytes(size).i32(0, id).i32(at, a).i32(at + 4, b).i32(at + 8, c);
}

class HenchmanTables : public ::testing::TestWithParam<FieldCase> {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<ScratchTables>();
        auto& s = store();
        // The skill base 5000 and buff base 6000 are not row ids to be used as they are: training
        // level 3 leads to skill 5003 and buff 6000, and training level 2 to skill 5002 and no
        // buff. Henchman 1002 has a buff base of 0, which gives no buff even at training level 3.
        dir_->load(s.m_MaChaiSet, "MaChaiSet", 452,
                   {henchman(1001, 100, 200, 300, 5000, 6000, 50)
                        .text(4, 46, "Wolf")
                        .i32(50, 77)
                        .i32(362, 92001)
                        .i32(366, 5)
                        .f32(370, 1.5f),
                    henchman(1002, 10, 20, 30, 0, 0, 0)});
        dir_->load(s.m_MaChaiLevelUpProperSet, "MaChaiLevelUpProperSet", 16,
                   {three(16, 1001, 4, 1.0f, 2.0f, 0.5f), three(16, 1002, 4, 1.0f, 1.0f, 1.0f)});
        // Henchman 1002 has no star row: it grows by its level growth alone.
        dir_->load(s.m_MaChaiStarUpProperSet, "MaChaiStarUpProperSet", 28,
                   {three(28, 1001, 4, 0.5f, 0.5f, 0.5f).i32(16, 10).i32(20, 20).i32(24, 30)});
        dir_->load(s.m_MaChaiTrainUpProperSet, "MaChaiTrainUpProperSet", 16, {threeInt(16, 1001, 4, 3, 4, 5)});
        // Both rows carry id 1001 and are told apart by the training level at offset 4. Only the
        // row of the current level counts, on top of the per-level ints: at training 3 the second
        // attribute gains 8 + 4 x 3 = 20, at training 2 it gains 1 + 4 x 2 = 9.
        dir_->load(s.m_MaChaiTrainRequireSet, "MaChaiTrainRequireSet", 56,
                   {threeInt(56, 1001, 44, 1, 1, 1).i32(4, 2), threeInt(56, 1001, 44, 7, 8, 9).i32(4, 3)});
        // Materials are pairs of item id and count at offsets 162, 170 and 178, and an unused pair
        // may come before a used one. The int at 198 is the kind: 92002 has kind 2 and no
        // materials, so it is a piece that cannot be composed.
        dir_->load(s.m_MaChaiEquipSet, "MaChaiEquipSet", 202,
                   {threeInt(202, 92001, 186, 11, 12, 13)
                        .text(4, 30, "Claw")
                        .text(134, 20, "claw.png")
                        .i32(154, 3)
                        .i32(158, 20)
                        .i32(170, 92002)  // second material entry; the first is unused
                        .i32(174, 2)
                        .i32(198, 1),
                    RecordBytes(202).i32(0, 92002).i32(198, 2),
                    RecordBytes(202).i32(0, 92003).i32(162, 92001).i32(166, 1).i32(178, 70005).i32(182, 3).i32(198, 1),
                    RecordBytes(202).i32(0, 92004).i32(162, 92004).i32(166, 1).i32(198, 1)});  // a recipe of itself
        // There is no row 5000 or 5001, so only training levels 2 and 3 find a skill. The int at
        // 286 is what a skill adds to the fight value: 20 for 5002 and 40 for 5003.
        dir_->load(s.m_MaChaiSkillSet, "MaChaiSkillSet", 290,
                   {RecordBytes(290).i32(0, 5002).i32(286, 20),
                    RecordBytes(290).i32(0, 5003).text(4, 50, "Bite").i32(254, 3).f32(258, 2.5f).f32(262, 0.75f).i32(286, 40)});
        // The 30 at offset 298 goes into the fight value; kind, value and duration are the three
        // fields before it.
        dir_->load(s.m_MaChaiBuffSet, "MaChaiBuffSet", 302,
                   {RecordBytes(302).i32(0, 6000).i32(54, 2).i32(286, 5).f32(290, 0.2f).f32(294, 4.0f).i32(298, 30)});
        // The column for a quality sits at 4 + 4 x quality, so quality 2 reads the 300 at offset
        // 12. Qualities above 3 and levels without a row both give 0.
        dir_->load(s.m_MaChaiExpSet, "MaChaiExpSet", 36, {RecordBytes(36).i32(0, 10).i32(4, 100).i32(8, 200).i32(12, 300).i32(16, 400)});
        // Rows share the henchman id, so a lookup has to match the star at offset 4 as well; star
        // 2 gives 40, and star 5, which has no row, gives 0.
        dir_->load(s.m_MaChaiStarUpRequireSet, "MaChaiStarUpRequireSet", 24,
                   {RecordBytes(24).i32(0, 1001).i32(4, 1).i32(20, 30), RecordBytes(24).i32(0, 1001).i32(4, 2).i32(20, 40)});
        std::vector<RecordBytes> slots;
        // Slot i opens at level 10 x i, the level itself included: level 35 opens 3 slots, level 9
        // none and level 50 all 5.
        for (int i = 1; i <= 5; ++i) slots.push_back(RecordBytes(8).i32(0, i).i32(4, 10 * i));
        dir_->load(s.m_MaChaiSupportOpenSet, "MaChaiSupportOpenSet", 8, slots);
    }
    // The static pointer would otherwise keep the scratch object alive until the program exits.
    static void TearDownTestSuite() { dir_.reset(); }

    static std::unique_ptr<ScratchTables> dir_;
};
std::unique_ptr<ScratchTables> HenchmanTables::dir_;

// The brace list is matched by position, so its order has to follow the members of MaChaiTables.
fightNS::MaChaiTables tables() {
    auto& s = store();
    return {s.m_MaChaiSet,      s.m_MaChaiLevelUpProperSet, s.m_MaChaiStarUpProperSet, s.m_MaChaiTrainUpProperSet,
            s.m_MaChaiTrainRequireSet, s.m_MaChaiEquipSet, s.m_MaChaiSkillSet,         s.m_MaChaiBuffSet};
}

// One multiplier per attribute on growth x level. With kFull the third attribute gets 3 x (0.5 + 2
// x 0.5) x 10 = 45 from levels, and 300 + 60 + 45 + 24 + 13 = 442 in all.
const std::array<float, 3> kLevelWeights{1.0f, 2.0f, 3.0f};  // formula constant 6
// Weights of the three attributes in the fight value. The weighted sum is cut to a whole number
// before the bonuses are added: kFull gives 83.5 + 83 + 442 = 608.5, hence 608 + 50 + 40 + 30 =
// 728.
const std::array<float, 3> kFightWeights{0.5f, 0.25f, 1.0f};  // formula constant 1

std::string attrs(const fightNS::MaChaiState& state) {
    const auto a = fightNS::machaiMainAttrs(tables(), state, kLevelWeights);
    return str(a[0]) + "," + str(a[1]) + "," + str(a[2]);
}

// Formats expected figures with the same str() as attrs(), so both sides of the comparison have
// the same shape.
std::string triple(double a, double b, double c) { return str(a) + "," + str(b) + "," + str(c); }

// The values are henchman id, level, star, training level and equipment ids. The 99999 matches no
// equipment row and stands for gear the table does not know.
const fightNS::MaChaiState kFull{1001, 10, 2, 3, {92001, 99999}};
const fightNS::MaChaiState kTrain2{1001, 10, 2, 2, {}};
// With neither a star nor a training row, star 3 changes nothing: the first attribute is 10 + 1 x
// 1 x 5 = 15, and the fight value is 7.5 + 7.5 + 45 = 60.
const fightNS::MaChaiState kNoStarRow{1002, 5, 3, 0, {}};

// Passes the rule a counting callback in place of a real bag. The map is captured by value, so the
// callback owns its data, and an item not listed counts as zero.
std::string compose(int id, int64_t count, std::map<int, int64_t> owned) {
    return str(fightNS::machaiEquipCanCompose(store().m_MaChaiEquipSet, id, count, [owned](int item) {
        auto it = owned.find(item);
        // The explicit int64_t gives both branches the same type, as the lambda has a single
        // return type.
        return it == owned.end() ? int64_t{0} : it->second;
    }));
}

TEST_P(HenchmanTables, ReadsWhatTheRulesRead) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(c.actual(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HenchmanTables,
    ::testing::Values(
        FieldCase{"name", [] { return fightNS::recordText(store().m_MaChaiSet.getDataById(1001)->name); }, "Wolf"},
        FieldCase{"avatar", [] { return str(store().m_MaChaiSet.getDataById(1001)->avatarId); }, "77"},
        FieldCase{"duplicateItem",
                  [] {
                      const tagMaChaiSet* h = store().m_MaChaiSet.getDataById(1001);
                      return str(h->dupItem) + "x" + str(h->dupCount);
                  },
                  "92001x5"},
        FieldCase{"modelSizeIsAFloat", [] { return str(store().m_MaChaiSet.getDataById(1001)->modelSize); }, "1.500000"},
        // base + star + f x g x level + training + equipment, worked by hand:
        // A1 = 100 + 20 + 1*(1+2*0.5)*10 + (7+3*3) + 11; an unknown equipment id adds nothing.
        FieldCase{"attributesWithEverything", [] { return attrs(kFull); }, triple(167, 332, 442)},
        // trunc(0.5*167 + 0.25*332 + 442) + 50 + skill 5003's 40 + buff 6000's 30.
        FieldCase{"fightValueWithBuff",
                  [] { return str(fightNS::machaiFightValue(tables(), kFull, kLevelWeights, kFightWeights)); }, "728"},
        FieldCase{"attributesAtTraining2", [] { return attrs(kTrain2); }, triple(147, 309, 416)},
        // No buff below training level 3: trunc(566.75) + 50 + skill 5002's 20.
        FieldCase{"fightValueWithoutBuff",
                  [] { return str(fightNS::machaiFightValue(tables(), kTrain2, kLevelWeights, kFightWeights)); }, "636"},
        FieldCase{"buffAtTraining2",
                  [] { return idOf(fightNS::machaiBuffAt(tables(), *store().m_MaChaiSet.getDataById(1001), 2)); }, "null"},
        FieldCase{"buffAtTraining3",
                  [] { return idOf(fightNS::machaiBuffAt(tables(), *store().m_MaChaiSet.getDataById(1001), 3)); }, "6000"},
        FieldCase{"noBuffBase",
                  [] { return idOf(fightNS::machaiBuffAt(tables(), *store().m_MaChaiSet.getDataById(1002), 3)); }, "null"},
        FieldCase{"withoutStarRow", [] { return attrs(kNoStarRow); }, triple(15, 30, 45)},
        FieldCase{"fightValueWithoutStarRow",
                  [] { return str(fightNS::machaiFightValue(tables(), kNoStarRow, kLevelWeights, kFightWeights)); }, "60"},
        FieldCase{"unknownHenchman",
                  [] { return str(fightNS::machaiFightValue(tables(), {4242, 1, 0, 0, {}}, kLevelWeights, kFightWeights)); },
                  "0"},
        FieldCase{"skillFields",
                  [] {
                      // Training level 3 on base 5000 selects skill 5003. Its battleValue is the
                      // float 0.75 at offset 262, not the 40 at 286 that the fight value adds.
                      const tagMaChaiSkillSet* s = fightNS::machaiSkillAt(tables(), *store().m_MaChaiSet.getDataById(1001), 3);
                      return fightNS::recordText(s->name) + " Lv." + str(s->level) + " " + str(s->hpFactor) + " " +
                             str(s->battleValue);
                  },
                  "Bite Lv.3 2.500000 0.750000"},
        FieldCase{"buffFields",
                  [] {
                      const tagMaChaiBuffSet* b = store().m_MaChaiBuffSet.getDataById(6000);
                      return str(b->kind) + " " + str(b->value) + " " + str(b->duration);
                  },
                  "5 0.200000 4.000000"},
        FieldCase{"expQuality2", [] { return str(fightNS::machaiExpToNext(store().m_MaChaiExpSet, 10, 2)); }, "300"},
        FieldCase{"expQuality3", [] { return str(fightNS::machaiExpToNext(store().m_MaChaiExpSet, 10, 3)); }, "400"},
        FieldCase{"expQualityAbove3", [] { return str(fightNS::machaiExpToNext(store().m_MaChaiExpSet, 10, 4)); }, "0"},
        FieldCase{"expMissingLevel", [] { return str(fightNS::machaiExpToNext(store().m_MaChaiExpSet, 11, 0)); }, "0"},
        FieldCase{"maxLevelAtStar2",
                  [] { return str(fightNS::machaiMaxLevelAtStar(store().m_MaChaiStarUpRequireSet, 1001, 2)); }, "40"},
        FieldCase{"maxLevelUnknownStar",
                  [] { return str(fightNS::machaiMaxLevelAtStar(store().m_MaChaiStarUpRequireSet, 1001, 5)); }, "0"},
        FieldCase{"supportSlotsAt35",
                  [] { return str(fightNS::machaiSupportOpenCount(store().m_MaChaiSupportOpenSet, 35)); }, "3"},
        FieldCase{"supportSlotsAt9",
                  [] { return str(fightNS::machaiSupportOpenCount(store().m_MaChaiSupportOpenSet, 9)); }, "0"},
        FieldCase{"supportSlotsAt50",
                  [] { return str(fightNS::machaiSupportOpenCount(store().m_MaChaiSupportOpenSet, 50)); }, "5"},
        FieldCase{"equipFields",
                  [] {
                      // materials[1] is the pair at offset 170, so this case also pins the 8-byte
                      // step between materials.
                      const tagMaChaiEquipSet* e = store().m_MaChaiEquipSet.getDataById(92001);
                      return fightNS::recordText(e->name) + " " + fightNS::recordText(e->icon) + " q" + str(e->quality) +
                             " lv" + str(e->level) + " kind" + str(e->kind) + " " + str(e->materials[1].itemId) + "x" +
                             str(e->materials[1].count);
                  },
                  "Claw claw.png q3 lv20 kind1 92002x2"},
        FieldCase{"composedEquipment",
                  [] { return str(fightNS::machaiEquipIsComposed(*store().m_MaChaiEquipSet.getDataById(92001))); }, "true"},
        FieldCase{"composeFromPieces", [] { return compose(92001, 1, {{92002, 2}}); }, "true"},
        FieldCase{"composeShortOfPieces", [] { return compose(92001, 1, {{92002, 1}}); }, "false"},
        // 92003 needs one 92001, made in turn from two 92002.
        FieldCase{"composeRecursesIntoMaterial", [] { return compose(92003, 1, {{70005, 3}, {92002, 2}}); }, "true"},
        // Two 92003 need two 92001, hence four 92002: the count is multiplied on the way down.
        FieldCase{"composeMultipliesCounts", [] { return compose(92003, 2, {{70005, 6}, {92002, 3}}); }, "false"},
        FieldCase{"composeLoopRefused", [] { return compose(92004, 1, {}); }, "false"},
        FieldCase{"pieceCannotBeComposed", [] { return compose(92002, 1, {{92002, 9}}); }, "false"},
        FieldCase{"pieceNotComposed",
                  [] { return str(fightNS::machaiEquipIsComposed(*store().m_MaChaiEquipSet.getDataById(92002))); },
                  "false"}),
    caseName);

}  // namespace
