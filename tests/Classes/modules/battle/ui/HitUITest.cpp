#include <gtest/gtest.h>

#include <memory>

#include "EntityJudge.h"
#include "Classes/modules/battle/ui/HudFixture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/battle/ui/HitUIMediator.h"

namespace {

using fightNS::HitUIController;
using fightNS::HitUIMediator;

class Combo : public HudTest {
protected:
    static constexpr uint64_t kMe = 4242;

    void SetUp() override {
        HudTest::SetUp();
        onMap(1, 0);
        savedId_ = me()->getId();
        me()->setId(kMe);
        hits_ = std::make_unique<HitUIMediator>();
        hits_->registerTarget(anchor("hits"));
    }
    void TearDown() override {
        hits_.reset();
        me()->setId(savedId_);
        HudTest::TearDown();
    }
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

TEST_F(Combo, HealingDoesNotRenewTheWindow) {
    hit(kMe);
    frame(2.0f);
    hit(0, -30);
    frame(1.1f);
    EXPECT_EQ(controller()->m_count, 0);
}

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
