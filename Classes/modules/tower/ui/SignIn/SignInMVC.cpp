/*
 * Runs the monthly sign-in calendar. Message 336 shows the view and requests the state with 210,
 * and initData turns the answer into day slots, keeping items, counts and VIP levels in per-day
 * arrays. A tap on the day that is due opens the reward window and marks a reward as pending,
 * while other days show an item tip. showReward later reads the picked day from those arrays, so
 * they must be filled before it runs. Touch handling depends on m_frames being in day order.
 */
#include "modules/tower/ui/SignIn/SignInMVC.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/SignIn/DailyRewardScreens.h"
#include "modules/tower/ui/SignIn/SignInRewardMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "SignIn";
constexpr const char* kLayout = "ui/SignIn/SignInInterface.ccbi";
constexpr int kShowMessage = 336;
constexpr int kListRequest = 210, kListAnswer = 211, kSignInRequest = 212, kSignInAnswer = 213;
constexpr int kRefusedText = 81;
constexpr unsigned kRewardPopup = 75;
constexpr int kHelpTopic = 6;
constexpr int kPickSound = 14, kCloseSound = 7;
constexpr int kDiamondItem = 87300, kGoldItem = 83300;
constexpr int kFirstBackedDay = 29;
// The close button's values are halves and are doubled where they are used, while the day square
// is a full side. A touch thus counts within 69 units of a day's position, and within 130 sideways
// and 35 up or down of the close button's.
constexpr float kDaySquare = 138, kCloseHalfWidth = 130, kCloseHalfHeight = 35;
constexpr float kSlotSize = 150;
// The order matters on days already signed: the cover at 102 dims the icon and the count, the mark
// lies on the cover, and the VIP badge at 105 stays on top of everything.
constexpr int kIconZ = 100, kCountZ = 101, kCoverZ = 102, kMarkZ = 103, kVipZ = 105;
constexpr unsigned kTipsRanges = kTipsItems | kTipsEquipment | kTipsHenchmanEquipment | kTipsPetItems;
const cocos2d::Vec2 kGridOffset(0, -275);

void showAt(cocos2d::Node* node, int z) {
    if (node == nullptr) return;
    node->setLocalZOrder(z);
    node->setVisible(true);
}

void dress(cocos2d::ui::Scale9Sprite* frame, const char* name, bool todayInsets) {
    if (frame == nullptr) return;
    if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(name)) frame->setSpriteFrame(f);
    else GameDebugger::sendLog(kTag, 0, "no sprite frame %s", name);
    // Only the yellow frame gets its own insets; they follow the frame swap, which can reset them.
    // The size is set in both cases so that a slot stays 150 by 150 whichever image it has.
    if (todayInsets) {
        frame->setInsetLeft(16);
        frame->setInsetTop(15);
        frame->setInsetRight(16);
        frame->setInsetBottom(15);
    }
    frame->setContentSize(cocos2d::Size(kSlotSize, kSlotSize));
}

// Lets the parallel day lists differ in length. With 31 items but 30 counts, index 30 reads as 0
// instead of reaching past the end of the list.
int entryOr0(const google::protobuf::RepeatedField<uint32_t>& list, int k) {
    return k < list.size() ? static_cast<int>(list.Get(k)) : 0;
}

}  // namespace

// ---- the mediator ----

SignInMediator::SignInMediator() : LayoutMediator(Leave::Purge) {}

SignInMediator::~SignInMediator() {
    if (m_grid != nullptr) m_grid->removeFromParent();
    m_grid = nullptr;
}

void SignInMediator::initContorler() { m_controller = new SignInController(); }

