// The attribute page (town 3) in the character panel: the attribute labels, the experience bar
// by level, what a show asks for and redraws, local 900, and the rename button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayerAttrByIdRequest.pb.h"
#include "comm/Network.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::PersonalInfoUIMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// The figure is the total experience at which the level begins, not what the level itself needs.
// The need is the difference to the next row: level 2 takes 300 - 100 = 200.
tagExpSet expRow(int level, int exp) {
    tagExpSet r = tableRow<tagExpSet>(level);
    r.exp = exp;
    return r;
}

class PersonalInfoUITest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the set-up would go on without what the base should have provided.
        if (HasFatalFailure()) return;
        // Levels 4 and 5 begin at the same total: a need of 0.
        exp_ = std::make_unique<HolderRows<ResMapTempete<tagExpSet>, tagExpSet>>(
            fightNS::GameConfigData::getInstance()->m_ExpSet,
            std::vector<tagExpSet>{expRow(2, 100), expRow(3, 300), expRow(4, 600), expRow(5, 600), expRow(6, 900)});
        // The player is shared by the whole process, so values left by an earlier test would show
        // on the page. Attribute 40 is the experience and 41 the level.
        for (int id : {1, 2, 3, 6, 7, 8, 9, 10, 24, 25, 40}) me()->setAttr(id, 0);
        me()->setAttr(41, 2);
        panel_ = dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(2, true));
        // The panel comes first because the page is hung into the panel's view, which has to exist
        // by then.
        panel_->registerTarget(scene_);
        page_ = dynamic_cast<PersonalInfoUIMediator*>(town()->getMediator(3, true));
        ASSERT_NE(page_, nullptr);
        page_->registerTarget(panel_->getView());
    }
    void TearDown() override {
        // The screens are released while the experience rows are still there, then the rows, then
        // the server and screen beneath.
        town()->releaseAll();
        exp_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    std::string text(const char* name) const {
        auto* label = dynamic_cast<cocos2d::Label*>(page_->node(name));
        return label ? label->getString() : "<none>";
    }
    float barWidth() const { return page_->node("expimg")->getContentSize().width; }

    std::unique_ptr<HolderRows<ResMapTempete<tagExpSet>, tagExpSet>> exp_;
    fightNS::PersonalEuipUIMediator* panel_ = nullptr;
    PersonalInfoUIMediator* page_ = nullptr;
};

TEST_F(PersonalInfoUITest, TheLayoutHangsInThePanelAndItsBarBackgroundLeavesThreeHundredPoints) {
    cocos2d::Node* right = panel_->node("m_RightNode");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(page_->getPage()->getParent(), right);
    EXPECT_TRUE(page_->isVisiable());
    // The layout's background is 323 wide: 300 points of bar after the 23 of its frame.
    EXPECT_FLOAT_EQ(page_->node("expimgbg")->getContentSize().width, 323);
}

// One shown figure: the attribute and value to set, the label to read and the text expected there.
// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct AttrCase {
    const char* name;
    int attr;
    double value;
    const char* node;
    const char* text;
};

class PersonalInfoAttrs : public PersonalInfoUITest, public ::testing::WithParamInterface<AttrCase> {};

TEST_P(PersonalInfoAttrs, ShowsTheValueAsItsRowSays) {
    const AttrCase& c = GetParam();
    me()->setAttr(c.attr, c.value);
    // Setting an attribute does not redraw the page, so the test asks for it.
    page_->updatePlayerAttr();
    EXPECT_EQ(text(c.node), c.text);
}

