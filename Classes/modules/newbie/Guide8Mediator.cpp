/*
 * Loads a guide dialog's layout onto its target and fills in its text. inited replaces any earlier
 * view and then calls lookUpNodes, where a subclass fetches its nodes, so a node pointer is valid
 * only after that. A missing node is logged and returned as null, and callers skip the step.
 */
#include "modules/newbie/Guide8Mediator.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"

namespace fightNS {

GuideDialogMediator::~GuideDialogMediator() { releaseCall(); }

void GuideDialogMediator::releaseCall() {
    if (m_call == nullptr) return;
    // The per-frame callback holds a pointer to this dialog, so it has to go before the dialog
    // does.
    EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
}

void GuideDialogMediator::inited() {
    dropView();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(getCCBFileName(), documentClass(), static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    lookUpNodes();
}

cocos2d::Node* GuideDialogMediator::node(const char* name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

cocos2d::Node* GuideDialogMediator::need(const char* name, const char* assertion) const {
    cocos2d::Node* found = node(name);
    if (found == nullptr)
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: assertion %s", getCCBFileName(), assertion);
    return found;
}

cocos2d::Label* GuideDialogMediator::needLabel(const char* name, const char* assertion) const {
    // The cast also gives null when the node exists but is not a label.
    auto* label = dynamic_cast<cocos2d::Label*>(node(name));
    if (label == nullptr)
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: assertion %s", getCCBFileName(), assertion);
    return label;
}

void Guide8Mediator::lookUpNodes() {
    m_view->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_label = needLabel("label2", "desc");
    if (m_label != nullptr) m_label->setString(m_text);
}

void Guide8Mediator::changeText(const std::string& text) {
    // The text is kept even without a label, so a text set before inited appears once lookUpNodes
    // runs.
    m_text = text;
    if (m_label != nullptr) m_label->setString(text);
}

void Guide10Mediator::playLoopAni() {
    if (cocos2d::Node* hint = need("node1", "node1")) hint->setVisible(true);
}

}  // namespace fightNS
