// The local game server serves its henchmen at the capacity the sample tables' formula gives:
// life and attack by the star's factor (1 + star / 2) at level 0 plus a tenth a level, attack
// alone weighing. A star-up serves the new star's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"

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

}  // namespace
