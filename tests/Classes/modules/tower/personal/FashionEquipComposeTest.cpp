// The fashion piece panel (town 214): the piece's name by level, its costs and attributes now and
// next, the upgrade and compose answers, and the skin bag's list as the only bag that redraws it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "CommonAnswer.pb.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "engine/Label.h"
#include "game/BagItems.h"
#include "modules/tower/ui/personal/fashionDress/FashionEquipComposeMVC.h"

namespace {

using fightNS::FashionEquipComposeMediator;

// Opens the piece panel over a small table of one piece and checks what its labels say after
// opening and after server answers. The fixture fills the tables and empties the skin bag, open()
// creates the panel and gives it a piece, and the tests then hand in answers through ServerTool
// and read the nodes back as text. Requests sent by the panel are counted by message number. The
// bag outlives a single test, so it is cleared both before and after.
constexpr int kPiece = 59001, kMaterial = 3000001;

// The cap: levels 0 to 2, the last without a next level; its level-l row asks 10 l of the role,
// 100 (l + 1) gold and 2 + l of the material, and gives life 100 + 50 l and attack 10 + 5 l.
std::vector<tagFashionEquipUpgradeSet> capRows() {
    // All three rows carry the id kPiece and differ by equipLevel. Level 1, for example, asks role
    // level 10, 200 gold and 3 of the material, and gives 150 and 15.
    std::vector<tagFashionEquipUpgradeSet> rows;
    for (int l = 0; l <= 2; ++l) {
        tagFashionEquipUpgradeSet r = tableRow<tagFashionEquipUpgradeSet>(kPiece);
        std::strncpy(r.name, "Cap", sizeof r.name - 1);
        r.equipLevel = l;
        r.level = 10 * l;
        r.quality = 2;
        r.gold = 100 * (l + 1);
        r.materialId = kMaterial;
        r.materialCount = 2 + l;
        r.attrCount = 2;
        r.attrs[0] = {1, 100 + 50 * l};
        r.attrs[1] = {2, 10 + 5 * l};
        rows.push_back(r);
    }
    return rows;
}

tagTipAttribute caption(int id, const char* name) {
    tagTipAttribute r = tableRow<tagTipAttribute>(id);
    std::strncpy(r.name, name, sizeof r.name - 1);
    return r;
}

class FashionPiecePanel : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it is checked here
        // before the tables are touched.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // Several rows under one id need the multi-map kind of table.
        rows_.push_back(std::make_shared<TableRows<tagFashionEquipUpgradeSet, ResMultiMapTempete>>(
            t.m_FashionEquipUpgradeSet, capRows()));
        setRows(t.m_TipAttribute, {caption(1, "HP"), caption(2, "ATK")});
        setRows(t.m_Chinese, {textRow(124, "composed")});
        // The bag hangs on the GameServerData singleton; material left in it would change the held
        // count, expected as 0 in "0/2".
        bag()->ClearSkinItem();
    }
    void TearDown() override {
        bag()->ClearSkinItem();
        PopupServer::TearDown();
    }
    static fightNS::BagItems* bag() { return fightNS::GameServerData::getInstance()->getBagItems(); }
    // Sets the parent before the data. ASSERT_NE cannot be used in a function that returns a
    // value, so the caller asserts on the null result. on() and lines() use panel_ unchecked and
    // need a successful open first.
    FashionEquipComposeMediator* open(int level) {
        auto* p = dynamic_cast<FashionEquipComposeMediator*>(townScreens()->getMediator(214, true));
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return nullptr;
        p->registerTarget(parent_);
        p->setData({kPiece, level});
        panel_ = p;
        return p;
    }
    std::string on(const char* name) { return labelText(panel_->node(name)); }
    // The attribute lines, each as its labels' texts.
    std::string lines() {
        std::string out;
        for (cocos2d::Node* n : panel_->attrContainer()->getChildren()) out += labelText(n) + "|";
        return out;
    }
    // Delivers list answer 27 with one stack of the material. The bag type is a parameter so that
    // a test can send the same material in a bag the panel must ignore.
    static void skins(uint32_t bagType, uint32_t count) {
        ListBagAnswer a;
        a.set_result(0);
        a.set_bagtype(bagType);
        a.set_validitembagnum(10);
        BagItemProp* p = a.add_item();
        p->set_pos(0);
        p->set_id(kMaterial);
        p->set_num(count);
        ServerTool::getInstance()->sendMsg(27, &a);
    }
    static void answer(int id, uint32_t result) {
        CommonAnswer a;
        a.set_result(result);
        ServerTool::getInstance()->sendMsg(id, &a);
    }

    FashionEquipComposeMediator* panel_ = nullptr;
};

