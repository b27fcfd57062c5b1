/*
 * Steps the other players' wandering and their pets by hand and checks the timers, entity states
 * and pet states that result. A test sets up a player's record, calls onEnterFrame() with a chosen
 * time step, and runs frames when it needs the entities themselves to act. The AI object and its
 * two distance and frame settings are shared by all tests, so the fixture pauses the AI's own
 * frame call and resets the settings first. In the pet states used here, 0 follows the owner, 1
 * walks at random and 2 waits.
 */
#include <gtest/gtest.h>

#include <string>

#include "CityFixture.h"
#include "EntityController.h"
#include "comm/EnterFrameCallSystem.h"
#include "engine/Random.h"
#include "modules/tower/OtherPlayerAi.h"

namespace {

using fightNS::OtherPlayerAi;

// The wandering and the pets, stepped by hand (the service's own frame call held) on the
// fixture's clock: pet distance D = 100 px, a random walk lasts 30 frames.
class OtherPlayers : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // checked before the rest relies on the town being there.
        if (HasFatalFailure()) return;
        ai()->getFrameCall()->pause();
        // Cleared so that the AI has to work both values out again; PetSteps then checks for 100
        // and 30.
        fightNS::TOO_FAR_FROM_OWER_DISTANCE = 0;
        fightNS::PET_RAND_MOVE_FRAMES = 0;
        // A fixed seed makes the drawn waiting times and targets the same on each run.
        cocos2d::seedRandom(7);
    }
    void TearDown() override {
        ai()->getFrameCall()->start();
        CityTest::TearDown();
    }
    static OtherPlayerAi* ai() { return OtherPlayerAi::getInstance(); }
    static fightNS::st_OtherPlayerInfo* record(uint64_t id) { return hub()->getPlayerOthers()->getPlayer(id); }
    static bool walking(fightNS::Entity* e) { return e->getStateName() == fightNS::STATE_RUN; }

    // A pet entity of player `owner` at (x, z), in state `state`.
    fightNS::Entity* givePet(fightNS::st_OtherPlayerInfo* owner, uint64_t petId, float x, float z, int state) {
        fightNS::Entity* pet = manager_->CreateMonster(0, "role/npc1.mobile", 1, petId, true, nullptr);
        // Returns before the owner's record is touched, so a failed creation leaves no id of a
        // missing pet behind.
        if (pet == nullptr) return nullptr;
        pet->m_checkWalk = 0;
        pet->setPixPosXZ(x, z);
        fightNS::IMapInterFace::entityHolder->addChild(pet->getHolder());
        // The 5 is the pet's table row; the last test writes a row with that id to let the own pet
        // move.
        owner->setAttr(fightNS::ATTR_PET, 5);
        owner->m_petEntityId = petId;
        owner->m_petAiState = state;
        owner->m_petStateTime = now();
        return pet;
    }
    // The clock runs in milliseconds, while m_petStateTime counts seconds.
    time_t now() const { return static_cast<time_t>(clock_.now() / 1000); }
};

TEST_F(OtherPlayers, ANewPlayerWaitsTenToThirtySecondsBeforeItsFirstWalk) {
    enterTown();
    fightNS::Entity* other = addOther(42, 500, 300);
    ASSERT_NE(other, nullptr);
    // The first step only draws the waiting time and takes nothing off it, which is why the value
    // read next is still a whole number.
    ai()->onEnterFrame(1.0f / 60);
    const float t = record(42)->m_aiTimer;
    EXPECT_GE(t, 10.0f);
    EXPECT_LE(t, 30.0f);
    EXPECT_EQ(t, static_cast<float>(static_cast<int>(t)));  // whole seconds
    frame();
    EXPECT_FALSE(walking(other));
    // Leaves half a second on the timer, so the player must still stand; the next step of 1.0
    // takes it past zero.
    ai()->onEnterFrame(t - 0.5f);
    frame();
    EXPECT_FALSE(walking(other));
    ai()->onEnterFrame(1.0f);  // the timer runs out: off to a character
    frames(2);
    EXPECT_TRUE(walking(other));
    EXPECT_GE(record(42)->m_aiTimer, 10.0f);
}

TEST_F(OtherPlayers, AtMostOnePlayerStartsAWalkPerFrameInIdOrder) {
    enterTown();
    fightNS::Entity* first = addOther(42, 500, 300);
    fightNS::Entity* second = addOther(43, 520, 300);
    ASSERT_NE(second, nullptr);
    // Both timers run out within the same step of 0.1. Player 42 has the lower id and goes first,
    // and 43 has to wait for the next call.
    record(42)->m_aiTimer = 0.01f;
    record(43)->m_aiTimer = 0.01f;
    ai()->onEnterFrame(0.1f);
    frames(2);
    EXPECT_TRUE(walking(first));
    EXPECT_FALSE(walking(second));
    ai()->onEnterFrame(0.1f);
    frames(2);
    EXPECT_TRUE(walking(second));
}

TEST_F(OtherPlayers, NothingMovesBeforeTheSceneIsLoaded) {
    fightNS::Entity* other = addOther(42, 500, 300);
    ASSERT_NE(other, nullptr);
    hub()->sceneLoaded = false;
    ai()->onEnterFrame(1.0f);
    // Still 0, so not even a first waiting time was drawn.
    EXPECT_EQ(record(42)->m_aiTimer, 0.0f);
}

