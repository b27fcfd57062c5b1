/*
 * Shows red packets one at a time as a scrolling strip, sends the grab and opens a screen with its
 * outcome. UpdateTheInfo takes the front packet off the shared queue and starts the display timer,
 * while a grab switches to a second timer; both run through tick, which moves on to the next
 * packet or hides the bar. The answer arrives separately at HongBaoModle, which frees the bar's
 * send lock and passes the score to GetHongBaoMediator. That screen is closed by releasing its
 * mediator, so its handlers must do nothing after close.
 */
#include "modules/active/HongBaoMVC.h"

#include <cmath>
#include <string>

#include "RedGiftGetAnswer.pb.h"
#include "RedGiftGetRequest.pb.h"
#include "ServerTextFormat.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/MoveActions.h"
#include "game/GameServerData.h"
#include "game/HongBaoDataManage.h"
#include "game/RedPacketShow.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GUIEvents.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kBarLayout = "ui/MainInterface/QianghongbaoNode.ccbi";
constexpr const char* kResultLayout = "ui/MainInterface/GongxiLayer.ccbi";
// The first number goes out with the request in grab; the second is the one HongBaoModle listens
// for.
constexpr int kGrab = 364, kGrabAnswer = 365;
// An answer with this result still opens the result screen, with a score of 0.
constexpr uint32_t kGone = 33;
constexpr int kCaptionFirst = 299, kCaptionSecond = 300, kCaptionOther = 301;
constexpr size_t kMaxArguments = 3;
constexpr float kScrollSeconds = 9;

HongBaoDataManage* queue() { return GameServerData::getInstance()->getHongBaoDataManage(); }
// Signed, so that tick can subtract two times in either order: 100 - 105 is -5 here, where an
// unsigned type would wrap to a huge gap.
int64_t serverNow() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec()); }

float widthOf(cocos2d::Node* node) { return node != nullptr ? node->getContentSize().width : 0; }
float xOf(cocos2d::Node* node) { return node != nullptr ? node->getPositionX() : 0; }
void placeX(cocos2d::Node* node, float x) {
    // Drops the fraction to keep nodes on whole coordinates: 12.7 becomes 12.
    if (node != nullptr) node->setPositionX(std::trunc(x));
}

// The anchor both red-packet screens hang on: the bar's, else the city interface's "hongbao" or
// the battle interface's "hongbaoNode".
cocos2d::Node* anchorNode() {
    // A bar without a target falls through to the lookups below, which depend on whether the
    // player is in town.
    if (CMediator* bar = getSceneMediator(HongBaoMediator::kTownScreen, HongBaoMediator::kBattleScreen, false))
        if (bar->getTarget() != nullptr) return static_cast<cocos2d::Node*>(bar->getTarget());
    if (GameServerData::getInstance()->inTown) {
        auto* city = dynamic_cast<MainCityUIMediator*>(TowerMediatorManager::getInstance()->getMediator(0, false));
        return city != nullptr ? city->node("hongbao") : nullptr;
    }
    auto* hud = dynamic_cast<BattleSceneMediator*>(BattleMediatorManager::getInstance()->getMediator(0, false));
    return hud != nullptr ? hud->getHongbaoNode() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the bar

HongBaoMediator::~HongBaoMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~HongBaoMediator", 265);
    // The callbacks capture this, so both calls are stopped and given back before the object goes
    // away. Either may be null if inited did not run.
    for (EnterFrameCallSystem* call : {m_display, m_afterGrab}) {
        if (call == nullptr) continue;
        call->pause();
        EnterFrameManager::releaseCall(call);
    }
    m_display = m_afterGrab = nullptr;
    m_clip = nullptr;
    if (m_view) m_view->purge();
    m_view = nullptr;
}

