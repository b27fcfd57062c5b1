/*
 * Runs single script steps against fighters on a battle map and checks the traces they leave:
 * buffs, attack, death, the AI switch and the chosen AI tree. A test places its fighters first,
 * hands an action id with parameters to runAction, and then reads the outcome from the fighter or
 * from the shared managers. Steps find a fighter by its tag, which here is the tail of the entity
 * id: 500009 answers to tag 9 and 500012 to tag 12. Two parameterized suites cover the buff kinds
 * and the map kinds, and plain tests cover the rest.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "BattleBuf.h"
#include "BattleBufManager.h"
#include "EntityJudge.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "Classes/modules/battle/mapAI/mapAction/StageScriptFixture.h"
#include "AttrIdDefine.h"
#include "support/TableRows.h"

namespace {

constexpr int kAddBuff = 111565;
constexpr int kNewAddBuff = 115915;
constexpr int kAddAttack = 115975;
constexpr int kKill = 103683;
constexpr int kStopAi = 100693;
constexpr int kStartMonsterAi = 100014;
constexpr int kStopMonsterAi = 100554;
constexpr int kStartPlayerAi = 115876;

// The buff types 1 invincibility, 2 super armour, 21 armour without tint.
struct BuffCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    int action;
    std::vector<Param> params;
    int type;   // the buff type expected on the fighter, 0 for none of the three
    int level;  // the armour level it carries
};
class TagBuffs : public StageScriptTest, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(TagBuffs, AddTheBuffOfTheirKind) {
    const BuffCase& c = GetParam();
    // The fighter must stand on the map before the step runs; its id ends in 9, the tag that the
    // rows pass.
    fightNS::EntityMonster* m = fighterWithId(500009, 105, 105);
    runAction(c.action, c.params);
    EXPECT_TRUE(succeeded());
    fightNS::BattleBufManager* bufs = m->getBufManager();
    // Looks at all three types, so a step that adds a second buff beside the expected one fails
    // too. With type 0 no comparison is true and each lookup has to give null.
    for (int type : {1, 2, 21}) {
        fightNS::BattleBuf* buf = bufs->getBattleBuf(type);
        EXPECT_EQ(buf != nullptr, type == c.type) << type;
        // The level is compared for the two armour types alone; the 0 in the invincible row is not
        // checked.
        if (buf != nullptr && type != 1) {
            EXPECT_EQ(buf->m_value, c.level);
        }
    }
}

// The two steps name their parameters differently: buffId and keepTime against buffid, bufflv and
// time. The first takes no level and gives 80, the second carries the level given, so 35 and 7
// show that the 80 is not used there.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TagBuffs,
    ::testing::Values(BuffCase{"invincible", kAddBuff, {{"tag", 9}, {"buffId", 1}, {"keepTime", 5000}}, 1, 0},
                      BuffCase{"armourAt80", kAddBuff, {{"tag", 9}, {"buffId", 2}, {"keepTime", 5000}}, 2, 80},
                      BuffCase{"untintedArmourAt80", kAddBuff, {{"tag", 9}, {"buffId", 21}, {"keepTime", 5000}}, 21, 80},
                      BuffCase{"kindThreeAddsNothing", kAddBuff, {{"tag", 9}, {"buffId", 3}, {"keepTime", 5000}}, 0, 0},
                      BuffCase{"levelFromTheNode", kNewAddBuff, {{"tag", 9}, {"buffid", 2}, {"bufflv", 35}, {"time", 5000}}, 2, 35},
                      BuffCase{"untintedFromTheNode", kNewAddBuff, {{"tag", 9}, {"buffid", 21}, {"bufflv", 7}, {"time", 5000}}, 21, 7}),
    [](const auto& info) { return std::string(info.param.name); });

using FighterSwitches = StageScriptTest;

TEST_F(FighterSwitches, AttackGrowsByTheAmountForGood) {
    fightNS::EntityMonster* m = fighterWithId(500009, 105, 105);
    // A known base makes the sum exact: 100 + 25 = 125.
    m->m_judge->m_attack = 100;
    runAction(kAddAttack, {{"tag", 9}, {"attack", 25}});
    EXPECT_TRUE(succeeded());
    EXPECT_FLOAT_EQ(m->m_judge->m_attack, 125);
}

TEST_F(FighterSwitches, KillWithoutTheDeathActFreesAtOnceAndWithItDiesOnTheMap) {
    fightNS::EntityMonster* a = fighterWithId(500011, 105, 105);
    fightNS::EntityMonster* b = fighterWithId(500012, 205, 105);
    runAction(kKill, {{"tag", 11}, {"showDeadAni", 0}});
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(manager_->getEntityById(500011), nullptr);
    // Read through the pointer kept from before the kill, because the manager no longer returns
    // this fighter. No frame has run in between.
    EXPECT_EQ(a->m_active, 0);
    runAction(kKill, {{"tag", 12}, {"showDeadAni", 1}});
    EXPECT_TRUE(succeeded());
    frame();
    // Unlike the first fighter, this one is still registered after a frame, in its dying state.
    EXPECT_EQ(manager_->getEntityById(500012), b);
    EXPECT_EQ(b->getStateName(), fightNS::STATE_DIE);
}

// No fighter is placed, so tag 44 finds nobody, and the step reports success rather than failure.
TEST_F(FighterSwitches, KillOfAMissingTagCountsAsDone) {
    runAction(kKill, {{"tag", 44}, {"showDeadAni", 1}});
    EXPECT_TRUE(succeeded());
}

TEST_F(FighterSwitches, StoppingAllStopsThePlayerTooStartingAllSkipsIt) {
    fightNS::EntityMonster* me = player(105, 105);
    fightNS::EntityMonster* m = fighterWithId(500013, 205, 105);
    // Both start switched on; otherwise the checks after the stop would hold without the step
    // doing anything.
    me->setAIActive(true);
    m->setAIActive(true);
    runAction(kStopMonsterAi);
    EXPECT_TRUE(succeeded());
    EXPECT_FALSE(me->isAIActive());
    EXPECT_FALSE(m->isAIActive());
    runAction(kStartMonsterAi);
    EXPECT_TRUE(succeeded());
    // The player was stopped by the step before and stays off, while the monster comes back on.
    EXPECT_FALSE(me->isAIActive());
    EXPECT_TRUE(m->isAIActive());
}

TEST_F(FighterSwitches, StopAiOfTagZeroTurnsThePlayersInputOff) {
    fightNS::EntityMonster* me = player(105, 105);
    me->setAIActive(true);
    // Tag 0 reaches the player, and besides the AI it switches off the shared command manager that
    // takes the input.
    runAction(kStopAi, {{"tag", 0}});
    EXPECT_TRUE(succeeded());
    EXPECT_FALSE(me->isAIActive());
    EXPECT_FALSE(fightNS::CommandManager::getInstance()->getEnable());
}

struct AiCase {
    const char* name;
    int mapType;
    int activityKind;  // 0: the scene is in no activity
    const char* tree;  // for job 2
};
class PlayerAiTree : public StageScriptTest, public ::testing::WithParamInterface<AiCase> {};

// Builds a map row and, if asked for, an activity row for scene 4401, puts the player into that
// scene with job 2, and compares the name of the AI tree that the step picks.
TEST_P(PlayerAiTree, FollowsTheMapKind) {
    const AiCase& c = GetParam();
    constexpr int kScene = 4401;
    tagMapSet map = tableRow<tagMapSet>(kScene);
    map.type = c.mapType;
    TableRows<tagMapSet> maps(fightNS::GameConfigData::getInstance()->m_MapSet, {map});
    std::vector<tagActivitySet> acts;
    if (c.activityKind != 0) {
        tagActivitySet a = tableRow<tagActivitySet>(c.activityKind);
        const int32_t one = 1;
        // Writes four bytes each at fixed offsets of the row: the value 1, then the scene id 4401,
        // which ties the activity to the scene. A change to the layout of tagActivitySet needs new
        // offsets here.
        std::memcpy(reinterpret_cast<char*>(&a) + 628, &one, 4);
        std::memcpy(reinterpret_cast<char*>(&a) + 632, &kScene, 4);
        acts.push_back(a);
    }
    TableRows<tagActivitySet> activities(fightNS::GameConfigData::getInstance()->m_ActivitySet, acts);
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    // The player data is shared by the whole process, so the scene id is put back at the end. The
    // checks in between use EXPECT, which does not leave the test, so a failed one still reaches
    // that line.
    const uint32_t savedScene = me->getSceneId();
    me->setSceneId(kScene);
    me->setAttr(fightNS::ATTR_JOB, 2);
    fightNS::EntityMonster* hero = player(105, 105);
    runAction(kStartPlayerAi);
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(hero->m_judge->m_aiName, c.tree);
    EXPECT_TRUE(hero->isAIActive());
    me->setSceneId(savedScene);
}

// Map type 4 gives the PVP1 tree by itself and type 1 gives PVE. For type 3 the activity decides:
// kind 1 leads to PVP1 and kind 2 to PVE.
INSTANTIATE_TEST_SUITE_P(Maps, PlayerAiTree,
                         ::testing::Values(AiCase{"arena", 4, 0, "turvik_PVP1"}, AiCase{"activityOne", 3, 1, "turvik_PVP1"},
                                           AiCase{"otherActivity", 3, 2, "turvik_PVE"}, AiCase{"stage", 1, 0, "turvik_PVE"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FighterSwitches, PlayerAiWithoutTheScenesMapRowIsLoggedAndFails) {
    // An empty list leaves the map table without a row for any scene.
    TableRows<tagMapSet> maps(fightNS::GameConfigData::getInstance()->m_MapSet, {});
    fightNS::EntityMonster* hero = player(105, 105);
    runAction(kStartPlayerAi);
    EXPECT_TRUE(failed());
    // A failed start leaves the AI off, so the hero does not run with a tree that was never
    // chosen.
    EXPECT_FALSE(hero->isAIActive());
}

}  // namespace
