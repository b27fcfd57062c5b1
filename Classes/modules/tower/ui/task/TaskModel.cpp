/*
 * Sends the quest screen's requests and passes the answers on to its controller. Starting up
 * registers the listeners and then asks for both lists. Main answers make the controller rebuild
 * from the player record, while daily answers are handed over as a whole and kept there. The
 * destructor takes back the same registrations.
 */
#include "modules/tower/ui/task/TaskModel.h"

#include "CommonRequest.pb.h"
#include "DailyQuestListAnswer.pb.h"
#include "QuestFinishRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "comm/TEvent.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "modules/tower/ui/task/TaskController.h"

namespace fightNS {
namespace {

// The cast is unchecked: the caller must name the message type that belongs to the id it listens
// to. Null means no data or a refused request, and a refusal has been reported by then.
template <class Answer>
const Answer* goodAnswer(TEvent* event) {
    const auto* answer = event ? static_cast<const Answer*>(event->data) : nullptr;
    if (answer == nullptr) return nullptr;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return nullptr;
    }
    return answer;
}

void sendCommon(int id) {
    CommonRequest request;
    ServerTool::getInstance()->send(id, request);
}

bool sendFinish(RequestLock& lock, int id, int questId) {
    QuestFinishRequest request;
    request.set_id(static_cast<uint32_t>(questId));
    return lock.send(id, request);
}

}  // namespace

TaskModel::~TaskModel() {
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kAccept, m_accepted);
    // One handle serves two ids, so it has to be removed under both.
    tool->removeMsg(kMainFinished, m_accepted);
    tool->removeMsg(kDailyListAnswer, m_dailyList);
    tool->removeMsg(kDailyFinished, m_dailyFinished);
}

void TaskModel::inited() {
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kAccept, m_accepted);
    tool->listenMsg(kMainFinished, m_accepted);
    tool->listenMsg(kDailyListAnswer, m_dailyList);
    tool->listenMsg(kDailyFinished, m_dailyFinished);
    onTaskListCall();
    onDailyTaskListCall();
}

void TaskModel::onTaskListCall() { sendCommon(kMainList); }
void TaskModel::onDailyTaskListCall() { sendCommon(kDailyList); }
bool TaskModel::onTaskFinishCall(int id) { return sendFinish(m_mainOut, kFinishMain, id); }
bool TaskModel::onDailyTaskFinishCall(int id) { return sendFinish(m_dailyOut, kFinishDaily, id); }

// The player record has taken the list already: it listened first.
void TaskModel::onMainListChanged(TEvent* event) {
    // Stays 0 for an event without data, which then releases no lock.
    int id = 0;
    if (event != nullptr && event->data != nullptr) event->getType(id);
    // Released before the result is looked at, so a refused hand-in can be sent again. An accept
    // answer arrives here too and must leave the lock alone.
    if (id == kMainFinished) m_mainOut.release();
    if (goodAnswer<QuestListAnswer>(event) == nullptr) return;
    static_cast<TaskController*>(m_controller)->initData();
}

void TaskModel::onDailyList(TEvent* event) {
    const DailyQuestListAnswer* answer = goodAnswer<DailyQuestListAnswer>(event);
    if (answer == nullptr) return;
    auto* controller = static_cast<TaskController*>(m_controller);
    controller->keepDailyList(*answer);
    // On the main tab the answer is only kept; redrawing here would put daily rows under the wrong
    // tab.
    if (controller->getTab() == TaskController::kDailyTab) controller->initDailyData();
}

void TaskModel::onDailyFinished(TEvent* event) {
    if (event != nullptr && event->data != nullptr) m_dailyOut.release();
    const DailyQuestListAnswer* answer = goodAnswer<DailyQuestListAnswer>(event);
    if (answer == nullptr) return;
    auto* controller = static_cast<TaskController*>(m_controller);
    controller->keepDailyList(*answer);
    controller->initDailyData();
}

}  // namespace fightNS
