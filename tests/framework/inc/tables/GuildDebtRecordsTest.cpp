/*
 * Checks the guild, guild-boss and debt rules in fightNS against small tables whose rows are
 * written by byte offset and loaded into the global store. Two parameterized suites share the
 * loader: one compares a field or derived value, rendered as text, with the expected text, and the
 * other asks whether a boss place is open under a pinned clock. Each suite loads the tables before
 * its first test and drops the scratch directory after its last. Many rows exist for one
 * particular boundary, so a number changed in a row can call for a changed expectation further
 * down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GroupTablesFixture.h"
#include "PinnedClock.h"
#include "inc/tables/GuildDebtRecords.h"

using namespace group_tables;

namespace {

// The first attribute has its name at 66 (24 bytes) and its float value at 90, so an entry takes
// 28 bytes; the 56 bytes up to the upgrade cost at 122 hold two of them. Id, grade and level form
// the lookup key.
RecordBytes skill(int id, int grade, int level, int attrCount) {
    return RecordBytes(126).i32(0, id).i32(4, grade).i32(8, level).i32(62, attrCount);
}

// Owns the scratch directory and also marks the tables as loaded: loadGuildTables does nothing
// while it is set, and resetting it lets the next suite load again.
std::unique_ptr<ScratchTables> g_dir;

// An ASSERT that fails inside load() ends that call only, so the tables after it are still loaded.
// load() also requires every row to have exactly the stated size and the holder to count as many
// rows as were given.
void loadGuildTables() {
    if (g_dir) return;
    g_dir = std::make_unique<ScratchTables>();
    auto& s = store();
    // The cost of reaching a level is stored on that level's own row: the 2000 at offset 8 of row
    // 2 is what a level 1 guild needs. The creation price, 500, is on row 1.
    g_dir->load(s.m_GangLevelSet, "GangLevelSet", 636,
                {RecordBytes(636).i32(0, 1).i32(4, 500).i32(12, 100).text(32, 600, "<b>one</b>").i32(632, 3),
                 RecordBytes(636).i32(0, 2).i32(8, 2000).i32(12, 300).i32(632, 4)});
    g_dir->load(s.m_GangSchoolLevelSet, "GangSchoolLevelSet", 612,
                {RecordBytes(612).i32(0, 2).i32(4, 800).i32(8, 3).text(12, 600, "hall")});
    g_dir->load(s.m_GangStoreLvSet, "GangStoreLvSet", 612, {RecordBytes(612).i32(0, 2).i32(4, 900).i32(8, 4)});
    // The permission flags are 4-byte values from offset 54 to the end at 102, which makes twelve;
    // with all of them set the mask is 4095.
    RecordBytes all = RecordBytes(102).i32(0, 1).text(4, 50, "Leader");
    for (size_t at = 54; at < 102; at += 4) all.i32(at, 1);
    // Mask bits do not follow the order of the offsets: the flag at 54 alone gives 2048 and the
    // one at 82 alone gives 1024. The two flags of row 3 give 544, which is 512 + 32.
    g_dir->load(s.m_GuildJobSet, "GuildJobSet", 102,
                {all, RecordBytes(102).i32(0, 2).i32(54, 1).i32(58, 2),  // a flag of 2 grants nothing
                 RecordBytes(102).i32(0, 3).i32(62, 1).i32(98, 1), RecordBytes(102).i32(0, 4).i32(82, 1)});
    g_dir->load(s.m_GuildIconSet, "GuildIconSet", 54, {RecordBytes(54).i32(0, 3).text(4, 50, "emblem3.png")});
    // Offset 4 is the gold price and 8 the diamond price. Row 1 has both, and gold wins with 1000,
    // leaving the 9 unused; row 2 has no gold price and so costs 50 diamonds.
    g_dir->load(s.m_GuildDonateSet, "GuildDonateSet", 28,
                {RecordBytes(28).i32(0, 1).i32(4, 1000).i32(8, 9).i32(12, 10).i32(16, 20),
                 RecordBytes(28).i32(0, 2).i32(4, 0).i32(8, 50).i32(12, 30).i32(16, 60).i32(24, 1)});
    g_dir->load(s.m_GuildStoreSet, "GuildStoreSet", 24, {RecordBytes(24).i32(0, 1).i32(8, 70001).i32(12, 2).i32(20, 150)});
    // Id 12 comes before 11 on purpose: a list sorted by id would differ from the file order the
    // test expects.
    g_dir->load(s.m_GangSchoolSet, "GangSchoolSet", 84,
                {RecordBytes(84).i32(0, 12).text(4, 30, "Tiger Fist").i32(34, 11).i32(38, 3).i32(46, 2).text(50, 30, "s12.png").i32(80, 500),
                 RecordBytes(84).i32(0, 11)});
    // Skill 101 has levels 1 and 2 in grade 1 and level 5 in grade 2, so its highest level has to
    // be searched across grades. Skill 102 has an attribute count of 0.
    g_dir->load(s.m_GangSkillSet, "GangSkillSet", 126,
                {skill(101, 1, 1, 1).text(12, 20, "Might").text(66, 24, "Attack").f32(90, 5.0f).i32(122, 10), skill(101, 1, 2, 1),
                 skill(101, 2, 5, 2), skill(102, 1, 3, 0)});
    // Offsets 84 and 88 are the first and last open weekday, counted from Sunday as 0: 1 to 5 is
    // Monday to Friday, and the 0 to 6 of the second place covers the whole week. The chapter
    // count is at 252 and the chapter ids follow it.
    RecordBytes place = RecordBytes(376).i32(0, 1).text(4, 80, "Gate").i32(84, 1).i32(88, 5).text(92, 80, "two").text(172, 80, "three").i32(252, 3);
    place.i32(256, 9101).i32(260, 9102).i32(264, 9103).i32(268, 9104);  // the fourth is past chapterCount
    g_dir->load(s.m_GangBossPlaceSet, "GangBossPlaceSet", 376, {place, RecordBytes(376).i32(0, 2).i32(84, 0).i32(88, 6)});
    // Five different reward numbers, so that two swapped fields would change the joined text
    // "12345".
    g_dir->load(s.m_GangChaterInfoSet, "GangChaterInfoSet", 304,
                {RecordBytes(304).i32(0, 9101).text(4, 80, "Chapter").i32(244, 1).i32(248, 2).i32(252, 3).i32(256, 4).i32(260, 5)});
    g_dir->load(s.m_GangBossBufConfigSet, "GangBossBufConfigSet", 92, {RecordBytes(92).i32(0, 1).text(4, 88, "buf1.png")});
    // Ten rows priced at 10 times their number, so a price tells which row was picked.
    std::vector<RecordBytes> buffs;
    for (int n = 1; n <= 10; ++n) buffs.push_back(RecordBytes(8).i32(0, n).i32(4, 10 * n));
    g_dir->load(s.m_GangBossBuyBuffSet, "GangBossBuyBuffSet", 8, buffs);
    // The second row's base reward, 2000000000, still fits a signed 32-bit field, but its product
    // with the per-mille factors does not. Its other reward is left unset and reads as 0.
    g_dir->load(s.m_ZhuizhaiSet, "ZhuizhaiSet", 108,
                {RecordBytes(108).i32(0, 1).text(4, 30, "Debtor").text(34, 30, "debtor1.png").i32(64, 2).i32(68, 1000).i32(72, 300).i32(76, 70001).i32(80, 1).i32(84, 70002).i32(88, 2),
                 RecordBytes(108).i32(0, 2).i32(68, 2000000000)});
    g_dir->load(s.m_ZhuizhaiBuyHijackSet, "ZhuizhaiBuyHijackSet", 8,
                {RecordBytes(8).i32(0, 1).i32(4, 20), RecordBytes(8).i32(0, 2).i32(4, 40)});
    g_dir->load(s.m_GangSiteLvSet, "GangSiteLvSet", 612, {RecordBytes(612).i32(0, 1)});
    // Both rows carry id 2, and load() still expects a count of 2, so rows with the same id are
    // counted separately.
    g_dir->load(s.m_PersonalSiteLvSet, "PersonalSiteLvSet", 44, {RecordBytes(44).i32(0, 2), RecordBytes(44).i32(0, 2)});
    g_dir->load(s.m_PersonalSiteExpRewardSet, "PersonalSiteExpRewardSet", 12, {RecordBytes(12).i32(0, 3)});
    g_dir->load(s.m_BarItemSet, "BarItemSet", 300, {RecordBytes(300).i32(0, 4)});
    g_dir->load(s.m_BarWaiterSet, "BarWaiterSet", 592, {RecordBytes(592).i32(0, 5)});
    g_dir->load(s.m_GangMCTaskSet, "GangMCTaskSet", 70, {RecordBytes(70).i32(0, 6)});
}

class GuildDebtTables : public ::testing::TestWithParam<FieldCase> {
protected:
    static void SetUpTestSuite() { loadGuildTables(); }
    static void TearDownTestSuite() { g_dir.reset(); }
};

// The array is indexed by office number and not by row id, which is why row 3 shows up second.
std::string masks() {
    const auto m = fightNS::guildOfficeMasks(store().m_GuildJobSet);
    return str(m[0]) + "," + str(m[1]) + "," + str(m[2]) + "," + str(m[3]);
}

// Renders both rewards of a debtor row at fixed rates of 0.5 per role level and 0.25 per guild
// level. For levels 11 and 6 the factors are 1050 and 1012 per mille, so 1000 x 1050 x 1012 /
// 1000000 = 1062.6 is cut to 1062, and a base of 300 gives 318.78, cut to 318. Levels below one
// count as one: level 0 would otherwise lower the first factor to 995.
std::string debt(int row, int level, int guildLevel) {
    const tagZhuizhaiSet* d = store().m_ZhuizhaiSet.getDataById(row);
    return str(fightNS::debtRewardAmount(d->baseReward1, level, guildLevel, 0.5f, 0.25f)) + "," +
           str(fightNS::debtRewardAmount(d->baseReward2, level, guildLevel, 0.5f, 0.25f));
}

// Purchase numbers outside the table are held to its ends: 11 gets the tenth row's 100 and 0 the
// first row's 10. "null" would mean that no row came back.
std::string buffPrice(int n) {
    const tagGangBossBuyBuffSet* r = fightNS::gangBossBuffPriceRow(store().m_GangBossBuyBuffSet, n);
    return r ? str(r->price) : std::string("null");
}

TEST_P(GuildDebtTables, ReadsWhatTheGuildRulesRead) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(c.actual(), c.expected);
}

// The list is built at registration, before any table is loaded, so the cases keep their store
// reads inside lambdas. caseName turns characters other than letters and digits into underscores,
// and the resulting names must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Fields, GuildDebtTables,
    ::testing::Values(
        FieldCase{"createPriceOfLevel1", [] { return str(fightNS::guildCreatePrice(store().m_GangLevelSet)); }, "500"},
        FieldCase{"upgradeReadsNextLevel", [] { return idOf(fightNS::gangLevelUpgradeRow(store().m_GangLevelSet, 1)); }, "2"},
        FieldCase{"upgradeAtHighestReadsCurrent",
                  [] { return idOf(fightNS::gangLevelUpgradeRow(store().m_GangLevelSet, 2)); }, "2"},
        FieldCase{"upgradeUnknownLevel", [] { return idOf(fightNS::gangLevelUpgradeRow(store().m_GangLevelSet, 5)); }, "null"},
        FieldCase{"guildLevel",
                  [] {
                      // The last number comes from the row of level 2, since that is where the
                      // need for leaving level 1 is kept.
                      const tagGangLevelSet* l = store().m_GangLevelSet.getDataById(1);
                      return str(l->expTotal) + " " + fightNS::recordText(l->desc) + " boss" + str(l->bossTimes) + " next" +
                             str(store().m_GangLevelSet.getDataById(2)->upgradeNeed);
                  },
                  "100 <b>one</b> boss3 next2000"},
        FieldCase{"buildingLevels",
                  [] {
                      const tagGangSchoolLevelSet* h = store().m_GangSchoolLevelSet.getDataById(2);
                      const tagGangStoreLvSet* st = store().m_GangStoreLvSet.getDataById(2);
                      return str(h->upgradeNeed) + "/" + str(h->guildLevelNeed) + " " + fightNS::recordText(h->desc) + " " +
                             str(st->upgradeNeed) + "/" + str(st->guildLevelNeed);
                  },
                  "800/3 hall 900/4"},
        // Row 1 serves office 0, row 2 office 2, row 3 office 1, row 4 office 3; only flags of 1 count.
        FieldCase{"officeMasks", [] { return masks(); }, "4095,544,2048,1024"},
        FieldCase{"flagOfTwoGrantsNothing",
                  [] { return str(fightNS::guildJobMask(*store().m_GuildJobSet.getDataById(2)) & 1u); }, "0"},
        FieldCase{"emblem", [] { return fightNS::recordText(store().m_GuildIconSet.getDataById(3)->icon); }, "emblem3.png"},
        FieldCase{"donationInGold",
                  [] {
                      // str() has an overload for bool, so the flag prints as "true" or "false"
                      // and not as 1 or 0.
                      const tagGuildDonateSet* d = store().m_GuildDonateSet.getDataById(1);
                      return str(fightNS::guildDonatePaidInGold(*d)) + " x" + str(fightNS::guildDonatePrice(*d)) + " +" +
                             str(d->personalGain) + " +" + str(d->guildGain);
                  },
                  "true x1000 +10 +20"},
        FieldCase{"donationInDiamonds",
                  [] {
                      const tagGuildDonateSet* d = store().m_GuildDonateSet.getDataById(2);
                      return str(fightNS::guildDonatePaidInGold(*d)) + " x" + str(fightNS::guildDonatePrice(*d)) + " mark" +
                             str(d->recommended);
                  },
                  "false x50 mark1"},
        FieldCase{"guildStore",
                  [] {
                      const tagGuildStoreSet* g = store().m_GuildStoreSet.getDataById(1);
                      return str(g->itemId) + "x" + str(g->count) + " " + str(g->price);
                  },
                  "70001x2 150"},
        FieldCase{"schoolIdsInFileOrder",
                  [] {
                      // Each id is followed by a comma, the last one too, hence the trailing comma
                      // in the expected text.
                      std::string out;
                      for (int id : fightNS::gangSchoolIds(store().m_GangSchoolSet)) out += str(id) + ",";
                      return out;
                  },
                  "12,11,"},
        FieldCase{"school",
                  [] {
                      const tagGangSchoolSet* sc = store().m_GangSchoolSet.getDataById(12);
                      return fightNS::recordText(sc->name) + " pre" + str(sc->preSchool) + "@" + str(sc->preLevel) + " hall" +
                             str(sc->hallLevel) + " " + fightNS::recordText(sc->icon) + " " + str(sc->expLimit);
                  },
                  "Tiger Fist pre11@3 hall2 s12.png 500"},
        FieldCase{"skillByGradeAndLevel",
                  [] { return str(store().m_GangSkillSet.getDataByIdAndGradeIDAndLevel(101, 2, 5)->attrCount); }, "2"},
        FieldCase{"skillMissingGrade",
                  [] { return idOf(store().m_GangSkillSet.getDataByIdAndGradeIDAndLevel(101, 2, 1)); }, "null"},
        FieldCase{"skillAttributeLine",
                  [] {
                      // The attribute value is a float, and std::to_string prints it with six
                      // decimals: 5.0f becomes "5.000000".
                      const tagGangSkillSet* k = store().m_GangSkillSet.getDataByIdAndGradeIDAndLevel(101, 1, 1);
                      return fightNS::recordText(k->name) + " " + fightNS::recordText(k->attrs[0].name) + " " +
                             str(k->attrs[0].value) + " x" + str(k->upgradeCost);
                  },
                  "Might Attack 5.000000 x10"},
        FieldCase{"skillWithoutAttributes",
                  [] { return str(fightNS::gangSkillAttrCount(*store().m_GangSkillSet.getDataByIdAndGradeIDAndLevel(102, 1, 3))); },
                  "0"},
        FieldCase{"highestSkillLevels",
                  [] {
                      // For skill 101 the 5 comes from grade 2, although grade 1 ends at level 2.
                      std::string out;
                      for (const auto& kv : fightNS::gangSkillMaxLevels(store().m_GangSkillSet)) out += str(kv.first) + ":" + str(kv.second) + ",";
                      return out;
                  },
                  "101:5,102:3,"},
        FieldCase{"chapterIndex",
                  [] { return str(fightNS::gangBossChapterIndex(*store().m_GangBossPlaceSet.getDataById(1), 9102)); }, "1"},
        FieldCase{"chapterPastCountAbsent",
                  [] { return str(fightNS::gangBossChapterIndex(*store().m_GangBossPlaceSet.getDataById(1), 9104)); }, "-1"},
        FieldCase{"lastChapter",
                  [] { return str(fightNS::gangBossLastChapter(*store().m_GangBossPlaceSet.getDataById(1))); }, "9103"},
        FieldCase{"placeWithoutChapters",
                  [] { return str(fightNS::gangBossLastChapter(*store().m_GangBossPlaceSet.getDataById(2))); }, "0"},
        FieldCase{"placeCaptions",
                  [] {
                      const tagGangBossPlaceSet* p = store().m_GangBossPlaceSet.getDataById(1);
                      return fightNS::recordText(p->name) + "/" + fightNS::recordText(p->text2) + "/" + fightNS::recordText(p->text3);
                  },
                  "Gate/two/three"},
        FieldCase{"chapterRewards",
                  [] {
                      const tagGangChaterInfoSet* c = store().m_GangChaterInfoSet.getDataById(9101);
                      return str(c->rewardA1) + str(c->rewardA2) + str(c->rewardB1) + str(c->rewardB2) + str(c->rewardB3);
                  },
                  "12345"},
        FieldCase{"buffIcon", [] { return fightNS::recordText(store().m_GangBossBufConfigSet.getDataById(1)->icon); }, "buf1.png"},
        FieldCase{"fifthBuff", [] { return buffPrice(5); }, "50"},
        FieldCase{"eleventhBuffCostsTenth", [] { return buffPrice(11); }, "100"},
        FieldCase{"buffNumberBelowOne", [] { return buffPrice(0); }, "10"},
        FieldCase{"debtor",
                  [] {
                      const tagZhuizhaiSet* d = store().m_ZhuizhaiSet.getDataById(1);
                      return fightNS::recordText(d->name) + " q" + str(d->quality) + " " + str(d->item1) + "x" + str(d->item1Count) +
                             " " + str(d->item2) + "x" + str(d->item2Count);
                  },
                  "Debtor q2 70001x1 70002x2"},
        FieldCase{"debtorPortrait", [] { return fightNS::recordText(store().m_ZhuizhaiSet.getDataById(1)->portrait); }, "debtor1.png"},
        FieldCase{"debtAtLevel1EqualsBase", [] { return debt(1, 1, 1); }, "1000,300"},
        // 2e9 x 1000 x 1000 overflows 32 bits; the amount comes back whole.
        FieldCase{"debtIn64Bits", [] { return debt(2, 1, 1); }, "2000000000,0"},
        // a = 500 x 10 / 100 + 1000 = 1050, b = 250 x 5 / 100 + 1000 = 1012.
        FieldCase{"debtScaled", [] { return debt(1, 11, 6); }, "1062,318"},
        // trunc(0.7f x 1000) = 700 in single precision: 1000 x (700 x 100 / 100 + 1000) / 1000.
        FieldCase{"debtPerMilleInSinglePrecision", [] { return str(fightNS::debtRewardAmount(1000, 101, 1, 0.7f, 0.0f)); }, "1700"},
        FieldCase{"debtLevelBelowOne", [] { return debt(1, 0, -3); }, "1000,300"},
        FieldCase{"hijackPrice", [] { return str(store().m_ZhuizhaiBuyHijackSet.getDataById(2)->price); }, "40"},
        FieldCase{"keyOnlyTables",
                  [] {
                      // Ids and row counts alternate here: id 1, count 2, id 3, count 1, id 5,
                      // count 1, joined to "123151". These tables are written with nothing but
                      // their ids.
                      auto& s = store();
                      return idOf(s.m_GangSiteLvSet.getDataById(1)) + str(s.m_PersonalSiteLvSet.getCount()) +
                             idOf(s.m_PersonalSiteExpRewardSet.getDataById(3)) + str(s.m_BarItemSet.getCount()) +
                             idOf(s.m_BarWaiterSet.getDataById(5)) + str(s.m_GangMCTaskSet.getCount());
                  },
                  "123151"}),
    caseName);

// A guild-boss place by weekday, on the server clock as device-local time.
struct PlaceCase {
    const char* name;
    // A POSIX time zone string, in which the sign is reversed: "CST-8" lies eight hours ahead of
    // UTC.
    const char* zone;
    // Id of the row in GangBossPlaceSet: 1 is open from Monday to Friday, 2 on every day.
    int place;
    int month, day, hour, minute, second;  // 2026; 21 December is a Monday
    bool open;
};

class GuildBossPlaces : public ::testing::TestWithParam<PlaceCase> {
protected:
    // Needed here as well, because the other suite resets g_dir when it ends; whichever suite runs
    // second finds it empty and loads afresh.
    static void SetUpTestSuite() { loadGuildTables(); }
    static void TearDownTestSuite() { g_dir.reset(); }
};

TEST_P(GuildBossPlaces, OpenFromFirstToLastWeekday) {
    const PlaceCase& c = GetParam();
    // The zone comes first because the date and time set next are local to it. The object is a
    // named local so that it lives until the place has been asked.
    PinnedClock clock(c.zone);
    PinnedClock::setLocal(2026, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(fightNS::gangBossPlaceOpen(*store().m_GangBossPlaceSet.getDataById(c.place)), c.open);
}

// The cases sit on the edges of the range: the first second of Monday and the last of Friday are
// open, and midnight on Saturday is closed. In the UTC+8 case, 07:00 on the 26th is 23:00 on the
// 25th in UTC, so a check by UTC day would wrongly give open. Sunday is asked of both places,
// since as day 0 it lies below a range of 1 to 5 but inside 0 to 6.
INSTANTIATE_TEST_SUITE_P(
    Weekdays, GuildBossPlaces,
    ::testing::Values(PlaceCase{"mondayMidnight", "UTC", 1, 12, 21, 0, 0, 0, true},
                      PlaceCase{"fridayLastSecond", "UTC", 1, 12, 25, 23, 59, 59, true},
                      PlaceCase{"saturday", "UTC", 1, 12, 26, 0, 0, 0, false},
                      PlaceCase{"sunday", "UTC", 1, 12, 27, 12, 0, 0, false},
                      // Saturday morning at UTC+8 is still Friday in UTC: the device's day counts.
                      PlaceCase{"localSaturdayAtUtcPlus8", "CST-8", 1, 12, 26, 7, 0, 0, false},
                      PlaceCase{"everyDayPlaceOnSunday", "UTC", 2, 12, 27, 12, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
