#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "HoldingsWorld.h"

// The fate-stone answers of the holdings: hunting (113), picking up (115) and selling (125)
// from the hunting field, the lit levels (127) and their unlocking (131), the life grid's
// wear (117), take-off (119), merge (121), lock (123) and move (129), and the stone bag's sort (401). A request that changes a bag is followed by that bag's list (27). The caller
// holds the world's lock.
namespace holdings_stones {

bool handles(uint16_t requestId);
// The answer frames; Withhold sends none.
std::vector<AnswerFrame> answer(HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode);
// The gold a request costs once answered (a hunt at its level); 0 for none.
uint32_t cost(const HoldingsWorld& w, uint16_t requestId, const std::string& body);
std::vector<uint16_t> requestIds();

}  // namespace holdings_stones
