/*
 * Plays lists of actions through an ActionRepeatFilter and checks which of them it lets pass. The
 * steps of a case share one filter, so each answer depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionRepeatFilter.h"
#include "SyncActionDataRequest.pb.h"

namespace {

// second is the time handed to the filter beside the action, and sent is the answer expected from
// it.
struct Step {
    uint64_t entity;
    uint32_t tostate;
    uint32_t dir;
    uint64_t second;
    bool sent;
};

struct FilterCase {
    const char* name;
    std::vector<Step> steps;
};

SyncActionDataRequest action(const Step& s) {
    SyncActionDataRequest a;
    a.set_entityid(s.entity);
    a.set_tostate(s.tostate);
    a.set_dir(s.dir);
    a.set_actid(s.tostate == 4 ? 12 : 4294967295u);
    return a;
}

class RepeatFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(RepeatFilter, SendsOnlyWhatChanges) {
    ActionRepeatFilter filter;
    int i = 0;
    for (const Step& s : GetParam().steps) {
        EXPECT_EQ(filter.pass(action(s), s.second), s.sent) << "step " << i;
        ++i;
    }
}

constexpr uint32_t kStand = 1, kRun = 2, kSkill = 4;

// A second stand is refused even in another direction. A run repeats after 20 seconds: one sent at
// 100 blocks 119 but not 120, which then blocks 121. If the clock falls back to 50, the run is
// sent and 50 becomes the new start, so 69 is refused and 70 passes. The id 4294967297 is 2^32 + 1
// and would collide with entity 1 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(Sequences, RepeatFilter, ::testing::Values(
    FilterCase{"twoStandsSendOne", {{1, kStand, 6, 0, true}, {1, kStand, 7, 1, false}}},
    FilterCase{"skillAlwaysSent", {{1, kSkill, 6, 0, true}, {1, kSkill, 6, 0, true}}},
    FilterCase{"skillDoesNotReplaceTheStand",
               {{1, kStand, 6, 0, true}, {1, kSkill, 6, 1, true}, {1, kStand, 6, 2, false}}},
    FilterCase{"sameRunWithin20Seconds",
               {{1, kRun, 0, 100, true}, {1, kRun, 0, 119, false}, {1, kRun, 0, 120, true}, {1, kRun, 0, 121, false}}},
    FilterCase{"runInAnotherDirection", {{1, kRun, 0, 100, true}, {1, kRun, 3, 101, true}, {1, kRun, 0, 102, true}}},
    FilterCase{"clockWentBackSendsAgainAndNotesTheNewSecond",
               {{1, kRun, 0, 100, true}, {1, kRun, 0, 50, true}, {1, kRun, 0, 69, false}, {1, kRun, 0, 70, true}}},
    FilterCase{"standRunStand", {{1, kStand, 6, 0, true}, {1, kRun, 6, 0, true}, {1, kStand, 6, 0, true}}},
    FilterCase{"entitiesApart", {{1, kStand, 6, 0, true}, {2, kStand, 6, 0, true}, {1, kStand, 6, 0, false}}},
    FilterCase{"idsBeyond32Bits",
               {{4294967297ull, kStand, 6, 0, true}, {1, kStand, 6, 0, true}, {4294967297ull, kStand, 6, 0, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RepeatFilterLife, ClearForgetsEveryEntity) {
    ActionRepeatFilter filter;
    Step stand{1, kStand, 6, 0, true};
    EXPECT_TRUE(filter.pass(action(stand), 0));
    EXPECT_FALSE(filter.pass(action(stand), 0));
    // Time stays at 0, so only the clearing can explain why the same stand passes again.
    filter.clear();
    EXPECT_TRUE(filter.pass(action(stand), 0));
}

}  // namespace