void HongBaoMediator::inited() {
    if (m_view) m_view->purge();
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kBarLayout, "GUINode");
    if (auto* target = static_cast<cocos2d::Node*>(getTarget())) target->addChild(m_view);
    m_bg = node("bg");
    m_row = node("labelNode");
    m_display = EnterFrameManager::createCall();
    // Neither call is started here: UpdateTheInfo starts this one and disableBtn the other, each
    // pausing its counterpart.
    m_display->callBack = [this](float dt) { onEnterFrame(dt); };
    m_afterGrab = EnterFrameManager::createCall();
    m_afterGrab->callBack = [this](float dt) { onEnterFrame2(dt); };
    m_displaySeconds = m_afterGrabSeconds = 0;
    m_id = m_type = 0;
    // The row scrolls inside the strip only.
    auto* clip = cocos2d::ClippingNode::create(m_bg);
    // The strip's background serves as the stencil; the row is drawn where the background's alpha
    // is above 0.1.
    clip->setAlphaThreshold(0.1f);
    m_clip.hold(clip);
    if (m_row != nullptr) {
        // removeFromParent drops the parent's reference, which may be the last one, so the row is
        // held until the clip has taken it.
        m_row->retain();
        m_row->removeFromParent();
        clip->addChild(m_row);
        m_row->release();
        // Remembered because layOut moves the row back here for each packet before it scrolls
        // again.
        m_startX = m_row->getPositionX();
        m_startY = m_row->getPositionY();
    }
    m_view->addChild(clip, 1);
    // Gives the stale check in tick a starting time before a timer runs.
    m_stamp = serverNow();
    UpdateTheInfo();
}

bool HongBaoMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

void HongBaoMediator::setVisible(bool shown) { setShown(m_view.get(), shown); }

cocos2d::Node* HongBaoMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void HongBaoMediator::UpdateTheInfo() {
    const auto& packets = queue()->getPackets();
    // With an empty queue the bar is hidden and the timers stay as they are, which lets the
    // after-grab timer go on polling.
    if (packets.empty()) {
        setVisible(false);
        return;
    }
    m_displaySeconds = 0;
    setShown(node("hongbaoBtn"), true);
    setVisible(true);
    // A reference to the queue's own entry: everything needed from it must be read before PopFirst
    // below.
    const HongBaoBase& packet = *packets.front();
    // Id and type are copied because grab needs them after the packet has left the queue.
    m_id = static_cast<uint32_t>(packet.id);
    m_type = static_cast<uint32_t>(packet.type);
    setText(node("name"), packet.senderName);
    if (packet.args.empty()) {
        setText(node("label2"), tableText(packet.textId));
    } else if (packet.args.size() <= kMaxArguments) {
        // The row and its arguments both come from the server: our own substitution, no printf.
        setText(node("label2"), redGiftChatText(tableText(packet.textId), packet.args));
    } else {
        GameDebugger::sendLog(kTag, 0, "red packet %u: %zu arguments, the message kept", m_id, packet.args.size());
    }
    // Type 1 takes text 299, type 2 takes 300 and other types take 301.
    const int caption = m_type == 1 ? kCaptionFirst : m_type == 2 ? kCaptionSecond : kCaptionOther;
    setText(node("label1"), tableText(caption));
    // Comes after the texts are set, since the layout is measured from their widths.
    layOut(packet.vipLevel);
    queue()->PopFirst();
    // One timer runs at a time: showing a packet ends the polling that follows a grab.
    if (m_afterGrab != nullptr) m_afterGrab->pause();
    if (m_display != nullptr) m_display->start();
}

void HongBaoMediator::layOut(int vipLevel) {
    cocos2d::Node* caption = node("label1");
    cocos2d::Node* name = node("name");
    cocos2d::Node* message = node("label2");
    cocos2d::Node* badge = node("v");
    cocos2d::Node* level = node("Vip");
    // Nodes are placed from left to right, each from the position and width of the one before, so
    // the order of the steps matters. With the caption at 0 and 80 wide, the name 60 and no badge,
    // the name lands at 80 and the message at 140.
    float width = widthOf(caption) + widthOf(name) + widthOf(message);
    if (vipLevel >= 1) {
        placeX(badge, xOf(caption) + widthOf(caption));
        setShown(badge, true);
        // Set before the level's width is read for placing the name. With the caption ending at
        // 80, a badge 30 wide and a level 10 wide, the badge is at 80, the level at 106 and the
        // name at 121.
        setText(level, std::to_string(vipLevel));
        placeX(level, xOf(badge) + widthOf(badge) - 4);
        setShown(level, true);
        placeX(name, xOf(level) + widthOf(level) + 5);
        width += widthOf(badge) + widthOf(level);
    } else {
        setShown(badge, false);
        setShown(level, false);
        placeX(name, xOf(caption) + widthOf(caption));
    }
    placeX(message, xOf(name) + widthOf(name));
    if (m_row == nullptr) return;
    // Text width, two thirds of the strip and a margin of 20. A text of 340 on a strip of 300
    // gives 340 + 200 + 20 = 560. The duration is fixed, so longer messages scroll faster.
    const int travel = static_cast<int>(width) + 2 * (static_cast<int>(widthOf(m_bg)) / 3) + 20;
    m_row->setPosition(m_startX, m_startY);
    // A move left over from the previous packet would otherwise keep pulling the row along with
    // the new one.
    m_row->stopAllActions();
    m_row->runAction(cocos2d::MoveTo::create(kScrollSeconds, cocos2d::Vec2(m_startX - static_cast<float>(travel), m_startY)));
}

