// The local game server's player carries a fighting capacity (attribute 43) worked out from its
// attributes with the sample weights (attack alone, weight 1), in the enter-game answer and when
// the client asks for it (47 -> 48).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EnterGameAnswer.pb.h"
#include "EnterGameRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PlayerAttrByIdRequest.pb.h"

namespace {

struct CapacityCase {
    const char* name;
    std::map<uint32_t, uint32_t> attrs;  // empty: the default world's
    uint32_t capacity;                   // worked out by hand
};

class PlayerCapacity : public LinkedServerTest, public ::testing::WithParamInterface<CapacityCase> {
protected:
    // The attributes are set before the base fixture's SetUp runs, so the player is already in
    // place when that begins.
    void SetUp() override {
        if (!GetParam().attrs.empty()) {
            PlayerWorld w = server_.playerWorld().world();
            // Replaces the whole map, so attributes a case doesn't name are gone and don't keep
            // their default values.
            w.attrs = GetParam().attrs;
            server_.playerWorld().setWorld(w);
        }
        LinkedServerTest::SetUp();
    }
};

TEST_P(PlayerCapacity, TheEnterGameAnswerAndTheAttributeAnswerCarryIt) {
    EnterGameRequest enter;
    enter.set_playerid(7);
    // The partial form serializes the request even when required fields are left unset; just the
    // player's id is given here.
    const std::vector<Frame> entered = client_->ask(9, enter.SerializePartialAsString());
    ASSERT_EQ(idsOf(entered), (std::vector<uint16_t>{10}));
    EnterGameAnswer e;
    ASSERT_TRUE(e.ParseFromString(entered[0].body));
    const PlayerBaseInfo& info = e.playerinfo();
    // Ids and values are two lists matched by index, so they must be equally long before the loop
    // pairs them.
    ASSERT_EQ(info.attrid_size(), info.attrval_size());
    int found = 0;
    for (int i = 0; i < info.attrid_size(); ++i)
        if (info.attrid(i) == 43) {
            ++found;
            EXPECT_EQ(info.attrval(i), GetParam().capacity);
        }
    // The capacity must be listed exactly once: a missing entry would skip the check in the loop,
    // and a second one could contradict the first.
    EXPECT_EQ(found, 1);

    PlayerAttrByIdRequest ask;
    ask.add_attrid(43);
    const std::vector<Frame> answered = client_->ask(47, ask.SerializePartialAsString());
    ASSERT_EQ(idsOf(answered), (std::vector<uint16_t>{48}));
    PlayerAttrByIdAnswer a;
    ASSERT_TRUE(a.ParseFromString(answered[0].body));
    ASSERT_EQ(a.attr_size(), 1);
    EXPECT_EQ(a.attr(0).id(), 43u);
    // The answer carries a float, which holds whole numbers of this size exactly, so equality is
    // enough.
    EXPECT_EQ(a.attr(0).value(), static_cast<float>(GetParam().capacity));
}

// With attack (attribute 2) alone counting at weight 1, 5400 attack gives 5400 whatever the 90000
// and 300 beside it, and no attack gives 0. In the last case a stored capacity of 9999 gives way
// to the 250 worked out from the attack.
INSTANTIATE_TEST_SUITE_P(Players, PlayerCapacity, ::testing::Values(
    CapacityCase{"defaultWorld", {}, 100},
    CapacityCase{"hitPointsAndDefenceDoNotWeigh", {{1, 90000}, {2, 5400}, {3, 300}, {41, 30}}, 5400},
    CapacityCase{"noAttack", {{1, 1000}, {41, 1}}, 0},
    CapacityCase{"aKeptCapacityIsWorkedOutAgain", {{2, 250}, {43, 9999}}, 250}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
