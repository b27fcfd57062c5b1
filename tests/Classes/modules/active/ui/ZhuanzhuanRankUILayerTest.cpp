// The carnival's rank list over the local game server: the ask on entering, the rows laid out
// from the top, ranks past thirty kept out of sight, the own row green and pinned, and the
// rank rewards opened from its button.
#include "CarnivalDiamondRankAnswer.pb.h"
#include "RewardTabFixture.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "modules/active/ui/ZhuanzhuanLayer1.h"
#include "modules/active/ui/ZhuanzhuanRankRewardUILayer.h"
#include "modules/active/ui/ZhuanzhuanRankUILayer.h"

using fightNS::ZhuanzhuanRankNode;
using fightNS::ZhuanzhuanRankUILayer;

namespace {
// setRanks numbers its players 880000 + rank, so this id makes the signed-in player the holder of
// rank 4 whenever that rank is among the records.
constexpr uint64_t kOwnId = 880004;
const cocos2d::Color3B kGreen(0, 233, 0);
}  // namespace

// Each test fills the local server first, then opens the list with openList and reads the rows
// through the static helpers below. To refresh an open list, a test changes the server's records,
// starts a new Heard and calls onEnter again.
class CarnivalRankList : public RewardTabTest {
protected:
    void SetUp() override {
        RewardTabTest::SetUp();
        // A fatal assertion inside the base SetUp leaves just that function, so without this check
        // the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The player object outlives a single test, so its id is kept here and put back in
        // TearDown.
        savedId_ = me()->getId();
        me()->setId(kOwnId);
    }
    void TearDown() override {
        me()->setId(savedId_);
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(74);
        RewardTabTest::TearDown();
    }
    uint64_t savedId_ = 0;
    // Records of these ranks; player ids 880000 + rank.
    void setRanks(const std::vector<uint32_t>& ranks, uint32_t result = 0) {
        // The changes are made on a copy that goes back through setWorld, so the other settings of
        // the server's world stay as they were.
        ActivityWorld w = server_.activities().world();
        w.carnivalRankResult = result;
        w.carnivalRanks.clear();
        // Records keep the order of the argument and are not sorted by rank, which lets a test put
        // rank 31 between 1 and 3.
        for (uint32_t r : ranks) {
            ActivityWorld::CarnivalRank c;
            // Every field follows from the rank, so a test can work out the expected text. Rank 4
            // gives id 880004, name "P4", server "S1", level 24, job 1, 8 hits and 9996 diamonds.
            c.rank = r, c.playerId = 880000 + r, c.name = "P" + std::to_string(r), c.server = "S" + std::to_string(r % 3);
            c.level = 20 + r, c.job = 1 + r % 4, c.hits = r * 2, c.diamonds = 10000 - r;
            w.carnivalRanks.push_back(c);
        }
        server_.activities().setWorld(w);
    }
    // The list once its first answer has come.
    ZhuanzhuanRankUILayer* openList() {
        // The listener and the count of earlier asks must both be taken before the layer exists;
        // otherwise a quick answer or the ask itself could be missed.
        Heard answer(770);
        const size_t asked = sent(769);
        ZhuanzhuanRankUILayer* layer = ZhuanzhuanRankUILayer::create();
        if (layer == nullptr) return nullptr;
        scene_->addChild(layer);
        // EXPECT is used because gtest's ASSERT macros need a void function, and this one returns
        // the layer.
        EXPECT_TRUE(pump([&] { return answer.count > 0; }, 30000));
        // Creating the layer and adding it to the scene must send one ask, no more and no less.
        EXPECT_EQ(sent(769), asked + 1);
        return layer;
    }
    static cocos2d::extension::ScrollView* scroll(ZhuanzhuanRankUILayer* layer) {
        return dynamic_cast<cocos2d::extension::ScrollView*>(layer->node("scroll"));
    }
    static std::string text(ZhuanzhuanRankNode* row, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(row->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    // A missing node also counts as not green, so a false result alone does not prove that the
    // label exists.
    static bool green(ZhuanzhuanRankNode* row, const char* name) {
        cocos2d::Node* n = row->node(name);
        return n != nullptr && n->getColor() == kGreen;
    }
    static bool shown(ZhuanzhuanRankNode* row, const char* name) {
        cocos2d::Node* n = row->node(name);
        return n != nullptr && n->isVisible();
    }
    // Null comes back unless "myNode" holds exactly one child, so a row pinned twice fails the
    // caller's check just as a missing one does.
    static ZhuanzhuanRankNode* pinned(ZhuanzhuanRankUILayer* layer) {
        cocos2d::Node* my = layer->node("myNode");
        return my != nullptr && my->getChildrenCount() == 1 ? dynamic_cast<ZhuanzhuanRankNode*>(my->getChildren().front()) : nullptr;
    }
};

TEST_F(CarnivalRankList, TenRecordsFillTheListFromTheTop) {
    setRanks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ZhuanzhuanRankUILayer* layer = openList();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->ranks().size(), 10u);
    EXPECT_EQ(scroll(layer)->getContentSize().width, 860);
    EXPECT_EQ(scroll(layer)->getContentSize().height, 480);
    // The view is 310 high and the ten rows take 480. The offset 310 - 480 = -170 moves the
    // content down so that its top edge, with rank 1, is in view.
    EXPECT_EQ(scroll(layer)->getContentOffset(), cocos2d::Vec2(0, -170));
    // Positions count up from the bottom of the content: row i stands at 480 - 48 * (i + 1), so
    // row 0 is at 432 and row 9 at 0.
    const float ys[] = {432, 384, 336, 288, 240, 192, 144, 96, 48, 0};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ZhuanzhuanRankNode* row = layer->row(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getParent(), scroll(layer)->getContainer());
        EXPECT_EQ(row->getPosition(), cocos2d::Vec2(0, ys[i]));
        EXPECT_TRUE(row->isVisible());
        const int rank = i + 1;
        EXPECT_EQ(shown(row, "Di"), rank % 2 == 0);
        // The first three ranks show a badge and hide the number; from rank 4 on it is the other
        // way round.
        EXPECT_EQ(shown(row, "rank"), rank <= 3);
        EXPECT_EQ(shown(row, "rank_label"), rank > 3);
        if (rank > 3) {
            EXPECT_EQ(text(row, "rank_label"), std::to_string(rank));
        }
        EXPECT_EQ(text(row, "Guildname1"), "P" + std::to_string(rank));
        EXPECT_EQ(text(row, "guild_vip_num1"), "Lv." + std::to_string(20 + rank));
        EXPECT_EQ(text(row, "guild_fighting1"), std::to_string(10000 - rank));
        EXPECT_EQ(text(row, "Qufu"), "S" + std::to_string(rank % 3));
        EXPECT_EQ(text(row, "guild_grade1"), std::to_string(2 * rank));
    }
    // The badges of the first three places.
    const char* badges[] = {"RankOne.png", "RankiTwo.png", "RankThree.png"};
    for (int i = 0; i < 3; ++i) {
        auto* badge = dynamic_cast<cocos2d::Sprite*>(layer->row(i)->node("rank"));
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(sameFrame(badge->getSpriteFrame(), cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(badges[i])))
            << i;
    }
}

