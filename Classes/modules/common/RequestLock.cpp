#include "modules/common/RequestLock.h"

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/AutoLoginManager.h"
#include "game/ServerTool.h"

namespace fightNS {

RequestLock::RequestLock() { TMessage::getInstance()->listenMsg(AutoLoginManager::kLostOrReconnected, m_link); }

RequestLock::~RequestLock() { TMessage::getInstance()->removeMsg(AutoLoginManager::kLostOrReconnected, m_link); }

bool RequestLock::send(int id, google::protobuf::MessageLite& request) {
    if (m_locked) return false;
    m_locked = ServerTool::getInstance()->send(id, request) > 0;
    return m_locked;
}

void RequestLock::onLinkChanged(TEvent* event) {
    const int* lost = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    // The answer to a request on a dropped link never comes.
    if (lost != nullptr && *lost != 0) m_locked = false;
}

}  // namespace fightNS
