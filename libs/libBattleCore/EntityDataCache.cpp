#include "EntityDataCache.h"

#include "AnimationGroup.h"

namespace fightNS {

EntityDataCache::~EntityDataCache() {
    for (auto& entry : m_effects) entry.second->release();
}

AnimationGroup* EntityDataCache::GetEffectAnimation(const std::string& path) {
    auto it = m_effects.find(path);
    if (it != m_effects.end()) return it->second;
    auto* group = new AnimationGroup();
    if (group->initActAnimation(path) == nullptr) {
        group->release();
        return nullptr;
    }
    m_effects[path] = group;
    return group;
}

}  // namespace fightNS
