/*
 * Turns incoming chat messages into stored lines and red-point signals. The constructor ties
 * messages 24 and 25 to their handlers: 24 only has a nonzero result logged, while 25 is copied
 * into a new line. That line is filed by what chatFilingChannel returns, but its flag is chosen
 * from the raw chat type, and then 923 goes out. A flag stays set until its setter resets it;
 * checkIsSetRedDisappear then works out the shared point again.
 */
#include "game/ChatData.h"

#include <cstdint>

#include "ChatNotify.pb.h"
#include "ChatRules.h"
#include "CommonAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerListeners.h"

namespace fightNS {

namespace {
constexpr int kChatRedPoint = 923;

// The number travels as the pointer value itself, so a receiver compares it and must not
// dereference it.
void postRedPoint(intptr_t on) { TMessage::getInstance()->sendMsg(kChatRedPoint, reinterpret_cast<void*>(on)); }
}  // namespace

ChatData::ChatData() {
    listenServerMessages(this, m_handles, {
        {24, &ChatData::onAnswer},
        {25, &ChatData::onChatNotify},
    });
}

std::vector<std::unique_ptr<ChatDataBase>>& ChatData::getMsgList(int channel) {
    if (channel == 1 || channel == 2 || channel == 4) return m_lists[channel];
    return m_lists[0];
}

void ChatData::clear() {
    for (auto& list : m_lists) list.clear();
}

void ChatData::checkIsSetRedDisappear() { postRedPoint(m_worldRed || m_privateRed || m_guildRed ? 1 : 0); }

// Posts nothing itself: the flag reaches listeners with the next checkIsSetRedDisappear.
void ChatData::addWorldLine(std::unique_ptr<ChatDataBase> line) {
    m_lists[0].push_back(std::move(line));
    m_worldRed = true;
}

void ChatData::onAnswer(TEvent* event) {
    const CommonAnswer* a = event == nullptr ? nullptr : static_cast<const CommonAnswer*>(event->data);
    if (a != nullptr && a->result() != 0)
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onAnswer", __LINE__,
                              static_cast<int>(a->result()));
}

void ChatData::onChatNotify(TEvent* event) { onUpdateTheCharMSG(event); }

void ChatData::onUpdateTheCharMSG(TEvent* event) {
    const ChatNotify* n = event == nullptr ? nullptr : static_cast<const ChatNotify*>(event->data);
    if (n == nullptr) return;
    auto line = std::make_unique<ChatDataBase>();
    line->senderName = n->sendername();
    line->chatType = static_cast<int32_t>(n->chattype());
    line->content = n->chatcontent();
    line->senderId = n->senderid();
    line->vipLevel = static_cast<int32_t>(n->viplv());
    const uint32_t channel = chatFilingChannel(n->chattype());
    std::vector<std::unique_ptr<ChatDataBase>>& list = getMsgList(static_cast<int>(channel));
    // Trimming comes before the append: 31 held lines lose 1 and end at 31 again, while a world
    // list grown to 35 through addWorldLine loses 5 at once.
    if (list.size() > kKeptLines) list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - kKeptLines));
    switch (n->chattype()) {
        case kChatGuild: m_guildRed = true; break;
        case kChatPrivate: m_privateRed = true; break;
        case kChatTeam:
            line->displayKind = 2;
            m_teamRed = true;
            break;
        default: m_worldRed = true; break;
    }
    list.push_back(std::move(line));
    postRedPoint(1);
}

}  // namespace fightNS
