/*
 * Handles the input of the chat screen: sending a line, switching tabs and acting on the sender of
 * a tapped line. onSend checks and filters the text, sends it to the server and, except for team
 * lines, shows it at once by dispatching it locally as a received line. Team lines wait in
 * m_teamLinesOut until onChatAnswer takes them out in sending order. The popup actions read the
 * chosen line from the mediator, which also holds the channel, the private partner and the last
 * send time.
 */
#include "modules/tower/ui/chat/CharUIController.h"

#include <cstdint>

#include "ChatNotify.pb.h"
#include "ChatRequest.pb.h"
#include "ChatRules.h"
#include "FriendOperatorRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/ChatDataBase.h"
#include "game/DirtyWordsManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/KitScene.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TownAccess.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/chat/CharUIModle.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

// 24 and 25 come in through ServerTool, 925 and 355 travel through TMessage, 276 goes out to the
// server, and kTouchEnded is an event of the view's own dispatcher.
constexpr int kChatAnswer = 24, kChatNotice = 25, kNoticeAdded = 925, kTouchEnded = 1000003;
constexpr int kShowPlayer = 355, kFriendRequest = 276;
constexpr int kNoGuildText = 349, kTooSoonText = 449, kRepeatText = 501, kSelfTalkText = 293;
constexpr int kSelfFriendText = 249, kAlreadyFriendText = 402, kFriendSentText = 203;
constexpr int kCloseSound = 6;
constexpr int kViewZ = 25;

void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

// Strips spaces only, not tabs: "  hi" becomes "hi", and a text of nothing but spaces becomes
// empty.
std::string withoutLeadingBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Own lines go through the server's dispatch so the store and every chat view take them as
// received lines.
void echo(uint32_t type, const std::string& shownName, const std::string& text, uint32_t vip) {
    ChatNotify line = makeOwnChatLine(type, me()->getId(), shownName, text, vip);
    ServerTool::getInstance()->sendMsg(kChatNotice, &line);
}

}  // namespace

CharUIController::~CharUIController() {
    // Set at the end of inited(), so a controller that was never initialised has nothing to
    // remove.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kChatAnswer, m_answer);
    ServerTool::getInstance()->removeMsg(kChatNotice, m_notify);
    TMessage::getInstance()->removeMsg(kNoticeAdded, m_notice);
}

void CharUIController::initModle() { m_modle = new CharUIModle(); }

CharUIMediator* CharUIController::screen() const { return static_cast<CharUIMediator*>(m_mediator); }

void CharUIController::inited() {
    if (GUILayer* view = screen()->getView()) {
        TEventDispathcher* d = view->getDispatcher();
        d->addEventListener("onSend", m_send);
        d->addEventListener("onWorldCheck", m_world);
        d->addEventListener("onGuildCheck", m_guild);
        d->addEventListener("onTeamCheck", m_team);
        d->addEventListener("onPrivateCheck", m_private);
        d->addEventListener("onClose", m_close);
        d->addEventListener("onPrivate", m_talk);
        d->addEventListener("onFindInfo", m_find);
        d->addEventListener("onAddFriend", m_add);
        d->addEventListener(kTouchEnded, m_touchEnd);
        view->setTouchMode(1);
        view->setTouchEnabled(true);
    }
    // Registered even when there is no view; the destructor takes these three off again.
    ServerTool::getInstance()->listenMsg(kChatAnswer, m_answer);
    ServerTool::getInstance()->listenMsg(kChatNotice, m_notify);
    TMessage::getInstance()->listenMsg(kNoticeAdded, m_notice);
    m_listening = true;
}

// The checks run from cheap to final: a refused line stays in the box for another try. The order
// matters, because m_lastText and the send time change only once the guild and waiting checks have
// passed.
void CharUIController::onSend(TEvent*) {
    CharUIMediator* chat = screen();
    cocos2d::ui::EditBox* box = chat->getBox();
    if (box == nullptr) return;
    const std::string text = box->getText();
    if (text.empty()) return;
    const int type = chat->getChatType();
    if (type == static_cast<int>(kChatGuild) && GangManager::getInstance()->getCurrentGang() == nullptr) {
        notice(kNoGuildText);
        return;
    }
    const auto now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    const bool world = type == static_cast<int>(kChatWorld);
    // A last send time of 0 means nothing was sent yet, so the first world line never waits. A gap
    // of exactly kWorldWait is still refused.
    if (world && chat->getLastSendTime() != 0 && now - chat->getLastSendTime() <= kWorldWait) {
        notice(kTooSoonText);
        return;
    }
    // Compares the text as typed, before filtering, with the last one accepted on whichever
    // channel. Only the world channel refuses a repeat; the others send it again. As the waiting
    // check comes first, a line refused there is not remembered and can be sent later.
    if (text == m_lastText) {
        if (world) {
            notice(kRepeatText);
            return;
        }
    } else {
        m_lastText = text;
    }
    // One time serves all channels. A line outside the world channel is stored as if sent
    // kOtherCredit seconds earlier, so that much of the wait for the next world line is already
    // served.
    chat->setLastSendTime(world ? now : now - kOtherCredit);
    std::string filtered = text;
    DirtyWordsManage::checkTheStrAndChange(filtered);

    const auto channel = static_cast<uint32_t>(type);
    // A private line needs a partner, and its echo carries the name shown in "CharTypeLabel"
    // instead of the player's own; the stored partner name stands in if the label is not found.
    if (channel == kChatPrivate) {
        if (chat->getPriavateId() == 0) return;
        auto* label = dynamic_cast<cocos2d::Label*>(chat->node("CharTypeLabel"));
        echo(kChatPrivate, label != nullptr ? label->getString() : chat->getPrivateName(), filtered,
             me()->getVipLevel());
    } else if (channel != kChatTeam) {
        echo(channel, me()->getName(), filtered, me()->getMyselfVipLevel());
    }
    if (filtered.empty()) return;
    ChatRequest request;
    request.set_chattype(channel);
    request.set_chattarget(chat->getPriavateId());
    request.set_chatcontent(filtered);
    const bool queued = ServerTool::getInstance()->send(chatSendId(channel), request) > 0;
    // A team line stays in the box until onChatAnswer clears it. It joins the queue only if send()
    // returned a positive value, since otherwise no answer would come to take it out.
    if (channel != kChatTeam) {
        box->setText("");
    } else if (queued) {
        std::string line = withoutLeadingBlanks(text);
        DirtyWordsManage::checkTheStrAndChange(line);
        m_teamLinesOut.push_back(line);
    }
}

