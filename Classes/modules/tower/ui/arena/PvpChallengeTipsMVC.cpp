/*
 * Runs two small prompts that close themselves after a fixed time or when the player dismisses
 * them. Each mediator loads its view, counts frame time in a per-frame call and releases its own
 * screen when the time is up; each controller binds the view's buttons to the same release.
 * Releasing destroys the mediator and with it the controller, so a release has to be the last
 * thing a handler does. Teardown goes in a set order: the controller drops its listeners, the tick
 * stops, then the view is purged.
 */
#include "modules/tower/ui/arena/PvpChallengeTipsMVC.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "inc/GUINode.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kMsgTouchEnded = 303;

void release(unsigned screen) { TowerMediatorManager::getInstance()->releaseMediator(screen); }

// Returns a running call that the caller must end with stopTick. The callbacks given here capture
// a mediator, so the call must not run on after that mediator is gone.
EnterFrameCallSystem* startTick(std::function<void(float)> call) {
    EnterFrameCallSystem* tick = EnterFrameManager::createCall();
    tick->callBack = std::move(call);
    tick->start();
    return tick;
}

// Takes the pointer by reference and nulls it, so a second stop does nothing. The callback is
// cleared before the call goes back to the manager, so no captured mediator stays behind in it.
void stopTick(EnterFrameCallSystem*& tick) {
    if (tick == nullptr) return;
    tick->pause();
    tick->callBack = nullptr;
    EnterFrameManager::releaseCall(tick);
    tick = nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the apply tip

PvpApplyTipMediator::~PvpApplyTipMediator() {
    // The controller goes first because its destructor removes listeners from the view's
    // dispatcher, which has to happen before the view is purged.
    delete m_controller;
    m_controller = nullptr;
    stopTick(m_tick);
    if (m_view) m_view->purge();
    m_view = nullptr;
}

void PvpApplyTipMediator::initContorler() { m_controller = new PvpApplyTipController(); }

cocos2d::Node* PvpApplyTipMediator::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

// The view is created without a parent, so this stays false until the opener has added it to a
// node.
bool PvpApplyTipMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

void PvpApplyTipMediator::inited() {
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/PromptInterface/ShenMiLaoren.ccbi", "ShenMiS");
    m_elapsed = 0;
    m_tick = startTick([this](float dt) { tick(dt); });
}

void PvpApplyTipMediator::tick(float dt) {
    m_elapsed += static_cast<double>(dt);
    // Closes on the first frame that reaches the limit: with frames of 0.25 s that is the 60th, at
    // exactly 15 s.
    if (m_elapsed < kLifetime) return;
    if (m_tick != nullptr) m_tick->pause();
    release(kScreen);  // `this` is gone
}

PvpApplyTipController::~PvpApplyTipController() {
    // m_view is empty when inited found no view or no dispatcher; nothing was bound then, so
    // nothing is removed.
    if (m_view != nullptr && m_view->getDispatcher() != nullptr) m_view->getDispatcher()->removeEventListener("onCertainClick", m_close);
}

void PvpApplyTipController::initModle() { m_modle = new PvpApplyTipModel(); }

void PvpApplyTipController::inited() {
    GUINode* view = static_cast<PvpApplyTipMediator*>(m_mediator)->getView();
    if (view == nullptr || view->getDispatcher() == nullptr) return;
    m_view.hold(view);
    view->getDispatcher()->addEventListener("onCertainClick", m_close);
}

void PvpApplyTipController::onCloseClick(TEvent*) { release(PvpApplyTipMediator::kScreen); }

// ---------------------------------------------------------------- the response tip

PvpApplyResponseTipMediator::~PvpApplyResponseTipMediator() {
    delete m_controller;
    m_controller = nullptr;
    stopTick(m_tick);
    if (m_view) m_view->purge();
    m_view = nullptr;
}

void PvpApplyResponseTipMediator::initContorler() { m_controller = new PvpApplyResponseTipController(); }

cocos2d::Node* PvpApplyResponseTipMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool PvpApplyResponseTipMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

void PvpApplyResponseTipMediator::inited() {
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/PromptInterface/GUILayer44.ccbi", "pvpResponseTip");
    m_frame = node("frame");
    m_elapsed = 0;
    m_tick = startTick([this](float dt) { tick(dt); });
}

void PvpApplyResponseTipMediator::tick(float dt) {
    m_elapsed += static_cast<double>(dt);
    // The limit itself still counts as open: with frames of 0.25 s the 120th reaches 30 s and the
    // tip stays, and the 121st closes it.
    if (m_elapsed > kLifetime) release(kScreen);  // `this` is gone
}

// Steps back from the frame's position by the anchor's share of its size to get the lower left
// corner. A frame of 200 x 100 anchored at its middle and placed at (400, 300) covers x 300 to 500
// and y 250 to 350. Without a frame node no point is inside.
bool PvpApplyResponseTipMediator::isInRect(cocos2d::Vec2 point) const {
    if (m_frame == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(m_frame);
    const cocos2d::Size size = m_frame->getContentSize();
    const cocos2d::Vec2 anchor = m_frame->getAnchorPoint();
    return cocos2d::Rect(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height).containsPoint(point);
}

PvpApplyResponseTipController::~PvpApplyResponseTipController() {
    // Done ahead of the view check, since inited listens for this message even when there is no
    // view to bind buttons on.
    TMessage::getInstance()->removeMsg(kMsgTouchEnded, m_touch);
    if (m_view == nullptr || m_view->getDispatcher() == nullptr) return;
    m_view->getDispatcher()->removeEventListener("onCancelClick", m_cancel);
    m_view->getDispatcher()->removeEventListener("onCertainClick", m_certain);
}

void PvpApplyResponseTipController::initModle() { m_modle = new PvpApplyResponseTipModel(); }

void PvpApplyResponseTipController::inited() {
    TMessage::getInstance()->listenMsg(kMsgTouchEnded, m_touch);
    GUINode* view = static_cast<PvpApplyResponseTipMediator*>(m_mediator)->getView();
    if (view == nullptr || view->getDispatcher() == nullptr) return;
    m_view.hold(view);
    view->getDispatcher()->addEventListener("onCancelClick", m_cancel);
    view->getDispatcher()->addEventListener("onCertainClick", m_certain);
}

void PvpApplyResponseTipController::onCancelClick(TEvent*) { release(PvpApplyResponseTipMediator::kScreen); }

void PvpApplyResponseTipController::onTouchEnd(TEvent* event) {
    cocos2d::Vec2 at;
    // An event that yields no touch position is ignored, so `at` is not used unset.
    if (!firstTouchLocation(event, at)) return;
    if (static_cast<PvpApplyResponseTipMediator*>(m_mediator)->isInRect(at))
        release(PvpApplyResponseTipMediator::kScreen);  // `this` is gone
}

}  // namespace fightNS