void HongBaoMediator::IsCanUpdate() {
    // A packet still within its display time is not replaced. Once the time has run past the
    // limit, the paused counter keeps its value and the next ask is let through.
    if (m_displaySeconds <= kShowSeconds) return;
    m_stamp = serverNow();
    m_displaySeconds = 0;
    UpdateTheInfo();
}

void HongBaoMediator::disableBtn() {
    // Restarted for each grab, so the bar stays up for kAfterGrabSeconds more. The row is not
    // stopped and goes on scrolling without its button.
    m_afterGrabSeconds = 0;
    setShown(node("hongbaoBtn"), false);
    if (m_display != nullptr) m_display->pause();
    if (m_afterGrab != nullptr) m_afterGrab->start();
}

void HongBaoMediator::grab() {
    RedGiftGetRequest request;
    request.set_id(static_cast<uint64_t>(m_id));
    request.set_type(m_type);
    // When the send is refused nothing changes: the button stays and the display timer runs on.
    if (!m_grabOut.send(kGrab, request)) return;
    RedPacketShow::instance().over();
    disableBtn();
}

void HongBaoMediator::tick(float& counter, float dt, float limit) {
    counter += dt;
    const int64_t now = serverNow();
    // A gap above kStaleSeconds in either direction, including a server clock that was set back,
    // throws away the queued packets. Moving the stamp to now keeps this from repeating on each
    // following frame.
    if (now - m_stamp > kStaleSeconds || m_stamp - now > kStaleSeconds) {
        m_stamp = now;
        queue()->clear();
        setVisible(false);
    }
    // The counter is not reset here, so once past the limit a timer that is still running gets
    // through on every frame; the polling after a grab relies on this.
    if (counter < limit) return;
    RedPacketShow::instance().over();
    // Paused first, because UpdateTheInfo starts it again if there is another packet.
    if (m_display != nullptr) m_display->pause();
    if (queue()->getPackets().empty())
        setVisible(false);
    else
        UpdateTheInfo();
}

void HongBaoMediator::onEnterFrame(float dt) { tick(m_displaySeconds, dt, kShowSeconds); }

// With nothing queued it keeps polling, so that a packet arriving after a grab shows on the
// frame it comes (IsCanUpdate refuses while the display counter is low).
void HongBaoMediator::onEnterFrame2(float dt) { tick(m_afterGrabSeconds, dt, kAfterGrabSeconds); }

// ---------------------------------------------------------------- the bar's controller and model

HongBaoController::~HongBaoController() {
    // Done while m_view is still set, as the dispatcher is reached through it.
    if (TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr) d->removeEventListener("onQiangClick", m_grab);
    m_view = nullptr;
}

void HongBaoController::inited() {
    m_view.hold(static_cast<HongBaoMediator*>(m_mediator)->getView());
    if (TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr) d->addEventListener("onQiangClick", m_grab);
}

void HongBaoController::onQiangClick(TEvent*) { static_cast<HongBaoMediator*>(m_mediator)->grab(); }

HongBaoModle::~HongBaoModle() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kGrabAnswer, m_answer);
}

void HongBaoModle::inited() {
    // Keeps a second inited from registering the listener twice, which matches the single removal
    // in the destructor.
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kGrabAnswer, m_answer);
}

