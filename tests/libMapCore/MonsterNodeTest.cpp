// The monster-AI nodes that test, target, command, wait and change things, each in a small tree
// on fighters of the sample roles.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

#include <cstring>
#include <set>
#include <string>
#include <typeinfo>

#include "AnimationGroup.h"
#include "BattleBufManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "framework/comm/FakeClock.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "libMapCore/MonsterAiFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::EntityMonster;

// Most tests go through passes(), which builds a new tree, starts it and reports whether the
// counting step behind the nodes ran during that start. False can mean that a node failed or that
// it is still waiting. Tests of waiting nodes therefore step the frame manager afterwards and read
// CountingStep::entries again.
class MonsterNodes : public MonsterAiTest {
protected:
    // The own player is one object shared by the whole program, so command bindings or a host type
    // left on it would reach later tests. They are cleared before the base class tears down the
    // stage.
    void TearDown() override {
        auto* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->m_boundCommands.clear();
        me->setHostType(0);
        MonsterAiTest::TearDown();
    }
    // Runs a sequence of the given nodes then the counting step; whether the step ran.
    bool passes(EntityMonster* f, std::vector<std::pair<int, std::vector<Param>>> nodes) {
        // Numbering by the trees held so far gives each call its own tree, even when one test
        // calls passes() many times.
        const std::string name = "n" + std::to_string(trees_->behaviortreesets_size());
        auto* root = addTree(name);
        for (auto& n : nodes) addAction(root, n.first, n.second);
        addAction(root, CountingStep::kId);
        // Cleared before the start, so the count belongs to this tree. It is not cleared
        // afterwards, and callers go on reading it while they step frames.
        CountingStep::entries = 0;
        TestAI& ai = aiOf(f);
        f->m_judge->m_aiInterval = 100000;
        ai.runAI(name);
        return CountingStep::entries > 0;
    }
    bool passes(EntityMonster* f, int id, std::vector<Param> params = {}) { return passes(f, {{id, params}}); }
    TestAI& running(EntityMonster* f, int id, std::vector<Param> params = {}) {
        // The result is dropped on purpose: this helper is for nodes expected to be still running
        // after the start. The AI that passes() just used is the last one in ais_.
        passes(f, id, std::move(params));
        return *ais_.back();
    }
};

