/*
 * Draws one row of the quest lists and offers the text helpers for names and progress. The order
 * of calls matters: progress is set first, then bindData writes the texts and fixes whether the
 * row is daily, and setTaskState picks the icon by that flag. Selecting and unselecting change
 * just the frame and the name's colour.
 */
#include "modules/tower/ui/task/TaskNode.h"

#include <cstdio>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/task/TaskTables.h"

namespace fightNS {
namespace {

const cocos2d::Color3B kSelectedName(252, 202, 3);
const cocos2d::Color3B kUnselectedName(0, 162, 255);
const cocos2d::Color3B kBehind(255, 0, 0);
const cocos2d::Color3B kReached(0, 255, 42);
constexpr int kCountedGoal = 4;

}  // namespace

std::string bracketedQuestName(const char* name) {
    const std::optional<std::string> open = chineseText(12), close = chineseText(13);
    if (!open || !close) return "";
    return *open + (name ? name : "") + *close;
}

void showQuestProgress(cocos2d::Label* label, int progress, int target) {
    if (label == nullptr) return;
    char text[32];
    // For example, 3 of 5 reads "3/5" in red, and 5 of 5 turns green.
    std::snprintf(text, sizeof(text), "%d/%d", progress, target);
    label->setString(text);
    label->setColor(progress < target ? kBehind : kReached);
}

bool TaskNode::init() {
    m_view = new GUINode();
    m_view->loadCCBI("ui/TaskInterface/TaskNode1.ccbi", "GUINode");
    addChild(m_view);
    // addChild has retained the view, so the reference from new is dropped and the row's child
    // list keeps it alive.
    m_view->release();
    // A node that is absent or of another type gives null here, which is why the later code tests
    // these pointers before use.
    m_frame = dynamic_cast<cocos2d::ui::Scale9Sprite*>(m_view->getRegisterNodeByName("frame1"));
    m_name = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("task1"));
    m_stateIcon = dynamic_cast<cocos2d::Sprite*>(m_view->getRegisterNodeByName("state1"));
    m_progressLabel = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("saodangcishu"));
    m_progressNode = m_view->getRegisterNodeByName("saodangnode");
    setContentSize(cocos2d::Size(kWidth, kHeight));
    return true;
}

void TaskNode::bindData(int id, bool daily) {
    m_id = id;
    m_daily = daily;
    const char* name = nullptr;
    if (daily) {
        if (const tagDailyQuestSet* row = taskTables().m_DailyQuestSet.getDataById(id)) name = row->name;
    } else if (const tagQuestSet* row = taskTables().m_QuestSet.getDataById(id)) {
        name = row->name;
        const bool counted = row->kind == kCountedGoal;
        // Uses the progress stored earlier; calling setProgress afterwards doesn't change the
        // text.
        if (counted) showQuestProgress(m_progressLabel, m_progress, row->targetCount);
        if (m_progressNode) m_progressNode->setVisible(counted);
    }
    // The numbers are the widths at which reading the name stops if it has no zero. An id without
    // a table row leaves the name empty.
    if (m_name) m_name->setString(name ? bracketedQuestName(tableText(name, daily ? 34 : 20).c_str()) : "");
}

void TaskNode::setTaskState(int state) {
    m_state = state;
    if (m_stateIcon == nullptr) return;
    if (m_daily) {
        // A daily row's icon is touched only for state 2; in other states it stays as the layout
        // has it.
        if (state != 2) return;
        setFrameOf(m_stateIcon, "FinishTask.png");
        m_stateIcon->setVisible(true);
        return;
    }
    static const char* const kIcons[] = {"CanAccept.png", "Unfinished.png", "FinishTask.png"};
    // The range test guards the array index. Another state keeps the current icon, which is still
    // made visible.
    if (state >= 0 && state <= 2) setFrameOf(m_stateIcon, kIcons[state]);
    m_stateIcon->setVisible(true);
}

void TaskNode::dressFrame(const char* frame, const cocos2d::Color3B& nameColour) {
    if (m_frame) {
        if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
            m_frame->setSpriteFrame(f);
        // Insets and size are set again after the frame, so they hold for the new image. At 220 by
        // 81 the borders leave a middle of 99 by 21 to stretch.
        m_frame->setInsetLeft(61);
        m_frame->setInsetRight(60);
        m_frame->setInsetTop(30);
        m_frame->setInsetBottom(30);
        m_frame->setPreferredSize(cocos2d::Size(kWidth, kHeight));
    }
    if (m_name) m_name->setColor(nameColour);
}

void TaskNode::selected() { dressFrame("SelectGreen.png", kSelectedName); }

void TaskNode::unSelected() { dressFrame("SelectedFrame.png", kUnselectedName); }

bool TaskNode::frameContains(const cocos2d::Vec2& world) const {
    if (m_frame == nullptr) return false;
    const cocos2d::Vec2 origin = m_frame->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Size size = m_frame->getContentSize();
    const cocos2d::Vec2 d = world - origin;
    return d.x >= 0 && d.x <= size.width && d.y >= 0 && d.y <= size.height;
}

}  // namespace fightNS
