/*
 * Drives the entity manager with chosen frame times and reads the order of its work from a log
 * shared by the recording entities. The manager cuts a frame into steps of 1/60 second and runs
 * three passes in each step, which appear in the log as "a:" for advancing, "b:" for hit testing
 * and "c:" for updating. Hooks on the advance pass let a test free or add entities in the middle
 * of a step.
 */
#include <algorithm>
#include <memory>

#include "BattleLoopFixture.h"
#include "HitTestManager.h"

namespace {

// Recording entities on one role: "A" attacks (camp 1), the others stand (camp 2) in reach.
class BattleTick : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        writeRole("hero", fighterRole("hero"));
        group_ = manager_->getDataCache()->GetRoleAnimation(rolePath("hero"), false, true);
        ASSERT_NE(group_, nullptr);
    }
    // The manager lists plain pointers to entities owned by recorders_, so it is cleared before
    // they are destroyed.
    void TearDown() override {
        manager_->clear();
        recorders_.clear();
        BattleLoopTest::TearDown();
    }

    // Makes an entity the manager does not know yet, for tests that add it late or expect it to be
    // refused; listed() also adds it to the manager.
    RecordingEntity& recorder(const std::string& name, int camp, int act, uint64_t id) {
        recorders_.push_back(std::make_unique<RecordingEntity>(log, name));
        RecordingEntity& e = *recorders_.back();
        e.init();
        e.m_checkWalk = 0;
        e.setData(group_);
        e.m_controller->setActId(act, 1);
        e.m_camp = camp;
        e.m_entityId = id;
        return e;
    }
    RecordingEntity& listed(const std::string& name, int camp, int act, uint64_t id) {
        RecordingEntity& e = recorder(name, camp, act, id);
        manager_->addEntityToList(&e);
        return e;
    }
    void frame(float dt) { manager_->onEnterFrame(dt); }
    // Counts from the start of the log, so a caller that wants one frame's advances subtracts the
    // earlier count.
    int advances(const std::string& name) const {
        return static_cast<int>(std::count(log.begin(), log.end(), "a:" + name));
    }

    fightNS::AnimationGroup* group_ = nullptr;
    std::vector<std::string> log;
    // Held by pointer, so references and the manager's list stay valid when the vector grows.
    std::vector<std::unique_ptr<RecordingEntity>> recorders_;
};

struct StepCase {
    const char* name;
    std::vector<float> frames;
    std::vector<int> steps;  // per frame
    float left;              // after the last frame
};

class StepCount : public BattleTick, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepCount, FrameTimeBecomesWholeStepsOfOneSixtieth) {
    listed("A", 2, 1, 1);
    int before = 0;
    for (size_t i = 0; i < GetParam().frames.size(); ++i) {
        frame(GetParam().frames[i]);
        EXPECT_EQ(advances("A") - before, GetParam().steps[i]) << "frame " << i;
        // m_stepCount holds the steps of the last frame alone, not a running total.
        EXPECT_EQ(manager_->m_stepCount, GetParam().steps[i]);
        before = advances("A");
    }
    EXPECT_NEAR(manager_->m_leftTime, GetParam().left, 1e-6);
}

