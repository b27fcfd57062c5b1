// The local game server's level-reward claim (299 -> 300): only the ready package is claimed; it
// becomes the last claimed with none ready, told as the level-reward state (301) after the
// answer. Any other id is refused and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "FrameClient.h"
#include "LevelRewardGiveRequest.pb.h"
#include "LevelRewardNotify.pb.h"
#include "LocalGameServer.h"

namespace {

class LevelRewardAnswersTest : public LinkedServerTest {
protected:
    void hold(uint32_t ready, uint32_t last) {
        HoldingsWorld w = server_.holdings().world();
        w.levelReward = {0, ready, last};
        w.levelRewardGifts.clear();  // what a package pays is the claim table's
        server_.holdings().setWorld(w);
    }
    std::vector<Frame> claim(uint32_t id) {
        LevelRewardGiveRequest r;
        r.set_id(id);
        return client_->ask(299, r.SerializeAsString());
    }
    static uint32_t resultOf(const Frame& f) {
        CommonAnswer a;
        EXPECT_TRUE(a.ParseFromString(f.body));
        return a.result();
    }
};

TEST_F(LevelRewardAnswersTest, TheReadyPackageIsClaimedAndTheStateTold) {
    hold(3, 2);
    const std::vector<Frame> frames = claim(3);
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{300, 301}));
    EXPECT_EQ(resultOf(frames[0]), 0u);
    LevelRewardNotify state;
    ASSERT_TRUE(state.ParseFromString(frames[1].body));
    EXPECT_EQ(state.id(), 0u);
    EXPECT_EQ(state.lastid(), 3u);
    EXPECT_EQ(server_.holdings().world().levelReward.lastId, 3u);
}

TEST_F(LevelRewardAnswersTest, AnotherIdOrNoneReadyIsRefused) {
    const struct {
        const char* name;
        uint32_t ready, asked;
    } cases[] = {{"not the ready one", 3, 4}, {"none ready", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.ready, 2);
        const std::vector<Frame> frames = claim(c.asked);
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{300}));
        EXPECT_EQ(resultOf(frames[0]), 1u);
        EXPECT_EQ(server_.holdings().world().levelReward.id, c.ready);
        EXPECT_EQ(server_.holdings().world().levelReward.lastId, 2u);
    }
}

}  // namespace
