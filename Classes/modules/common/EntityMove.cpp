/*
 * Walks an entity along a searched map path, steering it once per frame towards the next node
 * until it arrives, stalls, leaves the battle or is interrupted. Ordinary walks come from a pool
 * and go back to it in finishMove; the raid and town portal walks are two long-lived objects that
 * override finishMove to reset in place. Targets arrive in pixels and are divided by kCell for the
 * search. A town walk that arrives requests a scene change and queues RoleMoveToNpc, which starts
 * an ordinary walk to the character afterwards.
 */
#include "modules/common/EntityMove.h"

#include <cassert>
#include <cmath>

#include "CommandManager.h"
#include "EntityController.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "PathNodes.h"
#include "TransferSceneRequest.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/common/FindWayAni.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace fightNS {

ObjectPool<EntityMove> EntityMove::moveObjPool;

namespace {
constexpr int kWalkEnded = 919;
constexpr int kReachedCharacter = 319;
constexpr int kTransferScene = 13;
constexpr int kDialogScreen = 17;
constexpr float kCell = 20.0f;
constexpr int kStallFrames = 6;
constexpr int kNpcWalkDelayFrames = 30;

float stopDistance() { return 2.0f * static_cast<float>(NpcManager::npcEffectDis); }

Entity* ownEntity() {
    EntityManager* entities = IBattleInterface::entityManager;
    return entities != nullptr ? entities->getPlayer() : nullptr;
}

// The two portal walks, made on their first use.
RoleMoveToRaid* s_raidWalk = nullptr;
RoleMoveToTown* s_townWalk = nullptr;

// Drops the fraction towards zero, so a position of (7.8, 3.2) compares equal to path node (7, 3).
cocos2d::Vec2 truncated(const cocos2d::Vec2& v) {
    return cocos2d::Vec2(std::trunc(v.x), std::trunc(v.y));
}
}  // namespace

EntityMove::~EntityMove() { path_nodes::clear(m_path); }

EntityMove* EntityMove::create(Entity* walker, cocos2d::Vec2 target) {
    if (walker == nullptr) return nullptr;
    EntityMove* move = moveObjPool.getObject();
    if (!move->init(walker, target)) {
        moveObjPool.freeObject(move);
        return nullptr;
    }
    return move;
}

// Splits the circle into eight sectors of about 45 degrees, with positive angles pointing down: 30
// gives DIR_DOWN_RIGHT and 179 gives DIR_LEFT. The edges listed in the second test yield DIR_NONE,
// whereas 22 and 68 belong to the sector below them.
int EntityMove::directionOfDegrees(float a) {
    if (std::isnan(a)) return DIR_NONE;
    if (a == -158 || a == -113 || a == -68 || a == -23 || a == 113 || a == 158) return DIR_NONE;
    if (a < -158) return DIR_LEFT;
    if (a < -113) return DIR_UP_LEFT;
    if (a < -68) return DIR_UP;
    if (a < -23) return DIR_UP_RIGHT;
    if (a <= 22) return DIR_RIGHT;
    if (a <= 68) return DIR_DOWN_RIGHT;
    if (a < 113) return DIR_DOWN;
    if (a < 158) return DIR_DOWN_LEFT;
    return DIR_LEFT;
}

int EntityMove::moveByAngle(float radians) { return directionOfDegrees(radians * 57.29578f); }

// The id is stored next to the pointer so that walkerIsHere can hand over both without reading
// through a walker that may have gone.
void EntityMove::setWalker(Entity* walker) {
    m_walker = walker;
    m_walkerId = walker != nullptr ? walker->getEntityId() : 0;
}

bool EntityMove::walkerIsHere() const { return EntityManager::isListedInBattle(m_walker, m_walkerId); }

void EntityMove::stopAll() {
    moveObjPool.freeAll();
    // The portal walks live outside the pool, so freeAll does not reach them. The casts give the
    // braced list a single element type.
    for (EntityMove* portalWalk : {static_cast<EntityMove*>(s_raidWalk), static_cast<EntityMove*>(s_townWalk)})
        if (portalWalk != nullptr && portalWalk->isWalking()) portalWalk->reset();
}

bool EntityMove::isOwnPlayer() const { return m_walker != nullptr && m_walker == ownEntity(); }

// Affects monsters only; for other walkers the cast gives null. Arrival and stopping pass (0, 0).
void EntityMove::setNextCell(const cocos2d::Vec2& cell) {
    if (auto* monster = dynamic_cast<EntityMonster*>(m_walker)) monster->setSearchPathNodeTarget(cell);
}

void EntityMove::startFrameCall() {
    m_enterFrameCall = EnterFrameManager::createCall();
    // The callback captures this, so the call has to be released before the object is reused;
    // reset does so.
    m_enterFrameCall->callBack = [this](float dt) { onEnterFrame(dt); };
    m_enterFrameCall->start();
}

