/*
 * Shows a running competition, the player beside the challenger, and gives way to the reward
 * window when the time is up. The model takes the server's notice and player details, drops failed
 * answers and those about other players, and hands the rest to the controller. The controller
 * stores the notice in the player's m_fightInfo, fills the view, then decides between counting
 * down and showing the result. The local show message reruns both steps on the stored notice.
 * Releasing the mediator deletes the controller too, so a release must be the last use of its
 * members.
 */
#include "modules/tower/ui/competitionFightCap/CompetitionDetailMVC.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CompetitionRules.h"
#include "FightInfoNotify.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "GetUserDetailRequest.pb.h"
#include "PlayerInfoAttrs.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CountdownText.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/competitionFightCap/CompetitionRewardMVC.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

// These ids travel through ServerTool to and from the server, while 363 and 364 below are local
// messages sent through TMessage.
constexpr int kDetailRequest = 257, kDetailAnswer = 258, kNotice = 355, kFriendRequest = 276;
constexpr int kShowMessage = 363, kRewardMode = 364, kFriendSentText = 203;
constexpr unsigned kRunning = 1;
constexpr const char* kTag = "competition";

// The buffer bounds the text: a name too long for the 96 bytes is cut and the result still ends
// properly. Level 12 and the name Ann give "Lv.12 Ann".
std::string levelAndName(int64_t level, const std::string& name) {
    char text[96];
    std::snprintf(text, sizeof text, "Lv.%d %s", static_cast<int>(level), name.c_str());
    return text;
}

// The place the player reached: first only with the greater capacity.
int placeReached() {
    // The challenger's capacity goes in first and the player's own second; swapping them would
    // swap the places. The player's capacity is read at the moment of the call, so a change during
    // the countdown still counts.
    return competitionEarnsFirstReward(me()->m_fightInfo.fc(), me()->getFightingCapacity()) ? 1 : 2;
}

// The reward window on the city's target, made when absent; its mode follows with 364.
CompetitionRewardMediator* rewardWindow(bool create) {
    // With create false this is a mere lookup, and null then tells the caller that no reward
    // window is open.
    auto* reward = dynamic_cast<CompetitionRewardMediator*>(town()->getMediator(CompetitionRewardMediator::kScreen, create));
    if (reward != nullptr) targetIfNone(reward, cityTarget());
    return reward;
}

// The message carries the address of this function's own parameter, so a listener has to copy the
// number while it handles the message, as the reward controller does in onShow.
void postRewardMode(int mode) { TMessage::getInstance()->sendMsg(kRewardMode, &mode); }

}  // namespace

// ---------------------------------------------------------------- mediator

void CompetitionDetailMediator::initContorler() { m_controller = new CompetitionDetailController(); }

void CompetitionDetailMediator::inited() {
    loadView("ui/CompetitionFighting/Competition2.ccbi", "CompetitionDetailUI");
    // The tags are the places themselves: onTouchUp passes a chest's tag on to showReward, so box2
    // previews place 2.
    if (cocos2d::Node* box = node("box1")) box->setTag(1);
    if (cocos2d::Node* box = node("box2")) box->setTag(2);
}

// Any side other than 1 means the challenger. Null comes back when the holder is missing or has no
// such label, and writeCapacities skips that side.
cocos2d::Label* CompetitionDetailMediator::capacityLabel(int side) const {
    cocos2d::Node* holder = node(side == 1 ? "fight1" : "fight2");
    return holder != nullptr ? dynamic_cast<cocos2d::Label*>(holder->getChildByName("fightCap")) : nullptr;
}

cocos2d::Label* CompetitionDetailMediator::timeLabel() const {
    // The label and the node holding it share the name.
    cocos2d::Node* holder = node("time");
    // The lookup by name may yield the label itself or the node around it, so both cases are tried
    // before giving up with null.
    if (auto* label = dynamic_cast<cocos2d::Label*>(holder)) return label;
    return holder != nullptr ? dynamic_cast<cocos2d::Label*>(holder->getChildByName("time")) : nullptr;
}

