/*
 * Plays the hero against one monster in two ways that follow the same plan: walk until level, near
 * and facing, then attack. steerHeroTowards writes straight to the CommandManager and remembers
 * nothing between calls, while HeroTouchScript sends injected touches and remembers which fingers
 * are down, so that it sends one only on a change. Both take their decision from heroInReach and
 * the same two distances. They are meant to be called frame after frame, since a call only sets
 * the input for the hero's present position.
 */
#include "HeroInputScript.h"

#include <cmath>

#include "CommandManager.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/battle/ui/BattleSkillMediator.h"
#include "modules/common/VirtualControlMediator.h"

namespace {

constexpr float kLevelDepth = 6;
constexpr float kReach = 45;
constexpr int kAttackButton = 0;
// One frame of press and nine of release make a tap: frames 0, 10 and 20 press.
constexpr int kTapEvery = 10;

// The stick direction towards a difference of (dx, dz); none for (0, 0).
int directionTo(float dx, float dz) {
    // The signs, shifted by one, index the table: the row is X and the column is depth. For (-30,
    // 0) they are -1 and 0, which picks row 0, column 1, DIR_LEFT. A positive dz means up.
    const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sz = dz > 0 ? 1 : dz < 0 ? -1 : 0;
    static const int kDirs[3][3] = {{fightNS::DIR_DOWN_LEFT, fightNS::DIR_LEFT, fightNS::DIR_UP_LEFT},
                                    {fightNS::DIR_DOWN, fightNS::DIR_NONE, fightNS::DIR_UP},
                                    {fightNS::DIR_DOWN_RIGHT, fightNS::DIR_RIGHT, fightNS::DIR_UP_RIGHT}};
    return kDirs[sx + 1][sz + 1];
}

}  // namespace

// Both limits are inclusive. With the hero facing right, a monster at dx 40, dz -5 is in reach; at
// dx -40 it is not, as the hero has to turn first.
bool heroInReach(const fightNS::Entity* hero, const fightNS::Entity* monster) {
    if (hero == nullptr || monster == nullptr) return false;
    const float dx = monster->getPixPosX() - hero->getPixPosX();
    const float dz = monster->getPixPosZ() - hero->getPixPosZ();
    return std::fabs(dz) <= kLevelDepth && std::fabs(dx) <= kReach && (dx >= 0) == hero->isFaceRight();
}

void steerHeroTowards(fightNS::Entity* hero, fightNS::Entity* monster, int frame) {
    fightNS::CommandManager* input = fightNS::CommandManager::getInstance();
    if (hero == nullptr || monster == nullptr) {
        // Without this the last direction sent would stay in force once there is nobody to walk
        // to.
        releaseHeroControls();
        return;
    }
    const float dx = monster->getPixPosX() - hero->getPixPosX();
    const float dz = monster->getPixPosZ() - hero->getPixPosZ();
    if (!heroInReach(hero, monster)) {
        // Takes the reach test apart to learn which axis still needs a push. Facing right, dx 100
        // and dz 20 give up-right, dx 30 and dz 20 give up alone; facing left, dx 30 and dz 2 give
        // right, which turns the hero.
        const bool level = std::fabs(dz) <= kLevelDepth;
        const bool nearAndFacing = std::fabs(dx) <= kReach && (dx >= 0) == hero->isFaceRight();
        input->inputKeyCommand(kAttackButton, false);
        // Far, or near but facing away (a push towards it turns the hero): along X; then depth.
        input->inputDirCommand(directionTo(nearAndFacing ? 0 : dx, level ? 0 : dz));
        return;
    }
    input->inputDirCommand(fightNS::DIR_NONE);
    if (monster->m_judge != nullptr && !monster->m_judge->isDie())
        input->inputKeyCommand(kAttackButton, frame % kTapEvery == 0);
}

void releaseHeroControls() {
    fightNS::CommandManager* input = fightNS::CommandManager::getInstance();
    input->inputDirCommand(fightNS::DIR_NONE);
    input->inputKeyCommand(kAttackButton, false);
}

namespace {
constexpr int kStickFinger = 0;
// A finger number of its own, so that the stick and the button can be touched independently.
constexpr int kAttackFinger = 1;

fightNS::BattleSceneMediator* hud() {
    return dynamic_cast<fightNS::BattleSceneMediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(0, false));
}

// The joystick's rest point in GL points, false without the joystick.
bool stickCentre(cocos2d::Vec2& out) {
    fightNS::BattleSceneMediator* screen = hud();
    fightNS::VirtualControlMediator* stick = screen != nullptr ? screen->getVirtualControl() : nullptr;
    cocos2d::Node* hub = stick != nullptr ? stick->getHub() : nullptr;
    if (hub == nullptr || hub->getParent() == nullptr) return false;
    // Uses the origin of the hub's parent and not the hub's own position, so the point stays the
    // same wherever the hub is within its parent.
    out = hub->getParent()->convertToWorldSpace(cocos2d::Vec2(0, 0));
    return true;
}

