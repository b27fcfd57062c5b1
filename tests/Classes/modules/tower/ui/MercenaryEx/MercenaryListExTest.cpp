// The formation list from its layout in the sample data: slots locked, open and filled by the
// henchman manager's records, their red dots, the ties and the total, the dan tabs, the
// touches that open the chooser or the detail, the redraw messages and the close.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ListBagAnswer.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/MercenaryManagerEx.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/ui/MercenaryEx/FriendShipNode.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "support/HolderRows.h"
#include "HenchmanRows.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::MercenaryListEx;
using fightNS::MercenaryManagerEx;

// Opens the list over the henchman manager without a server: serve() builds a list answer and
// dispatches it locally as message 164, and the open list redraws from the manager's records.
// Tests then read the slots through helpNode, the labels by name and the child layers that touches
// open. Slots count from 0 on the screen but from 1 in the served records, running on across dans,
// so 6 is the first slot of dan 2. Manager and player level are shared by all tests, which is why
// SetUp and TearDown both reset them.
fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// The first three belong to dan 1 and kD to dan 2, which the tie across dans needs.
constexpr int kA = 101001, kB = 101002, kC = 101003, kD = 102001;

tagChinese textRow(int id, const char* text) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, text, sizeof(r.text) - 1);
    return r;
}
class MercenaryListExTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        m()->clear();
        // Level 30 is above the opening level of dan 1's slots, which is 1, and below the 40 of
        // dan 2.
        setLevel(30);
    }
    void TearDown() override {
        if (list_ != nullptr) list_->release();
        list_ = nullptr;
        m()->clear();
        setLevel(0);
        ScreenTest::TearDown();
    }
    MercenaryManagerEx* m() { return MercenaryManagerEx::getInstance(); }
    // Attribute 41 is the player level that the slots and the dan tabs are compared with.
    static void setLevel(int level) { fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(41, level); }

    // The list answer as the server would send it, dispatched at once.
    void serve(const std::vector<Served>& records) {
        MaChaiListAnswer a = henchmanList(records, 1);
        ServerTool::getInstance()->sendMsg(164, &a);
    }
    // The retain lets a test look at the list after its close has removed it from the scene.
    // TearDown gives it back, unless the test has done so and set list_ to null.
    MercenaryListEx* open() {
        list_ = MercenaryListEx::create();
        if (list_ == nullptr) return nullptr;
        list_->retain();
        list_->setPosition(cocos2d::Vec2(480, 320));
        scene_->addChild(list_);
        frames(12);  // the opening effect
        return list_;
    }
    static std::string text(const cocos2d::Label* label) { return label != nullptr ? label->getString() : "<none>"; }
    std::string labelText(const char* name) { return text(dynamic_cast<cocos2d::Label*>(list_->node(name))); }
    // Gives an empty string when there is no notice, when it lacks its label or when it is hidden,
    // so text from a hidden notice does not count.
    static std::string floatingText() {
        GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        auto* desc = notice != nullptr ? dynamic_cast<cocos2d::Label*>(notice->getRegisterNodeByName("desc")) : nullptr;
        return desc != nullptr && notice->isVisible() ? desc->getString() : "";
    }
    bool redShown(int slot) { return list_->helpNode(slot).red->isVisible(); }
    template <class T>
    std::vector<T*> childrenOf() {
        std::vector<T*> out;
        // Looks at direct children only, where the list puts the chooser and the detail.
        for (cocos2d::Node* child : list_->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
        return out;
    }
    // Slots are 170 apart, beginning at x 140: slot 2 is at 480 and slot 4 at 820.
    void tapSlot(int i) { tap(140.0f + 170.0f * static_cast<float>(i), 390.0f); }

    MercenaryListEx* list_ = nullptr;
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{
        store().m_MachaiExSet,
        {henchman(kA, 1, "Aka"), henchman(kB, 1, "Bel"), henchman(kC, 1, "Cor"), henchman(kD, 2, "Dun")}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        store().m_MachaiStarUpExSet, {star(0), star(1), star(2), star(3), star(4), star(5)}};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{store().m_MachaiExpExSet, expRows()};
    // Pair can be completed inside dan 1; Far needs kC from dan 1 and kD from dan 2.
    HolderRows<ResMapTempete<tagMachaiQingyiExSet>, tagMachaiQingyiExSet> ties_{
        store().m_MachaiQingyiExSet, {tie(1, "Pair", kA, kB), tie(2, "Far", kC, kD)}};
    // Opening levels are 1 for dan 1, 40 for dan 2 and 50 for dan 3. Members are initialised in
    // the order they are declared, so this must stay above slots_, which reads it.
    std::vector<tagMachaiYuanhuExSet> slotRows_ = [] {
        std::vector<tagMachaiYuanhuExSet> rows = slotRows(1, {1, 1, 1, 1, 1});
        for (const auto& r : slotRows(2, {40, 40, 40, 40, 40})) rows.push_back(r);
        for (const auto& r : slotRows(3, {50, 50, 50, 50, 50})) rows.push_back(r);
        return rows;
    }();
    // Held by pointer so that a test can drop these rows and put in its own before opening the
    // list.
    std::unique_ptr<HolderRows<ResMapTempete<tagMachaiYuanhuExSet>, tagMachaiYuanhuExSet>> slots_ =
        std::make_unique<HolderRows<ResMapTempete<tagMachaiYuanhuExSet>, tagMachaiYuanhuExSet>>(store().m_MachaiYuanhuExSet,
                                                                                              slotRows_);
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts_{
        store().m_Chinese, {textRow(626, "opens %d"), textRow(250, "locked %d"), textRow(546, "dan at %d")}};
    HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute> attrs_{store().m_TipAttribute, {attrName(1, "Life")}};
    // The weight 2 makes an attribute's share of the total differ from its plain value: a tie's
    // life of 100 counts as 200.
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> formula_{store().m_FormulaConstant,
                                                                                    {weights(2.0f)}};
};

}  // namespace