void CompetitionDetailMediator::setVisible(bool visible) {
    if (m_view && visible) m_view->setVisible(true);
    setPopupShown(m_view, visible);
    if (!visible) return;
    auto* controller = static_cast<CompetitionDetailController*>(m_controller);
    // Opened by the notice's answer, it shows the player's side before any refresh.
    if (controller != nullptr) controller->writeOwnSide();
    // Asks for the challenger named in the stored notice. With id 0 the request still goes out,
    // but the model then ignores whatever answer comes back.
    if (controller != nullptr)
        if (auto* model = static_cast<CompetitionDetailModel*>(controller->getModle()))
            model->onPlayerInfoCall(me()->m_fightInfo.playerid());
}

// ---------------------------------------------------------------- controller

CompetitionDetailController::~CompetitionDetailController() {
    // m_show points back at this controller, so it must leave the message list before the object
    // goes. The flag skips this when inited never ran.
    if (m_listening) TMessage::getInstance()->removeMsg(kShowMessage, m_show);
    // The call's callback captures this controller, so the call may not outlive it.
    if (m_call) EnterFrameManager::releaseCall(m_call);
}

void CompetitionDetailController::initModle() { m_modle = new CompetitionDetailModel(); }

CompetitionDetailMediator* CompetitionDetailController::screen() const {
    return static_cast<CompetitionDetailMediator*>(m_mediator);
}

void CompetitionDetailController::inited() {
    GUILayer* view = screen()->getView();
    m_events.bindModal(view, this, &CompetitionDetailController::onTouchDown, &CompetitionDetailController::onTouchUp,
                       {{"onApplyClick", &CompetitionDetailController::onFriendClick}});
    TMessage::getInstance()->listenMsg(kShowMessage, m_show);
    m_listening = true;
    // Created here but not started: decide starts it once a running notice with time left has been
    // filled in.
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { dispearUI(dt); };
}

// A paused or missing call means no countdown. fill relies on this to know whether m_endTime is in
// use.
bool CompetitionDetailController::isCounting() const { return m_call != nullptr && !m_call->m_isPause; }

void CompetitionDetailController::onShow(TEvent*) {
    // Works on a copy, so filling and deciding see the same notice even if the stored one is
    // replaced in between.
    const FightInfoNotify notice = me()->m_fightInfo;
    fill(notice);
    decide(notice);
}

void CompetitionDetailController::initData(const FightInfoNotify& notice) {
    // Stored before filling, because writeOwnSide and placeReached read the challenger's capacity
    // from m_fightInfo and not from the argument.
    me()->m_fightInfo = notice;
    fill(notice);
    GameDebugger::sendLog(kTag, 0, "Competition Fight Cap start time = %lu", static_cast<unsigned long>(m_now));
    if (notice.status() == kRunning) {
        GameDebugger::sendLog(kTag, 0, "Competition Fight Cap ts time = %lu", static_cast<unsigned long>(notice.fight_ts()));
        // fill has just set m_now, so this logs the seconds since the start: a start at 1000 and a
        // clock at 1090 give 90.
        GameDebugger::sendLog(kTag, 0, "counting  = %lu", static_cast<unsigned long>(m_now - notice.fight_ts()));
    }
    // Comes last because it may delete this controller.
    decide(notice);
}

// The player's own figure is read live on each call; the challenger's is whatever the caller
// passes in.
void CompetitionDetailController::writeCapacities(uint32_t opponentFc) {
    if (cocos2d::Label* own = screen()->capacityLabel(1)) own->setString(std::to_string(me()->getFightingCapacity()));
    if (cocos2d::Label* other = screen()->capacityLabel(2)) other->setString(std::to_string(opponentFc));
}

void CompetitionDetailController::writeOwnSide() {
    CompetitionDetailMediator* s = screen();
    if (auto* head = dynamic_cast<cocos2d::Sprite*>(s->node("head1")))
        head->setSpriteFrame(IconManager::getInstance()->getHeadIconSpriteFrameByJob(static_cast<int>(me()->getJob())));
    setText(s->node("name1"), levelAndName(me()->getLevel(), me()->getName()));
    // The challenger's capacity is known from the notice already, so both figures can be shown
    // before the detail answer arrives.
    writeCapacities(me()->m_fightInfo.fc());
}

