#include "EntityDataCache.h"

#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "EntityEffect.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"

namespace fightNS {

namespace {
constexpr int kFighter = 1;
}

// Never destroyed: pooled entities hold sprites and nodes that must outlive every cache, and
// static destruction order would otherwise tear them down under a cache still in use.
ObjectPool<EntityMonster>& m_clsMonster = *new ObjectPool<EntityMonster>();
ObjectPool<EntityEffect>& m_clsEffectPool = *new ObjectPool<EntityEffect>();

EntityDataCache::EntityDataCache() : m_groups(new cocos2d::__Dictionary()) {}

EntityDataCache::~EntityDataCache() {
    clear();
    m_groups->release();
}

AnimationGroup* EntityDataCache::findGroup(const std::string& path) const {
    return static_cast<AnimationGroup*>(m_groups->objectForKey(path));
}

AnimationGroup* EntityDataCache::GetRoleAnimation(const std::string& path, bool commonOnly, bool buildAll) {
    AnimationGroup* group = findGroup(path);
    if (group == nullptr) {
        group = new AnimationGroup();
        group->m_commonActsOnly = commonOnly;
        // A missing or empty file reads as a role without acts: nothing could stand on it. A
        // damaged one was named by its reader.
        const toolData::ERoleSetD* role = group->initRoleAnimation(path, buildAll);
        if (role == nullptr || role->acts_size() == 0) {
            if (role != nullptr)
                GameDebugger::sendLog("cocos2d-x debug info", 0, "role %s gives no entity", path.c_str());
            group->release();
            return nullptr;
        }
        m_groups->setObject(group, path);
        group->release();
        return group;
    }
    if (!commonOnly && group->m_commonActsOnly) {
        group->m_commonActsOnly = false;
        group->initRoleAnimation(path, buildAll);
    }
    return group;
}

int EntityDataCache::initNextRoleAnimation(const std::string& path, int index) {
    AnimationGroup* group = findGroup(path);
    // The cache may have been emptied under a loading (a scene left meanwhile): nothing to add to.
    if (group == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "role %s is no longer cached; its loading ends", path.c_str());
        return -1;
    }
    group->initNextRoleAnimation(group->m_roleData, index);
    return 0;
}

int EntityDataCache::GetRoleAnimationMaxCount(const std::string& path) {
    AnimationGroup* group = findGroup(path);
    return group != nullptr ? group->m_loadStepCount : 0;
}

AnimationGroup* EntityDataCache::GetEffectAnimation(const std::string& path) {
    if (AnimationGroup* group = findGroup(path)) return group;
    auto* group = new AnimationGroup();
    const toolData::actionDataSet::ActSetD* act = group->initActAnimation(path);
    if (act == nullptr) {
        group->release();
        return nullptr;
    }
    m_actSets.emplace(path, act);
    m_groups->setObject(group, path);
    group->release();
    return group;
}

Entity* EntityDataCache::CreateMonster(const std::string& path, int camp, bool commonOnly, uint64_t id) {
    AnimationGroup* group = GetRoleAnimation(path, commonOnly, true);
    if (group == nullptr) return nullptr;
    EntityMonster* monster = m_clsMonster.getObject();
    monster->init();
    monster->setData(group);
    monster->changeState(1);
    monster->m_camp = camp;
    if (id == 0) {
        EntityManager* manager = IBattleInterface::entityManager;
        GAME_ASSERT(manager);
        id = manager->takeFreeAutoEntityId();
    }
    monster->m_entityId = id;
    return monster;
}

EntityEffect* EntityDataCache::CreateEffect(AnimationGroup* group, int camp, int actId) {
    if (group == nullptr || group->getAnimationDataByActId(actId) == nullptr) return nullptr;
    EntityEffect* effect = m_clsEffectPool.getObject();
    effect->init();
    effect->setData(group);
    effect->setActid(actId);
    effect->m_camp = camp;
    return effect;
}

EntityEffect* EntityDataCache::CreateEffect(const std::string& path, int camp) {
    AnimationGroup* group = GetEffectAnimation(path);
    if (group == nullptr) return nullptr;
    auto it = m_actSets.find(path);
    if (it == m_actSets.end()) return nullptr;
    EntityEffect* effect = m_clsEffectPool.getObject();
    effect->init();
    effect->setData(group);
    effect->setActName(it->second->name());
    effect->m_camp = camp;
    return effect;
}

void EntityDataCache::FreeEnity(Entity* entity) {
    if (entity == nullptr) return;
    // Only what the pools made goes back to them: an entity of the right kind but another class
    // (one made elsewhere) is left alone rather than handed to a pool as something it is not.
    if (entity->objectType == kFighter) {
        if (auto* monster = dynamic_cast<EntityMonster*>(entity)) m_clsMonster.freeObject(monster);
    } else if (entity->objectType == ENTITY_EFFECT) {
        if (auto* effect = dynamic_cast<EntityEffect*>(entity)) m_clsEffectPool.freeObject(effect);
    }
}

bool EntityDataCache::isPooled(const Entity* entity) const {
    if (auto* monster = dynamic_cast<const EntityMonster*>(entity)) return m_clsMonster.holds(monster);
    if (auto* effect = dynamic_cast<const EntityEffect*>(entity)) return m_clsEffectPool.holds(effect);
    return false;
}

int EntityDataCache::getUsedEffectNum() { return m_clsEffectPool.getUsedCount(); }

void EntityDataCache::clear() {
    m_actSets.clear();
    m_groups->removeAllObjects();
}

}  // namespace fightNS
