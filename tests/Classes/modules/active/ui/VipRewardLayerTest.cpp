// The VIP reward list: the bottom line with the effective VIP level.
#include "RewardTabFixture.h"
#include "modules/active/ui/VipRewardLayer.h"

using fightNS::VipRewardLayer;

// Stores two reward settings and opens the list once for each pair of VIP levels; the larger level
// fills the bottom line, so 3 and 0 give "VIP 3 now", 2 and 5 give "VIP 5 now".
TEST_F(RewardTabTest, VipBottomLineUsesTheLargerOfTheVipLevels) {
    struct Case {
        uint32_t vip, temporary;
        const char* line;
    };
    for (const Case& c : {Case{3, 0, "VIP 3 now"}, Case{2, 5, "VIP 5 now"}}) {
        SCOPED_TRACE(c.line);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, c.vip);
        me()->setAttr(fightNS::ATTR_TMP_VIP_LEVEL, c.temporary);
        storeSettings(502, Kind::Recharge, {{1, "VIP %d now", 0, 1, 0, {}, {}}, {2, "VIP %d", 0, 2, 0, {}, {}}});
        VipRewardLayer* tab = open<VipRewardLayer>(false);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(pump([&] { return tab->node("bottomTip")->isVisible(); }, 30000));
        EXPECT_EQ(text(tab, "bottomTip"), c.line);
        // Row 2's title stays "VIP 2" at both effective levels.
        EXPECT_EQ(title(rowOf(tab, 2)), "VIP 2");
        tab->removeFromParent();
    }
}
