#pragma once
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// The player's achievements as the server last sent them, by the list answer (217) or the
// collect answer (219): ids with their states (1 finished, 3 collected, other values not
// finished) and progress, position i of each list belonging together. Every answer empties
// the lists first; one with a non-zero result leaves them empty. Entries beyond the shortest
// of the three answer lists are dropped. Created by the first getInstance(), which registers
// its answer handlers, and never destroyed. Main thread only.
class AchievementData {
public:
    static AchievementData* getInstance();
    AchievementData(const AchievementData&) = delete;
    AchievementData& operator=(const AchievementData&) = delete;

    void SendAchievementListRequest();
    // The first entry of the id in state 3.
    bool isHaveThisId(int id) const;
    // The first entry of the id in state 1 or 3.
    bool isFinishThisId(int id) const;
    void onAnswerAchievenList(TEvent* event);

    const std::vector<int>& achieveIds() const { return m_ids; }
    const std::vector<int>& achieveStates() const { return m_states; }
    const std::vector<int>& achieveProcess() const { return m_process; }

private:
    AchievementData();
    bool anyInState(int id, bool collectedOnly) const;

    std::vector<int> m_ids;
    std::vector<int> m_states;
    std::vector<int> m_process;
    std::vector<TEventHandle<AchievementData>> m_handles;
};

}  // namespace fightNS
