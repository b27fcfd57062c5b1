// Stage scripts put monsters on the map from its groups, by tag and from the map row.
#include "StageBattleFixture.h"

#include "EntityHpNode.h"
#include "EntityJudge.h"
#include "EntityMonster.h"
#include "game/ServerTool.h"

#include "AttrIdDefine.h"
#include "game/PetManage.h"

#include "GuildBossInfoAnswer.pb.h"
#include "PetDealerListAnswer.pb.h"

namespace {

// Runs stage scripts that create monsters and checks what then stands on the map: ids, places,
// camp, facing, health and learned skills. The tests first write the map row, tables or server
// answers that a spawn depends on, then run the script and look the fighter up by entity id or
// monster id. Tables, player values and server data live in singletons, so two of the fixtures put
// back what they changed in TearDown. An action that has to fail is followed by kFinishMap, whose
// message 619 must then stay unheard.
enum : int {
    kCreateGroup = 100002,
    kCreateTag = 100038,
    kFinishMap = 100007,
    kTagHpWait = 105158,
    kCreateByIndex = 101713,
    kCreatePetBoss = 115902,
};

using StageSpawn = StageBattleTest;

// Keeps the active entries with objectType 1 of the given camp, in list order; inactive entries
// still in the list are skipped.
std::vector<fightNS::Entity*> monstersOf(fightNS::EntityManager& m, int camp) {
    std::vector<fightNS::Entity*> out;
    for (fightNS::Entity* e : m.getEntityList())
        if (e->m_active != 0 && e->objectType == 1 && e->m_camp == camp) out.push_back(e);
    return out;
}

TEST_F(StageSpawn, WithoutAGroupIdTheFirstGroupElevenComesFacingLeftInTheMonsterCamp) {
    addScript("wave", {{kCreateGroup, {}}});
    run("wave");
    EXPECT_FALSE(running());
    std::vector<fightNS::Entity*> wave = monstersOf(*manager_, 2);
    ASSERT_EQ(wave.size(), 2u) << "only the first of the two groups 11";
    fightNS::Entity* a = manager_->getEntityById(7001);
    fightNS::Entity* b = manager_->getEntityById(7002);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // 7003 must stay absent, which shows that the second group with the number 11 was not created
    // along with the first.
    EXPECT_EQ(manager_->getEntityById(7003), nullptr);
    EXPECT_EQ(a->getPixPosXZ(), cocos2d::Vec2(700, 200));
    EXPECT_EQ(b->getPixPosXZ(), cocos2d::Vec2(900, 260));
    for (fightNS::Entity* e : wave) {
        EXPECT_FALSE(e->isFaceRight());
        EXPECT_EQ(e->m_judge->m_tableId, kMonster);
        EXPECT_EQ(static_cast<fightNS::EntityMonster*>(e)->m_isBuilding, 0);
    }
}

// Two things are checked: the script does not hang on a group that does not exist, and it does not
// pass over it either, since 619 is never sent.
TEST_F(StageSpawn, AnUnknownGroupFailsInsteadOfWaitingForEver) {
    addScript("none", {{kCreateGroup, {{"groupId", 99}}}, {kFinishMap, {}}});
    run("none");
    EXPECT_FALSE(running());
    EXPECT_EQ(heardCount(619), 0);
    EXPECT_TRUE(monstersOf(*manager_, 2).empty());
}

// 12.0f is a float where the action expects an int. The value is not converted, so the action
// falls back to its default group 11 and creates 7001.
TEST_F(StageSpawn, AGroupIdOfAnotherTypeReadsAsAbsent) {
    addScript("typed", {{kCreateGroup, {{"groupId", 12.0f}}}});
    run("typed");
    EXPECT_NE(manager_->getEntityById(7001), nullptr) << "group 11, not 12";
}

// The monster is created with tag 7 and gets the entity id 500007; the wait then names it by that
// full number. Tags below and above the 500000 offset therefore lead to the same fighter.
TEST_F(StageSpawn, ATagAndTheTagPlusFiveHundredThousandAddressOneFighter) {
    addScript("tag", {{kCreateTag, {{"tag", 7}, {"id", kMonster}, {"posX", 650}, {"posY", 210}, {"camp", 2}}},
                      {kTagHpWait, {{"tag", 500007}, {"percent", 100}}}});
    run("tag");
    fightNS::Entity* tagged = manager_->getEntityById(500007);
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->getPixPosXZ(), cocos2d::Vec2(650, 210));
    EXPECT_FALSE(running()) << "the wait found the same fighter, unhurt, at once";
}

