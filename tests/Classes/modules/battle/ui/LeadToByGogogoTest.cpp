// Battle screen 55, the lead-to arrow, ticked by the battle clock.
#include "Classes/modules/battle/mapAI/StageBattleFixture.h"

#include "CameraMover.h"
#include "engine/Sprite.h"
#include "modules/battle/mapAI/mapAction/StageCameraActions.h"
#include "modules/battle/ui/LeadToByGogogoMediator.h"

namespace {

using fightNS::LeadToByGogogoMediator;

// These tests run no frames themselves; they advance the arrow by calling tick(), so the number of
// calls gives the number of steps.
class LeadToArrow : public StageBattleTest {
protected:
    // Passing true makes the screen when there is none, while isOpen() passes false and only looks
    // it up. The arrow hangs on root_ once the target is registered. A failed cast returns null,
    // so callers assert before using the result.
    LeadToByGogogoMediator* open() {
        auto* screen = dynamic_cast<LeadToByGogogoMediator*>(
            fightNS::BattleMediatorManager::getInstance()->getMediator(LeadToByGogogoMediator::kScreenId, true));
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr) screen->registerTarget(root_);
        return screen;
    }
    bool isOpen() const {
        return fightNS::BattleMediatorManager::getInstance()->getMediator(LeadToByGogogoMediator::kScreenId, false) !=
               nullptr;
    }
    // The battle tick the screen counts.
    static void tick() {
        float dt = 1.0f / 60;
        TMessage::getInstance()->sendMsg(904, &dt);
    }
};

TEST_F(LeadToArrow, WithItsEndPositionOfZeroItLeavesAtItsFirstTick) {
    LeadToByGogogoMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    cocos2d::Sprite* arrow = screen->getArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), root_);
    EXPECT_EQ(arrow->getPosition(), cocos2d::Vec2(760, 350));
    EXPECT_FALSE(screen->isVisiable());
    // Raised by hand so that the tick's clearing of it can be seen.
    map_->setGogogoAni(true);
    tick();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(map_->isHaveGogogoAni());
    // The children of root_ are searched for a sprite, so the old arrow pointer is not used after
    // the screen has closed.
    bool arrowLeft = true;
    for (cocos2d::Node* child : root_->getChildren()) arrowLeft = arrowLeft && dynamic_cast<cocos2d::Sprite*>(child) == nullptr;
    EXPECT_TRUE(arrowLeft);
}

TEST_F(LeadToArrow, TheLocksLeftEdgeFollowsTheCameraAndNeverGoesBack) {
    manager_->deathPlayer();  // no player: nobody passes the end
    // The speed is static and outlives each screen, so it is set here to keep the sum of steps
    // independent of earlier tests.
    LeadToByGogogoMediator::setMoveSpeed(0);
    LeadToByGogogoMediator* screen = open();
    ASSERT_NE(screen, nullptr);
    const int offsets[] = {-300, -250, -600, 0, -610};
    const int lefts[] = {300, 300, 600, 600, 610};
    // The left edge is the larger of its last value and the negated offset: -250 would give 250
    // but 300 stays, and 0 leaves 600, while -610 moves it on to 610.
    for (size_t i = 0; i < std::size(offsets); ++i) {
        map_->getCamera()->setTarget(static_cast<float>(offsets[i]), 0);
        map_->getCamera()->setMapPos(static_cast<float>(offsets[i]), 0, 1);
        tick();
        EXPECT_EQ(map_->getLockLeft(), lefts[i]) << i;
        EXPECT_EQ(map_->getLockRight(), 2400) << i;
    }
    // Five ticks from speed 0: 760 + 0 + 0.1 + 0.2 + 0.3 + 0.4.
    EXPECT_NEAR(screen->getArrow()->getPositionX(), 761.0f, 0.001f);
    TMessage::getInstance()->sendMsg(649);
    EXPECT_FALSE(isOpen());
}

// Three ticks raise the shared speed from 0 to 0.3, and neither closing nor reopening resets it.
// The arrow moves by the speed before it grows, so the second one's first step is 0.3, not 0.4.
TEST_F(LeadToArrow, ASecondArrowStartsWithTheSpeedTheFirstLeftAndTheStageActionKeepsItsOwn) {
    manager_->deathPlayer();
    LeadToByGogogoMediator::setMoveSpeed(0);
    fightNS::LeadToPosByGOGOGO::setMoveSpeed(5.0f);
    ASSERT_NE(open(), nullptr);
    for (int i = 0; i < 3; ++i) tick();
    TMessage::getInstance()->sendMsg(649);
    ASSERT_FALSE(isOpen());
    EXPECT_NEAR(LeadToByGogogoMediator::moveSpeed(), 0.3f, 0.001f);
    LeadToByGogogoMediator* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(LeadToByGogogoMediator::moveSpeed(), 0.3f, 0.001f);
    tick();  // 760 + 0.3
    EXPECT_NEAR(second->getArrow()->getPositionX(), 760.3f, 0.001f);
    EXPECT_EQ(fightNS::LeadToPosByGOGOGO::moveSpeed(), 5.0f) << "the stage action's arrow is another";
}

}  // namespace