TEST_F(MercenaryListExTest, BelowEveryOpeningLevelFiveSlotsAreLockedWithTheirLevels) {
    // The old rows go first. Assignment alone would build the new holder before destroying the old
    // one, and the two would overlap on the same table.
    slots_.reset();
    slots_ = std::make_unique<HolderRows<ResMapTempete<tagMachaiYuanhuExSet>, tagMachaiYuanhuExSet>>(
        store().m_MachaiYuanhuExSet, slotRows(1, {35, 36, 37, 38, 39}));
    ASSERT_NE(open(), nullptr);
    for (int i = 0; i < 5; ++i) {
        const MercenaryListEx::HelpNode& h = list_->helpNode(i);
        EXPECT_TRUE(h.isLocked()) << i;
        EXPECT_TRUE(h.isEmpty()) << i;
        // Opening levels rise by one per slot, so a label on the wrong slot is noticed. All of
        // them are above the player's 30.
        EXPECT_EQ(text(h.lvOpen), "opens " + std::to_string(35 + i)) << i;
        EXPECT_FALSE(h.empty->isVisible()) << i;
    }
    tapSlot(2);
    EXPECT_EQ(floatingText(), "locked 37");
    EXPECT_TRUE(childrenOf<fightNS::MercenaryChooseEx>().empty());
}

TEST_F(MercenaryListExTest, RedDotsOnOpenEmptySlotsWhileOwnedKindsOutnumberThePlaced) {
    ASSERT_NE(open(), nullptr);
    // Kinds are counted, not henchmen: the two kA are one kind, so kA, kB and kC make three
    // against two placed, and the open slots 2 to 4 get their dots.
    serve({{kA, 1, 1, 1, 10}, {kA, 2, 0, 0, 10}, {kB, 3, 1, 2, 10}, {kC, 4, 0, 0, 10}});
    EXPECT_FALSE(list_->helpNode(0).isEmpty());
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(redShown(i)) << i;  // three kinds, two placed
    // With kC placed too, three kinds stand against three placed. The spare kA is still free, but
    // it adds no kind and the dots go out.
    serve({{kA, 1, 1, 1, 10}, {kA, 2, 0, 0, 10}, {kB, 3, 1, 2, 10}, {kC, 4, 1, 3, 10}});
    for (int i = 3; i < 5; ++i) EXPECT_FALSE(redShown(i)) << i;
}

