/*
 * Runs each loading step's work on the first excuse() call only, then reports it through finish().
 */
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

st_LoaderTaskMakers& loaderTaskMakers() {
    static st_LoaderTaskMakers makers;
    return makers;
}

void PendingLoaderTask::excuse() {
    if (begin(m_started)) finish();
}

void SoundLoaderTask::excuse() {
    if (!begin(m_started)) return;
    FModManager::getInstance()->loadEventData(m_fev, m_fsb);
    finish();
}

void CallBackLoaderTask::excuse() {
    // The flag is set before the callback runs, so a callback that re-enters excuse() does not run
    // twice.
    if (!begin(m_started)) return;
    if (m_callback) m_callback();
    finish();
}

}  // namespace fightNS
