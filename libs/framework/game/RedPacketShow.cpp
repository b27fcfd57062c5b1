#include "game/RedPacketShow.h"

#include "comm/SingletonHolder.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"

namespace fightNS {

namespace {
constexpr int kLinkLost = 906;
}

RedPacketShow& RedPacketShow::instance() { return *SingletonHolder<RedPacketShow>::Instance(); }

RedPacketShow::RedPacketShow() { TMessage::getInstance()->listenMsg(kLinkLost, m_lostHandle); }

RedPacketShow::~RedPacketShow() { TMessage::getInstance()->removeMsg(kLinkLost, m_lostHandle); }

void RedPacketShow::shown(int32_t id) {
    m_id = id;
    m_onShow = true;
}

bool RedPacketShow::takeAgain(int32_t id) {
    if (!m_lost || id != m_lostId) return false;
    m_lost = false;
    return true;
}

void RedPacketShow::onLinkLost(TEvent* event) {
    const int* value = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (value == nullptr || *value == 0 || !m_onShow) return;
    m_onShow = false;
    m_lostId = m_id;
    m_lost = true;
}

}  // namespace fightNS
