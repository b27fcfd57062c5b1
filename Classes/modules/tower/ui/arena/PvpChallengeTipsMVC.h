#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class EnterFrameCallSystem;
class GUINode;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The one-to-one challenge's two prompts, built without a parent: the opener adds the view
// where it wants it. Each counts the time it has been open from 0 and closes itself.

// The apply tip (town 208): a description and a confirm; it closes once 15 s have passed.
class PvpApplyTipMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 208;
    static constexpr double kLifetime = 15;

    ~PvpApplyTipMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    GUINode* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;
    double elapsed() const { return m_elapsed; }

private:
    void tick(float dt);
    HeldRef<GUINode> m_view;
    EnterFrameCallSystem* m_tick = nullptr;
    double m_elapsed = 0;
};

class PvpApplyTipController : public CControler {
public:
    ~PvpApplyTipController() override;
    void initModle() override;
    void inited() override;
    void onCloseClick(TEvent* event);

private:
    HeldRef<GUINode> m_view;
    TEventHandle<PvpApplyTipController> m_close{this, &PvpApplyTipController::onCloseClick};
};

class PvpApplyTipModel : public CModle {};

// The response tip (town 207): a name, a time, accept and cancel; it closes on cancel, on a
// touch that ends on it (local 303) and once more than 30 s have passed.
class PvpApplyResponseTipMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 207;
    static constexpr double kLifetime = 30;

    ~PvpApplyResponseTipMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;
    // Whether the world point lies on the tip's frame.
    bool isInRect(cocos2d::Vec2 point) const;

    GUINode* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;
    double elapsed() const { return m_elapsed; }

private:
    void tick(float dt);
    HeldRef<GUINode> m_view;
    cocos2d::Node* m_frame = nullptr;  // a node of the view
    EnterFrameCallSystem* m_tick = nullptr;
    double m_elapsed = 0;
};

class PvpApplyResponseTipController : public CControler {
public:
    ~PvpApplyResponseTipController() override;
    void initModle() override;
    void inited() override;
    void onCancelClick(TEvent* event);
    // Accepting is not settled: bound, and it does nothing.
    void onCertainClick(TEvent*) {}
    void onTouchEnd(TEvent* event);

private:
    HeldRef<GUINode> m_view;
    TEventHandle<PvpApplyResponseTipController> m_cancel{this, &PvpApplyResponseTipController::onCancelClick};
    TEventHandle<PvpApplyResponseTipController> m_certain{this, &PvpApplyResponseTipController::onCertainClick};
    TEventHandle<PvpApplyResponseTipController> m_touch{this, &PvpApplyResponseTipController::onTouchEnd};
};

class PvpApplyResponseTipModel : public CModle {};

}  // namespace fightNS
