#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// The player's achievements as the last list answer (217) gave them, in the part stage scripts
// need: the list request (216) and whether an achievement is finished.
class AchievementData {
public:
    static AchievementData* getInstance();
    AchievementData(const AchievementData&) = delete;
    AchievementData& operator=(const AchievementData&) = delete;

    void SendAchievementListRequest();
    // In the cached list with state 1 or 3.
    bool isFinishThisId(uint32_t id) const;

private:
    AchievementData();
    void onAchievementList(TEvent* event);

    std::map<uint32_t, uint32_t> m_states;
    std::vector<TEventHandle<AchievementData>> m_handles;
};

}  // namespace fightNS