// The team line shows once the server answered, whatever it said, and as it was sent: filtered.
// 24 answers every chat request, so only an answer with a team line of ours out shows one.
void CharUIController::onChatAnswer(TEvent*) {
    // Empty when the answer belongs to a line of another channel with no team line waiting.
    if (m_teamLinesOut.empty()) return;
    const std::string line = m_teamLinesOut.front();
    // Taken out before the tab is checked, so the queue moves on even if the player has left the
    // team tab; in that case the line is dropped without an echo and the box keeps its text.
    m_teamLinesOut.pop_front();
    CharUIMediator* chat = screen();
    if (chat->getChatType() != static_cast<int>(kChatTeam) || chat->getBox() == nullptr) return;
    chat->getBox()->setText("");
    echo(kChatTeam, me()->getName(), line, me()->getVipLevel());
}

// Runs for lines from the server and for those echo() dispatches, so own lines need no separate
// redraw.
void CharUIController::onChatNotify(TEvent*) { screen()->refresh(); }

// The arguments are checkTab's own numbers, not the order of the buttons: team is 4 and private 2.
void CharUIController::onWorldCheck(TEvent*) { screen()->checkTab(0); }
void CharUIController::onGuildCheck(TEvent*) { screen()->checkTab(1); }
void CharUIController::onTeamCheck(TEvent*) { screen()->checkTab(4); }
void CharUIController::onPrivateCheck(TEvent*) { screen()->checkTab(2); }

void CharUIController::onClose(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    CharUIMediator::close();
}

void CharUIController::onPrivate(TEvent*) {
    CharUIMediator* chat = screen();
    const ChatDataBase* line = chat->popupLine();
    if (line == nullptr) return;
    if (line->senderName == me()->getName()) {
        notice(kSelfTalkText);
        return;
    }
    // Copied out first, so nothing reads through line once the popup is hidden.
    const uint64_t id = line->senderId;
    const std::string name = line->senderName;
    chat->setPrivateId(id);
    chat->hidePopup();
    chat->setPrivateChar(id, name);
}

// Opens the player view for the line's sender. The view must exist, with its target and friend
// button set, before message 355 tells it whom to show. For the player's own line nothing happens
// and the popup stays open.
void CharUIController::onFindInfo(TEvent*) {
    CharUIMediator* chat = screen();
    const ChatDataBase* line = chat->popupLine();
    if (line == nullptr) return;
    uint64_t id = line->senderId;
    if (id == me()->getId()) return;
    auto* view = dynamic_cast<ViewPlayerMediator*>(
        getSceneMediator(ViewPlayerMediator::kTownScreen, ViewPlayerMediator::kBattleScreen, true));
    if (view == nullptr) return;
    if (view->getTarget() == nullptr) view->registerTarget(chat->getTarget());
    view->isShowAddFriend(!GameServerData::getInstance()->getFriendDataManage()->isHaveThisFriend(id));
    if (view->getView() != nullptr) view->getView()->setLocalZOrder(kViewZ);
    // Passes the address of a local variable, so a listener has to copy the id before this method
    // returns.
    TMessage::getInstance()->sendMsg(kShowPlayer, &id);
    chat->hidePopup();
}

void CharUIController::onAddFriend(TEvent*) {
    CharUIMediator* chat = screen();
    const ChatDataBase* line = chat->popupLine();
    if (line == nullptr) return;
    const uint64_t id = line->senderId;
    if (id == me()->getId()) {
        notice(kSelfFriendText);
    } else if (GameServerData::getInstance()->getFriendDataManage()->isHaveThisFriend(id)) {
        notice(kAlreadyFriendText);
    } else {
        FriendOperatorRequest request;
        request.add_playerid(id);
        ServerTool::getInstance()->send(kFriendRequest, request);
        // Confirms only that the request went out; its outcome is not awaited here.
        notice(kFriendSentText);
    }
    chat->hidePopup();
}

void CharUIController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    CharUIMediator* chat = screen();
    const cocos2d::Vec2 at = touch->getLocation();
    // The close button is tested first and ends the handler, so chat is not used after close() has
    // run. A touch elsewhere hides the popup unless it ended inside the talk rectangle.
    if (cocos2d::Node* close = chat->node("close"); close != nullptr && worldBox(close).containsPoint(at)) {
        onClose(event);
        return;
    }
    if (!chat->getTalkRect().containsPoint(at)) chat->hidePopup();
}

}  // namespace fightNS
