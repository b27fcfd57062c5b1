#pragma once
#include <cstddef>

namespace fightNS {

// Which requests each answer of the game server answers: the pairing HeldRequests counts
// requests out by. An answer id names up to three request ids; a request no row names is
// never answered (a battle's sync, a notice of the client's own, a health sync) and is never
// counted as out. A request named by two rows hears both (the purchase 196: 195 and 197, in
// either order), unless hearsOneOf names it (the town boss ranking 607: 604 or 608).
struct AnswerRow {
    int answer;
    int requests[3];  // 0 ends the list
};

// The rows, by ascending answer id.
const AnswerRow* answerRows(std::size_t& count);

// Whether a request named by several rows hears only one of those answers.
bool hearsOneOf(int request);

}  // namespace fightNS