TEST_F(MercenaryListExTest, TheTotalAddsTheCompletedTiesCapacityAndListsTheTie) {
    ASSERT_NE(open(), nullptr);
    serve({{kA, 1, 1, 1, 120}, {kB, 2, 1, 2, 230}});
    // 120 + 230, and the tie's life 100 at weight 2.
    EXPECT_EQ(list_->fightNum(), 550);
    EXPECT_EQ(labelText("Fight_num"), "550");
    EXPECT_EQ(list_->ties(), (std::vector<unsigned>{1}));
    ASSERT_NE(list_->tieTable(), nullptr);
    cocos2d::extension::TableViewCell* cell = list_->tieTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* row = cell->getChildren().empty() ? nullptr : dynamic_cast<fightNS::FriendShipNode*>(cell->getChildren().front());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentSize().height, 60.0f);
    auto* title = dynamic_cast<cocos2d::Label*>(row->view()->getRegisterNodeByName("label1"));
    EXPECT_EQ(text(title), "[Pair]:");
    std::vector<std::string> words;
    std::vector<cocos2d::Color3B> colours;
    // Collects the visible labels beside the title in child order, leaving out the title itself
    // and label9. Words and colours grow together, so one index fits both.
    for (cocos2d::Node* n : title->getParent()->getChildren()) {
        auto* l = dynamic_cast<cocos2d::Label*>(n);
        if (l == nullptr || !l->isVisible() || l == title || l == row->view()->getRegisterNodeByName("label9")) continue;
        words.push_back(l->getString());
        colours.push_back(l->getColor());
    }
    // Attribute, value, first member, separator and second member make five, and the indexes below
    // depend on that.
    ASSERT_GE(words.size(), 5u);
    EXPECT_EQ(words[0], "Life");
    EXPECT_EQ(words[1], "+100,");
    EXPECT_EQ(colours[0], cocos2d::Color3B(255, 255, 0));
    EXPECT_EQ(colours[1], cocos2d::Color3B(0, 255, 0));
    EXPECT_EQ(words[2], "Aka");  // the members, in yellow, the layout's separator between them
    EXPECT_EQ(words[4], "Bel");
    EXPECT_EQ(colours[2], cocos2d::Color3B(255, 255, 0));
    EXPECT_TRUE(row->view()->getRegisterNodeByName("bg")->isVisible());  // row 0 is even
}

TEST_F(MercenaryListExTest, ATieWithAMemberPlacedInAnotherDanDoesNotCount) {
    ASSERT_NE(open(), nullptr);
    // kD sits in slot 6, so it is placed, but in dan 2. Neither the tie nor kD's 90 may enter dan
    // 1's total, which stays at 70.
    serve({{kC, 1, 1, 1, 70}, {kD, 2, 1, 6, 90}});
    EXPECT_TRUE(list_->ties().empty());
    EXPECT_EQ(list_->fightNum(), 70);
}

TEST_F(MercenaryListExTest, AnEmptySlotOpensTheChooserAtItsGlobalSlotAndAFilledOneTheDetail) {
    ASSERT_NE(open(), nullptr);
    serve({{kA, 1, 1, 1, 10}, {kB, 2, 0, 0, 10}});
    tapSlot(3);
    const auto choosers = childrenOf<fightNS::MercenaryChooseEx>();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]->dan(), 1);
    // The chooser receives the slot counted from 0, as the touch does.
    EXPECT_EQ(choosers[0]->slotIdx(), 3);
    EXPECT_FALSE(choosers[0]->isChange());
    EXPECT_EQ(choosers[0]->target(), nullptr);
    choosers[0]->removeFromParent();  // it covers the list
    tapSlot(0);
    const auto details = childrenOf<fightNS::MercenaryDetailEx>();
    ASSERT_EQ(details.size(), 1u);
    ASSERT_NE(details[0]->mercenary(), nullptr);
    EXPECT_EQ(details[0]->mercenary()->id, kA);
}

TEST_F(MercenaryListExTest, ATouchThatEndsOnAnotherSlotOpensNothing) {
    ASSERT_NE(open(), nullptr);
    serve({});
    // Pressed on slot 0 and released on slot 2. Both are open and empty, so either would open the
    // chooser if start and end were not compared.
    began(140, 390);
    ended(480, 390);
    EXPECT_TRUE(childrenOf<fightNS::MercenaryChooseEx>().empty());
}

