/*
 * Loads the quest layout, creates its controller and carries the tutorial's highlights on it. The
 * layout has to be in place first, because the finish animation is added to the view and the
 * highlights look their nodes up in it. Taking a highlight away posts a message that the guide
 * step is finished. Hiding the screen and destroying it both end in the tutorial's level-up check.
 */
#include "modules/tower/ui/task/TaskMediator.h"

#include "comm/TMessage.h"
#include "inc/GUILayer.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/TaskFinishAnimation.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/ui/task/TaskController.h"

namespace fightNS {
namespace {
constexpr int kGuideStepFinished = 918;
}  // namespace

TaskMediator::~TaskMediator() {
    // Gone before the tutorial's level-up checks, which ask the screens still shown.
    if (m_view != nullptr) m_view->purge();
    // Cleared so that the level-up check below can't reach the purged view through this member.
    m_view = nullptr;
    NewBieManager::getInstance()->OnLevelUp();
}

void TaskMediator::initContorler() { m_controller = new TaskController(); }

void TaskMediator::inited() {
    loadLayout("ui/TaskInterface/TheTask.ccbi", "TaskUI");
    m_finish = TaskFinishAnimation::create();
    m_view->addChild(m_finish, 100);
}

void TaskMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
        NewBieManager::getInstance()->OnLevelUp();
    }
}

bool TaskMediator::clickGuide(cocos2d::Node* target, const GuiPareStruct& guide) {
    if (target == nullptr) return false;
    // The frame starts at the node's (0, 0) corner in world space and takes its content size: a
    // corner at (100, 40) and a size of 80 by 30 reach to (180, 70).
    const cocos2d::Vec2 origin = target->convertToWorldSpace(cocos2d::Vec2::ZERO);
    m_guides.frame(&guide, cocos2d::Rect(origin, target->getContentSize()));
    return true;
}

bool TaskMediator::clickDailyTaskGuide(const GuiPareStruct& guide) { return clickGuide(node("menuDaily"), guide); }

bool TaskMediator::finishDailyTaskGuide(const GuiPareStruct& guide) { return clickGuide(node("finishBtn1"), guide); }

bool TaskMediator::removeGuideOverlay() {
    cocos2d::Node* overlay = m_guides.layer ? static_cast<cocos2d::Node*>(m_guides.layer)
                                            : static_cast<cocos2d::Node*>(m_guides.rectLayer);
    if (overlay == nullptr) return false;
    overlay->removeFromParentAndCleanup(true);
    // The pointer is cleared before the message goes out, so a listener doesn't find an overlay
    // that has already been removed.
    if (m_guides.layer)
        m_guides.layer = nullptr;
    else
        m_guides.rectLayer = nullptr;
    TMessage::getInstance()->sendMsg(kGuideStepFinished);
    return true;
}

void TaskMediator::playTaskFinishAnimation() {
    if (m_finish) m_finish->play();
}

TaskController* TaskMediator::getTaskController() const { return static_cast<TaskController*>(m_controller); }

}  // namespace fightNS
