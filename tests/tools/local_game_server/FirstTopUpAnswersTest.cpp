// The local game server's first-recharge gift (406 -> 407): claimed once after a recharge, which
// sets the flag and tells the recharge state (403) after the answer; refused before a recharge
// and once claimed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "RechargeRewardListAnswer.pb.h"

namespace {

class FirstTopUpAnswersTest : public LinkedServerTest {
protected:
    void hold(uint32_t total, uint32_t flag) {
        HoldingsWorld w = server_.holdings().world();
        w.recharge = {0, total, 0, flag};
        w.firstTopUpGift = {};  // what the gift pays is the claim table's
        server_.holdings().setWorld(w);
    }
    std::vector<Frame> claim() { return client_->ask(406, CommonRequest().SerializeAsString()); }
    static uint32_t resultOf(const Frame& f) {
        CommonAnswer a;
        EXPECT_TRUE(a.ParseFromString(f.body));
        return a.result();
    }
};

TEST_F(FirstTopUpAnswersTest, AClaimAfterARechargeSetsTheFlagAndTellsTheState) {
    hold(60, 0);
    const std::vector<Frame> frames = claim();
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{407, 403}));
    EXPECT_EQ(resultOf(frames[0]), 0u);
    RechargeRewardListAnswer state;
    ASSERT_TRUE(state.ParseFromString(frames[1].body));
    EXPECT_EQ(state.totalrmb(), 60u);
    EXPECT_EQ(state.flag(), 1u);
    EXPECT_EQ(server_.holdings().world().recharge.flag, 1u);
}

TEST_F(FirstTopUpAnswersTest, RefusedClaimsChangeNothing) {
    const struct {
        const char* name;
        uint32_t total, flag;
    } cases[] = {{"never recharged", 0, 0}, {"claimed", 60, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.total, c.flag);
        const std::vector<Frame> frames = claim();
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{407}));
        EXPECT_EQ(resultOf(frames[0]), 1u);
        EXPECT_EQ(server_.holdings().world().recharge.flag, c.flag);
    }
}

}  // namespace
