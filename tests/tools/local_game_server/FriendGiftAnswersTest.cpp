// Taking friends' stamina gifts (289) gives the player the stamina the friend list's notice
// tells: 5 a gift of the sample data, twice with the month card, the lifetime card's 1.5 taken
// whole (once), three times with both; told with the role's attributes (48) after the answer. A
// refused take or one of no waiting gift gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "FrameClient.h"
#include "FriendOperatorRequest.pb.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"

namespace {

constexpr uint32_t kStamina = 39, kStartStamina = 64;

struct GiftCase {
    const char* name;
    bool monthCard, lifetimeCard;
    std::vector<uint64_t> taken;  // the friends asked for
    uint32_t takeResult;
    uint32_t staminaAfter;        // worked out by hand from the rule above
};

void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.name; }

class FriendGifts : public LinkedServerTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(FriendGifts, GiveTheStaminaTheNoticeTells) {
    const GiftCase& c = GetParam();
    SocialWorld w = server_.social().world();
    // Two friends whose gifts wait, one whose gift was taken.
    w.friends.players = {{40001, "a", 500, 20, 0, 0, 0, 2, 1, 0},
                         {40002, "b", 500, 20, 0, 0, 0, 2, 1, 0},
                         {40003, "c", 500, 20, 0, 0, 0, 1, 1, 0}};
    w.monthDeadline = c.monthCard ? static_cast<uint32_t>(std::time(nullptr)) + 86400 : 0;
    w.lifetimeFlag = c.lifetimeCard ? 1 : 0;
    w.takeResult = c.takeResult;
    server_.social().setWorld(w);
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[kStamina] = kStartStamina;
    server_.playerWorld().setWorld(player);

    FriendOperatorRequest take;
    for (uint64_t id : c.taken) take.add_playerid(id);
    const std::vector<Frame> frames = client_->ask(289, take.SerializeAsString());
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().id, 290);
    EXPECT_EQ(server_.playerWorld().world().attrs.at(kStamina), c.staminaAfter);
    const auto told = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == 48; });
    if (c.staminaAfter == kStartStamina) {
        EXPECT_EQ(told, frames.end());
        return;
    }
    ASSERT_NE(told, frames.end());
    PlayerAttrByIdAnswer a;
    ASSERT_TRUE(a.ParseFromString(told->body));
    ASSERT_EQ(a.attr_size(), 1);
    EXPECT_EQ(a.attr(0).id(), kStamina);
    EXPECT_EQ(static_cast<uint32_t>(a.attr(0).value()), c.staminaAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, FriendGifts,
    ::testing::Values(GiftCase{"oneGiftNoCard", false, false, {40001}, 0, kStartStamina + 5},
                      GiftCase{"twoGiftsNoCard", false, false, {40001, 40002}, 0, kStartStamina + 10},
                      GiftCase{"twoGiftsMonthCard", true, false, {40001, 40002}, 0, kStartStamina + 20},
                      GiftCase{"twoGiftsLifetimeCard", false, true, {40001, 40002}, 0, kStartStamina + 10},
                      GiftCase{"twoGiftsBothCards", true, true, {40001, 40002}, 0, kStartStamina + 30},
                      GiftCase{"aGiftTakenBefore", false, false, {40003}, 0, kStartStamina},
                      GiftCase{"refused", true, true, {40001, 40002}, 29, kStartStamina}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
