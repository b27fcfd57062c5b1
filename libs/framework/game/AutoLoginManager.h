#pragma once
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// Logs in again after a dropped link without going back to the login screens: announces the
// drop (local message 906, value 1); once the connecting screen reports the new link it
// sends the login request with the stored account values, then the enter-game request for
// the stored role, and finally re-creates the raid to restore or refreshes the player's data
// and posts 308. A refused login or enter-game answer ends the re-login as going back to the
// login screens does: every request out is reported failed, nothing more goes onto the refused
// link, and kMsgReloginRefused tells the connecting screen. Main thread only.
class AutoLoginManager {
public:
    static constexpr int kLostOrReconnected = 906;
    static constexpr int kReloginFinished = 308;
    // Local message: the server refused the re-login (data: const Refusal*).
    static constexpr int kMsgReloginRefused = 934;
    struct Refusal {
        int answerId;  // 2, the login answer, or 10, the enter-game answer
        int result;
    };

    AutoLoginManager();
    static AutoLoginManager* getInstance();

    void reconnectServer();
    void initMsgHandle();
    void onLoginBack(TEvent* event);
    void onEnterGameAnswer(TEvent* event);
    void clearMsgHandle();

    // Written by the scene that asks for the reconnect; 0 for none.
    int getRestoreRaidId() const { return m_restoreRaidId; }
    // Between initMsgHandle and the enter-game answer (or clearMsgHandle).
    bool isLoggingIn() const { return m_loggingIn; }
    void setRestoreRaidId(int raidId) { m_restoreRaidId = raidId; }

private:
    void refused(int answerId, int result);

    int m_restoreRaidId = 0;
    bool m_loggingIn = false;
    TEventHandle<AutoLoginManager> m_loginHandle;
    TEventHandle<AutoLoginManager> m_enterGameHandle;
};

}  // namespace fightNS
