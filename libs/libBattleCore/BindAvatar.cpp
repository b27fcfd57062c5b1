/*
 * Binds looping wing effects to the act being played, finding or making one per bind id and
 * placing it again each time its key frame comes. Two maps with the same keys hold the effect and
 * the entity id it had when bound. Look-ups go through boundEffect, which compares both with the
 * entity manager before the pointer is used.
 */
#include "BindAvatar.h"

#include <cstring>
#include <string>
#include <vector>

#include "Entity.h"
#include "EntityAction.h"
#include "EntityController.h"
#include "EntityEffect.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RootInner.h"
#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {

// The avatar name of the owner's wing; empty when there is none to bind.
std::string wingAvatarOf(const Entity& owner) {
    const int wingId = owner.m_judge != nullptr ? owner.m_judge->m_wingId : 0;
    GameConfigData* tables = GameConfigData::getInstance();
    // The look-up is fixed at star 0 and evolution 0, so the avatar depends on the wing id alone.
    const tagWingSet* wing = tables->m_WingSet.getDataByIdAndStarAndEvol(wingId, 0, 0);
    if (wing == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "wing %d has no row: nothing bound", wingId);
        return std::string();
    }
    const tagAvatarResSet* avatar = tables->m_AvatarResSet.getDataById(wing->avatarId);
    if (avatar == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "wing %d: avatar %d has no row: nothing bound", wingId,
                              wing->avatarId);
        return std::string();
    }
    // The name sits in a fixed array that may be full to the last byte, so the length is bounded
    // rather than trusting a terminator.
    return std::string(avatar->model, strnlen(avatar->model, sizeof(avatar->model)));
}

}  // namespace

BindAvatar::~BindAvatar() { reset(); }

void BindAvatar::setBindEffect(BindEffectSet* set, EntityController* controller) {
    if (set == nullptr || controller == nullptr || controller->m_entity == nullptr) return;
    const auto& d = *set->getData();
    Entity& owner = *controller->m_entity;
    EntityEffect* effect = boundEffect(d.managerid());
    if (effect == nullptr) {
        EntityManager* manager = IBattleInterface::entityManager;
        const std::string avatar = wingAvatarOf(owner);
        if (manager == nullptr || avatar.empty()) return;
        // Avatar "wing01" with act "run" gives "role/wing01_run.anm".
        effect = manager->CreateEffect("role/" + avatar + "_" + controller->getActName() + ".anm", 0);
        if (effect == nullptr) return;
        effect->m_layer = owner.m_layer;
        effect->setPlayType(1);
        owner.getHolder()->m_root->m_body->addChild(effect->getHolder(), -1);
        m_binds[d.managerid()] = effect;
        // Must be written together with m_binds: boundEffect needs the id to tell this effect from
        // a later user of the same object.
        m_bindIds[d.managerid()] = effect->getEntityId();
    }
    effect->getHolder()->setPosition(static_cast<float>(d.posx()), static_cast<float>(d.posy()));
    effect->setFaceRight(owner.isFaceRight());
    // Done for a found effect too, so the wing falls back into step with the act whenever the key
    // frame is entered.
    effect->setToFrame(d.startframe());
}

EntityEffect* BindAvatar::boundEffect(int key) {
    auto it = m_binds.find(key);
    if (it == m_binds.end()) return nullptr;
    if (EntityManager::isListedInBattle(it->second, m_bindIds[key])) return it->second;
    m_binds.erase(it);
    m_bindIds.erase(key);
    return nullptr;
}

void BindAvatar::reset() {
    if (m_binds.empty()) return;
    std::vector<EntityEffect*> bound;
    // Walks a copy, because boundEffect erases stale entries from m_binds and would invalidate the
    // iterator.
    for (const auto& entry : std::map<int, EntityEffect*>(m_binds))
        if (EntityEffect* effect = boundEffect(entry.first)) bound.push_back(effect);
    // Both maps are emptied before anything is freed, so no entry points to a freed effect.
    m_binds.clear();
    m_bindIds.clear();
    for (EntityEffect* effect : bound) IBattleInterface::entityManager->freeEnity(effect);
}

}  // namespace fightNS
