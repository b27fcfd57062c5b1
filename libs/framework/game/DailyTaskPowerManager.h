#pragma once
#include <vector>

class EnterFrameCallSystem;

namespace fightNS {

// Watches the hours in which the daily tasks that give stamina are open (DailyQuestSet rows:
// opening hour included, closing hour excluded, in the game zone's local hours). While one
// is open the own player's need-power flag is set and 909 is posted with 23 once per open
// task; every 30 s of frame time the mark is first ended, then checked again. Created on
// first use. Main thread only.
class DailyTaskPowerManager {
public:
    static constexpr int kMarkOn = 909;
    static constexpr int kClearRedPoint = 911;
    static constexpr int kDailyTaskRedPoint = 23;
    static constexpr float kCheckPeriod = 30.0f;

    DailyTaskPowerManager();
    ~DailyTaskPowerManager();
    DailyTaskPowerManager(const DailyTaskPowerManager&) = delete;
    DailyTaskPowerManager& operator=(const DailyTaskPowerManager&) = delete;
    static DailyTaskPowerManager* getInstance();

    void addTask(int taskId);
    // Checks the windows once, then ticks.
    void start();
    // endTask, no tasks, paused.
    void clear();
    // Need-power off; 911 with 23 unless red point 5 is set.
    static void endTask();
    // Need-power on; 909 with 23.
    static void setTaskId(int);

    void playTime(float dt);
    const std::vector<int>& tasks() const { return m_taskIds; }
    bool isRunning() const;

private:
    void checkWindows();

    EnterFrameCallSystem* m_call = nullptr;
    std::vector<int> m_taskIds;
    float m_elapsed = 26.0f;
};

}  // namespace fightNS
