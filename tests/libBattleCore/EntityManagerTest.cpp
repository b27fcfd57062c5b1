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

// Look-ups by id after the list changes: an erased, removed or cleared listing is never found,
// and of two listings under one id the first active one in list order is.
TEST_F(EntityLookup, AnIdFindsTheFirstActiveListingThatIsStillListed) {
    installManager();
    fightNS::EntityJudge judge;
    fightNS::Entity& first = addEntity(30, &judge);
    fightNS::Entity& second = addEntity(30, &judge);
    fightNS::Entity& third = addEntity(30, &judge);
    EXPECT_EQ(manager_->getEntityById(30), &first);
    first.m_active = 0;
    EXPECT_EQ(manager_->getEntityById(30), &second);
    second.m_active = 0;
    first.m_active = 1;  // listed before the third again
    EXPECT_EQ(manager_->getEntityById(30), &first);
    first.isFreeState = true;  // the clean lets it go without handing it to a pool
    first.m_active = 0;
    second.isFreeState = true;
    manager_->checkEntityClean();
    EXPECT_EQ(manager_->m_entityList.size(), 1u);
    first.m_active = 1;  // no longer listed: not found, active or not
    EXPECT_EQ(manager_->getEntityById(30), &third);
    manager_->m_entityList.remove(&third);
    EXPECT_EQ(manager_->getEntityById(30), nullptr);
    fightNS::Entity& back = addEntity(31, &judge);
    EXPECT_EQ(manager_->getEntityById(31), &back);
    manager_->m_entityList.clear();
    EXPECT_EQ(manager_->getEntityById(31), nullptr);
    EXPECT_EQ(manager_->getEntityById(30), nullptr);
}

// A pooled entity handed out again under a new id before the clean let its old listing go is
// found under the new id, not the old, and its listing leaves with the clean as usual.
TEST_F(EntityLookup, AnEntityBackFromThePoolIsFoundUnderItsNewId) {
    installManager();
    fightNS::EntityJudge judge;
    fightNS::Entity& reused = addEntity(50, &judge);
    fightNS::Entity& other = addEntity(51, &judge);
    reused.m_active = 0;
    reused.m_entityId = 52;
    reused.m_active = 1;
    manager_->addEntityToList(&reused);  // refused as listed, but known by its new id
    EXPECT_EQ(manager_->m_entityList.size(), 2u);
    EXPECT_EQ(manager_->getEntityById(52), &reused);
    EXPECT_EQ(manager_->getEntityById(50), nullptr);
    reused.m_active = 0;
    manager_->checkEntityClean();
    EXPECT_EQ(manager_->getEntityById(52), nullptr);
    EXPECT_EQ(manager_->getEntityById(51), &other);
}

// One of two listings under an id taken off leaves the other first in its id's line, whatever
// is listed next: an entity of another id, then a third under that id, do not overtake it.
TEST_F(EntityLookup, AListingTakenOffLeavesTheOtherOfItsIdFirst) {
    installManager();
    fightNS::EntityJudge judge;
    fightNS::Entity& leaving = addEntity(40, &judge);
    fightNS::Entity& staying = addEntity(40, &judge);
    leaving.m_active = 0;
    leaving.isFreeState = true;
    manager_->checkEntityClean();
    fightNS::Entity& other = addEntity(41, &judge);
    fightNS::Entity& later = addEntity(40, &judge);
    ASSERT_EQ(manager_->m_entityList.size(), 3u);
    EXPECT_EQ(manager_->getEntityById(40), &staying);
    EXPECT_EQ(manager_->getEntityById(41), &other);
    staying.m_active = 0;
    EXPECT_EQ(manager_->getEntityById(40), &later);
    EXPECT_FALSE(manager_->isStillListed(&leaving, 40));
}

// The list keeps its order through erasure, whatever ids its entities carry.
TEST_F(EntityLookup, ErasingKeepsTheOrderOfTheRest) {
    installManager();
    fightNS::EntityJudge judge;
    std::vector<fightNS::Entity*> listed;
    for (uint64_t id : {5, 3, 5, 9, 1}) listed.push_back(&addEntity(id, &judge));
    for (size_t i : {1, 3}) {
        listed[i]->m_active = 0;
        listed[i]->isFreeState = true;
    }
    manager_->checkEntityClean();
    std::vector<fightNS::Entity*> order(manager_->m_entityList.begin(), manager_->m_entityList.end());
    EXPECT_EQ(order, (std::vector<fightNS::Entity*>{listed[0], listed[2], listed[4]}));
    EXPECT_EQ(manager_->getEntityById(3), nullptr);
    EXPECT_EQ(manager_->getEntityById(5), listed[0]);
    EXPECT_EQ(manager_->getEntityById(1), listed[4]);
}

}  // namespace