TEST_F(MercenaryListExTest, TheSecondDanIsRefusedBelowItsOpeningLevelAndTheThirdTabIsHidden) {
    ASSERT_NE(open(), nullptr);
    serve({{kA, 1, 1, 1, 10}});
    // The third tab is hidden by a scale of 0 and not by its visible flag, so the scale is what
    // must be checked.
    EXPECT_EQ(list_->node("listTab3")->getScale(), 0.0f);
    EXPECT_EQ(list_->node("mazai_grey3")->getScale(), 0.0f);
    tap(320, 560);  // the second tab
    EXPECT_EQ(floatingText(), "dan at 40");
    EXPECT_EQ(list_->dan(), 1);
    EXPECT_FALSE(list_->helpNode(0).isEmpty());  // nothing redrawn

    // 45 passes dan 2's level 40. The first slot then reads as empty, because kA is placed in dan
    // 1.
    setLevel(45);
    tap(320, 560);
    EXPECT_EQ(list_->dan(), 2);
    EXPECT_TRUE(list_->node("mazai_high2")->isVisible());
    EXPECT_FALSE(list_->node("mazai_high")->isVisible());
    EXPECT_TRUE(list_->helpNode(0).isEmpty());
}

TEST_F(MercenaryListExTest, LocalChangesRedrawOnTheScreensMessages) {
    ASSERT_NE(open(), nullptr);
    serve({{kA, 1, 0, 0, 40}});
    EXPECT_TRUE(list_->helpNode(2).isEmpty());
    MercenaryInfoEx* a = m()->getMercenaryInfoList(1)[0];
    // Changes the manager without sending a message, so the list must still show the slot as it
    // was.
    m()->addSupport(a, 2);
    EXPECT_TRUE(list_->helpNode(2).isEmpty());
    for (int message : {2007, 2005, 2006}) {
        // Writes straight into the manager's slot list: 2007 finds the henchman there and must
        // show it, while the other two find null and must show an empty slot.
        m()->getSupportList(1)[2] = message == 2007 ? a : nullptr;
        TMessage::getInstance()->sendMsg(message);
        EXPECT_EQ(list_->helpNode(2).isEmpty(), message != 2007) << message;
    }
    // The slot was emptied last, so kA's 40 no longer counts.
    EXPECT_EQ(labelText("Fight_num"), "0");
}

TEST_F(MercenaryListExTest, AFilledSlotShowsTheHenchman) {
    ASSERT_NE(open(), nullptr);
    // Slot 2 in the record is index 1 on the screen, and its star 2 lights stars[1] as the last
    // one.
    serve({{kB, 1, 1, 2, 321}});
    const MercenaryListEx::HelpNode& h = list_->helpNode(1);
    EXPECT_EQ(text(h.name), "Bel");
    EXPECT_EQ(text(h.lv), "Lv.1");
    EXPECT_EQ(h.name->getColor(), cocos2d::Color3B(0, 246, 255));  // quality 1
    EXPECT_EQ(text(h.fightNum), "321");
    EXPECT_EQ(text(h.at), "Life:");
    EXPECT_EQ(text(h.av), "110");  // 100 + 1 x 10 at star 2's multipliers of 1
    EXPECT_TRUE(h.stars[1]->isVisible());
    EXPECT_FALSE(h.stars[2]->isVisible());
    // The values above hold without a picture; the pixel checks run only where the test can draw.
    if (!drawing()) return;
    ASSERT_TRUE(render());
    EXPECT_TRUE(near(pixel(480, 390), 230, 220, 90));  // an empty slot's plus
    EXPECT_TRUE(near(pixel(310, 390), 70, 62, 96));    // the filled slot shows its frame, no plus
    savePicture("henchmen_list");
}

TEST_F(MercenaryListExTest, TheCloseRemovesTheListAndItLeavesTheStack) {
    ASSERT_NE(open(), nullptr);
    // Asserted and not just expected, because back() on an empty container is undefined.
    ASSERT_FALSE(MercenaryListEx::Instance.empty());
    EXPECT_EQ(MercenaryListEx::Instance.back(), list_);
    tap(895, 560);
    // Gives the closing effect time to end before the parent is checked.
    frames(20);
    EXPECT_EQ(list_->getParent(), nullptr);
    // Drops the last reference held by the test, and after it the list must be gone from Instance.
    // The null keeps TearDown from releasing it a second time.
    list_->release();
    list_ = nullptr;
    EXPECT_TRUE(MercenaryListEx::Instance.empty());
}