TEST_F(StageSpawn, JobMirrorsLearnTheTwentySkillsOfTheirJob) {
    // Each tail is added to 9200000, and once more with ten million on top: 11101 becomes 9211101
    // and 19211101. Ten tails taken twice give the twenty skills.
    const int tails[] = {11101, 13101, 22101, 22201, 22301, 22401, 24101, 24201, 24301, 24401};
    for (int plus : {0, 10000000})
        for (int tail : tails) skills_.push_back({plus + 9200000 + tail});
    skills_.push_back({9111101});  // job 1's first skill, which job 2 must not learn
    // The tables are loaded after skills_ is filled, so that the new skill rows are in them when
    // the mirror is created.
    loadTables();
    writeTables();
    // 111117 is the mirror; the kMonster beside it is the control that must learn nothing from the
    // same tables.
    addScript("mirror", {{kCreateTag, {{"tag", 1}, {"id", 111117}, {"posX", 600}, {"posY", 200}, {"camp", 2}}},
                         {kCreateTag, {{"tag", 2}, {"id", kMonster}, {"posX", 620}, {"posY", 200}, {"camp", 2}}}});
    run("mirror");
    fightNS::EntityJudge* mirror = manager_->getEntityById(500001)->m_judge;
    fightNS::EntityJudge* plain = manager_->getEntityById(500002)->m_judge;
    // The twenty ids fall into eight families (id / 1000): 9211 and 9213; 9222101 to 9222401 all
    // in 9222; 9224101 to 9224401 in 9224; and the same four ten million higher.
    EXPECT_EQ(mirror->m_learnedSkills.size(), 8u);
    // A skill is looked up by its family times 1000, so 9211101 is found as 9211000.
    for (int bind : {9211000, 9213000, 9222000, 9224000, 19211000, 19213000, 19222000, 19224000})
        EXPECT_TRUE(mirror->checkSkillLearned(bind)) << bind;
    EXPECT_FALSE(mirror->checkSkillLearned(9111000));
    EXPECT_TRUE(plain->m_learnedSkills.empty());
}

// The amount of the last hurt (613) posted while `run` runs; -1 without one.
template <class Run>
int hurtPostedBy(Run run) {
    // The start value -1 cannot be confused with a hurt of 0, which one of the tests expects. If
    // several hurts are posted, the last one wins.
    int damage = -1;
    struct Catch {
        int* out;
        void on(TEvent* e) { *out = static_cast<fightNS::HitPointsChange*>(e->data)->amount; }
    } c{&damage};
    TEventHandle<Catch> h(&c, &Catch::on);
    TMessage::getInstance()->listenMsg(613, h);
    run();
    // The handle points at c on this stack frame, so it has to be removed before the function
    // returns, or the next 613 would call into a dead object.
    TMessage::getInstance()->removeMsg(613, h);
    return damage;
}

// The boss is created with its 50 health and then brought down to the shared 20, and the
// difference of 30 is posted as a hurt.
TEST_F(StageSpawn, AGuildBossTakesTheSharedHealthAndTellsTheBars) {
    writeMapRow(14);
    GuildBossInfoAnswer answer;
    answer.set_result(0);
    auto* domain = answer.add_list();
    domain->set_domainid(1);
    domain->set_openedbosscurhp(20);  // 40 % of the row's 50
    ServerTool::getInstance()->sendMsg(784, &answer, false);
    // Selects domain 1, the one that the answer above filled in.
    fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 1;
    addScript("guild", {{kCreateTag, {{"tag", 3}, {"id", kBoss}, {"posX", 900}, {"posY", 200}, {"camp", 2}}}});
    // Drops what was heard during the setup, so that the two 614 below belong to the spawn.
    heard.clear();
    heardValues.clear();
    const int damage = hurtPostedBy([&] { run("guild"); });
    fightNS::Entity* boss = manager_->getEntityById(500003);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->m_judge->m_hp, 20.0f);
    EXPECT_EQ(damage, 30);
    EXPECT_EQ(heardCount(614), 2) << "the creation's own boss notice and the guild's";
}

