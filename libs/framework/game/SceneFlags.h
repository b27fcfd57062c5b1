#pragma once

namespace fightNS {

// The client data hub's scene flags and its clearing on the way back to login, kept beside
// the hub: the scene-ready flag (cleared on every switch, set by a scene once its resources
// are loaded), the in-town flag (login scene and main city) and the previous in-town flag
// (the in-town flag before the last switch). Main thread only.
struct SceneFlags {
    static unsigned char m_isSceneReady;
    static unsigned char m_isInTown;
    static unsigned char m_isPreInTown;

    // Empties what the hub holds (the chat history, the own player's scene) and sets both
    // town flags.
    static void clearClientData();
};

}  // namespace fightNS
