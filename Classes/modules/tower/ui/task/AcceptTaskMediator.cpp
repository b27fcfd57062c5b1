/*
 * Shows the accepted-quest stamp and removes the screen when its animation ends. The mediator
 * loads the node and adds it to its target; the controller listens on that node's dispatcher for a
 * finished timeline and asks the town's manager to release the screen.
 */
#include "modules/tower/ui/task/AcceptTaskMediator.h"

#include <cstring>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "inc/GUIEvents.h"
#include "inc/GUINode.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

AcceptTaskMediator::~AcceptTaskMediator() {
    // The parent keeps a reference of its own, so the node has to be taken out of the scene as
    // well; dropping the pointer alone would leave the stamp on screen.
    if (m_node != nullptr) m_node->removeFromParent();
    m_node = nullptr;
}

void AcceptTaskMediator::initContorler() { m_controller = new AcceptTaskController(); }

void AcceptTaskMediator::inited() {
    m_node.adopt(new GUINode());
    m_node->loadCCBI("ui/TaskInterface/TaskNode.ccbi", "GUINode");
    if (auto* parent = static_cast<cocos2d::Node*>(getTarget())) parent->addChild(m_node);
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    // Centred across the visible area and 140 below its middle.
    m_node->setPosition(visible.width / 2, visible.height / 2 - 140);
}

bool AcceptTaskMediator::isVisiable() { return m_node != nullptr && m_node->getParent() != nullptr && m_node->isVisible(); }

void AcceptTaskMediator::setVisible(bool visible) {
    if (m_node) m_node->setVisible(visible);
}

AcceptTaskController::~AcceptTaskController() {
    // The listener is a member of this controller, so it is taken off the node before the member
    // goes. Mediator and node are both checked, as either may be absent by now.
    if (auto* screen = static_cast<AcceptTaskMediator*>(m_mediator))
        if (GUINode* node = screen->getNode()) node->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_finished);
}

void AcceptTaskController::initModle() { m_modle = new AcceptTaskModel(); }

void AcceptTaskController::inited() {
    if (GUINode* node = static_cast<AcceptTaskMediator*>(m_mediator)->getNode())
        node->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_finished);
}

void AcceptTaskController::onAcceptTaskFinish(TEvent* event) {
    const char* name = event ? static_cast<const char*>(event->data) : nullptr;
    // The event's data is the name of the timeline that ended. An event without data or with
    // another name is ignored, so other animations in the layout don't close the screen.
    if (name == nullptr || std::strcmp(name, "AcceptTaskAni") != 0) return;
    // This releases the mediator that the controller belongs to, so it stays the last statement.
    TowerMediatorManager::getInstance()->releaseMediator(AcceptTaskMediator::kTownScreen);
}

}  // namespace fightNS
