#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"
#include "modules/common/RequestLock.h"

class TEvent;

namespace fightNS {

// The quest screen's requests and answers: both lists asked for when it starts, the two
// hand-ins, and the answers that change what the lists show. An answer whose result is not 0
// goes to the error report and changes nothing. Each hand-in is held out until its answer or
// its report after a drop: while one is out, another of its kind sends nothing.
class TaskModel : public CModle {
public:
    static constexpr int kMainList = 90, kAccept = 93, kFinishMain = 94, kMainFinished = 95;
    static constexpr int kDailyList = 239, kDailyListAnswer = 240, kFinishDaily = 241, kDailyFinished = 242;

    ~TaskModel() override;
    void inited() override;

    void onTaskListCall();
    void onDailyTaskListCall();
    // True when the hand-in went out.
    bool onTaskFinishCall(int id);
    bool onDailyTaskFinishCall(int id);
    bool dailyFinishOut() const { return m_dailyOut.locked(); }

    void onMainListChanged(TEvent* event);
    void onDailyList(TEvent* event);
    void onDailyFinished(TEvent* event);

private:
    RequestLock m_mainOut, m_dailyOut;
    TEventHandle<TaskModel> m_accepted{this, &TaskModel::onMainListChanged};
    TEventHandle<TaskModel> m_dailyList{this, &TaskModel::onDailyList};
    TEventHandle<TaskModel> m_dailyFinished{this, &TaskModel::onDailyFinished};
};

}  // namespace fightNS
