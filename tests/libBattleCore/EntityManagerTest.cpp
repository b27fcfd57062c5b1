#include "BattleConfig.h"
#include "JudgeFixture.h"

namespace {

class EntityLookup : public JudgeTest {};

TEST_F(EntityLookup, ConstructionSetsTheBattleConstants) {
    fightNS::BattleConfig::gravity = 0;
    fightNS::BattleConfig::yspeedLimit = 0;
    installManager();
    EXPECT_EQ(fightNS::BattleConfig::gravity, -55.0f);
    EXPECT_EQ(fightNS::BattleConfig::yspeedLimit, 250.0f);
}

TEST_F(EntityLookup, OnlyActiveEntitiesAreFoundAndTheAttachedPlayersOwnerIdMakesThePlayer) {
    installManager();
    fightNS::EntityJudge own, other, sameOwner;
    own.m_ownerId = kOwnId;
    other.m_ownerId = kOwnId + 1;
    sameOwner.m_ownerId = kOwnId;
    fightNS::Entity& hero = addEntity(20, &own);
    EXPECT_FALSE(manager_->isPlayer(&own));  // no player attached yet
    manager_->m_player = &hero;
    EXPECT_TRUE(manager_->isPlayer(&sameOwner));
    fightNS::Entity& freed = addEntity(21, &other);
    freed.m_active = 0;
    ASSERT_NE(manager_->getEntityById(20), nullptr);
    EXPECT_EQ(manager_->getEntityById(20)->m_judge, &own);
    EXPECT_EQ(manager_->getEntityById(21), nullptr);
    EXPECT_EQ(manager_->getEntityById(22), nullptr);
    EXPECT_TRUE(manager_->isPlayer(&own));
    EXPECT_FALSE(manager_->isPlayer(&other));
    EXPECT_FALSE(manager_->isPlayer(nullptr));
}

}  // namespace