TEST_F(StageSpawn, SharedHealthAboveTheMaximumLeavesTheGuildBossWhole) {
    writeMapRow(14);
    GuildBossInfoAnswer answer;
    answer.set_result(0);
    auto* domain = answer.add_list();
    domain->set_domainid(1);
    // The largest 32-bit unsigned number, which would turn into -1 as a signed int. The boss must
    // keep its 50, and the hurt must be 0, neither negative nor left out: hurtPostedBy would
    // return -1 if no 613 came.
    domain->set_openedbosscurhp(4294967295u);  // the row's maximum is 50
    ServerTool::getInstance()->sendMsg(784, &answer, false);
    fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 1;
    addScript("guild", {{kCreateTag, {{"tag", 3}, {"id", kBoss}, {"posX", 900}, {"posY", 200}, {"camp", 2}}}});
    const int damage = hurtPostedBy([&] { run("guild"); });
    fightNS::Entity* boss = manager_->getEntityById(500003);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->m_judge->m_hp, 50.0f);
    EXPECT_EQ(damage, 0);
}

TEST_F(StageSpawn, TheMapRowsGroupMakesBuildingsWithoutHealthBarsInTheirCatalogueCamp) {
    // The index counts from 0, so 1 means the second group of the map row.
    addScript("row", {{kCreateByIndex, {{"index", 1}}}});
    run("row");
    EXPECT_FALSE(running());
    auto* building = dynamic_cast<fightNS::EntityMonster*>(manager_->getEntityById(7004));
    // The cast gives null both for an absent fighter and for one of another class, so this one
    // check covers both.
    ASSERT_NE(building, nullptr);
    // Camp 3 comes from the monster's own row; the monsters of group 11 stand in camp 2.
    EXPECT_EQ(building->m_camp, 3);
    EXPECT_EQ(building->m_isBuilding, 1);
    EXPECT_FALSE(building->isFaceRight());
    EXPECT_TRUE(building->m_hpNode == nullptr || !building->m_hpNode->isVisible());
}

// The row has two groups, so 0 and 1 are valid and 2 is the first index past the end.
TEST_F(StageSpawn, AnIndexOutsideTheRowsGroupsFails) {
    addScript("outside", {{kCreateByIndex, {{"index", 2}}}, {kFinishMap, {}}});
    run("outside");
    EXPECT_FALSE(running());
    EXPECT_EQ(heardCount(619), 0);
    EXPECT_TRUE(monstersOf(*manager_, 2).empty());
}

TEST_F(StageSpawn, OnATowerMapTheCurrentSerialsPairsSwapMonsterIds) {
    writeMapRow(10);
    table_writer::RecordBytes tower(sizeof(tagThousandTowerSet));
    // The swaps are pairs of 32-bit ids, from and to, so pair i starts at byte 8 * i. The pair for
    // kMonster is the second one, at bytes 8 and 12, so a search that stopped after the first pair
    // would leave 7001 unchanged.
    tower.i32(0, 44).i32(offsetof(tagThousandTowerSet, sceneId), kSceneId)
        .i32(offsetof(tagThousandTowerSet, swapCount), 2)
        .i32(offsetof(tagThousandTowerSet, swaps), 111999).i32(offsetof(tagThousandTowerSet, swaps) + 4, 111201)
        .i32(offsetof(tagThousandTowerSet, swaps) + 8, kMonster).i32(offsetof(tagThousandTowerSet, swaps) + 12, 111200);
    load(fightNS::GameConfigData::getInstance()->m_ThousandTowerSet, "ThousandTowerSet", sizeof(tagThousandTowerSet),
         {tower});
    addScript("tower", {{kCreateByIndex, {{"index", 0}}}});
    run("tower");
    ASSERT_NE(manager_->getEntityById(7001), nullptr);
    EXPECT_EQ(manager_->getEntityById(7001)->m_judge->m_tableId, 111200);
    // Off the tower the same group keeps its ids.
    writeMapRow(1);
    // Removes the swapped 7001, so that the lookup below finds the one made by the second run. The
    // tower table stays loaded, and the map type alone makes the difference.
    manager_->clear();
    run("tower");
    ASSERT_NE(manager_->getEntityById(7001), nullptr);
    EXPECT_EQ(manager_->getEntityById(7001)->m_judge->m_tableId, kMonster);
}

// Difficulty by map kind: group 11's monster (row: 50 HP, attack 20, defence 10, level 3)
// under the expedition rows pass 1 (offset +2), pass 2 (offset -1) and the difficulty rows
// 4020, 4027, 5024 and 5029, with the map row's kind value (chapter) 4 or 5.
struct DifficultyCase {
    const char* name;
    // The player's level and the hero's differ in these cases, so the numbers show which of the
    // two was used.
    int mapType, chapter, playerLevel, heroIndex, heroLevel;
    // The values expected on the spawned monster, not input.
    float maxHp, attack, defence, level;
};

