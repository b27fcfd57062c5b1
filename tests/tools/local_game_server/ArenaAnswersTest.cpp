// The local game server's arena: which raid-room requests are the arena's, a challenge counting
// a try, a reset ending the cooldown, the store's shelf for its own shop only, and a purchase
// that takes stock and is refused once none is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "MallRequest.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"

namespace {

// Request 64 is shared: flag 4 asks for the arena's tries, and 3 is left to the raids.
std::string tries(uint32_t flag) {
    RaidRoomSurpluRequest r;
    r.set_flag(flag);
    r.set_id(0);
    return r.SerializeAsString();
}

// If several frames carry the id, the last one wins. With none, the message stays at its defaults
// and its numbers read 0.
template <class T>
T bodyOf(const std::vector<Frame>& frames, uint16_t id) {
    T message;
    for (const Frame& f : frames)
        if (f.id == id) message.ParseFromString(f.body);
    return message;
}

class ArenaAnswersTest : public LinkedServerTest {
protected:
    // The base SetUp must come first, since the arena world is read from and set on the server it
    // prepares.
    void SetUp() override {
        LinkedServerTest::SetUp();
        ArenaWorld w = server_.arena().world();
        w.used = 2;
        w.purchases = 1;
        w.coolingTime = 12345;
        // A row starts with its id and its stock, so item 1 has a single piece left and item 2 has
        // none.
        w.shelf = {{1, 1, 10}, {2, 0, 20}};
        server_.arena().setWorld(w);
    }
};

TEST_F(ArenaAnswersTest, TheArenasTriesGoOutOnceAndOtherFlagsStayTheRaids) {
    const std::vector<Frame> arena = client_->ask(64, tries(4));
    // Exactly one 65 shows that the arena and the raids do not both answer the shared request.
    ASSERT_EQ(idsOf(arena), (std::vector<uint16_t>{65}));
    const auto a = bodyOf<RaidRoomSurpluAnswer>(arena, 65);
    EXPECT_EQ(a.flag(), 4u);
    EXPECT_EQ(a.activ_raid().activ_count(), 2u);
    EXPECT_EQ(a.activ_raid().reset_count(), 1u);
    EXPECT_EQ(a.activ_raid().cooling_time(), 12345u);
    const std::vector<Frame> raid = client_->ask(64, tries(3));
    ASSERT_EQ(idsOf(raid), (std::vector<uint16_t>{65}));
    EXPECT_EQ(bodyOf<RaidRoomSurpluAnswer>(raid, 65).flag(), 3u);
    // The cooling time of 12345 was set in the arena's world only, so it marks an answer that came
    // from there.
    EXPECT_NE(bodyOf<RaidRoomSurpluAnswer>(raid, 65).activ_raid().cooling_time(), 12345u);
}

TEST_F(ArenaAnswersTest, AChallengeCountsATryAndAResetEndsTheCooldown) {
    CompetitiveStartRequest start;
    start.set_playerid(80001);
    start.set_raid(4001);
    ASSERT_EQ(idsOf(client_->ask(222, start.SerializeAsString())), (std::vector<uint16_t>{223}));
    // The fixture starts with 2 tries used, and the challenge makes it 3.
    EXPECT_EQ(server_.arena().world().used, 3u);
    RaidActivitResetRequest reset;
    // Type 4 names the arena here, the same number as its flag in request 64.
    reset.set_activittype(4);
    reset.set_flagid(0);
    ASSERT_EQ(idsOf(client_->ask(66, reset.SerializeAsString())), (std::vector<uint16_t>{67}));
    EXPECT_EQ(server_.arena().world().coolingTime, 0u);
}

TEST_F(ArenaAnswersTest, TheShelfIsTheArenaShopsAndAPurchaseTakesItsStock) {
    MallRequest other;
    other.set_flag(1);
    // A shop the arena does not own gets no frame from it, not even an empty list.
    EXPECT_TRUE(client_->ask(232, other.SerializeAsString()).empty()) << "another shop's list";
    MallRequest own;
    own.set_flag(3);
    const auto shelf = bodyOf<MallListAnswer>(client_->ask(232, own.SerializeAsString()), 233);
    EXPECT_EQ(shelf.flag(), 3u);
    ASSERT_EQ(shelf.item_size(), 2);
    MallBuyRequest buy;
    buy.set_flag(3);
    buy.set_id(1);
    // The purchase is answered with the shelf: the row of item 1 stays in place with its stock
    // down from 1 to 0.
    const auto bought = bodyOf<MallListAnswer>(client_->ask(236, buy.SerializeAsString()), 237);
    EXPECT_EQ(bought.result(), 0u);
    EXPECT_EQ(bought.item(0).count(), 0u);
    // The same request again finds no stock; the count stays 0 and does not go below.
    const auto refused = bodyOf<MallListAnswer>(client_->ask(236, buy.SerializeAsString()), 237);
    EXPECT_NE(refused.result(), 0u) << "none left";
    EXPECT_EQ(server_.arena().world().shelf[0].count, 0u);
}

}  // namespace