// Every row of the table gives the class it names.
TEST_F(MonsterNodes, EveryRowOfTheActionTableGivesItsClass) {
    // A fixed count: adding or removing a row means changing this number too.
    ASSERT_EQ(fightNS::kMonsterAiActionRowCount, 58u);
    TestAI ai;
    std::set<int> ids;
    for (size_t i = 0; i < fightNS::kMonsterAiActionRowCount; ++i) {
        const fightNS::MapActionRow& row = fightNS::kMonsterAiActionRows[i];
        SCOPED_TRACE(row.className);
        // insert() reports false for an id already in the set, so a duplicate id in the table
        // shows up here.
        EXPECT_TRUE(ids.insert(row.id).second);
        // Stops before getAction is asked for an id without a registration, as the result is
        // dereferenced below.
        ASSERT_TRUE(ai.isActionRegistered(row.id));
        BehaviorAction* action = ai.getAction(row.id);
        // typeid on the object, not on the pointer, gives the class really created. The mangled
        // name has the length before the class name, and searching for both keeps CommandAction
        // (13CommandAction) from matching inside SmartCommandAction (18SmartCommandAction).
        const std::string mangled = typeid(*action).name();
        EXPECT_NE(mangled.find(std::to_string(std::strlen(row.className)) + row.className), std::string::npos);
    }
    // A few rows as the table of ids gives them.
    for (auto [id, name] : {std::pair<int, const char*>{100004, "IsInWarnRound"}, {100011, "CommandAction"},
                            {103833, "AiFindTagMonsterTargetAction"}, {99999999, "AddSuperBuffAction"},
                            {101026, "IsInGetup"}, {103802, "SmartCommandAction"}}) {
        // These pairs are written out here and not read from the table, so a row whose id and
        // class were both changed would still be caught.
        const std::string mangled = typeid(*ai.getAction(id)).name();
        EXPECT_NE(mangled.find(name), std::string::npos) << id;
    }
    // Empties the current autorelease pool before the test ends, so what the lookups left there
    // does not live on into the next test.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST_F(MonsterNodes, ConditionsOnTheFighterItself) {
    EntityMonster* f = fighter(300, 300);
    forceState(f, fightNS::STATE_STAND);
    EXPECT_TRUE(passes(f, 100613));
    EXPECT_FALSE(passes(f, 100017));
    forceState(f, fightNS::STATE_HURT);
    EXPECT_FALSE(passes(f, 100613));
    EXPECT_TRUE(passes(f, 100017));
    EXPECT_TRUE(passes(f, 103758, {{"jobType", 1}}));  // created with job 1
    EXPECT_FALSE(passes(f, 103758, {{"jobType", 2}}));
    // The lift total passes at a limit of 30 and fails at 31, so the node asks for at least the
    // given value.
    f->m_judge->m_liftTotal = 30;
    EXPECT_TRUE(passes(f, 103798, {{"checkFKZ", 30}}));
    EXPECT_FALSE(passes(f, 103798, {{"checkFKZ", 31}}));
    f->m_judge->m_maxHp = 100;
    f->m_judge->m_hp = 50;
    // 50 of 100 is exactly 50 percent and passes, while 51 fails, so the limit is inclusive from
    // below.
    EXPECT_TRUE(passes(f, 100406, {{"percent", 50}}));
    f->m_judge->m_hp = 51;
    EXPECT_FALSE(passes(f, 100406, {{"percent", 50}}));
    EXPECT_FALSE(passes(f, 100847, {{"flag", 9}}));
    // The flag is looked up in the fighter's AI policy, the same place the nodes that add and
    // remove flags write to.
    f->m_aiPolicy->addStateBuff(9);
    EXPECT_TRUE(passes(f, 100847, {{"flag", 9}}));
    EXPECT_FALSE(passes(f, 102899));
    // The answer follows the map and not the fighter: nothing on the fighter changes between the
    // two checks.
    map_->setGogogoAni(true);
    EXPECT_TRUE(passes(f, 102899));
    f->m_judge->m_hp = 0;
    EXPECT_FALSE(passes(f, 103830));  // dead, but not in the boss raid
}

TEST_F(MonsterNodes, TimerConditionsBeforeAndAfterASetTimer) {
    FakeClock clock(5000000);
    EntityMonster* f = fighter(300, 300);
    EXPECT_FALSE(passes(f, 102437));
    EXPECT_FALSE(passes(f, 102438));
    // The timer node and both conditions share one sequence, so the counting step is reached only
    // if all three succeed. The fake clock stands still meanwhile, which means a timer of 0 is
    // already due at the moment it is set.
    EXPECT_TRUE(passes(f, {{102435, {{"timer", 0}}}, {102437, {}}, {102438, {}}}));
}

TEST_F(MonsterNodes, SkillConditionsOnAMonsterAndOnTheOwnPlayer) {
    EntityMonster* f = fighter(300, 300);
    EXPECT_FALSE(passes(f, 102433, {{"commandID", 0}}));  // monsters never
    EXPECT_TRUE(passes(f, 102896, {{"commandId", 3}}));   // no command under that key
    EXPECT_TRUE(passes(f, 102896, {{"commandId", 0}}));
    // Makes the fighter the own player, so the condition now looks at the player's bound commands.
    manager_->m_player = f;
    // The 8 is the act that command 0 plays, the same index the smart command test finds queued.
    fightNS::GameServerData::getInstance()->getPlayerMyself()->m_boundCommands[0x40000] = {8, 1, 0x40000};
    EXPECT_FALSE(passes(f, 102896, {{"commandId", 0}}));  // the binding holds the attack act
    // Leaves the manager without a pointer to this test's fighter.
    manager_->m_player = nullptr;
}

TEST_F(MonsterNodes, GetUpFailsNextFrameForAStandingFighter) {
    EntityMonster* f = fighter(300, 300);
    forceState(f, fightNS::STATE_STAND);
    const std::string name = "getup";
    // Built by hand because passes() makes a sequence, where a failure and a longer wait look the
    // same.
    auto* root = addTree(name, 10003);  // a selector: the count shows failure
    addAction(root, 101026);
    addAction(root, CountingStep::kId);
    aiOf(f).runAI(name);
    // On entry the node is still undecided; the failure comes with the next update.
    EXPECT_EQ(CountingStep::entries, 0);
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_EQ(CountingStep::entries, 1);
}

