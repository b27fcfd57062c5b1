#pragma once
#include <functional>
#include <string>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

class TovraUpdateManager;

// The start screen's handle on the version check: owns the update manager, turns its events
// into the login screens' local messages (202 -> 8 with the percent, 200 -> 10, after
// reloading the tables when the update brought table files) and opens the store page for an
// update. Main thread only.
class UpdateHelper {
public:
    enum : int { kMsgUpdateProgress = 8, kMsgUpdateComplete = 10 };

    UpdateHelper();
    ~UpdateHelper();
    UpdateHelper(const UpdateHelper&) = delete;
    UpdateHelper& operator=(const UpdateHelper&) = delete;

    // Runs the manager's version check; `done` gets 0 the check failed, 1 no update needed, 2 an
    // update is available, in a later frame. Nothing runs once the helper is gone.
    void checkUpdate(std::function<void(int)> done);
    // Opens the address in "appstore_url" when it names one.
    void StartUpdate();
    std::string getRemoteVersion() const;
    int getUpdateFileSize() const;
    TovraUpdateManager* getManager() const { return m_manager; }

private:
    void onProgress(TEvent* event);
    void onFailed(TEvent* event);
    void onComplete(TEvent* event);

    TovraUpdateManager* m_manager;
    TEventHandle<UpdateHelper> m_progressHandle;
    TEventHandle<UpdateHelper> m_failedHandle;
    TEventHandle<UpdateHelper> m_completeHandle;
};

}  // namespace fightNS
