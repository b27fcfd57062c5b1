/*
 * Binds a layout to a plain node. While the layout is read, the callbacks below store selector
 * names, named nodes and custom properties in m_layout. Later, control and menu callbacks and
 * timeline ends pass through m_layout again, which reports them on m_dispatcher.
 */
#include "inc/GUINode.h"

#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "engine/Director.h"

GUINode::GUINode() {
    m_dispatcher = TEventManager::createEventDsipathcer();
}

GUINode::~GUINode() {
    // The dispatcher came from TEventManager, so it goes back there instead of being deleted here.
    if (m_dispatcher != nullptr) TEventManager::releaseEventDsipathcer(m_dispatcher);
}

GUINode* GUINode::loadCCBI(const char* file, const char* className) {
    m_layout.load(file, className, nullptr, cocos2d::Director::getInstance()->getWinSize());
    if (m_layout.animationManager() == nullptr) setVisible(false);  // an unreadable layout: nothing shown
    return this;
}

cocos2d::SEL_MenuHandler GUINode::onResolveCCBCCMenuItemSelector(cocos2d::Ref*, const char* selectorName,
                                                                 cocos2d::Node* node) {
    m_layout.addSelector(node, selectorName);
    // Menu items share this one handler; the name stored for the node above is what lets
    // dispatchMenu tell the senders apart.
    return menu_selector(GUINode::__onMenuBack);
}

cocosbuilder::SEL_CallFuncO GUINode::onResolveCCBCCCallFuncOSelector(cocos2d::Ref* target, const char* selectorName) {
    m_layout.callFunc(m_dispatcher, target, selectorName);
    // The call was already passed to the dispatcher above, so the reader gets no function to bind.
    return nullptr;
}

cocos2d::extension::Control::Handler GUINode::onResolveCCBCCControlSelector(cocos2d::Ref*, const char* selectorName,
                                                                            cocos2d::Node* node) {
    m_layout.addSelector(node, selectorName);
    return cccontrol_selector(GUINode::__onControlBack);
}

bool GUINode::onAssignCCBMemberVariable(cocos2d::Ref*, const char* memberVariableName, cocos2d::Node* node) {
    return m_layout.assignMember(memberVariableName, node);
}

bool GUINode::onAssignCCBCustomProperty(cocos2d::Ref*, const char* memberVariableName, const cocos2d::Value& value) {
    return m_layout.assignCustomProperty(memberVariableName, value);
}

void GUINode::setAnimationManager(cocosbuilder::CCBAnimationManager* manager) {
    m_layout.setAnimationManager(manager);
}

void GUINode::__onMenuBack(cocos2d::Ref* sender) {
    m_layout.dispatchMenu(m_dispatcher, sender);
}

void GUINode::__onControlBack(cocos2d::Ref* sender, cocos2d::extension::Control::EventType) {
    m_layout.dispatchSelector(m_dispatcher, sender, this);  // a sub-view's controls report the sub-view
}

void GUINode::completedAnimationSequenceNamed(const char* name) {
    m_layout.timelineEnded(m_dispatcher, name);
}

cocos2d::Node* GUINode::getRegisterNodeByName(std::string name) {
    return m_layout.namedNode(name);
}

cocos2d::Value GUINode::getCustomProperty(const std::string& name) const {
    return m_layout.customProperty(name);
}

void GUINode::playAnimation(const char* name) {
    m_layout.playAnimation(name);
}

void GUINode::purge() {
    // Leaving the parent can drop the last reference. This extra one keeps the object valid
    // through the next two calls; release() may then delete it, so no member may be used after
    // that line.
    retain();
    setAnimationManager(nullptr);
    removeFromParentAndCleanup(true);
    release();
}