// A first frame of 0.01 s is shorter than a step (about 0.0167 s) and is carried over; the second
// makes 0.02 s, which gives one step and leaves about 0.0033 s. A stall of 0.5 s is caught up in
// full, as 30 steps.
INSTANTIATE_TEST_SUITE_P(Frames, StepCount, ::testing::Values(
    StepCase{"twoShortFrames", {0.01f, 0.01f}, {0, 1}, 0.02f - 1.0f / 60},
    StepCase{"longStallHasNoCap", {0.5f}, {30}, 0.0f},
    StepCase{"thirtyFramesASecond", {1.0f / 30, 1.0f / 30, 1.0f / 30}, {2, 2, 2}, 0.0f},
    StepCase{"nothingAtAll", {0.0f}, {0}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleTick, EachStepAdvancesAllThenHitTestsAllThenUpdatesAll) {
    listed("A", 1, 3, 1);  // attacking
    listed("B", 2, 1, 2);
    listed("C", 2, 1, 3);
    // The extra millisecond keeps float rounding from losing the second step.
    frame(2.0f / 60 + 0.001f);
    // The attacker A, alone in camp 1, gets no "b:" entry; the entities of camp 2 do.
    const std::vector<std::string> step = {"a:A", "a:B", "a:C", "b:B", "b:C", "c:A", "c:B", "c:C"};
    std::vector<std::string> both = step;
    both.insert(both.end(), step.begin(), step.end());
    EXPECT_EQ(log, both);
}

TEST_F(BattleTick, AnEntityFreedWhileAdvancingSitsOutTheRestAndLeavesAfterTheSteps) {
    listed("A", 1, 3, 1);
    RecordingEntity& b = listed("B", 2, 1, 2);
    listed("C", 2, 1, 3);
    size_t listedDuringSecondStep = 0;
    int advancesOfA = 0;
    // A is listed first, so its second advance opens the second step, after B was freed in the
    // first one.
    recorders_[0]->onAdvance = [&] {
        if (++advancesOfA == 2) listedDuringSecondStep = manager_->getEntityList().size();
    };
    b.onAdvance = [&] { manager_->freeEnity(&b); };
    frame(2.0f / 60 + 0.001f);
    // B's own advance is logged, but it is missing from the hit test and update of that same step.
    const std::vector<std::string> expected = {"a:A", "a:B", "a:C", "b:C", "c:A", "c:C",
                                               "a:A", "a:C", "b:C", "c:A", "c:C"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(listedDuringSecondStep, 3u);  // still listed, inactive, until the steps are over
    EXPECT_EQ(manager_->getEntityList().size(), 2u);
    EXPECT_EQ(std::count(manager_->getEntityList().begin(), manager_->getEntityList().end(), &b), 0);
}

TEST_F(BattleTick, AnEntityCreatedDuringAStepJoinsThePassesStillToCome) {
    listed("A", 1, 3, 1);
    RecordingEntity& b = listed("B", 2, 1, 2);
    RecordingEntity& late = recorder("D", 2, 1, 4);
    // D lands at the end of the list while the advance pass is still running, so that pass reaches
    // it too and logs "a:D".
    b.onAdvance = [&] {
        manager_->addEntityToList(&late);
        b.onAdvance = nullptr;
    };
    frame(1.0f / 60 + 0.001f);
    const std::vector<std::string> expected = {"a:A", "a:B", "a:D", "b:B", "b:D", "c:A", "c:B", "c:D"};
    EXPECT_EQ(log, expected);
}

TEST_F(BattleTick, AnIdAnActiveEntityHasIsRefusedAndClearStartsIdsAgain) {
    RecordingEntity& a = listed("A", 1, 1, 10000);
    RecordingEntity& twin = recorder("twin", 1, 1, 10000);
    manager_->addEntityToList(&twin);
    EXPECT_EQ(manager_->getEntityList().size(), 1u);
    a.m_active = 0;  // an inactive one no longer holds its id
    manager_->addEntityToList(&twin);
    EXPECT_EQ(manager_->getEntityList().size(), 2u);
    // The automatic ids count up from 10000 even though a listed entity already holds that number.
    EXPECT_EQ(manager_->getAutoEntityId(), 10000);
    EXPECT_EQ(manager_->getAutoEntityId(), 10001);
    manager_->clear();
    EXPECT_TRUE(manager_->getEntityList().empty());
    // Without the restart in clear() this would be 10002.
    EXPECT_EQ(manager_->getAutoEntityId(), 10000);
}

TEST_F(BattleTick, TheTickListensTo904) {
    listed("A", 2, 1, 1);
    float dt = 3.0f / 60 + 0.001f;
    // The message carries a pointer to the frame time, and the steps have run by the time sendMsg
    // returns, so a local variable is enough.
    TMessage::getInstance()->sendMsg(904, &dt);
    EXPECT_EQ(advances("A"), 3);
}

}  // namespace
