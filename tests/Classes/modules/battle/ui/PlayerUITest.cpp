/*
 * Drives the player's HUD panel through bus messages and reads its number label and bars back. The
 * fixture swaps in its own entity manager, experience table and player id, and puts the shared
 * state back afterwards. A test sets the hero's or the player's figures first, then calls open(),
 * because the panel takes its starting values when it is registered. After that, 613 changes hit
 * points, 632 relives the hero and 622 asks for the settlement figures. Messages are handled
 * during the send, so results can be checked on the next line.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Classes/modules/battle/ui/HudFixture.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "modules/battle/ui/PlayerUIMediator.h"

namespace {

using fightNS::PlayerUIMediator;

// The sample layout's HP bar is 200 points wide, its experience bar 150.
class PlayerPanel : public HudTest {
protected:
    // Given both to the player and to the hero's judge; this match is what makes the hero the
    // player's own fighter for the panel.
    static constexpr uint64_t kMe = 777;

    void SetUp() override {
        HudTest::SetUp();
        onMap(1, 0);
        savedId_ = me()->getId();
        me()->setId(kMe);
        tagExpSet rows[3]{};
        // Running totals at which levels 1, 2 and 3 start. Level 2 therefore spans 3000 - 1000 =
        // 2000 points, and a level above 3 has no row.
        const int totals[3] = {0, 1000, 3000};
        for (int i = 0; i < 3; ++i) {
            rows[i].id = i + 1;
            rows[i].exp = totals[i];
        }
        exps_ = std::make_unique<TableRows<tagExpSet>>(fightNS::GameConfigData::getInstance()->m_ExpSet,
                                                       std::vector<tagExpSet>(rows, rows + 3));
        // The global pointer is not an owner: the earlier manager is remembered here and put back
        // in TearDown, before the fixture's manager is destroyed.
        savedManager_ = fightNS::IBattleInterface::entityManager;
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        hero_.m_judge->m_ownerId = kMe;
        hero_.m_judge->m_hp = hero_.m_judge->m_maxHp = 1000;
        manager_->getEntityList().push_back(&hero_);
    }
    void TearDown() override {
        // The panel goes first, while the manager and the table it was opened on still exist. The
        // list is emptied next because it holds the address of hero_, which belongs to the
        // fixture.
        panel_.reset();
        manager_->getEntityList().clear();
        fightNS::IBattleInterface::entityManager = savedManager_;
        manager_.reset();
        exps_.reset();
        me()->setId(savedId_);
        // The player object outlives the test, so the level and experience set by ExpBars are
        // cleared for the next one.
        me()->setAttr(fightNS::ATTR_LEVEL, 0);
        me()->setAttr(fightNS::ATTR_EXP, 0);
        HudTest::TearDown();
    }
    void open() {
        panel_ = std::make_unique<PlayerUIMediator>();
        panel_->registerTarget(anchor("playerInfo"));
    }
    // A positive amount takes hit points away and a negative one heals. The owner only selects
    // which judge the message carries: kMe gives the hero's, any other value gives other_. The
    // change can live on the stack because the message is handled before sendMsg returns.
    void hurt(int amount, uint64_t owner = kMe) {
        fightNS::EntityJudge* judge = owner == kMe ? hero_.m_judge : &other_;
        fightNS::HitPointsChange change{amount, judge, 1};
        TMessage::getInstance()->sendMsg(613, &change);
    }
    std::string numbers() const { return panel_->m_number->getString(); }
    float barWidth() const { return panel_->m_bloodPic->getContentSize().width; }
    float sourceWidth() const { return panel_->m_bloodPic->getOriginalSize().width; }

    fightNS::EntityMonster hero_;
    fightNS::EntityJudge other_;
    std::unique_ptr<fightNS::EntityManager> manager_;
    fightNS::EntityManager* savedManager_ = nullptr;
    std::unique_ptr<TableRows<tagExpSet>> exps_;
    std::unique_ptr<PlayerUIMediator> panel_;
    uint64_t savedId_ = 0;
};

TEST_F(PlayerPanel, FollowsOnlyThePlayersOwnHitPoints) {
    open();
    EXPECT_EQ(numbers(), "1000/1000");
    EXPECT_EQ(panel_->m_fullBloodWidth, 200);
    hurt(300);
    EXPECT_EQ(numbers(), "700/1000");
    // 700 of 1000 is 0.7 of the 200-point bar.
    EXPECT_FLOAT_EQ(barWidth(), 140);
    hurt(500, 1);  // another fighter
    EXPECT_EQ(numbers(), "700/1000");
    hurt(-100);    // healing raises it
    EXPECT_EQ(numbers(), "800/1000");
    EXPECT_FLOAT_EQ(barWidth(), 160);
    ASSERT_TRUE(render());
    savePicture("player_panel");
}

// The limit is 1 - 7 / 200 = 0.965. At 970 of 1000 the share 0.97 lies above it and the picture 8
// wide is used; at 960 the share 0.96 lies below and the one 4 wide returns.
TEST_F(PlayerPanel, ABarWithinSevenPointsOfFullUsesTheWideSource) {
    open();
    hurt(30);   // 0.97 > 1 - 7 / 200
    EXPECT_FLOAT_EQ(sourceWidth(), 8);
    hurt(10);   // 0.96
    EXPECT_FLOAT_EQ(sourceWidth(), 4);
}

TEST_F(PlayerPanel, AtZeroTheBarHidesUntilTheRelive) {
    open();
    hurt(1000);
    EXPECT_FALSE(panel_->m_bloodPic->isVisible());
    EXPECT_EQ(numbers(), "0/1000");
    // Healing from zero changes the numbers but leaves the bar hidden; only message 632 shows it
    // again, with full hit points.
    hurt(-200);
    EXPECT_EQ(numbers(), "200/1000");
    EXPECT_FALSE(panel_->m_bloodPic->isVisible());
    TMessage::getInstance()->sendMsg(632);
    EXPECT_TRUE(panel_->m_bloodPic->isVisible());
    EXPECT_EQ(numbers(), "1000/1000");
    EXPECT_FLOAT_EQ(barWidth(), 200);
    EXPECT_FLOAT_EQ(sourceWidth(), 4);  // the relive always takes the narrow source
}

TEST_F(PlayerPanel, TheSettlementQueryGetsHpStartAndDamageInOrder) {
    open();
    hero_.m_judge->m_damageCount = 4321;
    hurt(1500);  // overkill
    // Has to listen before 622 is sent, because the answers arrive during that send. 625 is listed
    // without a payload, so just its place in the order is checked.
    HeardMessages heard({{624, Payload::Int32}, 625, {626, Payload::Int32}});
    TMessage::getInstance()->sendMsg(622);
    ASSERT_EQ(heard.order(), (std::vector<int>{624, 625, 626}));
    // 1500 off 1000 is reported as 0, not as -500.
    EXPECT_EQ(heard.heard[0].second, 0);
    EXPECT_EQ(heard.heard[2].second, 4321);
}

// A hero's HP past the int range (its float can even hold 2^31 exactly) reads as the largest int.
TEST_F(PlayerPanel, HitPointsPastTheIntRangeReadAsTheLargestInt) {
    hero_.m_judge->m_hp = hero_.m_judge->m_maxHp = 2147483648.0f;
    // Opened after the figures are set, so the very first reading already has to be limited to the
    // int range.
    open();
    EXPECT_EQ(numbers(), "2147483647/2147483647");
    hurt(-1000);  // healing past it
    EXPECT_EQ(numbers(), "2147483647/2147483647");
    HeardMessages heard({{624, Payload::Int32}, 625, {626, Payload::Int32}});
    TMessage::getInstance()->sendMsg(622);
    ASSERT_EQ(heard.heard.size(), 3u);
    EXPECT_EQ(heard.heard[0].second, 2147483647);
}

struct ExpCase {
    const char* name;
    int level;
    int exp;
    bool visible;
    // Compared only for a visible bar; the hidden cases carry 0 as a filler.
    float width;
};

class ExpBars : public PlayerPanel, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(ExpBars, ShowTheShareOfTheLevelAtLeastThirteenWide) {
    const ExpCase& c = GetParam();
    me()->setAttr(fightNS::ATTR_LEVEL, c.level);
    me()->setAttr(fightNS::ATTR_EXP, c.exp);
    open();
    EXPECT_EQ(panel_->m_expSp->isVisible(), c.visible);
    if (c.visible) {
        EXPECT_FLOAT_EQ(panel_->m_expSp->getContentSize().width, c.width);
    }
}

// The width is the share of the current level times 150. Level 1 at 500 is 500 / 1000, giving 75.
// Level 2 at 1050 is 50 / 2000, which would be 3.75 and is raised to 13. At or below the level's
// start the bar hides, and level 100, which has no row here, shows full.
INSTANTIATE_TEST_SUITE_P(PlayerPanel, ExpBars, ::testing::Values(
    ExpCase{"levelOneHalfway", 1, 500, true, 75},
    ExpCase{"levelTwoAtItsStart", 2, 1000, false, 0},
    ExpCase{"belowTheLevelsStart", 2, 900, false, 0},
    ExpCase{"aSliverIsThirteen", 2, 1050, true, 13},
    ExpCase{"levelTwoHalfway", 2, 2000, true, 75},
    ExpCase{"levelHundredIsFull", 100, 0, true, 150}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
