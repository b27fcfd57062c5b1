/*
 * Runs a confirmation prompt from its opening to its removal. The skip choice lives in
 * m_promptFlag: init() reads it from the user defaults, the tick box changes it in memory, and
 * confirming writes it back. Close and tick box act on a press and a release over the same node,
 * while the two buttons arrive as named click events. All ways out end in leave(), and the
 * destructor then unhooks the listeners and plays out the view.
 */
#include "modules/active/ui/ZhuanzhuanDialog.h"

#include <string>

#include "CarnivalDrawRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "inc/GUILayer.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/PromptInterface/GUILayer36.ccbi";
constexpr int kDraw = 771, kTouchBegan = 1000001, kTouchEnded = 1000003;

// Visible, and the touch lies in its box in its parent's space.
bool touched(cocos2d::Node* n, cocos2d::Touch* touch) {
    if (n == nullptr || !n->isVisible() || n->getParent() == nullptr) return false;
    return touchInBox(n, touch);
}

}  // namespace

ZhuanzhuanDialog::~ZhuanzhuanDialog() {
    if (!m_view) return;
    // The handles are members of this object, so they are removed before the view, which has its
    // own reference count, runs its closing effect.
    if (TEventDispathcher* d = m_view->getDispatcher()) {
        d->removeEventListener(kTouchBegan, m_beginHandle);
        d->removeEventListener(kTouchEnded, m_endHandle);
        d->removeEventListener("onCertainClick", m_certainHandle);
        d->removeEventListener("onCancelClick", m_cancelHandle);
    }
    m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

cocos2d::Node* ZhuanzhuanDialog::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool ZhuanzhuanDialog::init() {
    if (!cocos2d::Node::init()) return false;
    // The member is a copy, so the costs in an open prompt stay the same if the helper's data
    // changes meanwhile.
    m_config = ActivityHelper::getInstance()->getZhuanzhuanData_DTD();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_close = node("close");
    m_checkFrame = node("checkFrame");
    m_check = node("check");
    if (m_check != nullptr) m_check->setVisible(false);
    m_promptFlag = getPromptConfig();
    m_view->setTouchMode(1);
    // Swallowing keeps the touches from reaching what lies under the prompt.
    m_view->setSwallowsTouches(true);
    m_view->setTouchEnabled(true);
    if (TEventDispathcher* d = m_view->getDispatcher()) {
        d->addEventListener(kTouchBegan, m_beginHandle);
        d->addEventListener(kTouchEnded, m_endHandle);
        d->addEventListener("onCertainClick", m_certainHandle);
        d->addEventListener("onCancelClick", m_cancelHandle);
    }
    return true;
}

// Reads the costs that init() copied, so it must follow create(). A cost of 99 gives 19.8 and
// shows a reward of 19. The type is also what onCertainClick() sends.
void ZhuanzhuanDialog::setRaffleType(int type) {
    m_raffleType = type;
    const uint32_t cost = type == 1 ? m_config.onedrawcost() : m_config.tendrawcost();
    if (auto* need = dynamic_cast<cocos2d::Label*>(node("needDiamond"))) need->setString(std::to_string(cost));
    // The reward figure is a fifth of the cost, cut to a whole number.
    if (auto* reward = dynamic_cast<cocos2d::Label*>(node("rewardDiamond")))
        reward->setString(std::to_string(static_cast<uint32_t>(static_cast<double>(cost) * 0.2)));
}

void ZhuanzhuanDialog::setDrawLock(cocos2d::Node* opener, RequestLock& lock) {
    m_opener.hold(opener);
    m_drawLock = &lock;
}

bool ZhuanzhuanDialog::getPromptConfig() {
    return cocos2d::UserDefault::getInstance()->getBoolForKey(kPromptKey, true);
}

void ZhuanzhuanDialog::savePromptConfig() {
    cocos2d::UserDefault::getInstance()->setBoolForKey(kPromptKey, m_promptFlag);
    cocos2d::UserDefault::getInstance()->flush();
}

// The close node is tested first and returns, so at most one of the two flags is set even where
// the boxes overlap.
void ZhuanzhuanDialog::onTouchBegin(TEvent* event) {
    m_closePressed = m_tickPressed = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_closePressed = touched(m_close, touch);
    if (m_closePressed) {
        m_close->setScale(1.1f);
        return;
    }
    m_tickPressed = touched(m_checkFrame, touch);
    if (m_tickPressed) m_checkFrame->setScale(1.1f);
}

void ZhuanzhuanDialog::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Both scales are reset before anything can return, so a release elsewhere also undoes the
    // press effect.
    if (m_checkFrame != nullptr) m_checkFrame->setScale(1.0f);
    if (m_close != nullptr) m_close->setScale(1.0f);
    // The press is copied and cleared first, so each one is used up by a single release, whichever
    // branch follows.
    const bool close = m_closePressed, tick = m_tickPressed;
    m_closePressed = m_tickPressed = false;
    if (touch == nullptr) return;
    if (close && touched(m_close, touch)) {
        leave();
        return;
    }
    if (tick && touched(m_checkFrame, touch) && m_check != nullptr) {
        m_check->setVisible(!m_check->isVisible());
        // A visible tick skips the prompt from then on.
        m_promptFlag = !m_check->isVisible();
    }
}

void ZhuanzhuanDialog::onCertainClick(TEvent*) {
    // Stores the flag as it stands, whether or not the tick box was touched.
    savePromptConfig();
    CarnivalDrawRequest draw;
    draw.set_type(static_cast<uint32_t>(m_raffleType));
    // Sent before leave(), while the prompt surely still holds the opener whose lock may be in
    // use.
    m_drawLock->send(kDraw, draw);
    leave();
}

void ZhuanzhuanDialog::onCancelClick(TEvent*) { leave(); }

// The view is still dispatching the event that closes the prompt: it goes at the frame's end.
void ZhuanzhuanDialog::leave() {
    // removeFromParent() may drop the last reference while a handler of this object is still
    // running. The extra reference, given to the autorelease pool, keeps the object alive until
    // the pool is next cleared.
    retain();
    autorelease();
    removeFromParent();
}

}  // namespace fightNS
