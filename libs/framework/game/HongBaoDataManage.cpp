/*
 * Turns each accepted red gift notice into a queued packet, a world chat line and two local
 * messages. The queue and the set of popped ids together decide whether a notice is a repeat, and
 * popping moves an id from the first to the second. RedPacketShow hears of each pop and each
 * clear, and it can let a popped id in again.
 */
#include "game/HongBaoDataManage.h"

#include <algorithm>

#include "RedGiftNotify.pb.h"
#include "ServerTextFormat.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/RedPacketShow.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr int kRedGift = 363;
constexpr int kRedPacketArrived = 925, kChatRedPoint = 923;
constexpr int32_t kWorldChatType = 3;
}  // namespace

HongBaoDataManage::HongBaoDataManage() : m_handle(this, &HongBaoDataManage::onHongBaoNotify) {
    ServerTool::getInstance()->listenMsg(kRedGift, m_handle);
}

void HongBaoDataManage::PopFirst() {
    if (m_packets.empty()) return;
    // Seen from now on: the bar pops a packet as it shows it.
    const int32_t id = m_packets.front()->id;
    // The id is a copy because the erase below destroys the packet that held it.
    m_taken.insert(id);
    RedPacketShow::instance().shown(id);
    m_packets.erase(m_packets.begin());
}

// The queue and the popped ids are emptied together, so an id announced before is accepted as new
// afterwards.
void HongBaoDataManage::clear() {
    m_packets.clear();
    m_taken.clear();
    RedPacketShow::instance().forget();
}

void HongBaoDataManage::onHongBaoNotify(TEvent* event) {
    const RedGiftNotify* n = event == nullptr ? nullptr : static_cast<const RedGiftNotify*>(event->data);
    if (n == nullptr) return;
    if (n->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onHongBaoNotify", __LINE__,
                              static_cast<int>(n->result()));
        return;
    }
    const auto id = static_cast<int32_t>(n->id());
    const bool queued = std::any_of(m_packets.begin(), m_packets.end(),
                                    [id](const std::unique_ptr<HongBaoBase>& p) { return p->id == id; });
    // A popped id passes only if takeAgain agrees; it then leaves the set, so the check below lets
    // it through, and its next pop puts it back. A queued id never reaches takeAgain, since the
    // test stops at its first part.
    if (!queued && m_taken.count(id) != 0 && RedPacketShow::instance().takeAgain(id)) m_taken.erase(id);
    if (queued || m_taken.count(id) != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "onHongBaoNotify: packet %u again", n->id());
        return;
    }
    auto packet = std::make_unique<HongBaoBase>();
    packet->id = id;
    packet->type = static_cast<int32_t>(n->type());
    packet->senderName = n->name();
    packet->textId = static_cast<int32_t>(n->msgid());
    packet->vipLevel = static_cast<int32_t>(n->viplevel());
    packet->args.assign(n->argv().begin(), n->argv().end());
    m_packets.push_back(std::move(packet));

    auto line = std::make_unique<ChatDataBase>();
    line->senderName = n->name();
    line->chatType = kWorldChatType;
    line->vipLevel = static_cast<int32_t>(n->viplevel());
    line->senderId = 0;
    // A missing text row costs only the wording: the chat line is still added, and the packet
    // stays queued.
    const tagChinese* text = GameConfigData::getInstance()->m_Chinese.getDataById(static_cast<int>(n->msgid()));
    if (text == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "onHongBaoNotify: no text row %u", n->msgid());
    } else {
        // The server's text row is filled by our own substitution, never handed to printf.
        line->content = redGiftChatText(recordText(text->text), *n);
    }
    GameServerData::getInstance()->getChatData()->addWorldLine(std::move(line));
    // Posted after the push, so a listener that reads the queue finds the new packet there.
    TMessage::getInstance()->sendMsg(kRedPacketArrived, nullptr);
    // The 1 travels as the pointer's own value: a listener must cast it back and never dereference
    // it.
    TMessage::getInstance()->sendMsg(kChatRedPoint, reinterpret_cast<void*>(intptr_t{1}));
}

}  // namespace fightNS
