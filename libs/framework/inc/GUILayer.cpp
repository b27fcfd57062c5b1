#include "inc/GUILayer.h"

#include "comm/GameAssert.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "engine/CallFunc.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "inc/GUILayerLoader.h"
#include "inc/GUINodeLoader.h"
#include "inc/TargetNodeLoaer.h"
#include "inc/TouchEventData.h"
#include "inc/ViewTimelines.h"

GUILayer::GUILayer() {
    init();
    m_dispatcher = TEventManager::createEventDsipathcer();
    m_nameNodes = new cocos2d::__Dictionary();
}

GUILayer::~GUILayer() {
    m_nameNodes->removeAllObjects();
    m_nameNodes->release();
    m_selectorMap.clear();
    m_customProperties.clear();
    if (m_dispatcher != nullptr) TEventManager::releaseEventDsipathcer(m_dispatcher);
    setAnimationManager(nullptr);
}

GUILayer* GUILayer::loadCCBI(const char* file, const char* className, cocos2d::Node* parent,
                             const cocos2d::Size& size) {
    auto* library = cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader(className, TargetNodeLoaer::loader(this));
    library->registerNodeLoader("GUILayer", GUILayerLoader::loader());
    library->registerNodeLoader("GUINode", GUINodeLoader::loader());
    auto* reader = new cocosbuilder::CCBReader(library);
    cocos2d::Node* node = reader->readNodeGraphFromFile(file, parent, size);
    GAME_ASSERT(node);
    setAnimationManager(reader->getAnimationManager());
    if (m_animationManager != nullptr) m_animationManager->setDelegate(this);
    reader->release();
    if (parent != nullptr) parent->addChild(this);
    return this;
}

void GUILayer::setAnimationManager(cocosbuilder::CCBAnimationManager* manager) {
    if (manager == m_animationManager) return;
    if (manager != nullptr) manager->retain();
    if (m_animationManager != nullptr) {
        if (m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
        m_animationManager->release();
    }
    m_animationManager = manager;
}

cocos2d::SEL_MenuHandler GUILayer::onResolveCCBCCMenuItemSelector(cocos2d::Ref*, const char* selectorName,
                                                                  cocos2d::Node* node) {
    m_selectorMap.emplace(node, selectorName != nullptr ? selectorName : "");
    return menu_selector(GUILayer::__onMenuBack);
}

cocosbuilder::SEL_CallFuncO GUILayer::onResolveCCBCCCallFuncOSelector(cocos2d::Ref* target, const char* selectorName) {
    if (m_dispatcher != nullptr && selectorName != nullptr) m_dispatcher->dispatchEventWith(selectorName, target);
    return nullptr;
}

cocos2d::extension::Control::Handler GUILayer::onResolveCCBCCControlSelector(cocos2d::Ref*, const char* selectorName,
                                                                            cocos2d::Node* node) {
    m_selectorMap.emplace(node, selectorName != nullptr ? selectorName : "");
    return cccontrol_selector(GUILayer::__onControlBack);
}

bool GUILayer::onAssignCCBMemberVariable(cocos2d::Ref*, const char* memberVariableName, cocos2d::Node* node) {
    if (memberVariableName == nullptr || *memberVariableName == '\0' || node == nullptr) return false;
    if (node == this) return false;  // the layer would hold itself
    m_nameNodes->setObject(node, memberVariableName);
    return true;
}

bool GUILayer::onAssignCCBCustomProperty(cocos2d::Ref*, const char* memberVariableName, const cocos2d::Value& value) {
    if (memberVariableName == nullptr || *memberVariableName == '\0') return true;
    m_customProperties.emplace(memberVariableName, value);
    return true;
}

void GUILayer::__onMenuBack(cocos2d::Ref* sender) {
    auto it = m_selectorMap.find(sender);
    if (it == m_selectorMap.end() || m_dispatcher == nullptr) return;
    const std::string name = it->second;  // a listener may change the map
    cocos2d::Ref* item = sender;
    retain();
    m_dispatcher->dispatchEventWith(name.c_str(), &item);
    release();
}

void GUILayer::__onControlBack(cocos2d::Ref* sender, cocos2d::extension::Control::EventType) {
    auto it = m_selectorMap.find(sender);
    if (it == m_selectorMap.end() || m_dispatcher == nullptr) return;
    const std::string name = it->second;
    retain();
    m_dispatcher->dispatchEventWith(name.c_str(), sender);
    release();
}

void GUILayer::completedAnimationSequenceNamed(const char* name) {
    GAME_ASSERT(m_animationManager);
    retain();
    restartLoopTimeline(m_animationManager);
    if (!isLoopTimeline(name) && m_dispatcher != nullptr)
        m_dispatcher->dispatchEventWith(kGUIAnimationCompleted, const_cast<char*>(name));
    release();
}

void GUILayer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    cocos2d::Layer::setTouchEnabled(enabled);
}

