#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HoldingsWorld.h"

// The wing answers of the holdings: wearing (147 -> 148) marks the wing worn and the others
// not, taking off (149 -> 150) clears it, the activation (579 -> 580) grants the sample data's
// activation wing at star 0, step 0 for its gold. A result set in `wingResult` refuses them all,
// as it refuses the list (146); a wing not owned is refused with kNoSuchWing, an activation
// short of gold with kShortOfGold, a second one with kNoSuchWing. Star-up (153 -> 154) and
// step-up (581 -> 582) raise an owned wing's star, or its step at star 0; the evolution
// (583 -> 584) turns it into the next id at star 0, step 0 (the server keeps no wing table: the
// sample wings are numbered in order) and none of them charges. The caller holds the world's lock.
namespace holdings_wings {

constexpr uint32_t kActivationWing = 57001, kActivationGold = 1000;
constexpr uint32_t kNoSuchWing = 9;

bool handles(uint16_t requestId);
// Applies the request with the gold the player holds; the gold it costs comes back.
uint32_t apply(HoldingsWorld& w, uint16_t requestId, const std::string& body, uint32_t gold);
// The answer to the request last applied.
std::vector<AnswerFrame> answer(const HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode);
// The role's wing (attribute 36) after an accepted wear or take-off; none otherwise.
std::optional<uint32_t> wornWingAfter(const HoldingsWorld& w, uint16_t requestId, const std::string& body);
std::vector<uint16_t> requestIds();

}  // namespace holdings_wings