TEST_F(MonsterNodes, GetUpWaitsInTheAirUntilGettingUp) {
    EntityMonster* f = fighter(300, 300);
    forceState(f, fightNS::STATE_HURT);
    f->m_inAir = 1;
    f->m_controller->setActName("air_hurt", 1);
    running(f, 101026);
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_EQ(CountingStep::entries, 0);
    // Only the act name changes. The state is still hurt and m_inAir is still 1, so the act alone
    // ends the wait.
    f->m_controller->setActName("get_up", 1);
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_EQ(CountingStep::entries, 1);
}

// Places one fighter, self_, at (300, 300) and leaves it without a target. Tests then choose
// between fighter(), which only puts an enemy on the stage, and target(), which also makes it the
// policy's target. The difference matters, since some nodes read the set target and others search
// for the nearest enemy.
class EnemyNodes : public MonsterNodes {
protected:
    void SetUp() override {
        MonsterNodes::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only, so it is
        // checked here before the stage is used.
        if (IsSkipped() || HasFatalFailure()) return;
        self_ = fighter(300, 300);
    }
    EntityMonster* target(float x, float z) {
        EntityMonster* t = fighter(x, z, true);
        self_->m_aiPolicy->setTargetEnemy(t);
        return t;
    }
    EntityMonster* self_ = nullptr;
};

TEST_F(EnemyNodes, DistanceAndAxisTestsOnTheTarget) {
    EntityMonster* t = target(310, 341);
    EXPECT_FALSE(passes(self_, 100395, {{"distance", 100}}));  // 41 off in Z
    // Exactly 60 off on X and 40 on Z passes, although the straight line is about 72. The axes are
    // tested apart and both limits are inclusive.
    t->setPixPosXZ(360, 340);
    EXPECT_TRUE(passes(self_, 100395, {{"distance", 0}}));  // the role's 60
    // One pixel beyond the role's 60 on X fails, with Z unchanged.
    t->setPixPosXZ(361, 340);
    EXPECT_FALSE(passes(self_, 100395, {{"distance", 0}}));
    // The columns agree and the rows are 20 apart. So 103756, which passes with a limit of 0,
    // compares X, and 103754, which needs 20, compares Z.
    t->setPixPosXZ(300, 320);
    EXPECT_TRUE(passes(self_, 103756, {{"smallDis", 0}}));
    EXPECT_FALSE(passes(self_, 103754, {{"smallDis", 19}}));
    EXPECT_TRUE(passes(self_, 103754, {{"smallDis", 20}}));
    t->setPixPosXZ(301, 320);
    EXPECT_FALSE(passes(self_, 103756, {{"smallDis", 0}}));
}

TEST_F(EnemyNodes, StateActAndFlagTestsOnTheTarget) {
    EntityMonster* t = target(250, 300);
    EXPECT_TRUE(passes(self_, 100403));
    forceState(t, fightNS::STATE_HURT);
    // The state stays hurt through the next checks while the act changes. The act name is what
    // separates getting up (103763) from being hit (103762).
    t->m_controller->setActName("get_up", 1);
    EXPECT_TRUE(passes(self_, 103763));
    EXPECT_FALSE(passes(self_, 103762));
    t->m_controller->setActName("hurt_body", 1);
    EXPECT_TRUE(passes(self_, 103762));
    EXPECT_FALSE(passes(self_, 103804));
    forceState(t, fightNS::STATE_STAND);
    EXPECT_TRUE(passes(self_, 103804));
    self_->m_aiPolicy->addStateBuff(4);
    EXPECT_FALSE(passes(self_, 100848, {{"flag", 4}}));  // the fighter's own flags do not count
    t->m_aiPolicy->addStateBuff(4);
    EXPECT_TRUE(passes(self_, 100848, {{"flag", 4}}));
    t->m_judge->m_liftTotal = 12;
    // A total equal to the limit passes, as in the same test on the fighter itself.
    EXPECT_TRUE(passes(self_, 103800, {{"checkFKZ", 12}}));
}