// The player's own row (rank 4) is green but for its level, and stands again in "myNode".
TEST_F(CarnivalRankList, TheOwnRowIsGreenAndPinned) {
    setRanks({1, 2, 3, 4, 5});
    ZhuanzhuanRankUILayer* layer = openList();
    ASSERT_NE(layer, nullptr);
    ZhuanzhuanRankNode* own = layer->row(3);
    ASSERT_NE(own, nullptr);
    // The row in the list and its pinned copy go through the same checks, so the two cannot drift
    // apart.
    for (ZhuanzhuanRankNode* row : {own, pinned(layer)}) {
        ASSERT_NE(row, nullptr);
        for (const char* name : {"Guildname1", "Qufu", "guild_fighting1", "guild_grade1", "rank_label"}) EXPECT_TRUE(green(row, name)) << name;
        EXPECT_FALSE(green(row, "guild_vip_num1"));
        EXPECT_EQ(text(row, "Guildname1"), "P4");
        EXPECT_EQ(row->playerId(), kOwnId);
    }
    EXPECT_FALSE(green(layer->row(4), "Guildname1"));

    // A later answer without the player: the reused row loses its green, "myNode" empties.
    setRanks({1, 2, 3, 5, 6});
    Heard again(770);
    // Calling onEnter directly makes the same layer ask again, so its existing rows are filled a
    // second time instead of being built anew.
    layer->onEnter();
    ASSERT_TRUE(pump([&] { return again.count > 0; }, 30000));
    // Index 3 is still the same object but now carries rank 5, so any green left over from rank 4
    // would show here.
    EXPECT_EQ(layer->row(3), own);
    EXPECT_EQ(text(own, "Guildname1"), "P5");
    EXPECT_FALSE(green(own, "Guildname1"));
    EXPECT_EQ(layer->node("myNode")->getChildrenCount(), 0u);
    EXPECT_EQ(own->getParent(), scroll(layer)->getContainer());
    // Five children for five records: the refresh neither added a second set of rows nor left the
    // pinned copy in the container.
    EXPECT_EQ(scroll(layer)->getContainer()->getChildrenCount(), 5u);
}

