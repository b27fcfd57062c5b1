#pragma once
#include <map>
#include <string>

namespace fightNS {

class AnimationGroup;

// The loaded roles and effects of the battle, one group per path.
class EntityDataCache {
public:
    EntityDataCache() = default;
    ~EntityDataCache();
    EntityDataCache(const EntityDataCache&) = delete;
    EntityDataCache& operator=(const EntityDataCache&) = delete;

    // The effect group of one action set, loaded on first request; null (nothing cached) when
    // the action set is missing, empty or damaged.
    AnimationGroup* GetEffectAnimation(const std::string& path);

private:
    std::map<std::string, AnimationGroup*> m_effects;
};

}  // namespace fightNS
