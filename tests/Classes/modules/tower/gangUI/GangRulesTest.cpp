// The guild records and rules: right bits of an office row, each skill's highest level, join
// conditions from the wire, the current guild's level-limit floor and the office titles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GuildCommonInfo.pb.h"
#include "GuildExtra.pb.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangSystemConfig.h"
#include "support/TableRows.h"

namespace {

// Checks how table rows and server messages become guild records, without opening any screen. The
// table tests build rows with tableRow, put them into the shared game tables through TableRows and
// then read the result from a GangSystemConfig or the GangManager singleton. The message tests
// fill a GuildCommonInfo for a listed guild or a GuildExtra for the player's current one and
// convert it with GangInfo. Since the configuration is taken from the tables when it is built or
// reloaded, the rows have to be in place before that.
fightNS::GameConfigData& tables() { return *fightNS::GameConfigData::getInstance(); }

// The copy stops one byte short of the name field, so a long title is cut and the last byte stays
// as tableRow made it.
tagGuildJobSet jobRow(int id, const char* title) {
    tagGuildJobSet r = tableRow<tagGuildJobSet>(id);
    std::strncpy(r.name, title, sizeof(r.name) - 1);
    return r;
}
// Flag column k (1 to 12, record order) of an office row.
void setFlag(tagGuildJobSet& r, int column, int32_t value) {
    // Column 1 lies at byte 54 and column 12 at 54 + 4 x 11 = 98. These offsets are not multiples
    // of 4, so the value is copied bytewise instead of written through an int pointer. A field
    // added before the flags would shift them all.
    std::memcpy(reinterpret_cast<char*>(&r) + 54 + 4 * (column - 1), &value, sizeof value);
}

// The bits do not follow the column order: column 1 gives 0x800 and column 2 gives 0x001. Together
// the twelve cases cover each bit from 0x001 to 0x800 once.
struct FlagCase {
    int column;
    uint32_t bit;
};
class OfficeRightBits : public ::testing::TestWithParam<FlagCase> {};

TEST_P(OfficeRightBits, OnlyAOneSetsTheColumnsBit) {
    const FlagCase& c = GetParam();
    // 2 and -1 are there because a plain non-zero test would accept them. Each value gets a fresh
    // row with a single flag set, so comparing the whole result also shows that no other bit comes
    // along.
    for (int32_t value : {1, 2, -1, 0}) {
        tagGuildJobSet row = jobRow(1, "member");
        setFlag(row, c.column, value);
        EXPECT_EQ(fightNS::getRoleByExcel(&row), value == 1 ? c.bit : 0u) << "column " << c.column << " = " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, OfficeRightBits, ::testing::Values(
    FlagCase{1, 0x800}, FlagCase{2, 0x001}, FlagCase{3, 0x020}, FlagCase{4, 0x002}, FlagCase{5, 0x004},
    FlagCase{6, 0x008}, FlagCase{7, 0x010}, FlagCase{8, 0x400}, FlagCase{9, 0x040}, FlagCase{10, 0x080},
    FlagCase{11, 0x100}, FlagCase{12, 0x200}),
    [](const auto& info) { return "column" + std::to_string(info.param.column); });

TEST(GangConfig, OfficesTakeTheirRowsBitsAndSkillsTheirHighestLevel) {
    tagGuildJobSet member = jobRow(1, "member"), vice = jobRow(2, "vice"), president = jobRow(3, "president"),
                   fourth = jobRow(4, "elder");
    setFlag(member, 2, 1);      // 0x001
    setFlag(vice, 4, 1);        // 0x002
    setFlag(president, 1, 1);   // 0x800
    setFlag(fourth, 12, 1);     // 0x200
    TableRows<tagGuildJobSet> jobs(tables().m_GuildJobSet, {member, vice, president, fourth});
    auto skill = [](int id, int level) {
        tagGangSkillSet r = tableRow<tagGangSkillSet>(id);
        r.level = level;
        return r;
    };
    // Several rows share id 31, which is why this table takes the multimap form. Its highest
    // level, 7, stands in the middle, so neither the first nor the last row can win by position;
    // skill 32 has only -2, which a maximum started at 0 would lose.
    TableRows<tagGangSkillSet, ResMultiMapTempete> skills(tables().m_GangSkillSet,
                                                          {skill(31, 3), skill(31, 7), skill(31, 5), skill(32, -2)});
    tagGangLevelSet first = tableRow<tagGangLevelSet>(1);
    first.createPrice = 500;
    TableRows<tagGangLevelSet> levels(tables().m_GangLevelSet, {first, tableRow<tagGangLevelSet>(2)});
    const fightNS::GangSystemConfig config;
    // Row ids and office numbers differ: rows 1, 2, 3 and 4 serve offices 0, 2, 1 and 3. The
    // president's 0x800 from row 3 therefore appears under office 1.
    EXPECT_EQ(config.roleMap, (std::map<uint32_t, uint32_t>{{0, 0x001}, {1, 0x800}, {2, 0x002}, {3, 0x200}}));
    EXPECT_EQ(config.skillMaxLvMap, (std::map<int32_t, int32_t>{{31, 7}, {32, -2}}));
    // The founding price comes from the level 1 row, and the highest guild level, 2, from the two
    // rows given.
    EXPECT_EQ(config.createCost, 500u);
    EXPECT_EQ(config.maxGangLevel, 2u);
    EXPECT_EQ(config.nameMinLen, 4u);
    EXPECT_EQ(config.nameMaxLen, 12u);
    EXPECT_EQ(config.pageSize, 10u);
    EXPECT_FALSE(config.listFilterOn);
}

// 0, 1 and 2 each have a condition of their own; a value outside them, such as 5, falls back to
// free joining.
struct JoinCase {
    uint32_t needapply;
    fightNS::JoinGangCondEnum cond;
};
class JoinConditions : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinConditions, ComeFromTheWireValue) {
    GuildCommonInfo listed;
    listed.set_needapply(GetParam().needapply);
    EXPECT_EQ(fightNS::GangInfo::fromList(listed)->JoinCond, GetParam().cond);
    GuildExtra current;
    current.set_needapply(GetParam().needapply);
    EXPECT_EQ(fightNS::GangInfo::fromCurrent(current, 0)->JoinCond, GetParam().cond);
}

INSTANTIATE_TEST_SUITE_P(Wire, JoinConditions, ::testing::Values(
    JoinCase{0, fightNS::kJoinFree}, JoinCase{1, fightNS::kJoinByApply}, JoinCase{2, fightNS::kJoinClosed},
    JoinCase{5, fightNS::kJoinFree}),
    [](const auto& info) { return "needapply" + std::to_string(info.param.needapply); });

TEST(GangInfoRecords, SystemGuildsAreThoseOfPresident10086) {
    struct Case {
        uint64_t president;
        bool system;
    };
    // 4294977382 is 2^32 + 10086, so it would pass for 10086 if the id were cut to 32 bits
    // anywhere on the way.
    for (const Case& c : {Case{10086, true}, Case{0, false}, Case{10087, false}, Case{4294977382ull, false}}) {
        GuildCommonInfo listed;
        listed.set_presidentplayerid(c.president);
        EXPECT_EQ(fightNS::GangInfo::fromList(listed)->IsSystemGang, c.system) << c.president;
    }
}

TEST(GangInfoRecords, TheCurrentLevelLimitIsNeverBelowTheGuildFunctionsLevel) {
    tagUISet guildFunction = tableRow<tagUISet>(9);
    guildFunction.openLevel = 20;
    TableRows<tagUISet> ui(tables().m_UISet, {tableRow<tagUISet>(8), guildFunction});
    // The manager keeps its configuration between tests, so it must read the tables again to see
    // the level 20 just set in row 9.
    fightNS::GangManager::getInstance()->reloadConfig();
    const uint32_t floor = fightNS::GangManager::getInstance()->getConfig()->minLevelLimit;
    EXPECT_EQ(floor, 20u);
    struct Case {
        uint32_t sent, kept;
    };
    // 0 and 19 are raised to the floor of 20, 20 sits exactly on it and 35 stays as sent.
    for (const Case& c : {Case{0, 20}, Case{19, 20}, Case{20, 20}, Case{35, 35}}) {
        GuildExtra current;
        current.set_levellimit(c.sent);
        EXPECT_EQ(fightNS::GangInfo::fromCurrent(current, floor)->LevelLimit, c.kept) << c.sent;
        GuildCommonInfo listed;  // a listed guild keeps what it says
        listed.set_levellimit(c.sent);
        EXPECT_EQ(fightNS::GangInfo::fromList(listed)->LevelLimit, c.sent);
    }
    fightNS::GangManager::getInstance()->reloadConfig();
}

TEST(GangOfficeTitles, TheFourthOfficeReadsAsAMemberByType) {
    TableRows<tagGuildJobSet> jobs(tables().m_GuildJobSet, {jobRow(1, "member"), jobRow(2, "vice"),
                                                            jobRow(3, "president"), jobRow(4, "elder")});
    fightNS::GangManager* hub = fightNS::GangManager::getInstance();
    struct Case {
        uint32_t office;
        const char* byMember;
        const char* byType;
    };
    // The two lookups part only at office 3: by member it reads "elder", by type "member". An
    // unknown office such as 9 reads as a member in both.
    for (const Case& c : {Case{0, "member", "member"}, Case{1, "president", "president"}, Case{2, "vice", "vice"},
                          Case{3, "elder", "member"}, Case{9, "member", "member"}}) {
        fightNS::GangMemberInfo m;
        m.office = c.office;
        EXPECT_EQ(hub->getGangPostString(&m), c.byMember) << c.office;
        EXPECT_EQ(hub->getGangPostStringByType(static_cast<int>(c.office)), c.byType) << c.office;
    }
}

}  // namespace
