#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "HoldingsWorld.h"

// The pet answers of the holdings that change them: activating (727 -> 728) and raising a
// degree (729 -> 730). The caller holds the world's lock.
namespace holdings_pets {

bool handles(uint16_t requestId);
// Applies the request with the gold the player holds and returns the gold it costs (0 when
// refused); the outcome is kept for the answer.
uint32_t apply(HoldingsWorld& w, uint16_t requestId, const std::string& body, uint32_t gold);
// The answer frames; Withhold sends none.
std::vector<AnswerFrame> answer(HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode);
std::vector<uint16_t> requestIds();

}  // namespace holdings_pets
