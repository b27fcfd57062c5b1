/*
 * Drives the combo counter through the message bus and stepped frames, then checks its count,
 * digit sprites, labels and closing messages. Combo gives the shared player a known id and puts
 * the mediator on the sample layout, so a hit counts when its attacker id matches. Unbroken runs
 * that fixture with and without message 657 ahead of a lapse. ComboTotals adds a battle manager, a
 * player's fighter and a reward row for the labels, and the multiplier formula is also called
 * directly, without a fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "Classes/modules/battle/ui/HudFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"
#include "modules/battle/ui/HitUIMediator.h"
#include "support/TableRows.h"

namespace {

using fightNS::HitUIController;
using fightNS::HitUIMediator;

class Combo : public HudTest {
protected:
    static constexpr uint64_t kMe = 4242;

    // The base goes first because it loads the layout that anchor() searches. The player object
    // outlives the test, so its id is kept for TearDown.
    void SetUp() override {
        HudTest::SetUp();
        onMap(1, 0);
        savedId_ = me()->getId();
        me()->setId(kMe);
        hits_ = std::make_unique<HitUIMediator>();
        hits_->registerTarget(anchor("hits"));
    }
    // The mediator is released while the layout is still up, and the id goes back so that later
    // tests find the shared player as it was.
    void TearDown() override {
        hits_.reset();
        me()->setId(savedId_);
        HudTest::TearDown();
    }
    // The message carries a pointer to a local, so listeners have to finish with it before sendMsg
    // returns. The tests rely on the same thing when they check the count without running a frame.
    void hit(uint64_t attacker, int amount = 10) {
        fightNS::HitPointsChange change{amount, &judge_, attacker};
        TMessage::getInstance()->sendMsg(613, &change);
    }
    HitUIController* controller() const { return static_cast<HitUIController*>(hits_->getControler()); }
    cocos2d::Node* digits() const { return hits_->getHits(); }
    fightNS::EntityJudge judge_;
    uint64_t savedId_ = 0;
    std::unique_ptr<HitUIMediator> hits_;
};

TEST_F(Combo, CountsOnlyThePlayersHits) {
    hit(kMe);
    hit(99);       // someone else
    hit(0, -50);   // healing
    hit(kMe);
    EXPECT_EQ(controller()->m_count, 2);
    EXPECT_EQ(hits_->getMaxCombo(), 2);
}

TEST_F(Combo, DrawsTheDigitsFromTheRightFortyFivePointsApart) {
    for (int i = 0; i < 105; ++i) hit(kMe);
    ASSERT_EQ(digits()->getChildrenCount(), 3u);
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    const struct { float x; const char* frame; } expected[] = {{0, "Hit5.png"}, {-45, "Hit0.png"}, {-90, "Hit1.png"}};
    // Children are stored units first, so index i is the power of ten: 105 gives 5 at 0, 0 at -45
    // and 1 at -90.
    for (size_t i = 0; i < 3; ++i) {
        auto* digit = static_cast<cocos2d::Sprite*>(digits()->getChildren().at(i));
        EXPECT_FLOAT_EQ(digit->getPositionX(), expected[i].x);
        EXPECT_FLOAT_EQ(digit->getScale(), 0.7f);
        EXPECT_TRUE(digit->isFrameDisplayed(cache->getSpriteFrameByName(expected[i].frame))) << i;
    }
    frame(0.03f);
    EXPECT_NEAR(digits()->getScale(), 1.0f, 1e-4);  // the pop, then back
    frame(0.03f);
    EXPECT_NEAR(digits()->getScale(), 0.7f, 1e-4);
    ASSERT_TRUE(render());
    savePicture("combo_105");
}

// Two hundred fighters hit in one frame: the counter pulses once, not once a hit, and a
// pulse restarted mid-way still pops and comes back.
TEST_F(Combo, ManyHitsInOneFrameRunOnePulse) {
    for (int i = 0; i < 200; ++i) hit(kMe);
    EXPECT_EQ(digits()->getNumberOfRunningActions(), 1u);
    // At 45 ms the pulse is halfway through its 30 ms return. The second batch starts it over, so
    // 1.0 comes 30 ms after those hits and 0.7 at 60 ms.
    frame(0.045f);
    for (int i = 0; i < 200; ++i) hit(kMe);
    EXPECT_EQ(digits()->getNumberOfRunningActions(), 1u);
    frame(0.03f);
    EXPECT_NEAR(digits()->getScale(), 1.0f, 1e-4);
    frame(0.03f);
    EXPECT_NEAR(digits()->getScale(), 0.7f, 1e-4);
    frame(0.03f);
    EXPECT_EQ(digits()->getNumberOfRunningActions(), 0u);
}

// The second hit renews the window: after 2.0 + 2.9 s the first hit is 4.9 s old but the last only
// 2.9 s, so the count stays. The next 0.2 s makes 3.1 s, and the frame itself clears the count
// without waiting for another hit.
TEST_F(Combo, TwoSecondsApartIsOneComboThreeEndItAtTheNextFrame) {
    hit(kMe);
    frame(2.0f);
    hit(kMe);
    EXPECT_EQ(controller()->m_count, 2);
    frame(2.9f);
    EXPECT_EQ(controller()->m_count, 2);
    frame(0.2f);  // 3 whole seconds past the last hit
    EXPECT_EQ(controller()->m_count, 0);
    EXPECT_FALSE(digits()->isVisible());
    EXPECT_EQ(hits_->getMaxCombo(), 2);  // the longest survives
}

// The last frame ends 3.1 s after the player's hit but 1.1 s after the healing, so a count still
// at 1 would mean the healing had restarted the window.
TEST_F(Combo, HealingDoesNotRenewTheWindow) {
    hit(kMe);
    frame(2.0f);
    hit(0, -30);
    frame(1.1f);
    EXPECT_EQ(controller()->m_count, 0);
}

// unbroken is the value expected in message 628; bossDiesFirst posts 657 before the combo lapses.
struct FlagCase {
    const char* name;
    bool bossDiesFirst;
    int unbroken;
};

class Unbroken : public Combo, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(Unbroken, ALapseBeforeTheBossDiesClearsIt) {
    const FlagCase& c = GetParam();
    hit(kMe);
    hit(kMe);
    if (c.bossDiesFirst) TMessage::getInstance()->sendMsg(657);
    frame(3.5f);
    // Listening starts only now, so the list holds just the answers to 622. The order is asserted
    // before heard[0] and heard[1] are read, since a missing message would leave the vector too
    // short.
    HeardMessages heard({{623, Payload::Int32}, {628, Payload::Int32}});
    TMessage::getInstance()->sendMsg(622);
    ASSERT_EQ(heard.order(), (std::vector<int>{623, 628}));
    EXPECT_EQ(heard.heard[0].second, 2);
    EXPECT_EQ(heard.heard[1].second, c.unbroken);
}

INSTANTIATE_TEST_SUITE_P(Combo, Unbroken, ::testing::Values(
    FlagCase{"lapseBeforeTheBoss", false, 0},
    FlagCase{"bossDiedFirst", true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The player's fighter attached to a battle of the test's own, for the labels each counted hit
// refreshes: "my" (the total damage dealt) and, on the gold activity's maps, "coinNum".
class ComboTotals : public Combo {
protected:
    static constexpr int kReward = 77;

    void SetUp() override {
        Combo::SetUp();
        // The manager is a static pointer, so the previous one is kept and put back in TearDown.
        savedManager_ = fightNS::IBattleInterface::entityManager;
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        manager_->getEntityList().push_back(&hero_);
        manager_->attachPlayer(&hero_);
        damage_ = dynamic_cast<cocos2d::Label*>(anchor("my"));
        multiplier_ = dynamic_cast<cocos2d::Label*>(anchor("coinNum"));
        ASSERT_NE(damage_, nullptr);
        ASSERT_NE(multiplier_, nullptr);
        hits_->setTotalLabels(damage_, multiplier_);
        tagRaidRewardSet reward{};
        reward.id = kReward;
        // gold and goldMax are the low and high ends of the multiplier.
        reward.gold = 2;
        reward.goldMax = 5;
        rewards_ = std::make_unique<TableRows<tagRaidRewardSet>>(
            fightNS::GameConfigData::getInstance()->m_RaidRewardSet, std::vector<tagRaidRewardSet>{reward});
        // judge_ is the target in hit(), so this is the maximum that the damage is divided by.
        judge_.m_maxHp = 1000;
    }
    // hero_ belongs to the fixture, so the manager lets go of it as player and as list entry
    // before being destroyed. The static pointer is restored first too, so it never points at a
    // freed manager.
    void TearDown() override {
        rewards_.reset();
        manager_->deathPlayer();
        manager_->getEntityList().clear();
        fightNS::IBattleInterface::entityManager = savedManager_;
        manager_.reset();
        Combo::TearDown();
    }
    // A map of `kind` in `activity` whose reward row is kReward.
    void onRewardMap(int kind, int activity) {
        maps_.reset();
        activities_.reset();
        onMap(kind, 0, activity);
        // The row made by onMap has a raidRewardId of zero, so one with the same id and kind plus
        // kReward takes its place; the activity row stays.
        tagMapSet map{};
        map.id = kMapId;
        map.type = kind;
        map.raidRewardId = kReward;
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                       std::vector<tagMapSet>{map});
    }
    // A counted hit after the player's total damage has become `dealt`.
    void hitWithTotal(float dealt) {
        // The total is set before the hit because the labels refresh while the message is handled.
        // The hit's own 10 points are not added: a total of 0 shows "0".
        hero_.m_judge->m_damageCount = dealt;
        hit(kMe);
    }

    fightNS::EntityMonster hero_;
    std::unique_ptr<fightNS::EntityManager> manager_;
    fightNS::EntityManager* savedManager_ = nullptr;
    std::unique_ptr<TableRows<tagRaidRewardSet>> rewards_;
    cocos2d::Label* damage_ = nullptr;
    cocos2d::Label* multiplier_ = nullptr;
};

TEST_F(ComboTotals, EachCountedHitShowsThePlayersTotalDamageAsASignedInt) {
    onRewardMap(1, 0);
    multiplier_->setString("x2");
    const struct {
        float dealt;
        const char* shown;
    } cases[] = {{0.0f, "0"},
                 {1234.9f, "1234"},
                 {2147483520.0f, "2147483520"},  // the largest float below 2^31
                 {3000000000.0f, "2147483647"},  // a signed int's largest, not 3000000000
                 {-5.0f, "-5"}};
    for (const auto& c : cases) {
        hitWithTotal(c.dealt);
        EXPECT_EQ(damage_->getString(), c.shown) << c.dealt;
    }
    // The total now differs from the -5 left by the last case, so a refresh caused by this hit
    // would show as "99".
    hero_.m_judge->m_damageCount = 99;
    hit(99);  // someone else's hit refreshes nothing
    EXPECT_EQ(damage_->getString(), "-5");
    EXPECT_EQ(multiplier_->getString(), "x2") << "not the gold activity's map";
}

// lo 2, hi 5, the target's maximum 1000: trunc(2 + 3 x (1 - cos(D / 1000 x 3.14)) / 2).
TEST_F(ComboTotals, OnTheGoldActivitysMapsTheMultiplierRisesWithTheShareOfTheTargetsHp) {
    onRewardMap(3, 1);
    const struct {
        float dealt;
        const char* shown;
    } cases[] = {
        {0.0f, "x2"},      // lo
        {250.0f, "x2"},    // cos(0.785) = 0.7074: 2.439
        {500.0f, "x3"},    // cos(1.57) = 0.0008: 3.4988
        {800.0f, "x4"},    // cos(2.512) = -0.8086: 4.713
        {1000.0f, "x4"},   // cos(3.14) = -0.9999987: 4.999998, just under hi
        {5000.0f, "x4"},   // past the maximum counts as the maximum
    };
    for (const auto& c : cases) {
        hitWithTotal(c.dealt);
        EXPECT_EQ(multiplier_->getString(), c.shown) << c.dealt;
    }
}

// Each pair meets only half of the condition, kind 3 or activity 1. A total of 1000 would give x4
// if the multiplier were worked out, so an unchanged x2 shows that it was not.
TEST_F(ComboTotals, OtherMapsKeepTheirMultiplier) {
    const struct {
        int kind, activity;
    } cases[] = {{3, 2}, {1, 1}};
    for (const auto& c : cases) {
        onRewardMap(c.kind, c.activity);
        multiplier_->setString("x2");
        hitWithTotal(1000.0f);
        EXPECT_EQ(multiplier_->getString(), "x2") << c.kind << " " << c.activity;
    }
}

// The arguments are lo, hi, damage dealt and the target's maximum. A maximum of 0 returns lo
// instead of dividing by it. In the last case 999999 x 0.99999937 is about 999998.37, cut to
// 999998.
TEST(ComboMultiplier, EqualEndsGiveLoAndATargetWithoutHpGivesLo) {
    EXPECT_EQ(HitUIController::rewardMultiplier(3, 3, 1000, 1000), 3);
    EXPECT_EQ(HitUIController::rewardMultiplier(3, 9, 1000, 0), 3);
    EXPECT_EQ(HitUIController::rewardMultiplier(0, 999999, 1000, 1000), 999998);  // hi - 1: 3.14 keeps it under hi
}

}  // namespace
