// The role's figure on feature screens: a town figure of the avatar's role file under the
// screen's node, standing, facing right, with the wing asked for; a new show frees the one
// before, the helper's end frees its last, a missing avatar row builds nothing, and a figure
// the entity manager already took back is never freed twice.
#include <gtest/gtest.h>

#include "../tower/CityFixture.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "modules/common/InterfaceFigure.h"
#include "support/HeapChecked.h"

namespace {

class InterfaceFigureTest : public CityTest {
protected:
    // Active figures of the screens' job in the manager's list.
    int liveFigures() const {
        int n = 0;
        for (fightNS::Entity* e : manager_->getEntityList())
            if (e != nullptr && e->m_active != 0 && e != hero_) ++n;
        return n;
    }
    cocos2d::Node* holder() {
        if (holder_ == nullptr) {
            holder_ = cocos2d::Node::create();
            layer_->addChild(holder_);
        }
        return holder_;
    }
    cocos2d::Node* holder_ = nullptr;
};

TEST_F(InterfaceFigureTest, ShowsTheAvatarStandingRightWithItsWing) {
    fightNS::InterfaceFigure figure;
    fightNS::Entity* e = figure.show(holder(), kHeroAvatar, 3001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(figure.entity(), e);
    EXPECT_EQ(e->getHolder()->getParent(), holder());
    EXPECT_TRUE(e->isFaceRight());
    EXPECT_EQ(e->m_checkWalk, 0);
    ASSERT_NE(e->m_judge, nullptr);
    EXPECT_EQ(e->m_judge->m_wingId, 3001);
    EXPECT_FLOAT_EQ(e->getHolder()->getPosition().x, 0);
}

TEST_F(InterfaceFigureTest, FiveShowsLeaveOneFigureAndTheEndLeavesNone) {
    const int before = liveFigures();
    {
        fightNS::InterfaceFigure figure;
        for (int i = 0; i < 5; ++i) ASSERT_NE(figure.show(holder(), kHeroAvatar, 0), nullptr);
        frame();
        EXPECT_EQ(liveFigures(), before + 1);
        EXPECT_EQ(holder()->getChildrenCount(), 1u);
    }
    frame();
    EXPECT_EQ(liveFigures(), before);
    EXPECT_EQ(holder()->getChildrenCount(), 0u);
}

TEST_F(InterfaceFigureTest, AnAvatarWithoutItsRowBuildsNothingAndFreesTheOldOne) {
    fightNS::InterfaceFigure figure;
    ASSERT_NE(figure.show(holder(), kHeroAvatar, 0), nullptr);
    const int shown = liveFigures();
    EXPECT_EQ(figure.show(holder(), 999, 0), nullptr);
    frame();
    EXPECT_EQ(figure.entity(), nullptr);
    EXPECT_EQ(liveFigures(), shown - 1);
    EXPECT_EQ(holder()->getChildrenCount(), 0u);
}

TEST_F(InterfaceFigureTest, AFigureTheManagerTookBackIsNotFreedAgain) {
    fightNS::InterfaceFigure figure;
    fightNS::Entity* e = figure.show(holder(), kHeroAvatar, 0);
    ASSERT_NE(e, nullptr);
    manager_->freeEnity(e);
    frame();
    EXPECT_EQ(figure.entity(), nullptr);
    figure.free();  // a second give-back would put the entity twice into its pool
    fightNS::Entity* next = figure.show(holder(), kHeroAvatar, 0);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(figure.entity(), next);
}

TEST_F(InterfaceFigureTest, APooledFigureHandedOutAgainUnderItsOldIdIsNotFreed) {
    fightNS::InterfaceFigure figure;
    fightNS::Entity* e = figure.show(holder(), kHeroAvatar, 0);
    ASSERT_NE(e, nullptr);
    const uint64_t id = e->getEntityId();
    manager_->freeEnity(e);
    frame();
    manager_->checkEntityClean();  // a freed entity goes back to its pool at the clean
    // Another owner gets the same pooled entity back with the id it had.
    cocos2d::Node* other = cocos2d::Node::create();
    layer_->addChild(other);
    fightNS::Entity* reused = manager_->CreateMonster(-10, "role/hero1.mobile", 0, id, true, nullptr);
#ifndef GAME_CHUNKS_POISON
    ASSERT_EQ(reused, e);
#endif
    other->addChild(reused->getHolder());
    ASSERT_EQ(manager_->getEntityById(id), reused);
    EXPECT_EQ(figure.entity(), nullptr);
    figure.free();
    EXPECT_NE(reused->m_active, 0);
    EXPECT_EQ(reused->getHolder()->getParent(), other);
    manager_->freeEnity(reused);
}

TEST_F(InterfaceFigureTest, TheLookTurnsTheFigureLeft) {
    fightNS::InterfaceFigure figure;
    fightNS::InterfaceFigure::Look look;
    look.faceRight = false;
    fightNS::Entity* e = figure.show(holder(), kHeroAvatar, 0, look);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->isFaceRight());
}

}  // namespace