TEST_F(EnemyNodes, AMissingTargetFailsEveryTargetCondition) {
    // self_ is alone on the stage and SetUp gives it no target, so each of these ids meets the
    // empty target and has to fail instead of reading from it.
    for (int id : {100403, 100395, 103756, 103754, 103800, 103804, 103764, 103761, 103762, 103763, 100398, 100848}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(passes(self_, id));
    }
}

TEST_F(EnemyNodes, NearestEnemyTestsAreStrictWhereWritten) {
    // The enemy is 50 off on X and 40 on Z. The attack distance is held against X alone and dy
    // against Z alone, and both comparisons are strict: 50 and 40 fail, 51 and 41 pass.
    EntityMonster* e = fighter(250, 340, true);
    EXPECT_FALSE(passes(self_, 100016, {{"attackDis", 50}}));  // exactly 50 away
    EXPECT_TRUE(passes(self_, 100016, {{"attackDis", 51}}));
    // For this node -1 stands for the role's distance, while the target distance test above uses
    // 0.
    EXPECT_TRUE(passes(self_, 100016, {{"attackDis", -1}}));  // the role's 60
    EXPECT_FALSE(passes(self_, 100030, {{"dy", 40}}));
    EXPECT_TRUE(passes(self_, 100030, {{"dy", 41}}));
    e->setPixPosXZ(201, 300);  // 99 pixels: 4.95 cells
    EXPECT_TRUE(passes(self_, 100004, {{"radius", 5}}));
    // 100 pixels are exactly 5 cells, which no longer counts as inside a radius of 5.
    e->setPixPosXZ(200, 300);
    EXPECT_FALSE(passes(self_, 100004, {{"radius", 5}}));
    EXPECT_EQ(self_->m_aiPolicy->getTargetEnemy(), nullptr);  // nearest-enemy tests keep no target
}

TEST_F(EnemyNodes, FindingTargets) {
    // Finding nobody is still a success, so a tree cannot take this result as proof that a target
    // is set.
    EXPECT_TRUE(passes(self_, 100401, {{"TargetType", 2}}));
    EXPECT_EQ(self_->m_aiPolicy->getTargetEnemy(), nullptr);  // nobody to attack
    EntityMonster* tagged = fighter(200, 300, true);
    // The tag may be the short number or the full entity id: 7 and 500000 + 7 must both lead to
    // this fighter.
    tagged->setEntityId(500007);
    EntityMonster* hero = fighter(100, 300, true);
    manager_->m_player = hero;
    for (int tag : {7, 500007}) {
        // Without the reset the second tag could pass on the target the first one had set.
        self_->m_aiPolicy->setTargetEnemy(nullptr);
        EXPECT_TRUE(passes(self_, 103833, {{"tag", tag}}));
        EXPECT_EQ(self_->m_aiPolicy->getTargetEnemy(), tagged) << tag;
    }
    // Tag 0 picks the manager's player. The hero is 200 pixels away and the tagged fighter 100, so
    // being nearest is not what decides.
    EXPECT_TRUE(passes(self_, 103833, {{"tag", 0}}));
    EXPECT_EQ(self_->m_aiPolicy->getTargetEnemy(), hero);
    manager_->m_player = nullptr;
}

TEST_F(EnemyNodes, ACommandWithoutCommandFighterOrEnemySucceedsWithoutPlaying) {
    EXPECT_TRUE(passes(self_, 100011, {{"commandID", 0}}));  // nobody to attack
    target(260, 300);
    EXPECT_TRUE(passes(self_, 100011, {{"commandID", 5}}));  // no command under key 5
    EXPECT_TRUE(passes(self_, 100011, {{"commandID", 11}}));
    // The target and the command are both valid now, so the dead fighter is the one reason left
    // not to play the act.
    self_->m_judge->m_hp = 0;
    EXPECT_TRUE(passes(self_, 100011, {{"commandID", 0}}));
    // Checked once for the four commands above, as no frame passes between them that could end a
    // skill.
    EXPECT_NE(self_->m_controller->getCurrentStateName(), fightNS::STATE_SKILL);
}