void CompetitionDetailController::fill(const FightInfoNotify& notice) {
    CompetitionDetailMediator* s = screen();
    // The server's clock is used because fight_ts is compared with it; the device's clock could be
    // off.
    m_now = ServerTimeManager::getInstance()->getNowTimeSec();
    if (auto* model = static_cast<CompetitionDetailModel*>(getModle())) model->onPlayerInfoCall(notice.playerid());
    // A notice that only announces leaves a running count on the time it counts to.
    if (notice.status() == kRunning || !isCounting()) m_endTime = uint64_t(notice.fight_ts()) + kCompetitionSeconds;
    // Emptied first, since fill runs again for each notice and would otherwise list the chests
    // twice. The positions in this list are what m_index refers to.
    m_targets.clear();
    writeOwnSide();
    writeCapacities(notice.fc());
    for (const char* name : {"box1", "box2"})
        if (auto* box = dynamic_cast<cocos2d::Sprite*>(s->node(name))) m_targets.push_back(box);
}

// Relies on m_now and m_endTime from a preceding fill. A notice that is not running changes
// neither the countdown nor the window's visibility.
bool CompetitionDetailController::decide(const FightInfoNotify& notice) {
    if (notice.status() != kRunning) return true;
    // With an end at 1600, a clock at 1599 still opens the countdown, while 1600 goes straight to
    // the result.
    if (m_now < m_endTime) {
        m_call->start();
        screen()->setVisible(true);
        return true;
    }
    m_call->pause();
    // No place is set here: on mode 1 the reward controller works it out itself.
    if (rewardWindow(true) != nullptr) postRewardMode(1);
    town()->releaseMediator(CompetitionDetailMediator::kScreen);  // deletes this controller
    return false;
}

// Used with the seconds left, so 125 appears as 02:05. Nothing happens when the view has no time
// label.
void CompetitionDetailController::convertTime(int seconds) {
    if (cocos2d::Label* time = screen()->timeLabel()) time->setString(minutesAndSeconds(seconds));
}

void CompetitionDetailController::dispearUI(float) {
    // The time left is worked out afresh from the server clock and the frame's dt is ignored, so
    // slow or skipped frames cause no drift.
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // Comparing before subtracting keeps the unsigned difference from wrapping below zero. An end
    // at 1600 and a clock at 1595 show 5 seconds; at 1600 the label still shows zero, and the next
    // second ends the count.
    if (m_endTime >= now) {
        convertTime(static_cast<int>(m_endTime - now));
        return;
    }
    // Paused first, because the branch for an open reward window keeps this screen alive and would
    // otherwise run again on the next frame.
    m_call->pause();
    const int place = placeReached();
    // Here the player already has the reward window open, perhaps on a preview, so it is turned
    // into the result and the detail stays behind it.
    if (CompetitionRewardMediator* open = rewardWindow(false)) {
        open->setRewardNum(place);
        postRewardMode(1);
        return;
    }
    if (CompetitionRewardMediator* reward = rewardWindow(true)) {
        reward->setRewardNum(place);
        postRewardMode(1);
    }
    town()->releaseMediator(CompetitionDetailMediator::kScreen);  // deletes this controller
}

// Fills the challenger's head and name. The capacity still comes from the stored notice, not from
// this answer.
void CompetitionDetailController::initPlayData(const GetUserDetailAnswer& answer) {
    CompetitionDetailMediator* s = screen();
    m_now = ServerTimeManager::getInstance()->getNowTimeSec();
    const int job = static_cast<int>(getAttrValueFromPlayerInfo(&answer.info(), ATTR_JOB));
    if (auto* head = dynamic_cast<cocos2d::Sprite*>(s->node("head2"))) {
        head->setSpriteFrame(IconManager::getInstance()->getSpriteFrameByJob(job));
        head->setVisible(true);
    }
    setText(s->node("name2"), levelAndName(getAttrValueFromPlayerInfo(&answer.info(), ATTR_LEVEL), answer.info().name()));
    writeCapacities(me()->m_fightInfo.fc());
}

void CompetitionDetailController::onFriendClick(TEvent*) {
    // The id is read from m_competitionPlayer, a separate record from the m_fightInfo used
    // elsewhere in this controller.
    const uint64_t challenger = me()->m_competitionPlayer.playerid();
    // Without a challenger record there is nobody to ask.
    if (challenger == 0) return;
    if (auto* model = static_cast<CompetitionDetailModel*>(getModle())) model->onAddFriendCall(challenger);
    // Shown as soon as the request is handed over, without waiting for the server's answer.
    CommonTipsManage::getInstance()->playAnimTipsText(kFriendSentText);
}

