// The carnival's prize preview over the sample layouts: the grid's order and places, the
// scroll content by prize count, its opening from the carnival screen, the tips and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarnivalConfigAnswer.pb.h"
#include "Classes/modules/common/PopupServerFixture.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/ZhuanzhuanLayer1.h"
#include "modules/active/ui/ZhuanzhuanRewardPreviewLayer.h"

namespace {

using fightNS::ZhuanzhuanRewardPreviewLayer;

// kBest lies inside the item range that SetUp installs, and it is the one item there with a higher
// grade than the rest.
constexpr int kHenchman = 101001, kPetItem = 105001, kBest = 70005;

// Starts from a table row made for the id and changes just the quality, the value the grid sorts
// by.
tagItemAttrSet item(int id, int quality) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.quality = quality;
    return r;
}

class CarnivalPreview : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        // Dropping the old instance and making a new one ensures that no configuration stored by
        // an earlier test is still held when this one starts.
        fightNS::ActivityHelper::destroyInstance();
        fightNS::ActivityHelper::getInstance();
        std::vector<tagItemAttrSet> items;
        // Thirty items of grade 1, except 70005 with grade 4. Equal grades let the tests see how
        // ties are ordered.
        for (int id = 70001; id <= 70030; ++id) items.push_back(item(id, id == kBest ? 4 : 1));
        setRows(fightNS::GameConfigData::getInstance()->m_ItemAttrSet, items);
        tagMachaiExSet h = tableRow<tagMachaiExSet>(kHenchman);
        h.quality = 2;
        setRows(fightNS::GameConfigData::getInstance()->m_MachaiExSet, {h});
    }
    void TearDown() override {
        // Layers go first, and a frame runs, while the activity helper still exists; the helper is
        // destroyed after that. The null check covers a SetUp that stopped before the scene was
        // made.
        if (scene_ != nullptr) scene_->removeAllChildren();
        frame();
        fightNS::ActivityHelper::destroyInstance();
        PopupServer::TearDown();
    }
    // The carnival configuration as the activity service keeps it, announcing `ids`.
    static void storeConfig(const std::vector<int>& ids) {
        CarnivalConfigAnswer c;
        c.set_result(0), c.set_activityid(4401);
        // Entries are appended in the order of `ids`, which matters because that order decides
        // ties between equal grades.
        for (int id : ids) {
            auto* s = c.add_itemshow();
            s->set_itemid(static_cast<uint32_t>(id)), s->set_isshow(1);
        }
        ServerTool::getInstance()->sendMsg(766, &c);
    }
    // Call storeConfig before this, so that the layer finds its prizes when it is created.
    ZhuanzhuanRewardPreviewLayer* open() {
        ZhuanzhuanRewardPreviewLayer* layer = ZhuanzhuanRewardPreviewLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        parent_->addChild(layer);
        frames(30);  // the opening scale is over
        return layer;
    }
    // Each icon carries its item id as its tag, so the tags read in sequence give the grid's
    // order.
    static std::vector<int> shownIds(ZhuanzhuanRewardPreviewLayer* layer) {
        std::vector<int> ids;
        for (cocos2d::Sprite* icon : layer->getIcons()) ids.push_back(icon->getTag());
        return ids;
    }
    // The icon sits two levels below the node that carries the grid position; that same node also
    // holds the cell under tag 100.
    static cocos2d::Node* holderOf(cocos2d::Sprite* icon) { return icon->getParent()->getParent(); }
    // A node's position is relative to its parent, so it is the parent that converts it to the
    // world point a tap needs.
    static cocos2d::Vec2 world(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
};