// May run again for a new view, so the old one is purged and m_grid, which points into it, is
// dropped before the layout loads. The signed count reads 0 until the first answer arrives.
void SignInMediator::inited() {
    if (m_view) m_view->purge();
    m_grid = nullptr;
    loadLayout(kLayout, "SignInUI");
    m_grid = slotsInScroll(dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll")), kLayout);
    setText(node("times"), "0");
}

void SignInMediator::setVisible(bool shown) { showDailyView(m_view, shown); }

cocos2d::Node* SignInMediator::dayNode(const char* format, int day) const {
    char name[32];
    std::snprintf(name, sizeof(name), format, day);
    return node(name);
}

SignInController* SignInMediator::controller() const { return dynamic_cast<SignInController*>(m_controller); }

// ---- the controller ----

SignInController::~SignInController() {
    // The handler is a member, so it must leave the message list before this controller is
    // destroyed.
    if (m_listening) TMessage::getInstance()->removeMsg(kShowMessage, m_show);
    m_frames.clear();
}

void SignInController::initModle() { m_modle = new SignInModel(); }

SignInMediator* SignInController::screen() const { return dynamic_cast<SignInMediator*>(getMediator()); }

void SignInController::inited() {
    m_events.bindTouches(screen()->getView(), this, &SignInController::onTouchDown,
                         &SignInController::onTouchEnd,
                         {{"onQuesClick", &SignInController::onHelpClick}});
    // The flag keeps a second inited from registering the handler twice, while the two state flags
    // below are reset on each run.
    if (!m_listening) TMessage::getInstance()->listenMsg(kShowMessage, m_show);
    m_listening = true;
    m_canSign = false;
    m_rewardPending = false;
}

void SignInController::onShow(TEvent*) {
    SignInMediator* s = screen();
    s->setVisible(true);
    if (auto* model = dynamic_cast<SignInModel*>(m_modle)) model->onSignInListCall();
    if (GUILayer* grid = s->getGrid()) grid->playAnimation("SignIn Timeline");
}

// Hides the slots and zeroes the stored rewards ahead of a refill. m_frames is emptied here too,
// because initData appends to it and its indexes stand for days.
void SignInController::resetAllData() {
    m_frames.clear();
    SignInMediator* s = screen();
    // Every slot the layout has, so a shorter month hides what a longer one showed.
    for (int d = 1; d <= SignInMediator::kDays; ++d) {
        for (const char* format : {"frame%02d", "di_frame%02d", "icon_f%02d", "icon%02d", "black%02d", "check%02d",
                                   "check%02d_1", "vip%02d", "label%02d", "mul%02d", "num%02d"})
            setShown(s->dayNode(format, d), false);
        m_items[d - 1] = m_counts[d - 1] = m_vips[d - 1] = 0;
    }
}

// Rebuilds the calendar from an answer; null changes nothing. With 9 days signed and signing open,
// days 1 to 9 get the cover and check marks, day 10 gets the yellow frame and later days stay
// white. With signing closed, day 10 is white as well.
void SignInController::initData(void* data) {
    const auto* answer = static_cast<const GetDailyRewardAnswer*>(data);
    if (answer == nullptr) return;
    resetAllData();
    // The answer is copied into the member, so what is read from here on does not depend on how
    // long the caller keeps its message.
    m_answer = *answer;
    m_signed = static_cast<int>(m_answer.sign());
    m_canSign = m_answer.signreceive() != 0;
    SignInMediator* s = screen();

    const std::time_t now = static_cast<std::time_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    std::tm local{};
    localtime_r(&now, &local);
    // The month comes from the server's clock, converted with the device's time zone. tm_mon
    // counts from 0, so March is stored as 2 and shown as 3.
    setText(s->node("label1"), std::to_string(local.tm_mon + 1));
    setText(s->node("times"), std::to_string(m_signed));

    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(s->node("scroll"));
    if (scroll != nullptr) scroll->setContentOffset(kGridOffset, false);

    int days = m_answer.itemid_size();
    if (days > SignInMediator::kDays) {
        GameDebugger::sendLog(kTag, 0, "%d days of rewards; the calendar shows %d", days, SignInMediator::kDays);
        // Days beyond the layout's slots are dropped, which also keeps the day within the arrays
        // that getSpriteFrame writes.
        days = SignInMediator::kDays;
    }
    if (m_answer.itemnum_size() < days || m_answer.viplist_size() < days)
        GameDebugger::sendLog(kTag, 0, "day lists of %d, %d and %d entries: the missing ones read 0", days,
                              m_answer.itemnum_size(), m_answer.viplist_size());
    for (int k = 0; k < days; ++k) {
        const int d = k + 1;
        auto* frame = dynamic_cast<cocos2d::ui::Scale9Sprite*>(s->dayNode("frame%02d", d));
        const int item = static_cast<int>(m_answer.itemid(k));
        if (frame != nullptr) {
            frame->setVisible(true);
            frame->setTag(item);
            // dayUnder turns a position in this list into a day, so frames go in strictly in day
            // order: index 0 is day 1. The tag set above is what selectItem later uses to find the
            // item for the tip.
            m_frames.push_back(frame);
        }
        if (d >= kFirstBackedDay) setShown(s->dayNode("di_frame%02d", d), true);
        getSpriteFrame(d, item, entryOr0(m_answer.itemnum(), k), entryOr0(m_answer.viplist(), k));
        if (d > m_signed) {
            setShown(s->dayNode("black%02d", d), false);
            setShown(s->dayNode("check%02d", d), false);
            setShown(s->dayNode("check%02d_1", d), false);
            const bool today = m_canSign && d == m_signed + 1;
            dress(frame, today ? "YellowFrame10.png" : "WhiteFrame2.png", today);
        } else {
            showAt(s->dayNode("black%02d", d), kCoverZ);
            showAt(s->dayNode("check%02d", d), kCoverZ);
            showAt(s->dayNode("check%02d_1", d), kMarkZ);
            dress(frame, "WhiteFrame2.png", false);
        }
    }
    setShown(scroll, true);
}

// Stores one day's reward and draws it. The range check comes first because day - 1 indexes the
// three arrays, which selectItem and showReward read later through dayItem, dayCount and dayVip.
void SignInController::getSpriteFrame(int day, int item, int count, int vipLevel) {
    if (!inMonth(day)) return;
    m_items[day - 1] = item;
    m_counts[day - 1] = count;
    m_vips[day - 1] = vipLevel;
    SignInMediator* s = screen();
    auto* iconFrame = dynamic_cast<cocos2d::Sprite*>(s->dayNode("icon_f%02d", day));
    if (iconFrame != nullptr) {
        iconFrame->removeAllChildren();
        iconFrame->setVisible(true);
    }
    auto* icon = dynamic_cast<cocos2d::Sprite*>(s->dayNode("icon%02d", day));
    if (icon != nullptr) {
        icon->setLocalZOrder(kIconZ);
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(item)));
        icon->setVisible(true);
        icon->setScale(1.0f);
    }
    if (auto* num = dynamic_cast<cocos2d::Label*>(s->dayNode("num%02d", day))) {
        num->setVisible(true);
        // A single item carries no number: a count of 1 or 0 gives empty text, and 5 gives "x5".
        num->setString(count >= 2 ? countText("x%d", count) : "");
        num->setLocalZOrder(kCountZ);
        num->enableOutline(cocos2d::Color4B::BLACK, 1);
    }
    IconManager::getInstance()->setItemFrame(static_cast<unsigned>(item), iconFrame, icon, -1);
    const bool vip = vipLevel >= 1;
    for (const char* format : {"vip%02d", "label%02d", "mul%02d"}) {
        cocos2d::Node* n = s->dayNode(format, day);
        if (vip) showAt(n, kVipZ);
        else setShown(n, false);
    }
    // The label is written just for VIP days; on the others it was hidden in the loop above, so
    // its old text does not matter.
    if (vip) setText(s->dayNode("label%02d", day), countText("%d", vipLevel));
}