void CompetitionDetailController::showReward(int place) {
    CompetitionRewardMediator* reward = rewardWindow(true);
    if (reward == nullptr) return;
    // The place is set before mode 0 is posted, since that mode leaves the chosen place alone,
    // whereas mode 1 would replace it with the place reached.
    reward->setRewardNum(place);
    postRewardMode(0);
}

void CompetitionDetailController::close() { town()->releaseMediator(CompetitionDetailMediator::kScreen); }

void CompetitionDetailController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_pressed = false;
    // The close area is tested before the chests, so it wins where they overlap. Its index lies
    // far outside the list of chests and cannot be mistaken for one.
    if (cocos2d::Node* closeArea = screen()->node("close"); competitionTouchHits(closeArea, touch)) {
        closeArea->setScale(1.1f);
        m_index = kCloseIndex;
        m_pressed = true;
        return;
    }
    for (size_t i = 0; i < m_targets.size(); ++i) {
        if (!competitionTouchHits(m_targets[i], touch)) continue;
        m_targets[i]->setScale(1.1f);
        m_index = static_cast<int>(i);
        m_pressed = true;
        return;
    }
}

void CompetitionDetailController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // The chests shrink back before the press is checked, so none stays enlarged when the touch
    // began elsewhere.
    for (cocos2d::Sprite* target : m_targets) target->setScale(1.0f);
    if (!m_pressed) return;
    cocos2d::Node* closeArea = screen()->node("close");
    if (closeArea != nullptr) closeArea->setScale(1.0f);
    // A press counts only when it ends on the area where it began; sliding off the close area
    // cancels it.
    if (m_index == kCloseIndex && competitionTouchHits(closeArea, touch)) {
        m_pressed = false;
        close();  // deletes this controller
        return;
    }
    for (size_t i = 0; i < m_targets.size(); ++i) {
        // Only the chest that was pressed is tested. Pressing box1 and lifting over box2 opens
        // nothing.
        if (static_cast<int>(i) != m_index || !competitionTouchHits(m_targets[i], touch)) continue;
        // The place is taken from the tag and not from the index, so it holds even if one chest is
        // missing from the list.
        showReward(m_targets[i]->getTag());
        return;
    }
}

// ---------------------------------------------------------------- model

CompetitionDetailModel::~CompetitionDetailModel() {
    if (!m_listening) return;
    // Both handles point back at this model, so they are taken off before it is destroyed.
    ServerTool::getInstance()->removeMsg(kNotice, m_notice);
    ServerTool::getInstance()->removeMsg(kDetailAnswer, m_info);
}

void CompetitionDetailModel::inited() {
    ServerTool::getInstance()->listenMsg(kNotice, m_notice);
    ServerTool::getInstance()->listenMsg(kDetailAnswer, m_info);
    m_listening = true;
}

void CompetitionDetailModel::onPlayerDetailData(TEvent* event) {
    // The data arrives untyped; the cast rests on the notice id being bound to this handler.
    const auto* notice = event != nullptr ? static_cast<const FightInfoNotify*>(event->data) : nullptr;
    if (notice == nullptr) return;
    // A failed notice is logged and dropped before it can overwrite the stored one.
    if (notice->result() != 0) {
        UtilTool::logOutError(static_cast<int>(notice->result()));
        return;
    }
    if (auto* controller = static_cast<CompetitionDetailController*>(getControler())) controller->initData(*notice);
}

void CompetitionDetailModel::onPlayerInfoBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const GetUserDetailAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Other screens ask for player details on the same id: only the challenger's answer is ours.
    if (m_asked == 0 || answer->info().playerid() != m_asked) return;
    if (auto* controller = static_cast<CompetitionDetailController*>(getControler())) controller->initPlayData(*answer);
}

void CompetitionDetailModel::onPlayerInfoCall(unsigned long long id) {
    // Remembered before sending, so the answer can be matched. A later call overwrites the id, and
    // an answer about an earlier, different player is then ignored.
    m_asked = id;
    GetUserDetailRequest request;
    request.set_playerid(id);
    ServerTool::getInstance()->send(kDetailRequest, request);
}

void CompetitionDetailModel::onAddFriendCall(unsigned long long id) {
    FriendOperatorRequest request;
    // The request holds a list of ids; this adds the single one asked for.
    request.add_playerid(id);
    ServerTool::getInstance()->send(kFriendRequest, request);
}

}  // namespace fightNS
