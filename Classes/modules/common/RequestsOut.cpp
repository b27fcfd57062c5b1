#include "modules/common/RequestsOut.h"

#include <algorithm>

#include "comm/TEvent.h"
#include "comm/TMessage.h"

namespace fightNS {

RequestsOut::RequestsOut(int requestId) : m_requestId(requestId) {
    TMessage::getInstance()->listenMsg(HeldRequests::kMsgNotResent, m_report);
}

RequestsOut::~RequestsOut() { TMessage::getInstance()->removeMsg(HeldRequests::kMsgNotResent, m_report); }

void RequestsOut::sent(int sendResult, int value) {
    if (sendResult > 0) m_values.push_back(Entry{HeldRequests::instance().lastTicket(), value});
}

bool RequestsOut::takeAnswered(int& value) {
    if (m_values.empty()) return false;
    value = m_values.front().value;
    m_values.pop_front();
    return true;
}

void RequestsOut::onReport(TEvent* event) {
    const auto* report = event != nullptr ? static_cast<const NoAnswer*>(event->data) : nullptr;
    if (report == nullptr || report->id != m_requestId || m_values.empty()) return;
    // Another screen's request of the same id, or an older one of this screen's, is not this one.
    auto it = std::find_if(m_values.begin(), m_values.end(), [report](const Entry& e) { return e.ticket == report->ticket; });
    if (it == m_values.end()) return;
    const int value = it->value;
    m_values.erase(it);
    if (m_onNoAnswer) {
        // The handler may let go of the screen that owns this object.
        const auto handler = m_onNoAnswer;
        handler(*report, value);
    }
}

}  // namespace fightNS