TEST_F(CarnivalPreview, ThirteenPrizesFillThreeRowsHighestGradeFirstWithoutNames) {
    // 70005 grade 4, the henchman grade 2, the rest grade 1 (the last announced first).
    std::vector<int> ids;
    for (int id = 70001; id <= 70012; ++id) ids.push_back(id);
    // The henchman goes in before 70004, so neither its place among the announced ids nor its id
    // explains why it comes second in the grid.
    ids.insert(ids.begin() + 3, kHenchman);
    storeConfig(ids);
    ZhuanzhuanRewardPreviewLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Grade decides first: 4, then 2, then the grade 1 items. Among those the order of
    // announcement is reversed, from 70012 down to 70001.
    EXPECT_EQ(shownIds(layer), (std::vector<int>{kBest, kHenchman, 70012, 70011, 70010, 70009, 70008, 70007, 70006, 70004,
                                                 70003, 70002, 70001}));
    cocos2d::extension::ScrollView* sc = layer->getScrollView();
    ASSERT_NE(sc, nullptr);
    // Three rows of 110 need 330, which is less than the minimum of 380, so the content keeps 380
    // and needs no offset.
    EXPECT_EQ(sc->getContentSize(), cocos2d::Size(690, 380));
    EXPECT_EQ(sc->getContentOffset(), cocos2d::Vec2(0, 0));
    const auto& icons = layer->getIcons();
    ASSERT_EQ(icons.size(), 13u);
    // Six cells to a row, 115 apart from x 60 to 635. Rows step down by 110 from 330, so index 6
    // starts the second row at 220 and index 12 the third at 110.
    const std::pair<size_t, cocos2d::Vec2> places[] = {
        {0, {60, 330}}, {5, {635, 330}}, {6, {60, 220}}, {12, {60, 110}}};
    for (const auto& [i, at] : places) EXPECT_EQ(holderOf(icons[i])->getPosition(), at) << "cell " << i + 1;
    for (cocos2d::Sprite* icon : icons) {
        auto* cell = dynamic_cast<GUINode*>(holderOf(icon)->getChildByTag(100));
        ASSERT_NE(cell, nullptr);
        // The label must exist and be empty; a missing label would be a different failure, so the
        // two are checked apart.
        auto* name = dynamic_cast<cocos2d::Label*>(cell->getRegisterNodeByName("name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "") << icon->getTag();
    }
    EXPECT_TRUE(shown(layer->node("zhuanzhuan_grey")));
    for (const char* hidden : {"mazaiMenu", "itemMenu", "mazai_grey", "material_grey", "diamond_grey"})
        EXPECT_FALSE(shown(layer->node(hidden))) << hidden;
    frames(2);
    if (render()) savePicture("carnival_preview");
}

// One prize count with the content height, the scroll offset and the place of the last cell
// expected for it. The offset is 380 - height, which brings the top row into view.
struct GridCase {
    const char* name;
    int prizes;
    float height, offset;
    cocos2d::Vec2 last;
};

class CarnivalPreviewGrid : public CarnivalPreview, public ::testing::WithParamInterface<GridCase> {};

TEST_P(CarnivalPreviewGrid, TheContentHoldsTheRowsAndShowsTheTop) {
    const GridCase& c = GetParam();
    std::vector<int> ids;
    // The largest case needs ids up to 70025, which is within the rows up to 70030 that SetUp
    // installs.
    for (int i = 0; i < c.prizes; ++i) ids.push_back(70001 + i);
    storeConfig(ids);
    ZhuanzhuanRewardPreviewLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getScrollView(), nullptr);
    EXPECT_EQ(layer->getScrollView()->getContentSize(), cocos2d::Size(690, c.height));
    EXPECT_EQ(layer->getScrollView()->getContentOffset(), cocos2d::Vec2(0, c.offset));
    ASSERT_EQ(layer->getIcons().size(), static_cast<size_t>(c.prizes));
    // With no prizes there is no last icon to read, and the case's `last` is left unused.
    if (c.prizes > 0) {
        EXPECT_EQ(holderOf(layer->getIcons().back())->getPosition(), c.last);
    }
}

// Six prizes still fit one row and the minimum height. Twenty-five need five rows, 5 * 110 = 550,
// so the offset is 380 - 550 = -170 and the 25th cell stands alone at 550 - 50 - 4 * 110 = 60.
INSTANTIATE_TEST_SUITE_P(Counts, CarnivalPreviewGrid,
                         ::testing::Values(GridCase{"none", 0, 380, 0, {}},
                                           GridCase{"oneRow", 6, 380, 0, {635, 330}},
                                           GridCase{"twentyFiveInFiveRows", 25, 550, -170, {60, 60}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarnivalPreview, AHenchmanOpensNoTipAPetItemItsTip) {
    storeConfig({kHenchman, kPetItem});
    ZhuanzhuanRewardPreviewLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(shownIds(layer), (std::vector<int>{kHenchman, kPetItem}));
    const cocos2d::Vec2 h = world(layer->getIcons()[0]);
    tap(h.x, h.y);
    // Passing false looks a screen up without creating it, so the check itself cannot bring one
    // into being.
    EXPECT_EQ(townScreens()->getMediator(91, false), nullptr) << "no henchman card";
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr);
    EXPECT_EQ(layer->lastTips(), nullptr);
    const cocos2d::Vec2 p = world(layer->getIcons()[1]);
    // The second tap is made in the same way and does open a tip, which shows that the first one
    // stayed quiet because of the prize and not because taps miss the icons.
    tap(p.x, p.y);
    EXPECT_NE(townScreens()->getMediator(74, false), nullptr);
    EXPECT_NE(layer->lastTips(), nullptr);
}

TEST_F(CarnivalPreview, TheCarnivalsButtonOpensItAndCloseEndsIt) {
    storeConfig({70001});
    fightNS::ZhuanzhuanLayer1* carnival = fightNS::ZhuanzhuanLayer1::create();
    ASSERT_NE(carnival, nullptr);
    scene_->addChild(carnival);
    GUILayer* view = nullptr;
    for (cocos2d::Node* child : carnival->getChildren())
        if (view == nullptr) view = dynamic_cast<GUILayer*>(child);
    ASSERT_NE(view, nullptr);
    // The press goes through the handler name registered in the layout, so the link from the
    // button to the preview is tested as well.
    press(view, "onDajiangClick");
    ZhuanzhuanRewardPreviewLayer* layer = nullptr;
    for (cocos2d::Node* child : carnival->getChildren())
        if (layer == nullptr) layer = dynamic_cast<ZhuanzhuanRewardPreviewLayer*>(child);
    ASSERT_NE(layer, nullptr);
    frames(30);
    EXPECT_EQ(shownIds(layer), std::vector<int>{70001});
    // A touch that starts off the close button and ends on it closes nothing.
    cocos2d::Node* close = layer->node("close");
    ASSERT_NE(close, nullptr);
    const cocos2d::Vec2 c = world(close);
    began(c.x + 200, c.y + 100);
    ended(c.x, c.y);
    frames(30);
    // The frames before this would have let a closing finish, so the layer still being a child
    // means that none was started.
    ASSERT_EQ(layer->getParent(), carnival);
    // The touch starts well away from the button's centre yet still counts as on it, as the growth
    // to 1.1 shows; the release then restores the scale and closes the layer.
    began(c.x + 129, c.y - 34);
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    ended(c.x, c.y);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    frames(30);
    for (cocos2d::Node* child : carnival->getChildren())
        EXPECT_EQ(dynamic_cast<ZhuanzhuanRewardPreviewLayer*>(child), nullptr) << "the preview is gone";
}

}  // namespace
