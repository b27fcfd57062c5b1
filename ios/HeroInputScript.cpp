/*
 * Plays the hero by rule, once per frame: out of reach it pushes the stick towards the monster, in
 * reach it lets go of the stick and taps the attack button. No state is kept between calls; the
 * frame number alone times the taps.
 */
#include "HeroInputScript.h"

#include <cmath>

#include "CommandManager.h"
#include "Entity.h"
#include "EntityJudge.h"

namespace {

constexpr float kLevelDepth = 6;
constexpr float kReach = 45;
constexpr int kAttackButton = 0;
constexpr int kTapEvery = 10;

// The stick direction towards a difference of (dx, dz); none for (0, 0).
int directionTo(float dx, float dz) {
    const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sz = dz > 0 ? 1 : dz < 0 ? -1 : 0;
    static const int kDirs[3][3] = {{fightNS::DIR_DOWN_LEFT, fightNS::DIR_LEFT, fightNS::DIR_UP_LEFT},
                                    {fightNS::DIR_DOWN, fightNS::DIR_NONE, fightNS::DIR_UP},
                                    {fightNS::DIR_DOWN_RIGHT, fightNS::DIR_RIGHT, fightNS::DIR_UP_RIGHT}};
    // The row is the sign of dx, the column the sign of dz: (-30, 10) gives row 0, column 2,
    // DIR_UP_LEFT.
    return kDirs[sx + 1][sz + 1];
}

}  // namespace

bool heroInReach(const fightNS::Entity* hero, const fightNS::Entity* monster) {
    if (hero == nullptr || monster == nullptr) return false;
    const float dx = monster->getPixPosX() - hero->getPixPosX();
    const float dz = monster->getPixPosZ() - hero->getPixPosZ();
    return std::fabs(dz) <= kLevelDepth && std::fabs(dx) <= kReach && (dx >= 0) == hero->isFaceRight();
}

void steerHeroTowards(fightNS::Entity* hero, fightNS::Entity* monster, int frame) {
    fightNS::CommandManager* input = fightNS::CommandManager::getInstance();
    if (hero == nullptr || monster == nullptr) {
        releaseHeroControls();
        return;
    }
    const float dx = monster->getPixPosX() - hero->getPixPosX();
    const float dz = monster->getPixPosZ() - hero->getPixPosZ();
    if (!heroInReach(hero, monster)) {
        // With dx 100 and dz 20 the hero walks DIR_UP_RIGHT; at dx 40, facing right, dx is dropped
        // and only DIR_UP is left.
        const bool level = std::fabs(dz) <= kLevelDepth;
        const bool nearAndFacing = std::fabs(dx) <= kReach && (dx >= 0) == hero->isFaceRight();
        input->inputKeyCommand(kAttackButton, false);
        // Far, or near but facing away (a push towards it turns the hero): along X; then depth.
        input->inputDirCommand(directionTo(nearAndFacing ? 0 : dx, level ? 0 : dz));
        return;
    }
    // The button is down on frames 0, 10, 20 and up on the nine between, so each tap is a new
    // press.
    input->inputDirCommand(fightNS::DIR_NONE);
    if (monster->m_judge != nullptr && !monster->m_judge->isDie())
        input->inputKeyCommand(kAttackButton, frame % kTapEvery == 0);
}

void releaseHeroControls() {
    fightNS::CommandManager* input = fightNS::CommandManager::getInstance();
    input->inputDirCommand(fightNS::DIR_NONE);
    input->inputKeyCommand(kAttackButton, false);
}
