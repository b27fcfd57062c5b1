#pragma once
#include <string>

#include "engine/Node.h"
#include "engine/Value.h"
#include "engine/cocosbuilder/CCBAnimationManagerDelegate.h"
#include "engine/cocosbuilder/CCBMemberVariableAssigner.h"
#include "engine/cocosbuilder/CCBSelectorResolver.h"
#include "inc/GUIEvents.h"
#include "inc/LayoutBinding.h"

class TEventDispathcher;
namespace cocosbuilder {
class CCBAnimationManager;
}

// The plain-node counterpart of GUILayer, for sub-views: named nodes, selector events (a
// control's event carries this node as data), custom properties and the timeline-end event,
// on its own dispatcher; no touches, frame tick or window effects. Main thread only.
class GUINode : public cocos2d::Node,
                public cocosbuilder::CCBSelectorResolver,
                public cocosbuilder::CCBMemberVariableAssigner,
                public cocosbuilder::CCBAnimationManagerDelegate {
public:
    GUINode();
    ~GUINode() override;

    // Reads the layout into this node, measured against the window; it adds itself nowhere.
    // A missing or damaged file leaves the node empty and hidden.
    GUINode* loadCCBI(const char* file, const char* className);

    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::Ref* target, const char* selectorName,
                                                            cocos2d::Node* node) override;
    cocosbuilder::SEL_CallFuncO onResolveCCBCCCallFuncOSelector(cocos2d::Ref* target, const char* selectorName) override;
    cocos2d::extension::Control::Handler onResolveCCBCCControlSelector(cocos2d::Ref* target, const char* selectorName,
                                                                      cocos2d::Node* node) override;
    bool onAssignCCBMemberVariable(cocos2d::Ref* target, const char* memberVariableName, cocos2d::Node* node) override;
    bool onAssignCCBCustomProperty(cocos2d::Ref* target, const char* memberVariableName,
                                   const cocos2d::Value& value) override;
    void completedAnimationSequenceNamed(const char* name) override;

    cocos2d::Node* getRegisterNodeByName(std::string name);
    cocos2d::Value getCustomProperty(const std::string& name) const;
    void playAnimation(const char* name);
    // Keeps the node alive for the call, drops its timelines and removes it from its parent.
    void purge();

    void setAnimationManager(cocosbuilder::CCBAnimationManager* manager);
    cocosbuilder::CCBAnimationManager* getAnimationManager() const { return m_layout.animationManager(); }
    TEventDispathcher* getDispatcher() const { return m_dispatcher; }

    void __onMenuBack(cocos2d::Ref* sender);
    void __onControlBack(cocos2d::Ref* sender, cocos2d::extension::Control::EventType event);

    TEventDispathcher* m_dispatcher = nullptr;

private:
    LayoutBinding m_layout{this, this};  // what the layout read gave this view
};