TEST_F(FashionPiecePanel, AFirstLevelPieceShowsItsCostsAndAttributesNowAndNext) {
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(on("name"), "Cap");
    EXPECT_EQ(on("lv"), "0");
    // Level 0 costs 100 x (0 + 1) gold; the next values below come from the level 1 row, 100 + 50
    // and 10 + 5.
    EXPECT_EQ(on("goldNum"), "100");
    EXPECT_EQ(on("num1"), "0/2");
    EXPECT_EQ(lines(), "HP|+100|+150|ATK|+10|+15|");
}

TEST_F(FashionPiecePanel, TheLastLevelIsNamedWithItsLevelAndHasNoNextValue) {
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(on("name"), "Cap+2");
    // This label is the role level asked, 10 x 2, not the piece's own level.
    EXPECT_EQ(on("lv"), "20");
    EXPECT_EQ(lines(), "HP|+200|ATK|+20|");
}

TEST_F(FashionPiecePanel, ALevelWithoutItsRowLeavesThePanelAsItWas) {
    ASSERT_NE(open(1), nullptr);
    // The table ends at level 2, so 7 finds no row; both the label and the stored piece must stay
    // at level 1.
    panel_->setData({kPiece, 7});
    EXPECT_EQ(on("name"), "Cap+1");
    EXPECT_EQ(panel_->shownPiece().pieceLevel, 1);
}

// A refusal may load the table store when it was never loaded: the refusals come last.
TEST_F(FashionPiecePanel, AnUpgradeAnswerShowsTheNextLevelAndARefusalNothing) {
    ASSERT_NE(open(0), nullptr);
    // The answer carries a result and no level, so the panel itself has to step from 0 to 1. The
    // gold then becomes 100 x (1 + 1).
    answer(811, 0);
    EXPECT_EQ(on("name"), "Cap+1");
    EXPECT_EQ(on("goldNum"), "200");
    answer(811, 5);
    EXPECT_EQ(on("name"), "Cap+1");
    EXPECT_EQ(panel_->shownPiece().pieceLevel, 1);
}

TEST_F(FashionPiecePanel, AComposeAnswerAsksForTheSkinBagAndTellsIt) {
    ASSERT_NE(open(0), nullptr);
    // Counted after opening, so the request expected below is the one at index before, whatever
    // was sent earlier.
    const size_t before = sentCount(26);
    answer(815, 0);
    flushed();
    ASSERT_EQ(sentCount(26), before + 1);
    EXPECT_EQ(sentAt<ListBagRequest>(26, before).bagtype(), 14u);
    EXPECT_EQ(noticeText(), "composed");
    answer(815, 3);
    flushed();
    EXPECT_EQ(sentCount(26), before + 1);
}

TEST_F(FashionPiecePanel, OnlyTheSkinBagsListRedrawsTheCount) {
    ASSERT_NE(open(0), nullptr);
    skins(14, 3);
    EXPECT_EQ(on("num1"), "3/2");
    // A mark the redraw would overwrite.
    dynamic_cast<cocos2d::Label*>(panel_->node("num1"))->setString("mark");
    // Were this list taken for the skin bag, the mark would give way to a new count.
    skins(1, 5);
    EXPECT_EQ(on("num1"), "mark");
    // Shows that the panel still listens, so the mark survived because of the bag type alone.
    skins(14, 1);
    EXPECT_EQ(on("num1"), "1/2");
}

TEST_F(FashionPiecePanel, TheCloseButtonOnlySwallowsItsTouch) {
    ASSERT_NE(open(0), nullptr);
    cocos2d::Node* close = panel_->node("close");
    ASSERT_NE(close, nullptr);
    // A node's position is in its parent's space, so the parent converts it to the world point for
    // the tap.
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    tap(at.x, at.y);
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    EXPECT_NE(townScreens()->getMediator(214, false), nullptr);
}

}  // namespace
