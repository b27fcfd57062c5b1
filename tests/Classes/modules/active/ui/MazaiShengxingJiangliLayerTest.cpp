// The henchman star-up list: claimable by progress, titles by quality name, the formation
// behind the go button once function 6 is open, the refresh after a star-up.
#include "RewardTabFixture.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"
#include "modules/active/ui/MazaiShengxingJiangliLayer.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"

using fightNS::ActiveRewardCell;
using fightNS::MazaiShengxingJiangliLayer;

// Gives the tests below a suite name of their own over the shared reward-tab fixture. It adds no
// state, so what one test stores is not passed on through this class.
class StarUpTab : public RewardTabTest {};

TEST_F(StarUpTab, AnEntryIsClaimableOnceItsProgressReachesItsCount) {
    // Each entry asks for a count of 5. The third value is the quality: 3, 5 and 0 give the 紫色, 橙色
    // and 白色 titles checked below.
    storeSettings(574, Kind::Progress, {{1, "%s x%d", 3, 5, 0, {}, {}}, {2, "%s x%d", 4, 5, 0, {}, {}},
                                        {3, "%s x%d", 5, 5, 0, {}, {}}, {4, "%s x%d", 0, 5, 0, {}, {}}});
    ActivityWorld::RewardRecord record;
    // Entry 1 has 5 of 5, entry 2 is one short, and entry 3 is past its count but already
    // received. If the second record of id 1 won, its 0 would make entry 1 unclaimable.
    record.pieces = {{1, 5}, {2, 4}, {3, 9}, {1, 0}};  // a later record of an id counts for nothing
    record.received = {3};
    setRecord(575, record);
    MazaiShengxingJiangliLayer* tab = open<MazaiShengxingJiangliLayer>(false);
    ASSERT_NE(tab, nullptr);
    // The received list doubles as the sign that the record has arrived, so the record must hold
    // at least one received id or this wait runs out.
    ASSERT_TRUE(pump([&] { return !tab->getReceivedIds().empty(); }, 30000));
    EXPECT_EQ(tab->getAvailableIds(), std::vector<int>{1});
    EXPECT_EQ(rowOf(tab, 1)->getRecvState(), ActiveRewardCell::Claimable);
    EXPECT_EQ(rowOf(tab, 2)->getRecvState(), ActiveRewardCell::NotEarned);
    EXPECT_EQ(rowOf(tab, 3)->getRecvState(), ActiveRewardCell::Claimed);
    EXPECT_EQ(rowOf(tab, 4)->getRecvState(), ActiveRewardCell::NotEarned);  // no progress record
    EXPECT_EQ(title(rowOf(tab, 1)), "紫色 x5");
    EXPECT_EQ(title(rowOf(tab, 3)), "橙色 x5");
    EXPECT_EQ(title(rowOf(tab, 4)), "白色 x5");
}

TEST(StarUpQuality, NamesTextsByQuality) {
    // Qualities 4 and 5 share text 512, and 6, the first one past the range, gives 0.
    const int expected[] = {508, 509, 510, 511, 512, 512, 0};
    for (unsigned q = 0; q < 7; ++q) EXPECT_EQ(fightNS::g_getColorByQuality(q), expected[q]) << q;
}

TEST_F(StarUpTab, GoNamesWhatOpensFunctionSixWhileItIsClosed) {
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    // Level 3 is below the 30 the function row asks for, and that 30 is the number the notice
    // shows.
    me()->setAttr(fightNS::ATTR_LEVEL, 3);
    functionRow(6, 30, 0, "");
    storeSettings(574, Kind::Progress, {{1, "%s x%d", 3, 5, 0, {}, {}}});
    MazaiShengxingJiangliLayer* tab = open<MazaiShengxingJiangliLayer>(false);
    ASSERT_NE(tab, nullptr);
    tapNode(tab->node("goBtn"));
    EXPECT_EQ(notice(), "30级完成开启");
}

TEST_F(StarUpTab, GoOpensTheFormationOnTheWindowOnceOpen) {
    me()->setAttr(fightNS::ATTR_LEVEL, 30);
    functionRow(6, 1, 0, "");
    storeSettings(574, Kind::Progress, {{1, "%s x%d", 3, 5, 0, {}, {}}});
    openWindow();
    MazaiShengxingJiangliLayer* tab = open<MazaiShengxingJiangliLayer>(false);
    ASSERT_NE(tab, nullptr);
    // The formation is looked for on the view of mediator 100, so the window has to be open before
    // the tap.
    auto* window = dynamic_cast<fightNS::ActivityAnnouncementContainerMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(100, false));
    ASSERT_TRUE(window != nullptr && window->getView() != nullptr);
    tapNode(tab->node("goBtn"));
    bool shown = false;
    // Only direct children are searched: a formation added under the tab instead of the window's
    // view would not be found.
    for (cocos2d::Node* child : window->getView()->getChildren())
        shown = shown || dynamic_cast<fightNS::MercenaryListEx*>(child) != nullptr;
    EXPECT_TRUE(shown);

    // Counted just before the message, so requests already recorded while the tab opened cannot
    // pass for the refresh.
    const size_t before = sent(575);
    TMessage::getInstance()->sendMsg(1223);
    EXPECT_TRUE(pump([&] { return sent(575) > before; }, 30000));
}
