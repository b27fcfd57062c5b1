/*
 * Builds one live figure through the entity manager, hangs it under a screen's node and gives it
 * back. Both ways of showing start with free and end in showRole, which records the entity, its id
 * and the node it hangs on. entity() checks that record against the manager before the pointer is
 * used, because the manager can take a figure back on its own.
 */
#include "modules/common/InterfaceFigure.h"

#include <cstring>
#include <string>

#include "Entity.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "RootInner.h"
#include "IBattleInterface.h"
#include "comm/GameDebugger.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {
constexpr const char* kTag = "InterfaceFigure";
constexpr int kFigureJob = -10;
constexpr int kStand = 1;
}  // namespace

InterfaceFigure::~InterfaceFigure() { free(); }

// The stored pointer is compared with what the manager lists under m_id and is not dereferenced
// until the two match, so a figure already taken back is not touched.
Entity* InterfaceFigure::entity() const {
    EntityManager* entities = IBattleInterface::entityManager;
    if (m_entity == nullptr || entities == nullptr || entities->getEntityById(m_id) != m_entity) return nullptr;
    // Taken back, the holder left our parent; a parent that went took its children off itself.
    const cocos2d::Node* hangsOn = m_entity->getHolder() != nullptr ? m_entity->getHolder()->getParent() : nullptr;
    // Once the parent is gone m_parent dangles, so null is expected instead: a holder without a
    // parent is then still ours, while one that hangs elsewhere belongs to someone else.
    const cocos2d::Node* expected = m_parentLife.expired() ? nullptr : m_parent;
    return hangsOn == expected ? m_entity : nullptr;
}

void InterfaceFigure::free() {
    if (Entity* figure = entity()) {
        if (figure->getHolder() != nullptr && figure->getHolder()->getParent() != nullptr)
            figure->getHolder()->removeFromParentAndCleanup(true);
        IBattleInterface::entityManager->freeEnity(figure);
    }
    m_entity = nullptr;
    m_id = 0;
    m_parent = nullptr;
    m_parentLife.reset();
}

Entity* InterfaceFigure::show(cocos2d::Node* parent, int avatarId, int wingId, Look look) {
    // Comes before the lookups, so a show that fails also leaves no old figure behind.
    free();
    const tagAvatarResSet* avatar = GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatarId);
    EntityManager* entities = IBattleInterface::entityManager;
    if (avatar == nullptr || entities == nullptr) {
        GameDebugger::sendLog(kTag, 0, "figure: no avatar row %d", avatarId);
        return nullptr;
    }
    return showRole(parent, "role/" + fieldText(avatar->model) + ".mobile",
                    wingId, look);
}

Entity* InterfaceFigure::showRole(cocos2d::Node* parent, const std::string& role, int wingId, Look look) {
    free();
    EntityManager* entities = IBattleInterface::entityManager;
    if (entities == nullptr) {
        GameDebugger::sendLog(kTag, 0, "figure: no entity manager for %s", role.c_str());
        return nullptr;
    }
    Entity* figure =
        entities->CreateMonster(kFigureJob, role, 0, 0, look.commonOnly || GameServerData::getInstance()->inTown, nullptr);
    if (figure == nullptr) {
        GameDebugger::sendLog(kTag, 0, "figure: role %s not loaded", role.c_str());
        return nullptr;
    }
    figure->m_checkWalk = 0;
    figure->setPixPosXY(0, 0);
    figure->changeState(kStand);
    figure->turnFaceRight(look.faceRight);
    figure->changeWing(wingId);
    if (look.costumeId > 0) figure->changeAvata(look.costumeId, false);
    if (auto* monster = dynamic_cast<EntityMonster*>(figure)) monster->enableShadow(look.shadow);
    if (parent != nullptr && figure->getHolder() != nullptr) {
        // addChild takes only a node without a parent. Cleanup is false so that the holder's
        // running actions and schedules survive the move.
        if (figure->getHolder()->getParent() != nullptr) figure->getHolder()->removeFromParentAndCleanup(false);
        parent->addChild(figure->getHolder());
    }
    m_entity = figure;
    m_id = figure->getEntityId();
    // With a null parent the figure stays where the manager hung it, and that node is recorded so
    // that entity() still recognises it.
    if (figure->getHolder() != nullptr && figure->getHolder()->getParent() != nullptr) {
        m_parent = figure->getHolder()->getParent();
        m_parentLife = m_parent->lifetime();
    }
    return figure;
}

}  // namespace fightNS
