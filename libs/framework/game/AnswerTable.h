#pragma once
#include <cstddef>

namespace fightNS {

// Which requests each answer of the game server answers: the pairing HeldRequests counts
// requests out by. An answer id names up to three request ids; a request no row names is
// never answered (a battle's sync, a notice of the client's own, a health sync) and is never
// counted as out. A request named by two rows may hear either answer or both (the purchase 196
// hears 197 and then 195; the boss ranking 607 comes under 604 or 608).
struct AnswerRow {
    int answer;
    int requests[3];  // 0 ends the list
};

// The rows, by ascending answer id.
const AnswerRow* answerRows(std::size_t& count);

}  // namespace fightNS
