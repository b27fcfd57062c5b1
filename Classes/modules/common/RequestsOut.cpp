#include "modules/common/RequestsOut.h"

#include "comm/TEvent.h"
#include "comm/TMessage.h"

namespace fightNS {

RequestsOut::RequestsOut(int requestId) : m_requestId(requestId) {
    TMessage::getInstance()->listenMsg(HeldRequests::kMsgNotResent, m_report);
}

RequestsOut::~RequestsOut() { TMessage::getInstance()->removeMsg(HeldRequests::kMsgNotResent, m_report); }

void RequestsOut::sent(int sendResult, int value) {
    if (sendResult > 0) m_values.push_back(value);
}

bool RequestsOut::takeAnswered(int& value) {
    if (m_values.empty()) return false;
    value = m_values.front();
    m_values.pop_front();
    return true;
}

void RequestsOut::onReport(TEvent* event) {
    const auto* report = event != nullptr ? static_cast<const NoAnswer*>(event->data) : nullptr;
    if (report == nullptr || report->id != m_requestId || m_values.empty()) return;
    // Reports come in the order the requests went out: the oldest is the one that failed.
    const int value = m_values.front();
    m_values.pop_front();
    if (m_onNoAnswer) {
        // The handler may let go of the screen that owns this object.
        const auto handler = m_onNoAnswer;
        handler(*report, value);
    }
}

}  // namespace fightNS
