#pragma once
#include <vector>

#include "DailyQuestListAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;
class GUILayer;
struct tagQuestSet;
struct tagDailyQuestSet;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class TaskMediator;
class TaskNode;

// The quest screen's lists, details, touches and actions. The lists hold at most kMaxRows rows:
// finished quests first, then the others, each in the order the server gave them.
class TaskController : public CControler {
public:
    static constexpr int kMainTab = 0, kDailyTab = 1;
    static constexpr int kMaxRows = 50;
    static constexpr float kRowHeight = 85;
    static constexpr float kListWidth = 245, kListHeight = 400;
    static constexpr float kPressDrift = 70;
    static constexpr float kRewardReach = 41.5f;
    static constexpr int kStaminaQuest = 8;

    ~TaskController() override;
    void initModle() override;
    void inited() override;

    // Tabs and lists.
    void onMainClick(TEvent* event);
    void onDailyClick(TEvent* event);
    void initData();
    void initDailyData();
    void keepDailyList(const DailyQuestListAnswer& answer) { m_dailyList = answer; }
    void selectTask(int index);
    void showTaskDetail(int id);
    void showDailyTaskDetail(int id);

    // Actions.
    void onReturnClick(TEvent* event);
    void onFinishTaskClick(TEvent* event);
    void onFinishDailyTaskClick(TEvent* event);
    void goToDailyTask(int type, int subType);
    void showRewardTips(int id, cocos2d::Sprite* icon);

    // Touches and local messages.
    void onTouchBegan(TEvent* event);
    void onTouchMoved(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onShow(TEvent* event);
    void onStaminaWindow(TEvent* event);
    void onStopGuide(TEvent* event);

    int getTab() const { return m_tab; }
    const std::vector<TaskNode*>& getRows() const { return m_rows; }
    int getSelectedIndex() const { return m_selected; }
    int getSelectedTaskId() const { return m_taskId; }
    const std::vector<cocos2d::Sprite*>& getRewardIcons() const { return m_rewardIcons; }
    cocos2d::extension::ScrollView* getList() const { return m_list; }
    // The hour of the server clock in the server's zone, and the same clock in the device's zone.
    static int serverHour();
    static int checkTimeSplit();
    // The stamina quest that is next at that device-zone hour.
    static int nextStaminaQuest(int deviceHour);

private:
    TaskMediator* screen() const;
    cocos2d::Node* node(const char* name) const;
    void resetTabs();
    void clearRows();
    void addRow(int id, bool daily, int state, int progress);
    void layoutRows();
    void hideDetails();
    void closeScreen();
    void goToMainQuest(int state, int questId);
    void initMainTaskCoin(const tagQuestSet& quest);
    void initMainTaskReward(const tagQuestSet& quest);
    void initDailyTaskCoin(const tagDailyQuestSet& quest);
    void initDailyTaskReward(const tagDailyQuestSet& quest);
    // The icon of item `id` on `icon`, tagged with the id, joined to the tip targets.
    void dressRewardIcon(cocos2d::Sprite* icon, int id);
    static void showCount(cocos2d::Label* label, int count, int z);

    int m_tab = kMainTab;
    std::vector<TaskNode*> m_rows;  // retained
    int m_selected = 0;
    int m_pressedRow = -1;
    int m_pressedReward = -1;
    bool m_pressed = false;
    float m_pressX = 0, m_pressY = 0;
    int m_taskId = 0;
    int m_taskState = 0;
    int m_taskProgress = 0;
    std::vector<cocos2d::Sprite*> m_rewardIcons;
    DailyQuestListAnswer m_dailyList;
    cocos2d::extension::ScrollView* m_list = nullptr;  // a child of "scrollNode"
    std::vector<TEventHandle<TaskController>> m_viewHandles;
    TEventHandle<TaskController> m_show{this, &TaskController::onShow};
    TEventHandle<TaskController> m_staminaWindow{this, &TaskController::onStaminaWindow};
    TEventHandle<TaskController> m_stopGuide{this, &TaskController::onStopGuide};
};

}  // namespace fightNS
