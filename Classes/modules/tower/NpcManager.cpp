/*
 * Fills the town with the characters whose table row names the own player's scene, one
 * heap-allocated unit per row. Each unit turns its row into an avatar, the avatar into a role file
 * and that into an entity, whose display it hangs on the map's entity holder. Filling only
 * appends, so clear has to run before the next fill or the old characters stay in the list beside
 * the new ones.
 */
#include "modules/tower/NpcManager.h"

#include <cstring>
#include <string>

#include "RootInner.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "comm/GameDebugger.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {

int NpcManager::npcEffectDis = 50;

namespace {
constexpr const char* kTag = "NpcManager";
constexpr int kNpcJob = -10;
const cocos2d::Color3B kNameColour(255, 150, 0);

}  // namespace

NpcUnit::~NpcUnit() {
    // The entity goes back through the manager that made it; if that manager is already gone, the
    // pointer is not touched.
    if (m_entity != nullptr && IBattleInterface::entityManager != nullptr)
        IBattleInterface::entityManager->freeEnity(m_entity);
}

bool NpcUnit::initNpc(tagNPCSet& row) {
    // This points into the configuration table, so the row must stay in place as long as the unit
    // lives.
    m_npcSet = &row;
    // Place and id are set before anything can fail, so a unit without an entity can still serve
    // as a walk target.
    m_pos = cocos2d::Vec2(static_cast<float>(row.x), static_cast<float>(row.y));
    m_npcId = row.id;
    const tagAvatarResSet* avatar = GameConfigData::getInstance()->m_AvatarResSet.getDataById(row.avatarId);
    EntityManager* entities = IBattleInterface::entityManager;
    if (avatar == nullptr || entities == nullptr) {
        GameDebugger::sendLog(kTag, 0, "character %d: no avatar row %d", row.id, row.avatarId);
        return false;
    }
    const std::string role = "role/" + fieldText(avatar->model, sizeof avatar->model) + ".mobile";
    m_entity = entities->CreateMonster(kNpcJob, role, 0, 0, GameServerData::getInstance()->inTown, nullptr);
    if (m_entity == nullptr) {
        GameDebugger::sendLog(kTag, 0, "character %d: role %s not loaded", row.id, role.c_str());
        return false;
    }
    // Only an EntityMonster can show a name; an entity of another type is still placed and shown,
    // just without one.
    auto* monster = dynamic_cast<EntityMonster*>(m_entity);
    if (monster != nullptr) monster->displayNameEnable(true);
    m_entity->changeState(1);
    m_entity->m_checkWalk = 0;
    m_entity->setPixPosXZ(m_pos.x, m_pos.y);
    if (monster != nullptr) monster->setDisplayName(fieldText(row.name, sizeof row.name), kNameColour);
    cocos2d::Node* holder = IMapInterFace::entityHolder;
    // The display is added only if creating the entity has not already given it a parent, since a
    // node cannot have two.
    if (holder != nullptr && m_entity->getHolder() != nullptr && m_entity->getHolder()->getParent() == nullptr)
        holder->addChild(m_entity->getHolder());
    return true;
}

NpcManager::~NpcManager() { clear(); }

void NpcManager::initNpc() {
    if (GameServerData::getInstance()->hideCityRoles) return;
    const int scene = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getSceneId());
    ResMapTempete<tagNPCSet>& table = GameConfigData::getInstance()->m_NPCSet;
    for (int i = 0; i < table.getCount(); ++i) {
        tagNPCSet& row = table.getData()[i];
        if (row.mapId != scene) continue;
        auto* unit = new NpcUnit();
        // The result is ignored and the unit is listed either way, so readers of the list must
        // expect a null m_entity.
        unit->initNpc(row);
        m_npcList.push_back(unit);
    }
}

void NpcManager::clear() {
    for (NpcUnit* unit : m_npcList) delete unit;
    m_npcList.clear();
}

}  // namespace fightNS
