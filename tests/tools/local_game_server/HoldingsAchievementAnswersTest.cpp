// The local game server's achievements: the list (216 -> 217) and the collect (218 -> 219),
// which turns a finished achievement collected and names it, and refuses any other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementListAnswer.pb.h"
#include "AchievementReceiveRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"

namespace {

std::string collect(uint32_t id) {
    AchievementReceiveRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

class HoldingsAchievementAnswersTest : public LinkedServerTest {
protected:
    // Sends one request and expects exactly one frame back, numbered request + 1 (216 gives 217,
    // 218 gives 219). With no frame the failure is recorded and a default answer returned, so
    // callers can still read its fields.
    AchievementListAnswer ask(uint16_t request, const std::string& body) {
        const std::vector<Frame> frames = client_->ask(request, body);
        AchievementListAnswer a;
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{static_cast<uint16_t>(request + 1)}));
        if (!frames.empty()) {
            EXPECT_TRUE(a.ParseFromString(frames[0].body));
        }
        return a;
    }
    // Asks for the list afresh, so the states come from what the server now holds and not from the
    // collect's own answer.
    std::vector<uint32_t> states() {
        const AchievementListAnswer a = ask(216, "");
        return {a.state().begin(), a.state().end()};
    }
};

// A refusal has result 1 and leaves statesAfter equal to the seeded 1, 2, 3.
struct CollectCase {
    const char* name;
    uint32_t id, result;
    std::vector<uint32_t> statesAfter;
};

class HoldingsAchievementCollect : public HoldingsAchievementAnswersTest,
                                   public ::testing::WithParamInterface<CollectCase> {};

TEST_P(HoldingsAchievementCollect, OnlyAFinishedAchievementIsCollected) {
    const CollectCase& c = GetParam();
    HoldingsWorld w = server_.holdings().world();
    // Each entry is id, state, progress; state 1 is finished, 2 under way, 3 collected. The cases'
    // statesAfter follow this order.
    w.achievements = {{31, 1, 10}, {32, 2, 3}, {33, 3, 5}};
    server_.holdings().setWorld(w);
    const AchievementListAnswer a = ask(218, collect(c.id));
    EXPECT_EQ(a.result(), c.result);
    // The asked id comes back even when refused, 99 included, and the answer still carries the
    // whole list with its progress unchanged.
    EXPECT_EQ(a.id(), c.id);
    EXPECT_EQ(std::vector<uint32_t>(a.data().begin(), a.data().end()), (std::vector<uint32_t>{31, 32, 33}));
    EXPECT_EQ(std::vector<uint32_t>(a.process().begin(), a.process().end()), (std::vector<uint32_t>{10, 3, 5}));
    EXPECT_EQ(states(), c.statesAfter);
}

// Collecting 31 turns only its state from 1 to 3, giving 3, 2, 3.
INSTANTIATE_TEST_SUITE_P(Ids, HoldingsAchievementCollect,
                         ::testing::Values(CollectCase{"finished", 31, 0, {3, 2, 3}},
                                           CollectCase{"underWay", 32, 1, {1, 2, 3}},
                                           CollectCase{"collectedAlready", 33, 1, {1, 2, 3}},
                                           CollectCase{"unknown", 99, 1, {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