class StageDifficulty : public StageBattleTest, public ::testing::WithParamInterface<DifficultyCase> {
protected:
    void SetUp() override {
        StageBattleTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // code would go on to use a player that may not be set up.
        if (HasFatalFailure()) return;
        savedLevel_ = player()->getLevel();
        savedHeroIndex_ = player()->getHeroMissionIdx();
        savedHeroLevel_ = player()->m_heroChallengeLevel;
    }
    // The player and the config store are shared with other tests. The saved values go back and
    // both expedition tables are emptied before the base class tears down.
    void TearDown() override {
        player()->m_attr.values.set(fightNS::ATTR_LEVEL, savedLevel_);
        player()->setHeroMissionIdx(savedHeroIndex_);
        player()->m_heroChallengeLevel = savedHeroLevel_;
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        load(store.m_AnabasisPassSet, "AnabasisPassSet", sizeof(tagAnabasisPassSet), {});
        load(store.m_AnabasisDiffiSet, "AnabasisDiffiSet", sizeof(tagAnabasisDiffiSet), {});
        StageBattleTest::TearDown();
    }
    uint32_t savedLevel_ = 0;
    int savedHeroIndex_ = 0, savedHeroLevel_ = 0;
};

// The pass gives an offset, level plus offset gives the monster's level, and chapter * 1000 + that
// level names the difficulty row. For "expedition", 25 + 2 = 27 leads to row 4027 with the degrees
// 2, 1.5 and 3, so 50, 20 and 10 become 100, 30 and 30.
TEST_P(StageDifficulty, GroupMonstersComeWithTheDegreesAndLevelOfTheMapKind) {
    const DifficultyCase& c = GetParam();
    using table_writer::RecordBytes;
    fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    RecordBytes monster(sizeof(tagMonsterSet));
    monster.i32(0, kMonster).i32(offsetof(tagMonsterSet, avatarId), 1).i32(offsetof(tagMonsterSet, hp), 50)
        .i32(offsetof(tagMonsterSet, attack), 20).i32(offsetof(tagMonsterSet, defence), 10)
        .i32(offsetof(tagMonsterSet, level), 3).i32(offsetof(tagMonsterSet, kind), 1);
    load(store.m_MonsterSet, "MonsterSet", sizeof(tagMonsterSet), {monster});
    auto pass = [](int id, int offset) {
        RecordBytes r(sizeof(tagAnabasisPassSet));
        r.i32(0, id).i32(offsetof(tagAnabasisPassSet, levelOffset), offset);
        return r;
    };
    load(store.m_AnabasisPassSet, "AnabasisPassSet", sizeof(tagAnabasisPassSet), {pass(1, 2), pass(2, -1)});
    auto degrees = [](int id, float hp, float attack, float defence) {
        RecordBytes r(sizeof(tagAnabasisDiffiSet));
        r.i32(0, id).f32(offsetof(tagAnabasisDiffiSet, hpDegree), hp)
            .f32(offsetof(tagAnabasisDiffiSet, attackDegree), attack)
            .f32(offsetof(tagAnabasisDiffiSet, defenceDegree), defence);
        return r;
    };
    // Row 5024 is a decoy: it is what the hero challenge would hit with the player's level (25 -
    // 1) instead of the hero's (30 - 1 = 29, row 5029). Its ninefold degrees would show at once.
    load(store.m_AnabasisDiffiSet, "AnabasisDiffiSet", sizeof(tagAnabasisDiffiSet),
         {degrees(4020, 4, 1, 1), degrees(4027, 2, 1.5f, 3), degrees(5024, 9, 9, 9), degrees(5029, 0.5f, 2, 1)});
    writeMapRow(c.mapType, kBoss, {11, 12}, c.chapter);
    // Levels and challenge index are set before the run, because the monster gets its numbers when
    // it is created.
    player()->m_attr.values.set(fightNS::ATTR_LEVEL, c.playerLevel);
    player()->setHeroMissionIdx(c.heroIndex);
    player()->m_heroChallengeLevel = c.heroLevel;
    addScript("wave", {{kCreateGroup, {}}});
    run("wave");
    EXPECT_FALSE(running());
    fightNS::Entity* m = manager_->getEntityById(7001);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->m_judge->m_maxHp, c.maxHp);
    EXPECT_FLOAT_EQ(m->m_judge->m_attack, c.attack);
    EXPECT_FLOAT_EQ(m->m_judge->m_defence, c.defence);
    EXPECT_FLOAT_EQ(m->m_judge->m_level, c.level);
}

