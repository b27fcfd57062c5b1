/*
 * Builds acts out of key-frame entries, runs them on a monster fighter and checks what the
 * controller, its frame player, gravity, run-times and effects do with them. A test fills an act,
 * hands it to the animation group and sets it as the current act at frame 1; then either an update
 * or a direct excuseAction runs the entries of that key frame. Scheduled acts show first in
 * m_nextActId or m_nextState and start on a later update. Clock, entity manager, map manager,
 * input history and tables are reached through globals or singletons, so tests and fixtures put
 * them back before the objects behind them go.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "BattleBuf.h"
#include "BattleBufManager.h"
#include "BattleSyncFixture.h"
#include "BindAvatar.h"
#include "CommandInfo.h"
#include "CommandManager.h"
#include "EntityAction.h"
#include "EntityEffect.h"
#include "EntityManager.h"
#include "EntityTalkNode.h"
#include "MonsterAiPolicy.h"
#include "FighterFixture.h"
#include "FramePlayer.h"
#include "GravitySystem.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "MonsterController.h"
#include "ObjectMoveSystem.h"
#include "EntityRunTime.h"
#include "RootInner.h"
#include "engine/Label.h"
#include "inc/GameConfigData.h"
#include "support/TableRows.h"
#include "RunTimeManager.h"
#include "comm/WallClock.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "game/TimeTickManager.h"
#include "inc/FModManager.h"
#include "inc/GameMusicTool.h"

namespace {

using fightNS::EntityMonster;
using fightNS::MonsterController;
namespace kf = toolData::actionDataSet::actions;

// The time in milliseconds that testClock reports. It stands still until a test adds to it, so
// exact end times can be compared.
uint64_t g_clockMs = 0;
// Splits the milliseconds into the two timeval fields: 5,000,500 gives 5,000 seconds and 500 *
// 1000 = 500,000 microseconds.
void testClock(timeval& now) {
    now.tv_sec = static_cast<time_t>(g_clockMs / 1000);
    now.tv_usec = static_cast<suseconds_t>(g_clockMs % 1000 * 1000);
}

// A key-frame entry of kind `type` over frames from .. from + count - 1.
template <class M>
M& entry(M* m, int type, int from, int count) {
    // Sets the three fields the entry kinds share and hands the entry back, so that a kind's own
    // setter can be chained. A later set_framecount by the caller replaces the count given here.
    m->set_type(type);
    m->set_fromframe(from);
    m->set_framecount(count);
    return *m;
}

// Acts with key-frame actions on a fighter of the role: each act built here has two key frames,
// frames 1 to 10 and 11 to 20; actions sit in the first.
class KeyFrameActions : public FighterTest {
protected:
    // The base set-up comes first because fighter() belongs to it. The test clock is installed
    // before the fighter is made, so the fighter starts out on test time.
    void SetUp() override {
        FighterTest::SetUp();
        g_clockMs = 5000000;
        fightNS::setClockSource(&testClock);
        fighter_ = &fighter();
    }
    // The base tears down while the test clock is still installed; only then is the clock function
    // taken out again, so that later tests don't read this one's frozen time.
    void TearDown() override {
        FighterTest::TearDown();
        fightNS::setClockSource(nullptr);
    }
    // Derives the act's name and its two image ids from the id: act 20 is called "act20" and gets
    // 120 for frames 1 to 10 and 220 for frames 11 to 20. Ids must therefore differ within a test.
    toolData::actionDataSet::ActSetD& newAct(int id) {
        auto& act = tooldata_writer::addAct(role_, id, "act" + std::to_string(id));
        tooldata_writer::addImage(act, 100 + id, "", 1, 10, {});
        tooldata_writer::addImage(act, 200 + id, "", 11, 10, {});
        return act;
    }
    // Builds the act and starts it from frame 1 in an update, as the states start theirs: that
    // update runs the actions of its first key frame.
    void play(const toolData::actionDataSet::ActSetD& act, float timeScale = 1) {
        // The group has to receive the act before replay can select it by id. Entries are added to
        // the act before this point.
        group_->createAnimationDataByData(act);
        replay(act.idx(), timeScale);
    }
    // Starts an act the group already has. The play rate is set between choosing the act and the
    // update, so actions started by that update already see it.
    void replay(int actId, float timeScale = 1) {
        c().setActId(actId, 1);
        c().m_framePlayer->m_playRate = timeScale;
        fighter_->onEnterFrame();
    }
    // An unchecked cast: it holds as long as the fixture's fighters carry a MonsterController.
    MonsterController& c() { return *static_cast<MonsterController*>(fighter_->m_controller); }
    // One game step: first the frame moves on, then the update runs the actions of the key frame
    // reached. Calling onEnterFrame alone repeats the update on the same frame.
    void step() {
        fighter_->nextFrameLogic();
        fighter_->onEnterFrame();
    }

    EntityMonster* fighter_ = nullptr;
};

TEST_F(KeyFrameActions, ASoundPlaysOnceAConditionIsTestedEveryStepHitStopsIncluded) {
    auto& act = newAct(20);
    // No event of this name can be found, so a request leaves a "getEvent failed" line in the
    // journal. Counting those lines counts how often the sound was asked for.
    entry(act.add_soundframeset(), 18, 1, 10).set_url("fx/hit_once");
    auto& cancel = entry(act.add_cancelconditionset(), 5, 1, 10);
    // Ties the cancel to a landed hit: with m_landedHits at 0 nothing is scheduled, with 1 the
    // controller schedules act 1 from frame 2.
    cancel.set_isattack(1);
    cancel.set_actidx(1);
    cancel.set_startframe(2);
    fightNS::GameMusicTool::effectOpen = true;
    sound::Journal& journal = FModManager::getInstance()->getEventSystem()->journal();
    // The journal is shared through the manager singleton, so lines of earlier sounds are dropped
    // before counting.
    journal.clear();
    play(act);
    EXPECT_EQ(journal.count("getEvent failed", "fx/hit_once"), 1);  // asked for once
    EXPECT_EQ(c().m_nextActId, -1);  // no hit landed yet
    // Five wait frames cover the three steps that follow. The first two find no hit; the third
    // finds one and schedules the act although the fighter is still held.
    fighter_->setWiatFrame(5);
    step();
    step();
    EXPECT_EQ(c().m_nextActId, -1);
    c().m_framePlayer->m_landedHits = 1;
    step();  // still in the hit stop
    EXPECT_EQ(c().m_nextActId, 1);
    EXPECT_EQ(c().m_nextActFrame, 2);
    EXPECT_EQ(journal.count("getEvent failed", "fx/hit_once"), 1);
    // Scheduling and starting are separate: the act chosen in the previous step becomes the
    // current one here.
    step();
    EXPECT_EQ(fighter_->getActName(), "hurt_head");
}

// Both kinds only note the next act while the current one plays on. The goto to act 1 at frame 3
// leaves "act20" in place after play and shows "hurt_head" at frame 3 one step later.
TEST_F(KeyFrameActions, GotoAndBranchStartTheirActOnTheNextUpdate) {
    auto& act = newAct(20);
    auto& go = entry(act.add_scriptgotoset(), 8, 1, 1);
    go.set_state(1);
    go.set_actidx(1);
    go.set_startframe(3);
    play(act);
    EXPECT_EQ(fighter_->getActName(), "act20");
    EXPECT_EQ(c().m_nextActId, 1);
    step();
    EXPECT_EQ(fighter_->getActName(), "hurt_head");
    EXPECT_EQ(c().m_framePlayer->m_curFrame, 3);

    auto& branch = newAct(21);
    auto& b = entry(branch.add_branchactset(), 12, 1, 10);
    b.set_state(2);  // on the ground
    b.set_actidx(2);
    b.set_startframe(1);
    // The fighter faces right beforehand, so facing left after the step shows that the branch
    // turned it.
    b.set_isturndir(true);
    // Stands after the entry that holds: if its state were ignored, it would replace the scheduled
    // act 2 with 4.
    auto& never = entry(branch.add_branchactset(), 12, 1, 10);
    never.set_state(3);  // rising: not now
    never.set_actidx(4);
    play(branch);
    EXPECT_EQ(c().m_nextActId, 2);
    step();
    EXPECT_EQ(fighter_->getActName(), "hurt_body");
    EXPECT_FALSE(fighter_->isFaceRight());
}

// The entry spans frames 1 to 10, so the step after play is still inside it. The wait frames are
// cleared by hand in between; a second run of the stop would bring the 4 back.
TEST_F(KeyFrameActions, AStopGivesWaitFramesOnce) {
    auto& act = newAct(20);
    auto& stop = entry(act.add_scriptstopset(), 10, 1, 10);
    stop.set_state(1);
    stop.set_stopframe(4);
    play(act);
    EXPECT_EQ(fighter_->getWaitFrame(), 4);
    fighter_->m_waitFrame = 0;
    step();
    EXPECT_EQ(fighter_->getWaitFrame(), 0);  // entered once
}

// With a frame count of 10 and a rate of 2 the push gets 10 * 2 = 20 steps.
TEST_F(KeyFrameActions, AnObjectMoveRunsFrameCountTimesTheTimeScale) {
    auto& act = newAct(20);
    auto& move = entry(act.add_objectmoveset(), 11, 1, 10);
    move.set_state(1);
    move.set_framecount(10);
    move.set_vx(3);
    play(act, 2);
    fightNS::GravitySystem& g = *fighter_->m_gravity;
    ASSERT_EQ(g.m_moves.size(), 1u);
    EXPECT_EQ(g.m_moves.front()->m_stepCount, 20);
    EXPECT_EQ(g.m_moves.front()->m_controller, &c());
    // The loop makes 19 calls, which with the first step from play uses up the 20. The push stays
    // listed after its last step and is dropped only by the call that finds none left.
    for (int i = 1; i < 20; ++i) g.updateFrame();  // the update above ran the first step
    EXPECT_EQ(g.m_moves.size(), 1u);
    g.updateFrame();  // the 21st asks for more
    EXPECT_TRUE(g.m_moves.empty());
}

TEST(ObjectMove, AFallEndsOnTheGroundARiseDoesNot) {
    struct Case {
        // Vertical speed, starting height and the height expected after one step.
        float vy, y0, y;
    };
    // The length of one step in seconds, a sixtieth. From 0.01 at speed -1 a step would reach
    // about -0.0067 and is held at 0; from 1 it reaches 0.9833; from -0.5 at speed 1 it reaches
    // -0.4833 and isn't lifted to the ground.
    const float t = 0.016666668f;
    for (const Case& c : {Case{-1, 0.01f, 0}, Case{1, -0.5f, -0.5f + t}, Case{-1, 1, 1 - t}}) {
        toolData::actionDataSet::actions::ObjectMoveSetD d;
        d.set_framecount(5);
        d.set_vy(c.vy);
        // The move is configured with a pointer to this set. Declared before the move, the set is
        // destroyed after it.
        fightNS::ObjectMoveSet set(d);
        fightNS::ObjectMoveSystem move;
        // No controller is given, and the time scale of 1 leaves the five steps as they are.
        move.config(nullptr, &set, 1);
        cocos2d::Vec2 p(0, c.y0);
        EXPECT_EQ(move.run(p), 0);
        EXPECT_FLOAT_EQ(p.y, c.y) << c.vy << " " << c.y0;
    }
}

TEST_F(KeyFrameActions, CoverXCancelsTheEarlierPushes) {
    auto& act = newAct(20);
    auto& first = entry(act.add_objectmoveset(), 11, 1, 10);
    first.set_state(1);
    first.set_vx(3);
    // Replaces the 10 from entry(), so both pushes are far from running out when they are
    // compared.
    first.set_framecount(30);
    auto& cover = entry(act.add_objectmoveset(), 11, 1, 10);
    cover.set_state(1);
    cover.set_vx(1);
    cover.set_framecount(30);
    cover.set_iscoverx(true);
    // This test doesn't use play: the speed of 2 has to be set after the act is chosen and before
    // its actions run, and without an update no push has used a step when the speeds are read.
    group_->createAnimationDataByData(act);
    c().setActId(20, 1);
    fighter_->m_gravity->m_vx = 2;
    fighter_->m_controller->excuseAction(c().getCurAbstractFrame());
    fightNS::GravitySystem& g = *fighter_->m_gravity;
    ASSERT_EQ(g.m_moves.size(), 2u);
    // The cover clears what was there before it: the system's own 2 and the first push's 3 both
    // become 0. Only its own speed counts in the sum, 0 + 0 + 1 = 1. The cancelled push stays in
    // the list, hence the size of 2.
    EXPECT_FLOAT_EQ(g.m_vx, 0);
    EXPECT_FLOAT_EQ(g.m_moves.front()->getSpeedX(), 0);
    EXPECT_FLOAT_EQ(g.getSpeedX(), 1);
}

TEST_F(KeyFrameActions, Events) {
    auto& act = newAct(20);
    // Type 3 is entered twice to show that a second request for the same fighter doesn't add a
    // second time-out.
    for (int type : {3, 3, 4, 5, 6}) entry(act.add_eventset(), 26, 1, 10).set_eventtype(type);
    fighter_->setSpeedX(4);
    fighter_->setSpeedZ(2);
    fightNS::TimeTickManager* ticks = fightNS::TimeTickManager::getInstance();
    // The tick manager is a singleton that may hold ticks from elsewhere, so counts are compared
    // with this starting value and not with 0.
    const size_t pending = ticks->pendingCount();
    tagTalkList talk{};
    talk.id = 10001;
    std::strcpy(talk.text1, "ouch");
    // The draw that picks a text lies between 0 and 9999, so a weight of 10000 makes the first
    // text certain. The row must be in the table before play, as that update looks it up.
    talk.weight1 = 10000;
    TableRows<tagTalkList> talks(fightNS::GameConfigData::getInstance()->m_TalkList, {talk});
    play(act);
    EXPECT_EQ(ticks->pendingCount(), pending + 1);  // one die-finish time-out for both
    EXPECT_TRUE(ticks->checkDieFinishInTimeOut(fighter_));
    EXPECT_FLOAT_EQ(fighter_->getSpeedX(), 0);
    EXPECT_FLOAT_EQ(fighter_->getSpeedZ(), 0);
    fightNS::BattleBuf* invincible = fighter_->getBufManager()->getBattleBuf(1);
    ASSERT_NE(invincible, nullptr);
    // The clock hasn't moved since SetUp, so the end is exactly 5,000,000 + 1,000.
    EXPECT_EQ(invincible->m_endTime, g_clockMs + 1000);
    EXPECT_FALSE(fighter_->isFaceRight());
    ASSERT_NE(fighter_->m_talkNode, nullptr);
    EXPECT_EQ(fighter_->m_talkNode->m_label->getString(), "ouch");

    // At 5,000,500 the time-out is still pending; at 5,000,501 the update removes it and the count
    // is back where it began.
    g_clockMs += 500;
    ticks->onEnterFrameUpdate(0);
    EXPECT_TRUE(ticks->checkDieFinishInTimeOut(fighter_));  // due after 500 ms, not at
    g_clockMs += 1;
    ticks->onEnterFrameUpdate(0);
    EXPECT_FALSE(ticks->checkDieFinishInTimeOut(fighter_));
    EXPECT_EQ(ticks->pendingCount(), pending);
}

// The same act runs three times with more of the battle present: alone, with a player and a loose
// map, and with the map's holder in a scene. The run-times number 1, 2 and 3 and don't add up over
// the runs, because a replay starts without those of the run before.
TEST_F(KeyFrameActions, CameraFramesOnlyForTheOwnPlayerShakesOnlyOnAMapInTheScene) {
    auto& act = newAct(20);
    entry(act.add_cameraframeset(), 30, 1, 10);
    entry(act.add_screenshakeeffectset(), 20, 1, 10).set_state(1);
    entry(act.add_objectalphaset(), 27, 1, 10).set_state(1);
    entry(act.add_objectalphaset(), 27, 1, 10).set_state(3);  // rising: not now
    entry(act.add_bindeffectset(), 24, 1, 10);
    play(act);
    ASSERT_EQ(c().m_runTimeManager->m_runTimes.size(), 1u);  // the alpha only
    EXPECT_EQ(c().m_runTimeManager->m_runTimes.front()->m_kind, fightNS::EntityRunTime::kAlpha);
    EXPECT_TRUE(c().m_framePlayer->m_avatar->m_binds.empty());  // no wing row: nothing to bind

    // The manager and the map live on this test's stack and are published through global pointers,
    // which therefore have to be cleared before the test ends.
    fightNS::EntityManager manager;
    fightNS::IBattleInterface::entityManager = &manager;
    // Makes the fighter the own player, which the camera entry asks for. The manager only borrows
    // it; the fixture owns it.
    manager.m_player = fighter_;
    fightNS::MapManager map;
    fightNS::IMapInterFace::mapManager = &map;
    replay(20);
    ASSERT_EQ(c().m_runTimeManager->m_runTimes.size(), 2u);  // no shake: the map is not in the scene
    EXPECT_EQ(c().m_runTimeManager->m_runTimes.front()->m_kind, fightNS::EntityRunTime::kCamera);

    cocos2d::Node scene;
    // Having a parent is what puts the map in the scene, and that is what the shake was waiting
    // for. The holder is taken out again below before the local scene node is destroyed.
    scene.addChild(map.getBattleHolder());
    replay(20);
    ASSERT_EQ(c().m_runTimeManager->m_runTimes.size(), 3u);
    EXPECT_EQ(c().m_runTimeManager->m_runTimes.back()->m_kind, fightNS::EntityRunTime::kShake);
    map.getBattleHolder()->removeFromParent();
    fightNS::IMapInterFace::mapManager = nullptr;
    manager.m_player = nullptr;
    fightNS::IBattleInterface::entityManager = nullptr;
}

TEST_F(KeyFrameActions, BranchState12OnlyForTheOwnHeroAfterALandedHit) {
    fightNS::EntityManager manager;
    fightNS::IBattleInterface::entityManager = &manager;
    // A second fighter with another owner id and the same landed hit: only not being the player's
    // fighter can make the state fail for it.
    EntityMonster& other = fighter();
    other.m_judge->m_ownerId = 77;
    fighter_->m_judge->m_ownerId = 42;
    // Asks a given fighter's controller, since c() reaches only fighter_.
    auto holds = [](EntityMonster& f) { return static_cast<MonsterController*>(f.m_controller)->getBranchState(12); };
    fighter_->getFramePlayer()->m_landedHits = 1;
    other.getFramePlayer()->m_landedHits = 1;
    // Without a player the answer must be false even though a hit has landed, so the missing
    // player has to be tolerated.
    EXPECT_FALSE(holds(*fighter_));  // no player yet
    manager.m_player = fighter_;
    EXPECT_TRUE(holds(*fighter_));
    EXPECT_FALSE(holds(other));
    fighter_->getFramePlayer()->m_landedHits = 0;
    EXPECT_FALSE(holds(*fighter_));
    // State 11 holds at the very moment state 12 has stopped holding for want of a hit.
    EXPECT_TRUE(c().getBranchState(11));
    manager.m_player = nullptr;
    fightNS::IBattleInterface::entityManager = nullptr;
}

// Kinds 17, 19, 22, 28 and 29 start one run-time of their own when their key frame is reached
// and their state holds; the colour blend (17) starts again at every step spent in the key frame,
// the others only on entering it.
struct RunTimeKindCase {
    // Becomes the last part of the test's name, so it may contain only letters, digits and
    // underscores and must be unique in the list.
    const char* name;
    int kind;
    fightNS::EntityRunTime::Kind runTime;
    // Expected after two updates in the key frame: two run-times if true, one if false.
    bool everyStep;
};

class KeyFrameRunTimes : public KeyFrameActions, public ::testing::WithParamInterface<RunTimeKindCase> {
protected:
    // Adds an entry of the case's kind over frames 1 to 10 in the given state.
    static void add(toolData::actionDataSet::ActSetD& act, int kind, int state) {
        // The kinds have entry types of their own without a common interface for set_state, hence
        // one branch for each. Two kinds also need a length, so that their run-time outlasts the
        // second update, where it is still counted.
        switch (kind) {
        case 17: entry(act.add_colorblendmodeset(), kind, 1, 10).set_state(state); break;
        case 19: {
            auto& shadow = entry(act.add_remainshadowset(), kind, 1, 10);
            shadow.set_state(state);
            shadow.set_totalcount(5);  // one after-image every two steps: still running at step 2
            break;
        }
        case 22: {
            auto& pause = entry(act.add_pauseframeset(), kind, 1, 10);
            pause.set_state(state);
            pause.set_allpausetime(10);
            break;
        }
        case 28: entry(act.add_objectsizeset(), kind, 1, 10).set_state(state); break;
        case 29: entry(act.add_objectangleset(), kind, 1, 10).set_state(state); break;
        // FAIL returns only from this helper; the calling test carries on with the failure
        // recorded.
        default: FAIL() << "no entry of kind " << kind;
        }
    }
    size_t running(fightNS::EntityRunTime::Kind kind) {
        size_t n = 0;
        // Counts one kind only; the test compares it with the full list size to see that nothing
        // else was started.
        for (const fightNS::EntityRunTime* r : c().m_runTimeManager->m_runTimes) n += r->m_kind == kind ? 1 : 0;
        return n;
    }
};

TEST_P(KeyFrameRunTimes, StartTheirRunTimeWhenTheirStateHolds) {
    const RunTimeKindCase& k = GetParam();
    auto& act = newAct(20);
    add(act, k.kind, 1);
    // The same kind in a state that doesn't hold: if it started as well, the count after play
    // would be 2.
    add(act, k.kind, 3);  // rising: not now
    play(act);
    EXPECT_EQ(running(k.runTime), 1u);
    EXPECT_EQ(c().m_runTimeManager->m_runTimes.size(), 1u);
    fighter_->nextFrameLogic();  // frame 2: the same key frame
    fighter_->onEnterFrame();
    EXPECT_EQ(running(k.runTime), k.everyStep ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(KeyFrames, KeyFrameRunTimes, ::testing::Values(
    RunTimeKindCase{"colourBlend17", 17, fightNS::EntityRunTime::kColor, true},
    RunTimeKindCase{"afterImage19", 19, fightNS::EntityRunTime::kRemainShadow, false},
    RunTimeKindCase{"pause22", 22, fightNS::EntityRunTime::kPause, false},
    RunTimeKindCase{"size28", 28, fightNS::EntityRunTime::kSize, false},
    RunTimeKindCase{"angle29", 29, fightNS::EntityRunTime::kAngle, false}),
    [](const auto& info) { return std::string(info.param.name); });


// Effects made by hits and appear actions, from an entity manager of the test and the sample
// data's effect files; fighters stand on a layer of the test.
class Effects : public KeyFrameActions {
protected:
    // Needs the fighter from the base set-up. The sample data goes to the front of the search
    // paths, ahead of the paths saved for TearDown.
    void SetUp() override {
        KeyFrameActions::SetUp();
        const char* binary = std::getenv("GAME_BINARY_DIR");
        ASSERT_NE(binary, nullptr);
        auto* fu = cocos2d::FileUtils::getInstance();
        savedPaths_ = fu->getSearchPaths();
        fu->addSearchPath(std::string(binary) + "/sample_data/", true);
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        // The fixture keeps the reference that new gives and releases it in TearDown. The fighter
        // is both told its layer and attached to it, since effects are placed on m_layer and
        // ordered against the fighter's holder.
        layer_ = new cocos2d::Node();
        fighter_->m_layer = layer_;
        layer_->addChild(fighter_->getHolder());
    }
    // The order matters: fighters let go of their effects, the manager that owns those effects
    // goes next, then the layer. The base, which takes down the fighters, comes last.
    void TearDown() override {
        for (auto& f : fighters_) f->reset();  // lets go of linked effects while they exist
        manager_.reset();
        fightNS::IBattleInterface::entityManager = nullptr;
        layer_->release();
        cocos2d::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        KeyFrameActions::TearDown();
    }
    // Picks active effects that are direct children of the given node, in the order of the entity
    // list. Tests index the result and so rely on that order.
    std::vector<fightNS::EntityEffect*> effectsOn(cocos2d::Node* parent) const {
        std::vector<fightNS::EntityEffect*> out;
        for (fightNS::Entity* e : manager_->getEntityList()) {
            auto* effect = dynamic_cast<fightNS::EntityEffect*>(e);
            if (effect != nullptr && e->m_active != 0 && e->getHolder()->getParent() == parent) out.push_back(effect);
        }
        return out;
    }

    std::unique_ptr<fightNS::EntityManager> manager_;
    cocos2d::Node* layer_ = nullptr;
    std::vector<std::string> savedPaths_;
};

TEST_F(Effects, AHitMakesItsHitAndSufferEffectsWhileFewerThan20AreInUse) {
    EntityMonster& attacker = fighter(60, 100);
    attacker.turnFaceRight(false);
    fighter_->setPixPosXZ(100, 100);
    auto& p = property();
    // One file serves both names, so the two effects can be told apart only by their order: the
    // hit effect first, the suffer effect second.
    p.set_hiteffectcls("hitEffect1");
    p.set_suffereffectcls("hitEffect1");
    fighter_->hurtBy(&attacker, &p, cocos2d::Vec2(90, 140));
    std::vector<fightNS::EntityEffect*> made = effectsOn(layer_);
    ASSERT_EQ(made.size(), 2u);
    fightNS::EntityEffect* hit = made[0];
    fightNS::EntityEffect* suffer = made[1];
    // The hit point's second coordinate is depth: (90, 140) becomes x 90 and z 140.
    EXPECT_FLOAT_EQ(hit->getPixPosX(), 90);
    EXPECT_FLOAT_EQ(hit->getPixPosZ(), 140);
    EXPECT_EQ(hit->getHolder()->getLocalZOrder(), fighter_->getHolder()->getLocalZOrder() + 1);
    EXPECT_EQ(hit->m_layer, layer_);
    EXPECT_TRUE(suffer->isFaceRight());  // away from the attacker, who faces left
    EXPECT_EQ(manager_->getUsedEffectNum(), 2);

    while (manager_->getUsedEffectNum() < 20) ASSERT_NE(manager_->CreateEffect("role/hitEffect1.anm", 0), nullptr);
    // The loop above added 18 effects to the two made by the hit, none of them on the layer. With
    // 20 in use the next hit makes neither effect, and fresh health of 1000 lets the damage show.
    fighter_->m_judge->m_hp = 1000;
    fighter_->hurtBy(&attacker, &p, cocos2d::Vec2(90, 140));
    EXPECT_EQ(manager_->getUsedEffectNum(), 20);
    EXPECT_EQ(effectsOn(layer_).size(), 2u);
    EXPECT_LT(fighter_->m_judge->m_hp, 1000);  // the hit itself still lands
}

TEST_F(Effects, AnEffectNameWithoutAFileMakesNothing) {
    EntityMonster& attacker = fighter(60, 100);
    property().set_hiteffectcls("noSuchEffect");
    // The hit returns 1 as usual: a missing effect file doesn't stop it.
    EXPECT_EQ(fighter_->hurtBy(&attacker, &property(), cocos2d::Vec2()), 1);
    EXPECT_EQ(manager_->getUsedEffectNum(), 0);
}

struct AppearCase {
    const char* name;
    int kind;  // 7 effect of an own act, 6 object of an own act, 16 effect from a file
    // bindAct selects the key-frame link instead of the frame link; followParent puts a linked
    // effect inside the fighter's body instead of on the layer.
    bool bindAct, followParent;
    int linkType;  // 0 not linked
};

class Appear : public Effects, public ::testing::WithParamInterface<AppearCase> {};

// Effects of the effect kinds are linked to the frame player once (an act-bound one following
// its key frames), object kinds not at all.
TEST_P(Appear, LinkedOnceOrNotAtAll) {
    const AppearCase& k = GetParam();
    auto& act = newAct(20);
    // A generic lambda, because the three entry types share these setters by name only.
    auto fill = [&k](auto& d) {
        d.set_state(1);
        d.set_isbindact(k.bindAct);
        d.set_isfollowparent(k.followParent);
        d.set_posx(10);
        d.set_posy(4);
        d.set_layerindex(2);
        d.set_blendmode("add");
    };
    if (k.kind == 7) {
        auto& d = entry(act.add_appeareffectset(), 7, 1, 10);
        d.set_actidx(1);
        fill(d);
    } else if (k.kind == 6) {
        auto& d = entry(act.add_appearobjectset(), 6, 1, 10);
        d.set_actidx(1);
        fill(d);
    } else {
        auto& d = entry(act.add_appearwholeeffectset(), 16, 1, 10);
        d.set_effectname("hitEffect1");
        fill(d);
    }
    fighter_->m_judge->m_ownerId = 99;
    fighter_->setWiatFrame(0);
    play(act);
    std::vector<fightNS::EntityEffect*> all;
    // Goes through the whole entity list and not effectsOn(layer_), as an effect inside the body
    // isn't a child of the layer.
    for (fightNS::Entity* e : manager_->getEntityList())
        if (auto* effect = dynamic_cast<fightNS::EntityEffect*>(e)) all.push_back(effect);
    ASSERT_EQ(all.size(), 1u);
    fightNS::EntityEffect* effect = all[0];
    // The effect works with the fighter's own judge, so its hits count for the same owner.
    EXPECT_EQ(effect->m_judge, fighter_->m_judge);
    EXPECT_EQ(effect->getBlendMode(), "add");
    cocos2d::__Array* children = c().m_framePlayer->m_children;
    if (k.linkType == 0) {
        EXPECT_EQ(children->count(), 0u);
    } else {
        ASSERT_EQ(children->count(), 1u);
        EXPECT_EQ(effect->getFramePlayer()->m_linkType, k.linkType);
        EXPECT_EQ(effect->getFramePlayer()->m_parent, c().m_framePlayer);
    }
    // An effect in the body uses the entry's values as they stand: position (10, 4) and order 2.
    // Otherwise they are offsets from the fighter on its layer. The object case lands there
    // although its followParent flag is set, because it isn't linked.
    if (k.followParent && k.linkType != 0) {
        EXPECT_EQ(effect->getHolder()->getParent(), fighter_->getHolder()->m_root->m_body);
        EXPECT_EQ(effect->getHolder()->getLocalZOrder(), 2);
        EXPECT_EQ(effect->getHolder()->getPosition(), cocos2d::Vec2(10, 4));
    } else {
        EXPECT_EQ(effect->getHolder()->getParent(), layer_);
        EXPECT_FLOAT_EQ(effect->getPixPosX(), fighter_->getPixPosX() + 10);
        EXPECT_FLOAT_EQ(effect->getPixPosY(), 4);
        EXPECT_FLOAT_EQ(effect->getPixPosZ(), fighter_->getPixPosZ());
        // The act's main layer 0 lies below layer index 2: drawn in front of the fighter.
        EXPECT_EQ(effect->getHolder()->getLocalZOrder(), fighter_->getHolder()->getLocalZOrder() + 1);
    }
}

// The object case sets both flags to show that neither of them links an object.
INSTANTIATE_TEST_SUITE_P(KeyFrames, Appear, ::testing::Values(
    AppearCase{"effectFollowingFrames", 7, false, false, fightNS::LINK_TYPE_FRAME},
    AppearCase{"effectBoundToTheAct", 7, true, false, fightNS::LINK_TYPE_KEYFRAME},
    AppearCase{"effectInsideTheBody", 7, false, true, fightNS::LINK_TYPE_FRAME},
    AppearCase{"objectNeverLinked", 6, true, true, 0},
    AppearCase{"fileEffectBound", 16, true, false, fightNS::LINK_TYPE_KEYFRAME}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, AnObjectOfAFighterFacingLeftIsMirroredAndBehindWhenOnALowerLayer) {
    auto& act = newAct(20);
    auto& d = entry(act.add_appearwholeobjectset(), 2, 1, 10);
    d.set_state(1);
    d.set_effectname("hitEffect1");
    d.set_posx(10);
    d.set_layerindex(0);
    fighter_->turnFaceRight(false);
    // Size and facing both act on the offset: 10 * 2 = 20 points, taken to the left. The object
    // also takes over the size, the facing and the camp.
    fighter_->setModeSize(2);
    play(act);
    std::vector<fightNS::EntityEffect*> made = effectsOn(layer_);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FLOAT_EQ(made[0]->getPixPosX(), fighter_->getPixPosX() - 20);
    EXPECT_FALSE(made[0]->isFaceRight());
    EXPECT_FLOAT_EQ(made[0]->getModeSize(), 2);
    // Layer index 0 is no higher than the act's main layer 0 and is drawn behind; index 2 in the
    // Appear cases was drawn in front.
    EXPECT_EQ(made[0]->getHolder()->getLocalZOrder(), fighter_->getHolder()->getLocalZOrder() - 1);
    EXPECT_EQ(made[0]->m_camp, fighter_->m_camp);
}

// The AI's combo branch sends the branch act as a skill of the fighter, facing its target,
// unless the break-chain flag is set (cleared then) or the act's skill is not learned.
TEST_F(KeyFrameActions, TheAisComboBranchSendsTheSkillTowardsItsTarget) {
    BattleSync sync;
    fighter_->m_entityId = 300;
    sync.manager_.m_entityList.push_back(fighter_);
    EntityMonster& target = fighter(40, 100);
    target.m_entityId = 301;
    sync.manager_.m_entityList.push_back(&target);  // a target stands in the battle
    auto& act = newAct(20);
    auto& branch = entry(act.add_branchcommandset(), 14, 1, 10);
    branch.set_actidx(1);
    branch.set_commandaddusetime(30);
    branch.add_commandlist()->set_commandvalue(0x10000);
    auto& skill = newAct(22);
    // Ties act 22 to a skill the fighter lacks. Its entry comes second, so if it were sent,
    // m_skillActId would end as 22 and not 1.
    skill.set_bindskillid(3001);  // not learned
    auto& locked = entry(act.add_branchcommandset(), 14, 1, 10);
    locked.set_actidx(22);
    locked.add_commandlist()->set_commandvalue(0x10000);
    // Registers the act without playing it, so that it exists and only the unlearned skill can
    // hold it back.
    group_->createAnimationDataByData(skill);

    fighter_->setAIActive(true);
    // With the flag set, the first update only clears it: no state is scheduled and the fighter
    // doesn't turn.
    fighter_->m_aiPolicy->m_breakChain = true;
    play(act);
    EXPECT_FALSE(fighter_->m_aiPolicy->m_breakChain);
    EXPECT_EQ(c().m_nextState, 0);
    EXPECT_TRUE(fighter_->isFaceRight());

    fighter_->m_aiPolicy->setTargetEnemy(&target);
    // An update without a frame step: the act is still in the same key frame, and the branch is
    // tested again, this time with the flag down.
    fighter_->onEnterFrame();
    EXPECT_FALSE(fighter_->isFaceRight());  // the target stands to its left
    EXPECT_EQ(c().m_skillActId, 1);
    EXPECT_EQ(c().m_nextState, fightNS::STATE_SKILL);
    // The list holds fighters that belong to the fixture, so they are taken out before the local
    // BattleSync is destroyed.
    sync.manager_.m_entityList.clear();
    sync.manager_.m_player = nullptr;
}

// The player's combo branch: the branch act is sent when the attack key was pressed within
// trunc(30 x 0.016666668 x 1000) = 500 ms, and the pending keys are cleared then.
TEST_F(KeyFrameActions, ThePlayersComboBranchWaitsForTheKeyWithinItsWindow) {
    struct Case {
        int age;
        bool sent;
    };
    for (const Case& k : {Case{500, true}, Case{501, false}}) {
        BattleSync sync;
        fighter_->m_entityId = 300;
        sync.manager_.m_entityList.push_back(fighter_);
        fightNS::CommandManager* input = fightNS::CommandManager::getInstance();
        input->setEnable(true);
        c().m_curState = fightNS::STATE_SKILL;  // the history is kept while a skill plays
        // The press is put into the history by excuseCommand while the key is down, and then the
        // key is let go. The history is checked before the clock moves, so a missing branch later
        // can only be a matter of age.
        input->inputKeyCommand(fightNS::KEY_ATTACK, true);
        input->excuseCommand(&c());
        input->inputKeyCommand(fightNS::KEY_ATTACK, false);
        ASSERT_NE(input->getCommandInTime(0x10000, 0), nullptr);
        sync.clock_.advance(k.age);

        // 500 % 2 gives act 30 and 501 % 2 gives act 31, so the second round doesn't reuse the
        // first one's act id.
        auto& act = newAct(30 + k.age % 2);
        auto& branch = entry(act.add_branchcommandset(), 14, 1, 10);
        branch.set_actidx(1);
        branch.set_commandaddusetime(30);
        // The history was checked for 0x10000 alone; the 500 ms case shows that the extra low bit
        // in the branch doesn't prevent a match.
        branch.add_commandlist()->set_commandvalue(0x10000 | 0x1);
        // Both rounds share one controller. Without this reset the 501 ms round would still see
        // the 1 sent by the round before.
        c().m_skillActId = -1;
        group_->createAnimationDataByData(act);
        c().setActId(act.idx(), 1);
        c().excuseAction(c().getCurAbstractFrame());
        EXPECT_EQ(c().m_skillActId, k.sent ? 1 : -1) << k.age;
        EXPECT_EQ(input->commandLen() == 0, k.sent) << k.age;
        // In the 501 ms round the key is still pending, and the command manager is a singleton, so
        // it is emptied by hand.
        input->resetCommand();
        sync.manager_.m_entityList.clear();
        sync.manager_.m_player = nullptr;
    }
}

// A level cancel of a fighter whose AI runs plays the policy's queued act (facing the target)
// and forgets it; a set break chain is cleared instead; without a queued act nothing happens.
TEST_F(KeyFrameActions, TheAisLevelCancelPlaysItsQueuedAct) {
    BattleSync sync;
    fighter_->m_entityId = 300;
    sync.manager_.m_entityList.push_back(fighter_);
    EntityMonster& target = fighter(40, 100);
    target.m_entityId = 301;
    sync.manager_.m_entityList.push_back(&target);  // a target stands in the battle
    auto& act = newAct(20);
    auto& cancel = entry(act.add_cancelconditionset(), 5, 1, 10);
    cancel.set_isdepandonlevel(1);
    cancel.set_actidx(4);  // not scheduled: the level decides
    group_->createAnimationDataByData(act);
    fightNS::MonsterAiPolicy& policy = *fighter_->m_aiPolicy;
    fighter_->setAIActive(true);
    // Sets the act anew and runs its actions directly, so the three passes differ only in the
    // policy's state.
    auto run = [this] {
        c().setActId(20, 1);
        c().excuseAction(c().getCurAbstractFrame());
    };

    run();  // nothing queued
    EXPECT_EQ(c().m_nextState, 0);
    // An act is queued and the break flag is set together: the flag wins and is used up, while the
    // queued 2 survives for the next pass, which sends it and puts the queue back to -1.
    policy.m_queuedAct = 2;
    policy.m_breakChain = true;
    run();
    EXPECT_FALSE(policy.m_breakChain);
    EXPECT_EQ(policy.m_queuedAct, 2);
    EXPECT_EQ(c().m_nextState, 0);
    policy.setTargetEnemy(&target);
    run();
    EXPECT_EQ(policy.m_queuedAct, -1);
    EXPECT_EQ(c().m_skillActId, 2);
    EXPECT_EQ(c().m_nextState, fightNS::STATE_SKILL);
    EXPECT_FALSE(fighter_->isFaceRight());
    // The entry's own act 4 was not scheduled in any of the passes; the act came from the queue.
    EXPECT_EQ(c().m_nextActId, -1);
    sync.manager_.m_entityList.clear();
    sync.manager_.m_player = nullptr;
}

}  // namespace