// Plain figures lose their fraction without rounding: 99.9 shows 99. The critical bonus is added
// to a base of two, so 0.5 gives (2 + 0.5) x 100 = 250.0%; the other rates are just taken times
// 100, 0.125 giving 12.5%. The last three rows cover values an int cannot hold, where a plain cast
// would be undefined.
INSTANTIATE_TEST_SUITE_P(Rows, PersonalInfoAttrs,
                         ::testing::Values(AttrCase{"lifeCut", 1, 99.9, "SM", "99"},
                                           AttrCase{"attack", 2, 1234, "GJ", "1234"},
                                           AttrCase{"defenceCut", 3, 7.99, "FY", "7"},
                                           AttrCase{"hit", 6, 55, "MZ", "55"},
                                           AttrCase{"dodge", 7, 44.5, "SB", "44"},
                                           AttrCase{"critical", 8, 33, "BJ", "33"},
                                           AttrCase{"toughness", 9, 22, "RX", "22"},
                                           AttrCase{"critBonusNone", 10, 0, "BJBL", "200.0%"},
                                           AttrCase{"critBonusHalf", 10, 0.5, "BJBL", "250.0%"},
                                           AttrCase{"reductionNone", 25, 0, "ZSBFB", "0.0%"},
                                           AttrCase{"reduction", 25, 0.125, "ZSBFB", "12.5%"},
                                           AttrCase{"bonus", 24, 0.25, "JS", "25.0%"},
                                           // Figures off the int range show its nearest end.
                                           AttrCase{"lifeFarBelow", 1, -1.44e17, "SM", "-2147483648"},
                                           AttrCase{"attackFarAbove", 2, 1e12, "GJ", "2147483647"},
                                           AttrCase{"defenceNotANumber", 3, std::nan(""), "FY", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExpCase {
    const char* name;
    int level;
    int exp;
    const char* text;
    float width;  // of the 300 points the bar can take
};

class PersonalInfoExp : public PersonalInfoUITest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(PersonalInfoExp, BarAndTextFollowTheLevelsRows) {
    const ExpCase& c = GetParam();
    me()->setAttr(41, c.level);
    me()->setAttr(40, c.exp);
    page_->updatePlayerAttr();
    EXPECT_EQ(text("expNum"), c.text);
    EXPECT_FLOAT_EQ(barWidth(), c.width);
    // The bar's end rides on its right edge, 7 above it.
    cocos2d::Node* bar = page_->node("expimg");
    // The bar's x is its left edge, so adding the width gives the point where the filled part
    // ends.
    EXPECT_FLOAT_EQ(page_->node("light")->getPositionX(), c.width + bar->getPositionX());
    EXPECT_FLOAT_EQ(page_->node("light")->getPositionY(), bar->getPositionY() + 7);
}

// Both numbers count from the level's own row: level 3 with 400 has 400 - 300 = 100 of 600 - 300 =
// 300, a third of the bar. Past the need the text runs on to 700/300 while the width stops at 300.
// A need of 0 must give a full bar, not a division by zero, and a level without a row shows its
// experience on both sides.
INSTANTIATE_TEST_SUITE_P(Levels, PersonalInfoExp,
                         ::testing::Values(ExpCase{"levelOneCountsFromNothing", 1, 30, "30/100", 90},
                                           ExpCase{"levelTwoCountsFromItsRow", 2, 150, "50/200", 75},
                                           ExpCase{"levelThreeAThird", 3, 400, "100/300", 100},
                                           ExpCase{"beyondTheNeedStaysFull", 3, 1000, "700/300", 300},
                                           ExpCase{"topLevelIsFull", 100, 12345, "1/1", 300},
                                           ExpCase{"noNeedIsFull", 4, 600, "0/0", 300},
                                           ExpCase{"noRowIsFull", 50, 777, "777/777", 300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonalInfoUITest, EachShowAsksForTheTwelveAttributesAndRedrawsFromWhatIsHeld) {
    // Compared in order as well as content, so rearranging the request fails this test too.
    const std::vector<uint32_t> asked = {1, 2, 6, 8, 3, 7, 9, 40, 58, 47, 60, 61};
    for (int show = 1; show <= 2; ++show) {
        me()->setAttr(2, 100 * show);
        page_->setVisible(true);
        // Checked before the network is flushed, so the new figure can only come from the value
        // already held and not from an answer.
        EXPECT_EQ(text("GJ"), std::to_string(100 * show)) << "show " << show;
        flushed();
        const auto requests = server_.receivedWithId(47);
        // The server's list grows over the test, so the second show must bring it to two; the
        // newest request is the last one.
        ASSERT_EQ(requests.size(), static_cast<size_t>(show));
        PlayerAttrByIdRequest r;
        ASSERT_TRUE(r.ParseFromString(requests.back().body));
        EXPECT_EQ(std::vector<uint32_t>(r.attrid().begin(), r.attrid().end()), asked) << "show " << show;
    }
}

TEST_F(PersonalInfoUITest, HidingHidesThePanelAndAsksForNothing) {
    page_->setVisible(false);
    // Hiding the page hides the view of the whole panel around it, and showing it brings that view
    // back.
    EXPECT_FALSE(panel_->getView()->isVisible());
    flushed();
    EXPECT_EQ(sent(47), 0u);
    page_->setVisible(true);
    EXPECT_TRUE(panel_->getView()->isVisible());
}

TEST_F(PersonalInfoUITest, ShowingThePageLetsTheBagReportItselfHidden) {
    panel_->addBag();
    // Asked for without creating, so this also proves that addBag made the bag's mediator.
    auto* bag = dynamic_cast<fightNS::PersonalBagUIMediator*>(town()->getMediator(4, false));
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->getView(), nullptr);
    panel_->setVisible(true);
    ASSERT_TRUE(bag->isVisiable());
    page_->setVisible(true);
    // The bag is taken out of the tree but not released: its mediator and view can still be asked
    // afterwards.
    EXPECT_EQ(bag->getView()->getParent(), nullptr);
    EXPECT_FALSE(bag->isVisiable());
}

TEST_F(PersonalInfoUITest, ChangedAttributesRedrawThePage) {
    me()->setAttr(1, 4321);
    // Guards the check below: if setting the attribute were enough to redraw, the message would
    // prove nothing.
    EXPECT_NE(text("SM"), "4321");
    TMessage::getInstance()->sendMsg(900);
    EXPECT_EQ(text("SM"), "4321");
}

TEST_F(PersonalInfoUITest, RenameTwiceOpensTheRenameScreenOnce) {
    // Touches reach the page only while the panel around it shows.
    panel_->setVisible(true);
    frame();
    cocos2d::Node* button = page_->node("changeName");
    ASSERT_NE(button, nullptr);
    // The point is worked out once, before the rename screen opens, so both taps land on the same
    // spot.
    const cocos2d::Vec2 at = centreOf(button);
    tap(at.x, at.y);
    frame();
    auto* rename = town()->getMediator(158, false);
    ASSERT_NE(rename, nullptr);
    cocos2d::Node* mid = panel_->node("midNode");
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(rename->getTarget(), mid);
    // Counted after the first tap, with the rename screen already in the node. A second screen
    // would raise the number even if the town still returned the first mediator.
    const size_t children = mid->getChildrenCount();
    tap(at.x, at.y);
    frame();
    EXPECT_EQ(town()->getMediator(158, false), rename);
    EXPECT_EQ(mid->getChildrenCount(), children);
}

TEST_F(PersonalInfoUITest, Picture) {
    me()->setAttr(41, 2);
    // Level 2 begins at 100 and level 3 at 300, so a total of 200 is 100 of 200 and fills 150 of
    // the 300 points.
    me()->setAttr(40, 200);
    me()->setAttr(1, 2500);
    page_->updatePlayerAttr();
    panel_->setVisible(true);  // the page is drawn only inside the panel that shows it
    frame();
    if (!render()) GTEST_SKIP() << "no drawing";
    savePicture("personal_attributes");
    // Half of level two's 200 points: the bar's colour over its first 150 points, the
    // background's beyond them.
    cocos2d::Node* bar = page_->node("expimg");
    ASSERT_NE(bar, nullptr);
    // Gives the colour at a distance from the bar's left edge, in layout points, by way of the
    // parent's space. 75 and 225 are the middles of the filled and the empty half, well away from
    // the edge between them.
    const auto along = [this, bar](float x) {
        const cocos2d::Vec2 p = bar->getParent()->convertToWorldSpace(bar->getPosition() + cocos2d::Vec2(x, 0));
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(near(along(75), 70, 110, 170));
    EXPECT_TRUE(near(along(225), 40, 40, 60));
}

}  // namespace
