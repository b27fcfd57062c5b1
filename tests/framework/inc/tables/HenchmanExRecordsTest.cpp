/*
 * Loads hand-built binary records into the shared table store and compares what the fightNS rule
 * functions make of them with expected strings. The suite set-up fills the tables once, and a
 * FieldCase holds a lambda that reads the store only when the test body calls it, so cases can be
 * registered before any data exists. Small helpers fold a bool result and its out-parameters into
 * one string, with "false" for a refusal, so a single equality check serves every case. The byte
 * offsets written here must agree with the record structs that read them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GroupTablesFixture.h"
#include "inc/tables/HenchmanExRecords.h"

using namespace group_tables;

namespace {

// Entries are 12 bytes long from offset 172, so index 2 starts at 172 + 24 = 196. All three values
// are floats, the type included. The record is taken by value, so callers have to keep the
// returned one.
RecordBytes attrAt(RecordBytes r, int index, float type, float base, float growth) {
    const size_t at = 172 + 12 * static_cast<size_t>(index);
    return r.f32(at, type).f32(at + 4, base).f32(at + 8, growth);
}

// The exp columns hold one int per class from offset 4, which puts class 2 at 4 + 4 x 2 = 12. A
// 48-byte row ends after class 10 at offset 44, so class 11 in the expClassOutOfRange case has no
// column.
RecordBytes expRow(int level, int class0, int class2) {
    return RecordBytes(48).i32(0, level).i32(4, class0).i32(12, class2);
}

// The first int is what getDataById searches, and it is the tier, not a unique row id, so several
// rows may share it.
RecordBytes yuanhu(int dan, int slot, int openLevel) {
    return RecordBytes(12).i32(0, dan).i32(4, slot).i32(8, openLevel);
}

class HenchmanExTables : public ::testing::TestWithParam<FieldCase> {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<ScratchTables>();
        auto& s = store();
        // The ints all differ, so a field read from the wrong offset shows up in the "row" case.
        // The 1000 at 156 and the 500 at 160 are the starting amounts of the merge and sale cases.
        RecordBytes tiger = RecordBytes(244)
                                .i32(0, 101001)
                                .text(4, 120, "Tiger")
                                .i32(124, 2)
                                .i32(128, 4)
                                .i32(132, 88001)
                                .i32(148, 55)
                                .i32(156, 1000)
                                .i32(160, 500)
                                .i32(168, 3);
        tiger = attrAt(tiger, 0, 2.0f, 100.0f, 10.0f);
        tiger = attrAt(tiger, 1, 3.0f, 50.0f, 5.0f);
        tiger = attrAt(tiger, 2, 2.0f, 200.0f, 20.0f);   // replaces the first entry of type 2
        tiger = attrAt(tiger, 3, 1.0f, 999.0f, 99.0f);   // past attrCount: never read
        // Were type 70 accepted, the summed attributes would gain 1.5 x 5 + 2.0 x (10 x 5) =
        // 107.5, whereas typeOutsideRangeIgnored expects 0.
        RecordBytes stray = attrAt(RecordBytes(244).i32(0, 101002).i32(168, 1), 0, 70.0f, 5.0f, 5.0f);
        dir_->load(s.m_MachaiExSet, "MachaiExSet", 244, {tiger, stray});
        // The 1.5 scales an entry's base and the 2.0 its growth times level. For type 3 at level
        // 10 that is 1.5 x 50 + 2.0 x (10 x 5) = 175.
        dir_->load(s.m_MachaiStarUpExSet, "MachaiStarUpExSet", 20,
                   {RecordBytes(20).i32(0, 2).i32(4, 30).f32(8, 1.5f).f32(12, 2.0f).i32(16, 40)});
        // Totals are cumulative, so the exp for a level is the difference of two rows: 250 - 100 =
        // 150 for class 2 from level 2 to 3. Levels 4 to 39 are absent, so the step after level 3
        // fails, while the distance to level 40 still comes out as 10000 - 130 = 9870.
        dir_->load(s.m_MachaiExpExSet, "MachaiExpExSet", 48,
                   {expRow(1, 0, 0), expRow(2, 50, 100), expRow(3, 120, 250), expRow(40, 5000, 10000)});
        // The 0 at offset 36 lies within the member count, yet owning 101001 and 101002 completes
        // the tie, so a zero member asks for nothing. Type and value pairs start at 52; the middle
        // one, type 0 with value 999, must not reach the result.
        dir_->load(s.m_MachaiQingyiExSet, "MachaiQingyiExSet", 92,
                   {RecordBytes(92)
                        .i32(0, 1)
                        .text(4, 20, "Brothers")
                        .i32(24, 3)
                        .i32(28, 3)
                        .i32(32, 101001)
                        .i32(36, 0)
                        .i32(40, 101002)
                        .i32(44, 101003)  // past memberCount: not a member
                        .i32(52, 2)
                        .i32(56, 50)
                        .i32(60, 0)
                        .i32(64, 999)
                        .i32(68, 5)
                        .i32(72, 7)});
        // With three rows, machaiBagCanExpand is expected to accept 0 and 1 and refuse 2, so its
        // limit is one less than the row count.
        dir_->load(s.m_MachaiBagExSet, "MachaiBagExSet", 16,
                   {RecordBytes(16).i32(0, 1).i32(4, 5).i32(8, 1000), RecordBytes(16).i32(0, 2).i32(4, 5).i32(12, 20),
                    RecordBytes(16).i32(0, 3).i32(4, 10).i32(12, 50)});
        // The same limit at its edge: one row less one is 0, so even 0 is refused. A table outside
        // the store leaves the three-row set intact for the other bag cases.
        dir_->load(singleBag_, "MachaiBagExSingle", 16, {RecordBytes(16).i32(0, 1).i32(4, 5).i32(8, 1000)});
        // Tier 1 opens at levels 10, 20 and 30, tier 2 at 15, so level 25 gives 2 and 1 slots.
        // Order matters too: getDataById(1) has to return the first tier 1 row, slot 1.
        dir_->load(s.m_MachaiYuanhuExSet, "MachaiYuanhuExSet", 12,
                   {yuanhu(1, 1, 10), yuanhu(1, 2, 20), yuanhu(2, 1, 15), yuanhu(1, 3, 30)});
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static std::unique_ptr<ScratchTables> dir_;

public:
    // Public because the FieldCase lambdas are not members of the fixture and could not name a
    // protected static.
    static ResMapTempete<tagMachaiBagExSet> singleBag_;
};
std::unique_ptr<ScratchTables> HenchmanExTables::dir_;
ResMapTempete<tagMachaiBagExSet> HenchmanExTables::singleBag_;

// Valid only once the suite set-up has loaded row 101001, since the lookup result is dereferenced
// directly.
const tagMachaiExSet& tiger() { return *store().m_MachaiExSet.getDataById(101001); }
const tagMachaiStarUpExSet& star2() { return *store().m_MachaiStarUpExSet.getDataById(2); }

std::string attr(int type) { return str(fightNS::machaiExAttrs(tiger(), star2(), 10)[type]); }

template <typename Fn>
std::string expFigure(Fn fn) {
    // Starting at -1 makes a function that returns true without writing its result stand out from
    // a real 0.
    int64_t out = -1;
    return fn(out) ? str(out) : std::string("false");
}

// The leading int says how many of the constants count as given. A sale needs two of them and a
// merge three, so kTwo still sells for 630 but cannot merge, and kOne can do neither.
const fightNS::MachaiPriceConstants kThree{3, 0.5f, 2.0f, 1.5f};
const fightNS::MachaiPriceConstants kTwo{2, 0.5f, 2.0f, 0.0f};
const fightNS::MachaiPriceConstants kOne{1, 0.5f, 0.0f, 0.0f};

std::string sell(const fightNS::MachaiPriceConstants& k) {
    uint32_t price = 0;
    return fightNS::machaiExSellPrice(tiger(), 130, k, price) ? str(price) : std::string("false");
}

// Shows figures only if both rules succeed: the sale price first, then the two merge values.
std::string sellAndMerge(uint64_t totalExp, const fightNS::MachaiPriceConstants& k) {
    uint32_t price = 0, a = 0, b = 0;
    if (!fightNS::machaiExSellPrice(tiger(), totalExp, k, price) || !fightNS::machaiExMergeValues(tiger(), totalExp, k, a, b)) {
        return "false";
    }
    return str(price) + "," + str(a) + "," + str(b);
}

std::string merge(const fightNS::MachaiPriceConstants& k) {
    uint32_t a = 0, b = 0;
    return fightNS::machaiExMergeValues(tiger(), 130, k, a, b) ? str(a) + "," + str(b) : std::string("false");
}

// Entries are joined in the order returned, so the expected text fixes that order as well. The
// owned ids may be unordered and include strangers, as in {101002, 7, 101001}.
std::string tieAttrs(const std::vector<int>& owned) {
    std::string out;
    for (const tagAttrEntry& e : fightNS::machaiTieAttrs(*store().m_MachaiQingyiExSet.getDataById(1), owned)) {
        out += str(e.type) + ":" + str(e.value) + ";";
    }
    return out.empty() ? "none" : out;
}

TEST_P(HenchmanExTables, ReadsWhatTheRulesRead) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(c.actual(), c.expected);
}

// Expected strings such as str(700.0) are built at registration, before set-up, so they must not
// read the tables; only the lambdas may.
INSTANTIATE_TEST_SUITE_P(
    Fields, HenchmanExTables,
    ::testing::Values(
        FieldCase{"row",
                  [] {
                      const tagMachaiExSet& t = tiger();
                      return fightNS::recordText(t.name) + " class" + str(t.expClass) + " q" + str(t.quality) + " chip" +
                             str(t.chipItem) + " avatar" + str(t.avatarId) + " merge" + str(t.mergeValue) + " sell" +
                             str(t.sellValue);
                  },
                  "Tiger class2 q4 chip88001 avatar55 merge1000 sell500"},
        // 1.5 x 200 + 2.0 x (10 x 20): the later entry of type 2 wins.
        FieldCase{"laterEntryReplaces", [] { return attr(2); }, str(700.0)},
        FieldCase{"secondType", [] { return attr(3); }, str(175.0)},
        FieldCase{"entryPastCountUnread", [] { return attr(1); }, str(0.0)},
        FieldCase{"typeOutsideRangeIgnored",
                  [] {
                      const auto a = fightNS::machaiExAttrs(*store().m_MachaiExSet.getDataById(101002), star2(), 10);
                      double sum = 0;
                      for (double v : a) sum += v;
                      return str(sum);
                  },
                  str(0.0)},
        FieldCase{"starRow",
                  [] { return str(star2().chips) + " max" + str(star2().maxLevel); }, "30 max40"},
        FieldCase{"expToNext",
                  [] { return expFigure([](int64_t& o) { return fightNS::machaiExExpToNext(store().m_MachaiExpExSet, 2, 2, o); }); },
                  "150"},
        FieldCase{"expToNextClass0",
                  [] { return expFigure([](int64_t& o) { return fightNS::machaiExExpToNext(store().m_MachaiExpExSet, 0, 2, o); }); },
                  "70"},
        FieldCase{"expInLevel",
                  [] {
                      return expFigure([](int64_t& o) { return fightNS::machaiExExpInLevel(store().m_MachaiExpExSet, 2, 2, 130, o); });
                  },
                  "30"},
        FieldCase{"expToStarMax",
                  [] {
                      // The 40 is the level cap in the star 2 row, and the exp table must hold a
                      // row for that level.
                      return expFigure([](int64_t& o) { return fightNS::machaiExExpToMax(store().m_MachaiExpExSet, 2, 40, 130, o); });
                  },
                  "9870"},
        FieldCase{"expClassOutOfRange",
                  [] { return expFigure([](int64_t& o) { return fightNS::machaiExExpToNext(store().m_MachaiExpExSet, 11, 2, o); }); },
                  "false"},
        FieldCase{"expMissingNextLevel",
                  [] { return expFigure([](int64_t& o) { return fightNS::machaiExExpToNext(store().m_MachaiExpExSet, 2, 3, o); }); },
                  "false"},
        // trunc(500 + 130 x 0.5 x 2.0)
        FieldCase{"salePrice", [] { return sell(kThree); }, "630"},
        FieldCase{"salePriceTwoValues", [] { return sell(kTwo); }, "630"},
        FieldCase{"salePriceOneValue", [] { return sell(kOne); }, "false"},
        // trunc(1000 + 130 x 1.5), trunc(0.5 x 500 + 130 x 0.5)
        FieldCase{"mergeValues", [] { return merge(kThree); }, "1195,315"},
        // Single precision with K1 = 0.7f, K2 = 1, K3 = 0.7f and E = 1000: 500 + 700, 1000 + 700 and
        // 350 + 700 (double would cut each one lower: 1199, 1699, 1049).
        FieldCase{"valuesInSinglePrecision", [] { return sellAndMerge(1000, {3, 0.7f, 1.0f, 0.7f}); }, "1200,1700,1050"},
        FieldCase{"mergeNeedsThreeValues", [] { return merge(kTwo); }, "false"},
        FieldCase{"tieWithAllMembers", [] { return tieAttrs({101002, 7, 101001}); }, "2:50;5:7;"},
        FieldCase{"tieMissingMember", [] { return tieAttrs({101001}); }, "none"},
        FieldCase{"tieCaption", [] { return fightNS::recordText(store().m_MachaiQingyiExSet.getDataById(1)->name); }, "Brothers"},
        FieldCase{"bagExpandFirst", [] { return str(fightNS::machaiBagCanExpand(store().m_MachaiBagExSet, 0)); }, "true"},
        FieldCase{"bagExpandSecond", [] { return str(fightNS::machaiBagCanExpand(store().m_MachaiBagExSet, 1)); }, "true"},
        FieldCase{"bagExpandLast", [] { return str(fightNS::machaiBagCanExpand(store().m_MachaiBagExSet, 2)); }, "false"},
        FieldCase{"bagSingleRecord", [] { return str(fightNS::machaiBagCanExpand(HenchmanExTables::singleBag_, 0)); }, "false"},
        FieldCase{"bagPrices",
                  [] {
                      const tagMachaiBagExSet* b = store().m_MachaiBagExSet.getDataById(2);
                      return str(b->slots) + " gold" + str(b->gold) + " diamond" + str(b->diamond);
                  },
                  "5 gold0 diamond20"},
        FieldCase{"tier1SlotsAt25", [] { return str(fightNS::machaiSupportSlotsOpen(store().m_MachaiYuanhuExSet, 1, 25)); }, "2"},
        FieldCase{"tier2SlotsAt25", [] { return str(fightNS::machaiSupportSlotsOpen(store().m_MachaiYuanhuExSet, 2, 25)); }, "1"},
        FieldCase{"tier1SlotsAt5", [] { return str(fightNS::machaiSupportSlotsOpen(store().m_MachaiYuanhuExSet, 1, 5)); }, "0"},
        FieldCase{"lookupFindsFirstOfTier",
                  [] { return str(store().m_MachaiYuanhuExSet.getDataById(1)->slot); }, "1"}),
    caseName);

}  // namespace