// Whether the attack button holds a finger now.
bool attackHeld() {
    fightNS::BattleSceneMediator* screen = hud();
    fightNS::BattleSkillMediator* skills = screen != nullptr ? screen->getSkills() : nullptr;
    auto* buttons = skills != nullptr ? static_cast<fightNS::BattleSkillController*>(skills->getControler()) : nullptr;
    // The skill controller knows the attack button as 1, whereas the command input above takes it
    // as 0.
    return buttons != nullptr && buttons->m_pressed && buttons->m_pressedButton == 1;
}

bool attackCentre(cocos2d::Vec2& out) {
    fightNS::BattleSceneMediator* screen = hud();
    fightNS::BattleSkillMediator* skills = screen != nullptr ? screen->getSkills() : nullptr;
    cocos2d::Sprite* attack = skills != nullptr ? skills->getAttack() : nullptr;
    if (attack == nullptr || attack->getParent() == nullptr) return false;
    out = attack->getParent()->convertToWorldSpace(attack->getPosition());
    return true;
}

int sign(float v, float deadZone) { return v > deadZone ? 1 : v < -deadZone ? -1 : 0; }
}  // namespace

// (0, 0) lifts the finger; any other pair of signs puts it down or drags it to that direction.
void HeroTouchScript::holdStick(int sx, int sz) {
    cocos2d::Vec2 centre;
    // Without a joystick no touch is sent and the remembered state stays as it was.
    if (!stickCentre(centre)) return;
    if (sx == 0 && sz == 0) {
        if (m_stickDown) {
            const cocos2d::Vec2 w = m_touches.windowPointFor(centre);
            m_touches.ended(kStickFinger, w.x, w.y);
        }
        m_stickDown = false;
        m_sx = m_sz = 0;
        return;
    }
    // The finger is already there, so holding one direction over many frames sends no further
    // touches.
    if (m_stickDown && sx == m_sx && sz == m_sz) return;
    // Keeps the finger 60 points from the centre in all eight directions: (1, 0) gives 60 along X,
    // while (1, 1) gives about 42.4 on each axis.
    const float scale = kStickReach / std::sqrt(static_cast<float>(sx * sx + sz * sz));
    const cocos2d::Vec2 w = m_touches.windowPointFor(centre + cocos2d::Vec2(sx * scale, sz * scale));
    if (m_stickDown) m_touches.moved(kStickFinger, w.x, w.y);
    else m_touches.began(kStickFinger, w.x, w.y);
    m_stickDown = true;
    m_sx = sx;
    m_sz = sz;
}

bool HeroTouchScript::steer(fightNS::Entity* hero, fightNS::Entity* monster) {
    cocos2d::Vec2 stick, attack;
    // Both points are required before anything is touched; on false the fingers are left as they
    // are.
    if (!stickCentre(stick) || !attackCentre(attack)) return false;
    if (hero == nullptr || monster == nullptr) {
        release();
        return true;
    }
    const bool reach = heroInReach(hero, monster);
    const bool alive = monster->m_judge != nullptr && !monster->m_judge->isDie();
    if (reach) {
        holdStick(0, 0);
    } else {
        const float dx = monster->getPixPosX() - hero->getPixPosX();
        const float dz = monster->getPixPosZ() - hero->getPixPosZ();
        const bool level = std::fabs(dz) <= kLevelDepth;
        const bool nearAndFacing = std::fabs(dx) <= kReach && (dx >= 0) == hero->isFaceRight();
        holdStick(nearAndFacing ? 0 : sign(dx, 0), level ? 0 : sign(dz, 0));
    }
    // The button is held for as long as this is true, not tapped by frame count as in
    // steerHeroTowards.
    const bool wantAttack = reach && alive;
    if (m_attackDown && !attackHeld()) {
        // The button never had that finger (a dialog over the interface took it, as one does
        // while the link is lost): lifted, it presses again.
        const cocos2d::Vec2 w = m_touches.windowPointFor(attack);
        m_touches.ended(kAttackFinger, w.x, w.y);
        m_attackDown = false;
    }
    // After the lift above m_attackDown is false, so an attack still wanted is pressed again in
    // this same call. Whether the button took that press is first checked in the next call.
    if (wantAttack != m_attackDown) {
        const cocos2d::Vec2 w = m_touches.windowPointFor(attack);
        if (wantAttack) m_touches.began(kAttackFinger, w.x, w.y);
        else m_touches.ended(kAttackFinger, w.x, w.y);
        m_attackDown = wantAttack;
    }
    return true;
}

// Sends nothing when both fingers are already up, so steer can call it on every frame without a
// monster.
void HeroTouchScript::release() {
    holdStick(0, 0);
    cocos2d::Vec2 attack;
    if (m_attackDown && attackCentre(attack)) {
        const cocos2d::Vec2 w = m_touches.windowPointFor(attack);
        m_touches.ended(kAttackFinger, w.x, w.y);
    }
    m_attackDown = false;
}
