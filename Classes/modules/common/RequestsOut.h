#pragma once
#include <cstddef>
#include <deque>
#include <functional>

#include "comm/TEventHandle.h"
#include "game/HeldRequests.h"

class TEvent;

namespace fightNS {

// The requests of one id that went out and have no answer yet, oldest first, each with a
// value of the caller's (what it costs, the row it buys), so that an answer is applied to the
// request it answers, and once. A request is out from a send the endpoint took until its
// answer (takeAnswered), or its report after a drop (933 naming its id: superseded or failed),
// which takes the request it names by its ticket (the one the send gave it, kept across a
// resend). A refused send is never out; one kept over a drop to be sent again stays out until
// its answer. The same rule holds every RequestLock. Main thread only.
class RequestsOut {
public:
    using NoAnswer = HeldRequests::NoAnswer;

    explicit RequestsOut(int requestId);
    ~RequestsOut();
    RequestsOut(const RequestsOut&) = delete;
    RequestsOut& operator=(const RequestsOut&) = delete;

    // Counts a request whose ServerTool::send returned `sendResult`, with `value`; called right
    // after that send, so the request's ticket is the endpoint's last.
    void sent(int sendResult, int value);
    // Takes the value of the oldest request out, the one an answer answers; false when none is.
    bool takeAnswered(int& value);
    std::size_t size() const { return m_values.size(); }
    int requestId() const { return m_requestId; }
    void setRequestId(int id) { m_requestId = id; }
    // Called with the value of a request reported after a drop, once it is no longer out.
    void onNoAnswer(std::function<void(const NoAnswer&, int value)> f) { m_onNoAnswer = std::move(f); }

private:
    void onReport(TEvent* event);

    struct Entry {
        HeldRequests::Ticket ticket;
        int value;
    };
    int m_requestId;
    std::deque<Entry> m_values;
    std::function<void(const NoAnswer&, int)> m_onNoAnswer;
    TEventHandle<RequestsOut> m_report{this, &RequestsOut::onReport};
};

}  // namespace fightNS