TEST_F(OtherPlayers, PlacingNextToACharacterStaysWithinFiftyPixels) {
    enterTown();
    fightNS::Entity* other = addOther(42, 100, 100);
    ASSERT_NE(other, nullptr);
    other->m_checkWalk = 0;
    // The spot is random, so one try would prove little.
    for (int i = 0; i < 20; ++i) {
        ai()->initPosToRandNpc(record(42));
        bool near = false;
        for (const fightNS::NpcUnit* npc : fightNS::NpcManager::getInstance()->getNpcList()) {
            const float dx = other->getPixPosX() - npc->m_pos.x, dz = npc->m_pos.y - other->getPixPosZ();
            // The place may be up to 50 to either side in x, but in z only from the character's
            // own line down to 50 below it. A character at (200, 150) allows x from 150 to 250 and
            // z from 100 to 150.
            near = near || (dx >= -50 && dx <= 50 && dz >= 0 && dz <= 50);
        }
        EXPECT_TRUE(near) << other->getPixPosX() << ", " << other->getPixPosZ();
    }
}

struct PetCase {
    const char* name;
    float distance;  // pet to owner, in x
    int state;       // before the step
    int secondsWaited;
    int expected;    // after the step
};

class PetSteps : public OtherPlayers, public ::testing::WithParamInterface<PetCase> {};

TEST_P(PetSteps, FollowWaitOrWalkByDistanceAndTime) {
    const PetCase& c = GetParam();
    enterTown();
    fightNS::Entity* owner = addOther(42, 600, 300);
    ASSERT_NE(owner, nullptr);
    fightNS::Entity* pet = givePet(record(42), 8801, 600 - c.distance, 300, c.state);
    ASSERT_NE(pet, nullptr);
    // Moves the start of the current state back, so that the pet seems to have waited this long
    // already.
    record(42)->m_petStateTime = now() - c.secondsWaited;
    record(42)->m_aiTimer = 100;  // no wander walk in the way
    ai()->onEnterFrame(1.0f / 60);
    EXPECT_EQ(record(42)->m_petAiState, c.expected);
    EXPECT_EQ(fightNS::TOO_FAR_FROM_OWER_DISTANCE, 100.0f);
    EXPECT_EQ(fightNS::PET_RAND_MOVE_FRAMES, 30.0f);
}

// The cases sit on both sides of each limit: following starts beyond 100 and not at it, ends below
// 50 and not at it, and a waiting pet sets off after more than 5 seconds.
INSTANTIATE_TEST_SUITE_P(
    Pets, PetSteps,
    ::testing::Values(PetCase{"exactlyAtDistanceWaitingStays", 100, 2, 0, 2},
                      PetCase{"exactlyAtDistanceFollowingStays", 100, 0, 0, 0},
                      PetCase{"beyondDistanceFollows", 101, 2, 0, 0},
                      PetCase{"followingBelowHalfWaits", 49, 0, 0, 2},
                      PetCase{"followingAtHalfKeepsFollowing", 50, 0, 0, 0},
                      PetCase{"waitingFiveSecondsStays", 20, 2, 5, 2},
                      PetCase{"waitingSixSecondsWalks", 20, 2, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherPlayers, ARandomWalkLastsItsFramesThenWaits) {
    enterTown();
    addOther(42, 600, 300);
    ASSERT_NE(givePet(record(42), 8801, 590, 300, 2), nullptr);
    record(42)->m_aiTimer = 100;
    record(42)->m_petStateTime = now() - 6;
    // A step of zero seconds is enough, since the walk is measured in calls and not in time.
    ai()->onEnterFrame(0);
    ASSERT_EQ(record(42)->m_petAiState, 1);
    record(42)->m_aiTimer = 100;
    int steps = 0;
    // The limit of 100 ends the loop if the walk never does, and the count below then fails.
    while (record(42)->m_petAiState == 1 && steps < 100) {
        fightNS::IBattleInterface::entityManager->getEntityById(8801)->setPixPosXZ(590, 300);  // keep it near
        ai()->onEnterFrame(0);
        ++steps;
    }
    EXPECT_EQ(steps, 31);  // frames counted past 30
    EXPECT_EQ(record(42)->m_petAiState, 2);
}

TEST_F(OtherPlayers, OutsideTownsOnlyTheOwnPetMoves) {
    enterTown();
    addOther(42, 600, 300);
    // Both pets stand 300 from their owners, far past the 100 that makes a pet follow, so only the
    // rule for places outside towns can hold one of them back.
    ASSERT_NE(givePet(record(42), 8801, 300, 300, 2), nullptr);  // far behind its owner
    ASSERT_NE(givePet(player(), 8802, 100, 300, 2), nullptr);     // far behind the hero at 400
    hub()->inTown = false;
    player()->m_ownPetTimer = 0;
    ai()->onEnterFrame(1.0f / 60);
    EXPECT_EQ(player()->m_petAiState, 2);  // the own pet's row is missing: the whole step waits
    table_writer::RecordBytes petRow(sizeof(tagPetSet));
    // The id 5 matches the pet attribute that givePet() sets on the owner.
    petRow.i32(0, 5).i32(offsetof(tagPetSet, talkId), 77);  // no such talk: no line, no interval
    load(fightNS::GameConfigData::getInstance()->m_PetSet, "PetSet", sizeof(tagPetSet), {petRow});
    ai()->onEnterFrame(1.0f / 60);
    // Player 42's pet is just as far behind but stays waiting, and no wander timer is drawn
    // either.
    EXPECT_EQ(record(42)->m_petAiState, 2);
    EXPECT_EQ(record(42)->m_aiTimer, 0.0f);
    EXPECT_EQ(player()->m_petAiState, 0);  // the own pet follows
    EXPECT_EQ(player()->m_ownPetTimer, static_cast<uint32_t>(now()));
}

}  // namespace
