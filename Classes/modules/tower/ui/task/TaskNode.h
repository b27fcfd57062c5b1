#pragma once
#include <string>

#include "engine/Macros.h"
#include "engine/Node.h"

class GUINode;
namespace cocos2d {
class Label;
class Sprite;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

// One row of the quest lists ("ui/TaskInterface/TaskNode1.ccbi"): the bracketed name, the state
// icon and, for a counted main quest, its progress. The frame is the row's touch area.
class TaskNode : public cocos2d::Node {
public:
    static constexpr float kWidth = 220;
    static constexpr float kHeight = 81;

    // Autoreleased.
    CREATE_FUNC(TaskNode);
    bool init() override;

    void bindData(int id, bool daily);
    void setTaskState(int state);
    void setProgress(int progress) { m_progress = progress; }
    void selected();
    void unSelected();
    // Whether the world point lies in the frame, edges included.
    bool frameContains(const cocos2d::Vec2& world) const;

    int getTaskId() const { return m_id; }
    bool isDaily() const { return m_daily; }
    int getTaskState() const { return m_state; }
    int getProgress() const { return m_progress; }
    GUINode* getView() const { return m_view; }

private:
    void dressFrame(const char* frame, const cocos2d::Color3B& nameColour);

    GUINode* m_view = nullptr;  // a child
    cocos2d::ui::Scale9Sprite* m_frame = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Sprite* m_stateIcon = nullptr;
    cocos2d::Label* m_progressLabel = nullptr;
    cocos2d::Node* m_progressNode = nullptr;
    int m_id = 0;
    bool m_daily = false;
    int m_state = 0;
    int m_progress = 0;
};

// The name shown for a quest: text 12, the name, text 13; "" without either text.
std::string bracketedQuestName(const char* name);
// The main-quest progress "%d/%d", red below the target and green otherwise.
void showQuestProgress(cocos2d::Label* label, int progress, int target);

}  // namespace fightNS
