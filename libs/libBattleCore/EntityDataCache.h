#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "comm/ObjectPool.h"
#include "engine/Dictionary.h"

namespace toolData::actionDataSet {
class ActSetD;
}

namespace fightNS {

class AnimationGroup;
class Entity;
class EntityEffect;
class EntityMonster;

// Fighters and effects of the whole process; objects keep their controller and nodes between
// uses, only their state is reset.
extern ObjectPool<EntityMonster>& m_clsMonster;
extern ObjectPool<EntityEffect>& m_clsEffectPool;

// The role and effect files of the running battle, one animation group per path exactly as
// the caller spells it, and the entities made from them. A group and the parsed files its
// acts point into live until clear(); entities hold only a plain pointer to their group, so
// the entity manager frees every entity before it clears the cache. A file that is missing,
// empty or damaged gives no group and no entity (with a log line naming it); a damaged one is
// named once and not read again in the run, even after clear(). Main thread only.
class EntityDataCache {
public:
    EntityDataCache();
    ~EntityDataCache();
    EntityDataCache(const EntityDataCache&) = delete;
    EntityDataCache& operator=(const EntityDataCache&) = delete;

    // The cached group of a role file; a group built common-only is widened in place when
    // the full role is asked for, and never narrowed again.
    AnimationGroup* GetRoleAnimation(const std::string& path, bool commonOnly, bool buildAll);
    // One build step of a role already asked for with GetRoleAnimation.
    int initNextRoleAnimation(const std::string& path, int index);
    int GetRoleAnimationMaxCount(const std::string& path);
    // The effect group of one action set, loaded on first request.
    AnimationGroup* GetEffectAnimation(const std::string& path);

    // A standing fighter on the role's group with the camp and the id, or the next automatic
    // id when `id` is 0.
    Entity* CreateMonster(const std::string& path, int camp, bool commonOnly, uint64_t id);
    // An effect playing the group's act from frame 1; none when the group lacks the act.
    EntityEffect* CreateEffect(AnimationGroup* group, int camp, int actId);
    // An effect playing the act of the action set at `path`.
    EntityEffect* CreateEffect(const std::string& path, int camp);
    // Back to the pool of its kind; an entity of any other kind is left alone.
    void FreeEnity(Entity* entity);
    // Whether one of the pools handed the entity out and has not taken it back.
    bool isPooled(const Entity* entity) const;
    int getUsedEffectNum();
    // Forgets every group and action set; the pools are not touched.
    void clear();

private:
    AnimationGroup* findGroup(const std::string& path) const;

    cocos2d::__Dictionary* m_groups;
    std::map<std::string, const toolData::actionDataSet::ActSetD*> m_actSets;
};

}  // namespace fightNS
