/*
 * Checks which steps are planned when a notice reports that an entity changed its action. Each
 * table row combines the two states in the notice with the entity's own current state, and
 * planSyncAction returns flags for the steps to take. The single parameterised test compares these
 * flags with the row, and looks at the state and act only where a step uses them.
 */
#include <gtest/gtest.h>

#include "SyncActionApply.h"
#include "SyncActionDataNotify.pb.h"

namespace {

struct ApplyCase {
    const char* name;
    uint32_t tostate;
    // This is the state named by the notice, and it may differ from the state the entity is in
    // here: runWhileHurt has 1 in the notice but 5 on the entity.
    uint32_t fromstate;
    SyncEntityView entity;
    // expected steps
    bool enter;
    // Compared only when enter is true; the 0 in the other rows is a filler.
    uint32_t state;
    bool placeAgain;
    bool turn;
    bool stopSpeeds;
    bool move;
    bool setNextAct;
};

class ApplyAction : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyAction, Steps) {
    const ApplyCase& c = GetParam();
    SyncActionDataNotify n;
    n.set_entityid(9);
    // Only target state 4 carries a real act. The others send -1 in the unsigned field.
    n.set_actid(c.tostate == 4 ? 33 : 4294967295u);
    n.set_dir(7);
    n.set_fromstate(c.fromstate);
    n.set_tostate(c.tostate);
    n.set_pieposx(400);
    n.set_pieposy(80);
    SyncActionSteps s = planSyncAction(n, c.entity);
    // Placing the entity is expected in every row, even where no other step follows, as for a dead
    // entity.
    EXPECT_TRUE(s.place);
    EXPECT_EQ(s.enterState, c.enter);
    if (c.enter) {
        EXPECT_EQ(s.state, c.state);
    }
    EXPECT_EQ(s.placeAgain, c.placeAgain);
    EXPECT_EQ(s.turn, c.turn);
    EXPECT_EQ(s.stopSpeeds, c.stopSpeeds);
    EXPECT_EQ(s.move, c.move);
    EXPECT_EQ(s.setNextAct, c.setNextAct);
    EXPECT_EQ(s.dir, 7u);
    if (c.setNextAct) {
        EXPECT_EQ(s.actid, 33u);
    }
}

// Standing up is decided by the notice: coming from 4, 5 or 6 it does nothing more, although the
// entity itself is in state 1. Running and skills look at the entity: a run is dropped in state 5,
// and in state 4 it moves only if the second entity value is true. A skill that arrives during
// another one sets the next act without entering the state again.
INSTANTIATE_TEST_SUITE_P(States, ApplyAction, ::testing::Values(
    //                 name            to from entity          enter st  again turn stop  move  act
    ApplyCase{"standFromRun",          1, 2, {2, false},       true, 1, true, true, false, false, false},
    ApplyCase{"standFromStand",        1, 1, {1, false},       false, 0, true, true, false, false, false},
    ApplyCase{"standFromSkill",        1, 4, {1, false},       false, 0, false, false, false, false, false},
    ApplyCase{"standFromHurt",         1, 5, {1, false},       false, 0, false, false, false, false, false},
    ApplyCase{"standFromDie",          1, 6, {1, false},       false, 0, false, false, false, false, false},
    ApplyCase{"runFromStand",          2, 1, {1, false},       true, 2, false, false, false, true, false},
    ApplyCase{"runWhileRunning",       2, 2, {2, false},       false, 0, false, false, false, true, false},
    ApplyCase{"runWhileHurt",          2, 1, {5, false},       false, 0, false, false, false, false, false},
    ApplyCase{"runInWalkableSkill",    2, 4, {4, true},        false, 0, false, false, false, true, false},
    ApplyCase{"runInFixedSkill",       2, 4, {4, false},       false, 0, false, false, false, false, false},
    ApplyCase{"skillFromStand",        4, 1, {1, false},       true, 4, true, true, true, false, true},
    ApplyCase{"skillWhileInSkill",     4, 4, {4, false},       false, 0, false, true, true, false, true},
    ApplyCase{"skillWhileDead",        4, 1, {6, false},       false, 0, false, false, false, false, false},
    ApplyCase{"performOnlyMoves",      3, 1, {1, false},       false, 0, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
