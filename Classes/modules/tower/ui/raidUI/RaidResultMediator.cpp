/*
 * Runs the sweep result screen: the mediator loads the view and its scroll list, while the
 * controller starts the playback in SweepManager, holds touches back for a while and turns taps
 * into item tips or a close. The start message resets the icons and the timer, and the end message
 * delivers the icon list. The round count must be set through setResultScrollViewSize before the
 * start message, because the waiting time is worked out from it. A touch is judged twice: its
 * target is noted on the way down and compared on the way up.
 */
#include "modules/tower/ui/raidUI/RaidResultMediator.h"

#include <cmath>

#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/ItemTips.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/raidUI/SweepManager.h"

namespace fightNS {
namespace {

constexpr int kAttrChanged = 900;

int64_t serverNow() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec()); }

}  // namespace

// ---------------------------------------------------------------- controller

RaidResultMediator* RaidResultController::screen() const { return static_cast<RaidResultMediator*>(m_mediator); }
void RaidResultController::initModle() { m_modle = new RaidResultModel(); }

RaidResultController::~RaidResultController() {
    // The flag covers the ticker too, since inited creates it along with the listeners; a
    // controller that never got that far has nothing to undo.
    if (!m_listening) return;
    TMessage::getInstance()->removeMsg(SweepManager::kStartPlayback, m_start);
    TMessage::getInstance()->removeMsg(SweepManager::kPlaybackEnded, m_ended);
    if (m_ticker != nullptr) EnterFrameManager::releaseCall(m_ticker);
}

void RaidResultController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, kGUITouchBegan, this, &RaidResultController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &RaidResultController::onTouchEnd);
    TMessage::getInstance()->listenMsg(SweepManager::kStartPlayback, m_start);
    TMessage::getInstance()->listenMsg(SweepManager::kPlaybackEnded, m_ended);
    m_listening = true;
    // Created once for the controller's life; initReward starts it for each playback and
    // playCoolDownTime pauses it.
    m_ticker = EnterFrameManager::createCall();
    m_ticker->callBack = [this](float dt) { playCoolDownTime(dt); };
    m_enabled = false;
    m_selected = 0;
    m_tips = nullptr;
}

void RaidResultController::initData(TEvent*) {
    m_enabled = false;
    initReward();
}

void RaidResultController::initReward() {
    // The old cells go below; touches may come back before the new playback hands its icons over.
    m_rewardIcons.clear();
    cocos2d::Node* holder = screen()->node("mNode");
    if (holder == nullptr) return;
    holder->removeAllChildren();
    // The parent has to be set before start, which builds no cell without one. The holder was
    // emptied above, so cells of an earlier playback don't mix with the new ones.
    SweepManager::getInstance()->setParentNode(holder);
    SweepManager::getInstance()->start();
    // With 3 rounds at second 1000 the mark is 1004. playCoolDownTime still refuses at equality,
    // so touches open on the first tick that reads 1005.
    m_unlockTime = serverNow() + screen()->getCount() + 1;
    if (m_ticker != nullptr) m_ticker->start();
}

void RaidResultController::playCoolDownTime(float) {
    if (serverNow() <= m_unlockTime) return;
    m_enabled = true;
    m_ticker->pause();
}

void RaidResultController::refreshData(TEvent* event) {
    const auto* icons = event != nullptr ? static_cast<const std::vector<cocos2d::Sprite*>*>(event->data) : nullptr;
    // The event points at SweepManager's own list, which it clears for the next sweep, so the
    // pointers are copied. An event without data leaves no icons to tap.
    m_rewardIcons = icons != nullptr ? *icons : std::vector<cocos2d::Sprite*>();
    MercenaryManager::getInstance()->setForMercenaryUI(true);
    MercenaryManager::getInstance()->initDatas();
}

// The edge itself counts as outside: with the panel's centre at x = 480, a touch at 190 or 770 is
// outside and one at 191 is still within. Without a panel every touch is outside, so a tap can
// still close the screen.
bool RaidResultController::outsidePanel(cocos2d::Touch* touch) const {
    cocos2d::Node* panel = screen()->getPanel();
    if (panel == nullptr) return true;
    const cocos2d::Vec2 at = touch->getLocation(), centre = worldPositionOf(panel);
    return std::fabs(at.x - centre.x) >= kHalfWidth || std::fabs(at.y - centre.y) >= kHalfHeight;
}

bool RaidResultController::touchButton(cocos2d::Touch* touch, cocos2d::Sprite* sprite) {
    if (touch == nullptr || sprite == nullptr) return false;
    const cocos2d::Size size = sprite->getContentSize();
    return nearCentre(sprite, touch->getLocation(), size.width / 2, size.height / 2);
}

