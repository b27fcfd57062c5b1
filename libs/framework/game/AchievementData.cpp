/*
 * Keeps a local copy of the server's achievement list and answers questions from it without asking
 * the server again. A request goes out through ServerTool, and the answer arrives later as an
 * event that rebuilds three parallel lists. Until the first answer the lists are empty, so the
 * state queries return false.
 */
#include "game/AchievementData.h"

#include <algorithm>

#include "AchievementListAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "game/ServerListeners.h"

namespace fightNS {

namespace {
constexpr int kAchievementList = 216;
constexpr int kAchievementListAnswer = 217, kAchievementCollectAnswer = 219;
constexpr int kFinished = 1, kCollected = 3;
}  // namespace

AchievementData* AchievementData::getInstance() {
    static AchievementData* instance = new AchievementData();
    return instance;
}

AchievementData::AchievementData() {
    // Both ids share one handler because it reads either message as an AchievementListAnswer.
    listenServerMessages(this, m_handles,
                         {{kAchievementListAnswer, &AchievementData::onAnswerAchievenList},
                          {kAchievementCollectAnswer, &AchievementData::onAnswerAchievenList}});
}

void AchievementData::SendAchievementListRequest() {
    CommonRequest request;
    ServerTool::getInstance()->send(kAchievementList, request);
}

// An entry in the wrong state does not end the search: with id 7 listed in state 0 and again in
// state 3, the result is true.
bool AchievementData::anyInState(int id, bool collectedOnly) const {
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] != id) continue;
        if (m_states[i] == kCollected || (!collectedOnly && m_states[i] == kFinished)) return true;
    }
    return false;
}

bool AchievementData::isHaveThisId(int id) const { return anyInState(id, true); }

bool AchievementData::isFinishThisId(int id) const { return anyInState(id, false); }

void AchievementData::onAnswerAchievenList(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const AchievementListAnswer*>(event->data) : nullptr;
    // Without a message the old lists stay; a refused answer below empties them.
    if (answer == nullptr) return;
    m_ids.clear();
    m_states.clear();
    m_process.clear();
    if (answer->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onAnswerAchievenList", __LINE__,
                              static_cast<int>(answer->result()));
        return;
    }
    // Five ids, five states and four progress values keep four entries, so an index into m_ids
    // also fits m_states in anyInState.
    const int n = std::min({answer->data_size(), answer->state_size(), answer->process_size()});
    if (n != answer->data_size())
        GameDebugger::sendLog("cocos2d-x debug info", 0, "achievements: %d ids, %d states, %d progress values; %d kept",
                              answer->data_size(), answer->state_size(), answer->process_size(), n);
    for (int i = 0; i < n; ++i) {
        m_ids.push_back(static_cast<int>(answer->data(i)));
        m_states.push_back(static_cast<int>(answer->state(i)));
        m_process.push_back(static_cast<int>(answer->process(i)));
    }
}

}  // namespace fightNS
