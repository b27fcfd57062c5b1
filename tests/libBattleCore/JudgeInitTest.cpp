/*
 * Checks how EntityJudge is filled from its different sources: a player record, a monster row, a
 * henchman row, or a pet boss's attribute list on top of a row. Each test loads the rows it needs,
 * calls one init method and compares the public fields, including those the method should leave
 * alone. Fields are often set beforehand so that kept, cleared and overwritten values can be told
 * apart. Reset and the choice of AI tree by job are covered as well.
 */
#include <cmath>
#include <limits>

#include "JudgeFixture.h"
#include "PlayerAttr.pb.h"
#include "game/MercenaryManager.h"
#include "game/st_OtherPlayerInfo.h"

using fightNS::EntityJudge;

namespace {

class JudgeInit : public JudgeTest {};

TEST_F(JudgeInit, APlayerTakesItsRecordAndLearnsTheSkillsThatHaveRows) {
    skills_ = {{3001}, {4002}};
    loadTables();
    // Attribute ids of the record: 1 max HP, 2 attack, 3 defence, 6 hit, 7 dodge, 8 crit,
    // 10 crit damage, 24 / 25 damage add / reduce percent, 26 seed, 36 wing, 41 level, 42 job.
    fightNS::st_OtherPlayerInfo info;
    info.setId(9001);
    // The attributes are written out of id order, so the result must not depend on their sequence.
    info.setAttr(2, 120.5f);
    info.setAttr(8, 30);
    info.setAttr(3, std::numeric_limits<float>::quiet_NaN());
    info.setAttr(7, 15);
    info.setAttr(6, std::numeric_limits<float>::infinity());
    // Max HP loses its fraction and becomes 500, filling current, maximum and base HP alike,
    // whereas the attack above keeps its 120.5.
    info.setAttr(1, 500.9f);
    info.setAttr(36, 3);
    info.setAttr(41, 40);
    info.setAttr(42, 3);
    info.setAttr(26, 1234);
    info.setAttr(10, 18000);
    info.setAttr(24, 12);
    info.setAttr(25, 8);
    info.m_skills[0] = 3001;
    info.m_skills[1] = 5001;  // no row: skipped
    info.m_skills[2] = 4002;
    // A slot with all bits set must be passed over like an id without a row; neither may end up
    // among the learned skills.
    info.m_skills[3] = 0xFFFFFFFFu;

    EntityJudge judge;
    // Set before the init because the record has no critical resistance: the value has to survive.
    judge.m_critResist = 4;
    EXPECT_EQ(judge.initByPlayerOtherInfo(&info), 1);
    EXPECT_TRUE(judge.m_isPlayer);
    EXPECT_EQ(judge.m_ownerId, 9001u);
    EXPECT_EQ(judge.m_attack, 120.5f);
    EXPECT_EQ(judge.m_baseAttack, 120.5f);
    EXPECT_EQ(judge.m_crit, 30);
    EXPECT_EQ(judge.m_defence, 0);  // NaN from outside
    EXPECT_EQ(judge.m_hit, 0);      // infinite from outside
    EXPECT_EQ(judge.m_dodge, 15);
    EXPECT_EQ(judge.m_hp, 500);
    EXPECT_EQ(judge.m_maxHp, 500);
    EXPECT_EQ(judge.m_baseMaxHp, 500);
    EXPECT_EQ(judge.m_wingId, 3);
    EXPECT_EQ(judge.m_level, 40);
    EXPECT_EQ(judge.m_job, 3);
    EXPECT_EQ(judge.m_critDamage, 18000);
    EXPECT_EQ(judge.m_damageAddPecent, 12);
    EXPECT_EQ(judge.m_damagReducePercent, 8);
    EXPECT_EQ(judge.m_critResist, 4);  // not in the record: kept
    // Skills are filed under a base id, 3001 under 3000 and 4002 under 4000. A hit rect binds to
    // that base id, and the entry gives the learned skill whose row applies.
    EXPECT_EQ(judge.m_learnedSkills, (std::map<int, int>{{3000, 3001}, {4000, 4002}}));
    // Attribute 26 must have seeded the generator: the first draw has to be that of seed 1234 and
    // not of the default seed 1.
    ReferenceRand ref(1234);
    EXPECT_DOUBLE_EQ(judge.m_rand.getRand(), ref.next());
}

// One monster kind and the job it should lead to; the name becomes part of the test name.
struct KindCase {
    const char* name;
    int kind;
    int job;
};

class MonsterKinds : public JudgeInit, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MonsterKinds, TheMonsterTypeGivesTheJob) {
    monsters_ = {{111001}};
    monsters_[0].kind = GetParam().kind;
    loadTables();
    EntityJudge judge;
    judge.initByMonsterSet(fightNS::GameConfigData::getInstance()->m_MonsterSet.getDataById(111001), 1, 1, 1, 1, 0);
    EXPECT_EQ(judge.m_job, GetParam().job);
}

