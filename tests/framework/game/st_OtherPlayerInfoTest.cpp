// The public player record: getters and the completion of skill lists.
#include <gtest/gtest.h>

#include <vector>

#include "SkillListAnswer.pb.h"
#include "game/st_OtherPlayerInfo.h"
#include "support/TableRows.h"

using fightNS::st_OtherPlayerInfo;

namespace {

tagSkillSet skill(int id, int job, int needLevel, int hidden = 0) {
    tagSkillSet s = tableRow<tagSkillSet>(id);
    s.iJob = job;
    s.needLevel = needLevel;
    s.hidden = hidden;
    return s;
}

std::vector<uint32_t> listOf(const SkillListAnswer& a) { return {a.skilllist().begin(), a.skilllist().end()}; }

}  // namespace

TEST(PlayerRecord, StartsEmptyWithThePetAiWaiting) {
    st_OtherPlayerInfo p;
    EXPECT_EQ(p.getName(), "");
    for (int id = 0; id < fightNS::ATTR_ID_COUNT; ++id) EXPECT_EQ(p.getAttr(id), 0.0f) << id;
    for (uint32_t s : p.m_skills) EXPECT_EQ(s, 0u);
    EXPECT_TRUE(p.m_machais.empty());
    EXPECT_EQ(p.m_petEntityId, 0u);
    EXPECT_EQ(p.m_petAiState, 2);
    EXPECT_NE(p.m_petStateTime, 0);
}

TEST(PlayerRecord, UnsignedGettersTruncateFloatGettersKeepTheValue) {
    st_OtherPlayerInfo p;
    p.setAttr(41, 12.9f);
    p.setAttr(2, 12.9f);
    p.setAttr(37, 0.99f);
    EXPECT_EQ(p.getLevel(), 12u);
    EXPECT_FLOAT_EQ(p.getAttack(), 12.9f);
    EXPECT_EQ(p.getGold(), 0u);
}

TEST(PlayerRecord, EffectiveVipIsTheLargerOfBothLevels) {
    st_OtherPlayerInfo p;
    p.setAttr(31, 3.0f);
    p.setAttr(50, 5.7f);
    EXPECT_EQ(p.getMyselfVipLevel(), 5u);
    p.setAttr(31, 7.0f);
    EXPECT_EQ(p.getMyselfVipLevel(), 7u);
}

TEST(PlayerRecord, AnAttributeIdOfSixtySixOrMoreIsRefused) {
    st_OtherPlayerInfo p;
    EXPECT_FALSE(p.setAttr(66, 5.0f));
    EXPECT_FALSE(p.setAttr(4000000000u, 5.0f));
    EXPECT_TRUE(p.setAttr(65, 5.0f));
    EXPECT_EQ(p.getSkin(), 5u);
}

TEST(PlayerRecord, MysteryShopSettersClearTheirStates) {
    st_OtherPlayerInfo p;
    p.setAttr(44, 3.0f);
    p.setAttr(59, 4.0f);
    p.setMysteryShopState();
    p.setOldManMysteryShopState();
    EXPECT_EQ(p.getMysteryShopState(), 0u);
    EXPECT_EQ(p.getOldManMysteryShopState(), 0u);
}

TEST(JudgeSkillList, AddsVisibleSkillsOfTheJobAndLevelWhoseHundredIsNotListed) {
    TableRows<tagSkillSet> rows(fightNS::GameConfigData::getInstance()->m_SkillSet,
                                {skill(2000, 1, 1),       // family head: never added
                                 skill(2101, 1, 1),       // shares its hundred with 2105
                                 skill(2105, 1, 1),
                                 skill(2201, 1, 5),       // level 5 reached exactly
                                 skill(2301, 1, 6),       // level not reached
                                 skill(2401, 2, 1),       // other job
                                 skill(2501, 1, 1, 1),    // hidden
                                 skill(2601, 1, 1)});
    st_OtherPlayerInfo p;
    p.setAttr(41, 5.0f);
    p.setAttr(42, 1.0f);
    SkillListAnswer a;
    a.add_skilllist(2105);
    p.judgeSkillList(&a);
    EXPECT_EQ(listOf(a), (std::vector<uint32_t>{2105, 2201, 2601}));
}

TEST(JudgeSkillList, ListedIdsCountOnlyWhenTheyAreVisibleSkillsBelowTenMillion) {
    TableRows<tagSkillSet> rows(fightNS::GameConfigData::getInstance()->m_SkillSet,
                                {skill(1, 1, 1), skill(150, 1, 1), skill(3105, 1, 1, 1), skill(3101, 1, 1)});
    SkillListAnswer a;
    a.add_skilllist(1);         // 1 never counts
    a.add_skilllist(3105);      // hidden: does not hold the hundred
    a.add_skilllist(10000101);  // above ten million
    EXPECT_FALSE(st_OtherPlayerInfo::isInSkillList(150, &a));
    EXPECT_FALSE(st_OtherPlayerInfo::isInSkillList(3101, &a));
    a.add_skilllist(150);
    EXPECT_TRUE(st_OtherPlayerInfo::isInSkillList(199, &a));
}
