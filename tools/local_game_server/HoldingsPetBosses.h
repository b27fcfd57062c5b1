#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "HoldingsWorld.h"

// The pet-boss and renown answers: buying action value (740 -> 741), calling bosses (733 -> 734),
// a kill reward (742 -> 743), a fight (735 -> 736), a renown reward claim (746 -> 747) and the
// renown ranking (748 -> 749); the health a fight leaves (737, 738) is kept with the dealer, its
// answer left to the settlement. The caller holds the world's lock.
namespace holdings_pet_bosses {

bool handles(uint16_t requestId);
// Applies the request with the diamonds the player holds and returns the diamonds it costs (0
// when refused or free); the outcome is kept for the answer.
uint32_t apply(HoldingsWorld& w, uint16_t requestId, const std::string& body, uint32_t diamonds);
// The answer frames; Withhold sends none.
std::vector<AnswerFrame> answer(HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode);
std::vector<uint16_t> requestIds();

}  // namespace holdings_pet_bosses
