/*
 * Turns the bound entity's pixel X into a map position: updateCamera moves the follow rectangle
 * and passes the resulting offsets to the map manager, if there is one.
 */
#include "ViewPortManager.h"

#include <algorithm>

#include "CameraMover.h"
#include "Entity.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "engine/Director.h"

namespace fightNS {

ViewPortManager::ViewPortManager()
    : m_visibleSize(cocos2d::Director::getInstance()->getVisibleSize()),
      m_followRect(0, 0, 0, m_visibleSize.height * 0.8f) {}

void ViewPortManager::bindPlayer(Entity* entity) {
    m_entity = entity;
    updateRolePos();
    if (MapManager* map = IMapInterFace::mapManager) {
        if (CameraMover* camera = map->getCamera()) camera->syncPos();
    }
}

void ViewPortManager::updateRolePos() {
    if (m_entity == nullptr || m_entity->m_active == 0) return;
    updateCamera(m_entity->getPixPosX(), 0, 0);
}

void ViewPortManager::updateCamera(float x, float y, float) {
    if (x > m_followRect.getMaxX()) m_followRect.origin.x = x - m_followRect.size.width;
    else if (x < m_followRect.getMinX()) m_followRect.origin.x = x;
    const float midX = m_followRect.origin.x + m_followRect.size.width / 2;
    const float midY = m_followRect.origin.y + m_followRect.size.height / 2;
    // Capped at 0 for the map's start: in a view 1000 wide, x 300 gives min(0, 200) = 0 and x 700
    // gives -200.
    const float offsetX = std::min(0.0f, m_visibleSize.width / 2 - midX);
    // The rectangle's origin.y stays 0, so midY is 0.4 of the view's height and this offset comes
    // out as 0.
    const float offsetY = std::min(0.0f, m_visibleSize.height / 2 - midY);
    if (MapManager* map = IMapInterFace::mapManager) map->mapViewAtPos(offsetX, y, offsetY);
}

}  // namespace fightNS
