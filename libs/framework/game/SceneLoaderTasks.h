#pragma once
#include <functional>
#include <string>

#include "comm/Task.h"

namespace fightNS {

// The loading steps of a scene loader. The sound and callback steps are complete here; the
// map, role and effect steps report their resource and finish at once until the map core and
// the battle engine give them their loaders. Each step starts its work once however often
// it is asked to continue.

class MapLoaderTask : public Task {
public:
    explicit MapLoaderTask(std::string mapResource) : m_mapResource(std::move(mapResource)) { m_type = "map"; m_name = m_mapResource; }
    void excuse() override;
    std::string m_mapResource;
    bool m_started = false;
};

class RoleLoaderTask : public Task {
public:
    explicit RoleLoaderTask(std::string rolePath) : m_rolePath(std::move(rolePath)) { m_type = "role"; m_name = m_rolePath; }
    void excuse() override;
    std::string m_rolePath;
    bool m_started = false;
};

class EffectLoaderTask : public Task {
public:
    explicit EffectLoaderTask(std::string effect) : m_effect(std::move(effect)) { m_type = "effect"; m_name = m_effect; }
    void excuse() override;
    std::string m_effect;
    bool m_started = false;
};

// Loads the two banks through FModManager and finishes at once.
class SoundLoaderTask : public Task {
public:
    SoundLoaderTask(std::string fev, std::string fsb) : m_fev(std::move(fev)), m_fsb(std::move(fsb)) { m_type = "sound"; m_name = m_fev; }
    void excuse() override;
    std::string m_fev;
    std::string m_fsb;
    bool m_started = false;
};

// Runs its function, if set, and finishes at once.
class CallBackLoaderTask : public Task {
public:
    explicit CallBackLoaderTask(std::function<void()> callback) : m_callback(std::move(callback)) { m_type = "callback"; }
    void excuse() override;
    std::function<void()> m_callback;
    bool m_started = false;
};

}  // namespace fightNS
