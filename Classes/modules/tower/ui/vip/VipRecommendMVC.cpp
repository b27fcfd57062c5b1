/*
 * Runs two small town prompts that lead to the privileges view of the VIP screen: a bubble hung on
 * a node of the city, and a tip that is a layer of its own. Each mediator loads its layout, and
 * its controller then hooks the buttons and touches; the way to the VIP screen runs through
 * openPrivileges for both. The bubble hears the city's touches through TMessage, the tip those of
 * its own view. Handlers that release a prompt do it as their last act, because the controller
 * they run in goes with it.
 */
#include "modules/tower/ui/vip/VipRecommendMVC.h"

#include <cstdio>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameMusicTool.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kBubbleLayout = "ui/VIP/VIPNode.ccbi";
constexpr const char* kTipLayout = "ui/VIP/VIPGUILayer1.ccbi";
// The city's touches are TMessage numbers, while the two below are events of the tip's own
// dispatcher; each pair works only with the system it is registered on.
constexpr int kCityTouchDown = 301, kCityTouchEnd = 303;
constexpr int kTouchBegan = 1000001, kTouchEnded = 1000003;
constexpr int kHideSound = 7;
constexpr unsigned kCity = 0, kVip = 43;
constexpr int kPrivilegesView = 0;

// Opens the VIP screen on its privileges; a screen without a place goes where the city's interface hangs.
void openPrivileges() {
    // The cast turns a null mediator into null as well, so one check covers both a missing screen
    // and one of another type.
    auto* vip = dynamic_cast<VIPUIMediator*>(town()->getMediator(kVip, true));
    if (vip == nullptr) return;
    if (vip->getTarget() == nullptr) {
        CMediator* city = town()->getMediator(kCity, false);
        void* place = city != nullptr ? city->getTarget() : nullptr;
        if (place == nullptr) {
            GameDebugger::sendLog(kTag, 0, "VIP reminder: no main city to open the VIP screen on");
            return;
        }
        vip->registerTarget(place);
    }
    // Set after registerTarget, which resets the view type, and before setVisible, which refreshes
    // the screen from it.
    vip->setViewType(kPrivilegesView);
    vip->setVisible(true);
}

// A missing box counts as a miss, so in a layout without "bg" a touch anywhere is treated as
// outside.
bool hits(cocos2d::Node* box, cocos2d::Vec2 point) { return box != nullptr && worldBox(box).containsPoint(point); }

}  // namespace

// ---------------------------------------------------------------- the recommendation

VipRecommendMediator::~VipRecommendMediator() {
    // The parent is not owned by this class, so the view is detached and purged while m_view can
    // still reach it.
    if (m_view) {
        m_view->removeFromParent();
        m_view->purge();
    }
    m_view = nullptr;
}

void VipRecommendMediator::inited() {
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kBubbleLayout, "GUINode");
}

// A view that is loaded but not yet hung on a parent does not count as visible.
bool VipRecommendMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

cocos2d::Node* VipRecommendMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

// Hides the four variants first, so an unknown kind leaves no message at all. The kinds do not
// follow the node numbers: kind 2 shows "node1", kind 0 shows "node2".
void VipRecommendMediator::showTipType(int kind) {
    static const char* const kVariants[] = {"node1", "node2", "node3", "node4"};
    for (const char* name : kVariants)
        setShown(node(name), false);
    const char* shown = nullptr;
    switch (kind) {
        case 0: shown = "node2"; break;
        case 1: shown = "node3"; break;
        case 2: shown = "node1"; break;
        case 3: shown = "node4"; break;
        default: return;
    }
    setShown(node(shown), true);
    if (kind != 0) return;
    if (auto* level = dynamic_cast<cocos2d::Label*>(node("vip_num"))) {
        // Sixteen bytes hold any 32-bit number: at most eleven characters with the sign, plus the
        // terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%d",
                      static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getVipLevel()));
        level->setString(text);
    }
}

void VipRecommendMediator::setvisible(bool shown) {
    if (!m_view) return;
    m_view->setVisible(shown);
    // Played on every call with false, even when the view was hidden before.
    if (!shown) GameMusicTool::playEventByEnum(kHideSound);
}

bool VipRecommendMediator::isInRect(cocos2d::Vec2 point) const { return hits(node("bg"), point); }

VipRecommendController::~VipRecommendController() {
    // The handles are members of this controller, so the view's dispatcher and TMessage must both
    // let go of them before they are destroyed.
    if (m_view && m_view->getDispatcher() != nullptr) {
        m_view->getDispatcher()->removeEventListener("onVipcClick", m_vip);
        m_view->getDispatcher()->removeEventListener("onCloseClick", m_close);
    }
    m_view = nullptr;
    if (!m_listening) return;
    TMessage::getInstance()->removeMsg(kCityTouchDown, m_down);
    TMessage::getInstance()->removeMsg(kCityTouchEnd, m_end);
}

