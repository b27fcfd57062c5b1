#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "comm/Task.h"

class TEvent;

namespace fightNS {

// The loading steps that wait for sheet loads: each starts its loads on its first call and
// finishes once no load is outstanding, on that call or when local 905 reports none left.

class MapLoaderTask : public Task {
public:
    explicit MapLoaderTask(std::string mapName);
    void excuse() override;
    void onLoaded(TEvent* event);
    void finish() override;

    std::string m_mapName;
    int m_loading = 0;
    bool m_started = false;

private:
    TEventHandle<MapLoaderTask> m_loadedHandle{this, &MapLoaderTask::onLoaded};
};

// Builds its role one part per frame after the first, so a role of N parts takes N + 1 frames.
class RoleLoaderTask : public Task {
public:
    explicit RoleLoaderTask(std::string rolePath);
    void excuse() override;
    void excuseNext();
    void onLoaded(TEvent* event);
    void finish() override;

    std::string m_rolePath;
    int m_loading = 0;
    int m_partsLoaded = 0;
    int m_total = 0;
    bool m_started = false;

private:
    void finishWhenDone();
    TEventHandle<RoleLoaderTask> m_loadedHandle{this, &RoleLoaderTask::onLoaded};
    bool m_listening = false;
};

class EffectLoaderTask : public Task {
public:
    explicit EffectLoaderTask(std::string effectPath);
    void excuse() override;
    void onLoaded(TEvent* event);
    void finish() override;

    std::string m_effectPath;
    int m_loading = 0;
    bool m_started = false;

private:
    TEventHandle<EffectLoaderTask> m_loadedHandle{this, &EffectLoaderTask::onLoaded};
};

// Fills the scene loader's makers with these steps; called once at start-up.
void installBattleLoaderTasks();

}  // namespace fightNS
