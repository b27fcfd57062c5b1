#include "inc/GUINode.h"

#include "comm/GameAssert.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "engine/Director.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "inc/GUILayerLoader.h"
#include "inc/GUINodeLoader.h"
#include "inc/TargetNodeLoaer.h"
#include "inc/ViewTimelines.h"

GUINode::GUINode() {
    m_dispatcher = TEventManager::createEventDsipathcer();
    m_nameNodes = new cocos2d::__Dictionary();
}

GUINode::~GUINode() {
    m_nameNodes->removeAllObjects();
    m_nameNodes->release();
    m_selectorMap.clear();
    m_customProperties.clear();
    if (m_dispatcher != nullptr) TEventManager::releaseEventDsipathcer(m_dispatcher);
    setAnimationManager(nullptr);
}

GUINode* GUINode::loadCCBI(const char* file, const char* className) {
    auto* library = cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader(className, TargetNodeLoaer::loader(this));
    library->registerNodeLoader("GUILayer", GUILayerLoader::loader());
    library->registerNodeLoader("GUINode", GUINodeLoader::loader());
    auto* reader = new cocosbuilder::CCBReader(library);
    cocos2d::Node* node = reader->readNodeGraphFromFile(file, nullptr, cocos2d::Director::getInstance()->getWinSize());
    GAME_ASSERT(node);
    setAnimationManager(reader->getAnimationManager());
    if (m_animationManager != nullptr) m_animationManager->setDelegate(this);
    reader->release();
    return this;
}

void GUINode::setAnimationManager(cocosbuilder::CCBAnimationManager* manager) {
    if (manager == m_animationManager) return;
    if (manager != nullptr) manager->retain();
    if (m_animationManager != nullptr) {
        if (m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
        m_animationManager->release();
    }
    m_animationManager = manager;
}

cocos2d::SEL_MenuHandler GUINode::onResolveCCBCCMenuItemSelector(cocos2d::Ref*, const char* selectorName,
                                                                 cocos2d::Node* node) {
    m_selectorMap.emplace(node, selectorName != nullptr ? selectorName : "");
    return menu_selector(GUINode::__onMenuBack);
}

cocosbuilder::SEL_CallFuncO GUINode::onResolveCCBCCCallFuncOSelector(cocos2d::Ref* target, const char* selectorName) {
    if (m_dispatcher != nullptr && selectorName != nullptr) m_dispatcher->dispatchEventWith(selectorName, target);
    return nullptr;
}

cocos2d::extension::Control::Handler GUINode::onResolveCCBCCControlSelector(cocos2d::Ref*, const char* selectorName,
                                                                           cocos2d::Node* node) {
    m_selectorMap.emplace(node, selectorName != nullptr ? selectorName : "");
    return cccontrol_selector(GUINode::__onControlBack);
}

bool GUINode::onAssignCCBMemberVariable(cocos2d::Ref*, const char* memberVariableName, cocos2d::Node* node) {
    if (memberVariableName == nullptr || *memberVariableName == '\0' || node == nullptr) return false;
    if (node == this) return false;  // the node would hold itself and never be freed
    m_nameNodes->setObject(node, memberVariableName);
    return true;
}

bool GUINode::onAssignCCBCustomProperty(cocos2d::Ref*, const char* memberVariableName, const cocos2d::Value& value) {
    if (memberVariableName == nullptr || *memberVariableName == '\0') return true;
    m_customProperties.emplace(memberVariableName, value);
    return true;
}

void GUINode::__onMenuBack(cocos2d::Ref* sender) {
    auto it = m_selectorMap.find(sender);
    if (it == m_selectorMap.end() || m_dispatcher == nullptr) return;
    const std::string name = it->second;
    cocos2d::Ref* item = sender;
    retain();
    m_dispatcher->dispatchEventWith(name.c_str(), &item);
    release();
}

void GUINode::__onControlBack(cocos2d::Ref* sender, cocos2d::extension::Control::EventType) {
    auto it = m_selectorMap.find(sender);
    if (it == m_selectorMap.end() || m_dispatcher == nullptr) return;
    const std::string name = it->second;
    retain();
    m_dispatcher->dispatchEventWith(name.c_str(), this);
    release();
}

void GUINode::completedAnimationSequenceNamed(const char* name) {
    GAME_ASSERT(m_animationManager);
    retain();
    restartLoopTimeline(m_animationManager);
    if (!isLoopTimeline(name) && m_dispatcher != nullptr)
        m_dispatcher->dispatchEventWith(kGUIAnimationCompleted, const_cast<char*>(name));
    release();
}

cocos2d::Node* GUINode::getRegisterNodeByName(std::string name) {
    return dynamic_cast<cocos2d::Node*>(m_nameNodes->objectForKey(name));
}

cocos2d::Value GUINode::getCustomProperty(const std::string& name) const {
    auto it = m_customProperties.find(name);
    return it == m_customProperties.end() ? cocos2d::Value() : it->second;
}

void GUINode::playAnimation(const char* name) {
    if (m_animationManager != nullptr) m_animationManager->runAnimationsForSequenceNamed(name);
}

void GUINode::purge() {
    retain();
    setAnimationManager(nullptr);
    removeFromParentAndCleanup(true);
    release();
}