TEST_F(CarnivalRankList, AnEmptyListKeepsTheViewsHeight) {
    setRanks({});
    ZhuanzhuanRankUILayer* layer = openList();
    ASSERT_NE(layer, nullptr);
    // No rows would give a height of 0, but the content never gets lower than the view's 310.
    EXPECT_EQ(scroll(layer)->getContentSize().height, 310);
    EXPECT_EQ(scroll(layer)->getContentOffset(), cocos2d::Vec2(0, 0));
    EXPECT_EQ(layer->node("myNode")->getChildrenCount(), 0u);
    EXPECT_EQ(layer->row(0), nullptr);
}

// Rank 31 takes its place unseen; records past the 31 row slots are not kept.
TEST_F(CarnivalRankList, RanksPastThirtyStayOutOfSight) {
    setRanks({1, 31, 3});
    ZhuanzhuanRankUILayer* layer = openList();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->row(0)->isVisible());
    EXPECT_FALSE(layer->row(1)->isVisible());
    // The hidden row at index 1 still takes its 48, so the third record stands at 310 - 144 = 166
    // and does not move up.
    EXPECT_EQ(layer->row(2)->getPosition(), cocos2d::Vec2(0, 310 - 3 * 48));

    std::vector<uint32_t> many;
    for (uint32_t r = 1; r <= 40; ++r) many.push_back(r);
    setRanks(many);
    Heard again(770);
    layer->onEnter();
    ASSERT_TRUE(pump([&] { return again.count > 0; }, 30000));
    ASSERT_EQ(layer->ranks().size(), 31u);
    EXPECT_EQ(layer->ranks().back().rank, 31u);
    // The height counts the hidden 31st row too: 31 * 48 = 1488, not 1440.
    EXPECT_EQ(scroll(layer)->getContentSize().height, 31 * 48);
    EXPECT_FALSE(layer->row(30)->isVisible());
    EXPECT_TRUE(layer->row(29)->isVisible());
}

TEST_F(CarnivalRankList, AFailedAnswerChangesNothing) {
    setRanks({1, 2});
    ZhuanzhuanRankUILayer* layer = openList();
    ASSERT_NE(layer, nullptr);
    // The failed answer carries four records on purpose: if the layer ignored the result code, the
    // list would grow from two to four.
    setRanks({1, 2, 3, 4}, 9);
    Heard again(770);
    layer->onEnter();
    ASSERT_TRUE(pump([&] { return again.count > 0; }, 30000));
    EXPECT_EQ(layer->ranks().size(), 2u);
    EXPECT_EQ(scroll(layer)->getContentSize().height, 310);
}

// From the carnival's rank button to the list, and from its reward button to the rewards.
TEST_F(CarnivalRankList, ButtonsOpenTheListAndItsRewards) {
    setRanks({1});
    CarnivalConfigAnswer c;
    c.set_result(0), c.set_activityid(4401);
    // The configuration has to arrive before the carnival screen is created and its buttons are
    // used.
    ServerTool::getInstance()->sendMsg(766, &c);
    auto* carnival = fightNS::ZhuanzhuanLayer1::create();
    ASSERT_NE(carnival, nullptr);
    scene_->addChild(carnival);
    flushed();
    // Listening starts before the tap, because the tap is what leads to the ask.
    Heard answer(770);
    tap(860, 460);
    ASSERT_TRUE(pump([&] { return answer.count > 0; }, 30000));
    ZhuanzhuanRankUILayer* list = nullptr;
    for (cocos2d::Node* child : carnival->getChildren())
        if (auto* l = dynamic_cast<ZhuanzhuanRankUILayer*>(child)) list = l;
    ASSERT_NE(list, nullptr);
    // The list gets some frames to settle before the centre of its button is measured for the tap.
    frames(30);
    const cocos2d::Vec2 at = centreOf(list->node("reward"));
    tap(at.x, at.y);
    bool opened = false;
    for (cocos2d::Node* child : list->getChildren()) opened = opened || dynamic_cast<fightNS::ZhuanzhuanRankRewardUILayer*>(child);
    EXPECT_TRUE(opened);

    // The handler is called directly, without a sender; after some frames the list must no longer
    // be a child of the carnival screen.
    list->onReturnClick(nullptr);
    frames(30);
    for (cocos2d::Node* child : carnival->getChildren()) EXPECT_EQ(dynamic_cast<ZhuanzhuanRankUILayer*>(child), nullptr);
}
