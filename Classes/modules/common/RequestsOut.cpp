#include "modules/common/RequestsOut.h"

#include <algorithm>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/AutoLoginManager.h"
#include "game/HeldRequests.h"

namespace fightNS {

RequestsOut::RequestsOut(int requestId) : m_requestId(requestId) {
    TMessage::getInstance()->listenMsg(AutoLoginManager::kLostOrReconnected, m_link);
}

RequestsOut::~RequestsOut() { TMessage::getInstance()->removeMsg(AutoLoginManager::kLostOrReconnected, m_link); }

void RequestsOut::sent(int sendResult, int value) {
    if (sendResult > 0) m_values.push_back(value);
}

bool RequestsOut::takeAnswered(int& value) {
    if (m_values.empty()) return false;
    value = m_values.front();
    m_values.pop_front();
    return true;
}

void RequestsOut::onLinkChanged(TEvent* event) {
    const int* lost = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (lost == nullptr || *lost == 0) return;
    // The link writes in order, so the ones held for the re-login are the newest.
    const auto& kept = HeldRequests::instance().kept();
    const auto held = static_cast<std::size_t>(
        std::count_if(kept.begin(), kept.end(), [this](const HeldRequests::Request& r) { return r.id == m_requestId; }));
    while (m_values.size() > held) m_values.pop_front();
}

}  // namespace fightNS
