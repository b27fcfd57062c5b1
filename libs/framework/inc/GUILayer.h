#pragma once
#include <string>

#include "engine/Layer.h"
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

// A screen's view read from a layout file: a layer that turns what the layout and the user do
// into events on its own dispatcher (keys in GUIEvents.h): named nodes are kept for lookup,
// every menu item or control selector becomes a string event of its name, touches become
// 1000001 to 1000008, the frame tick 1000009, and the end of a timeline that is not a
// "loopAni" one 2000001 (the first "loopAni" timeline restarts whenever another one ends).
// Carries the open, close and purge scale effects of the game's windows. After runPurgeEffect
// it delivers nothing more. Main thread only.
class GUILayer : public cocos2d::Layer,
                 public cocosbuilder::CCBSelectorResolver,
                 public cocosbuilder::CCBMemberVariableAssigner,
                 public cocosbuilder::CCBAnimationManagerDelegate {
public:
    // Holds one reference, which the caller gives up once the layer has a parent.
    GUILayer();
    ~GUILayer() override;

    // Reads the layout into this layer (the layout's root class `className` is this layer),
    // measured against `size`, with `parent` as the owner, and adds the layer to `parent` when
    // it is not null. A missing or damaged file leaves it empty, hidden and deaf to touches.
    GUILayer* loadCCBI(const char* file, const char* className, cocos2d::Node* parent, const cocos2d::Size& size);

    virtual cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::Ref* target, const char* selectorName,
                                                                    cocos2d::Node* node) override;
    virtual cocosbuilder::SEL_CallFuncO onResolveCCBCCCallFuncOSelector(cocos2d::Ref* target,
                                                                       const char* selectorName) override;
    virtual cocos2d::extension::Control::Handler onResolveCCBCCControlSelector(cocos2d::Ref* target,
                                                                              const char* selectorName,
                                                                              cocos2d::Node* node) override;
    virtual bool onAssignCCBMemberVariable(cocos2d::Ref* target, const char* memberVariableName,
                                           cocos2d::Node* node) override;
    virtual bool onAssignCCBCustomProperty(cocos2d::Ref* target, const char* memberVariableName,
                                           const cocos2d::Value& value) override;
    // Setting the current value again does nothing.
    void setTouchEnabled(bool enabled) override;
    virtual void completedAnimationSequenceNamed(const char* name) override;

    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchesBegan(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event) override;
    void onTouchesMoved(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event) override;
    void onTouchesEnded(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event) override;
    void onTouchesCancelled(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event) override;
    void update(float dt) override;

    // The node the layout assigned to that member name, or null.
    cocos2d::Node* getRegisterNodeByName(std::string name);
    void removeNameNode(std::string name);
    // The custom property of that name, or a null value.
    cocos2d::Value getCustomProperty(const std::string& name) const;
    // Runs the layout timeline of that name.
    void playAnimation(const char* name);
    // Schedules or unschedules the frame tick (1000009).
    void setEnterFrameEnabled(bool enabled);
    bool isEnterFrameEnabled() const { return m_enterFrame; }

    // Keeps the view alive for the call, drops its timelines and removes it from its parent
    // with cleanup.
    void purge();
    // Shows the layer and scales its first child from startScale to growScale and back to 1.
    void runOpenEffect(float startScale, float growTime, float growScale, float settleTime);
    void runCloseEffect(float t1, float s1, float t2, float s2);
    // Scales the node from 1 to s1 to s2, then hides the layer.
    void runNodeCloseEffect(cocos2d::Node* node, float t1, float s1, float t2, float s2);
    // Gives the dispatcher back at once, shrinks the first child like the close effect, then purges.
    void runPurgeEffect(float t1, float s1, float t2, float s2);

    // Used by the loaders of nested views: retained; null clears it.
    void setAnimationManager(cocosbuilder::CCBAnimationManager* manager);
    cocosbuilder::CCBAnimationManager* getAnimationManager() const { return m_layout.animationManager(); }
    TEventDispathcher* getDispatcher() const { return m_dispatcher; }

    void __onMenuBack(cocos2d::Ref* sender);
    void __onControlBack(cocos2d::Ref* sender, cocos2d::extension::Control::EventType event);
    void callBackAnim();
    void purgeEffectCallback();

    TEventDispathcher* m_dispatcher = nullptr;

private:
    cocos2d::Node* firstChild() const;
    void dispatch(int key, void* data);

    LayoutBinding m_layout{this, this};  // what the layout read gave this view
    bool m_enterFrame = false;
};
