#include "game/AchievementData.h"

#include "AchievementListAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "game/ServerListeners.h"

namespace fightNS {

namespace {
constexpr int kAchievementList = 216;
constexpr int kAchievementListAnswer = 217;
}  // namespace

AchievementData* AchievementData::getInstance() {
    static AchievementData* instance = new AchievementData();
    return instance;
}

AchievementData::AchievementData() {
    listenServerMessages(this, m_handles, {{kAchievementListAnswer, &AchievementData::onAchievementList}});
}

void AchievementData::SendAchievementListRequest() {
    CommonRequest request;
    ServerTool::getInstance()->send(kAchievementList, request);
}

bool AchievementData::isFinishThisId(uint32_t id) const {
    const auto it = m_states.find(id);
    return it != m_states.end() && (it->second == 1 || it->second == 3);
}

void AchievementData::onAchievementList(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const AchievementListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onAchievementList", __LINE__,
                              static_cast<int>(answer->result()));
        return;
    }
    m_states.clear();
    // Ids and states are parallel lists; a shorter state list leaves the rest unfinished.
    for (int i = 0; i < answer->data_size(); ++i)
        m_states[answer->data(i)] = i < answer->state_size() ? answer->state(i) : 0;
}

}  // namespace fightNS