void VipRecommendController::inited() {
    m_view.hold(static_cast<VipRecommendMediator*>(m_mediator)->getView());
    if (m_view && m_view->getDispatcher() != nullptr) {
        m_view->getDispatcher()->addEventListener("onVipcClick", m_vip);
        m_view->getDispatcher()->addEventListener("onCloseClick", m_close);
    }
    // Keeps the city's touches from being registered twice, and tells the destructor that there is
    // something to remove.
    if (m_listening) return;
    m_listening = true;
    TMessage::getInstance()->listenMsg(kCityTouchDown, m_down);
    TMessage::getInstance()->listenMsg(kCityTouchEnd, m_end);
}

// Each releases the screen and this controller: nothing may follow.
void VipRecommendController::onVipcClick(TEvent*) {
    // The bubble goes even when openPrivileges found no place for the VIP screen.
    openPrivileges();
    town()->releaseMediator(VipRecommendMediator::kScreen);
}

void VipRecommendController::onCloseClick(TEvent*) { town()->releaseMediator(VipRecommendMediator::kScreen); }

void VipRecommendController::onTouchEnd(TEvent* event) {
    auto* bubble = static_cast<VipRecommendMediator*>(m_mediator);
    cocos2d::Vec2 at;
    // The city's touches arrive whether or not the bubble is on show, so a hidden one has to
    // ignore them here.
    if (!bubble->isVisiable() || !firstTouchLocation(event, at)) return;
    if (bubble->isInRect(at)) return;
    town()->releaseMediator(VipRecommendMediator::kScreen);
}

// ---------------------------------------------------------------- the tip

VipTipMediator::VipTipMediator() : LayoutMediator(Leave::Purge) {}

VipTipMediator::~VipTipMediator() {
    // The callback captures `this`, so the frame call must not outlive the mediator.
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);  // none when never built
    m_call = nullptr;
}

void VipTipMediator::inited() {
    loadLayout(kTipLayout, "VIP_TIP");
    // The wait starts over each time the layout is built, while the frame call is created once and
    // only restarted.
    m_guard = 0;
    if (m_call == nullptr) {
        m_call = EnterFrameManager::createCall();
        m_call->callBack = [this](float dt) { onEnterFrame(dt); };
    }
    m_call->start();
}

// Adds up frame time until the guard is reached, then stops itself. With frames of 0.2 s the sum
// runs 0.2, 0.4, 0.6; the last is cut to 0.5 and the call pauses, so onTouchEnd no longer finds it
// below kGuard.
void VipTipMediator::onEnterFrame(float dt) {
    m_guard += dt;
    if (m_guard < kGuard) return;
    m_guard = kGuard;
    m_call->pause();
}

bool VipTipMediator::isInRect(cocos2d::Vec2 point) const { return hits(node("bg"), point); }

VipTipController::~VipTipController() {
    // Must come before the view is dropped, since bind finds the dispatcher through m_view.
    bind(false);
    m_view = nullptr;
}

void VipTipController::inited() {
    m_view.hold(static_cast<VipTipMediator*>(m_mediator)->getView());
    if (!m_view) return;
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    bind(true);
}

// Adds or removes the same four pairs, so a listener added in one branch needs its counterpart in
// the other. Without a view it does nothing, which lets the destructor call it even if inited
// never got one.
void VipTipController::bind(bool on) {
    TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr;
    if (d == nullptr) return;
    if (on) {
        d->addEventListener("onVipcClick", m_vip);
        d->addEventListener("onCloseClick", m_close);
        d->addEventListener(kTouchBegan, m_down);
        d->addEventListener(kTouchEnded, m_end);
    } else {
        m_view->setTouchEnabled(false);
        d->removeEventListener("onVipcClick", m_vip);
        d->removeEventListener("onCloseClick", m_close);
        d->removeEventListener(kTouchBegan, m_down);
        d->removeEventListener(kTouchEnded, m_end);
    }
}

// The VIP screen already open: the tip only goes. Otherwise it stays until that screen closes it.
void VipTipController::onVipcClick(TEvent*) {
    // Only looks for the screen. One that is already open is left on the view it has, since
    // openPrivileges is not called.
    if (town()->getMediator(kVip, false) != nullptr) {
        town()->releaseMediator(VipTipMediator::kScreen);  // `this` is gone
        return;
    }
    openPrivileges();
}

void VipTipController::onCloseClick(TEvent*) { town()->releaseMediator(VipTipMediator::kScreen); }

void VipTipController::onTouchEnd(TEvent* event) {
    auto* tip = static_cast<VipTipMediator*>(m_mediator);
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!tip->isVisiable() || touch == nullptr) return;
    // A touch inside "bg" is left to the buttons. Outside it, one ending after 0.3 s does nothing,
    // while one at 0.5 s or later closes the tip.
    if (tip->isInRect(touch->getLocation()) || tip->guardTime() < VipTipMediator::kGuard) return;
    town()->releaseMediator(VipTipMediator::kScreen);
}

}  // namespace fightNS
