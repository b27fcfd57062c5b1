// The carnival's rank rewards: one row per bracket laid out from the top, the bracket text,
// its prizes, the bounds of rows, prizes and text, and a prize's tips.
#include "CarnivalConfigAnswer.pb.h"
#include "RewardTabFixture.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "modules/active/ui/ZhuanzhuanRankRewardUILayer.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"

using fightNS::ZhuanzhuanRankRewardUILayer;

namespace {
// Prizes are given by item id alone; storeBrackets derives each prize's amount from its place in
// items.
struct Bracket {
    uint32_t start, end;
    std::vector<uint32_t> items;
};
}  // namespace

class CarnivalRankRewards : public RewardTabTest {
protected:
    // Mediator 74, the one tipsLayer() looks up, is released before the base class tears down, so
    // tips left open by one test are not found by the next.
    void TearDown() override {
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(74);
        RewardTabTest::TearDown();
    }
    // Sends the brackets as message 766 with result 0. Amounts restart at 1 in each bracket, so
    // items {70001, 10002} arrive as one and two pieces and their labels can be told apart as x1
    // and x2.
    static void storeBrackets(const std::vector<Bracket>& brackets) {
        CarnivalConfigAnswer c;
        c.set_result(0), c.set_activityid(4401);
        for (const Bracket& b : brackets) {
            auto* r = c.add_rankrewardlist();
            r->set_startrank(b.start), r->set_endrank(b.end);
            uint32_t n = 1;
            for (uint32_t id : b.items) {
                auto* item = r->add_itemlist();
                item->set_itemid(id), item->set_itemnum(n++);
            }
        }
        ServerTool::getInstance()->sendMsg(766, &c);
    }
    // Runs 30 frames before returning, so the tests look at a pop-up that has already been running
    // in the scene. The scene holds the layer; a failed create() gives null, which callers must
    // assert on first.
    ZhuanzhuanRankRewardUILayer* openRewards() {
        ZhuanzhuanRankRewardUILayer* layer = ZhuanzhuanRankRewardUILayer::create();
        if (layer != nullptr) scene_->addChild(layer);
        frames(30);
        return layer;
    }
    static cocos2d::extension::ScrollView* scroll(ZhuanzhuanRankRewardUILayer* layer) {
        return dynamic_cast<cocos2d::extension::ScrollView*>(layer->node("scroll"));
    }
    static std::string text(fightNS::ZhuanzhuanRankRewardNode* row, const std::string& name) {
        auto* l = dynamic_cast<cocos2d::Label*>(row->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    static fightNS::TipNullLayerMediator* tipsLayer() {
        return dynamic_cast<fightNS::TipNullLayerMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(74, false));
    }
};

// Content size, offset and row places by the number of brackets.
TEST_F(CarnivalRankRewards, RowsStackFromTheTop) {
    struct Case {
        int brackets;
        float height, offset;
        std::vector<float> ys;
    };
    // The expected height is 150 per row but at least 470, and the offset is 470 minus that
    // height. Five rows give 750 and -280. The first row's centre is 75 below the top, 750 - 75 =
    // 675, and each next one is 150 lower.
    const Case cases[] = {
        {0, 470, 0, {}},
        {3, 470, 0, {395, 245, 95}},
        {5, 750, -280, {675, 525, 375, 225, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brackets);
        std::vector<Bracket> brackets;
        for (int i = 0; i < c.brackets; ++i) brackets.push_back({static_cast<uint32_t>(i + 1), static_cast<uint32_t>(i + 1), {70001}});
        storeBrackets(brackets);
        ZhuanzhuanRankRewardUILayer* layer = openRewards();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(scroll(layer)->getContentSize(), cocos2d::Size(470, c.height));
        EXPECT_EQ(scroll(layer)->getContentOffset(), cocos2d::Vec2(0, c.offset));
        for (size_t i = 0; i < c.ys.size(); ++i) {
            ASSERT_NE(layer->row(static_cast<int>(i)), nullptr);
            EXPECT_EQ(layer->row(static_cast<int>(i))->getPosition(), cocos2d::Vec2(235, c.ys[i])) << i;
        }
        // The index just past the last row must give null; with no brackets this checks row 0.
        EXPECT_EQ(layer->row(static_cast<int>(c.ys.size())), nullptr);
        // Each bracket here has a single prize, so the number of icons equals the number of rows.
        EXPECT_EQ(fightNS::zzRewardVec.size(), c.ys.size());
        layer->removeFromParent();
    }
}

TEST_F(CarnivalRankRewards, ABracketShowsItsPlacesAndPrizes) {
    storeBrackets({{1, 1, {70001, 10002}}, {4, 10, {70003}}});
    ZhuanzhuanRankRewardUILayer* layer = openRewards();
    ASSERT_NE(layer, nullptr);
    fightNS::ZhuanzhuanRankRewardNode* first = layer->row(0);
    ASSERT_NE(first, nullptr);
    // Equal start and end ranks show a single place, differing ones a range.
    EXPECT_EQ(text(first, "label"), "第1名");
    EXPECT_EQ(text(layer->row(1), "label"), "第4-10名");
    EXPECT_EQ(first->node("Icon1")->getTag(), 70001);
    EXPECT_EQ(first->node("Icon2")->getTag(), 10002);
    EXPECT_TRUE(first->node("Icon2")->isVisible());
    EXPECT_FALSE(first->node("Icon3")->isVisible());
    EXPECT_EQ(text(first, "Num1"), "x1");
    EXPECT_EQ(text(first, "Num2"), "x2");
    EXPECT_TRUE(first->node("frame1")->isVisible());
    EXPECT_EQ(first->node("frame1")->getChildrenCount(), 1u);
    // zzRewardVec is one flat list over all rows: two icons from the first bracket plus one from
    // the second, so index 2 is the second row's first prize.
    ASSERT_EQ(fightNS::zzRewardVec.size(), 3u);
    EXPECT_EQ(fightNS::zzRewardVec[0]->getTag(), 70001);
    EXPECT_EQ(fightNS::zzRewardVec[2]->getTag(), 70003);
}

// Twenty rows at most, four prizes a row at most, and a long text cut on a character's end.
TEST_F(CarnivalRankRewards, BracketsPrizesAndTextsPastTheirBoundsAreCut) {
    std::vector<Bracket> brackets;
    for (uint32_t i = 1; i <= 25; ++i) brackets.push_back({i, i, {70001}});
    brackets[0].items = {70001, 70002, 70003, 70004, 70005, 70006};
    storeBrackets(brackets);
    // One ASCII letter and 30 three-byte characters: the cut keeps 1 + 20 x 3 bytes.
    std::string longText = "A";
    for (int i = 0; i < 30; ++i) longText += "名";
    // The placeholder lies past the cut, so the expected label is a plain prefix with no rank
    // filled in.
    longText += "%d";
    // Text 616 serves brackets of a single place, which is why row 0 shows the long text. longText
    // must not change after this call, since the pointer from c_str() could then dangle.
    useTexts({{616, longText.c_str()}, {273, "第%d-%d名"}});
    ZhuanzhuanRankRewardUILayer* layer = openRewards();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(scroll(layer)->getContentSize().height, 20 * 150);
    EXPECT_NE(layer->row(19), nullptr);
    EXPECT_EQ(layer->row(20), nullptr);
    EXPECT_EQ(scroll(layer)->getContainer()->getChildrenCount(), 20u);
    // The first row keeps four of its six prizes and the other 19 rows have one each, 23 icons in
    // all.
    EXPECT_EQ(fightNS::zzRewardVec.size(), 4u + 19u);
    EXPECT_EQ(text(layer->row(0), "Num4"), "x4");
    EXPECT_EQ(text(layer->row(0), "label"), longText.substr(0, 61));
}

// A prize's tips open on a touch, and again in a pop-up opened after the first closed.
TEST_F(CarnivalRankRewards, APrizeTouchOpensItsTipsEachTime) {
    storeBrackets({{1, 1, {70001, 10002}}});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ZhuanzhuanRankRewardUILayer* layer = openRewards();
        ASSERT_NE(layer, nullptr);
        const cocos2d::Vec2 at = centreOf(layer->row(0)->node("Icon2"));
        tap(at.x, at.y);
        ASSERT_NE(layer->lastTips(), nullptr);
        ASSERT_NE(tipsLayer(), nullptr);
        EXPECT_EQ(tipsLayer()->getTips(), layer->lastTips());
        // The panel stands on this pop-up, beside the touched icon.
        bool onThisPopup = false;
        // Walks up the parents from the panel's uiNode; meeting the layer on the way proves the
        // panel hangs below this pop-up.
        for (cocos2d::Node* n = layer->lastTips()->uiNode; n != nullptr; n = n->getParent()) onThisPopup = onThisPopup || n == layer;
        EXPECT_TRUE(onThisPopup);
        // A touch elsewhere closes the tips; then the close button ends the pop-up.
        tap(100, 100);
        frames(30);
        EXPECT_EQ(tipsLayer(), nullptr);
        const cocos2d::Vec2 close = centreOf(layer->node("close"));
        tap(close.x, close.y);
        frames(30);
        // The closed layer may already be destroyed, so the scene's children are searched by type
        // and the old pointer is not used.
        for (cocos2d::Node* child : scene_->getChildren()) EXPECT_EQ(dynamic_cast<ZhuanzhuanRankRewardUILayer*>(child), nullptr);
        // The list is shared between pop-ups, so it must be empty before the next round opens one.
        EXPECT_TRUE(fightNS::zzRewardVec.empty());
    }
}