void GUILayer::dispatch(int key, void* data) {
    if (m_dispatcher != nullptr) m_dispatcher->dispatchEventWith(key, data);
}

bool GUILayer::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
    TouchEventData data(touch, event);
    dispatch(kGUITouchBegan, &data);
    return true;
}

void GUILayer::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) {
    TouchEventData data(touch, event);
    dispatch(kGUITouchMoved, &data);
    cocos2d::Layer::onTouchMoved(touch, event);
}

void GUILayer::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) {
    TouchEventData data(touch, event);
    dispatch(kGUITouchEnded, &data);
    cocos2d::Layer::onTouchEnded(touch, event);
}

void GUILayer::onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) {
    TouchEventData data(touch, event);
    dispatch(kGUITouchCancelled, &data);
    cocos2d::Layer::onTouchCancelled(touch, event);
}

void GUILayer::onTouchesBegan(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event) {
    TouchsEventData data(&touches, event);
    dispatch(kGUITouchesBegan, &data);
    cocos2d::Layer::onTouchesBegan(touches, event);
}

void GUILayer::onTouchesMoved(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event) {
    TouchsEventData data(&touches, event);
    dispatch(kGUITouchesMoved, &data);
    cocos2d::Layer::onTouchesMoved(touches, event);
}

void GUILayer::onTouchesEnded(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event) {
    TouchsEventData data(&touches, event);
    dispatch(kGUITouchesEnded, &data);
    cocos2d::Layer::onTouchesEnded(touches, event);
}

void GUILayer::onTouchesCancelled(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event) {
    TouchsEventData data(&touches, event);
    dispatch(kGUITouchesCancelled, &data);
    cocos2d::Layer::onTouchesCancelled(touches, event);
}

void GUILayer::update(float dt) {
    if (m_enterFrame) dispatch(kGUIEnterFrame, &dt);
}

void GUILayer::setEnterFrameEnabled(bool enabled) {
    if (enabled == m_enterFrame) return;
    m_enterFrame = enabled;
    if (enabled)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

cocos2d::Node* GUILayer::getRegisterNodeByName(std::string name) {
    return dynamic_cast<cocos2d::Node*>(m_nameNodes->objectForKey(name));
}

void GUILayer::removeNameNode(std::string name) {
    m_nameNodes->removeObjectForKey(name);
}

cocos2d::Value GUILayer::getCustomProperty(const std::string& name) const {
    auto it = m_customProperties.find(name);
    return it == m_customProperties.end() ? cocos2d::Value() : it->second;
}

void GUILayer::playAnimation(const char* name) {
    if (m_animationManager != nullptr) m_animationManager->runAnimationsForSequenceNamed(name);
}

void GUILayer::purge() {
    retain();
    setAnimationManager(nullptr);
    removeFromParentAndCleanup(true);
    release();
}

cocos2d::Node* GUILayer::firstChild() const {
    return getChildren().empty() ? nullptr : getChildren().front();
}

void GUILayer::runOpenEffect(float startScale, float growTime, float growScale, float settleTime) {
    setVisible(true);
    cocos2d::Node* root = firstChild();
    if (root == nullptr) return;
    root->setScale(startScale);
    root->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(growTime, growScale),
                                              cocos2d::ScaleTo::create(settleTime, 1.0f), nullptr));
}

void GUILayer::runCloseEffect(float t1, float s1, float t2, float s2) {
    cocos2d::Node* root = firstChild();
    if (root == nullptr) {
        callBackAnim();
        return;
    }
    runNodeCloseEffect(root, t1, s1, t2, s2);
}

void GUILayer::runNodeCloseEffect(cocos2d::Node* node, float t1, float s1, float t2, float s2) {
    node->setScale(1.0f);
    node->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(t1, s1), cocos2d::ScaleTo::create(t2, s2),
                                              cocos2d::CallFunc::create([this] { callBackAnim(); }), nullptr));
}

void GUILayer::callBackAnim() {
    setVisible(false);
}

void GUILayer::runPurgeEffect(float t1, float s1, float t2, float s2) {
    if (m_dispatcher != nullptr) {
        TEventManager::releaseEventDsipathcer(m_dispatcher);
        m_dispatcher = nullptr;
    }
    cocos2d::Node* root = firstChild();
    if (root == nullptr) {
        purge();
        return;
    }
    root->setScale(1.0f);
    root->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(t1, s1), cocos2d::ScaleTo::create(t2, s2),
                                              cocos2d::CallFunc::create([this] { purgeEffectCallback(); }), nullptr));
}

void GUILayer::purgeEffectCallback() {
    purge();
}
