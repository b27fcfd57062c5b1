/*
 * Joins a layout file, user input and the frame tick to one event dispatcher. While the layout is
 * read, the resolver and assigner callbacks record selectors, named nodes and properties in
 * m_layout. Menu, control and timeline callbacks later go through m_layout to the dispatcher,
 * while touches and ticks go out through dispatch(). The scale effects work on the first child and
 * finish by hiding or purging the layer. runPurgeEffect gives the dispatcher back before the layer
 * is gone, so m_dispatcher can be null while the layer still exists.
 */
#include "inc/GUILayer.h"

#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "engine/CallFunc.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "inc/TouchEventData.h"

GUILayer::GUILayer() {
    init();
    m_dispatcher = TEventManager::createEventDsipathcer();
}

GUILayer::~GUILayer() {
    // runPurgeEffect may have released the dispatcher already and set it to null; the check
    // prevents a second release.
    if (m_dispatcher != nullptr) TEventManager::releaseEventDsipathcer(m_dispatcher);
}

GUILayer* GUILayer::loadCCBI(const char* file, const char* className, cocos2d::Node* parent,
                             const cocos2d::Size& size) {
    m_layout.load(file, className, parent, size);
    if (m_layout.animationManager() == nullptr) {
        // An unreadable layout (a read always leaves timelines) opens no screen: the empty
        // layer neither shows nor takes touches.
        setVisible(false);
        setTouchEnabled(false);
    }
    // Added last, so the layer joins its parent with its children read and its visibility and
    // touch state settled.
    if (parent != nullptr) parent->addChild(this);
    return this;
}

cocos2d::SEL_MenuHandler GUILayer::onResolveCCBCCMenuItemSelector(cocos2d::Ref*, const char* selectorName,
                                                                  cocos2d::Node* node) {
    // All menu items share one handler, so the selector name is recorded with its node here, and
    // __onMenuBack passes on only the sender.
    m_layout.addSelector(node, selectorName);
    return menu_selector(GUILayer::__onMenuBack);
}

cocosbuilder::SEL_CallFuncO GUILayer::onResolveCCBCCCallFuncOSelector(cocos2d::Ref* target, const char* selectorName) {
    m_layout.callFunc(m_dispatcher, target, selectorName);
    // No method is handed back, because the selector name has already gone to m_layout together
    // with the dispatcher.
    return nullptr;
}

cocos2d::extension::Control::Handler GUILayer::onResolveCCBCCControlSelector(cocos2d::Ref*, const char* selectorName,
                                                                             cocos2d::Node* node) {
    m_layout.addSelector(node, selectorName);
    return cccontrol_selector(GUILayer::__onControlBack);
}

bool GUILayer::onAssignCCBMemberVariable(cocos2d::Ref*, const char* memberVariableName, cocos2d::Node* node) {
    return m_layout.assignMember(memberVariableName, node);
}

bool GUILayer::onAssignCCBCustomProperty(cocos2d::Ref*, const char* memberVariableName, const cocos2d::Value& value) {
    return m_layout.assignCustomProperty(memberVariableName, value);
}

void GUILayer::setAnimationManager(cocosbuilder::CCBAnimationManager* manager) {
    m_layout.setAnimationManager(manager);
}

void GUILayer::__onMenuBack(cocos2d::Ref* sender) {
    m_layout.dispatchMenu(m_dispatcher, sender);
}

void GUILayer::__onControlBack(cocos2d::Ref* sender, cocos2d::extension::Control::EventType) {
    // The control event type is dropped here, so it does not reach m_layout or the listeners.
    m_layout.dispatchSelector(m_dispatcher, sender, sender);
}

void GUILayer::completedAnimationSequenceNamed(const char* name) {
    m_layout.timelineEnded(m_dispatcher, name);
}

void GUILayer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    cocos2d::Layer::setTouchEnabled(enabled);
}

void GUILayer::dispatch(int key, void* data) {
    // After runPurgeEffect the dispatcher is null, and touches or ticks that still arrive during
    // the shrinking are dropped here.
    if (m_dispatcher != nullptr) m_dispatcher->dispatchEventWith(key, data);
}

