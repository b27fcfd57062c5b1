/*
 * Lays a touch layer over the running scene during a guide and offers a way out on a quick double
 * tap. Entering creates the layer unless one stands, ties this action's touch handler to it and
 * ends the step at once, so the handler works on after the step. Two taps open the dialog; cancel
 * closes it, confirm also leaves the guide.
 */
#include "modules/battle/mapAI/mapAction/LockForGuide.h"

#include "comm/ServerTimeManager.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

namespace {
constexpr uint64_t kDoubleTapMs = 300;
}  // namespace

GUILayer* LockForGuide::m_layer = nullptr;

void LockForGuide::removeLock() {
    if (m_layer == nullptr) return;
    GUILayer* layer = m_layer;
    // Cleared before the removal, so a call made during it finds nothing left to do.
    m_layer = nullptr;
    layer->removeFromParentAndCleanup(true);
    // Gives back the reference from new; the parent held its own.
    layer->release();
}

LockForGuide::~LockForGuide() {
    closeDialog();
    // The layer carries this action's touch listener: it never outlives the action.
    removeLock();
}

void LockForGuide::onEnter() {
    m_lastTouch = 0;
    m_dialog = nullptr;
    cocos2d::Node* scene = guideParent();
    // A standing lock keeps the listener of the action that made it; this one adds none.
    if (m_layer == nullptr && scene != nullptr) {
        m_layer = new GUILayer();
        m_layer->setContentSize(cocos2d::Director::getInstance()->getVisibleSize());
        scene->addChild(m_layer, kGuideZOrder);
        m_layer->setTouchMode(1);
        m_layer->setTouchEnabled(true);
        TEventHandle<LockForGuide> touched = touchHandle();
        m_layer->getDispatcher()->addEventListener(kGUITouchEnded, touched);
    }
    endWith(BNodeState::Success);
}

void LockForGuide::onTouchEnded(TEvent*) {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    // Taps at 1000 and 1299 make a pair; at 1300 the second counts as a new first tap, as it does
    // when the clock has gone back.
    if (now < m_lastTouch || now - m_lastTouch >= kDoubleTapMs) {
        m_lastTouch = now;
        return;
    }
    // Forgets the pair, so a third quick tap starts afresh.
    m_lastTouch = 0;
    if (m_dialog != nullptr || m_layer == nullptr) return;
    m_dialog = new CommonTipsWindowMediator();
    m_dialog->registerTarget(m_layer);
    const tagChinese* text = GameConfigData::getInstance()->m_Chinese.getDataById(kLeaveText);
    TEventHandle<LockForGuide> cancel(this, &LockForGuide::onCancelClick);
    TEventHandle<LockForGuide> confirm(this, &LockForGuide::onCertainClick);
    m_dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", nullptr, nullptr, "desc", text ? text->text : "",
                       "onCancelClick", &cancel, "onCertainClick", &confirm);
    m_dialog->changeBtnLabel("node", "sure");
}

void LockForGuide::closeDialog() {
    CommonTipsWindowMediator* dialog = m_dialog;
    m_dialog = nullptr;
    if (dialog != nullptr) dialog->dispose();
}

void LockForGuide::onCancelClick(TEvent*) { closeDialog(); }

void LockForGuide::onCertainClick(TEvent*) {
    // Closed first, because nothing of this action is used after exitCurGuide.
    closeDialog();
    NewBieManager::getInstance()->exitCurGuide();
}

}  // namespace fightNS
