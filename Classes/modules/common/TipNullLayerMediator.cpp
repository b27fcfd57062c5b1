/*
 * Keeps one tips panel on screen and closes it when a touch ends outside it. The controller passes
 * touches to the panel's hit test; a miss on release starts the closing animation, whose last step
 * releases the screen. The destructor then deletes the panel, which the layer has owned since
 * setTips. The layer also frames the panel's buttons for guides and drops those guides on message
 * 369.
 */
#include "modules/common/TipNullLayerMediator.h"

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/CallFunc.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kStopGuide = 369;
constexpr unsigned kTipsLayer = 74;

}  // namespace

void TipNullLayerController::initModle() { m_modle = new TipNullLayerModel(); }

void TipNullLayerController::inited() {
    m_events.bindTouches(static_cast<TipNullLayerMediator*>(m_mediator)->getView(), this,
                         &TipNullLayerController::onTouchBegan, &TipNullLayerController::onTouchEnded, {});
}

void TipNullLayerController::onTouchBegan(TEvent* event) {
    auto* layer = static_cast<TipNullLayerMediator*>(m_mediator);
    cocos2d::Touch* touch = touchOfEvent(event);
    // The result is ignored: a press never closes the panel, only the release decides.
    if (layer->getTips() && touch) layer->getTips()->isInRect(touch->getLocation(), false);
}

void TipNullLayerController::onTouchEnded(TEvent* event) {
    auto* layer = static_cast<TipNullLayerMediator*>(m_mediator);
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!layer->getTips() || !touch) return;
    if (!layer->getTips()->isInRect(touch->getLocation(), true)) layer->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

TipNullLayerMediator::TipNullLayerMediator()
    : LayoutMediator("cocos2d-x debug info", "~TipNullLayerMediator 11", Leave::Purge) {}

TipNullLayerMediator::~TipNullLayerMediator() {
    TipsNode* panel = m_tips;
    // The pointer and the flag are cleared before the delete, so a forgetTips call made while the
    // panel is destroyed finds nothing to match.
    m_tips = nullptr;
    if (panel) {
        panel->heldByTipsLayer = false;
        delete panel;
    }
    if (m_listening) {
        // This is a new handle on the same object and method as the one given to listenMsg, so
        // removal depends on matching those two, not the handle's address.
        TEventHandle<TipNullLayerMediator> stop(this, &TipNullLayerMediator::onStopCurNewbie);
        TMessage::getInstance()->removeMsg(kStopGuide, stop);
    }
}

void TipNullLayerMediator::initContorler() { m_controller = new TipNullLayerController(); }

// Can run again: the old view is purged and the guides are dropped, while m_listening keeps the
// message registered once.
void TipNullLayerMediator::inited() {
    if (m_view) m_view->purge();
    loadLayout("ui/PromptInterface/TIpsNullLayer.ccbi", "TipNullLayer");
    m_guides.forget();
    if (!m_listening) {
        m_listening = true;
        TEventHandle<TipNullLayerMediator> stop(this, &TipNullLayerMediator::onStopCurNewbie);
        TMessage::getInstance()->listenMsg(kStopGuide, stop);
    }
}

void TipNullLayerMediator::setTips(TipsNode* panel) {
    // The first panel wins. One offered while another is held is neither flagged nor shown, and
    // stays with its caller.
    if (m_tips || !panel) return;
    m_tips = panel;
    panel->heldByTipsLayer = true;
    runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// For a panel destroyed elsewhere: without this the destructor would delete it a second time. Any
// other panel leaves the held one alone.
void TipNullLayerMediator::forgetTips(TipsNode* panel) {
    if (panel && panel == m_tips) m_tips = nullptr;
}

// setTips starts at 0.9, grows to 1.05 in 0.04 s and settles at 1.0 in 0.11 s, 0.15 s in all.
void TipNullLayerMediator::runOpenEffect(float startScale, float time1, float scale1, float time2) {
    if (!m_tips || !m_tips->uiNode) return;
    cocos2d::Node* node = m_tips->uiNode;
    node->setScale(startScale);
    node->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(time1, scale1),
                                              cocos2d::ScaleTo::create(time2, 1.0f), nullptr));
}

void TipNullLayerMediator::runCloseEffect(float time1, float scale1, float time2, float scale2) {
    // m_closing lets one closing run through; further releases outside during its 0.12 s change
    // nothing, so the screen is released once.
    if (!m_tips || !m_tips->uiNode || m_closing) return;
    m_closing = true;
    cocos2d::Node* node = m_tips->uiNode;
    // An opening still running is stopped and the size set to 1.0, so both effects don't scale the
    // node together.
    node->stopAllActions();
    node->setScale(1.0f);
    node->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(time1, scale1),
                                              cocos2d::ScaleTo::create(time2, scale2),
                                              cocos2d::CallFunc::create([this] { callBackAnim(); }), nullptr));
}

// Has to stay the last step of the sequence, because the release takes the panel being animated
// with it.
void TipNullLayerMediator::callBackAnim() { TowerMediatorManager::getInstance()->releaseMediator(kTipsLayer); }

cocos2d::Rect TipNullLayerMediator::getTipBtnPointByType(TipBtnType type) {
    // With no panel held the rectangle is empty, and guideButton passes it on as it is.
    return m_tips ? m_tips->getTipBtnPositonByType(type) : cocos2d::Rect();
}

void TipNullLayerMediator::guideButton(GuiPareStruct* guide, TipBtnType type) {
    if (!guide) return;
    m_guides.frame(guide, getTipBtnPointByType(type));
}

void TipNullLayerMediator::guideWearEquipBtn(GuiPareStruct* guide) { guideButton(guide, TipBtnWear); }
void TipNullLayerMediator::guideFenJieBtn(GuiPareStruct* guide) { guideButton(guide, TipBtnDecompose); }
void TipNullLayerMediator::guideMingGeWearBtn(GuiPareStruct* guide) { guideButton(guide, TipBtnEquip); }

void TipNullLayerMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

// Drops the guides without the message that clearGuideLayerrAndSendMsg asks for.
void TipNullLayerMediator::onStopCurNewbie(TEvent*) { m_guides.forget(); }

}  // namespace fightNS
