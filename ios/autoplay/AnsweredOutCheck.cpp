/*
 * Sets two records side by side by request id: answers from the server, each noted with the newest
 * ticket handed out at that moment, and requests reported as given up. Nothing is judged while the
 * events come in; answeredGivenUp() compares the two records when asked. Neither start() nor arm()
 * looks back, so each has to run before the events it is meant to note.
 */
#include "AnsweredOutCheck.h"

#include <algorithm>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/AnswerTable.h"
#include "game/ServerTool.h"

AnsweredOutCheck::~AnsweredOutCheck() {
    // The ids kept by start() say exactly which listeners to take off; without start() the list is
    // empty and nothing is removed.
    for (int id : m_answerIds) ServerTool::getInstance()->removeMsg(id, m_answer);
    if (m_armed) TMessage::getInstance()->removeMsg(fightNS::HeldRequests::kMsgNotResent, m_report);
}

void AnsweredOutCheck::start() {
    // A filled list means the listeners are already in place, so a second call adds none.
    if (!m_answerIds.empty()) return;
    std::size_t count = 0;
    const fightNS::AnswerRow* rows = fightNS::answerRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_answerIds.push_back(rows[i].answer);
        ServerTool::getInstance()->listenMsg(rows[i].answer, m_answer);
    }
}

void AnsweredOutCheck::arm() {
    if (m_armed) return;
    m_armed = true;
    TMessage::getInstance()->listenMsg(fightNS::HeldRequests::kMsgNotResent, m_report);
}

void AnsweredOutCheck::onAnswer(TEvent* event) {
    int answer = 0;
    event->getType(answer);
    // An answer does not tell which send it belongs to, so it counts for each send of its request
    // up to this ticket.
    const fightNS::HeldRequests::Ticket now = fightNS::HeldRequests::instance().newestTicket();
    std::size_t count = 0;
    const fightNS::AnswerRow* rows = fightNS::answerRows(count);
    const fightNS::AnswerRow* row =
        std::find_if(rows, rows + count, [answer](const fightNS::AnswerRow& r) { return r.answer == answer; });
    if (row == rows + count) return;
    for (int request : row->requests) {
        // A zero ends a row that names fewer requests than it has room for.
        if (request == 0) break;
        auto it = std::find_if(m_answeredUpTo.begin(), m_answeredUpTo.end(), [request](const auto& e) { return e.first == request; });
        if (it == m_answeredUpTo.end()) m_answeredUpTo.emplace_back(request, now);
        else it->second = now;
    }
}

void AnsweredOutCheck::onReport(TEvent* event) {
    const auto* report = event != nullptr ? static_cast<const fightNS::HeldRequests::NoAnswer*>(event->data) : nullptr;
    if (report != nullptr) m_givenUp.push_back(*report);
}

std::vector<std::string> AnsweredOutCheck::answeredGivenUp() const {
    std::vector<std::string> out;
    for (const fightNS::HeldRequests::NoAnswer& r : m_givenUp) {
        auto it = std::find_if(m_answeredUpTo.begin(), m_answeredUpTo.end(), [&r](const auto& e) { return e.first == r.id; });
        // An answer noted at ticket 9 covers a give-up with ticket 7, but not a later send with
        // ticket 12.
        if (it != m_answeredUpTo.end() && it->second >= r.ticket) out.push_back("request " + std::to_string(r.id));
    }
    return out;
}
