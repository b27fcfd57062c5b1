/*
 * Checks the panel that shows a boss's health in stacked layers, or the progress of kills on a
 * map. The fixture puts one boss into its own entity manager and opens the panel with 614; 613
 * then reports hits, while 615 and 616 set the total and the number of kills. Tests read the
 * labels, bar widths and rendered pixels straight from the panel and its controller. On activity
 * maps, 622 asks for the boss's remaining percentage, which is answered with 627.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "Classes/modules/battle/ui/HudFixture.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "modules/battle/ui/MonsterUIMediator.h"

namespace {

using fightNS::MonsterUIController;
using fightNS::MonsterUIMediator;

// The sample layout's boss bar is 250 points wide, its kill bar 200. Layer colours of the sample
// art: 1 (200, 0, 0), 2 (230, 120, 0), 3 (220, 220, 0), 4 (0, 160, 220), 5 (160, 0, 200).
class MonsterPanel : public HudTest {
protected:
    static constexpr int kBossRow = 30001;
    static constexpr uint64_t kBossEntity = 61;

    void SetUp() override {
        HudTest::SetUp();
        savedManager_ = fightNS::IBattleInterface::entityManager;
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
    }
    // The panel is destroyed before the manager, the boss's list entry and the monster rows it was
    // opened with. The list is emptied because it holds the address of boss_, which the fixture
    // owns.
    void TearDown() override {
        panel_.reset();
        manager_->getEntityList().clear();
        fightNS::IBattleInterface::entityManager = savedManager_;
        manager_.reset();
        monsters_.reset();
        HudTest::TearDown();
    }
    // A boss of `layers` layers and `maxHp` on the map, opened with 614.
    void openBoss(int layers, float maxHp, int kind = 1, int activity = 0) {
        onMap(kind, 0, activity);
        tagMonsterSet row{};
        row.id = kBossRow;
        std::strcpy(row.name, "Ogre");
        row.hpBars = layers;
        monsters_ = std::make_unique<TableRows<tagMonsterSet>>(fightNS::GameConfigData::getInstance()->m_MonsterSet,
                                                               std::vector<tagMonsterSet>{row});
        boss_.m_judge->m_tableId = kBossRow;
        // Both values start equal, so the boss opens unhurt and a test's hits are the whole
        // difference.
        boss_.m_judge->m_hp = boss_.m_judge->m_maxHp = maxHp;
        boss_.m_judge->m_level = 12;
        boss_.setEntityId(kBossEntity);
        boss_.m_active = 1;
        manager_->getEntityList().push_back(&boss_);
        panel_ = std::make_unique<MonsterUIMediator>();
        panel_->registerTarget(anchor("monster"));
        // The id is packed into the pointer value; the receiver must not dereference it.
        TMessage::getInstance()->sendMsg(614, reinterpret_cast<void*>(static_cast<uintptr_t>(kBossEntity)));
    }
    // A hit as the engine posts it: before the judge's HP goes down.
    void hit(int amount) {
        fightNS::HitPointsChange change{amount, boss_.m_judge, 1};
        TMessage::getInstance()->sendMsg(613, &change);
        // Lowered after the message, so that the next hit starts from the reduced value and the
        // same damage is not counted twice.
        boss_.m_judge->m_hp -= static_cast<float>(amount);
    }
    MonsterUIController* controller() const { return static_cast<MonsterUIController*>(panel_->getControler()); }
    std::string layersShown() const { return panel_->m_bloodNum->getString(); }

    fightNS::EntityMonster boss_;
    std::unique_ptr<fightNS::EntityManager> manager_;
    fightNS::EntityManager* savedManager_ = nullptr;
    std::unique_ptr<TableRows<tagMonsterSet>> monsters_;
    std::unique_ptr<MonsterUIMediator> panel_;
};

TEST(MonsterLayerColours, CountDownFromTheTopAndEndInFive) {
    // A five-layer boss from the top: 1, 4, 3, 2, then the last layer in colour 5.
    EXPECT_EQ(MonsterUIController::layerColour(5), 1);
    EXPECT_EQ(MonsterUIController::layerColour(4), 4);
    EXPECT_EQ(MonsterUIController::layerColour(3), 3);
    EXPECT_EQ(MonsterUIController::layerColour(2), 2);
    // Five is the last colour: six gives a rectangle of no width.
    EXPECT_EQ(MonsterUIController::getBloodColor(6, 3).size.width, 0);
    EXPECT_EQ(MonsterUIController::getBloodColor(5, 3).origin.x, 3);
}

TEST_F(MonsterPanel, OpensWithTheBossesNameLevelAndLayers) {
    openBoss(3, 3000);
    EXPECT_TRUE(panel_->isVisiable());
    EXPECT_EQ(panel_->m_info->getString(), "Lv12  Ogre");
    EXPECT_EQ(layersShown(), "x3");
    ASSERT_NE(controller()->m_top, nullptr);
    // 3000 HP over three layers is 1000 in each; the later widths and labels are shares of this
    // number.
    EXPECT_EQ(controller()->m_perLayer, 1000);
}

TEST_F(MonsterPanel, ThreeLayersAt2500ShowTheThirdHalfOverAFullSecond) {
    openBoss(3, 3000);
    // 2500 left is two full layers and 500 of the third. The top bar gets 500/1000 of 250 points,
    // so 125, and the bar behind it stays full at 250 to show the second layer.
    hit(500);
    EXPECT_EQ(layersShown(), "x3");
    EXPECT_EQ(panel_->m_hpBlood->getString(), "500/1000");
    EXPECT_FLOAT_EQ(controller()->m_top->getContentSize().width, 125);
    EXPECT_FLOAT_EQ(panel_->m_bar->getContentSize().width, 250);
    ASSERT_TRUE(render());
    savePicture("monster_panel");
    // The bars hang from (560 + 290, 560 + 40) by their upper right corner.
    EXPECT_TRUE(near(pixel(850 - 60, 590), 220, 220, 0));   // top layer, colour 3
    // The top bar covers the 125 points next to the right edge, so a pixel 200 points in lies
    // beyond it and shows the layer below.
    EXPECT_TRUE(near(pixel(850 - 200, 590), 230, 120, 0));  // full layer below, colour 2
}

TEST_F(MonsterPanel, ExactlyTwoLayersLeftShowAFullSecondOverFive) {
    openBoss(3, 3000);
    // 2000 left divides evenly, so it counts as a full second layer and not as an empty third.
    hit(1000);
    EXPECT_EQ(layersShown(), "x2");
    EXPECT_EQ(panel_->m_hpBlood->getString(), "1000/1000");
    EXPECT_FLOAT_EQ(controller()->m_top->getContentSize().width, 250);
    ASSERT_TRUE(render());
    EXPECT_TRUE(near(pixel(850 - 125, 590), 230, 120, 0));
}

TEST_F(MonsterPanel, ALittleLeftOfALayerIsASliver) {
    openBoss(3, 3000);
    hit(2970);  // 30 of the last 1000: 3 %
    EXPECT_EQ(layersShown(), "x1");
    EXPECT_FALSE(controller()->m_top->isVisible());
    // A plain 3 % of 250 would be 7.5 points; the sliver is drawn at 2 %, which is 5. With one
    // layer left the top bar is hidden and m_bar alone shows the health.
    EXPECT_FLOAT_EQ(panel_->m_bar->getContentSize().width, 0.02f * 250);
}

TEST_F(MonsterPanel, TheKillingBlowEmptiesThePanel) {
    openBoss(2, 2000);
    hit(2000);
    EXPECT_EQ(layersShown(), "x0");
    EXPECT_FALSE(panel_->m_bar->isVisible());
}

TEST_F(MonsterPanel, ARowWithoutLayersCountsAsOne) {
    // Zero layers are taken as one, so the whole 900 HP forms a single layer and 450 left fills
    // half of the 250 points.
    openBoss(0, 900);
    EXPECT_EQ(controller()->m_perLayer, 900);
    hit(450);
    EXPECT_FLOAT_EQ(panel_->m_bar->getContentSize().width, 125);
}

TEST_F(MonsterPanel, AGoneEntityLeavesThePanelAsDrawn) {
    openBoss(3, 3000);
    // No entity has id 999, so the lookup fails and the controller keeps its key and the texts
    // already drawn.
    TMessage::getInstance()->sendMsg(614, reinterpret_cast<void*>(static_cast<uintptr_t>(999)));
    EXPECT_EQ(controller()->m_key, kBossRow);
    EXPECT_EQ(panel_->m_info->getString(), "Lv12  Ogre");
}

// A negative total means that 615 is not sent at all, unlike a total of 0, which is sent as it is.
struct KillCase {
    const char* name;
    int total;
    int killed;
    float width;
};

class KillBar : public MonsterPanel, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillBar, GrowsWithTheShareAndStaysTwelveUpToThreePercent) {
    const KillCase& c = GetParam();
    // No boss is opened here: the kill bar has to work from 615 and 616 alone.
    onMap(1, 0);
    panel_ = std::make_unique<MonsterUIMediator>();
    panel_->registerTarget(anchor("monster"));
    int32_t total = c.total;
    if (c.total >= 0) TMessage::getInstance()->sendMsg(615, &total);
    int32_t killed = c.killed;
    TMessage::getInstance()->sendMsg(616, &killed);
    cocos2d::Node* red = panel_->part("red");
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->isVisible());
    // Half of the kills fill 100 of 200 points. Three percent would be 6 points but is held at 12,
    // and so is a missing or zero total, which allows no share to be worked out.
    EXPECT_FLOAT_EQ(red->getContentSize().width, c.width);
    EXPECT_FLOAT_EQ(red->getContentSize().height, 19);
}

INSTANTIATE_TEST_SUITE_P(MonsterPanel, KillBar, ::testing::Values(
    KillCase{"threePercent", 100, 3, 12},
    KillCase{"half", 100, 50, 100},
    KillCase{"all", 100, 100, 200},
    KillCase{"totalZero", 0, 1, 12},
    KillCase{"noTotalYet", -1, 4, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterPanel, ActivityMapsReportAPercentageNeverZeroWhileAlive) {
    openBoss(1, 10000, 3, 1);
    HeardMessages heard({{627, Payload::Int32}});
    TMessage::getInstance()->sendMsg(622);
    // 50 of 10000 HP is 0.5 %, which a plain integer cut would report as 0, as if the boss were
    // dead. The next hit leaves 30, or 0.3 %, and the answer is still 1.
    hit(9950);  // 0.5 % left
    TMessage::getInstance()->sendMsg(622);
    hit(20);
    TMessage::getInstance()->sendMsg(622);
    ASSERT_EQ(heard.heard.size(), 3u);
    EXPECT_EQ(heard.heard[0].second, 100);  // before any hit
    EXPECT_EQ(heard.heard[1].second, 1);
    EXPECT_EQ(heard.heard[2].second, 1);
}

TEST_F(MonsterPanel, AnActivityBossWithoutAMaximumReportsItselfUnhurt) {
    // Not-a-number needs a case of its own because it compares false with everything, so a test
    // such as maximum <= 0 does not catch it.
    const struct {
        const char* name;
        float maxHp;
    } cases[] = {{"zero", 0.0f}, {"negative", -5.0f}, {"notANumber", std::numeric_limits<float>::quiet_NaN()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openBoss(1, 1000, 3, 1);
        // Changed after opening, so the panel is set up with a valid maximum and meets the bad one
        // at the hit and the query.
        boss_.m_judge->m_maxHp = c.maxHp;
        HeardMessages heard({{627, Payload::Int32}});
        hit(10);
        TMessage::getInstance()->sendMsg(622);
        ASSERT_EQ(heard.heard.size(), 1u);
        EXPECT_EQ(heard.heard[0].second, 100);
        // The next round pushes the same boss again and opens a new panel, so the old panel and
        // list entry have to go first.
        panel_.reset();
        manager_->getEntityList().clear();
    }
}

// The boss's maximum comes from the wire as uint32: past the int range it counts as the largest
// int, split into its layers.
TEST_F(MonsterPanel, AMaximumBeyondTheIntRangeSplitsTheLargestInt) {
    // As a float this is 4294967296, and converting a float beyond the int range straight to int
    // is undefined behaviour, so the value must be limited before the conversion.
    openBoss(3, 4294967295.0f);
    EXPECT_EQ(controller()->m_perLayer, 715827882);  // 2147483647 / 3
    // Floats of this size lie hundreds apart, so taking away 1 leaves the judge's HP unchanged.
    hit(1);
    EXPECT_EQ(layersShown(), "x3");
    EXPECT_TRUE(controller()->m_top->isVisible());
}

TEST_F(MonsterPanel, OrdinaryMapsReportNothing) {
    // Kind 1 without an activity: the same 622 that gets an answer on an activity map stays
    // unanswered.
    openBoss(1, 1000);
    HeardMessages heard({627});
    TMessage::getInstance()->sendMsg(622);
    EXPECT_TRUE(heard.heard.empty());
}

}  // namespace
