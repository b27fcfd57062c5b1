#pragma once
#include <functional>
#include <string>

#include "comm/Task.h"

namespace fightNS {

// The loading steps of a scene loader. The map, role and effect steps need the map core and the
// battle engine, so they are made through makers that start-up fills; while a maker is empty
// the step only reports its resource and finishes at once. Each step starts its work once
// however often it is asked to continue.

struct st_LoaderTaskMakers {
    std::function<Task*(const std::string& mapName)> map;
    std::function<Task*(const std::string& rolePath)> role;
    std::function<Task*(const std::string& effectPath)> effect;
};
st_LoaderTaskMakers& loaderTaskMakers();

// The step a missing maker leaves: it names its resource and finishes on its first call.
class PendingLoaderTask : public Task {
public:
    PendingLoaderTask(std::string type, std::string name) { m_type = std::move(type); m_name = std::move(name); }
    void excuse() override;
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
