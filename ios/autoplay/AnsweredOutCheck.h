#pragma once
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "game/HeldRequests.h"

class TEvent;

// Whether the player's own log-out gave up a request the server had answered: one an answer
// naming its id (by the answer table) came for after it was sent. A healthy account of
// requests gives up none of those; the run fails on any. Main thread only.
class AnsweredOutCheck {
public:
    ~AnsweredOutCheck();
    // From now on, each answer's arrival is noted.
    void start();
    // From now on, the requests given up are noted.
    void arm();
    // "request N" for each request given up since arm() that had an answer after its send.
    std::vector<std::string> answeredGivenUp() const;

private:
    void onAnswer(TEvent* event);
    void onReport(TEvent* event);

    std::vector<int> m_answerIds;
    // By request id: the newest ticket handed out when an answer naming it last came.
    std::vector<std::pair<int, fightNS::HeldRequests::Ticket>> m_answeredUpTo;
    std::vector<fightNS::HeldRequests::NoAnswer> m_givenUp;
    bool m_armed = false;
    TEventHandle<AnsweredOutCheck> m_answer{this, &AnsweredOutCheck::onAnswer};
    TEventHandle<AnsweredOutCheck> m_report{this, &AnsweredOutCheck::onReport};
};