// The panel test comes first, so an icon scrolled beyond the panel's edge can't be picked. A press
// on the panel that hits no icon returns false, and its release is then ignored.
bool RaidResultController::checkTouchDown(cocos2d::Touch* touch) {
    if (outsidePanel(touch)) {
        // This marker lies far above the icon indices, so if the finger is lifted inside the panel
        // the range check in checkTouchEnd drops it.
        m_selected = kOutside;
        return true;
    }
    for (size_t i = 0; i < m_rewardIcons.size(); ++i) {
        if (!touchButton(touch, m_rewardIcons[i])) continue;
        m_selected = static_cast<int>(i);
        return true;
    }
    return false;
}

void RaidResultController::checkTouchEnd(cocos2d::Touch* touch) {
    if (outsidePanel(touch)) {
        // The close deletes this controller, so no member may be used after it. A press that began
        // on an icon and ends outside does nothing.
        if (m_selected == kOutside) onReturnDetailClick();
        return;
    }
    // The list may have been emptied or replaced since the press, so the stored index is checked
    // again.
    if (m_selected < 0 || m_selected >= static_cast<int>(m_rewardIcons.size())) return;
    cocos2d::Sprite* icon = m_rewardIcons[static_cast<size_t>(m_selected)];
    if (touchButton(touch, icon)) showRewardTips(icon->getTag(), icon);
}

void RaidResultController::onTouchDown(TEvent* event) {
    m_pressed = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_enabled || touch == nullptr) return;
    m_pressed = checkTouchDown(touch);
}

void RaidResultController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_pressed || touch == nullptr) return;
    // Reset before checkTouchEnd, which may close the screen and delete this controller.
    m_pressed = false;
    if (m_enabled) checkTouchEnd(touch);
}

void RaidResultController::showRewardTips(int itemId, cocos2d::Sprite* icon) {
    cocos2d::Node* panel = screen()->getPanel();
    if (panel == nullptr || icon == nullptr) return;
    // The playback gives icons z order 100, so the panel normally goes to 102 before the tips are
    // requested.
    panel->setLocalZOrder(icon->getLocalZOrder() + 2);
    if (TipsNode* tips = showItemTipsBeside(itemId, icon, panel, kTipsItems | kTipsEquipment | kTipsHenchmanEquipment))
        m_tips = tips;
}

void RaidResultController::onReturnDetailClick() {
    m_rewardIcons.clear();
    // Sent while the controller still exists; the release has to stay the last statement.
    TMessage::getInstance()->sendMsg(kAttrChanged);
    releaseSceneMediator(RaidResultMediator::kTownScreen, RaidResultMediator::kBattleScreen);  // deletes this
}

// ---------------------------------------------------------------- mediator

RaidResultMediator::RaidResultMediator() : LayoutMediator(Leave::PurgeEffect) {}

RaidResultMediator::~RaidResultMediator() {
    delete m_controller;  // its listeners come off the view first
    m_controller = nullptr;
    SweepManager* sweeps = SweepManager::getInstance();
    // The manager is shared, so it is detached only if it still points at this screen's node and
    // not at one set by another screen. The lookup needs the view, so it happens before the view
    // goes.
    if (m_view && sweeps->getParentNode() != nullptr && sweeps->getParentNode() == node("mNode")) sweeps->setParentNode(nullptr);
    if (m_view) m_view->setTouchEnabled(false);  // the shrinking view takes no more touches
}

void RaidResultMediator::initContorler() { m_controller = new RaidResultController(); }

void RaidResultMediator::inited() {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/CopySweep/Sweep.ccbi", "RaidSweep", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Size(845, 450));
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll1"));
    m_container = m_scroll != nullptr ? m_scroll->getContainer() : nullptr;
    // The list scrolls and the layer still hears the touch, for the icons' tips.
    if (m_scroll != nullptr) m_scroll->setSwallowsTouches(false);
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_view->setTouchEnabled(true);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    // Opening the screen zeroes the count, so setResultScrollViewSize has to be called after
    // inited.
    m_count = 0;
}

// For 4 rounds the content is 4 x 250 + 130 = 1130 high. The count is stored even without a scroll
// view, since the touch delay depends on it.
void RaidResultMediator::setResultScrollViewSize(int sweeps) {
    if (m_scroll != nullptr) m_scroll->setContentSize(cocos2d::Size(kListWidth, sweeps * kCellHeight + kListMargin));
    m_count = sweeps;
}

}  // namespace fightNS
