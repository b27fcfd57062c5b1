#pragma once
#include <functional>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// What a purchase or draw screen hears of its request after a dropped link: the link's report
// (933) that a request of its id gets no answer. The report's data begins with the request id.
// While a request is out (started() until finished()) such a report shows the lost-link line
// and calls the screen's handler, which takes touches again; a report of another id, or one
// with no request out, changes nothing. Main thread only.
class NoAnswerWatch {
public:
    static constexpr int kNoAnswerText = 65;

    NoAnswerWatch(int requestId, std::function<void()> onNoAnswer);
    ~NoAnswerWatch();
    NoAnswerWatch(const NoAnswerWatch&) = delete;
    NoAnswerWatch& operator=(const NoAnswerWatch&) = delete;

    void started() { m_out = true; }
    void finished() { m_out = false; }
    bool out() const { return m_out; }

private:
    void onReport(TEvent* event);

    int m_requestId;
    bool m_out = false;
    std::function<void()> m_onNoAnswer;
    TEventHandle<NoAnswerWatch> m_report{this, &NoAnswerWatch::onReport};
};

}  // namespace fightNS