// Works in cells, not pixels. The old path is cleared before the map is checked, so without a map
// the path stays empty, which onEnterFrame takes as arrival.
void EntityMove::searchTo(cocos2d::Vec2 cells) {
    m_endPoint = cells;
    cocos2d::Vec2 start = m_walker->getPosXZ();
    if (start.x < 0) start.x = 0;
    path_nodes::clear(m_path);
    MapManager* map = IMapInterFace::mapManager;
    if (map == nullptr) return;
    map->getEnableEndPoint(start, cells, m_endPoint);
    map->searchPath(start, m_endPoint, m_path, true);
}

bool EntityMove::init(Entity* walker, cocos2d::Vec2 target) {
    setWalker(walker);
    assert(m_enterFrameCall == nullptr && "m_enterFrameCall == NULL");
    if (m_enterFrameCall != nullptr) EnterFrameManager::releaseCall(m_enterFrameCall);
    startFrameCall();
    path_nodes::clear(m_path);
    if (walker == nullptr) return true;
    // Commands must be off before the first frame, because onEnterFrame treats enabled commands as
    // the player taking over and stops the walk.
    if (isOwnPlayer()) CommandManager::getInstance()->setEnable(false);
    const cocos2d::Vec2 startPix = walker->getPixPosXZ();
    const float reach = stopDistance();
    // A walker already within reach on both axes gets no path, so the next frame goes straight to
    // onReachPlace and the arrival steps still run.
    if (std::fabs(startPix.x - target.x) <= reach && std::fabs(startPix.y - target.y) <= reach) return true;
    // Pulls the target back towards the walker so it stops short of the character. With a reach of
    // 40, a walker at x 500 heading for x 100 on the same row aims at 140, which is cell 7.
    target = target + (startPix - target).getNormalized() * reach;
    searchTo(target * (1.0f / kCell));
    if (!m_path.empty()) {
        if (walker->getStateName() != STATE_RUN) walker->changeState(STATE_RUN);
        // The walk aims at the node after the first. A path of one node becomes empty here and
        // counts as arrived on the next frame.
        path_nodes::popFront(m_path);
        if (!m_path.empty()) {
            setNextCell(m_path.front());
            m_stall = 0;
        }
    }
    return true;
}

void EntityMove::onEnterFrame(float) {
    if (m_walker == nullptr) return;
    // This check comes before the steps below that use the walker. Each branch that ends the walk
    // returns at once, since the object may already be back in the pool.
    if (!walkerIsHere()) {
        finishMove();
        return;
    }
    if (m_path.empty()) {
        onReachPlace();
        return;
    }
    if (isOwnPlayer() && CommandManager::getInstance()->getEnable()) {
        stopMove();
        return;
    }
    if (m_walker->getStateName() != STATE_RUN) {
        // Frames spent outside STATE_RUN add up over the walk, as running again does not clear the
        // count; the sixth stops it without an arrival.
        if (++m_stall >= kStallFrames) stopMove();
        return;
    }
    const cocos2d::Vec2 cur = m_walker->getPosXZ();
    if (cur == m_path.back()) {
        onReachPlace();
        return;
    }
    const cocos2d::Vec2 next = m_path.front();
    const cocos2d::Vec2 cell = truncated(cur);
    if (next == cell) {
        path_nodes::popFront(m_path);
        if (m_path.empty()) {
            onReachPlace();
        } else {
            setNextCell(m_path.front());
        }
        return;
    }
    const cocos2d::Vec2 d(next.x - cell.x, next.y - cell.y);
    // The angle is negated because directionOfDegrees counts downwards as positive. From cell (5,
    // 5) to (5, 6) the difference is (0, 1), or 90 degrees, which becomes -90 and gives DIR_UP.
    m_walker->moveByDir(moveByAngle(-d.getAngle()));
}

void EntityMove::onReachPlace() {
    setNextCell(cocos2d::Vec2(0, 0));
    if (isOwnPlayer()) {
        FindWayAni::getInstance()->hideFindWayAni();
        // Without the main-city interface (a waiting city) there is nowhere to open the dialogue.
        auto* city = dynamic_cast<MainCityUIMediator*>(TowerMediatorManager::getInstance()->getMediator(0, false));
        cocos2d::Node* middle = city != nullptr ? city->getMidNode() : nullptr;
        if (middle != nullptr) {
            middle->setPosition(cocos2d::Vec2(0, 0));
            // The dialog is fetched and given its parent before the message goes out, so that its
            // controller can be there to receive it.
            if (CMediator* dialog = TowerMediatorManager::getInstance()->getMediator(kDialogScreen, true))
                dialog->registerTarget(middle);
            // The message carries the address of the quest id, and the dialog expects the quest
            // state right behind it, so those two fields must stay adjacent in the player's
            // record.
            TMessage::getInstance()->sendMsg(kReachedCharacter,
                                             &GameServerData::getInstance()->getPlayerMyself()->m_mainQuestId);
        }
    }
    m_walker->changeState(STATE_STAND);
    finishMove();
}

