#pragma once
#include <cstdint>

namespace fightNS {

// Local 614 names the boss the HUD shows: its entity id travels as the message's pointer
// value, so nothing has to outlive the call. The whole 64 bits go, as boss-raid bosses carry
// server ids above 2^32 that their low half would not find.
constexpr int kBossNotice = 614;
static_assert(sizeof(uintptr_t) >= sizeof(uint64_t), "a pointer value holds an entity id");

inline void* bossNoticeData(uint64_t entityId) { return reinterpret_cast<void*>(static_cast<uintptr_t>(entityId)); }

inline uint64_t bossNoticeId(const void* data) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(data)); }

}  // namespace fightNS
