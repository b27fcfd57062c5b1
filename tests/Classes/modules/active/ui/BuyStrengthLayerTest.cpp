// The stamina and fate-coin purchase lists: their go buttons behind functions 7 and 11, and
// the refresh after a purchase.
#include "RewardTabFixture.h"
#include "comm/TMessage.h"
#include "modules/active/ui/BuyFateCoinLayer.h"
#include "modules/active/ui/BuyStrengthLayer.h"

using fightNS::BuyFateCoinLayer;
using fightNS::BuyStrengthLayer;

class PurchaseTabs : public RewardTabTest {};

// Level 3 lies below both rows, 25 for function 7 and 40 for function 11. The two levels differ so
// that a notice left over from the first tap cannot pass for the second.
TEST_F(PurchaseTabs, ClosedFunctionsNameTheLevelAndQuest) {
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    me()->setAttr(fightNS::ATTR_LEVEL, 3);
    storeSettings(526, Kind::Recharge, {{1, "%d", 0, 1, 0, {}, {}}});
    storeSettings(550, Kind::Recharge, {{1, "%d", 0, 1, 0, {}, {}}});
    functionRow(7, 25, 0, "");
    BuyStrengthLayer* stamina = open<BuyStrengthLayer>(false);
    ASSERT_NE(stamina, nullptr);
    tapNode(stamina->node("goBtn"));
    EXPECT_EQ(notice(), "25级完成开启");
    // No purchase view may exist after the refused tap; the open case further down finds one under
    // the same id 96.
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(96, false), nullptr);
    stamina->removeFromParent();
    functionRow(11, 40, 0, "");
    BuyFateCoinLayer* fate = open<BuyFateCoinLayer>(false);
    ASSERT_NE(fate, nullptr);
    tapNode(fate->node("goBtn"));
    EXPECT_EQ(notice(), "40级完成开启");
}

TEST_F(PurchaseTabs, WithoutTheFunctionRowGoDoesNothing) {
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    // The table gets a row for another function only, so the lookup of function 7 fails on a
    // filled table. The tap must then give neither a notice nor a view.
    functionRow(99, 1, 0, "");
    storeSettings(526, Kind::Recharge, {{1, "%d", 0, 1, 0, {}, {}}});
    BuyStrengthLayer* stamina = open<BuyStrengthLayer>(false);
    ASSERT_NE(stamina, nullptr);
    tapNode(stamina->node("goBtn"));
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(96, false), nullptr);
}

TEST_F(PurchaseTabs, OpenStaminaShowsThePurchaseAndPurchasesRefresh) {
    // Level 30 is well past the 1 that function 7 asks here, so the same button now opens the
    // purchase.
    me()->setAttr(fightNS::ATTR_LEVEL, 30);
    functionRow(7, 1, 0, "");
    storeSettings(526, Kind::Recharge, {{1, "%d", 0, 1, 0, {}, {}}});
    BuyStrengthLayer* stamina = open<BuyStrengthLayer>(false);
    ASSERT_NE(stamina, nullptr);
    int shows = 0;
    // Counts message 913 through a pointer to the local counter; a count rather than a flag lets
    // the test tell one show from two.
    struct Count {
        int* n;
        void on(TEvent*) { ++*n; }
    } count{&shows};
    TEventHandle<Count> handle(&count, &Count::on);
    TMessage::getInstance()->listenMsg(913, handle);
    tapNode(stamina->node("goBtn"));
    // Removed right after the tap, because the handle and its counter are locals and must not stay
    // registered once the test returns.
    TMessage::getInstance()->removeMsg(913, handle);
    EXPECT_EQ(shows, 1);
    EXPECT_NE(fightNS::TowerMediatorManager::getInstance()->getMediator(96, false), nullptr);

    // Pairs a purchase message with the request it must set off: after 655 the stamina tab asks
    // 527 again.
    struct Refresh {
        int message;
        uint16_t ask;
    };
    for (const Refresh& r : {Refresh{655, 527}}) {
        // Taken anew before each message, since opening the tab may already have asked.
        const size_t before = sent(r.ask);
        TMessage::getInstance()->sendMsg(r.message);
        EXPECT_TRUE(pump([&] { return sent(r.ask) > before; }, 30000)) << r.message;
    }
    BuyFateCoinLayer* fate = open<BuyFateCoinLayer>(true);
    ASSERT_NE(fate, nullptr);
    // The fate-coin list has its own pair, message 654 and request 545, checked in the same way.
    const size_t before = sent(545);
    TMessage::getInstance()->sendMsg(654);
    EXPECT_TRUE(pump([&] { return sent(545) > before; }, 30000));
}
