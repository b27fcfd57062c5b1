/*
 * Lets the player tick equipment or jewel qualities and sends them to the server as one decompose
 * request. The controller keeps a flag for each quality in step with its tick node and builds the
 * request on confirm; the model sends it and waits for the answer. Confirm hides the popup instead
 * of releasing it, so the model is still there to hear message 720, which then releases the popup.
 * The bag type comes from the mediator and has to be set before confirm.
 */
#include "modules/common/DecomposeAllTipsMediator.h"

#include "EquipOneKeyDecomposeRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kDecomposeBack = 720;
constexpr int kNothingChosen = 678;

void closePopup() { TowerMediatorManager::getInstance()->releaseMediator(DecomposeAllTipsMediator::kScreen); }

}  // namespace

DecomposeAllTipsMediator::DecomposeAllTipsMediator() : LayoutMediator(Leave::Purge) {}

void DecomposeAllTipsMediator::initContorler() { m_controller = new DecomposeAllTipsController(); }

void DecomposeAllTipsMediator::inited() {
    // An earlier view is purged first, so a repeated inited() does not leave two popups on the
    // parent.
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/PromptInterface/GUILayer41.ccbi", "GUILayer", parent);
    m_close = node("close");
    m_checks[0] = node("check1");
    m_checks[1] = node("check2");
    m_checks[2] = node("check3");
    centreView(m_view, parent);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
}

void DecomposeAllTipsMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (visible) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

DecomposeAllTipsModel::~DecomposeAllTipsModel() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kDecomposeBack, m_back);
}

void DecomposeAllTipsModel::inited() {
    // A second inited() must not register the handler again.
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kDecomposeBack, m_back);
}

void DecomposeAllTipsModel::onDecomposeBack(TEvent*) {
    // The lock is released before closePopup(), which gives up the mediator this model belongs to;
    // no member should be touched after that call.
    m_out.release();
    closePopup();
}

void DecomposeAllTipsController::initModle() { m_modle = new DecomposeAllTipsModel(); }

void DecomposeAllTipsController::inited() {
    // The choices are reset before the view check, so they hold their starting values even when no
    // view was loaded.
    green = true;
    blue = true;
    purple = false;
    GUILayer* view = static_cast<DecomposeAllTipsMediator*>(m_mediator)->getView();
    if (!view) return;
    TEventDispathcher* d = view->getDispatcher();
    d->addEventListener("onCancelClick", m_cancel);
    d->addEventListener("onCertainClick", m_certain);
    d->addEventListener("onGreenClick", m_green);
    d->addEventListener("onBlueClick", m_blue);
    d->addEventListener("onPurpleClick", m_purple);
    d->addEventListener(kGUITouchEnded, m_up);
}

bool DecomposeAllTipsController::toggle(const char* checkName) {
    cocos2d::Node* check = static_cast<DecomposeAllTipsMediator*>(m_mediator)->node(checkName);
    if (!check) return false;
    // The tick's own visibility is the state that gets flipped, and the flag is set from the
    // result, so drawing and choice agree after a tap. A missing node gives false, and that
    // quality is left out of the request.
    const bool chosen = !check->isVisible();
    check->setVisible(chosen);
    return chosen;
}

void DecomposeAllTipsController::onGreenClick(TEvent*) { green = toggle("check1"); }
void DecomposeAllTipsController::onBlueClick(TEvent*) { blue = toggle("check2"); }
void DecomposeAllTipsController::onPurpleClick(TEvent*) { purple = toggle("check3"); }

void DecomposeAllTipsController::onCancelClick(TEvent*) { closePopup(); }

void DecomposeAllTipsController::onCertainClick(TEvent*) {
    // With no quality chosen, a tip is shown, nothing is sent and the popup stays open for another
    // try.
    if (!green && !blue && !purple) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNothingChosen);
        return;
    }
    auto* popup = static_cast<DecomposeAllTipsMediator*>(m_mediator);
    EquipOneKeyDecomposeRequest request;
    // Green, blue and purple travel as colours 0, 1 and 2, so the starting choice sends 0 and 1.
    if (green) request.add_color(0);
    if (blue) request.add_color(1);
    if (purple) request.add_color(2);
    request.set_bagtype(static_cast<uint32_t>(popup->getType()));
    static_cast<DecomposeAllTipsModel*>(m_modle)->decompose(request);
    popup->setVisible(false);
}

void DecomposeAllTipsController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* close = static_cast<DecomposeAllTipsMediator*>(m_mediator)->getClose();
    if (!touch || !close || !close->getParent()) return;
    const cocos2d::Size& size = close->getContentSize();
    const cocos2d::Vec2 anchor = close->getAnchorPoint();
    const cocos2d::Vec2 at = worldPositionOf(close);
    // The anchor's share of the size is taken off to reach the lower left corner: a 40 by 40 node
    // at (100, 100) with anchor 0.5 gives a rectangle from (80, 80) to (120, 120).
    const cocos2d::Rect rect(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width, size.height);
    if (rect.containsPoint(touch->getLocation())) closePopup();
}

}  // namespace fightNS
