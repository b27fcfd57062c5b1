/*
 * Turns a target cell into a walk. The enter step searches the path and drops its first cell; the
 * frame step then compares the fighter's cell with the front of the path, and either takes that
 * cell off or issues a move toward it. A walk ends through onReachPlace or stopMove, which
 * subclasses override to report. The path and the remembered fighter are shared by these steps
 * until the exit clears them.
 */
#include "monsterAI/MoveToPointBehavior.h"

#include <cmath>

#include "EntityController.h"
#include "EntityDoAction.h"
#include "EntityMonster.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "PathNodes.h"
#include "monsterAI/MonsterNodeTools.h"

namespace fightNS {

namespace {
constexpr float kCellPixels = 20;
constexpr float kArrivedPixels = 20;
}  // namespace

Entity* MoveToPointBehavior::takeFighter() {
    m_entity = nodeController(*this)->m_entity;
    return m_entity;
}

void MoveToPointBehavior::setNodeTarget(const cocos2d::Vec2& cell) {
    // An entity that is not a monster still walks, just without a node target.
    if (auto* monster = dynamic_cast<EntityMonster*>(m_entity)) monster->setSearchPathNodeTarget(cell);
}

void MoveToPointBehavior::onEnter() {
    Entity* fighter = takeFighter();
    cocos2d::Vec2 start = fighter->getPosXZ();
    if (start.x < 0) start.x = 0;
    MapManager* map = IMapInterFace::mapManager;
    if (map != nullptr) {
        // The wished cell is copied first, because m_target itself is handed to the same call and
        // then serves as the end of the search.
        cocos2d::Vec2 wanted = m_target;
        map->getEnableEndPoint(start, wanted, m_target);
        map->searchPath(start, m_target, m_path, false);
    }
    if (m_path.size() > 1) {
        fighter->changeState(STATE_RUN);
        // With a path A, B, C the walk heads for B first.
        path_nodes::popFront(m_path);
        setNodeTarget(m_path.front());
        return;
    }
    onReachPlace();
}

void MoveToPointBehavior::onExit() {
    path_nodes::clear(m_path);
    // This has to come before the fighter is forgotten, since setNodeTarget works through
    // m_entity.
    if (m_entity != nullptr) setNodeTarget(cocos2d::Vec2(0, 0));
    m_entity = nullptr;
}

void MoveToPointBehavior::onUnistall() {
    path_nodes::clear(m_path);
    m_entity = nullptr;
}

void MoveToPointBehavior::onEnterFrame(float) {
    if (m_entity == nullptr) return;
    const int state = m_entity->getStateName();
    // Tested before arrival, so a fighter hurt on its last cell ends as stopped, not as arrived.
    if (state == STATE_HURT || state == STATE_DIE) {
        stopMove();
        return;
    }
    if (m_path.empty() || m_path.back() == m_entity->getPosXZ()) {
        onReachPlace();
        return;
    }
    cocos2d::Vec2 position = m_entity->getPosXZ();
    const cocos2d::Vec2& next = m_path.front();
    // The position is cut to whole cells: at (5.7, 3.2) the fighter has reached cell (5, 3).
    if (next.x == static_cast<float>(static_cast<int>(position.x)) &&
        next.y == static_cast<float>(static_cast<int>(position.y))) {
        path_nodes::popFront(m_path);
        if (m_path.empty()) {
            onReachPlace();
            return;
        }
        setNodeTarget(m_path.front());
        return;
    }
    cocos2d::Vec2 to = next;
    move(position, to);
}

void MoveToPointBehavior::move(cocos2d::Vec2& from, cocos2d::Vec2& to) {
    int dir;
    // Columns are settled before rows. From (3.5, 7) to (5, 2) the move is right; at x 5.2 both
    // columns are 5, so it turns to DIR_DOWN.
    if (static_cast<int>(to.x) == static_cast<int>(from.x))
        dir = from.y > to.y ? DIR_DOWN : DIR_UP;
    else
        dir = from.x > to.x ? DIR_LEFT : DIR_RIGHT;
    const bool already = (dir == DIR_UP && m_entity->getSpeedZ() > 0) || (dir == DIR_DOWN && m_entity->getSpeedZ() < 0) ||
                         (dir == DIR_RIGHT && m_entity->getSpeedX() > 0) || (dir == DIR_LEFT && m_entity->getSpeedX() < 0);
    // A fighter already moving that way gets no new command, which on shared maps also spares a
    // message every frame.
    if (already) return;
    if (onSharedMap())
        m_entity->m_doAction->sendMoveByDir(dir);
    else
        m_entity->moveByDir(dir);
}

void MoveToPointBehavior::onReachPlace() {
    if (m_entity == nullptr) return;
    setNodeTarget(cocos2d::Vec2(0, 0));
    standUnlessStill(m_entity);
}

void MoveToPointBehavior::stopMove() {
    if (m_entity != nullptr) setNodeTarget(cocos2d::Vec2(0, 0));
}

void MoveToPixPointBehavior::onEnter() {
    Entity* fighter = takeFighter();
    if (std::fabs(fighter->getPixPosX() - m_target.x) <= kArrivedPixels &&
        std::fabs(fighter->getPixPosZ() - m_target.y) <= kArrivedPixels) {
        onReachPlace();
        return;
    }
    // The target changes from pixels to cells in place, 400 becoming 20, so it must be set in
    // pixels again before the next enter step.
    m_target = cocos2d::Vec2(m_target.x / kCellPixels, m_target.y / kCellPixels);
    MoveToPointBehavior::onEnter();
}

}  // namespace fightNS