void HongBaoModle::onAnswerNotifyGetHongBao(TEvent* event) {
    // The cast is unchecked: data must point to a RedGiftGetAnswer, which holds as long as this
    // handler is registered for kGrabAnswer alone.
    const auto* a = event != nullptr ? static_cast<const RedGiftGetAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // Released before the result is looked at, so that a refused grab does not block the next one.
    if (m_mediator != nullptr) static_cast<HongBaoMediator*>(m_mediator)->grabLock().release();
    // Stays 0 for kGone, which iniByJifen shows as the "qiangguang" view. Result 0 with a score of
    // 50 shows 50, and a result other than 0 and kGone is logged and opens nothing.
    unsigned score = 0;
    if (a->result() == 0) {
        score = a->score();
    } else if (a->result() == kGone) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerNotifyGetHongBao", 347, static_cast<int>(a->result()));
    } else {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerNotifyGetHongBao", 370, static_cast<int>(a->result()));
        return;
    }
    // While a result screen is open, a further answer is dropped and does not change the score on
    // show.
    if (getSceneMediator(GetHongBaoMediator::kTownScreen, GetHongBaoMediator::kBattleScreen, false) != nullptr) return;
    cocos2d::Node* anchor = anchorNode();
    // Checked before the result mediator is requested, so that none is left behind without a node
    // to hang on.
    if (anchor == nullptr) {
        GameDebugger::sendLog(kTag, 0, "red packet result: no anchor node");
        return;
    }
    auto* result = dynamic_cast<GetHongBaoMediator*>(
        getSceneMediator(GetHongBaoMediator::kTownScreen, GetHongBaoMediator::kBattleScreen, true));
    if (result == nullptr) return;
    result->registerTarget(anchor);
    result->iniByJifen(score);
}

// ---------------------------------------------------------------- the result

GetHongBaoMediator::GetHongBaoMediator() : LayoutMediator(kTag, "~GetHongBaoMediator 110", Leave::Purge) {}

void GetHongBaoMediator::inited() { loadLayout(kResultLayout, "GetHongBao"); }

void GetHongBaoMediator::iniByJifen(unsigned score) {
    // Both views are hidden first, so exactly one of them shows whichever way the score goes.
    setShown(node("gongxi"), false);
    setShown(node("qiangguang"), false);
    if (score != 0) {
        setText(node("number"), std::to_string(score));
        setShown(node("gongxi"), true);
    } else {
        setShown(node("qiangguang"), true);
    }
    // The end of this animation reaches onEndAnim, which uses the visible view to decide whether
    // to close.
    if (m_view) m_view->playAnimation("Play Timeline");
}

void GetHongBaoMediator::close() {
    // Both managers are told to release, so the caller need not know which scene opened the
    // screen. This can destroy the controller that called, and being static the method needs no
    // object of its own.
    TowerMediatorManager::getInstance()->releaseMediator(kTownScreen);
    BattleMediatorManager::getInstance()->releaseMediator(kBattleScreen);
}

GetHongBaoController::~GetHongBaoController() {
    // Must come before m_view is dropped, since bind finds the dispatcher through it.
    bind(false);
    m_view = nullptr;
}

void GetHongBaoController::inited() {
    m_view.hold(static_cast<GetHongBaoMediator*>(m_mediator)->getView());
    if (m_view) {
        m_view->setTouchMode(1);
        m_view->setTouchEnabled(true);
    }
    bind(true);
}

void GetHongBaoController::bind(bool on) {
    // Without a view or dispatcher both directions do nothing, so the destructor may call this
    // even if inited did not run.
    TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr;
    if (d == nullptr) return;
    if (on) {
        d->addEventListener("onCloseClick", m_close);
        d->addEventListener(kGUITouchBegan, m_began);
        d->addEventListener(kGUITouchEnded, m_ended);
        d->addEventListener(kGUIAnimationCompleted, m_anim);
        return;
    }
    m_view->setTouchEnabled(false);
    // The removals mirror the additions above; a listener added there needs its counterpart here,
    // or the dispatcher could call into a destroyed controller.
    d->removeEventListener("onCloseClick", m_close);
    d->removeEventListener(kGUITouchBegan, m_began);
    d->removeEventListener(kGUITouchEnded, m_ended);
    d->removeEventListener(kGUIAnimationCompleted, m_anim);
}

void GetHongBaoController::onCloseClick(TEvent*) { GetHongBaoMediator::close(); }  // `this` is gone

void GetHongBaoController::onTouchEnded(TEvent*) { GetHongBaoMediator::close(); }

void GetHongBaoController::onEndAnim(TEvent*) {
    cocos2d::Node* gone = static_cast<GetHongBaoMediator*>(m_mediator)->node("qiangguang");
    // The "qiangguang" view closes by itself when the animation ends, while a won score stays
    // until a touch or the close button.
    if (gone != nullptr && gone->isVisible()) GetHongBaoMediator::close();
}

}  // namespace fightNS