// Kinds 1 to 5 give the kind plus 3, so kind 3 is job 6. Values on either side of that range, 0
// and 6, fall back to job 4.
INSTANTIATE_TEST_SUITE_P(Kinds, MonsterKinds, ::testing::Values(
    KindCase{"kind1", 1, 4}, KindCase{"kind2", 2, 5}, KindCase{"kind3", 3, 6}, KindCase{"kind4", 4, 7},
    KindCase{"kind5", 5, 8}, KindCase{"kind0", 0, 4}, KindCase{"kind6", 6, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JudgeInit, AMonsterTakesItsRowScaledAndTheRowLevelForMinusOne) {
    MonsterRow m{111002};
    m.hp = 1000;
    m.attack = 200;
    m.defence = 80;
    m.crit = 11;
    m.critResist = 12;
    m.hit = 13;
    m.dodge = 14;
    m.level = 25;
    m.damageReduce = 6;
    m.damageAdd = 7;
    m.aiParam = 300;
    m.kind = 3;
    m.talkId = 42;
    m.aiName = "boss_ai";
    monsters_ = {m};
    loadTables();
    const tagMonsterSet* row = fightNS::GameConfigData::getInstance()->m_MonsterSet.getDataById(111002);
    EntityJudge judge;
    // A leftover wing id, to show that the monster init clears it, in contrast to the critical
    // resistance a player init keeps.
    judge.m_wingId = 9;
    // The scales apply to HP, attack and defence in that order: 1000 x 1.5, 200 x 2 and 80 x 0.5.
    // Level -1 asks for the row's own 25, and the return value is the row's aiParam.
    EXPECT_EQ(judge.initByMonsterSet(row, 1.5f, 2.0f, 0.5f, -1, 66), 300);
    EXPECT_FALSE(judge.m_isPlayer);
    EXPECT_EQ(judge.m_tableId, 111002);
    EXPECT_EQ(judge.m_ownerId, 66u);
    EXPECT_EQ(judge.m_hp, 1500);
    EXPECT_EQ(judge.m_maxHp, 1500);
    EXPECT_EQ(judge.m_attack, 400);
    EXPECT_EQ(judge.m_defence, 40);
    EXPECT_EQ(judge.m_crit, 11);
    EXPECT_EQ(judge.m_critResist, 12);
    EXPECT_EQ(judge.m_hit, 13);
    EXPECT_EQ(judge.m_dodge, 14);
    EXPECT_EQ(judge.m_damagReducePercent, 6);
    EXPECT_EQ(judge.m_damageAddPecent, 7);
    EXPECT_EQ(judge.m_level, 25);
    EXPECT_EQ(judge.m_job, 6);
    EXPECT_EQ(judge.m_talkId, 42);
    EXPECT_EQ(judge.m_aiName, "boss_ai");
    EXPECT_EQ(judge.m_wingId, 0);
    // Uses the judge filled above, so HP has to fall from 1500 to 0 and a level other than -1 has
    // to replace the row's 25.
    judge.initByMonsterSet(row, std::nanf(""), 1, 1, 7, 66);
    EXPECT_EQ(judge.m_level, 7);
    EXPECT_EQ(judge.m_hp, 0);  // a scale that is no number counts as 0
    // Without a row the method returns 0, where a row would have given its aiParam.
    EXPECT_EQ(judge.initByMonsterSet(nullptr, 1, 1, 1, 1, 0), 0);
}

TEST_F(JudgeInit, AHenchmanGetsFixedNumbersAndTheScaledFormulaAttack) {
    henchmen_ = {{101003, 300}};
    loadTables();
    EntityJudge judge;
    judge.m_defence = 5;
    // The attack is 300 x 1.5 = 450. The 0.8 is merely stored as m_machaiFactor at this point;
    // multiplied in, it would give 360. HP 10000 and hit 999999 come from neither the row nor the
    // arguments.
    judge.initByMachaiInfo(101003, 10, 2, 1, 0, 1.5f, 0.8f, 4242);
    EXPECT_EQ(judge.m_attack, 450);
    EXPECT_EQ(judge.m_baseAttack, 450);
    EXPECT_EQ(judge.m_job, 4);
    EXPECT_EQ(judge.m_tableId, 101003);
    EXPECT_EQ(judge.m_machaiFactor, 0.8f);
    EXPECT_EQ(judge.m_level, 10);
    EXPECT_EQ(judge.m_hp, 10000);
    EXPECT_EQ(judge.m_maxHp, 10000);
    EXPECT_EQ(judge.m_hit, 999999);
    EXPECT_EQ(judge.m_ownerId, 4242u);
    EXPECT_FALSE(judge.m_isPlayer);
    EXPECT_EQ(judge.m_defence, 5);  // kept
}

TEST_F(JudgeInit, APetBossTakesSevenAttributesOverItsRow) {
    MonsterRow m{111003};
    m.aiParam = 150;
    m.talkId = 8;
    m.aiName = "pet_ai";
    // A row attack that must lose against attribute 2, which says 300.
    m.attack = 999;
    monsters_ = {m};
    loadTables();
    std::vector<PlayerAttr> attrs;
    for (const auto& [id, value] : std::vector<std::pair<unsigned, float>>{
             {1, 5000}, {2, 300}, {3, 40}, {4, 77}, {6, 60}, {7, 70}, {8, 80}, {9, 90}, {25, 55}}) {
        // Attributes 1, 2, 3, 6, 7, 8 and 9 are the seven that are taken. The list carries 4 and
        // 25 as well, to show that extra ids do no harm.
        PlayerAttr a;
        a.set_id(id);
        a.set_value(value);
        attrs.push_back(a);
    }
    EntityJudge judge;
    // Current HP comes from the last argument, 4200, and maximum HP from attribute 1, so a boss
    // can enter already hurt.
    EXPECT_EQ(judge.initPetBoss(111003, &attrs, 4200), 150);
    EXPECT_EQ(judge.m_hp, 4200);
    EXPECT_EQ(judge.m_maxHp, 5000);
    EXPECT_EQ(judge.m_attack, 300);
    EXPECT_EQ(judge.m_defence, 40);
    EXPECT_EQ(judge.m_hit, 60);
    EXPECT_EQ(judge.m_dodge, 70);
    EXPECT_EQ(judge.m_crit, 80);
    EXPECT_EQ(judge.m_critResist, 90);
    EXPECT_EQ(judge.m_damagReducePercent, 0);  // 25 is not read
    EXPECT_EQ(judge.m_talkId, 8);
    EXPECT_EQ(judge.m_aiName, "pet_ai");
    EXPECT_EQ(judge.m_tableId, 111003);

    // An id without a monster row returns 0 and leaves HP at 0, even though the attribute list is
    // valid and an HP of 1 was passed.
    EntityJudge unknown;
    EXPECT_EQ(unknown.initPetBoss(999999, &attrs, 1), 0);
    EXPECT_EQ(unknown.m_hp, 0);
}

TEST_F(JudgeInit, ResetEmptiesTheJudge) {
    skills_ = {{3001}};
    loadTables();
    EntityJudge judge;
    // Every field checked below first gets a value unlike its default, otherwise a reset that did
    // nothing could pass.
    judge.m_hp = 5;
    judge.m_critDamage = 1;
    judge.m_aiName = "x";
    judge.m_isPlayer = true;
    judge.m_damageCount = 9;
    judge.initSkill(3001);
    judge.setSeed(50);
    judge.reset();
    EXPECT_EQ(judge.m_hp, 0);
    // The default critical damage is 15000, not 0, so clearing the whole object to zero would be
    // wrong.
    EXPECT_EQ(judge.m_critDamage, 15000);
    EXPECT_EQ(judge.m_aiName, "");
    EXPECT_FALSE(judge.m_isPlayer);
    EXPECT_EQ(judge.m_damageCount, 0);
    EXPECT_TRUE(judge.m_learnedSkills.empty());
    EXPECT_TRUE(judge.m_skillItems.empty());
    // Reset also restarts the generator from seed 1, dropping both seed 50 and its position.
    EXPECT_DOUBLE_EQ(judge.m_rand.getRand(), ReferenceRand(1).next());
}

// The arena flag picks the setter, setAreaPlayerAi or setPlayerAi; tree is the name expected
// afterwards.
struct AiCase {
    const char* name;
    bool arena;
    int job;
    const char* tree;
};

class PlayerAi : public JudgeInit, public ::testing::WithParamInterface<AiCase> {};

TEST_P(PlayerAi, TheJobNamesTheTreeAndTheIntervalIsFifty) {
    EntityJudge judge;
    // A marker name: job 5 has no tree, so the name must stay as it was, while the interval
    // changes to 50 all the same.
    judge.m_aiName = "before";
    if (GetParam().arena) {
        judge.setAreaPlayerAi(GetParam().job);
    } else {
        judge.setPlayerAi(GetParam().job);
    }
    EXPECT_EQ(judge.m_aiName, GetParam().tree);
    EXPECT_EQ(judge.m_aiInterval, 50);
    // Clearing empties the name and sets the interval to 200, for jobs with and without a tree.
    judge.clearPlayerAi();
    EXPECT_EQ(judge.m_aiName, "");
    EXPECT_EQ(judge.m_aiInterval, 200);
}

INSTANTIATE_TEST_SUITE_P(Jobs, PlayerAi, ::testing::Values(
    AiCase{"stage1", false, 1, "moskbelkor_PVE"}, AiCase{"stage2", false, 2, "turvik_PVE"},
    AiCase{"stage3", false, 3, "lunefa_PVE"}, AiCase{"stage4", false, 4, "shuangjian_PVE"},
    AiCase{"stage5keeps", false, 5, "before"}, AiCase{"arena1", true, 1, "moskbelkor_PVP1"},
    AiCase{"arena2", true, 2, "turvik_PVP1"}, AiCase{"arena3", true, 3, "lunefa_PVP1"},
    AiCase{"arena4", true, 4, "shuangjian_PVP1"}, AiCase{"arena5keeps", true, 5, "before"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
