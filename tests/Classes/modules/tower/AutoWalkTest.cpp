/*
 * Checks the walks that lead a town figure to a point by themselves: the direction taken from an
 * angle, the place where a walk stops, and what ends it early. The town tests start a walk with
 * create(), step frames and listen on the message bus for 919, which a walk sends when it ends,
 * with the walker as its data; 319 goes with the dialogue at the own player's arrival. Walks are
 * lent from a shared pool, and input switch and callback queue are shared objects too, so a walk
 * that ends has to leave all of them in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CityFixture.h"
#include "EntityController.h"
#include "EntityMonster.h"
#include "modules/common/EntityMove.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "support/HeapChecked.h"

namespace {

using fightNS::EntityMove;

struct DirCase {
    const char* name;
    float degrees;
    int dir;
};

class DirectionTable : public ::testing::TestWithParam<DirCase> {};

TEST_P(DirectionTable, GivesTheWalkingDirection) { EXPECT_EQ(EntityMove::directionOfDegrees(GetParam().degrees), GetParam().dir); }

// The table is not symmetric: 22.5 and 68 give 4, but -23 and -68 fall into gaps that give 8. A
// NaN compares false with every bound and must also end at 8.
INSTANTIATE_TEST_SUITE_P(
    Degrees, DirectionTable,
    ::testing::Values(DirCase{"farLeftBelow", -170, 7}, DirCase{"minus158", -158, 8}, DirCase{"upLeft", -140, 2},
                      DirCase{"minus113", -113, 8}, DirCase{"up", -90, 0}, DirCase{"minus68", -68, 8},
                      DirCase{"upRight", -45, 1}, DirCase{"minus23", -23, 8}, DirCase{"right", 0, 6},
                      DirCase{"exactly22", 22, 6}, DirCase{"twentyTwoAndAHalf", 22.5f, 4}, DirCase{"exactly68", 68, 4},
                      DirCase{"down", 90, 3}, DirCase{"exactly113", 113, 8}, DirCase{"downLeft", 130, 5},
                      DirCase{"exactly158", 158, 8}, DirCase{"farLeftAbove", 170, 7},
                      DirCase{"notANumber", std::numeric_limits<float>::quiet_NaN(), 8}),
    [](const auto& info) { return std::string(info.param.name); });

// moveByAngle takes radians: minus half of pi is the table's -90 degrees and gives 0. The rounding
// of the float does no harm, as these angles lie well inside their sectors.
TEST(DirectionTableRadians, MinusTheAngleOfGrowingDepthIsUp) {
    // Applied to minus the angle: growing depth (90 degrees) walks up, falling depth down.
    EXPECT_EQ(EntityMove::moveByAngle(-static_cast<float>(M_PI) / 2), 0);
    EXPECT_EQ(EntityMove::moveByAngle(static_cast<float>(M_PI) / 2), 3);
    EXPECT_EQ(EntityMove::moveByAngle(0), 6);
}

class AutoWalk : public CityTest {
protected:
    // Steps frames until local 919 arrives (at most `limit`); the frames it took.
    int walkUntilEnd(BusLog& log, int limit = 400) {
        // Counting starts at 1, so a positive result always means that the walk ended and -1 that
        // the limit ran out. The log must listen for 919 and exist before the walk starts.
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (log.count(919) > 0) return i;
        }
        return -1;
    }
    // With false the screen is only looked up, not made, so null means that it is not open.
    CMediator* town(unsigned id) { return fightNS::TowerMediatorManager::getInstance()->getMediator(id, false); }
};

TEST_F(AutoWalk, ATargetWithinAHundredPixelsIsReachedOnTheNextFrameAndOpensTheDialogue) {
    enterTown();
    BusLog log({319, 919});
    EntityMove* walk = EntityMove::create(hero_, cocos2d::Vec2(480, 390));
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->getPath().empty());
    EXPECT_FALSE(fightNS::CommandManager::getInstance()->getEnable());  // the own player's input is off
    frame();
    EXPECT_EQ(log.count(919), 1);
    ASSERT_EQ(log.count(319), 1);
    // The first message heard must carry the address of the quest id, not the walker, so 319 goes
    // out before 919.
    EXPECT_EQ(log.heard[0].second, &player()->m_mainQuestId);
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town(0));
    ASSERT_NE(city, nullptr);
    CMediator* dialog = town(17);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTarget(), city->getMidNode());
    EXPECT_EQ(city->getMidNode()->getPosition(), cocos2d::Vec2(0, 0));
    frame();
    EXPECT_EQ(hero_->getStateName(), fightNS::STATE_STAND);
}

TEST_F(AutoWalk, FiveHundredPixelsToTheRightEndsAHundredShortOnTheLine) {
    enterTown();
    BusLog log({919});
    EntityMove* walk = EntityMove::create(hero_, cocos2d::Vec2(900, 300));
    ASSERT_NE(walk, nullptr);
    // A cell is 20 pixels wide: 900 less 100 is 800, and 800 / 20 = 40, 300 / 20 = 15. The
    // tolerance of 20 below is one cell.
    EXPECT_EQ(walk->getEndPoint(), cocos2d::Vec2(40, 15));  // (800, 300) in cells
    ASSERT_GT(walkUntilEnd(log), 0);
    EXPECT_NEAR(hero_->getPixPosX(), 800, 20);
    EXPECT_NEAR(hero_->getPixPosZ(), 300, 20);
}

TEST_F(AutoWalk, ANegativeStartIsSearchedFromCellZero) {
    enterTown();
    hero_->m_checkWalk = 0;
    hero_->setPixPosXZ(-30, 300);
    EntityMove* walk = EntityMove::create(hero_, cocos2d::Vec2(700, 300));
    ASSERT_NE(walk, nullptr);
    ASSERT_FALSE(walk->getPath().empty());  // a search from x -1.5 finds nothing
    // The end is again a hundred pixels short: 600 / 20 = 30.
    EXPECT_EQ(walk->getPath().back(), cocos2d::Vec2(30, 15));
}

// The walk turns the own player's input off; a direction from the stick turns it on again in the
// hero's input step, and the walk ends there, short of its target, without the dialogue. A stick
// at rest changes nothing.
TEST_F(AutoWalk, TheJoystickStopsTheOwnWalkWithoutTheDialogue) {
    enterTown();
    BusLog log({319, 919});
    ASSERT_NE(EntityMove::create(hero_, cocos2d::Vec2(1500, 300)), nullptr);
    fightNS::CommandManager* commands = fightNS::CommandManager::getInstance();
    commands->inputDirCommand(fightNS::DIR_NONE);
    frames(3);
    EXPECT_EQ(log.count(919), 0);
    EXPECT_FALSE(commands->getEnable());
    commands->inputDirCommand(fightNS::DIR_LEFT);  // the player takes the stick
    for (int i = 0; i < 3 && log.count(919) == 0; ++i) frame();
    // The stick is put back to rest because the command object is shared and would carry the
    // direction into later tests.
    commands->inputDirCommand(fightNS::DIR_NONE);
    EXPECT_TRUE(commands->getEnable());
    EXPECT_EQ(log.count(919), 1);
    EXPECT_EQ(log.count(319), 0);
    EXPECT_EQ(town(17), nullptr);
    EXPECT_LT(hero_->getPixPosX(), 600.0f);  // nowhere near 1400
}

TEST_F(AutoWalk, SixFramesOutOfTheRunStateEndTheWalkWhereTheWalkerStands) {
    enterTown();
    fightNS::Entity* other = addOther(42, 400, 200);
    ASSERT_NE(other, nullptr);
    BusLog log({919});
    ASSERT_NE(EntityMove::create(other, cocos2d::Vec2(1500, 200)), nullptr);
    frames(2);
    ASSERT_EQ(other->getStateName(), fightNS::STATE_RUN);
    int ended = 0;
    for (int i = 1; i <= 8 && ended == 0; ++i) {
        // The other state is asked for again before each frame, so that the walk cannot bring its
        // walker back to running and start its count afresh. If the walk never ends, ended stays 0
        // and the lower bound fails.
        other->changeState(fightNS::STATE_PERFROM);
        frame();
        if (log.count(919) > 0) ended = i;
    }
    EXPECT_GE(ended, 6);
    EXPECT_LE(ended, 7);  // the state change takes hold in the step after it is asked
    EXPECT_NE(other->getStateName(), fightNS::STATE_STAND);
}

TEST_F(AutoWalk, TheTownPortalWalkAsksForTheTransferAndQueuesTheLastLeg) {
    enterTown();
    ASSERT_TRUE(battleClock_->isRunning());
    fightNS::RoleMoveToTown* walk = fightNS::RoleMoveToTown::create(hero_, cocos2d::Vec2(450, 320), 201);
    ASSERT_NE(walk, nullptr);
    frame();
    EXPECT_FALSE(battleClock_->isRunning());
    // The last leg is looked up by its function, as the queue may hold other entries; it must
    // carry the 201 given to create().
    const auto& entries = fightNS::EnterTowerCallback::getInstance()->entries();
    bool found = false;
    for (const auto& e : entries) {
        if (e.callback == &fightNS::RoleMoveToNpc) {
            found = true;
            EXPECT_EQ(e.parameter, 201u);
            EXPECT_EQ(e.minFrame, 30);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(AutoWalk, AWalkWhoseWalkerWentBackToThePoolEndsAndLeavesTheFigureLentAgainAlone) {
    enterTown();
    fightNS::Entity* other = addOther(42, 400, 200);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(EntityMove::create(other, cocos2d::Vec2(1500, 200)), nullptr);
    frame();
    BusLog log({919});
    manager_->freeEnity(other);
    manager_->checkEntityClean();
    fightNS::Entity* newcomer = manager_->CreateMonster(0, "role/hero1.mobile", 1, 43, true, nullptr);
#ifndef GAME_CHUNKS_POISON
    ASSERT_EQ(newcomer, other) << "the pool lends the same figure again";
#endif
    // The newcomer runs at the address the old walker had. A walk that checked only its pointer
    // and the running state would go on and steer a figure that is not its own.
    newcomer->changeState(fightNS::STATE_RUN);
    frame();
    ASSERT_EQ(log.heard.size(), 1u) << "the walk ended on the first frame without its walker";
    EXPECT_EQ(log.heard[0], (std::pair<int, void*>{919, other}));
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), 0);
}

TEST_F(AutoWalk, TearingTheTownDownEndsEveryWalkWhileItsWalkersAreStillTheTowns) {
    enterTown();
    fightNS::Entity* other = addOther(42, 400, 200);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(EntityMove::create(other, cocos2d::Vec2(1500, 200)), nullptr);
    fightNS::RoleMoveToRaid* raid = fightNS::RoleMoveToRaid::create(hero_, cocos2d::Vec2(1800, 300));
    frame();
    ASSERT_TRUE(raid->isWalking());
    // Notes a walker only if it is still the town's player at the moment the message arrives;
    // after clear() has returned, that can no longer be asked.
    struct OwnAtTheEnd {
        fightNS::EntityManager* entities;
        std::vector<void*> walkers;
        void onEnded(TEvent* event) {
            if (entities->getPlayer() == event->data) walkers.push_back(event->data);
        }
    } heard{manager_.get(), {}};
    TEventHandle<OwnAtTheEnd> handle(&heard, &OwnAtTheEnd::onEnded);
    TMessage::getInstance()->listenMsg(919, handle);
    BusLog log({919});
    tower()->clear();
    // The handle points to a local object, so it must be taken off the bus before the test
    // returns.
    TMessage::getInstance()->removeMsg(919, handle);
    EXPECT_EQ(log.count(919), 2);
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), 0);
    EXPECT_FALSE(raid->isWalking());
    EXPECT_EQ(heard.walkers, std::vector<void*>{hero_}) << "the own walk ends while the hero is still the player";
}

// The queue takes plain functions, which can hold no state, so the count is a global and the test
// resets it.
int g_after = 0;
void afterCallback(unsigned long long, int tag) {
    ++g_after;
    fightNS::EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

TEST_F(AutoWalk, TheLastLegWithoutACharacterRowStillHandsTheQueueOn) {
    g_after = 0;
    fightNS::EnterTowerCallback* queue = fightNS::EnterTowerCallback::getInstance();
    // No character row has the id 999, so this step cannot start a walk. It must still call the
    // next one, or afterCallback never runs and the count stays 0.
    queue->addEnterTowerCallback(&fightNS::RoleMoveToNpc, 999, 0, 1000);
    queue->addEnterTowerCallback(&afterCallback, 0, 0, 2000);
    queue->runEnterTowerCallback(1);
    queue->runEnterTowerCallback(2);
    EXPECT_EQ(g_after, 1);
}

}  // namespace