bool SignInController::touchButton(cocos2d::Touch* touch, cocos2d::Node* node, float width, float height) {
    return touchNear(touch, node, width, height);
}

// Returns the day whose square holds the touch, or 0 for none. Days start at 1, which leaves 0
// free as the empty result, and the first match wins.
int SignInController::dayUnder(cocos2d::Touch* touch) {
    for (size_t k = 0; k < m_frames.size(); ++k)
        if (touchButton(touch, m_frames[k], kDaySquare, kDaySquare)) return static_cast<int>(k) + 1;
    return 0;
}

// Records what was pressed and enlarges it for the checkTouchEnd that follows. Days are tested
// before the close button.
void SignInController::checkTouchDown(cocos2d::Touch* touch) {
    m_touching = false;
    cocos2d::Node* closeButton = screen()->node("close");
    if (const int day = dayUnder(touch)) {
        m_frames[static_cast<size_t>(day - 1)]->setScale(1.1f);
        m_pressed = day;
    } else if (touchButton(touch, closeButton, 2 * kCloseHalfWidth, 2 * kCloseHalfHeight)) {
        closeButton->setScale(1.1f);
        m_pressed = kCloseSlot;
    } else {
        m_pressed = kNone;
    }
    m_touching = true;
}

void SignInController::checkTouchEnd(cocos2d::Touch* touch) {
    if (!m_touching) return;
    m_touching = false;
    cocos2d::Node* closeButton = screen()->node("close");
    if (closeButton != nullptr) closeButton->setScale(1.0f);
    for (cocos2d::ui::Scale9Sprite* frame : m_frames) frame->setScale(1.0f);
    const int day = dayUnder(touch);
    // Press and release must be on the same day. The zero test comes first, so a release outside
    // the grid cannot select anything or index the list at -1.
    if (day != 0 && day == m_pressed) selectItem(day, m_frames[static_cast<size_t>(day - 1)]);
    if (m_pressed == kCloseSlot && touchButton(touch, closeButton, 2 * kCloseHalfWidth, 2 * kCloseHalfHeight)) {
        close();
        // Returning here leaves m_touching false, so further touch ends are ignored until the next
        // touch down.
        return;
    }
    m_touching = true;
}

void SignInController::onTouchDown(TEvent* event) {
    checkTouchDown(touchOfEvent(event));
}

void SignInController::onTouchEnd(TEvent* event) {
    checkTouchEnd(touchOfEvent(event));
}

