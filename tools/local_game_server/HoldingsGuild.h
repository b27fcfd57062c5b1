#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "HoldingsWorld.h"

// The guild boss's and storage's answers of the holdings: a boss fight asked for (787), demands
// (794), the demanders of an item (796), distributions (798), the one-time allocation (800) and
// the challengers of a place (802). The caller holds the world's lock.
namespace holdings_guild {

bool handles(uint16_t requestId);
// The answer frames; Withhold sends none.
std::vector<AnswerFrame> answer(HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode);
std::vector<uint16_t> requestIds();

}  // namespace holdings_guild
