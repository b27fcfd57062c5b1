#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HoldingsWorld.h"

// The wardrobe's answers of the holdings: the list (804 -> 805), activation (806 -> 807), a star
// up (808 -> 809), a piece's level (810 -> 811), wearing or taking off (812 -> 813) and making a
// material (814 -> 815), as HoldingsWorld's fashion fields describe them. A success that moved
// the skin bag is followed by its list (27). The caller holds the world's lock.
namespace holdings_fashions {

bool handles(uint16_t requestId);
// Applies the request with the gold the player holds; the gold it costs comes back.
uint32_t apply(HoldingsWorld& w, uint16_t requestId, const std::string& body, uint32_t gold);
// The answer to the request last applied.
std::vector<AnswerFrame> answer(const HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode);
// The role's skin and avatar after an accepted 812; none otherwise.
struct Look {
    uint32_t skin, avatar;
};
std::optional<Look> lookAfter(const HoldingsWorld& w, uint16_t requestId, const std::string& body);
std::vector<uint16_t> requestIds();

}  // namespace holdings_fashions
