// The single-recharge list: the amount by platform, and the scroll offset a claim keeps.
#include "RewardTabFixture.h"
#include "inc/GameConfigData.h"
#include "modules/active/ui/SingleRewardLayer.h"

using fightNS::SingleRewardLayer;

class SingleRewardTab : public RewardTabTest {
protected:
    void TearDown() override {
        // The configuration is a singleton, so a platform left at "ios" would reach the tests that
        // run later.
        fightNS::GameConfigData::getInstance()->m_GameConfigJson.m_platform = "default";
        RewardTabTest::TearDown();
    }
};

TEST_F(SingleRewardTab, TitlesWithTheSecondAmountOnTheDefaultPlatformOnly) {
    struct Case {
        const char* platform;
        const char* title;
    };
    // The entry holds 6 as its first quota and 60 as its second: "default" fills the title with
    // 60, "ios" with 6.
    for (const Case& c : {Case{"default", "pay 60"}, Case{"ios", "pay 6"}}) {
        SCOPED_TRACE(c.platform);
        fightNS::GameConfigData::getInstance()->m_GameConfigJson.m_platform = c.platform;
        storeSettings(458, Kind::Single, {{1, "pay %d", 6, 60, 0, {}, {}}});
        SingleRewardLayer* tab = open<SingleRewardLayer>(false);
        ASSERT_NE(tab, nullptr);
        frame();
        EXPECT_EQ(title(rowOf(tab, 1)), c.title);
        // Clears the scene for the next platform's tab.
        tab->removeFromParent();
    }
}

// Twelve rows scrolled down: the claim's reload keeps the offset; the first record showed the top.
TEST_F(SingleRewardTab, AClaimKeepsTheScrollOffset) {
    openWindow();
    std::vector<Entry> rows;
    for (uint32_t id = 1; id <= 12; ++id) rows.push_back({id, "pay %d", id, id * 10, 0, {70010}, {1}});
    storeSettings(458, Kind::Single, rows);
    ActivityWorld::RewardRecord record;
    // Entry 5, claimed below, must be among the claimable ones.
    record.available = {3, 4, 5, 6, 7, 8, 9, 10};
    setRecord(459, record);
    SingleRewardLayer* tab = open<SingleRewardLayer>(false);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(pump([&] { return !tab->getAvailableIds().empty(); }, 30000));
    const cocos2d::Vec2 top = tab->getTable()->getContentOffset();
    // At the top the offset has its lowest y, so adding 330 moves the list down.
    const cocos2d::Vec2 scrolled(top.x, top.y + 330);
    tab->getTable()->setContentOffset(scrolled, false);
    frame();
    // Entry 5 has to be on show at this offset, or rowOf would scroll the table itself and spoil
    // the comparison at the end.
    fightNS::ActiveRewardCell* row = rowOf(tab, 5);
    ASSERT_NE(row, nullptr);
    // Called directly, so no touch passes through the table and moves it.
    row->onButtonClicked(nullptr);
    ASSERT_TRUE(pump([&] { return tab->getReceivedIds() == std::vector<int>{5}; }, 30000));
    EXPECT_EQ(tab->getTable()->getContentOffset(), scrolled);
    // If both offsets were equal, a reload that jumps to the top would pass unnoticed.
    EXPECT_NE(scrolled, top);
}
