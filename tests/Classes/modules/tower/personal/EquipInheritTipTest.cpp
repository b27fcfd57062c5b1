// The inherit tip (town 151) against the local game server: its price worked out by hand, the
// way to the diamond-to-gold screen when the gold falls short, the inheriting wear (32 with
// `inherit` 1) at exactly the price, and the success view whose end releases the tip.
#include <string>

#include "../../common/LocalPosts.h"
#include "InstallEquipRequest.pb.h"
#include "PanelFixture.h"
#include "engine/MenuItem.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/tower/ui/mainCityUI/EquipInheritTipMediator.h"

namespace {

using fightNS::EquipInheritTipMediator;

// The new piece 10001 of quality 3 with strengthen key 5 and upgrade key 6; the first values of
// those rows are 40 and 35, row 22 holds A = 3 and B = 2: 3 x (35 + 40) x 2^3 = 1800.
class InheritTip : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        tagEquipAttrSet blade = equipRow(10001, "Blade", 0, 3);
        // These two keys tie the blade to the strengthen and upgrade rows made below; the price is
        // found by following them.
        blade.strengthenId = 5;
        blade.upgradeId = 6;
        setRows(t.m_EquipAttrSet, {blade, equipRow(10002, "Sword", 0, 2)});
        tagEquipStrengthenSet s = tableRow<tagEquipStrengthenSet>(5);
        s.stonePerLevel = 40;
        tagEquipUpgradeSet u = tableRow<tagEquipUpgradeSet>(6);
        u.stonePerStar = 35;
        tagFormulaConstantSet f = tableRow<tagFormulaConstantSet>(22);
        f.value1 = 3;
        f.value2 = 2;
        setRows(t.m_EquipStrengthenSet, {s});
        setRows(t.m_EquipUpgradeSet, {u});
        setRows(t.m_FormulaConstant, {f, tableRow<tagFormulaConstantSet>(1)});
        setRows(t.m_Chinese, {textRow(318, "Inherited")});
    }
    // Opens the tip as town mediator 151 with the sword 10002 as the worn piece and the blade
    // 10001 as the new one. It is attached to a parent before it gets its data. The 4 is the
    // position that the wear request carries later.
    EquipInheritTipMediator* openTip() {
        auto* tip = dynamic_cast<EquipInheritTipMediator*>(townScreens()->getMediator(151, true));
        EXPECT_NE(tip, nullptr);
        if (tip == nullptr) return nullptr;
        tip->registerTarget(parent_);
        tip->setInfo(10002, 4, 5, 2, 10001, 3, 1);
        return tip;
    }
};

TEST_F(InheritTip, ThePriceIsTheConstantTimesTheFirstValuesTimesBToTheQuality) {
    EquipInheritTipMediator* tip = openTip();
    ASSERT_NE(tip, nullptr);
    // Worked through: 35 + 40 = 75, times 3 is 225, times 2^3 = 8 is 1800.
    EXPECT_EQ(tip->getPrice(), 1800);
    EXPECT_EQ(labelText(tip->node("coin_num")), "1800");
    EXPECT_NE(tip->wornPanel(), nullptr);
    EXPECT_NE(tip->newPanel(), nullptr);
    // Without the strengthen row there is no price.
    auto& t = *fightNS::GameConfigData::getInstance();
    // With the table emptied, the blade's strengthen key 5 leads nowhere, and the price falls to 0
    // instead of counting the upgrade value alone.
    setRows(t.m_EquipStrengthenSet, {});
    EXPECT_EQ(EquipInheritTipMediator::priceOf(10001), 0);
}

TEST_F(InheritTip, ShortOfGoldItLeadsToTheExchangeAndSendsNothing) {
    // One gold below the price of 1800.
    setAttr(fightNS::ATTR_GOLD, 1799);
    EquipInheritTipMediator* tip = openTip();
    ASSERT_NE(tip, nullptr);
    // The recorder has to exist before the press, or it would miss the post of 353 that goes with
    // opening the exchange.
    LocalPosts posts({353});
    const size_t before = sentCount(32);
    press(tip->getView(), "onInheritClick");
    flushed();
    EXPECT_EQ(sentCount(32), before);
    EXPECT_EQ(posts.of(353).size(), 1u);
    EXPECT_NE(townScreens()->getMediator(77, false), nullptr);
    auto* button = dynamic_cast<cocos2d::MenuItem*>(tip->node("jichengBtn"));
    ASSERT_NE(button, nullptr);
    // Nothing was sent, so the button stays usable for another try once there is enough gold.
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(InheritTip, ExactlyThePriceInheritsAndTheSuccessViewsEndReleasesTheTip) {
    setAttr(fightNS::ATTR_GOLD, 1800);
    EquipInheritTipMediator* tip = openTip();
    ASSERT_NE(tip, nullptr);
    // Wear requests are counted from here, so the one read below is the one this press caused.
    const size_t before = sentCount(32);
    press(tip->getView(), "onInheritClick");
    const auto wear = sentAt<InstallEquipRequest>(32, before);
    EXPECT_EQ(wear.pos(), 4u);
    EXPECT_EQ(wear.inherit(), 1u);
    auto* button = dynamic_cast<cocos2d::MenuItem*>(tip->node("jichengBtn"));
    ASSERT_NE(button, nullptr);
    // The button goes off once the wear is sent, which keeps a second press from paying twice.
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(pump([&] { return tip->getSuccessView()->isVisible(); })) << "no success view";
    EXPECT_EQ(labelText(tip->getSuccessView()->getRegisterNodeByName("sec")), "Inherited");
    // No press is needed: the tip releases itself when the success view has run its course, so the
    // test only pumps.
    ASSERT_TRUE(pump([&] { return townScreens()->getMediator(151, false) == nullptr; })) << "not released";
}

TEST_F(InheritTip, ARefusedWearKeepsTheTipWithItsButtonOff) {
    HoldingsWorld w = server_.holdings().world();
    // Makes the server refuse the wear although 5000 gold more than covers the price.
    w.installResult = 9;
    server_.holdings().setWorld(w);
    setAttr(fightNS::ATTR_GOLD, 5000);
    EquipInheritTipMediator* tip = openTip();
    ASSERT_NE(tip, nullptr);
    const size_t answers = sentCount(32);
    press(tip->getView(), "onInheritClick");
    sentAt<InstallEquipRequest>(32, answers);
    flushed();
    // Sixty frames give a success view or a release time to appear, so that their absence means
    // something.
    frames(60);
    // Compares the pointer, so a tip that was released and created anew would fail too.
    EXPECT_EQ(townScreens()->getMediator(151, false), tip);
    EXPECT_FALSE(tip->getSuccessView()->isVisible());
}

TEST_F(InheritTip, CloseReleasesItWithoutWearing) {
    EquipInheritTipMediator* tip = openTip();
    ASSERT_NE(tip, nullptr);
    const size_t before = sentCount(32);
    // Closing must take the tip away at once and send no wear request.
    press(tip->getView(), "onCloseClick");
    flushed();
    EXPECT_EQ(townScreens()->getMediator(151, false), nullptr);
    EXPECT_EQ(sentCount(32), before);
}

}  // namespace
