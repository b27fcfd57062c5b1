// Stage-script waits on the monsters: counts, kills, health shares, places, buffs and combos.
#include "StageBattleFixture.h"

#include "EntityJudge.h"
#include "EntityMonster.h"
#include "modules/battle/mapAI/mapAction/BossDieEffect.h"

namespace {

// Runs short stage scripts that put monsters on the map and then wait, and checks at which moment
// the wait ends, keeps running or fails. A test adds a script, starts it with run(), changes the
// battle by hand (a kill, a health value, a combo, a message) and steps it with frame() before it
// reads running(). Where failing must be told from ending, kFinishMap follows the wait, and
// message 619 is heard only if the script got that far. The scripts act on battle state that
// outlives a single run, so a test that needs fresh monsters clears the manager before the next
// script. The parameterized suites run one body over a table of named cases.
enum : int {
    kCheckClear = 100001,
    kCreateGroup = 100002,
    kFinishMap = 100007,
    kCheckBossKill = 100008,
    kCreateTag = 100038,
    kWaitDeadEnough = 104004,
    kCheckMonsterKill = 104956,
    kTagHpWait = 105158,
    kMonsterHpWait = 106040,
    kAllDie = 108521,
    kTagHasBuff = 115644,
    kWaitHits = 115661,
    kWaitArmourBreak = 115663,
    kTagWaitBuff = 115677,
    kCheckNum = 115750,
    kWaitNum = 115755,
    kNewCheckClear = 115778,
    kNewCheckBossKill = 115861,
    kCheckAtPos = 115969,
};

using StageWaits = StageBattleTest;

struct ClearCase {
    const char* name;
    int id;
    bool endsAtDeath;  // false: only once the dying monsters have left the battle
};

class ClearWaits : public StageBattleTest, public ::testing::WithParamInterface<ClearCase> {};

// Kills the two monsters one at a time, so a wait that ends at the first death is caught as well
// as one that ends too late. The frame after the second kill separates the kinds: "newClear" and
// "allDie" have ended there, while "clear" still runs because the dying monsters are still in the
// battle.
TEST_P(ClearWaits, EndWhenTheMonstersAreDeadOrGone) {
    const ClearCase& c = GetParam();
    addScript("clear", {{kCreateGroup, {}}, {c.id, {}}});
    run("clear");
    frame();
    ASSERT_TRUE(running());
    kill(manager_->getEntityById(7001));
    frame();
    EXPECT_TRUE(running()) << "one left";
    kill(manager_->getEntityById(7002));
    frame();
    EXPECT_EQ(running(), !c.endsAtDeath);
    // The limit of 300 frames turns a wait that never ends into a failed expectation instead of a
    // test that hangs.
    for (int i = 0; i < 300 && running(); ++i) frame();
    EXPECT_FALSE(running());
    if (!c.endsAtDeath) {
        EXPECT_EQ(manager_->getEntityById(7001), nullptr) << "it waited until they left";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClearWaits, ::testing::Values(
    ClearCase{"clear", kCheckClear, false},
    ClearCase{"newClear", kNewCheckClear, true},
    ClearCase{"allDie", kAllDie, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Three monsters: the two of group 11 and one by tag.
std::vector<ScriptStep> threeMonstersThen(ScriptStep wait) {
    // Tag 9 gives the third monster the entity id 500009 (500000 + tag), by which the tests find
    // it. The wait comes last, so it starts with the monsters already created.
    return {{kCreateGroup, {}}, {kCreateTag, {{"tag", 9}, {"id", 111001}, {"posX", 600}, {"posY", 200}, {"camp", 2}}},
            std::move(wait)};
}

// The comparison is strict: with num 3, three monsters keep the wait running and two end it. Death
// alone does not lower the count, so the wait goes on until 500009 has left the battle.
TEST_F(StageWaits, CheckMonsterNumEndsWhenFewerThanNumAreInTheBattle) {
    addScript("num", threeMonstersThen({kCheckNum, {{"num", 3}}}));
    run("num");
    frame();
    ASSERT_TRUE(running()) << "three left";
    kill(manager_->getEntityById(500009));
    frame();
    EXPECT_TRUE(running()) << "a dying monster still counts";
    for (int i = 0; i < 300 && running(); ++i) frame();
    EXPECT_FALSE(running());
    EXPECT_EQ(manager_->getEntityById(500009), nullptr);
}

// Here the limit itself is enough: 3 monsters with num 3 end the wait, though not before the first
// frame, while 3 monsters with num 2 keep it running.
TEST_F(StageWaits, WaitMonsterNumEndsAsSoonAsAtMostNumRemain) {
    addScript("num", threeMonstersThen({kWaitNum, {{"num", 3}}}));
    run("num");
    EXPECT_TRUE(running()) << "not on entry";
    frame();
    EXPECT_FALSE(running());
    addScript("two", threeMonstersThen({kWaitNum, {{"num", 2}}}));
    // Takes the first script's monsters out, so that the second one again counts three.
    manager_->clear();
    run("two");
    frames(3);
    EXPECT_TRUE(running());
}

TEST_F(StageWaits, DeadEnoughWithZeroEndsOnEntryWithoutTheKillCounter) {
    addScript("zero", {{kWaitDeadEnough, {{"num", 0}}}});
    run("zero");
    EXPECT_FALSE(running());
    EXPECT_EQ(heardCount(615), 0);
    EXPECT_EQ(heardCount(616), 0);
}

// Message 615 carries the target once and 616 the number of dead. With num 2 the values heard are
// 2 (target), then 0, 1 and 2. The second frame without a kill must not repeat the 0, or 616 would
// be heard four times.
TEST_F(StageWaits, DeadEnoughTellsTheTargetThenEachNewCountAndTheLast) {
    addScript("two", {{kCreateGroup, {}}, {kWaitDeadEnough, {{"num", 2}}}});
    run("two");
    frame();
    frame();  // the count stays 0: nothing new
    kill(manager_->getEntityById(7001));
    frame();
    EXPECT_TRUE(running());
    kill(manager_->getEntityById(7002));
    frame();
    EXPECT_FALSE(running());
    EXPECT_EQ(heardValues, (std::vector<int>{2, 0, 1, 2}));
    EXPECT_EQ(heardCount(615), 1);
    EXPECT_EQ(heardCount(616), 3);
}

struct HpCase {
    const char* name;
    int percent;
    // The share is hp / 50: 25 is exactly 50 % and ends the wait, 25.5 is 51 % and does not.
    float hp;     // of 50
    bool ended;
};

class HpWaits : public StageBattleTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(HpWaits, EndAtOrBelowTheShare) {
    const HpCase& c = GetParam();
    addScript("hp", {{kCreateGroup, {}}, {kMonsterHpWait, {{"monsterId", kMonster}, {"percent", c.percent}}}});
    manager_->clear();
    // The monster exists before the wait looks it up: the group is made first.
    run("hp");
    fightNS::Entity* m = manager_->getEntityById(7001);
    ASSERT_NE(m, nullptr);
    // Health is written directly, without kill(), so the wait has only the value itself to go by,
    // even in the case with 0 health.
    m->m_judge->m_hp = c.hp;
    frame();
    EXPECT_EQ(!running(), c.ended);
}

INSTANTIATE_TEST_SUITE_P(Shares, HpWaits, ::testing::Values(
    HpCase{"exactlyHalf", 50, 25, true},
    HpCase{"justAboveHalf", 50, 25.5f, false},
    HpCase{"unhurtAtAHundred", 100, 50, true},
    HpCase{"dead", 10, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The watched monster leaves the battle before its share is reached: the wait ends, and the
// fighter, back in its pool, is not read again.
TEST_F(StageWaits, AnHpWaitOnAMonsterThatLeftTheBattleEnds) {
    addScript("hp", {{kCreateGroup, {}}, {kMonsterHpWait, {{"monsterId", kMonster}, {"percent", 10}}}});
    manager_->clear();
    run("hp");
    fightNS::Entity* m = manager_->getEntityById(7001);
    ASSERT_NE(m, nullptr);
    frame();
    EXPECT_TRUE(running());
    // After these two calls the fighter is out of the battle and m must not be used again. The
    // frame that follows is the one in which the wait has to notice the loss by itself.
    manager_->freeEnity(m);
    manager_->checkEntityClean();
    frame();
    EXPECT_FALSE(running());
}

// The first wait ends inside run(), with no frame in between, because full health already meets
// 100 percent. The second needs the hero hurt: 500 must be at or below half of his maximum.
TEST_F(StageWaits, AnUnhurtFighterAtAHundredPercentEndsOnEntryAndTagZeroIsThePlayer) {
    addScript("me", {{kTagHpWait, {{"tag", 0}, {"percent", 100}}}});
    run("me");
    EXPECT_FALSE(running());
    addScript("half", {{kTagHpWait, {{"tag", 0}, {"percent", 50}}}});
    run("half");
    frame();
    EXPECT_TRUE(running());
    hero_->m_judge->m_hp = 500;
    frame();
    EXPECT_FALSE(running());
}

// running() is false both after a failed wait and after one that ended, so the silence of 619 is
// what proves the failure: the sequence stopped before kFinishMap.
TEST_F(StageWaits, AWaitOnAFighterThatIsNotThereFails) {
    for (ScriptStep wait : {ScriptStep{kMonsterHpWait, {{"monsterId", 424242}, {"percent", 50}}},
                            ScriptStep{kTagHpWait, {{"tag", 77}, {"percent", 50}}},
                            ScriptStep{kCheckAtPos, {{"tag", 77}}}, ScriptStep{kTagHasBuff, {{"tag", 77}, {"buffId", 2}}}}) {
        // The step id in the name gives each wait a script of its own.
        const std::string name = "absent" + std::to_string(wait.id);
        addScript(name, {wait, {kFinishMap, {}}});
        run(name);
        EXPECT_FALSE(running()) << wait.id;
        EXPECT_EQ(heardCount(619), 0) << wait.id;
    }
}

struct PlaceCase {
    const char* name;
    int xMin, zMin, xMax, zMax;
    bool ended;
};

class PlaceWaits : public StageBattleTest, public ::testing::WithParamInterface<PlaceCase> {};

// The hero stands at (400, 300).
TEST_P(PlaceWaits, BoundsAreInside) {
    const PlaceCase& c = GetParam();
    // The depth bounds zMin and zMax go in under the script's names posYmin and posYmax.
    addScript("at", {{kCheckAtPos, {{"tag", 0}, {"posXmin", c.xMin}, {"posYmin", c.zMin}, {"posXmax", c.xMax},
                                    {"posYmax", c.zMax}}}});
    run("at");
    frame();
    EXPECT_EQ(!running(), c.ended);
}

// The first two cases put the hero exactly on a corner, so both bounds of both axes count as
// inside. The other two move one lower bound a single unit past him (401 > 400, 301 > 300) while
// the other axis still fits, so one axis outside is enough to keep waiting.
INSTANTIATE_TEST_SUITE_P(Rectangles, PlaceWaits, ::testing::Values(
    PlaceCase{"onTheLowBounds", 400, 300, 500, 400, true},
    PlaceCase{"onTheHighBounds", 300, 200, 400, 300, true},
    PlaceCase{"oneRight", 401, 300, 500, 400, false},
    PlaceCase{"oneBelowTheDepth", 300, 301, 500, 400, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageWaits, WaitReachHitsFailsWithoutTheHudAndEndsAtTheCombo) {
    addScript("hits", {{kWaitHits, {{"num", 5}}}, {kFinishMap, {}}});
    run("hits");
    EXPECT_FALSE(running());
    EXPECT_EQ(heardCount(619), 0);
    // The same script runs again with the HUD open. A combo of 4 is short of 5 and keeps it
    // waiting; at 5 the wait ends, and 619 is heard for the first time.
    fightNS::BattleSceneMediator* hud = openHud({});
    hud->setMaxCombo(4);
    run("hits");
    frame();
    EXPECT_TRUE(running());
    hud->setMaxCombo(5);
    frame();
    EXPECT_FALSE(running());
    EXPECT_EQ(heardCount(619), 1);
}

// An absent fighter ends the buff wait at once, unlike the buff check, which fails when its
// fighter lacks the buff.
TEST_F(StageWaits, ABuffWaitOnAMonsterThatLeftEndsAndTheBuffCheckFailsWithoutTheBuff) {
    addScript("gone", {{kTagWaitBuff, {{"tag", 88}, {"buffId", 2}}}});
    run("gone");
    EXPECT_FALSE(running());
    addScript("check", {{kCreateTag, {{"tag", 8}, {"id", kMonster}, {"posX", 600}, {"posY", 200}, {"camp", 2}}},
                        {kTagHasBuff, {{"tag", 8}, {"buffId", 2}}},
                        {kFinishMap, {}}});
    run("check");
    EXPECT_EQ(heardCount(619), 0);
    // Uses the monster that the previous script created under tag 8. Without it this wait would
    // end on entry, as the one on tag 88 did, so the battle must not be cleared in between.
    addScript("wait", {{kTagWaitBuff, {{"tag", 8}, {"buffId", 2}}}});
    run("wait");
    frames(3);
    EXPECT_TRUE(running());
}

TEST_F(StageWaits, TheArmourBreakNoticeEndsItsWait) {
    addScript("armour", {{kWaitArmourBreak, {}}});
    run("armour");
    frames(3);
    EXPECT_TRUE(running());
    // The wait ends inside this call; no frame is needed.
    TMessage::getInstance()->sendMsg(650);
    EXPECT_FALSE(running());
    TMessage::getInstance()->sendMsg(650);  // no listener is left behind
}

TEST_F(StageWaits, CheckMonsterKillEndsAtTheDeathAndAnAbsentMonsterCountsAsKilled) {
    addScript("kill", {{kCreateGroup, {}}, {kCheckMonsterKill, {{"monsterId", kMonster}}}});
    run("kill");
    frames(2);
    ASSERT_TRUE(running());
    // Both monsters of the group have the id kMonster, so a single death ends the wait although
    // 7002 is still alive. It ends within the kill, before the next frame.
    kill(manager_->getEntityById(7001));
    EXPECT_FALSE(running());
    addScript("absent", {{kCheckMonsterKill, {}}});  // the map row's boss, not on the map
    run("absent");
    EXPECT_FALSE(running());
}

struct BossCase {
    const char* name;
    int id;
    std::vector<ScriptParam> params;
};

class BossKills : public StageBattleTest, public ::testing::WithParamInterface<BossCase> {};

// Within the kill itself 657 and 642 are sent, the two other monsters die and the play rate drops
// to 0.1. The wait outlasts all this and ends only when the death effect is over, with the rate
// back at 1.
TEST_P(BossKills, KillTheCampTellTheComboCounterAndEndAfterTheSlowDeath) {
    const BossCase& c = GetParam();
    addScript("boss", {{kCreateGroup, {}}, {kCreateGroup, {{"groupId", 13}}}, {c.id, c.params}});
    run("boss");
    frames(2);
    ASSERT_TRUE(running());
    fightNS::Entity* boss = manager_->getEntityByMonsterId(kBoss);
    ASSERT_NE(boss, nullptr);
    kill(boss);
    EXPECT_EQ(heardCount(657), 1);
    EXPECT_EQ(heardCount(642), 1);
    for (uint64_t id : {7001ull, 7002ull}) {
        fightNS::Entity* other = manager_->getEntityById(id);
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(other->m_judge->isDie()) << id << " dies in the same step";
    }
    EXPECT_FLOAT_EQ(battleClock_->getPlayRate(), 0.1f);
    frame();
    EXPECT_TRUE(running()) << "waits for the effect";
    for (int i = 0; i < 3000 && running(); ++i) frame();
    EXPECT_FALSE(running());
    EXPECT_FLOAT_EQ(battleClock_->getPlayRate(), 1.0f);
    // The effect is a singleton that outlives the script, so a callback left in it could later
    // reach a wait that is gone.
    EXPECT_FALSE(fightNS::BossDieEffect::getInstance()->hasFinishCallback());
}

// A tree stopped mid-wait frees the wait without onExit: the living boss keeps no listener
// that would call the freed wait at its death.
TEST_P(BossKills, AWaitStoppedWithItsTreeLeavesNoListenerOnTheBoss) {
    const BossCase& c = GetParam();
    // The boss is created by a script of its own, so the listeners can be counted before the wait
    // adds its one.
    addScript("spawn", {{kCreateGroup, {}}, {kCreateGroup, {{"groupId", 13}}}});
    run("spawn");
    frames(2);
    ASSERT_FALSE(running());
    fightNS::Entity* boss = manager_->getEntityByMonsterId(kBoss);
    ASSERT_NE(boss, nullptr);
    TEventDispathcher* events = boss->getEventDispathcher();
    // Other listeners may already be on event 11, so the checks compare with this number and not
    // with zero.
    const size_t others = events->liveListenerCount(11);
    addScript("wait", {{c.id, c.params}});
    run("wait");
    frames(2);
    ASSERT_TRUE(running());
    ASSERT_EQ(events->liveListenerCount(11), others + 1);
    script_->stopMapAI();
    frames(2);
    // This has to be an ASSERT: with a listener left over, the kill below would call into the
    // freed wait.
    ASSERT_EQ(events->liveListenerCount(11), others) << "the freed wait still listens on the boss";
    kill(boss);
    EXPECT_EQ(heardCount(657), 0);
}

INSTANTIATE_TEST_SUITE_P(Waits, BossKills, ::testing::Values(
    BossCase{"byTheMapsBossId", kCheckBossKill, {}},
    BossCase{"byTheBossKind", kNewCheckBossKill, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A boss that was never there ends the wait without the effects of a kill, so 657 stays silent.
TEST_F(StageWaits, AnAbsentBossCountsAsKilled) {
    for (int id : {kCheckBossKill, kNewCheckBossKill}) {
        const std::string name = "noBoss" + std::to_string(id);
        addScript(name, {{id, {}}});
        run(name);
        EXPECT_FALSE(running()) << id;
    }
    EXPECT_EQ(heardCount(657), 0);
}

}  // namespace
