// The local game server serves its henchmen at the capacity the sample tables' formula gives:
// life and attack by the star's factor (1 + star / 2) at level 0 plus a tenth a level, attack
// alone weighing. A star-up serves the new star's.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "MachaiMergeRequest.pb.h"

namespace {

class HenchmanCapacity : public LinkedServerTest {
protected:
    MaChaiListAnswer list() {
        const std::vector<Frame> frames = client_->ask(163, "");
        MaChaiListAnswer a;
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{164}));
        if (!frames.empty()) {
            EXPECT_TRUE(a.ParseFromString(frames[0].body));
        }
        return a;
    }
};

TEST_F(HenchmanCapacity, TheDefaultHenchmenComeAtTheFormulasCapacity) {
    const struct {
        uint32_t id, lv, star, fc;
    } expected[] = {
        {101001, 5, 1, 135},  // (60 + 5 * 6) * 1.5
        {101002, 3, 0, 65},   // 50 + 3 * 5
        {101003, 1, 0, 44},   // 40 + 4
        {101003, 1, 0, 44},
        {101003, 1, 0, 44},
    };
    const MaChaiListAnswer a = list();
    ASSERT_EQ(a.data_size(), 5);
    for (int k = 0; k < a.data_size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a.data(k).id(), expected[k].id);
        EXPECT_EQ(a.data(k).lv(), expected[k].lv);
        EXPECT_EQ(a.data(k).star_lv(), expected[k].star);
        EXPECT_EQ(a.data(k).fc(), expected[k].fc);
    }
}

TEST_F(HenchmanCapacity, AStarUpServesTheNewStarsCapacity) {
    MaChaiUpgradeRequest r;
    r.set_id(101001);
    r.set_propid(0);
    r.set_pos(1);
    ASSERT_FALSE(client_->ask(159, r.SerializeAsString()).empty());
    const MaChaiListAnswer a = list();
    ASSERT_GE(a.data_size(), 1);
    EXPECT_EQ(a.data(0).star_lv(), 2u);
    EXPECT_EQ(a.data(0).fc(), 180u);  // (60 + 5 * 6) * 2
}

// What the newer screens reckon on their own after a potion or a merge (the experience table:
// level L of dan 1 begins at 50 x L x (L - 1), star 1 caps at level 20), the list then serves
// too, so the older screens, which read the list, show the same henchman. 赤焰 (dan 1, star 1)
// holds 1450, 50 short of level 6; each free 白羽 holds none and gives 100 swallowed.
struct Growth {
    const char* name;
    std::vector<uint32_t> potions;  // 157's, one request each
    uint32_t swallowed;             // 白羽s merged into 赤焰 by one 641
    uint32_t lv, levelexp, fc;
};

void PrintTo(const Growth& g, std::ostream* os) { *os << g.name; }

class HenchmanGrowth : public HenchmanCapacity, public ::testing::WithParamInterface<Growth> {
protected:
    void drink(uint32_t potion) {
        MaChaiUpgradeRequest r;
        r.set_id(101001), r.set_propid(potion), r.set_pos(1);
        ASSERT_FALSE(client_->ask(157, r.SerializeAsString()).empty());
    }
    void swallow(uint32_t count) {
        MachaiMergeRequest r;
        r.set_id1(101001), r.set_pos1(1);
        for (uint32_t k = 0; k < count; ++k) r.add_id2(101003), r.add_pos2(3 + k);
        ASSERT_FALSE(client_->ask(641, r.SerializeAsString()).empty());
    }
};

TEST_P(HenchmanGrowth, TheListServesTheLevelAndCapacityTheExperienceReaches) {
    const Growth& g = GetParam();
    for (uint32_t potion : g.potions) drink(potion);
    if (g.swallowed > 0) swallow(g.swallowed);
    const MaChaiListAnswer a = list();
    ASSERT_GE(a.data_size(), 1);
    EXPECT_EQ(a.data(0).id(), 101001u);
    EXPECT_EQ(a.data(0).lv(), g.lv);
    EXPECT_EQ(a.data(0).levelexp(), g.levelexp);
    EXPECT_EQ(a.data(0).fc(), g.fc);
    EXPECT_EQ(a.data_size(), 5 - static_cast<int>(g.swallowed));
}

INSTANTIATE_TEST_SUITE_P(
    Henchmen, HenchmanGrowth,
    ::testing::Values(
        // (60 + 6 x 6) x 1.5
        Growth{"aPotionReachesLevelSix", {91100}, 0, 6, 1500, 144},
        // 1450 + 200 reaches 1500 (level 6), short of 2100 (level 7).
        Growth{"aBiggerPotion", {91200}, 0, 6, 1650, 144},
        // Two swallowed, 100 each: 1650.
        Growth{"twoSwallowed", {}, 2, 6, 1650, 144},
        // Star 1's cap is level 20 (19000); what lies past it is lost. (60 + 20 x 6) x 1.5
        Growth{"potionsPastTheStarsCap", std::vector<uint32_t>(20, 91300), 0, 20, 19000, 270}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
