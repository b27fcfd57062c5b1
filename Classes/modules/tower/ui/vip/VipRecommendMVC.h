#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"

class EnterFrameCallSystem;
class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class VipRecommendModle : public CModle {
public:
    void inited() override {}
};

// The bubble's buttons and the city's touches (301 ignored, 303 closes it outside "bg").
class VipRecommendController : public CControler {
public:
    ~VipRecommendController() override;
    void initModle() override { m_modle = new VipRecommendModle(); }
    void inited() override;
    void onVipcClick(TEvent* event);
    void onCloseClick(TEvent* event);
    void onTouchDown(TEvent*) {}
    void onTouchEnd(TEvent* event);

private:
    HeldRef<GUINode> m_view;
    bool m_listening = false;
    TEventHandle<VipRecommendController> m_vip{this, &VipRecommendController::onVipcClick};
    TEventHandle<VipRecommendController> m_close{this, &VipRecommendController::onCloseClick};
    TEventHandle<VipRecommendController> m_down{this, &VipRecommendController::onTouchDown};
    TEventHandle<VipRecommendController> m_end{this, &VipRecommendController::onTouchEnd};
};

// The VIP recommendation (town screen 139): the city's bubble that leads to the VIP privileges
// while a gift waits. The city hangs the view on its own node; releasing the screen takes it off.
// Town only; main thread only.
class VipRecommendMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 139;

    ~VipRecommendMediator() override;
    void inited() override;
    void initContorler() override { m_controller = new VipRecommendController(); }
    bool isVisiable() override;

    // One variant of the message: 0 with the player's VIP level, 1, 2, 3; any other kind none.
    void showTipType(int kind);
    void setvisible(bool shown);
    bool isInRect(cocos2d::Vec2 point) const;

    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
};

class VipTipModle : public CModle {
public:
    void inited() override {}
};

// The tip's buttons and its own touches; a touch outside "bg" closes it after the guard time.
class VipTipController : public CControler {
public:
    ~VipTipController() override;
    void initModle() override { m_modle = new VipTipModle(); }
    void inited() override;
    void onVipcClick(TEvent* event);
    void onCloseClick(TEvent* event);
    void onTouchDown(TEvent*) {}
    void onTouchEnd(TEvent* event);

private:
    void bind(bool on);
    HeldRef<GUILayer> m_view;
    TEventHandle<VipTipController> m_vip{this, &VipTipController::onVipcClick};
    TEventHandle<VipTipController> m_close{this, &VipTipController::onCloseClick};
    TEventHandle<VipTipController> m_down{this, &VipTipController::onTouchDown};
    TEventHandle<VipTipController> m_end{this, &VipTipController::onTouchEnd};
};

// The VIP tip (town screen 140): a small layer with a way to the VIP privileges and a close
// button; a tap outside closes it only once it has stood for half a second. The VIP screen's
// close releases it. Town only; main thread only.
class VipTipMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 140;
    static constexpr float kGuard = 0.5f;

    VipTipMediator();
    ~VipTipMediator() override;
    void inited() override;
    void initContorler() override { m_controller = new VipTipController(); }

    bool isInRect(cocos2d::Vec2 point) const;
    void onEnterFrame(float dt);
    float guardTime() const { return m_guard; }


private:
    EnterFrameCallSystem* m_call = nullptr;
    float m_guard = 0;
};

}  // namespace fightNS
