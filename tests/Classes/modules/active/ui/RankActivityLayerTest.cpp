// The rank activity's rewards: titles by rank range, rows without a claim, nothing sent.
#include "RankSetAnswer.pb.h"
#include "RewardTabFixture.h"
#include "modules/active/ui/RankActivityLayer.h"

using fightNS::ActiveRewardCell;
using fightNS::RankActivityLayer;

// Stores three rank entries, opens the tab for activity kind 19 and checks its rows, its
// description and that no reward request leaves the client. The settings go in before the tab is
// created, and the kind is set once the tab is on the scene.
TEST_F(RewardTabTest, RankRowsAreTitledByTheirRangeAndCarryNoClaim) {
    RankSetAnswer stored;
    dated(stored, "rank rules");
    stored.set_type(2);  // the rank settings of activity kind 19
    const struct {
        uint32_t first, last;
        const char* title;
    } rows[] = {{1, 1, "第1名"}, {5, 3, "第5名"}, {4, 10, "第4-10名"}};
    uint32_t id = 1;
    for (const auto& r : rows) {
        RankSetEntry* e = stored.add_data();
        e->set_id(id++), e->set_paimingst(r.first), e->set_paiminged(r.last), e->set_dropid(0);
        e->add_itemid(70010), e->add_itemnum(r.first);
        // This second item has no matching count. The row must leave it out, so each row is
        // expected to show only item 70010, with its first rank as the amount.
        e->add_itemid(89999);
    }
    ServerTool::getInstance()->sendMsg(710, &stored);
    // Taken after the settings are stored, so the final loop looks only at what arrives from here
    // on.
    const size_t before = server_.received().size();
    RankActivityLayer* tab = RankActivityLayer::create(true);
    ASSERT_NE(tab, nullptr);
    scene_->addChild(tab);
    tab->setActivityType(19);
    frame();
    for (ssize_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].title);
        ActiveRewardCell* row = tab->shownRow(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(title(row), rows[i].title);
        EXPECT_EQ(row->getRecvState(), ActiveRewardCell::NoClaim);
        EXPECT_FALSE(row->node("btn")->isVisible());
        EXPECT_EQ(row->getItems(), (std::vector<ActiveRewardCell::ItemInfo>{{70010, static_cast<int>(rows[i].first)}}));
    }
    auto* desc = dynamic_cast<cocos2d::Label*>(tab->node("Neirong2"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getString(), "rank rules");
    flushed();
    const std::vector<LocalGameServer::Received> all = server_.received();
    // Ids from 400 to 800 must not turn up; messages outside that range may still pass during the
    // test.
    for (size_t i = before; i < all.size(); ++i)
        EXPECT_TRUE(all[i].id < 400 || all[i].id > 800) << "sent " << all[i].id;
}
