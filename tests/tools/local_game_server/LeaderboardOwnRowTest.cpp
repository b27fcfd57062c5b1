// The sample world's leaderboards hold the role in the game in the row its value earns: its
// fighting capacity under the power ranking, its level under the level ranking, and its own
// place is that row's, the other rows numbered around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnterGameRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "RankListAnswer.pb.h"
#include "RankListRequest.pb.h"

namespace {

constexpr uint64_t kRole = 10001;

struct BoardCase {
    const char* name;
    uint32_t kind;
    uint32_t attack, level;  // attack alone weighs in the capacity
    uint32_t ownPlace;
    std::vector<std::string> names;  // the rows' names, first place first
};

class LeaderboardOwnRow : public LinkedServerTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(LeaderboardOwnRow, ThePlayerStandsWhereItsValuePlacesIt) {
    const BoardCase& c = GetParam();
    PlayerWorld player = server_.playerWorld().world();
    player.name = "Hero";
    player.attrs[2] = c.attack;
    player.attrs[41] = c.level;
    server_.playerWorld().setWorld(player);
    // The sample board: Astrid 9000 (level 30), Bjorn 8000 (29), Sigrid 7000 (28).
    server_.ranks().setWorld(RankWorld::sample());
    EnterGameRequest enter;
    enter.set_playerid(kRole);
    ASSERT_FALSE(client_->ask(9, enter.SerializePartialAsString()).empty());

    RankListRequest r;
    r.set_type(c.kind);
    r.set_flag(0);
    const std::vector<Frame> frames = client_->ask(137, r.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{138}));
    RankListAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.num(), c.ownPlace);
    ASSERT_EQ(a.data_size(), static_cast<int>(c.names.size()));
    for (int k = 0; k < a.data_size(); ++k) {
        EXPECT_EQ(a.data(k).name(), c.names[static_cast<size_t>(k)]) << "row " << k;
        EXPECT_EQ(a.data(k).num(), static_cast<uint32_t>(k + 1)) << "row " << k;
    }
    ASSERT_GE(c.ownPlace, 1u);
    const RankData& own = a.data(static_cast<int>(c.ownPlace - 1));
    EXPECT_EQ(own.playerid(), kRole);
    EXPECT_EQ(own.name(), "Hero");
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LeaderboardOwnRow,
    ::testing::Values(BoardCase{"powerSecond", 1, 8500, 12, 2, {"Astrid", "Hero", "Bjorn", "Sigrid"}},
                      BoardCase{"powerFirst", 1, 9500, 12, 1, {"Hero", "Astrid", "Bjorn", "Sigrid"}},
                      BoardCase{"powerLast", 1, 100, 12, 4, {"Astrid", "Bjorn", "Sigrid", "Hero"}},
                      BoardCase{"powerTiedGoesAhead", 1, 8000, 12, 2, {"Astrid", "Hero", "Bjorn", "Sigrid"}},
                      BoardCase{"levelsByLevel", 6, 9500, 29, 2, {"Astrid", "Hero", "Bjorn", "Sigrid"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
