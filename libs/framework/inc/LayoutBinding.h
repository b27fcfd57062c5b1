#pragma once
#include <map>
#include <string>

#include "engine/Dictionary.h"
#include "engine/Value.h"

class TEventDispathcher;
namespace cocos2d {
class Node;
class Ref;
struct Size;
}  // namespace cocos2d
namespace cocosbuilder {
class CCBAnimationManager;
class CCBAnimationManagerDelegate;
}  // namespace cocosbuilder

// What a view read from a layout keeps of the read: the names given to selectors, the named
// nodes, the custom properties and the timelines. Held by value in GUILayer and GUINode so both
// answer the reader the same way; the member function pointers stay on the views. The dispatcher
// is passed in on each call because a view may give it back early.
class LayoutBinding {
public:
    // `owner` is the view (kept alive across dispatches); `delegate` is the same view as the
    // timeline delegate. Neither is retained.
    LayoutBinding(cocos2d::Node* owner, cocosbuilder::CCBAnimationManagerDelegate* delegate);
    ~LayoutBinding();
    LayoutBinding(const LayoutBinding&) = delete;
    LayoutBinding& operator=(const LayoutBinding&) = delete;

    // Reads the layout into the owner and takes its timelines; an unreadable one leaves neither.
    void load(const char* file, const char* className, cocos2d::Node* parent, const cocos2d::Size& size);

    void setAnimationManager(cocosbuilder::CCBAnimationManager* manager);
    cocosbuilder::CCBAnimationManager* animationManager() const { return m_animationManager; }

    void addSelector(cocos2d::Ref* sender, const char* selectorName);
    void callFunc(TEventDispathcher* dispatcher, cocos2d::Ref* target, const char* selectorName);
    bool assignMember(const char* memberVariableName, cocos2d::Node* node);
    bool assignCustomProperty(const char* memberVariableName, const cocos2d::Value& value);

    // The sender's selector name is dispatched with `data`; unknown senders are ignored.
    void dispatchSelector(TEventDispathcher* dispatcher, cocos2d::Ref* sender, void* data);
    void dispatchMenu(TEventDispathcher* dispatcher, cocos2d::Ref* sender);
    void timelineEnded(TEventDispathcher* dispatcher, const char* name);

    cocos2d::Node* namedNode(const std::string& name) const;
    void removeNamedNode(const std::string& name);
    cocos2d::Value customProperty(const std::string& name) const;
    void playAnimation(const char* name);

private:
    cocos2d::Node* m_owner;
    cocosbuilder::CCBAnimationManagerDelegate* m_delegate;
    std::map<cocos2d::Ref*, std::string> m_selectorMap;
    cocosbuilder::CCBAnimationManager* m_animationManager = nullptr;
    cocos2d::__Dictionary* m_nameNodes = nullptr;
    std::map<std::string, cocos2d::Value> m_customProperties;
};
