/*
 * Exercises the entity controller on a small role written to disk by the fixture: choosing acts,
 * changing states, hit pauses, skill cool-downs and the order of steps in one update.
 * changeState() asks whether the present state allows the new one and only notes the request; the
 * next update carries it out. Tests that write m_nextState themselves pass over that question.
 * States come from a manager shared by the process, so a test that replaces one puts it back
 * before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationGroup.h"
#include "EntityFixture.h"
#include "EntityJudge.h"
#include "EntityState.h"
#include "GFrame.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "GravitySystem.h"
#include "RoleFiles.h"
#include "RootInner.h"
#include "SkillItem.h"
#include "comm/EnterFrameManager.h"
#include "game/GameServerData.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::Entity;

class Controller : public RoleFilesTest {
protected:
    void SetUp() override {
        RoleFilesTest::SetUp();
        fightNS::BattleConfig::initConfig();
        toolData::ERoleSetD role = tw::role(1, "hero1");
        role.set_movespeed(10);
        // The index in this list is the act id used throughout. Each of these acts has two key
        // frames of two frames, at frames 1 and 3, so an act lasts four frames.
        const char* names[] = {"stand", "run", "breaking", "hurt_head", "hurt_body", "air_hurt", "get_up", "die"};
        for (int i = 0; i < 8; ++i) {
            auto& act = tw::addAct(role, i, names[i]);
            tw::addImage(act, i * 10 + 1, "", 1, 2, {});
            tw::addImage(act, i * 10 + 2, "", 3, 2, {});
        }
        tw::addImage(tw::addAct(role, 8, "attack"), 90, "", 1, 4, {});
        auto& skill = tw::addAct(role, 9, "skill");
        // Only this act is bound to a skill; "attack" is not, and the cool-down tests rely on the
        // difference.
        skill.set_bindskillid(3001);
        tw::addImage(skill, 91, "", 1, 4, {});
        tw::addImage(tw::addAct(role, 10, "fly_stand"), 100, "", 1, 2, {});
        // Its image names a picture that does not exist, so the act keeps waiting for its texture.
        tw::addImage(tw::addAct(role, 11, "loading"), 110, "hero1/not_here.png", 1, 30, {});
        writeRole("hero1", role);
        group_ = new fightNS::AnimationGroup();
        ASSERT_NE(group_->initRoleAnimation("role/hero1.mobile", true), nullptr);
        e_.objectType = 1;
        e_.init();
        e_.m_checkWalk = 0;
        e_.setData(group_);
        e_.m_judge = &judge_;
    }
    void TearDown() override {
        // The judge is a member of the fixture and only lent, so it is taken back before the
        // entity is reset.
        e_.m_judge = nullptr;
        e_.reset();
        group_->release();
        RoleFilesTest::TearDown();
    }
    // A full frame of the entity. Some tests call onEnterFrame() alone, which updates states,
    // images and motion without nextFrameLogic().
    void step() {
        e_.nextFrameLogic();
        e_.onEnterFrame();
    }
    fightNS::EntityController& c() { return *e_.m_controller; }

    fightNS::AnimationGroup* group_ = nullptr;
    Entity e_;
    fightNS::EntityJudge judge_;
};

TEST_F(Controller, UnknownActIsLoggedAndTheActKept) {
    c().setActId(0, 1);
    EXPECT_EQ(c().getActName(), "stand");
    ::testing::internal::CaptureStderr();
    // Only this one call runs while stderr is captured, so the text found must come from it.
    c().setActId(99, 1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("ACT WRONG,99"), std::string::npos) << log;
    EXPECT_EQ(c().getActName(), "stand");
}

TEST_F(Controller, SchedulingActZeroChangesNothing) {
    e_.m_waitFrame = 3;
    // Neither 0 nor -1 may be scheduled: m_nextActId stays at -1, its value for nothing waiting,
    // and the hit pause keeps its 3 frames. Scheduling act 8 ends the pause at once, though the
    // act itself starts only with the next update.
    c().setNextFrameActId(0, 1, false);
    c().setNextFrameActId(-1, 1, false);
    EXPECT_EQ(c().m_nextActId, -1);
    EXPECT_EQ(e_.getWaitFrame(), 3);
    c().setNextFrameActId(8, 1, true);
    EXPECT_EQ(e_.getWaitFrame(), 0);
    e_.onEnterFrame();
    EXPECT_EQ(c().getActName(), "attack");
    EXPECT_FALSE(e_.isFaceRight());  // turned around
    EXPECT_EQ(c().m_nextActId, -1);
}

// Walks through the states by asking, stepping and then reading. A 1 means the request was taken
// and a 0 that the present state refuses it.
TEST_F(Controller, StateTable) {
    EXPECT_EQ(e_.changeState(1), 1);
    step();
    EXPECT_EQ(e_.getStateName(), 1);
    EXPECT_EQ(c().getActName(), "stand");
    // The skill state plays the act named here, so it has to be set before the state is entered.
    c().m_skillActId = 8;
    EXPECT_EQ(e_.changeState(4), 1);
    step();
    EXPECT_EQ(e_.getStateName(), 4);
    EXPECT_EQ(c().getActName(), "attack");
    EXPECT_EQ(e_.changeState(2), 0);  // no walking during a skill
    EXPECT_EQ(e_.changeState(5), 1);
    step();
    EXPECT_EQ(e_.getStateName(), 5);
    EXPECT_EQ(c().getActName(), "hurt_body");
    EXPECT_EQ(e_.changeState(4), 0);  // no skill while hurt
    EXPECT_EQ(e_.changeState(3), 1);  // a performance is refused only while dead
    // Written directly, so death replaces the performance request taken just above and still
    // waiting.
    c().m_nextState = 6;
    step();
    EXPECT_EQ(e_.getStateName(), 6);
    EXPECT_EQ(c().getActName(), "die");
    EXPECT_EQ(e_.changeState(3), 0);
}

TEST_F(Controller, DieThrowsBackwards) {
    e_.turnFaceRight(true);
    c().m_nextState = 6;
    e_.onEnterFrame();
    // One step of motion has run already: speeds are read back from the integrator.
    EXPECT_NEAR(e_.m_gravity->m_vx, -10.0f, 1e-5);
    // The entity faces right, so being thrown back is a negative x speed. Upwards it starts at 20
    // and one step of 1/60 s takes off 55/60, leaving about 19.08.
    EXPECT_NEAR(e_.m_gravity->m_vy, 20.0f - 55.0f / 60, 1e-4);
    EXPECT_EQ(e_.m_gravity->m_vz, 0.0f);
}

TEST_F(Controller, HurtPosePausesUntilTheNumbFramesEnd) {
    // Ten numb frames outlast the four-frame hurt act, so the pose reaches its last key frame and
    // has to wait there.
    e_.m_numbFrame = 10;
    c().m_nextState = 5;
    step();
    EXPECT_EQ(c().getActName(), "hurt_body");
    for (int i = 0; i < 4; ++i) step();
    EXPECT_TRUE(c().m_framePlayer->isLastKeyFrame());
    EXPECT_TRUE(c().m_framePlayer->m_paused);
    while (e_.m_numbFrame > 0) step();
    // The numb frames have just run out; one more step ends the pause and leads back to state 1.
    step();
    EXPECT_FALSE(c().m_framePlayer->m_paused);
    EXPECT_EQ(e_.getStateName(), 1);
}

TEST_F(Controller, GetUpClearsBothLaunchTotals) {
    judge_.m_liftTotal = 100;
    judge_.m_attackLift = 60;
    // A hundred numb frames cannot run out in the five steps made here, so it is the end of get_up
    // that leads to state 1 and clears the totals.
    e_.m_numbFrame = 100;
    c().m_nextState = 5;
    step();
    c().setActName("get_up", 1);
    for (int i = 0; i < 4; ++i) step();
    EXPECT_EQ(e_.getStateName(), 1);
    EXPECT_EQ(judge_.m_liftTotal, 0);
    EXPECT_EQ(judge_.m_attackLift, 0);
}

TEST_F(Controller, HitStopRunsTheStatesButNothingMoves) {
    c().m_nextState = 1;
    e_.onEnterFrame();
    e_.setSpeedX(6);
    // During the pause the state still changes to 2, but the speed of 6 moves nothing. Once the
    // pause is gone, the next update moves the entity.
    e_.m_waitFrame = 5;
    c().m_nextState = 2;
    e_.onEnterFrame();
    EXPECT_EQ(e_.getStateName(), 2);
    EXPECT_EQ(e_.getPixPosX(), 0.0f);
    e_.m_waitFrame = 0;
    e_.onEnterFrame();
    EXPECT_GT(e_.getPixPosX(), 0.0f);
}

// Going from state 2 to 1 plays "breaking" only while there is speed along x. The second run sets
// no speed, so the same change leads straight to "stand".
TEST_F(Controller, BreakingAfterRunningWithSpeed) {
    c().m_nextState = 2;
    e_.onEnterFrame();
    e_.setSpeedX(6);
    e_.changeState(1);
    e_.onEnterFrame();
    EXPECT_EQ(c().getActName(), "breaking");
    c().m_nextState = 2;
    e_.onEnterFrame();
    e_.changeState(1);
    e_.onEnterFrame();  // no X speed left
    EXPECT_EQ(c().getActName(), "stand");
}

}  // namespace

// The skill's own item and another bind's waiting item.
class SkillCoolDown : public Controller {
protected:
    void SetUp() override {
        Controller::SetUp();
        // The act "skill" carries 3001, while the item that answers to it is listed under 3000.
        // The item under 5000 stands for a different skill.
        own_.m_bindId = 3000;
        other_.m_bindId = 5000;
        judge_.m_skillItems[3000] = &own_;
        judge_.m_skillItems[5000] = &other_;
        // Remembered now so that TearDown can release the calls without going through the items.
        ownCall_ = own_.m_frameCall;
        otherCall_ = other_.m_frameCall;
    }
    void TearDown() override {
        // The items are fixture members, so the judge's list is emptied before the entity is
        // reset.
        judge_.m_skillItems.clear();
        Controller::TearDown();
        // A started frame call would later reach the gone item.
        EnterFrameManager::releaseCall(ownCall_);
        EnterFrameManager::releaseCall(otherCall_);
    }
    void startSkill() {
        // The act comes before the request, as in the state table above; act 9 is the one with a
        // skill bound to it.
        c().m_skillActId = 9;
        ASSERT_EQ(e_.changeState(4), 1);
        step();
        ASSERT_EQ(c().getActName(), "skill");
    }
    fightNS::SkillItem own_;
    fightNS::SkillItem other_;
    EnterFrameCallSystem* ownCall_ = nullptr;
    EnterFrameCallSystem* otherCall_ = nullptr;
};

TEST_F(SkillCoolDown, AnActWithLengthWaitsForTheFirstFrameWithoutHitPause) {
    other_.m_pending = true;
    startSkill();
    EXPECT_TRUE(own_.m_pending);     // 4 frames at rate 1 is 66 ms: delayed
    EXPECT_FALSE(other_.m_pending);  // another skill's waiting cool-down starts now
    EXPECT_FALSE(own_.isCoolDown());
}

TEST_F(SkillCoolDown, ASkillChainedDuringASkillDelaysAgain) {
    startSkill();
    // Cleared by hand, so finding it set again shows that the second skill did it.
    own_.m_pending = false;
    c().m_skillActId = 9;
    // No changeState() this time: the running skill state finds the new act id itself, plays it
    // and sets the id back to -1.
    step();
    EXPECT_TRUE(own_.m_pending);
    EXPECT_EQ(c().m_skillActId, -1);
}

// Act 8 has no skill bound to it, so a cool-down already waiting must neither start nor be
// cleared.
TEST_F(SkillCoolDown, AnActWithoutSkillTouchesNoItem) {
    own_.m_pending = true;
    c().m_skillActId = 8;
    ASSERT_EQ(e_.changeState(4), 1);
    step();
    EXPECT_EQ(c().getActName(), "attack");
    EXPECT_TRUE(own_.m_pending);
}

// Asks for another state while being entered.
class AskingState : public fightNS::EnityState {
public:
    bool CheckFromEntityState(fightNS::EntityController*) override { return true; }
    void enter(fightNS::EntityController* c) override { answer = c->m_entity->changeState(6); }
    // Stays at -1 if the state was not entered at all, which neither answer of changeState() looks
    // like.
    int answer = -1;
};

TEST_F(Controller, RequestMadeWhileEnteringIsDropped) {
    auto* manager = fightNS::EntityStateManager::getInstance();
    fightNS::EnityState* perform = manager->GetState(3);
    // AddState() puts another object in this place, so the old state needs a reference of its own
    // until it is put back.
    perform->retain();
    auto* asking = new AskingState();
    manager->AddState(asking, 3);
    asking->release();
    c().m_nextState = 3;
    step();
    // Everything is read into locals first: the manager holds the last reference to the asking
    // state, which may be gone once the old one is back.
    const int answer = asking->answer;
    const int state = e_.getStateName();
    const int pending = c().m_nextState;
    step();
    const int later = e_.getStateName();
    manager->AddState(perform, 3);
    perform->release();
    EXPECT_EQ(answer, 1);  // the request itself was taken
    EXPECT_EQ(state, 3);
    // The death asked for while entering was cleared along with the request being carried out, so
    // a further step still finds state 3.
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(later, 3);
}

TEST_F(Controller, StandingOnAWingInTownFloatsAt25) {
    fightNS::GameServerData* server = fightNS::GameServerData::getInstance();
    const bool wasInTown = server->inTown;
    judge_.m_wingId = 7;
    // The loop makes four steps, so the pause of 100 covers them all.
    e_.m_waitFrame = 100;  // no motion step: the height is read as the state set it
    struct Case {
        bool inTown;
        const char* act;
        float y;
    };
    for (const Case& k : {Case{false, "stand", 0}, Case{true, "fly_stand", 25}}) {
        server->inTown = k.inTown;
        e_.getHolder()->m_root->setPositionY(0);
        // State 2 comes first in each pass so that state 1 is entered anew and chooses its act by
        // the present value of inTown.
        c().m_nextState = 2;
        step();
        c().m_nextState = 1;
        step();
        EXPECT_EQ(c().getActName(), k.act) << k.inTown;
        EXPECT_FLOAT_EQ(e_.getHolder()->m_root->getPositionY(), k.y) << k.inTown;
    }
    // The server data is shared by the process, so the flag goes back to what it was before this
    // test.
    server->inTown = wasInTown;
    judge_.m_wingId = 0;
}

// Notes what one update has already done when the state is entered, run and left.
class RecordingState : public fightNS::EnityState {
public:
    bool CheckFromEntityState(fightNS::EntityController*) override { return true; }
    void enter(fightNS::EntityController* c) override {
        ++entered;
        enterAct = c->getActName();
        enterPrev = c->m_prevState;
    }
    void excuse(fightNS::EntityController* c) override {
        excuseAct = c->getActName();
        excuseNextAct = c->m_nextActId;
        excuseNextState = c->m_nextState;
        excuseKeyFrameEntered = c->m_framePlayer->m_keyFrameEntered;
        excuseY = c->m_entity->getHolder()->m_root->getPositionY();
    }
    void exit(fightNS::EntityController* c) override { exitAct = c->getActName(); }
    // These starting values differ from what the test expects, so a step that did not run cannot
    // pass for one that did.
    int entered = 0;
    int enterPrev = -1;
    std::string enterAct, excuseAct, exitAct;
    int excuseNextAct = 0;
    int excuseNextState = -1;
    bool excuseKeyFrameEntered = false;
    float excuseY = 0;
};

TEST_F(Controller, OneUpdateRunsItsStepsInOrder) {
    auto* manager = fightNS::EntityStateManager::getInstance();
    fightNS::EnityState* perform = manager->GetState(3);
    perform->retain();
    auto* probe = new RecordingState();
    manager->AddState(probe, 3);
    c().m_nextState = 1;
    e_.onEnterFrame();
    ASSERT_EQ(c().getActName(), "stand");

    // An act and a state are both waiting when the update begins, so what the state sees on
    // entering tells which is handled first.
    c().setNextFrameActId(8, 1, false);
    c().m_nextState = 3;
    e_.getHolder()->m_root->setPositionY(25);  // in the air: the motion step lets it fall
    const float y0 = 25;
    e_.onEnterFrame();
    // Copied before the next update, since the probe goes on recording. The entered flag and the
    // height are read here too, to show what happened after the state ran.
    const RecordingState seen = *probe;
    const bool enteredAfter = c().m_framePlayer->m_keyFrameEntered;
    const float y1 = e_.getHolder()->m_root->getPositionY();

    // The second update leaves state 3 with another act waiting; the act seen in exit() shows that
    // it was already playing by then.
    c().setNextFrameActId(9, 1, false);
    c().m_nextState = 1;
    e_.onEnterFrame();
    // Read before the probe's last reference is dropped below.
    const std::string leftWith = probe->exitAct;
    manager->AddState(perform, 3);
    perform->release();
    probe->release();

    EXPECT_EQ(seen.entered, 1);
    EXPECT_EQ(seen.enterAct, "attack");  // 1 before 2: the scheduled act is already playing
    EXPECT_EQ(seen.enterPrev, 1);
    EXPECT_EQ(seen.excuseAct, "attack");
    EXPECT_EQ(seen.excuseNextAct, -1);
    EXPECT_EQ(seen.excuseNextState, 0);        // 2 before 3
    EXPECT_TRUE(seen.excuseKeyFrameEntered);   // 3 before 6
    EXPECT_FALSE(enteredAfter);                // 6 ran
    EXPECT_FLOAT_EQ(seen.excuseY, y0);         // 3 before 7
    EXPECT_LT(y1, y0);                         // 7 ran
    EXPECT_EQ(leftWith, "skill");              // 1 before the exit of 2
}

// Roles read with image records.
class ControllerImages : public Controller {
protected:
    void SetUp() override {
        // Set before the base SetUp, because the role is read there and its image records depend
        // on the cache. TearDown goes the other way round, so the cache is there until the role
        // has gone.
        fightNS::IMapInterFace::loadDataCache = &cache_;
        Controller::SetUp();
    }
    void TearDown() override {
        Controller::TearDown();
        fightNS::IMapInterFace::loadDataCache = nullptr;
    }
    fightNS::LoadDataCache cache_;
};

// Hides the sprite by hand after the key frame was applied: if it shows again after an update, the
// key frame was applied once more. Act 0 is applied once and remembered in m_lastImageFrame. Act
// 11 lacks its texture, so that stays null and each update tries again.
TEST_F(ControllerImages, AKeyFrameWaitingForItsTextureIsAppliedEveryUpdate) {
    struct Case {
        int act;
        bool appliedAgain;
    };
    for (const Case& k : {Case{0, false}, Case{11, true}}) {
        c().setActId(k.act, 1);
        e_.onEnterFrame();
        fightNS::GFrame* item = e_.getHolder()->m_root->getSpriteItem(c().getMainLayer());
        ASSERT_NE(item, nullptr) << k.act;
        ASSERT_TRUE(item->isVisible());
        for (int i = 0; i < 3; ++i) {
            item->setVisible(false);
            e_.onEnterFrame();  // same key frame again
            EXPECT_EQ(item->isVisible(), k.appliedAgain) << k.act << " update " << i;
        }
        EXPECT_EQ(c().m_lastImageFrame == nullptr, k.appliedAgain) << k.act;
    }
}

// Notes the order of the key-frame steps of an update.
class RecordingController : public fightNS::EntityController {
public:
    // Passes the images on to the real controller, while excuseAction() only notes the call and
    // whether the entered flag was still set.
    void excuseImage(fightNS::AbstractKeyFrame* frame) override {
        steps.push_back("image");
        fightNS::EntityController::excuseImage(frame);
    }
    void excuseAction(fightNS::AbstractKeyFrame*) override {
        steps.push_back(m_framePlayer->m_keyFrameEntered ? "action entered" : "action");
    }
    std::vector<std::string> steps;
};

// Step 4 stops an update without a key frame (nothing drawn, run or moved); step 5 applies the
// images before it runs the actions, while the entered flag is still set.
TEST_F(Controller, ImagesBeforeActionsAndNothingWithoutAKeyFrame) {
    // A separate entity, because the recording controller has to be handed over before init(). The
    // fixture's animation group is shared with it.
    Entity e;
    auto* recorder = new RecordingController();
    e.initWithController(recorder);
    e.objectType = 1;
    e.init();
    e.m_checkWalk = 0;
    e.setData(group_);
    e.getHolder()->m_root->setPositionY(25);
    e.onEnterFrame();  // no act yet
    EXPECT_TRUE(recorder->steps.empty());
    EXPECT_FLOAT_EQ(e.getHolder()->m_root->getPositionY(), 25);
    // The update stopped before the step that clears the flag, so it is still set.
    EXPECT_TRUE(recorder->m_framePlayer->m_keyFrameEntered);

    recorder->setActId(8, 1);
    // Both updates fall within the act's single key frame of four frames. The first finds it newly
    // entered and the second does not, but each applies the images before the actions.
    e.onEnterFrame();
    e.onEnterFrame();
    EXPECT_EQ(recorder->steps, (std::vector<std::string>{"image", "action entered", "image", "action"}));
    EXPECT_LT(e.getHolder()->m_root->getPositionY(), 25);
    e.reset();
}
