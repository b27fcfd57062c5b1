#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The dragon pattern's answers of the own player's world: the lit points (177) and lighting one
// (179), both answered with the whole list of lit points (178) in lighting order. A light takes
// the point's dragon soul and gold from the purse and is followed by the own attributes (48).
// The caller holds the world's lock.
namespace player_dragon {

// Results of a refused light: costs or level not met, or a point that cannot be lit now
// (unknown, lit already, its prerequisite not lit).
constexpr uint32_t kShort = 35, kRefused = 1;

bool handles(uint16_t requestId);
std::vector<AnswerFrame> answer(PlayerWorld& w, uint16_t requestId, const std::string& body, uint64_t playerId,
                                AnswerMode mode);
std::vector<uint16_t> requestIds();

}  // namespace player_dragon
