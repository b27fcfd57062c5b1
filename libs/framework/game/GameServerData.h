#pragma once
#include <atomic>

#include "game/ChatData.h"
#include "game/PlayerMyself.h"

namespace fightNS {

// The client data hub: owns the client-side managers of server state. Created on first use
// (the endpoint makes it on the main thread) and never destroyed.
class GameServerData {
public:
    static GameServerData* getInstance();

    PlayerMyself* getPlayerMyself() { return &m_playerMyself; }
    ChatData* getChatData() { return &m_chatData; }

    // Read by the socket thread: while on, empty input waits count towards heartbeats.
    std::atomic<bool> m_heartbeatSwitch{true};

private:
    PlayerMyself m_playerMyself;
    ChatData m_chatData;
};

}  // namespace fightNS