bool GUILayer::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
    // The event data is a local of this call, as in the other touch methods, so a listener must
    // copy what it needs later and not keep the pointer.
    TouchEventData data(touch, event);
    dispatch(kGUITouchBegan, &data);
    // Returning true claims the touch, which the engine requires before it sends this layer the
    // touch's moves and end. The base method is not called here, unlike in the other touch
    // methods.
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
    // Listeners get the address of the local dt, which is valid only during the event.
    if (m_enterFrame) dispatch(kGUIEnterFrame, &dt);
}

void GUILayer::setEnterFrameEnabled(bool enabled) {
    // Keeps scheduling and unscheduling paired, however often the same value is set.
    if (enabled == m_enterFrame) return;
    m_enterFrame = enabled;
    if (enabled)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

cocos2d::Node* GUILayer::getRegisterNodeByName(std::string name) {
    return m_layout.namedNode(name);
}

void GUILayer::removeNameNode(std::string name) {
    m_layout.removeNamedNode(name);
}

cocos2d::Value GUILayer::getCustomProperty(const std::string& name) const {
    return m_layout.customProperty(name);
}

void GUILayer::playAnimation(const char* name) {
    m_layout.playAnimation(name);
}

void GUILayer::purge() {
    retain();
    setAnimationManager(nullptr);
    removeFromParentAndCleanup(true);
    // This may drop the last reference and destroy the layer, so no member may be used after it.
    release();
}

cocos2d::Node* GUILayer::firstChild() const {
    // A layout that could not be read leaves no children; the null result then sends each effect
    // down its short path.
    return getChildren().empty() ? nullptr : getChildren().front();
}

void GUILayer::runOpenEffect(float startScale, float growTime, float growScale, float settleTime) {
    // A close effect leaves the layer hidden, so it is shown again first, even when there is no
    // child to scale.
    setVisible(true);
    cocos2d::Node* root = firstChild();
    if (root == nullptr) return;
    // With (0.5, 0.2, 1.1, 0.1) the child starts at half size, reaches 1.1 after 0.2 seconds and
    // settles at 1 after 0.3.
    root->setScale(startScale);
    root->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(growTime, growScale),
                                              cocos2d::ScaleTo::create(settleTime, 1.0f), nullptr));
}

void GUILayer::runCloseEffect(float t1, float s1, float t2, float s2) {
    cocos2d::Node* root = firstChild();
    if (root == nullptr) {
        // Without a child there is nothing to carry the action, so the layer is hidden at once and
        // ends in the same state as after the effect.
        callBackAnim();
        return;
    }
    runNodeCloseEffect(root, t1, s1, t2, s2);
}

void GUILayer::runNodeCloseEffect(cocos2d::Node* node, float t1, float s1, float t2, float s2) {
    node->setScale(1.0f);
    // The action runs on the node but its last step calls this layer through a bare `this`, so the
    // layer must still exist when the action ends. With t1 0.1 and t2 0.2 the layer is hidden
    // after 0.3 seconds.
    node->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(t1, s1), cocos2d::ScaleTo::create(t2, s2),
                                              cocos2d::CallFunc::create([this] { callBackAnim(); }), nullptr));
}

void GUILayer::callBackAnim() {
    setVisible(false);
}

void GUILayer::runPurgeEffect(float t1, float s1, float t2, float s2) {
    // Released before the shrinking starts, so input during the effect reaches no listener.
    // Setting it to null also lets a second call skip the release.
    if (m_dispatcher != nullptr) {
        TEventManager::releaseEventDsipathcer(m_dispatcher);
        m_dispatcher = nullptr;
    }
    cocos2d::Node* root = firstChild();
    // Off a running scene the effect would wait paused for good, holding the layer's tree.
    if (root == nullptr || !isRunning()) {
        purge();
        return;
    }
    root->setScale(1.0f);
    // The layer stays in its parent until this last step, which purges it and may destroy it.
    root->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(t1, s1), cocos2d::ScaleTo::create(t2, s2),
                                              cocos2d::CallFunc::create([this] { purgeEffectCallback(); }), nullptr));
}

void GUILayer::purgeEffectCallback() {
    purge();
}