// Decides what a tapped day does. With 9 days signed and signing open, day 10 opens the reward
// window; another day, or day 10 once signing is closed, shows the tip for the item in the frame's
// tag.
void SignInController::selectItem(int day, cocos2d::ui::Scale9Sprite* frame) {
    GameMusicTool::playEventByEnum(kPickSound);
    if (m_canSign && day == m_signed + 1) {
        auto* window = dynamic_cast<SignInRewardMediator*>(town()->getMediator(SignInRewardMediator::kScreen, true));
        if (window == nullptr) return;
        window->registerTarget(getTarget());
        // Stored only once the window exists, so a failed lookup leaves no reward pending.
        // showReward needs m_pickedDay later, when the tap itself is long over.
        m_pickedDay = day;
        m_rewardPending = true;
        window->setSignReward(dayItem(day), dayCount(day), dayVip(day));
        return;
    }
    showRewardTips(frame != nullptr ? frame->getTag() : 0, frame);
}

// Item 0 means a slot without a reward and gets no tip. The tip's layer is raised two above the
// frame, and the point lies half the frame's size to the right of and below its position: a 150
// square at (300, 400) gives (375, 325).
void SignInController::showRewardTips(int item, cocos2d::ui::Scale9Sprite* frame) {
    if (item == 0 || frame == nullptr) return;
    cocos2d::Node* tipsParent = screen()->node("tipsNode");
    if (tipsParent == nullptr) return;
    tipsParent->setLocalZOrder(frame->getLocalZOrder() + 2);
    const cocos2d::Size& size = frame->getContentSize();
    const cocos2d::Vec2 point = worldPositionOf(frame) + cocos2d::Vec2(size.width / 2, -size.height / 2);
    showItemTips(item, point, tipsParent, kTipsRanges);
}

void SignInController::showReward() {
    const int item = dayItem(m_pickedDay), count = dayCount(m_pickedDay), vip = dayVip(m_pickedDay);
    const int own = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getMyselfVipLevel());
    // A VIP day pays double to players at or above its level: level 3 needed and 5 held gives two
    // copies, while 2 held gives one. A day with level 0 has no such bonus and gives one copy to
    // everybody.
    const int copies = vip != 0 && own >= vip ? 2 : 1;
    std::vector<int> gold, diamonds, ids, counts, flags;
    for (int copy = 0; copy < copies && item > 0; ++copy) {
        if (item == kDiamondItem) {
            diamonds.push_back(count);
        } else if (item == kGoldItem) {
            gold.push_back(count);
        } else {
            ids.push_back(item);
            counts.push_back(count);
        }
        // One flag is stored per copy, 0 for the normal reward and 1 for the VIP bonus, so the
        // popup can tell the two apart.
        flags.push_back(copy);
    }
    auto* popup = dynamic_cast<CommonRewardTipMediator*>(town()->getMediator(kRewardPopup, true));
    if (popup != nullptr) {
        if (popup->getTarget() == nullptr) popup->registerTarget(getTarget());
        popup->loadId2(gold, diamonds, ids, counts, &flags);
    }
    // Cleared even when the popup could not be opened, so a later state answer does not find the
    // same reward still pending.
    m_rewardPending = false;
}

void SignInController::showWarningDialog(int text) {
    if (text == kRefusedText) showRefusalDialog(getTarget(), &m_dialogClose);
}

void SignInController::onCancelClick(TEvent*) { hideRefusalDialog(); }

void SignInController::onHelpClick(TEvent*) {
    CommonHelpMediator::openHelp(kHelpTopic, static_cast<cocos2d::Node*>(getTarget()));
}

void SignInController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    // Closing drops the pending reward, so an answer that comes in afterwards does not find one
    // waiting on the hidden calendar.
    m_rewardPending = false;
    screen()->setVisible(false);
}

// ---- the model ----

SignInModel::~SignInModel() {
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kListAnswer, m_list);
    ServerTool::getInstance()->removeMsg(kSignInAnswer, m_signIn);
}

// Repeated calls register nothing new, and the destructor removes these two handlers under the
// same flag. Both handlers are members, so they must not stay registered longer than the model
// lives.
void SignInModel::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kListAnswer, m_list);
    ServerTool::getInstance()->listenMsg(kSignInAnswer, m_signIn);
}

SignInController* SignInModel::getController() const { return dynamic_cast<SignInController*>(m_controller); }

void SignInModel::onSignInListCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kListRequest, request);
}

// rewardPending lets the helper ask whether a picked day was still waiting for its reward when the
// state came in.
void SignInModel::onSignInListBack(TEvent* event) {
    takeStateAnswer(event, getController(), &SignInController::rewardPending);
}

// Sends through m_signOut and returns what the lock reports, so the caller can tell whether the
// request went out.
bool SignInModel::onSignInCall() {
    CommonRequest request;
    return m_signOut.send(kSignInRequest, request);
}

void SignInModel::onSignInBack(TEvent* event) {
    // Released before the answer is examined, so a refusal frees the lock just as a success does
    // and the player can try again.
    m_signOut.release();
    takeClaimAnswer(event, getController(), &SignInController::endPendingReward);
}

}  // namespace fightNS
