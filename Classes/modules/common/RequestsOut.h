#pragma once
#include <cstddef>
#include <deque>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// The requests of one id that went out and have no answer yet, oldest first, each with a
// value of the caller's (what it costs, the row it buys), so that an answer is applied to the
// request it answers, and once. A send the endpoint refused is not counted: no answer comes for
// it. A lost link (906) forgets the requests it carried, whose answers never come, and keeps
// those held to be sent again after the re-login. Main thread only.
class RequestsOut {
public:
    explicit RequestsOut(int requestId);
    ~RequestsOut();
    RequestsOut(const RequestsOut&) = delete;
    RequestsOut& operator=(const RequestsOut&) = delete;

    // Counts a request whose ServerTool::send returned `sendResult`, with `value`.
    void sent(int sendResult, int value);
    // Takes the value of the oldest request out, the one an answer answers; false when none is.
    bool takeAnswered(int& value);
    std::size_t size() const { return m_values.size(); }

private:
    void onLinkChanged(TEvent* event);

    int m_requestId;
    std::deque<int> m_values;
    TEventHandle<RequestsOut> m_link{this, &RequestsOut::onLinkChanged};
};

}  // namespace fightNS
