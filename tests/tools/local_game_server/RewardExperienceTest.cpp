// The experience a fight's reward shows joins the role's (40), told with the role's other
// attributes (48); when it reaches the next level's start (the sample table: level 12 begins at
// 6600, 13 at 7800, 14 at 9100) the role rises, one level-up notice (353) and its attributes per
// level reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FightEndRequests.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "UpgradeAttrNotify.pb.h"

namespace {

using namespace fight_end_requests;

constexpr uint32_t kExp = 40, kLevel = 41;
constexpr uint16_t kLevelUp = 353;

struct ExperienceCase {
    const char* name;
    uint16_t request, answer;
    std::function<std::string()> body;
    uint32_t expBefore;  // at level 12, which ends at 7800
    uint32_t expAfter, levelAfter;
    std::function<void(LocalGameServer&)> world = [](LocalGameServer&) {};
};

void PrintTo(const ExperienceCase& c, std::ostream* os) { *os << c.name; }

std::string sweepTwo() { return sweep(2); }
std::string sweepThree() { return sweep(3); }
std::string goldPassThree() { return goldPass(1, 3); }

class RewardExperience : public LinkedServerTest, public ::testing::WithParamInterface<ExperienceCase> {
protected:
    // The experience the 48s after the answer tell, 0 when none does.
    static uint32_t toldExp(const std::vector<Frame>& frames) {
        uint32_t told = 0;
        for (const Frame& f : frames) {
            PlayerAttrByIdAnswer a;
            if (f.id != 48 || !a.ParseFromString(f.body)) continue;
            for (const auto& attr : a.attr())
                if (attr.id() == kExp) told = static_cast<uint32_t>(attr.value());
        }
        return told;
    }
};

TEST_P(RewardExperience, RaisesTheRolesExperienceAndItsLevelWhenItCrosses) {
    const ExperienceCase& c = GetParam();
    PlayerWorld p = server_.playerWorld().world();
    p.attrs[kLevel] = 12;
    p.attrs[kExp] = c.expBefore;
    server_.playerWorld().setWorld(p);
    c.world(server_);
    const std::vector<Frame> frames = client_->ask(c.request, c.body());
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().id, c.answer);
    // A reward of no experience tells none.
    EXPECT_EQ(toldExp(frames), c.expAfter == c.expBefore ? 0u : c.expAfter);
    const std::vector<uint16_t> ids = idsOf(frames);
    const uint32_t rises = c.levelAfter - 12;
    EXPECT_EQ(static_cast<uint32_t>(std::count(ids.begin(), ids.end(), kLevelUp)), rises);
    // Each notice follows the experience that earned it and says the level it reaches.
    uint32_t level = 12;
    bool expTold = false;
    for (const Frame& f : frames) {
        PlayerAttrByIdAnswer attrs;
        if (f.id == 48 && attrs.ParseFromString(f.body))
            for (const auto& a : attrs.attr()) expTold = expTold || a.id() == kExp;
        if (f.id != kLevelUp) continue;
        EXPECT_TRUE(expTold) << "a level-up before the experience that earned it";
        UpgradeAttrNotify n;
        ASSERT_TRUE(n.ParseFromString(f.body));
        EXPECT_EQ(n.prew_level(), level);
        EXPECT_EQ(n.cur_level(), ++level);
    }
    const PlayerWorld after = server_.playerWorld().world();
    EXPECT_EQ(after.attrs.at(kExp), c.expAfter);
    EXPECT_EQ(after.attrs.at(kLevel), c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardExperience,
    ::testing::Values(
        // The stage reward (which the tower floor, the team copy and the world boss share): 120.
        ExperienceCase{"stageShort", 82, 83, stageReward, 7000, 7120, 12},
        ExperienceCase{"stageCrosses", 82, 83, stageReward, 7750, 7870, 13},
        // Two sweep rounds of 50.
        ExperienceCase{"sweepShort", 80, 81, sweepTwo, 7000, 7100, 12},
        ExperienceCase{"sweepCrosses", 80, 81, sweepTwo, 7790, 7890, 13},
        // The tower's passed floors show no experience (their rows show score and items) and
        // pay none, though at the edge of a level.
        ExperienceCase{"goldPassShowsNone", 633, 634, goldPassThree, 7790, 7790, 12},
        ExperienceCase{"dicePassShowsNone", 625, 626, none, 7790, 7790, 12},
        // Three sweep rounds of 500 from the edge: two levels in one answer.
        ExperienceCase{"sweepTwoLevels", 80, 81, sweepThree, 7790, 9290, 14,
                       [](LocalGameServer& s) {
                           BattleWorld b = s.battle().world();
                           b.sweepExp = 500;
                           s.battle().setWorld(b);
                       }},
        // The pet dealer's 200.
        ExperienceCase{"petDealerCrosses", 738, 739, petDealerBeaten, 7700, 7900, 13}),
    [](const auto& info) { return std::string(info.param.name); });

class RefusedReward : public LinkedServerTest {};

TEST_F(RefusedReward, MovesNeitherTheExperienceNorTheLevel) {
    ResultWorld r = server_.results().world();
    r.rewardResult = 56;
    server_.results().setWorld(r);
    PlayerWorld p = server_.playerWorld().world();
    p.attrs[kLevel] = 12;
    p.attrs[kExp] = 7790;
    server_.playerWorld().setWorld(p);
    const std::vector<uint16_t> ids = idsOf(client_->ask(82, stageReward()));
    EXPECT_EQ(ids, (std::vector<uint16_t>{83}));
    EXPECT_EQ(server_.playerWorld().world().attrs.at(kExp), 7790u);
    EXPECT_EQ(server_.playerWorld().world().attrs.at(kLevel), 12u);
}

// A level-up pushed from outside (the run's signal) is the next level's experience earned: the
// role's experience is told at the next level's start (level 13 begins at 7800) before the rise,
// so the level and the experience agree; at the top sample level (30) nothing rises.
struct PushedCase {
    const char* name;
    uint32_t level, expBefore;
    uint32_t expAfter, levelAfter;
    bool expTold;
};

void PrintTo(const PushedCase& c, std::ostream* os) { *os << c.name; }

class PushedLevelUp : public LinkedServerTest, public ::testing::WithParamInterface<PushedCase> {};

TEST_P(PushedLevelUp, FollowsFromTheExperienceItGives) {
    const PushedCase& c = GetParam();
    PlayerWorld p = server_.playerWorld().world();
    p.attrs[kLevel] = c.level;
    p.attrs[kExp] = c.expBefore;
    server_.playerWorld().setWorld(p);
    ASSERT_TRUE(server_.pushNotice(kLevelUp));
    if (c.levelAfter > c.level) {
        const Frame first = client_->next();
        PlayerAttrByIdAnswer told;
        if (c.expTold) {
            ASSERT_EQ(first.id, 48);
            ASSERT_TRUE(told.ParseFromString(first.body));
            ASSERT_EQ(told.attr_size(), 1);
            EXPECT_EQ(told.attr(0).id(), kExp);
            EXPECT_EQ(static_cast<uint32_t>(told.attr(0).value()), c.expAfter);
            EXPECT_EQ(client_->next().id, kLevelUp);
        } else {
            EXPECT_EQ(first.id, kLevelUp);
        }
    }
    const PlayerWorld after = server_.playerWorld().world();
    EXPECT_EQ(after.attrs.at(kExp), c.expAfter);
    EXPECT_EQ(after.attrs.at(kLevel), c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, PushedLevelUp,
    ::testing::Values(PushedCase{"halfwayThroughTwelve", 12, 7200, 7800, 13, true},
                      PushedCase{"atTheStartOfTwelve", 12, 6600, 7800, 13, true},
                      PushedCase{"enoughAlready", 12, 7840, 7840, 13, false},
                      PushedCase{"topLevel", 30, 43600, 43600, 30, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