void EntityMove::finishMove() { moveObjPool.freeObject(this); }

// Ends the walk early: unlike an arrival, it opens no dialogue and leaves the walker's state as it
// is.
void EntityMove::stopMove() {
    setNextCell(cocos2d::Vec2(0, 0));
    if (isOwnPlayer()) FindWayAni::getInstance()->hideFindWayAni();
    finishMove();
}

void EntityMove::reset() {
    path_nodes::clear(m_path);
    TMessage::getInstance()->sendMsg(kWalkEnded, m_walker);
    if (m_enterFrameCall != nullptr) EnterFrameManager::releaseCall(m_enterFrameCall);
    // A null frame call marks the walk as idle: init asserts it, and RoleMoveToTown::create tests
    // it before reusing its object.
    m_enterFrameCall = nullptr;
}

// The raid-portal walk

RoleMoveToRaid* RoleMoveToRaid::create(Entity* walker, cocos2d::Vec2 target) {
    if (s_raidWalk == nullptr) s_raidWalk = new RoleMoveToRaid();
    s_raidWalk->init(walker, target);
    return s_raidWalk;
}

// Restarts the shared object in place by replacing its frame call. It searches to the target
// itself, without the pull-back an ordinary walk applies.
bool RoleMoveToRaid::init(Entity* walker, cocos2d::Vec2 target) {
    setWalker(walker);
    if (m_enterFrameCall != nullptr) EnterFrameManager::releaseCall(m_enterFrameCall);
    startFrameCall();
    path_nodes::clear(m_path);
    if (walker == nullptr) return true;
    if (isOwnPlayer()) CommandManager::getInstance()->setEnable(false);
    searchTo(target * (1.0f / kCell));
    if (!m_path.empty()) {
        if (walker->getStateName() != STATE_RUN) walker->changeState(STATE_RUN);
        path_nodes::popFront(m_path);
        if (!m_path.empty()) setNextCell(m_path.front());
        m_stall = 0;
    }
    return true;
}

void RoleMoveToRaid::onReachPlace() {
    setNextCell(cocos2d::Vec2(0, 0));
    if (isOwnPlayer()) FindWayAni::getInstance()->hideFindWayAni();
    m_walker->changeState(STATE_STAND);
    finishMove();
}

void RoleMoveToRaid::finishMove() { reset(); }

// The town-portal walk

RoleMoveToTown* RoleMoveToTown::create(Entity* walker, cocos2d::Vec2 target, int npcId) {
    if (walker == nullptr) return nullptr;
    if (s_townWalk == nullptr) s_townWalk = new RoleMoveToTown();
    // Resetting a walk still in progress announces its end with kWalkEnded before the new one
    // begins.
    if (s_townWalk->m_enterFrameCall != nullptr) s_townWalk->reset();
    if (!s_townWalk->init(walker, target)) return nullptr;
    // Setting the id after init is early enough, because arrival is only detected in a later frame
    // call.
    s_townWalk->m_npcId = npcId;
    return s_townWalk;
}

void RoleMoveToTown::onReachPlace() {
    setNextCell(cocos2d::Vec2(0, 0));
    if (isOwnPlayer()) FindWayAni::getInstance()->hideFindWayAni();
    m_walker->changeState(STATE_STAND);
    if (const tagNPCSet* row = GameConfigData::getInstance()->m_NPCSet.getDataById(m_npcId)) {
        TransferSceneRequest request;
        request.set_sceneid(static_cast<uint32_t>(row->mapId));
        ServerTool::getInstance()->send(kTransferScene, request);
        if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->pause();
        // The character's id travels with the callback, so the second leg does not depend on this
        // walk object, which is reset just below.
        EnterTowerCallback::getInstance()->addEnterTowerCallback(&RoleMoveToNpc, static_cast<unsigned long long>(m_npcId),
                                                                 kNpcWalkDelayFrames);
    }
    finishMove();
}

void RoleMoveToTown::finishMove() { reset(); }

void RoleMoveToNpc(unsigned long long npcId, int tag) {
    MapManager* map = IMapInterFace::mapManager;
    cocos2d::Node* root = map != nullptr ? map->getBattleHolder() : nullptr;
    if (root != nullptr && root->getParent() != nullptr) FindWayAni::getInstance()->showFindWayAni(root->getParent());
    if (const tagNPCSet* row = GameConfigData::getInstance()->m_NPCSet.getDataById(static_cast<int>(npcId))) {
        if (Entity* own = ownEntity())
            EntityMove::create(own, cocos2d::Vec2(static_cast<float>(row->x), static_cast<float>(row->y)));
    }
    // Runs whether or not a walk was started, so a missing row or player does not hold up the
    // callbacks queued behind this one.
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

}  // namespace fightNS
