/*
 * Feeds a layout file through the CocosBuilder reader into the owning view and collects what comes
 * out of it: selector names by sender, nodes and custom properties by name, and the timelines.
 * Later input and timeline ends are turned into named events on a dispatcher the caller passes in.
 * Load comes first, since timelineEnded asserts that timelines are held; lookups and playAnimation
 * cope with an empty binding.
 */
#include "inc/LayoutBinding.h"

#include "comm/GameAssert.h"
#include "comm/TEventDispathcher.h"
#include "engine/Node.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayerLoader.h"
#include "inc/GUINodeLoader.h"
#include "inc/TargetNodeLoaer.h"
#include "inc/ViewTimelines.h"

// The dictionary is made with new and not autoreleased, so its one reference belongs to this
// object until the destructor releases it.
LayoutBinding::LayoutBinding(cocos2d::Node* owner, cocosbuilder::CCBAnimationManagerDelegate* delegate)
    : m_owner(owner), m_delegate(delegate), m_nameNodes(new cocos2d::__Dictionary()) {}

LayoutBinding::~LayoutBinding() {
    m_nameNodes->removeAllObjects();
    m_nameNodes->release();
    m_selectorMap.clear();
    m_customProperties.clear();
    // Passing null also detaches the delegate, so a manager that something else still retains
    // cannot call back into a dead view.
    setAnimationManager(nullptr);
}

void LayoutBinding::load(const char* file, const char* className, cocos2d::Node* parent,
                         const cocos2d::Size& size) {
    auto* library = cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("GUILayer", GUILayerLoader::loader());
    library->registerNodeLoader("GUINode", GUINodeLoader::loader());
    // Last, so a layout whose root class is "GUILayer" itself reads into this view.
    library->registerNodeLoader(className, TargetNodeLoaer::loader(m_owner));
    auto* reader = new cocosbuilder::CCBReader(library);
    cocos2d::Node* node = reader->readNodeGraphFromFile(file, parent, size);
    if (node == nullptr) {
        // The reader has named the file. What a half read gave the view goes, so the view is
        // empty rather than half made; no timelines is how the view learns of it.
        reader->release();
        m_owner->removeAllChildren();
        m_nameNodes->removeAllObjects();
        m_selectorMap.clear();
        m_customProperties.clear();
        setAnimationManager(nullptr);
        return;
    }
    // Must come before the reader is released: the manager is retained here, and the reader may
    // hold the only other reference to it.
    setAnimationManager(reader->getAnimationManager());
    if (m_animationManager != nullptr) m_animationManager->setDelegate(m_delegate);
    reader->release();
}

void LayoutBinding::setAnimationManager(cocosbuilder::CCBAnimationManager* manager) {
    // Without this return, setting the manager already held would clear its delegate below.
    if (manager == m_animationManager) return;
    if (manager != nullptr) manager->retain();
    if (m_animationManager != nullptr) {
        // Only this view's own registration is undone; a manager since given another delegate
        // keeps that one.
        if (m_animationManager->getDelegate() == m_delegate) m_animationManager->setDelegate(nullptr);
        m_animationManager->release();
    }
    m_animationManager = manager;
}

void LayoutBinding::addSelector(cocos2d::Ref* sender, const char* selectorName) {
    // The first name recorded for a sender stays, as emplace ignores a second. Senders are keyed
    // by bare address and not retained.
    m_selectorMap.emplace(sender, selectorName != nullptr ? selectorName : "");
}

void LayoutBinding::callFunc(TEventDispathcher* dispatcher, cocos2d::Ref* target, const char* selectorName) {
    if (dispatcher != nullptr && selectorName != nullptr) dispatcher->dispatchEventWith(selectorName, target);
}

bool LayoutBinding::assignMember(const char* memberVariableName, cocos2d::Node* node) {
    if (memberVariableName == nullptr || *memberVariableName == '\0' || node == nullptr) return false;
    if (node == m_owner) return false;  // the view would hold itself and never be freed
    // Nodes go by their member names in the tree too, so a screen's parts can be found there.
    if (node->getName().empty()) node->setName(memberVariableName);
    // The dictionary retains the node, so it stays valid after leaving the tree until its entry is
    // removed or replaced.
    m_nameNodes->setObject(node, memberVariableName);
    return true;
}

bool LayoutBinding::assignCustomProperty(const char* memberVariableName, const cocos2d::Value& value) {
    if (memberVariableName == nullptr || *memberVariableName == '\0') return true;
    // The first value under a name wins, unlike named nodes, where the latest does.
    m_customProperties.emplace(memberVariableName, value);
    return true;
}

void LayoutBinding::dispatchSelector(TEventDispathcher* dispatcher, cocos2d::Ref* sender, void* data) {
    auto it = m_selectorMap.find(sender);
    if (it == m_selectorMap.end() || dispatcher == nullptr) return;
    const std::string name = it->second;  // a listener may change the map
    // A listener may drop the last other reference to the view, and this binding lives inside it.
    // The release below can therefore destroy this object, so no member may be used after it.
    m_owner->retain();
    dispatcher->dispatchEventWith(name.c_str(), data);
    m_owner->release();
}

void LayoutBinding::dispatchMenu(TEventDispathcher* dispatcher, cocos2d::Ref* sender) {
    // The address is that of a local variable, so listeners may use it only during the dispatch.
    cocos2d::Ref* item = sender;  // listeners get the address of the item pointer
    dispatchSelector(dispatcher, sender, &item);
}

void LayoutBinding::timelineEnded(TEventDispathcher* dispatcher, const char* name) {
    GAME_ASSERT(m_animationManager);
    m_owner->retain();
    // The loop is restarted before listeners hear of the end, so it cannot override a timeline
    // that a listener starts.
    restartLoopTimeline(m_animationManager);
    if (!isLoopTimeline(name) && dispatcher != nullptr)
        dispatcher->dispatchEventWith(kGUIAnimationCompleted, const_cast<char*>(name));
    m_owner->release();
}

cocos2d::Node* LayoutBinding::namedNode(const std::string& name) const {
    // An unknown name gives null, since dynamic_cast passes a null pointer through.
    return dynamic_cast<cocos2d::Node*>(m_nameNodes->objectForKey(name));
}

void LayoutBinding::removeNamedNode(const std::string& name) {
    m_nameNodes->removeObjectForKey(name);
}

cocos2d::Value LayoutBinding::customProperty(const std::string& name) const {
    auto it = m_customProperties.find(name);
    return it == m_customProperties.end() ? cocos2d::Value() : it->second;
}

void LayoutBinding::playAnimation(const char* name) {
    if (m_animationManager != nullptr) m_animationManager->runAnimationsForSequenceNamed(name);
}
