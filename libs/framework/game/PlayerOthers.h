#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

struct st_OtherPlayerInfo;

// The other players sharing the own player's scene, by id (ascending, the order callers walk),
// at most 30 and at most the scene's own limit. Owns the records. Every change is posted: 602 a
// player entered (or is shown again on 920), 603 one is about to leave, 659 skills, 660
// attributes, each with the record. `clear()` deletes silently. Owned by the data hub; its
// listeners stay for the process. Main thread only.
class PlayerOthers {
public:
    static constexpr size_t kMaxPlayers = 30;

    PlayerOthers();
    ~PlayerOthers();
    PlayerOthers(const PlayerOthers&) = delete;
    PlayerOthers& operator=(const PlayerOthers&) = delete;

    const std::map<uint64_t, st_OtherPlayerInfo*>& getAllPlayers() const { return m_players; }
    st_OtherPlayerInfo* getPlayer(uint64_t id) const;
    // Takes the record; -1 (nothing stored) when the id is present.
    int AddPlayer(st_OtherPlayerInfo* player);
    // Removes the entry without deleting the record; -1 when absent.
    int DelPlayer(uint64_t id);
    void clear();

private:
    void onSceneAddPlayerNotify(TEvent* event);
    void onSceneRemovePlayerNotify(TEvent* event);
    void onAttrAnswer(TEvent* event);
    void onSkillListCallBack(TEvent* event);
    void onMachaiInfoAnswer(TEvent* event);
    void onEnterScene(TEvent* event);

    std::map<uint64_t, st_OtherPlayerInfo*> m_players;
    std::vector<TEventHandle<PlayerOthers>> m_handles;
    TEventHandle<PlayerOthers> m_enterSceneHandle;
};

}  // namespace fightNS