TEST_F(EnemyNodes, ACommandFacesTheNearEnemyPlaysItsActAndWaitsForTheSkillToEnd) {
    FakeClock clock(7000000);
    EntityMonster* enemy = fighter(260, 300, true);  // 2 cells away, within 60 / 20 = 3
    // The enemy is on the left, so facing right first makes the turn visible.
    self_->setFaceRight(true);
    forceState(self_, fightNS::STATE_STAND);
    // False here means the command has started and the node is waiting, as the checks below show.
    EXPECT_FALSE(passes(self_, 100011, {{"commandID", 0}}));
    // No target was set beforehand: the command looked for the enemy and kept it, unlike the
    // nearest-enemy conditions.
    EXPECT_EQ(self_->m_aiPolicy->getTargetEnemy(), enemy);
    EXPECT_FALSE(self_->isFaceRight());
    frame();
    EXPECT_EQ(self_->getStateName(), fightNS::STATE_SKILL);
    EXPECT_EQ(self_->getActName(), "attack");
    // 20 frames take 333 ms: the node waits past them and for the skill state to end.
    int frames = 0;
    // The fake clock has to be moved by hand with each frame, or the node would never see its time
    // pass. The cap of 200 keeps a node that never ends from hanging the test.
    while (CountingStep::entries == 0 && frames < 200) {
        clock.advance(17);
        frame();
        ++frames;
    }
    EXPECT_EQ(CountingStep::entries, 1);
    // 19 frames of 17 ms make 323 ms, less than the 333 of the act; 20 make 340.
    EXPECT_GE(frames, 20);
    EXPECT_NE(self_->getStateName(), fightNS::STATE_SKILL);
}

// The role's command of key 0 is pointed at an act the role does not hold (bad role data):
// both command nodes skip it with a line naming the role and the act, and play nothing.
TEST_F(EnemyNodes, ACommandNamingAnActTheRoleLacksIsSkippedWithALine) {
    // The two nodes read the command number from differently named parameters, so the name is part
    // of the case.
    struct Case { const char* name; int node; const char* param; int state; };
    const Case cases[] = {{"command", 100011, "commandID", fightNS::STATE_STAND},
                          {"smartCommand", 103802, "cmd", fightNS::STATE_STAND},
                          {"smartCommandDuringASkill", 103802, "cmd", fightNS::STATE_SKILL}};
    fightNS::AnimationGroup* group = self_->getAnimationGroup();
    ASSERT_NE(group, nullptr);
    auto command = group->m_commands.find(fightNS::static_keyCheck_Profile_Defines[0]);
    ASSERT_NE(command, group->m_commands.end());
    // The command belongs to the role's group and not to the fighter, so the old index is kept and
    // put back at the end. Checks after the change use EXPECT and not ASSERT, because an early
    // return would leave act 999 in the group.
    const int kept = command->second->actidx;
    command->second->actidx = 999;
    target(260, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forceState(self_, c.state);
        // -1 means no act is queued. It is set anew for each case, so a queued act can be put down
        // to the node just run.
        self_->m_aiPolicy->m_queuedAct = -1;
        ::testing::internal::CaptureStderr();
        // Success is required although nothing plays: bad role data must not stop the rest of the
        // tree.
        const bool passed = passes(self_, c.node, {{c.param, 0}});
        // Ends the capture before the next case begins one, since gtest allows a single stderr
        // capture at a time.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(passed);
        EXPECT_EQ(self_->getStateName(), c.state);
        EXPECT_EQ(self_->m_aiPolicy->m_queuedAct, -1);
        EXPECT_NE(log.find("has no act 999"), std::string::npos) << log;
        EXPECT_NE(log.find("role " + std::to_string(group->m_config.roleid)), std::string::npos) << log;
    }
    command->second->actidx = kept;
}

TEST_F(EnemyNodes, ASmartCommandDuringASkillQueuesItsAct) {
    target(260, 300);
    forceState(self_, fightNS::STATE_SKILL);
    EXPECT_TRUE(passes(self_, 103802, {{"cmd", 0}}));
    // During a skill the node does not wait: it leaves the act index in the policy and succeeds at
    // once.
    EXPECT_EQ(self_->m_aiPolicy->m_queuedAct, 8);
}

