// The AI every fighter owns, driven by the fighter's own life: creation, hurt, stand and the
// return to the pool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/comm/FakeClock.h"
#include "libMapCore/MonsterAiFixture.h"

namespace {

using fightNS::EntityMonster;

class FighterAi : public MonsterAiTest {
protected:
    // A fighter whose judge names a tree that walks far to the right.
    EntityMonster* walker(int interval = 0) {
        auto* root = addTree("walkRight");
        addAction(root, 100414, {{"posX", 1100}, {"posY", 110}});
        EntityMonster* f = fighter(110, 110);
        f->m_judge->m_aiName = "walkRight";
        f->m_judge->m_aiInterval = interval;
        return f;
    }
    static fightNS::MonsterAI& aiOf(EntityMonster* f) { return *f->m_monsterAI; }
};

TEST_F(FighterAi, CreationBindsTheAiAndThePolicyToTheController) {
    EntityMonster* f = fighter(100, 100);
    EXPECT_EQ(aiOf(f).m_controller, f->m_controller);
    EXPECT_EQ(f->m_aiPolicy->m_controller, f->m_controller);
    EXPECT_FALSE(aiOf(f).m_active);
}

TEST_F(FighterAi, InitAiRunsOnlyANamedTree) {
    EntityMonster* f = walker();
    f->m_judge->m_aiName.clear();
    f->initAI();
    EXPECT_FALSE(f->isAIActive());
    f->m_judge->m_aiName = "walkRight";
    f->initAI();
    EXPECT_TRUE(f->isAIActive());
    EXPECT_TRUE(aiOf(f).m_running);
    EXPECT_NE(f->m_searchPathNodeTarget, cocos2d::Vec2(0, 0));
}

TEST_F(FighterAi, HurtAbortsTheTreeWhichRestartsFromItsRootNextFrame) {
    EntityMonster* f = walker();
    f->initAI();
    frame();
    frame();
    ASSERT_GT(f->getSpeedX(), 0);
    f->m_numbFrame = 30;
    ASSERT_EQ(f->changeState(fightNS::STATE_HURT), 1);
    manager_->onEnterFrame(1.0f / 60);  // enters the hurt state: stop, then start
    ASSERT_EQ(f->getStateName(), fightNS::STATE_HURT);
    EXPECT_EQ(f->m_searchPathNodeTarget, cocos2d::Vec2(0, 0));
    EXPECT_FALSE(aiOf(f).m_running);
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_TRUE(aiOf(f).m_running);  // restarted from the root; the walk fails while hurt
    int frames = 0;
    while (frames < 300 && f->m_searchPathNodeTarget == cocos2d::Vec2(0, 0)) {
        frame();
        ++frames;
    }
    EXPECT_LT(frames, 300);  // once up again, the restarted tree walks anew
    EXPECT_NE(f->getStateName(), fightNS::STATE_HURT);
    EXPECT_TRUE(f->m_aiPolicy->isHaveStateBuff(1));
}

TEST_F(FighterAi, StartWhileRunningChangesNothing) {
    EntityMonster* f = walker();
    f->initAI();
    const cocos2d::Vec2 cell = f->m_searchPathNodeTarget;
    f->startAI();
    frame();
    EXPECT_TRUE(aiOf(f).m_running);
    EXPECT_EQ(f->m_searchPathNodeTarget, cell);
}

TEST_F(FighterAi, AnInactiveFighterIgnoresStart) {
    EntityMonster* f = walker();
    f->initAI();
    f->stopAI();
    f->setAIActive(false);
    f->startAI();
    frame();
    EXPECT_FALSE(aiOf(f).m_running);
}

TEST_F(FighterAi, ReturningToThePoolForgetsTreeAndTarget) {
    EntityMonster* f = walker();
    EntityMonster* hero = fighter(300, 110, true);
    f->m_aiPolicy->setTargetEnemy(hero);
    f->m_aiPolicy->setBornPos(110, 110);
    f->initAI();
    manager_->freeEnity(f);
    EXPECT_FALSE(aiOf(f).m_active);
    EXPECT_TRUE(aiOf(f).m_treeName.empty());
    EXPECT_EQ(aiOf(f).getExcuseNode().getRoot(), nullptr);
    EXPECT_EQ(f->m_aiPolicy->m_target, nullptr);
    EXPECT_EQ(f->m_aiPolicy->getBornPosX(), 110);
    EXPECT_EQ(f->m_searchPathNodeTarget, cocos2d::Vec2(0, 0));
    frame();  // nothing of the old tree runs
}

// The target dies and the clean gives it back to its pool while the fighter still remembers
// it: each of the fighter's questions about its target reads as no target, and reads nothing of
// the fighter that is gone.
TEST_F(FighterAi, ATargetTheCleanGaveBackIsNoTargetToAnyQuestion) {
    const struct {
        const char* question;
        bool (*noTarget)(fightNS::MonsterAiPolicy&);
    } questions[] = {
        {"getTargetEnemy", [](fightNS::MonsterAiPolicy& p) { return p.getTargetEnemy() == nullptr; }},
        {"getTargetDis", [](fightNS::MonsterAiPolicy& p) { return p.getTargetDis() == -1; }},
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(q.question);
        EntityMonster* f = fighter(400, 300);
        EntityMonster* hero = fighter(300, 300, true);
        f->m_aiPolicy->setTargetEnemy(hero);
        hero->m_judge->m_hp = 0;
        manager_->freeEnity(hero);
        manager_->checkEntityClean();
        EXPECT_TRUE(q.noTarget(*f->m_aiPolicy));
        manager_->freeEnity(f);
        manager_->checkEntityClean();
    }
}

// The sample data's "seek" tree, named by the sample monster, on the sample stage.
TEST_F(FighterAi, TheSampleSeekTreeWalksToTheHeroAndStandsBesideIt) {
    EntityMonster* hero = fighter(300, 300, true);
    EntityMonster* f = fighter(700, 260);
    f->m_judge->m_aiName = "seek";
    f->m_judge->m_aiInterval = 200;
    f->initAI();
    ASSERT_TRUE(aiOf(f).m_running);
    for (int i = 0; i < 1200 && !(f->getStateName() == fightNS::STATE_STAND && f->getPixPosX() < 400); ++i) frame();
    EXPECT_NEAR(f->getPixPosX(), hero->getPixPosX() + 60, 20);
    EXPECT_NEAR(f->getPixPosZ(), hero->getPixPosZ(), 30);
    EXPECT_EQ(f->getStateName(), fightNS::STATE_STAND);
}

}  // namespace