// The last two cases have chapter 4, player level 25 and challenge index 1, for which a matching
// row 4027 exists. If the map type were ignored, they would come out with 100 health instead of
// 50.
INSTANTIATE_TEST_SUITE_P(Kinds, StageDifficulty, ::testing::Values(
    // Expedition: pass 1, the kind value, the player's level 25 + 2.
    DifficultyCase{"expedition", 7, 4, 25, 0, 0, 100, 30, 30, 27},
    // Level 10 + 2 is raised to 20.
    DifficultyCase{"expeditionBelowTwenty", 7, 4, 10, 0, 0, 200, 20, 10, 20},
    // Hero challenge: the player's challenge index 2 and its level 30 - 1, not the player's level.
    DifficultyCase{"heroChallenge", 6, 5, 25, 2, 30, 25, 40, 10, 29},
    // Boss passes and other maps keep the row's own numbers.
    DifficultyCase{"bossPass", 3, 4, 25, 1, 30, 50, 20, 10, 3},
    DifficultyCase{"plainStage", 1, 4, 25, 1, 30, 50, 20, 10, 3}),
    [](const auto& info) { return std::string(info.param.name); });

class StagePetBoss : public StageBattleTest {
protected:
    // The pet data outlives the test, so an empty list replaces boss 77 and the battle id returns
    // to 0 before the base class tears down.
    void TearDown() override {
        PetDealerListAnswer none;
        ServerTool::getInstance()->sendMsg(732, &none, false);
        pets()->setBattleUUID(0);
        StageBattleTest::TearDown();
    }
    static fightNS::PetManage* pets() { return fightNS::GameServerData::getInstance()->getPetManage(); }
    // The pet-boss list with boss 77 of map row kSceneId (whose boss is kBoss): 450 of 900 HP,
    // attack 70.
    static void offerBoss() {
        PetDealerListAnswer answer;
        PetDealerData* boss = answer.add_dealer_list();
        boss->set_uid(77);
        boss->set_config_id(kSceneId);
        boss->set_cur_hp(450);
        boss->set_fc(0);
        boss->set_escape_ts(0);
        // Attribute 1 is the maximum health and 2 the attack, as the spawned boss shows. The first
        // element spells out the pair type so that the second can be a plain brace list.
        for (auto [id, value] : {std::pair{1u, 900.0f}, {2u, 70.0f}}) {
            PlayerAttr* attr = boss->add_attr();
            attr->set_id(id);
            attr->set_value(value);
        }
        ServerTool::getInstance()->sendMsg(732, &answer, false);
    }
};

TEST_F(StagePetBoss, ThePetBossOfTheBattleComesWithItsOwnNumbersAndNoDifficulty) {
    // An expedition row whose difficulty would change a monster made with it.
    writeMapRow(7, kBoss, {11, 12}, 4);
    offerBoss();
    // The battle's id must match the uid in the offered list, since that is how the action finds
    // its boss.
    pets()->setBattleUUID(77);
    addScript("pet", {{kCreatePetBoss, {{"posX", 640}, {"posY", 220}}}});
    heard.clear();
    run("pet");
    EXPECT_FALSE(running());
    fightNS::Entity* boss = manager_->getEntityByMonsterId(kBoss);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getPixPosXZ(), cocos2d::Vec2(640, 220));
    EXPECT_EQ(boss->m_camp, 2);
    EXPECT_FALSE(boss->isFaceRight());
    // Current and maximum health are separate values in the answer: the boss arrives already hurt,
    // with 450 of 900, and is not filled up on creation.
    EXPECT_FLOAT_EQ(boss->m_judge->m_hp, 450);
    EXPECT_FLOAT_EQ(boss->m_judge->m_maxHp, 900);
    EXPECT_FLOAT_EQ(boss->m_judge->m_attack, 70);
    EXPECT_EQ(heardCount(614), 2) << "the creation's own boss notice and the pet boss's";
}

TEST_F(StagePetBoss, WithoutTheBattlesPetBossTheActionFails) {
    offerBoss();
    // Boss 77 is on offer but the battle names 78. The action must fail and create nothing, not
    // fall back to the boss that is in the list.
    pets()->setBattleUUID(78);
    addScript("pet", {{kCreatePetBoss, {{"posX", 640}, {"posY", 220}}}, {kFinishMap, {}}});
    run("pet");
    EXPECT_FALSE(running());
    EXPECT_EQ(manager_->getEntityByMonsterId(kBoss), nullptr);
    EXPECT_EQ(heardCount(619), 0);
}

}  // namespace
