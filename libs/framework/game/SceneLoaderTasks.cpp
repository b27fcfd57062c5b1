#include "game/SceneLoaderTasks.h"

#include "inc/FModManager.h"

namespace fightNS {

namespace {
// True the first time only.
bool begin(bool& started) {
    if (started) return false;
    started = true;
    return true;
}
}  // namespace

void MapLoaderTask::excuse() {
    if (begin(m_started)) finish();
}

void RoleLoaderTask::excuse() {
    if (begin(m_started)) finish();
}

void EffectLoaderTask::excuse() {
    if (begin(m_started)) finish();
}

void SoundLoaderTask::excuse() {
    if (!begin(m_started)) return;
    FModManager::getInstance()->loadEventData(m_fev, m_fsb);
    finish();
}

void CallBackLoaderTask::excuse() {
    if (!begin(m_started)) return;
    if (m_callback) m_callback();
    finish();
}

}  // namespace fightNS