TEST_F(EnemyNodes, ASmartCommandWhoseTargetFallsBreaksTheChain) {
    FakeClock clock(7000000);
    EntityMonster* t = target(260, 300);
    forceState(self_, fightNS::STATE_STAND);
    // Outside a skill the node plays its act and stays running, which the target's fall then cuts
    // short.
    EXPECT_FALSE(passes(self_, 103802, {{"cmd", 0}}));
    t->m_controller->setActName("get_up", 1);
    // The fake clock has not moved, so the node ends because of the target's act and not because
    // its time ran out.
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_TRUE(self_->m_aiPolicy->m_breakChain);
}

TEST_F(MonsterNodes, WaitTimeCountsWholeMillisecondsFromTheFirstFrame) {
    EntityMonster* f = fighter(300, 300);
    // Even a wait of 0 does not finish on entry; it needs one update.
    EXPECT_FALSE(passes(f, 100025, {{"waitTime", 0}}));
    EnterFrameManager::getInstance()->update(0.001f);
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_FALSE(passes(f, 100025, {{"waitTime", 100}}));
    // Each frame of 33.4 ms counts as 33, so three make 99 and the wait of 100 goes on. With the
    // fractions kept, the sum would be 100.2 and the wait would already be over.
    for (int i = 0; i < 3; ++i) EnterFrameManager::getInstance()->update(0.0334f);  // 33, 66, 99
    EXPECT_EQ(CountingStep::entries, 0);
    EnterFrameManager::getInstance()->update(0.0334f);  // 132
    EXPECT_EQ(CountingStep::entries, 1);
}

TEST_F(MonsterNodes, WaitStandTalkAndLog) {
    EntityMonster* f = fighter(300, 300);
    forceState(f, fightNS::STATE_RUN);
    // The node waits while the fighter runs and ends in the first update that finds it standing.
    EXPECT_FALSE(passes(f, 101029));
    forceState(f, fightNS::STATE_STAND);
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_TRUE(passes(f, 100825));
    EXPECT_TRUE(passes(f, 100412, {{"talkId", 3}}));
    // The success above only says the tree went on; the talk node shows that the talk was really
    // started.
    EXPECT_NE(f->m_talkNode, nullptr);
}

// Records the payloads of 613 and 645.
class Posted {
public:
    // Registers this object with the global message centre, so it must stay at one address while
    // it listens. The tests keep it as a local variable.
    Posted() {
        TEventHandle<Posted> hp(this, &Posted::onHp), help(this, &Posted::onHelp);
        TMessage::getInstance()->listenMsg(613, hp);
        TMessage::getInstance()->listenMsg(645, help);
    }
    // Builds handles equal to those of the constructor to name the registrations to remove.
    // Without the removal a later message would call into a destroyed object.
    ~Posted() {
        TEventHandle<Posted> hp(this, &Posted::onHp), help(this, &Posted::onHelp);
        TMessage::getInstance()->removeMsg(613, hp);
        TMessage::getInstance()->removeMsg(645, help);
    }
    // The payload comes as an untyped pointer, so the type here must match what the sender posts:
    // an int for 613, a 64-bit id for 645. The value is copied at once, as the pointer need not
    // outlive the call.
    void onHp(TEvent* e) { damages.push_back(*static_cast<int*>(e->data)); }
    void onHelp(TEvent* e) { helpIds.push_back(*static_cast<uint64_t*>(e->data)); }
    std::vector<int> damages;
    std::vector<uint64_t> helpIds;
};

TEST_F(MonsterNodes, AddHpStopsAtTheMaximumAndPostsTheHeal) {
    Posted posted;
    EntityMonster* f = fighter(300, 300);
    f->m_judge->m_maxHp = 1000;
    f->m_judge->m_hp = 900;
    EXPECT_TRUE(passes(f, 103769, {{"addhp", 500}}));
    EXPECT_FLOAT_EQ(f->m_judge->m_hp, 1000);
    // The message carries the health really gained, 1000 - 900 = 100, and not the 500 asked for. A
    // heal is posted as negative damage.
    EXPECT_EQ(posted.damages, (std::vector<int>{-100}));
    // 1000 - 1200 = -200: the node caps the value at the top and not at 0.
    EXPECT_TRUE(passes(f, 103769, {{"addhp", -1200}}));  // below 0, and no death here
    EXPECT_FLOAT_EQ(f->m_judge->m_hp, -200);
}

