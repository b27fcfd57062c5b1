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

    // Empties what the hub holds (the chat history, the own player's scene) and sets both
    // town flags; the way back to login calls it.
    void clear();

    // Read by the socket thread: while on, empty input waits count towards heartbeats.
    std::atomic<bool> m_heartbeatSwitch{true};

    // Scene flags kept by the scene switch: scene ready (cleared on every switch, set by a
    // scene once its resources are loaded), in town (login scene and main city) and the
    // in-town flag before the last switch.
    unsigned char m_isSceneReady = 0;
    unsigned char m_isInTown = 1;
    unsigned char m_isPreInTown = 1;

private:
    PlayerMyself m_playerMyself;
    ChatData m_chatData;
};

}  // namespace fightNS
