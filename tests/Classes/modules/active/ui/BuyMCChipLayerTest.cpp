// The chip collection: titles by the chip's name, the treasure hunt behind function 19 and the
// progress asked again at the end of a hunt's reveal.
#include "RewardTabFixture.h"
#include "comm/TMessage.h"
#include "modules/active/ui/BuyMCChipLayer.h"

using fightNS::ActiveRewardCell;
using fightNS::BuyMCChipLayer;

// Puts one item row, 78101, into the item table for the test's length, so a setting that names
// this id finds a chip name and one that names any other id finds none.
class ChipTab : public RewardTabTest {
protected:
    void SetUp() override {
        RewardTabTest::SetUp();
        // A fatal failure in the base's SetUp only leaves that function, so it has to be checked
        // here before more is built on it.
        if (HasFatalFailure()) return;
        tagItemAttrSet chip = tableRow<tagItemAttrSet>(78101);
        std::strncpy(chip.name, "小刀碎片", sizeof(chip.name) - 1);
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(fightNS::GameConfigData::getInstance()->m_ItemAttrSet,
                                                             std::vector<tagItemAttrSet>{chip});
    }
    void TearDown() override {
        // Goes before the base's TearDown, the reverse of the order in SetUp.
        items_.reset();
        RewardTabTest::TearDown();
    }
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
};

TEST_F(ChipTab, TitlesByTheChipAndClaimsByProgress) {
    storeSettings(538, Kind::Progress, {{1, "集齐%s%d个", 78101, 10, 0, {}, {}}, {2, "集齐%s%d个", 78101, 20, 0, {}, {}},
                                        {3, "%s%d", 99999, 5, 0, {}, {}}});
    ActivityWorld::RewardRecord record;
    // Measured against the settings, piece 1 just reaches its goal (10 of 10), piece 2 is one
    // short (19 of 20) and piece 3 has its 5 but is also listed as received, which must win over
    // the reached goal.
    record.pieces = {{1, 10}, {2, 19}, {3, 5}};
    record.received = {3};
    setRecord(539, record);
    BuyMCChipLayer* tab = open<BuyMCChipLayer>(false);
    ASSERT_NE(tab, nullptr);
    // Row states depend on the record's answer; id 3 in the received list is the sign that it has
    // come.
    ASSERT_TRUE(pump([&] { return !tab->getReceivedIds().empty(); }, 30000));
    EXPECT_EQ(title(rowOf(tab, 1)), "集齐小刀碎片10个");
    EXPECT_EQ(title(rowOf(tab, 3)), "5");  // a chip without its item row has no name
    EXPECT_EQ(rowOf(tab, 1)->getRecvState(), ActiveRewardCell::Claimable);
    EXPECT_EQ(rowOf(tab, 2)->getRecvState(), ActiveRewardCell::NotEarned);
    EXPECT_EQ(rowOf(tab, 3)->getRecvState(), ActiveRewardCell::Claimed);

    // Counted after the opening ask, so only an ask caused by message 346 can raise it.
    const size_t before = sent(539);
    TMessage::getInstance()->sendMsg(346);
    EXPECT_TRUE(pump([&] { return sent(539) > before; }, 30000));
}

TEST_F(ChipTab, GoOpensTheTreasureHuntOnlyOnceFunction19IsOpen) {
    storeSettings(538, Kind::Progress, {{1, "%s%d", 78101, 10, 0, {}, {}}});
    BuyMCChipLayer* tab = open<BuyMCChipLayer>(false);
    ASSERT_NE(tab, nullptr);
    expectTreasureHuntBehindFunction19(tab->node("goBtn"));
}
