#pragma once
#include <cstdint>

namespace fightNS {

// The own player's record as far as the connection needs it: its id, its current scene and
// the head-panel refresh after a re-login. Main thread only.
class PlayerMyself {
public:
    uint64_t getId() const { return m_id; }
    void setId(uint64_t id) { m_id = id; }
    int getSceneId() const { return m_sceneId; }
    void setSceneId(int sceneId) { m_sceneId = sceneId; }

    // Sends PlayerAttrByIdRequest (47) for the own id with the head panel's attribute list.
    void sendLeftHeadAttrRequest();
    // Henchman data is refreshed by its own notices; nothing to ask for here.
    void UpdateMachaiInfo() {}

private:
    uint64_t m_id = 0;
    int m_sceneId = 0;
};

}  // namespace fightNS