namespace {

// The sample data's "fight" tree: the monster finds the hero, closes in, attacks with its
// command and waits between attacks.
TEST_F(FighterAi, TheSampleFightTreeClosesInAndAttacksTheHero) {
    FakeClock clock(9000000);
    EntityMonster* hero = fighter(300, 300, true);
    EntityMonster* f = fighter(700, 310);
    f->m_judge->m_aiName = "fight";
    f->m_judge->m_aiInterval = 200;
    f->initAI();
    ASSERT_TRUE(aiOf(f).m_running);
    int attacks = 0;
    std::string last;
    for (int i = 0; i < 1800; ++i) {
        clock.advance(17);
        frame();
        const std::string act = f->getActName();
        if (act == "attack" && last != "attack") ++attacks;
        last = act;
    }
    EXPECT_EQ(f->m_aiPolicy->getTargetEnemy(), hero);
    EXPECT_LE(std::fabs(f->getPixPosX() - hero->getPixPosX()), 60);
    // 30 s of frames: each round plays the 20-frame attack and waits 500 ms.
    EXPECT_GE(attacks, 2);
    EXPECT_LE(attacks, 30 * 1000 / (333 + 500) + 1);
}

TEST_F(FighterAi, JobOneRunsTheSampleFightOnStagesThroughItsReference) {
    EntityMonster* hero = fighter(300, 300, true);
    hero->m_judge->setPlayerAi(1);
    hero->initAI();
    EXPECT_EQ(aiOf(hero).m_treeName, "moskbelkor_PVE");
    EXPECT_TRUE(aiOf(hero).m_running);
    ASSERT_NE(aiOf(hero).getExcuseNode().getRoot(), nullptr);
    EXPECT_NE(aiOf(hero).getExcuseNode().getRoot()->getNode(0), nullptr);  // "fight" placed by reference
}

}  // namespace
