/*
 * Collects in m_unseen the ids shown while the link is down, fed by both shown() and the link
 * listener, and hands each back once through takeAgain().
 */
#include "game/RedPacketShow.h"

#include "comm/SingletonHolder.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"

namespace fightNS {

namespace {
constexpr int kLinkResult = 906;
}

RedPacketShow& RedPacketShow::instance() { return *SingletonHolder<RedPacketShow>::Instance(); }

RedPacketShow::RedPacketShow() { TMessage::getInstance()->listenMsg(kLinkResult, m_linkHandle); }

RedPacketShow::~RedPacketShow() { TMessage::getInstance()->removeMsg(kLinkResult, m_linkHandle); }

void RedPacketShow::shown(int32_t id) {
    m_id = id;
    m_onShow = true;
    if (m_linkDown) m_unseen.insert(id);
}

bool RedPacketShow::takeAgain(int32_t id) { return m_unseen.erase(id) != 0; }

void RedPacketShow::forget() {
    m_unseen.clear();
    m_linkDown = false;
    m_onShow = false;
}

void RedPacketShow::onLinkResult(TEvent* event) {
    const int* value = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (value == nullptr) return;
    m_linkDown = *value != 0;
    // Link recovery does not empty the set, since the repeated notice arrives only afterwards.
    // Repeated drops insert the same id harmlessly.
    if (m_linkDown && m_onShow) m_unseen.insert(m_id);
}

}  // namespace fightNS
