// Stage scripts put monsters on the map from its groups, by tag and from the map row.
#include "StageBattleFixture.h"

#include "EntityHpNode.h"
#include "EntityJudge.h"
#include "EntityMonster.h"
#include "game/ServerTool.h"

#include "GuildBossInfoAnswer.pb.h"

namespace {

enum : int {
    kCreateGroup = 100002,
    kCreateTag = 100038,
    kFinishMap = 100007,
    kTagHpWait = 105158,
    kCreateByIndex = 101713,
};

using StageSpawn = StageBattleTest;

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
    EXPECT_EQ(manager_->getEntityById(7003), nullptr);
    EXPECT_EQ(a->getPixPosXZ(), cocos2d::Vec2(700, 200));
    EXPECT_EQ(b->getPixPosXZ(), cocos2d::Vec2(900, 260));
    for (fightNS::Entity* e : wave) {
        EXPECT_FALSE(e->isFaceRight());
        EXPECT_EQ(e->m_judge->m_tableId, kMonster);
        EXPECT_EQ(static_cast<fightNS::EntityMonster*>(e)->m_isBuilding, 0);
    }
}

TEST_F(StageSpawn, AnUnknownGroupFailsInsteadOfWaitingForEver) {
    addScript("none", {{kCreateGroup, {{"groupId", 99}}}, {kFinishMap, {}}});
    run("none");
    EXPECT_FALSE(running());
    EXPECT_EQ(heardCount(619), 0);
    EXPECT_TRUE(monstersOf(*manager_, 2).empty());
}

TEST_F(StageSpawn, AGroupIdOfAnotherTypeReadsAsAbsent) {
    addScript("typed", {{kCreateGroup, {{"groupId", 12.0f}}}});
    run("typed");
    EXPECT_NE(manager_->getEntityById(7001), nullptr) << "group 11, not 12";
}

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
    const int tails[] = {11101, 13101, 22101, 22201, 22301, 22401, 24101, 24201, 24301, 24401};
    for (int plus : {0, 10000000})
        for (int tail : tails) skills_.push_back({plus + 9200000 + tail});
    skills_.push_back({9111101});  // job 1's first skill, which job 2 must not learn
    loadTables();
    writeTables();
    addScript("mirror", {{kCreateTag, {{"tag", 1}, {"id", 111117}, {"posX", 600}, {"posY", 200}, {"camp", 2}}},
                         {kCreateTag, {{"tag", 2}, {"id", kMonster}, {"posX", 620}, {"posY", 200}, {"camp", 2}}}});
    run("mirror");
    fightNS::EntityJudge* mirror = manager_->getEntityById(500001)->m_judge;
    fightNS::EntityJudge* plain = manager_->getEntityById(500002)->m_judge;
    // The twenty ids fall into eight families (id / 1000): 9211 and 9213; 9222101 to 9222401 all
    // in 9222; 9224101 to 9224401 in 9224; and the same four ten million higher.
    EXPECT_EQ(mirror->m_learnedSkills.size(), 8u);
    for (int bind : {9211000, 9213000, 9222000, 9224000, 19211000, 19213000, 19222000, 19224000})
        EXPECT_TRUE(mirror->checkSkillLearned(bind)) << bind;
    EXPECT_FALSE(mirror->checkSkillLearned(9111000));
    EXPECT_TRUE(plain->m_learnedSkills.empty());
}

TEST_F(StageSpawn, AGuildBossTakesTheSharedHealthAndTellsTheBars) {
    writeMapRow(14);
    GuildBossInfoAnswer answer;
    answer.set_result(0);
    auto* domain = answer.add_list();
    domain->set_domainid(1);
    domain->set_openedbosscurhp(20);  // 40 % of the row's 50
    ServerTool::getInstance()->sendMsg(784, &answer, false);
    fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 1;
    addScript("guild", {{kCreateTag, {{"tag", 3}, {"id", kBoss}, {"posX", 900}, {"posY", 200}, {"camp", 2}}}});
    heard.clear();
    heardValues.clear();
    int damage = 0;
    struct Catch {
        int* out;
        void on(TEvent* e) { *out = static_cast<fightNS::HitPointsChange*>(e->data)->amount; }
    } c{&damage};
    TEventHandle<Catch> h(&c, &Catch::on);
    TMessage::getInstance()->listenMsg(613, h);
    run("guild");
    TMessage::getInstance()->removeMsg(613, h);
    fightNS::Entity* boss = manager_->getEntityById(500003);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->m_judge->m_hp, 20.0f);
    EXPECT_EQ(damage, 30);
    EXPECT_EQ(heardCount(614), 2) << "the creation's own boss notice and the guild's";
}

TEST_F(StageSpawn, TheMapRowsGroupMakesBuildingsWithoutHealthBarsInTheirCatalogueCamp) {
    addScript("row", {{kCreateByIndex, {{"index", 1}}}});
    run("row");
    EXPECT_FALSE(running());
    auto* building = dynamic_cast<fightNS::EntityMonster*>(manager_->getEntityById(7004));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->m_camp, 3);
    EXPECT_EQ(building->m_isBuilding, 1);
    EXPECT_FALSE(building->isFaceRight());
    EXPECT_TRUE(building->m_hpNode == nullptr || !building->m_hpNode->isVisible());
}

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
    manager_->clear();
    run("tower");
    ASSERT_NE(manager_->getEntityById(7001), nullptr);
    EXPECT_EQ(manager_->getEntityById(7001)->m_judge->m_tableId, kMonster);
}

}  // namespace