TEST_F(MonsterNodes, BuffsAndFlagsOnASoloMap) {
    EntityMonster* f = fighter(300, 300);
    fightNS::BattleBufManager* buffs = f->getBufManager();
    EXPECT_TRUE(passes(f, 100408, {{"buffId", 7}, {"keepTime", 1000}}));
    // The node succeeds for buff 7 without adding anything, so the buff manager has to be asked as
    // well.
    EXPECT_EQ(buffs->getBattleBuf(7), nullptr);
    EXPECT_TRUE(passes(f, 100408, {{"buffId", 2}, {"keepTime", 1000}}));
    EXPECT_NE(buffs->getBattleBuf(2), nullptr);
    f->m_aiPolicy->addStateBuff(2);
    EXPECT_TRUE(passes(f, 100562, {{"buffId", 2}}));
    EXPECT_NE(buffs->getBattleBuf(2), nullptr);  // only the fight flag goes
    EXPECT_FALSE(f->m_aiPolicy->isHaveStateBuff(2));
    EXPECT_TRUE(passes(f, 100408, {{"buffId", 1}, {"keepTime", 1000}}));
    EXPECT_NE(buffs->getBattleBuf(1), nullptr);
    EXPECT_TRUE(passes(f, 100845, {{"flag", 6}}));
    EXPECT_TRUE(f->m_aiPolicy->isHaveStateBuff(6));
    EXPECT_TRUE(passes(f, 100846, {{"flag", 6}}));
    EXPECT_FALSE(f->m_aiPolicy->isHaveStateBuff(6));
}

TEST_F(MonsterNodes, RebornFailsOnALivingFighterAndHelpPostsTheJudgeId) {
    Posted posted;
    EntityMonster* f = fighter(300, 300);
    // The id needs more than 32 bits, so a payload cut to 32 bits would not match.
    f->m_judge->m_ownerId = 0x1234567890ull;
    EXPECT_FALSE(passes(f, 103831));
    EXPECT_FLOAT_EQ(f->m_judge->m_hp, 100);
    EXPECT_TRUE(passes(f, 103768));
    EXPECT_EQ(posted.helpIds, (std::vector<uint64_t>{0x1234567890ull}));
}

TEST_F(MonsterNodes, CallMonsterCreatesTheCountOfMonstersFacingAsTheCaller) {
    tagMonsterSet row{};
    row.id = 111001;
    // Ties the monster row to the avatar row below, whose id is also 7. Both go into the tables
    // before the node asks for monster 111001.
    row.avatarId = 7;
    row.hp = 50;
    row.modelScale = 1;
    row.kind = 1;
    tagAvatarResSet avatar{};
    avatar.id = 7;
    std::strcpy(avatar.model, "monster1");
    auto* tables = fightNS::GameConfigData::getInstance();
    TableRows<tagMonsterSet> monsters(tables->m_MonsterSet, {row});
    TableRows<tagAvatarResSet> avatars(tables->m_AvatarResSet, {avatar});
    EntityMonster* f = fighter(300, 300);
    f->setFaceRight(false);
    // Counts the active monsters made from row 111001 and, in passing, checks that each took the
    // caller's left facing and the camp given as parameter.
    const auto called = [&] {
        int n = 0;
        for (fightNS::Entity* e : manager_->getEntityList())
            if (e->m_active != 0 && e->m_judge != nullptr && e->m_judge->m_tableId == 111001) {
                ++n;
                EXPECT_FALSE(e->isFaceRight());
                EXPECT_EQ(e->m_camp, 2);
            }
        return n;
    };
    // A count of 0 is a success that creates nobody.
    EXPECT_TRUE(passes(f, 102877, {{"xRange", 0}, {"yRange", 0}, {"camp", 2}, {"id", 111001}, {"num", 0}}));
    EXPECT_EQ(called(), 0);
    EXPECT_TRUE(passes(f, 102877, {{"xRange", 100}, {"yRange", 0}, {"camp", 2}, {"id", 111001}, {"num", 3}}));
    EXPECT_EQ(called(), 3);
    EXPECT_TRUE(passes(f, 102877, {{"xRange", 0}, {"yRange", 0}, {"camp", 2}, {"id", 999}, {"num", 2}}));  // no row
    EXPECT_EQ(called(), 3);
    // A tree's range may be anything an int holds: the draw stays within it (UBSan clean), and
    // a range below zero places the monster on 0.
    const struct {
        // For a positive range the draw goes from -range to range - 1. The first case is just
        // large enough for twice the range, 2147483650, not to fit in an int, and the second is
        // the largest int.
        int range;
        double low, high;  // the x drawn lies in [low, high]
    } ranges[] = {{(1 << 30) + 1, -1073741825.0, 1073741824.0},
                  {INT32_MAX, -2147483647.0, 2147483646.0},
                  {-5, 0, 0},
                  {INT32_MIN, 0, 0}};
    // Starts from the three monsters created above, as they stay on the stage.
    int expected = 3;
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.range);
        // A fixed seed makes the drawn position the same in each run.
        std::srand(7);
        EXPECT_TRUE(passes(f, 102877, {{"xRange", r.range}, {"yRange", r.range}, {"camp", 2}, {"id", 111001}, {"num", 1}}));
        EXPECT_EQ(called(), ++expected);
        // The newest entity is at the back of the list, so this is the monster just called.
        fightNS::Entity* last = manager_->getEntityList().back();
        EXPECT_GE(last->getPixPosX(), r.low);
        EXPECT_LE(last->getPixPosX(), r.high);
    }
}

