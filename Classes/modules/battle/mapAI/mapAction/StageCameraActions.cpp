/*
 * Steers the battle camera, sets the stage lock and leads the player onwards with the GO arrow.
 * Camera targets are holder x positions that the map clamps before mapViewAtPos gets them, and the
 * actions that wait compare whole pixels each frame. SyncCamera and MoveCamera release the
 * viewport from the player, and ResetCamera binds it again on arrival. The arrow's start and speed
 * are file-level values shared by all LeadToPosByGOGOGO nodes.
 */
#include "modules/battle/mapAI/mapAction/StageCameraActions.h"

#include "CameraMover.h"
#include "Entity.h"
#include "IBattleInterface.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "MapSetD.pb.h"
#include "ViewPortManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"
#include "st_MapBehaviorData.h"

namespace fightNS {

namespace {

// The arrow of the stage action; screen 55 keeps a pair of its own.
float begin_pos = 0;
float move_speed = 0;

constexpr float kArrowY = 350.0f;


float holderX(MapManager* map) { return map->getBattleHolder() != nullptr ? map->getBattleHolder()->getPositionX() : 0; }

// The clamped whole target of a camera place, the view sent there.
int aimCamera(MapManager* map, int posX, int posY) {
    // The viewport lets go first; while it follows the player it would work against the place
    // asked for here.
    if (IBattleInterface::viewport != nullptr) IBattleInterface::viewport->clear();
    // Widened before the sign change, because the lowest int has no positive counterpart. A posX
    // of 1200 becomes -1200.
    float x = static_cast<float>(-static_cast<int64_t>(posX));
    // Clamps x in place. The value is then cut to a whole number, -1200.7 to -1200, and the same
    // number is both sent and returned, so MoveCamera waits for exactly what the camera was given.
    map->judgeMapviewPosX(x);
    const int whole = static_cast<int>(x);
    map->mapViewAtPos(static_cast<float>(whole), 0, static_cast<float>(-static_cast<int64_t>(posY)));
    return whole;
}

}  // namespace

BehaviorAction* SyncCamera::create() { return createMapAction<SyncCamera>(); }
void SyncCamera::onEnter() {
    if (MapManager* map = stageMap()) {
        aimCamera(map, optionalInt(*this, "posX"), optionalInt(*this, "posY"));
        // Must follow aimCamera: the jump goes to the current target, which would otherwise still
        // be the old one.
        if (map->getCamera() != nullptr) map->getCamera()->syncPos();
    }
    endWith(BNodeState::Success);
}

BehaviorAction* MoveCamera::create() { return createMapAction<MoveCamera>(); }
void MoveCamera::onEnter() {
    MapManager* map = stageMap();
    if (map == nullptr) {
        refuseBadData(*this, "MoveCamera", "no map");
        return;
    }
    m_x = aimCamera(map, optionalInt(*this, "posX"), optionalInt(*this, "posY"));
}
void MoveCamera::onEnterFrame(float) {
    MapManager* map = stageMap();
    // Compares whole parts, so a holder at -640.4 has arrived at -640. If the map disappears
    // during the wait, the node succeeds instead of waiting for good.
    if (map == nullptr || static_cast<int>(holderX(map)) == m_x) endWith(BNodeState::Success);
}

BehaviorAction* ResetCamera::create() { return createMapAction<ResetCamera>(); }
void ResetCamera::onEnterFrame(float) {
    MapManager* map = stageMap();
    Entity* player = stagePlayer();
    if (map == nullptr || player == nullptr) {
        refuseBadData(*this, "ResetCamera", "no map or player");
        return;
    }
    // Taken before the new order below, so arrival is judged by where the holder stood when the
    // frame began.
    const float before = holderX(map);
    // Worked out anew each frame because the player may move. With a visible width of 1136 and the
    // player at 2000 the target is 568 - 2000 = -1432, before clamping.
    float target = cocos2d::Director::getInstance()->getVisibleSize().width * 0.5f - player->getPixPosX();
    map->judgeMapviewPosX(target);
    map->mapViewAtPos(target, 0, 0);
    // Binding waits until the view has arrived; until then the next frame aims again.
    if (static_cast<int>(before) != static_cast<int>(target)) return;
    if (IBattleInterface::viewport != nullptr) IBattleInterface::viewport->bindPlayer(player);
    endWith(BNodeState::Success);
}

BehaviorAction* CameraAcceleration::create() { return createMapAction<CameraAcceleration>(); }
void CameraAcceleration::onEnter() {
    MapManager* map = stageMap();
    if (map != nullptr && map->getCamera() != nullptr)
        map->getCamera()->setSpeed(static_cast<float>(optionalInt(*this, "Speed")),
                                   static_cast<float>(optionalInt(*this, "Acceleration")));
    endWith(BNodeState::Success);
}

BehaviorAction* LockStageAction::create() { return createMapAction<LockStageAction>(); }
void LockStageAction::onEnter() {
    impl(optionalInt(*this, "areaId"), optionalInt(*this, "addViewLeft"), optionalInt(*this, "addViewRight"));
    // Succeeds even when impl() finds no map or no such area, so the script goes on either way.
    endWith(BNodeState::Success);
}
void LockStageAction::impl(int areaId, int addViewLeft, int addViewRight) {
    MapManager* map = stageMap();
    if (map == nullptr || map->getMapData() == nullptr) return;
    for (const auto& area : map->getMapData()->areadatas()) {
        if (area.id() != areaId) continue;
        map->setStageLock(area.startstagepos(), area.endstagepos(), addViewLeft, addViewRight);
        // Stops at the first match: of two areas with the same id, the earlier one sets the lock.
        return;
    }
}

BehaviorAction* UnLockStageAction::create() { return createMapAction<UnLockStageAction>(); }
void UnLockStageAction::onEnter() {
    impl();
    endWith(BNodeState::Success);
}
void UnLockStageAction::impl() {
    MapManager* map = stageMap();
    if (map == nullptr || map->getMapData() == nullptr) return;
    map->setStageLock(0, map->getMapData()->mapwidth(), 0, 0);
}

BehaviorAction* LeadToPosByGOGOGO::create() { return createMapAction<LeadToPosByGOGOGO>(); }

float LeadToPosByGOGOGO::moveSpeed() { return move_speed; }
void LeadToPosByGOGOGO::setMoveSpeed(float speed) { move_speed = speed; }

LeadToPosByGOGOGO::~LeadToPosByGOGOGO() { takeDown(); }

void LeadToPosByGOGOGO::onEnter() {
    MapManager* map = stageMap();
    if (map == nullptr || map->getBattleHolder() == nullptr || map->getBattleHolder()->getParent() == nullptr) {
        refuseBadData(*this, "LeadToPosByGOGOGO", "no battle layer");
        return;
    }
    map->setGogogoAni(true);
    m_posX = optionalInt(*this, "posX");
    // A window 1136 wide starts the arrow at 936, and it swings from there to a little past 996.
    begin_pos = cocos2d::Director::getInstance()->getWinSize().width - 200.0f;
    cocos2d::Sprite* arrow = cocos2d::Sprite::create(kArrowImage);
    if (arrow == nullptr) {
        // takeDown() resets this flag only when there is a sprite, so this path has to do it
        // itself.
        map->setGogogoAni(false);
        refuseBadData(*this, "LeadToPosByGOGOGO", "m_goRaidSprite");
        return;
    }
    m_goRaidSprite = arrow;
    // An own reference lets takeDown() use the sprite even if the layer has already dropped it.
    m_goRaidSprite->retain();
    map->getBattleHolder()->getParent()->addChild(m_goRaidSprite);
    m_arrowX = begin_pos;
    m_goRaidSprite->setPosition(begin_pos, kArrowY);
    stageListenMsg(kStopLeading, this, &LeadToPosByGOGOGO::onForceStop);
    m_listening = true;
}

void LeadToPosByGOGOGO::onEnterFrame(float) {
    // Without an arrow the node was refused or already taken down, and the lock must stay as it
    // is.
    if (m_goRaidSprite == nullptr) return;
    MapManager* map = stageMap();
    if (map != nullptr && map->getCamera() != nullptr) {
        const float cameraX = map->getCamera()->getCurrentX();
        // Camera x is negative to the right, the lock edge positive. With the left edge at 800, a
        // camera at -900 moves the edge to 900; going back to -850 changes nothing, so the edge
        // only ever advances and the player cannot be led back.
        if (cameraX < -static_cast<float>(map->getLockLeft())) {
            const int width = map->getMapData() != nullptr ? map->getMapData()->mapwidth() : map->getMapWidth();
            // Each advance also opens the right edge to the full map width and drops the margins
            // of an earlier lock.
            map->setStageLock(static_cast<int>(-cameraX), width, 0, 0);
        }
    }
    // Moves by a fixed step per frame, without regard to elapsed time. From rest the steps are 0,
    // 0.1, 0.2 and so on, so the 36th frame puts the arrow 63 past its start with the speed at
    // 3.6.
    m_arrowX += move_speed;
    move_speed += 0.1f;
    // Passing 60 flips the speed, here to -3.6. The 0.1 added each frame then slows the way back.
    if (move_speed > 0 && m_arrowX > begin_pos + 60.0f) move_speed = -move_speed;
    // Back below the start, the speed drops to zero and the next swing begins from rest.
    if (m_arrowX < begin_pos && move_speed < 0) move_speed = 0;
    m_goRaidSprite->setPosition(m_arrowX, kArrowY);
    Entity* player = stagePlayer();
    // The player must be strictly past posX; standing exactly on it keeps the arrow up.
    if (player != nullptr && player->getPixPosX() > static_cast<float>(m_posX)) endWith(BNodeState::Success);
}

// Only ends the node; the listener and the arrow are removed by takeDown().
void LeadToPosByGOGOGO::onForceStop(TEvent*) { endWith(BNodeState::Success); }

void LeadToPosByGOGOGO::onExit() { takeDown(); }

// Runs from both onExit and the destructor. Listener and sprite are guarded separately, so a
// second call does nothing, and a node without an arrow leaves the map's flag alone.
void LeadToPosByGOGOGO::takeDown() {
    if (m_listening) {
        stageUnlistenMsg(kStopLeading, this, &LeadToPosByGOGOGO::onForceStop);
        m_listening = false;
    }
    if (m_goRaidSprite == nullptr) return;
    m_goRaidSprite->removeFromParent();
    m_goRaidSprite->release();
    m_goRaidSprite = nullptr;
    if (MapManager* map = stageMap()) map->setGogogoAni(false);
}

}  // namespace fightNS