// On the boss-raid map (map type 5 for the player's scene) a dead fighter is seen and revived.
TEST_F(MonsterNodes, DeathAndRevivalInTheBossRaid) {
    tagMapSet raid{};
    raid.id = 9005;
    raid.type = 5;
    TableRows<tagMapSet> maps(fightNS::GameConfigData::getInstance()->m_MapSet, {raid});
    auto* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    // The scene is kept on the shared player, so it is saved here and put back at the end.
    const uint32_t savedScene = me->getSceneId();
    // The scene id leads to the map row added above, and its type 5 is what makes this the boss
    // raid.
    me->setSceneId(9005);
    EntityMonster* f = fighter(300, 300);
    f->m_judge->m_maxHp = 400;
    f->m_judge->m_hp = 400;
    EXPECT_FALSE(passes(f, 103830));
    // The failure is the node's answer for a living fighter; the health checked next shows it did
    // not touch it.
    EXPECT_FALSE(passes(f, 103831));  // alive: nothing changes
    EXPECT_FLOAT_EQ(f->m_judge->m_hp, 400);
    f->m_judge->m_hp = 0;
    EXPECT_TRUE(passes(f, 103830));
    // Revival brings the health from 0 back to the maximum of 400.
    EXPECT_TRUE(passes(f, 103831));
    EXPECT_FLOAT_EQ(f->m_judge->m_hp, 400);
    EXPECT_NE(f->getBufManager()->getBattleBuf(1), nullptr);  // the revival's invincibility
    me->setSceneId(savedScene);
}

// The fighter's own tree: freeing the fighter takes that tree down, after the node returned.
TEST_F(MonsterNodes, KillMyselfFreesTheFighterOnceTheNodeHasReturned) {
    EntityMonster* f = fighter(300, 300);
    auto* root = addTree("leave");
    addAction(root, 100411);
    // The name has to be set before initAI, which starts the fighter's own AI with the tree of
    // that name. The other tests run their trees on a separate TestAI.
    f->m_judge->m_aiName = "leave";
    f->initAI();
    // The fighter and its tree are still there after the start. Freeing them inside the node would
    // destroy the tree while one of its own nodes is still on the call stack.
    EXPECT_EQ(f->m_active, 1);
    EXPECT_NE(f->m_monsterAI->getExcuseNode().getRoot(), nullptr);
    // The scheduler's next update does the freeing, at a point where no node is running.
    cocos2d::Director::getInstance()->getScheduler()->update(1.0f / 60);
    EXPECT_EQ(f->m_active, 0);
    EXPECT_EQ(f->m_monsterAI->getExcuseNode().getRoot(), nullptr);
    // Frames before and after emptying the pool run with the fighter gone, so a frame callback
    // still tied to its tree would show itself here.
    frame();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    frame();
}

}  // namespace
